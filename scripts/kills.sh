# shellcheck shell=bash disable=SC2154 # root, logs, playtest and the options come from scripts/soak.
# The kill test of scripts/soak: for each seed a chain of runs on a data folder of its own, each killed with
# SIGKILL at a moment that the seed picks, so that each start finds what the kill before it left.
#
# Each start first checks, before its first frame, that every value of the preferences recorded at the last
# kill was loaded (`expect stored[...]`); the first line that it prints says that they held. It then plays the
# story on from where the saved progress stands, with the walkthroughs' steps, until the moment comes: up to
# --life seconds later. There it is stopped (SIGSTOP), so that nothing more is written, the preferences file is
# recorded (the game only ever replaces it whole) and it is killed. A start whose checks fail, or that logs a
# damaged file, the use of the copy or a failed write, fails the test. A run that reaches the end of the story
# starts it again from "House". One whose steps fail (a walkthrough, not the data) is counted as stalled, and
# the next run starts at the level it reached; at the second stall in a row, at the level after it. Steps
# written for a first pass stall often on later ones, and how often depends on where the kills land, so only a
# chain that stalls four times as often as it is to kill fails: then the story itself is broken.

walkthroughs=$root/tests/walkthroughs
story=("Outside" "House" "Explosion" "Drosk 3" "Drosk 4" "Drosk 5" "Road")
damage='is damaged|last good copy|were not saved|cannot (write|replace|read|mend)'

# checks SAVED: for each value in the preferences file SAVED, a line that the next start must hold.
checks() {
    local line kind key value pattern='^(int|float|text) "(([^"\\]|\\.)*)" "(([^"\\]|\\.)*)"$'
    [[ -s $1 ]] || return 0
    while IFS= read -r line; do
        [[ $line =~ $pattern ]] || fail "what was saved has a line that cannot be read: $line"
        kind=${BASH_REMATCH[1]} key=${BASH_REMATCH[2]} value=${BASH_REMATCH[4]}
        [[ $kind == text ]] && value="\"$value\""
        # Not a number is not equal to itself.
        if [[ $kind != float || $value =~ ^-?[0-9.]+(e[-+]?[0-9]+)?$ ]]; then
            printf 'expect stored["%s"] == %s\n' "$key" "$value"
        fi
    done < <(tail -n +2 "$1")
}

