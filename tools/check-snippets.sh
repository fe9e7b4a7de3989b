#!/usr/bin/env bash
# Checks that every C++ block of a markdown file whose first line is "// examples/<file>" is that
# file, line for line, after its own first line (so the snippets shown are the programs the tests
# build and run). Usage: check-snippets.sh <file.md>...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
checked=0
for doc in "$@"; do
    # Splits the document into its ```cpp blocks, one file per block.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    awk -v dir="$scratch" '
        /^```cpp$/ { n++; inside = 1; next }
        /^```$/    { inside = 0; next }
        inside     { print > (dir "/" n) }' "$doc"
    for block in "$scratch"/*; do
        [[ -e $block ]] || continue
        first=$(head -n 1 "$block")
        [[ $first == "// examples/"* ]] || continue
        source=${first#// }
        if [[ ! -f $root/$source ]]; then
            echo "$doc shows $source, which does not exist"; status=1; continue
        fi
        if ! diff -u <(tail -n +2 "$root/$source") <(tail -n +2 "$block") >/dev/null; then
            echo "$doc: the snippet of $source differs from the file:"
            diff -u <(tail -n +2 "$root/$source") <(tail -n +2 "$block") || true
            status=1
        fi
        checked=$((checked + 1))
    done
done
[[ $checked -gt 0 ]] || { echo "no snippets found"; exit 1; }
[[ $status -eq 0 ]] && echo "$checked snippets match their example files"
exit $status
