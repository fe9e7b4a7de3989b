#!/usr/bin/env bash
# Runs every kivmt example shown in the given Markdown files and checks its output. In a fenced block,
# a line "$ <command>" is a command (kivmt stands for the tool under test) and the lines after it, up
# to the next command or the end of the block, are what it prints (stdout and stderr together).
set -uo pipefail
kivmt=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
kivmt() { "$kivmt" "$@"; }
export -f kivmt
export kivmt

failures=0
count=0
check() {
    local file=$1 command=$2 expected=$3
    [[ -z "$command" ]] && return
    count=$((count + 1))
    local actual
    actual=$(bash -c "$command" 2>&1)
    if [[ "$actual" != "$expected" ]]; then
        failures=$((failures + 1))
        echo "$file: \$ $command"
        diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") | sed 's/^/    /'
    fi
}

for file in "$@"; do
    inBlock=0 command="" expected=""
    while IFS= read -r line; do
        if [[ "$line" == '```'* ]]; then
            if [[ $inBlock -eq 1 ]]; then check "$file" "$command" "$expected"; fi
            inBlock=$((1 - inBlock)) command="" expected=""
        elif [[ $inBlock -eq 1 && "$line" == '$ '* ]]; then
            check "$file" "$command" "$expected"
            command=${line#'$ '} expected=""
        elif [[ $inBlock -eq 1 && -n "$command" ]]; then
            expected+="${expected:+$'\n'}$line"
        fi
    done <"$file"
done
echo "checked $count examples, $failures failed"
[[ $failures -eq 0 ]]
