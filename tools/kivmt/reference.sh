#!/usr/bin/env bash
# Prints kivmt's reference page (docs/kivmt.md) from the tool itself: its help texts, and every example
# of every verb's help run and shown with its output. Regenerate with:
#   tools/kivmt/reference.sh build/dev/tools/kivmt/kivmt > docs/kivmt.md
set -euo pipefail
kivmt=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
kivmt() { "$kivmt" "$@"; }
export -f kivmt
export kivmt

fence='```'
echo "# kivmt(1)"
echo
echo "kivmt is the command-line face of kivmediatypes: exact media time, timecode, pixel formats, audio"
echo "layouts and their descriptions. This page is generated from \`kivmt --help\` and each verb's"
echo "\`--help\`; a test keeps the two identical and runs every example below."
echo
echo "## Synopsis"
echo
echo "$fence"
"$kivmt" --help
echo "$fence"
verbs=$("$kivmt" --help | awk '/^verbs:/ { f = 1; next } /^[^ ]/ { f = 0 } f { print $1 }')
for verb in $verbs; do
    echo
    echo "## kivmt $verb"
    echo
    echo "$fence"
    "$kivmt" "$verb" --help
    echo "$fence"
    examples=$("$kivmt" "$verb" --help | awk '/^examples:/ { f = 1; next } /^[^ ]/ { f = 0 } f { sub(/^ +/, ""); print }')
    [[ -z "$examples" ]] && continue
    echo
    echo "$fence"
    while IFS= read -r command; do
        echo "\$ $command"
        bash -c "$command" 2>&1 || true
    done <<<"$examples"
    echo "$fence"
done
