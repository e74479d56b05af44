#!/usr/bin/env bash
# Builds and runs every fuzz_* target of a fuzz build, each from its seed
# corpus fuzz/corpus/<name>/ (an empty one when the folder is missing):
# the file reader first, longer, with long inputs and several workers, then
# the others a few at a time sharing a fixed budget, so that the wall time
# stays about the same whatever the number of targets. Any crash, leak,
# timeout or out-of-memory fails the run, and the input that caused it is
# printed (base64) and kept under <build>/fuzz-artifacts/.
#   fuzz.sh <fuzz build folder>
# VTR_FUZZ_MAIN_SECONDS and VTR_FUZZ_OTHERS_SECONDS change the two budgets.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: fuzz.sh <fuzz build folder>}" && pwd) || exit 1
main=fuzz_fichier
main_seconds=${VTR_FUZZ_MAIN_SECONDS:-90}
others_seconds=${VTR_FUZZ_OTHERS_SECONDS:-90}
slots=${VTR_JOBS:-$(nproc)}
if ((slots > 4)); then slots=4; fi
if ((slots < 1)); then slots=1; fi

mapfile -t targets < <(cmake --build "$build" --target help |
    sed -n 's/^\(fuzz_[A-Za-z0-9_]*\): phony$/\1/p' | sort -u)
if [ ${#targets[@]} -eq 0 ]; then
    echo "fuzz: no fuzz_* target in $build" >&2
    exit 1
fi
cmake --build "$build" --target "${targets[@]}" || exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kept="$build/fuzz-artifacts"
rm -rf "$kept"
report="$build/fuzz-report.txt"
: >"$report"

binary() {
    local f="$build/fuzz/$1"
    if [ ! -x "$f" ]; then f=$(find "$build" -type f -name "$1" -perm -u+x | head -n 1); fi
    echo "$f"
}

# run <target> <seconds> [libFuzzer options...]
run() {
    local name=$1 seconds=$2
    shift 2
    local dir="$work/$name" seed="$top/fuzz/corpus/${name#fuzz_}"
    mkdir -p "$dir/corpus" "$dir/artifacts"
    local seeds=()
    if [ -d "$seed" ]; then seeds=("$seed"); fi
    (
        cd "$dir" || exit 1
        "$(binary "$name")" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
            -artifact_prefix="$dir/artifacts/" -print_final_stats=1 "$@" \
            "$dir/corpus" "${seeds[@]}" >"$dir/log" 2>&1
        echo $? >"$dir/rc"
    )
}

others=()
for t in "${targets[@]}"; do
    if [ "$t" != "$main" ]; then others+=("$t"); fi
done

start=$SECONDS
if [[ " ${targets[*]} " == *" $main "* ]]; then
    echo "fuzz: $main for ${main_seconds}s, $slots workers, inputs up to 64 KiB"
    run "$main" "$main_seconds" -max_len=65536 -jobs="$slots" -workers="$slots"
fi
if [ ${#others[@]} -gt 0 ]; then
    waves=$(((${#others[@]} + slots - 1) / slots))
    each=$((others_seconds / waves))
    if ((each < 5)); then each=5; fi
    echo "fuzz: ${others[*]}: ${each}s each, $slots at a time"
    for t in "${others[@]}"; do
        while (($(jobs -rp | wc -l) >= slots)); do wait -n; done
        run "$t" "$each" &
    done
    wait
fi

failed=0
for t in "${targets[@]}"; do
    dir="$work/$t"
    [ -d "$dir" ] || continue
    rc=$(cat "$dir/rc" 2>/dev/null || echo 99)
    # With workers, the log holds every job's own log.
    stats=$(awk '/^stat::number_of_executed_units/ { n += $2 } END { print n + 0 }' "$dir/log")
    mapfile -t found < <(find "$dir/artifacts" -type f | sort)
    if [ "$rc" = 0 ] && [ ${#found[@]} -eq 0 ]; then
        echo "fuzz: $t: $stats runs, nothing found"
        continue
    fi
    failed=1
    {
        echo "fuzz: $t FAILED (exit $rc)"
        # The sanitizer's or libFuzzer's own account of the first fault.
        awk '/==[0-9]+== ?ERROR|ERROR: libFuzzer|ALARM: working on/ && !n { n = 1 }
             n && n++ <= 50 { print } n && /Test unit written/ { exit }' "$dir/log"
        if [ ${#found[@]} -eq 0 ]; then tail -n 40 "$dir/log"; fi
        mkdir -p "$kept/$t"
        for f in "${found[@]}"; do
            cp "$f" "$kept/$t/"
            echo "fuzz: input $kept/$t/$(basename "$f") ($(stat -c %s "$f") bytes), base64:"
            base64 -w 76 "$f"
        done
    } | tee -a "$report"
done
echo "fuzz: $((SECONDS - start))s"
exit $failed
