#!/usr/bin/env bash
# Installs what is missing, builds the release and prints the tables of docs/performance.md.
set -euo pipefail
export LC_ALL=C
script=$(readlink -f "$0")
cd "$(dirname "$script")/.."

if [[ ${1:-} != --measure ]]; then
    {
        tools/install_packages.sh test
        cmake --preset release -DQUILLOMAR_TESTS=ON
        cmake --build --preset release --target quillomar quillomar-{drive,measure,bench} bare-window
    } >&2
    exec xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24 -noreset" "$script" --measure
fi

bin=build/release
launches=15
minimised_sec=10
# Each at-rest figure is the median of this many runs, taken in turns with the bare window's.
rests=3
rest_sec=4
work=$(mktemp -d)
game_pid=
finish() {
    local status=$?
    [[ -z $game_pid ]] || kill "$game_pid"
    ((status == 0)) || tail "$work/log" >&2
    rm -rf "$work"
}
trap finish EXIT
# Sound is mixed as for a real device, on a machine without one too.
export ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY

# The programs print lines of "name value".
figure() { sed -n "s/^$2 //p" "$work/$1"; }
calc() { awk "BEGIN { printf \"%.${2}f\", $1 }"; }
median() { sort -n "$work/$1" | sed -n "$((launches / 2 + 1))p"; }
now_us() { echo "${EPOCHREALTIME/./}"; }
new_install() { mktemp -d -p "$work"; }
returning_player() {
    local data
    data=$(new_install)
    cp bench/returning_player.json "$data/prefs.json"
    echo "$data"
}

# Adds to the series of that name the microseconds from starting the command until it showed its frame.
time_launch() {
    local start=${EPOCHREALTIME/./}
    "${@:2}" >"$work/$1" 2>"$work/log"
    echo $(($(figure "$1" shown_at_us) - start)) >>"$work/$1.us"
}

measure_launches() {
    # This one is not counted: it fills the file and shader caches, and tells the window's size.
    time_launch first "$bin/quillomar-measure" launch --data-dir "$(new_install)"
    read -r width height < <(figure first window)
    for ((launch = 0; launch < launches; ++launch)); do
        time_launch bare "$bin/bare-window" "$width" "$height"
        time_launch level "$bin/quillomar-measure" launch --data-dir "$(new_install)"
        time_launch lobby "$bin/quillomar-measure" launch --data-dir "$(returning_player)"
    done
}

# Processor time of all threads at rest, in cores, taken in turns.
measure_rests() {
    for ((rest = 0; rest < rests; ++rest)); do
        "$bin/bare-window" "$width" "$height" "$rest_sec" | figure_of rest_cores >>"$work/rest_bare.cores"
        "$bin/quillomar-measure" rest --data-dir "$(returning_player)" 2>"$work/log" |
            figure_of rest_cores >>"$work/rest_lobby.cores"
        "$bin/quillomar-measure" rest --data-dir "$(new_install)" 2>"$work/log" |
            figure_of rest_cores >>"$work/rest_level.cores"
    done
}
figure_of() { sed -n "s/^$1 //p"; }
middle() { sort -n "$work/$1" | sed -n "$((rests / 2 + 1))p"; }

measure_driver() {
    local data start
    data=$(returning_player)
    start=$(now_us)
    "$bin/quillomar-drive" --data-dir "$data" bench/driver_script.txt >"$work/driver" 2>"$work/log"
    driver_us=$(($(now_us) - start))
    driver_game_sec=$(sed -E 's/.*"time": ?([0-9.]+).*/\1/' "$work/driver")
}

