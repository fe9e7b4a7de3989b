#!/usr/bin/env bash
# Every way kivmt takes a rate (kivmt rate, every --rate, kivmt describe rate) reads it with the
# library's parser: a refused rate exits with status 2 and the library's reason.
set -uo pipefail
kivmt=$1
failures=0
# value | fragment of the reason
while IFS='|' read -r value fragment; do
    for command in "rate $value" "time 0 --rate $value" "timecode --rate $value --frames 1" "describe rate $value"; do
        read -r -a args <<<"$command"
        out=$("$kivmt" "${args[@]}" 2>&1 >/dev/null)
        rc=$?
        if [[ $rc -ne 2 || "$out" != *"$fragment"* ]]; then
            echo "kivmt $command: exit $rc, '$out' (expected 2 and '$fragment')"
            failures=$((failures + 1))
        fi
    done
done <<'TABLE'
0|ticks per frame must be positive
-25|ticks per frame must be positive
ticks:0|ticks per frame must be positive
ticks:-1|ticks per frame must be positive
29.9|Not an exact rate
25/0|denominator is zero
ntcs|Unknown rate name
25x|Unexpected text after the rate (at 'x')
99999999999999999999|Out of range
TABLE
echo "$failures failures"
[[ $failures -eq 0 ]]
