#!/bin/bash
# scripts/tracer-reruns on ctest logs of each kind. They are ctest's own, of a GoogleTest program built with
# the address sanitizer: its TracerCrash tests had the leak tracer sent SIGSEGV at exit, Checks.Leak leaks,
# and Checks.Hang outlived a timeout of 3 s.
set -uo pipefail
here=$(dirname "$(readlink -f "$0")")
status=0

# check LOG STATUS OUTPUT
check() {
    local output got
    output=$("$here/../../scripts/tracer-reruns" "$here/tracer-reruns/$1" 2>&1)
    got=$?
    if [[ $got != "$2" || $output != "$3" ]]; then
        printf '%s gave status %s and\n%s\n\nin place of status %s and\n%s\n\n' "$1" "$got" "$output" "$2" "$3"
        status=1
    fi
}

passed="rerun TracerCrash.Pass: its checks passed, then the leak tracer crashed"
failed="failed TracerCrash.Fail: its checks failed, then the leak tracer crashed"
check passed-then-tracer.log 0 "$passed"
check failed-then-tracer.log 1 "$failed"
check failed.log 1 "failed Checks.Fail: its checks failed"
check leak.log 1 "failed Checks.Leak: its checks passed, but it failed at exit"
timeout="failed Checks.Hang: it stopped before its checks gave a result: a crash, a timeout, or no GoogleTest"
check timeout.log 1 "$timeout"
check all.log 1 "failed Checks.Fail: its checks failed
$timeout
$passed
$failed"
check passed.log 1 "no failed test in $here/tracer-reruns/passed.log"
exit $status
