#!/usr/bin/env bash
# kivmt treats its arguments and its input as untrusted: one table of what it must refuse (or accept)
# and how. Each row: the expected exit status, a fragment the output (stdout and stderr together) must
# hold, a command whose output is fed to standard input ("" for none), and the arguments. On every row
# the messages must also be printable: no control bytes but newline and tab, no line over 2048 bytes.
set -uo pipefail
kivmt=$1
failures=0
count=0

row() {
    local status=$1 fragment=$2 input=$3
    shift 3
    count=$((count + 1))
    local out actual
    if [[ -n "$input" ]]; then
        out=$(bash -c "$input" | "$kivmt" "$@" 2>&1; echo "status=$?")
    else
        out=$("$kivmt" "$@" </dev/null 2>&1; echo "status=$?")
    fi
    actual=${out##*status=}
    out=${out%status=*}
    local problem=""
    [[ "$actual" == "$status" ]] || problem="exit $actual, expected $status"
    [[ "$out" == *"$fragment"* ]] || problem+="${problem:+; }no '$fragment' in the output"
    LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' <<<"$out" && problem+="${problem:+; }control bytes in the output"
    (( $(awk '{ if (length($0) > m) m = length($0) } END { print m + 0 }' <<<"$out") > 2048 )) &&
        problem+="${problem:+; }a line over 2048 bytes"
    if [[ -n "$problem" ]]; then
        failures=$((failures + 1))
        printf 'kivmt %q: %s\n' "$*" "$problem"
        LC_ALL=C head -c 600 <<<"$out" | cat -v | sed 's/^/    /'
    fi
}

megabyte="head -c 1000000 /dev/zero | tr '\\0' 7; echo"

# status fragment                                                  input                       arguments
row 2 "unknown option '--bogus' (the options are --width, --json)"  ""                          formats --bogus
row 2 "unknown option '--rat' (the options are --rate,"             ""                          timecode --rat 25 1:00:00:00
row 2 "unknown option '--x' (the options are --json)"               ""                          layouts --x=1
row 2 "option '--rate' needs a value"                               ""                          time 1 --rate
row 2 "rate: '\\x1b]2;owned\\x07': Not a rate"                     ""                          rate $'\e]2;owned\a'
if [[ -z "${KIVMT_UNICODE_ARGUMENTS:-}" ]]; then
row 2 "rate: '\\x1b[2J\\x9b': Not a rate"                          ""                          rate $'\e[2J\x9b'
else
# Where arguments are Unicode text (Windows), bytes that are not UTF-8 arrive as U+FFFD: the escape
# is still shown escaped.
row 2 "rate: '\\x1b[2J"                                             ""                          rate $'\e[2J\x9b'
fi
row 2 "rate: '\\xc2\\x9b31m': Not a rate"                          ""                          rate $'\xc2\x9b31m'
if [[ -z "${KIVMT_UNICODE_ARGUMENTS:-}" ]]; then
row 2 "'\\xff\\xfe\\xed\\xa0\\x80 \\\\x41 é中'"                       ""                          describe label $'\xff\xfe\xed\xa0\x80 \\x41 é中'
else
row 2 " \\\\x41 é中'"                                               ""                          describe label $'\xff\xfe\xed\xa0\x80 \\x41 é中'
fi
row 2 "unknown verb 'v\\x1b[0m'"                                     ""                          $'v\e[0m'
row 2 "'7777777777777777777777777777777777777777777777777777777777777777...[999936 more bytes]'" \
                                                                  "$megabyte"                 rate -
row 2 "rate: '--json': Not a rate"                                  "printf -- '--json\\n'"      rate -
row 0 $'10160640000\t25\t25fps\n8475667200\t29.97\t29.97fps'         "printf '25\\r\\n29.97\\r\\n'" describe rate -
row 0 $'L,R\tC,Ls,Rs\t'                                             "printf 'L,R\\r\\n'"          mix - C,Ls,Rs
row 0 "seconds  60.06"$'\n'                                         ""                          time 15256200960000
row 0 "fps              29.97002997002997"$'\n'                     ""                          rate 29.97
# A strict refusal shows the text, escaped, with the caret under the escaped character.
row 2 $'cannot appear in the timecode\n01:\\x1b[2J00:13:24\n   ^^^^\n' ""                    timecode --strict --rate 24 --mode 24 $'01:\e[2J00:13:24'

# kivmt calc and kivmt range read timecodes strictly and point at the term they refuse.
row 2 $'This drop-frame label does not exist: the frame is 00;01;00;02\n00:01:00;00 + 1\n         ^^\n' \
                                                                  ""                          calc --rate 29.97 --mode drop '00:01:00;00 + 1'
row 2 $'This drop-frame label does not exist: the frame is 00;01;00;02\n00:01:00;01 + 1\n         ^^\n' \
                                                                  ""                          calc --rate 29.97 --mode drop '00:01:00;01 + 1'
row 2 $'Not a term: a timecode, a whole number of frames or seconds (10s)\n01:00:00:00 + ten\n              ^^^\n' \
                                                                  ""                          calc --rate 25 --mode 25 '01:00:00:00 + ten'
row 2 $'A term is missing here\n01:00:00:00 +\n             ^\n' ""                        calc --rate 25 --mode 25 '01:00:00:00 +'
row 2 $'An operator is missing here: + - * or /\n1 2\n  ^\n'    ""                          calc --rate 25 --mode 25 '1 2'
row 2 $'Multiply and divide by a whole number only\n1 * 1s\n    ^^\n' ""                      calc --rate 25 --mode 25 '1 * 1s'
row 2 $'Division by zero\n1 / 0\n    ^\n'                       ""                          calc --rate 25 --mode 25 '1 / 0'
row 2 "The result is beyond 64 bits of frames here"              ""                          calc --rate 25 --mode 25 '999999999999999999 * 999'
row 2 "This frame count is beyond 64 bits"                       ""                          calc --rate 25 --mode 25 '9999999999999999999'
row 2 "--frames 9223372036854775807 is beyond the tick range at this rate" ""                  timecode --rate 25 --frames 9223372036854775807
row 2 "Not a number of seconds"                                  ""                          calc --rate 25 --mode 25 '0.0000000000001s'
row 2 "mode frames (109) is not one"                             ""                          calc --rate 25 --mode frames 1
row 2 $'cannot appear in the timecode\n01:\\x1b[2J00:13:24 + 1\n   ^^^^\n' ""              calc --rate 24 --mode 24 $'01:\e[2J00:13:24 + 1'
row 0 $'-00:00:01:00\t-25\t-00:00:01:00'                        "printf '00:00:00:00 - 25\\n'" calc --rate 25 --mode 25 -
row 2 "The out point comes before the in point"                  ""                          range --rate 24 --mode 24 01:00:20:00-01:00:10:00 01:00:00:00-01:00:00:01
row 2 "A range is IN-OUT: two timecodes joined by '-'"           ""                          range --rate 24 --mode 24 01:00:20:00 01:00:00:00-01:00:00:01
row 2 $'The frames must be below 24\n01:00:00:00-01:00:00:24\n                     ^^\n' \
                                                                  ""                          range --rate 24 --mode 24 01:00:00:00-01:00:00:24 01:00:00:00-01:00:00:01
row 2 "two ranges"                                               ""                          range --rate 24 --mode 24 01:00:00:00-01:00:00:01

# kivmt smpte and kivmt ltc: the word's refusals carry the library's reason; WAV files are checked before
# a sample is read, and only the file named is opened.
wavs=kivmt-refusals-wav.tmp
rm -rf "$wavs" && mkdir "$wavs"
printf 'RIFX\0\0\0\0WAVE' >"$wavs/rifx.wav"
printf 'RIFF\044\0\0\0WAVEfmt \020\0\0\0\001\0\001\0\200\273\0\0\0\167\001\0\001\0\010\0data\0\0\0\0' >"$wavs/8bit.wav"
printf 'RIFF\044\0\0\0WAVEfmt \020\0\0\0\001\0\001\0\200\273\0\0\0\356\002\0\002\0\020\0data\377\377\0\0\0\0' >"$wavs/short.wav"
printf 'RIFF\014\0\0\0WAVEdata\0\0\0\0' >"$wavs/nofmt.wav"
head -c 4000 /dev/zero >"$wavs/zeros.wav"
row 2 "format 120: a rate the word cannot carry exactly"        ""                          smpte pack --mode 120 00:00:00:00
row 2 $'The frames must be below 25\n00:00:00:25\n         ^^\n'  ""                          smpte pack --rate 25 00:00:00:25
row 2 "'date:2026-02-30': no such day in the month"               ""                          smpte pack --rate 25 00:00:00:00 --user-bits date:2026-02-30
row 2 "'date:2026-13-01': not a month"                ""                          smpte pack --rate 25 00:00:00:00 --user-bits date:2026-13-01
row 2 "'date:2026-12-25+0107': not a time zone"     ""                          smpte pack --rate 25 00:00:00:00 --user-bits date:2026-12-25+0107
row 2 "'chars:ABCDE': more than four characters"                  ""                          smpte pack --rate 25 00:00:00:00 --user-bits chars:ABCDE
row 2 "chars: takes up to four printable ASCII characters"        ""                          smpte pack --rate 25 00:00:00:00 --user-bits $'chars:\e[2J'
row 2 "characters with the clock flag are reserved"               ""                          smpte pack --rate 25 00:00:00:00 --user-bits chars:AB --clock
row 2 "no LTC sync word"    ""                          smpte unpack '00 00 00 00 00 00 00 00 00 00'
row 2 "holds 3 bytes: an LTC frame is 10"                         ""                          smpte unpack 000000
row 2 "is not an LTC frame or a 32-bit word (hexadecimal digits)" ""                          smpte unpack $'0x4000800\e'
row 2 "a digit that is no BCD digit or beyond its field"                  ""                          smpte unpack 0A000000
row 2 "a drop-frame label that does not exist"                    ""                          smpte unpack 00000100 --mode drop
row 0 $'00:00:00:00\t00:00:00:00\t25\t0\t625'                   "printf '00:00:00:00\\r\\n'" smpte pack --rate 25 -
row 2 "format 50 at 48000 Hz: a rate the word cannot carry exactly" "" ltc encode --mode 50 "$wavs/x.wav"
row 2 "format 25 at 7999 Hz: a sample rate outside 8000 to 192000 Hz" ""                      ltc encode --rate 25 --sample-rate 7999 "$wavs/x.wav"
row 2 "is not a duration"                                         ""                          ltc encode --rate 25 --duration 25h "$wavs/x.wav"
row 2 "is no sample format: s16, s24, s32 or f32"                 ""                          ltc encode --rate 25 --sample-format u8 "$wavs/x.wav"
row 2 "kivmt ltc takes its file on the command line"              "echo $wavs/zeros.wav"      ltc decode -
row 2 "no such file (or not a regular file)"                      ""                          ltc decode "$wavs/missing.wav"
row 2 "no such file (or not a regular file)"                      ""                          ltc decode "$wavs"
row 2 "not a WAV file kivmt reads: no RIFF WAVE header"           ""                          ltc decode "$wavs/rifx.wav"
row 2 "not a WAV file kivmt reads: no RIFF WAVE header"           ""                          ltc decode "$wavs/zeros.wav"
row 2 "samples of format 1 with 8 bits"                           ""                          ltc decode "$wavs/8bit.wav"
row 2 "a data chunk of 65535 bytes in a file that holds 2 more"   ""                          ltc decode "$wavs/short.wav"
row 2 "not a WAV file kivmt reads: a data chunk before the format chunk" "" ltc decode "$wavs/nofmt.wav"
row 0 "words          1"                                          ""                          ltc encode --rate 25 --duration 1f "$wavs/one.wav"
row 2 "has channels 1 to 1"                                       ""                          ltc decode --channel 2 "$wavs/one.wav"
{ head -c 44 "$wavs/one.wav"; head -c 3840 /dev/zero; } >"$wavs/silent.wav"
row 1 "no LTC words in"                                           ""                          ltc decode "$wavs/silent.wav"
rm -rf "$wavs"
# Layouts in other tools' words: the library's reason and the place, escaped like every message.
row 2 $'this channel has no label in the library in \'FL+FR+SDL\''   ""                          layout 'FL+FR+SDL'
row 2 $'FL+FR+SDL\n      ^^^\n'                                    ""                          layout 'FL+FR+SDL'
row 2 "unknown channel or layout name in '\\x1b[2J'"              ""                          layout $'\e[2J'
row 2 "unknown channel or layout name in 'Sterio'"                  ""                          downmix 5.1 Sterio
row 2 "more than 4096 channels"                                     ""                          layout '5000 channels'
row 2 "'x' is not --lfe"                                            ""                          downmix 5.1 stereo --lfe x
row 0 $'stereo\tcatalogue CreateStereoChannelLayout\tL R\t2'        "printf 'stereo\\r\\n'"     layout -

# Every way kivmt takes a rate (kivmt rate, every --rate, kivmt describe rate) reads it with the
# library's parser: a refused rate exits with status 2 and the library's reason, whichever verb read it.
rate_row() {
    local value=$1 fragment=$2
    row 2 "$fragment" "" rate "$value"
    row 2 "$fragment" "" time 0 --rate "$value"
    row 2 "$fragment" "" timecode --rate "$value" --frames 1
    row 2 "$fragment" "" calc --rate "$value" 1
    row 2 "$fragment" "" describe rate "$value"
}

#        value                  fragment of the reason
rate_row 0                      "ticks per frame must be positive"
rate_row -25                    "ticks per frame must be positive"
rate_row ticks:0                "ticks per frame must be positive"
rate_row ticks:-1               "ticks per frame must be positive"
rate_row 29.9                   "Not an exact rate"
rate_row 25/0                   "denominator is zero"
rate_row ntcs                   "Unknown rate name"
rate_row 25x                    "Unexpected text after the rate (at 'x')"
rate_row 99999999999999999999   "Out of range"

# What standard output alone holds (standard error dropped): exactly the expected text, and the status.
stdout_row() {
    local status=$1 expected=$2 input=$3
    shift 3
    count=$((count + 1))
    local out actual
    if [[ -n "$input" ]]; then
        out=$(bash -c "$input" | "$kivmt" "$@" 2>/dev/null; echo "status=$?")
    else
        out=$("$kivmt" "$@" </dev/null 2>/dev/null; echo "status=$?")
    fi
    actual=${out##*status=}
    out=${out%status=*}
    out=${out%$'\n'}
    if [[ "$actual" != "$status" || "$out" != "$expected" ]]; then
        failures=$((failures + 1))
        printf 'kivmt %q: exit %s (expected %s), standard output:\n' "$*" "$actual" "$status"
        diff <(printf '%s\n' "$expected") <(printf '%s\n' "$out") | sed 's/^/    /'
    fi
}

# A fixed-rate mode counts at its own rate unless --rate is given.
row 0 "timecode          00:00:01:00"$'\n'"mode              25 (101)"  ""  timecode --mode 25 --frames 25
row 0 "timecode          00:00:01:00"$'\n'"mode              24 (100)"  ""  timecode --mode 24 --frames 24
row 0 "timecode          00:00:01:00"$'\n'"mode              5994ndf"   ""  timecode --mode 5994ndf --frames 60
row 0 "timecode          00:00:00:12"                                   ""  timecode --mode 25 --rate 50 --frames 25
row 0 "timecode          00;00;00;25"                                   ""  timecode --frames 25
# Without --mode, text at a rate with drop-frame is read as typed: ':' before the frames non-drop,
# ';' or '.' drop-frame; --mode auto keeps the library's choice (drop-frame at 29.97).
row 0 "timecode          00:01:00:00"$'\n'"mode              2997ndf (103)"  ""  timecode 00:01:00:00
row 0 "frame             108000"                                    ""  timecode 01:00:00:00
row 0 "frame             107892"                                    ""  timecode '01:00:00;00'
row 0 "frame             107892"                                    ""  timecode 01.00.00.00
row 0 "mode              5994ndf (107)"                             ""  timecode --rate 59.94 00:00:01:00
row 0 "mode              5994drop (106)"                            ""  timecode --rate 59.94 '00:00:01;00'
row 0 "timecode          00;01;00;02"                               ""  timecode --mode auto 00:01:00:00
row 0 "mode              25 (101)"                                  ""  timecode --rate 25 00:00:01:00
row 0 "frame             1800"                                      ""  timecode --strict 00:01:00:00
# A refused separator names the one the mode writes there.
row 2 "This separator does not belong to the timecode: expected ';'" ""  timecode --strict --mode drop 00:01:00:02
row 2 "This separator does not belong to the timecode: expected ':'" ""  timecode --strict '00;01;00:02'
row 2 "This separator does not belong to the timecode: expected ':'" ""  timecode --strict --rate 25 '00:00;01:02'
row 2 "This separator does not belong to the timecode: expected '+'" ""  timecode --strict --rate 24 --mode 35mm 1:01
# A strict refusal names every fault of the text, each with its pointer; --json lists them all.
row 2 $'expected \';\'\n01:05:00:00\n        ^\nkivmt timecode: This drop-frame label does not exist: the frame is 01;05;00;02\n01:05:00:00\n         ^\n' \
                                                                    ""  timecode --strict --mode drop 01:05:00:00
row 2 $'The hours must be below 24\n25;61:61;30\n^^\nkivmt timecode: The minutes must be below 60\n25;61:61;30\n   ^^\n' \
                                                                    ""  timecode --strict --rate 24 --mode 24 '25;61:61;30'
row 2 $'The frames must be below 24\n25;61:61;30\n         ^^\n'     ""  timecode --strict --rate 24 --mode 24 '25;61:61;30'
stdout_row 2 '{"error": {"reason": "This separator does not belong to the timecode: expected '"';'"'", "offset": 8, "length": 1, "problems": [{"reason": "This separator does not belong to the timecode: expected '"';'"'", "offset": 8, "length": 1}, {"reason": "This drop-frame label does not exist: the frame is 01;05;00;02", "offset": 9, "length": 2}]}}
{"error": {"reason": "The hours must be below 24", "offset": 0, "length": 2}}' \
    "printf '01:05:00:00\\n24:00:00;00\\n'"  timecode --strict --mode drop - --json
# --colon-in-drop-frame admits ':' before the frames of drop-frame text only, and reads strictly; without
# --mode the rate's mode reads the text.
row 0 "timecode          00;01;00;02"$'\n'"mode              2997drop (102)"  ""  timecode --colon-in-drop-frame 00:01:00:02
row 0 "frame             1800"                                      ""  timecode --colon-in-drop-frame --mode drop 00:01:00:02
row 0 "frame             3600"                                      ""  timecode --colon-in-drop-frame --rate 59.94 00:01:00:04
row 0 "frame             7200"                                      ""  timecode --colon-in-drop-frame --mode 11988drop 00:01:00:08
row 2 "This drop-frame label does not exist: the frame is 00;01;00;02" ""  timecode --colon-in-drop-frame 00:01:00:01
row 2 "This separator does not belong to the timecode: expected ':'" ""  timecode --colon-in-drop-frame --mode ndf '00:00:01;00'
row 2 "This separator does not belong to the timecode: expected ':'" ""  timecode --colon-in-drop-frame --rate 25 '00:00:01;00'
# describe mode reads mode words as timecode --mode does: 100 is the 100 fps format in both.
row 0 "description  119.88 fps Drop-Frame Timecode"                 ""  describe mode 11988drop
row 0 "description  100 fps Timecode"                               ""  describe mode 100
row 0 "mode-description  100 fps Timecode"                          ""  timecode --mode 100 --frames 1
row 0 "mode         24 (100)"$'\n'"description  24 fps Timecode"     ""  describe mode 24
row 0 "mode         2997drop (102)"                                 ""  describe mode DF
row 2 "unknown mode 'x' (expected 24, 25, "                         ""  describe mode x
# A pixel aspect ratio over zero is refused, as a rate over zero is.
row 2 "par: '1/0': The ratio's denominator is zero"                 ""  par 1/0
row 2 "par: '0/0': The ratio's denominator is zero"                 ""  par 0/0
row 2 "describe: '10/0': The ratio's denominator is zero"           ""  describe par 10/0
row 2 "describe: '4:0': The ratio's denominator is zero"            ""  describe size 720x480 --par 4:0
row 0 "ratio         0/5"                                           ""  par 0/5
# Batch mode with --json writes one JSON object for every input line, an error object for a refused one.
stdout_row 2 '{"error": {"reason": "This drop-frame label does not exist: the frame is 00;01;00;02", "offset": 9, "length": 2}}
{"input": "00;01;00;02", "timecode": "00;01;00;02", "mode": "2997drop (102)", "mode-description": "29.97 fps Drop-Frame Timecode", "rate": "29.97", "rate-description": "29.97fps", "ticks": 15256200960000, "seconds": 60.06, "ratio": "3003/50", "frame": 1800, "hmsf": "0:1:0:2", "negative": false}
{"error": {"reason": "The timecode is empty", "offset": 0, "length": 0}}' \
    "printf '00:01:00;00\\n00;01;00;02\\n\\n'"  timecode --strict --mode drop - --json
stdout_row 2 '{"ticks-per-frame": 10160640000, "text": "25", "description": "25fps"}
{"error": {"reason": "'"'25x'"': Unexpected text after the rate (at '"'x'"')", "offset": 2, "length": 1}}
{"error": {"reason": "'"'\\\\x1b'"': Not a rate: expected frames per second (25, 29.97), a ratio (30000/1001), a name (ntsc) or ticks:<ticks per frame>", "offset": 0, "length": 1}}' \
    "printf '25\\n25x\\n\\033\\n'"  describe rate - --json
stdout_row 2 '{"error": {"reason": "'"'bogus'"': Unknown rate name", "offset": null, "length": null}}' \
    "printf '1\\n'"  timecode --rate bogus - --json
stdout_row 2 $'\n10160640000\t25\t25fps' "printf 'x\\n25\\n'"  describe rate -
# --seconds is read exactly: what is no whole number of ticks is refused, not rounded.
row 2 "'999999.999999999999': Not an exact time: the seconds would not be a whole number of ticks" "" \
                                                                    timecode --rate 25 --seconds 999999.999999999999
row 0 "timecode          13:46:39:24"                               ""  timecode --rate 25 --seconds 999999.96
row 0 "ticks             254015989839360000"                        ""  timecode --rate 25 --seconds 999999.96
row 0 "ticks             -127008"                                   ""  timecode --rate 25 --seconds -0.0000005
row 2 "'1.5s': Unexpected text after the seconds (at 's')"          ""  timecode --rate 25 --seconds 1.5s
row 2 "'99999999': Out of range"                                    ""  timecode --seconds 99999999
row 2 "'1e3': Unexpected text after the seconds (at 'e3')"          ""  timecode --seconds 1e3
# The version, help for a verb, usage on standard error without arguments, empty text refused, the
# last of a repeated option counts.
row 0 "kivmt 1."                                                    ""  --version
stdout_row 0 "$("$kivmt" par --help)"                               ""  help par
row 2 "no verb 'bogus' to help with (try kivmt --help)"             ""  help bogus
stdout_row 2 ""                                                     ""
row 2 "usage: kivmt <verb> [arguments] [--json]"                    ""
row 2 "kivmt timecode: the timecode text is empty"                  ""  timecode ''
row 2 "kivmt timecode: The timecode is empty"                       ""  timecode --strict ''
row 0 "rate              30"$'\n'                                   ""  timecode --rate 25 --rate 30 --frames 1
row 0 "rate              25"$'\n'                                   ""  timecode --rate=30 --rate 25 --frames 1

echo "checked $count refusals, $failures failed"
[[ $failures -eq 0 ]]
