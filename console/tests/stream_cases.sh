#!/usr/bin/env bash
# lu-console as a process on real streams: failed writes and reads, an endless line, bytes that
# are data and Unicode arguments. stream_cases.sh PROGRAM [RUNNER...], where RUNNER is an
# emulator such as wine that runs PROGRAM.
set -u
program=$1
shift
runner=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 # arguments reach a Windows program through the locale's encoding
failures=0

lu() { "${runner[@]}" "$program" "$@"; }

# check NAME STATUS STDERR: the last run's status and the last line of its standard error
# (a glob pattern) are as expected.
check() {
  local got_err
  got_err=$(tail -n 1 "$work/err" | tr -d '\0')
  if [[ $status == "$2" && $got_err == $3 ]]; then
    echo "ok   $1"
  else
    printf 'FAIL %s: status %s, stderr %.100q; expected %s, %.100q\n' "$1" "$status" "$got_err" \
      "$2" "$3"
    failures=$((failures + 1))
  fi
}

# check_out NAME PATTERN: standard output of the last run holds a line that matches PATTERN.
check_out() {
  if grep -qx -- "$2" "$work/out"; then
    echo "ok   $1"
  else
    echo "FAIL $1: no line '$2' in the report"
    failures=$((failures + 1))
  fi
}

answers='1\n5\n10\nNAO\n'
full='lu-console: cannot write the report: No space left on device'

printf "$answers" | lu --decimal-separator . >/dev/full 2>"$work/err"
status=$?
check "report to a full device" 3 "$full"

lu --help >/dev/full 2>"$work/err"
status=$?
check "help to a full device" 3 "$full"

printf "$answers" | lu --decimal-separator . 2>"$work/err" >&-
status=$?
check "report to a closed standard output" 3 'lu-console: cannot write the report: *'

# A reader that goes after 100 bytes of a long report (order 50, 100 further right-hand sides):
# the write that fails is reported as every failed write is, whatever the signal's disposition
# was in the caller.
awk 'BEGIN { n = 50; print n
             for (i = 1; i <= n; ++i) for (j = 1; j <= n; ++j) print (i == j ? 100 : 1)
             for (k = 0; k <= 100; ++k) { if (k) print "SIM"; for (i = 1; i <= n; ++i) print i }
             print "NAO" }' >"$work/big"
env --default-signal=PIPE "${runner[@]}" "$program" --decimal-separator . <"$work/big" \
  2>"$work/err" | head -c 100 >/dev/null
status=${PIPESTATUS[0]}
broken_pipe='lu-console: cannot write the report: Broken pipe'
# Under wine the system's error for the pipe is not Windows' own (an invalid handle, or none).
[[ $program != *.exe ]] || broken_pipe='lu-console: cannot write the report: *'
check "report to a pipe whose reader has gone" 3 "$broken_pipe"

lu --decimal-separator . <. >"$work/out" 2>"$work/err"
status=$?
check "answers from a directory" 3 'lu-console: cannot read the answers: *'

lu --decimal-separator . </dev/null >"$work/out" 2>"$work/err"
status=$?
check "end of input is a cancel" 1 "'''' is not a valid integer value."

printf '1\n5\032\n10\n' | lu --decimal-separator . >"$work/out" 2>"$work/err"
status=$?
check "byte 0x1A is data" 1 "'5"$'\032'"' is not a valid floating point value."

printf '1\r\r\n' | lu --decimal-separator . >"$work/out" 2>"$work/err"
status=$?
check "only the carriage return before the line feed is dropped" 1 \
  "''1"$'\r'"'' is not a valid integer value."

printf '1\r\n5\r\n10\r\nNAO\r\n' | lu --decimal-separator . >"$work/out" 2>"$work/err"
status=$?
check "lines ending in CR LF" 0 ""
check_out "lines ending in CR LF give the roots" 'x\[1\] = 2 '

