#!/usr/bin/env bash
# Times the game's start-up against a bare main window of the same size, as
# whole processes from exec to the first frame painted, in turn (game, bare,
# game, bare, ...), offscreen and under Xvfb. Prints the medians and the
# median of the per-round ratios of wall time and of peak memory (RSS).
#
#   bench/startup.sh [--build-dir DIR] [--runs N]
#
# Builds DIR (default build-bench, RelWithDebInfo like ./run) when needed.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build-bench
runs=21
while [ $# -gt 0 ]; do
    case "$1" in
        --build-dir) build_dir="$2"; shift 2 ;;
        --runs) runs="$2"; shift 2 ;;
        *) echo "usage: $0 [--build-dir DIR] [--runs N]" >&2; exit 2 ;;
    esac
done

[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian: time)" >&2; exit 1; }
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBREL_TESTS=OFF >/dev/null
fi
cmake --build "$build_dir" --target startup_game startup_bare >/dev/null

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tobrel-bench.XXXXXX")
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime"

# one PROGRAM: prints "<wall ms> <peak KB>" of one run
one() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$scratch/mem" "$build_dir/bench/$1" >/dev/null 2>&1 || { echo "$1 failed" >&2; exit 1; }
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(tail -n 1 "$scratch/mem")"
}

# measure LABEL: runs both programs in turn and prints one line of figures
measure() {
    one startup_game >/dev/null; one startup_bare >/dev/null  # warm the file cache
    : >"$scratch/rounds"
    for ((i = 0; i < runs; i++)); do
        echo "$(one startup_game) $(one startup_bare)" >>"$scratch/rounds"
    done
    awk -v label="$1" '
        function median(v, n,   i, j, t) {
            for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j-1] > v[j]; j--) { t = v[j]; v[j] = v[j-1]; v[j-1] = t }
            return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
        }
        { n++; gt[n] = $1; gm[n] = $2; bt[n] = $3; bm[n] = $4; tr[n] = $1 / $3; mr[n] = $2 / $4 }
        END {
            printf "%-10s %9.1f %9.1f %8.3f %s   %8d %8d %8.3f %s\n", label,
                median(gt, n) / 1000, median(bt, n) / 1000, median(tr, n), (median(tr, n) <= 1.2 ? "ok " : "OVER"),
                median(gm, n), median(bm, n), median(mr, n), (median(mr, n) <= 1.15 ? "ok" : "OVER")
        }' "$scratch/rounds"
}

echo "start-up to the first frame, $runs rounds of game then bare window, medians"
printf "%-10s %9s %9s %13s   %8s %8s %13s\n" platform "game ms" "bare ms" "ratio (1.20)" "game KB" "bare KB" "ratio (1.15)"

QT_QPA_PLATFORM=offscreen measure offscreen

if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
    if [ -s "$scratch/display" ]; then
        DISPLAY=":$(tr -dc 0-9 <"$scratch/display")" QT_QPA_PLATFORM=xcb measure xvfb
    else
        echo "xvfb       (Xvfb did not start)"
    fi
else
    echo "xvfb       (Xvfb is not installed)"
fi