# plays SAVED STAGE: the lines that play the story on from STAGE, or from the first launch, to its end.
plays() {
    local stage=$2 name
    if grep -q '^int "Completed Level Outside" ' "$1"; then
        ((stage >= 1)) || stage=1
        # The road's steps pay for a repair with what a first pass brings to it, which a later pass spent.
        printf 'store "Amount Money" 50\n'
        printf 'until scene == "Menu" 10\nwait 1.5\nif "Close Message".active == true tap "Close Message"\n'
        printf 'tap "Levels/%s"\n' "${story[stage]}"
    else
        stage=1
        printf 'include "%s/outside.play"\ntap "Levels/House"\n' "$walkthroughs"
    fi
    for (( ; stage < ${#story[@]}; stage++)); do
        name=${story[stage],,}
        printf 'include "%s/%s.steps"\n' "$walkthroughs" "${name// /-}"
    done
}

# reached LOG STAGE: the stage of the last level that the run started, or STAGE; past the last one once the
# menu follows the road.
reached() {
    local stage=$2 line i
    while IFS= read -r line; do
        for i in "${!story[@]}"; do [[ $line == "Start Scene: ${story[i]}" ]] && stage=$i; done
        [[ $line == "Start Scene: Menu" && $stage == $((${#story[@]} - 1)) ]] && stage=${#story[@]}
    done < <(grep '^Start Scene: ' "$1")
    printf '%s\n' "$stage"
}

# state PID: R, S, D or T while the process lives; Z once it has ended.
state() {
    local fields
    read -ra fields 2>/dev/null <"/proc/$1/stat" || fields=()
    printf '%s\n' "${fields[2]:-Z}"
}

# kill_chain SEED: prints a line for each failure and one for the whole chain.
kill_chain() {
    local seed=$1 dir=$logs/kills-$1 stage=0 done_kills=0 run=0 passes=0 stalled=0 again=0 pid status pause from
    local data=$dir/data
    rm -rf "$dir"
    mkdir -p "$data"
    : >"$dir/saved"
    RANDOM=$seed
    while ((done_kills < kills)); do
        if ((stalled > 4 * kills)); then
            printf 'failed: seed %s: the story stalled %s times\n' "$seed" "$stalled"
            break
        fi
        run=$((run + 1))
        { checks "$dir/saved" && printf 'get scene\n' && plays "$dir/saved" "$stage"; } >"$dir/run.play"
        rm -f "$dir/run.out"
        "$playtest" --seed "$((seed * 100000 + run))" --data "$data" "$dir/run.play" >"$dir/run.out" 2>"$dir/run.log" &
        pid=$!
        until [[ -s $dir/run.out || $(state "$pid") == Z ]]; do sleep 0.01; done
        pause=$(((RANDOM * 32768 + RANDOM) % (life * 1000)))
        [[ $(head -n 1 "$dir/run.out") == Start ]] && sleep "$((pause / 1000)).$(printf '%03d' $((pause % 1000)))"
        kill -STOP "$pid" 2>/dev/null || true
        until [[ $(state "$pid") == [TZ] ]]; do sleep 0.001; done
        from=$stage
        if [[ $(state "$pid") == T ]]; then
            cp "$data/preferences.txt" "$dir/saved" 2>/dev/null || : >"$dir/saved"
            kill -KILL "$pid"
            wait "$pid" || true
            done_kills=$((done_kills + 1))
            again=0
            stage=$(reached "$dir/run.log" "$stage")
        else
            status=0
            wait "$pid" || status=$?
            cp "$data/preferences.txt" "$dir/saved" 2>/dev/null || : >"$dir/saved"
            if [[ $(head -n 1 "$dir/run.out") != Start ]]; then
                printf 'failed: seed %s, run %s: what was saved did not load: %s\n' "$seed" "$run" \
                    "$(tail -n 1 "$dir/run.out")"
            elif ((status == 0)); then
                stage=${#story[@]}
            else
                stalled=$((stalled + 1))
                again=$((again + 1))
                stage=$(reached "$dir/run.log" "$stage")
                ((again < 2 || stage == ${#story[@]})) || stage=$((stage % (${#story[@]} - 1) + 1)) again=0
                cp "$dir/run.out" "$dir/stalled-$run.out"
            fi
        fi
        # Each run: its number, the level it started at, the moment picked (ms), and the level it reached.
        printf '%s %s %s %s\n' "$run" "${story[from]}" "$pause" "${story[stage]:-end}" >>"$dir/runs"
        if ((stage == ${#story[@]})); then
            passes=$((passes + 1))
            stage=1
        fi
        if grep -qE "$damage" "$dir/run.log" || [[ $(head -n 1 "$dir/run.out") != Start ]]; then
            grep -E "$damage" "$dir/run.log" | sed "s/^/failed: seed $seed, run $run: /" || true
            # The data folder is left as the failure found it.
            for file in play out log; do cp "$dir/run.$file" "$dir/failed-$run.$file"; done
            break
        fi
    done
    printf 'chain %s: %s kills in %s runs, %s through to the end of the story, %s stalled\n' \
        "$seed" "$done_kills" "$run" "$passes" "$stalled"
}

kill_test() {
    local seed started=$SECONDS
    announce "Killing the game ($preset): $kills times for each of the seeds $seeds, within $life s of each start"
    for seed in $seeds; do kill_chain "$seed" >"$logs/kills-$seed.summary" & done
    wait
    cat "$logs"/kills-*.summary | tee "$logs/summary"
    local failed total
    failed=$(grep -c '^failed' "$logs/summary" || true)
    total=$(awk '$1 == "chain" { sum += $3 } END { print sum + 0 }' "$logs/summary")
    printf 'kills: %s kills, %s failed, %s s\n' "$total" "$failed" "$((SECONDS - started))"
    ((failed == 0))
}