{ head -c 10000000 /dev/zero | tr '\0' '\200'; printf '\n'; } |
  lu --decimal-separator . >"$work/out" 2>"$work/err"
status=$?
check "a 10 MB line of byte 0x80 is cut" 1 \
  "''$(head -c 255 /dev/zero | tr '\0' '\200')'' is not a valid integer value."

# A line as long as /dev/zero's takes no more memory as it goes on: 150 MB of it stay far
# below 150 MB at their peak.
head -c 150000000 /dev/zero | /usr/bin/time -f %M -o "$work/peak" "${runner[@]}" "$program" \
  >/dev/null 2>"$work/err"
status=$?
peak_kb=$(tail -n 1 "$work/peak")
((peak_kb < 60000)) || status="$status, peak $peak_kb kB"
check "a line of 150 MB in bounded memory" 1 "''*'' is not a valid integer value."

# A file saved with a UTF-8 byte order mark: the mark before the first answer is skipped, one
# anywhere else is part of its answer.
bom=$'\357\273\277'
printf '%s1\n5\n10\n' "$bom" | lu --decimal-separator . >"$work/out" 2>"$work/err"
status=$?
check "a byte order mark at the start" 0 ""
check_out "a byte order mark at the start: the roots" 'x\[1\] = 2 '
printf '%s1 5\n10' "$bom" | lu --cells --decimal-separator . >"$work/out" 2>"$work/err"
status=$?
check "a byte order mark at the start of cells" 0 ""
check_out "a byte order mark at the start of cells: the roots" 'x\[1\] = 2 '
printf '1\n%s5\n10\n' "$bom" | lu --decimal-separator . >"$work/out" 2>"$work/err"
status=$?
check "a byte order mark after the start" 1 "'${bom}5' is not a valid floating point value."

# Rows copied from a spreadsheet with the cell a[1,2] empty: the empty cell is an empty answer,
# which ends the run there; no later cell moves up a prompt (which would solve [[2,1],[1,4]] for
# b = (3,5) and take 6 for the last answer).
printf '2\n2\t\n1\t1\n4\t3\n5\t6\n' | lu --cells --decimal-separator . >"$work/out" 2>"$work/err"
status=$?
check "an empty spreadsheet cell is an empty answer" 1 "'' is not a valid floating point value."

# The last answer is cut to 255 characters whether a line break follows it or not.
last="1"$'\n'"1$(head -c 299 /dev/zero | tr '\0' 0)"
for mode in cells lines; do
  option=()
  [[ $mode == lines ]] || option=(--cells)
  for input in "$last" "$last"$'\n'; do
    case="a last answer of 300 characters in $mode, $([[ $input == *$'\n' ]] || echo "no ")line break after it"
    printf %s "$input" | lu "${option[@]}" --decimal-separator . >"$work/out" 2>"$work/err"
    status=$?
    check "$case" 1 "'' is not a valid floating point value."
    check_out "$case: cut" '1E254x\[1\]'
  done
done

# A separator that numbers hold is refused; the root 2.5 would be written 255 with a 5.
for separator in 5 0 e E - + ' '; do
  printf '1\n2\n5\n' | lu --decimal-separator "$separator" >"$work/out" 2>"$work/err"
  status=$?
  check "the separator '$separator' is refused" 2 \
    'lu-console: the decimal separator must be one character other than a digit, a sign, E, e or a space'
done

printf '1\n2\n1\342\202\2545\n' | lu --decimal-separator '€' >"$work/out" 2>"$work/err"
status=$?
check "a separator beyond ASCII" 0 ""
check_out "a separator beyond ASCII in the report" 'x\[1\] = 0€75 '

printf '1\n2\n1\331\2535\n' | lu --decimal-separator '٫' >"$work/out" 2>"$work/err"
status=$?
check "a separator beyond Latin-1" 0 ""
check_out "a separator beyond Latin-1 in the report" 'x\[1\] = 0٫75 '

((failures == 0))