processor_ns() { cat /proc/"$game_pid"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'; }

# Without a window manager, a window is minimised by unmapping it.
measure_minimised() {
    local window before
    "$bin/quillomar" --data-dir "$(returning_player)" 2>"$work/log" &
    game_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game_pid")
    sleep 2
    xdotool windowunmap --sync "$window"
    sleep 1
    before=$(processor_ns)
    sleep "$minimised_sec"
    minimised_ns=$(($(processor_ns) - before))
    kill "$game_pid"
    wait "$game_pid"
    game_pid=
}

measure_levels() {
    "$bin/quillomar-bench" --benchmark_format=csv 2>"$work/log" |
        awk -F, '{ gsub(/"/, "", $1); print $1, $4 }' >"$work/levels"
}
level_figure() { awk -v name="$1" '$1 == name { print $2 }' "$work/levels"; }

# What, what it must reach, what was measured, and the condition for reaching it.
row() { echo "| $1 | $2 | $3 | $(awk "BEGIN { print ($4) ? \"yes\" : \"**no**\" }") |"; }

launch_row() {
    local game bare
    game=$(median "$2.us") bare=$(median bare.us)
    row "$1" "1.5 × the bare window" \
        "$(calc "$game / $bare" 2) × ($(calc "$game / 1000" 0) ms against $(calc "$bare / 1000" 0) ms)" \
        "$game <= 1.5 * $bare"
}

print_game_rows() {
    local peak bare heap p99 calls delay speed idle
    peak=$(figure memory peak_mb) bare=$(figure bare peak_mb) heap=$(figure memory heap_growth_mb)
    p99=$(figure frames busiest_p99_ms) calls=$(figure frames most_draw_calls)
    delay=$(figure memory frames_to_move)
    speed=$(calc "$driver_game_sec * 1e6 / $driver_us" 0)
    idle=$(calc "$minimised_ns / 1e7 / $minimised_sec" 2)

    launch_row "Launch to level 1, new install" level
    launch_row "Launch to the lobby" lobby
    row "Peak memory" "the bare window + 40 MB" "+$(calc "$peak - $bare" 1) MB ($peak against $bare)" \
        "$peak <= $bare + 40"
    row "Growth over 200 level loads" "none (under 0.1 MB)" \
        "heap $heap MB, resident $(figure memory resident_growth_mb) MB" "$heap < 0.1"
    row "Update and draw list, busiest level ($(figure frames busiest_level)) in its worst theme" \
        "under 1 ms at the 99th percentile" "$p99 ms" "$p99 < 1"
    row "Draw calls in a frame, on any screen" "at most 20" "$calls" "$calls <= 20"
    row "Key press: the hero turns in the frame that reads it and moves in the next" "moves in the second frame" \
        "moves in frame $delay, counting the one that reads the key" "$delay == 2"
    row "Driver without screenshots" "100 × real time" "$speed ×" "$speed >= 100"
    row "Minimised" "under 1 % of a core" "$idle %" "$idle < 1"
}

rest_row() {
    local game bare
    game=$(middle "rest_$2.cores") bare=$(middle rest_bare.cores)
    row "$1" "at most 3 × the bare window" "$(calc "$game / $bare" 1) × ($game against $bare cores)" \
        "$game <= 3 * $bare"
}

print_rest_rows() {
    local worst
    rest_row "At rest in the lobby of a returning player, all threads" lobby
    rest_row "At rest in level 1 of a new player, after the privacy notice" level
    # The first picture of the game is the launch's, which has rows of its own.
    worst=$(awk -F'|' 'function trim(text) { gsub(/^ +| +$/, "", text); return text }
        /^\| / && trim($2) != "Screen" && trim($2) != "start" && trim($6) + 0 > most { most = trim($6) + 0; name = trim($2) }
        END { printf "%s ms (%s)", most, name }' "$work/frames")
    row "Worst frame after the first picture, on any screen" "at most 16.7 ms" "$worst" "${worst%% *} <= 16.7"
}

off_screen_row() {
    local small large
    small=$(calc "$(level_figure "LevelFrame/side:30/drawn:$2")" 1)
    large=$(calc "$(level_figure "LevelFrame/side:300/drawn:$2")" 1)
    row "$1: 300 × 300 against 30 × 30" "no growth (under 20 %)" "$large µs against $small µs" \
        "$large < 1.2 * $small"
}

print_level_rows() {
    local build per_cell
    build=$(calc "$(level_figure LevelBuild/30/60)" 1)
    per_cell=$(calc "$(level_figure LevelBuild/300/300) / 100 / $(level_figure LevelBuild/30/30)" 2)

    row "Building a 30 × 60 level" "under 16 ms" "$build ms" "$build < 16"
    row "Building, per cell: 300 × 300 against 30 × 30" "at most 2 ×" "$per_cell ×" "$per_cell <= 2"
    off_screen_row "Update" 0
    off_screen_row "Update and software drawing" 1
}

load=$(cut -d' ' -f1 /proc/loadavg)
echo "Measuring; this takes about three minutes." >&2
measure_launches
measure_rests
"$bin/quillomar-measure" frames --data-dir "$(new_install)" >"$work/frames" 2>"$work/log"
measure_levels
measure_driver
measure_minimised
"$bin/quillomar-measure" memory --data-dir "$(new_install)" >"$work/memory" 2>"$work/log"

processor=$(sed -n 's/^model name\s*: //p;T;q' /proc/cpuinfo)
echo "$processor, $(nproc) cores, load $load at the start; a window of $width × $height; measured in $SECONDS s."
echo
echo "| What | Must reach | Measured | Reached |"
echo "|---|---|---|---|"
print_rest_rows
print_game_rows
print_level_rows
echo
grep '^|' "$work/frames"
