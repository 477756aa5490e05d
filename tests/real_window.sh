#!/usr/bin/env bash
# Usage: real_window.sh BUILD_DIR. Plays the player's own binary in a window under Xvfb, with xdotool: a new
# install through the privacy notice and level 1 to the lobby, and then a second start, beside which another
# copy is refused.
#
# The game runs in real time on a machine that may be busy, so nothing here counts on how long a step takes:
# each input is repeated until the game's log shows its effect.
set -euo pipefail
build=$(readlink -f "$1")
cd "$(dirname "$(readlink -f "$0")")/.."

readonly patience_sec=180
work=$(mktemp -d)
log=$work/log
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

# No locale means no known country, and so the privacy notice.
export LC_ALL=C ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11
unset WAYLAND_DISPLAY

fail() {
    cut -c 1-160 "$log" | tail -n 30 >&2
    echo "FAILED: $1" >&2
    exit 1
}

# repeat_until WHAT CONDITION [ACTION...]; the condition is a line of shell.
repeat_until() {
    local deadline=$((SECONDS + patience_sec))
    until eval "$2"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        [[ -z ${game:-} ]] || kill -0 "$game" 2>/dev/null || fail "the game ended before $1"
        "${@:3}"
        sleep 0.2
    done
}

times_logged() { grep -cF -- "$1" "$log" || true; }

# until_logged TEXT [ACTION...]: until one more line holds the text.
until_logged() {
    repeat_until "$1" "((\$(times_logged ${1@Q}) > $(times_logged "$1")))" "${@:2}"
}

route=$(sed -n 's/^1://p' tests/levels/solutions.txt | tr -dc UDLR | fold -w 1)
declare -A key_of=([U]=Up [D]=Down [L]=Left [R]=Right) x_of=([U]=0 [D]=0 [L]=-1 [R]=1) y_of=([U]=-1 [D]=1 [L]=0 [R]=0)

# The driver plays the same way first, and its log tells where the buttons are.
rehearse() {
    {
        printf 'until CloseBtn\nwait 1\nclick CloseBtn\nwait 1\n'
        for dash in $route; do printf 'key %s\nwait 1\n' "${key_of[$dash]}"; done
        printf 'until TutorialHand 20\nwait 1\nclick %s\nwait 1\n' ChestBtn ClaimBtn CloseBtn ShopBtn
    } | "$build/quillomar-drive" --data-dir "$work/rehearsal" - 2>"$log" || fail "the rehearsal"
    mapfile -t places < <(sed -n 's/^Clicking .* at //p' "$log")
}

start_display() {
    Xvfb -displayfd 3 -screen 0 640x720x24 -nolisten tcp -noreset 3>"$work/display" 2>"$log" &
    repeat_until "a display" '[[ -s $work/display ]]'
    DISPLAY=:$(<"$work/display")
    export DISPLAY
}

start_game() {
    : >"$log"
    "$build/quillomar" --data-dir "$work/data" 2>>"$log" &
    game=$!
    repeat_until "the first frame" 'grep -q game.ready "$log"'
    repeat_until "the window" 'window=$(xdotool search --onlyvisible --name "^Quillomar$")'
    xdotool windowfocus --sync "$window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

# quit_by COMMAND...
quit_by() {
    local process=$game
    game=
    "$@"
    repeat_until "the game to quit" "! kill -0 $process 2>/dev/null"
    wait "$process" || fail "the game quit with code $?"
    grep -q app.close "$log" || fail "the game did not say goodbye"
    if grep -E '^(error|exception): ' "$log"; then fail "the game logged an error"; fi
}

# click_at X Y, in the game's screen units: 720 x 1280, with y pointing up.
click_at() {
    xdotool mousemove --window "$window" $(($1 * WIDTH / 720)) $((HEIGHT - $2 * HEIGHT / 1280)) click 1
}

# press BUTTON PLACE
press() {
    # shellcheck disable=SC2086
    until_logged ": $1\"" click_at $2
}

# swipe DASH STEPS PIXELS_PER_STEP SECONDS_PER_STEP
swipe() {
    local steps=()
    for _ in $(seq "$2"); do
        steps+=(sleep "$4" mousemove_relative -- $((x_of[$1] * $3)) $((y_of[$1] * $3)))
    done
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) mousedown 1 "${steps[@]}" mouseup 1
}

# The level cannot be won unless keys, quick flicks and slow drags all work. It is one corridor, so after a
# dash that came too early the next round takes the hero on from where it stands.
play_route() {
    for dash in $route; do
        case $dash in
        U) swipe "$dash" 3 30 0.01 ;;
        R) swipe "$dash" 30 2 0.03 ;;
        *) xdotool key "${key_of[$dash]}" ;;
        esac
        sleep 0.5
    done
}

progress() {
    grep -E '"game\.(coins|game\.max_unlocked_level_num)"' "$work/data/prefs.json" | tr -d ' \n'
}

rehearse
start_display

start_game
press CloseBtn "${places[0]}"
repeat_until "consent" 'grep -q privacy.user_accept "$log"'
until_logged level.won play_route
press ChestBtn "${places[1]}"
press ClaimBtn "${places[2]}"
press CloseBtn "${places[3]}"
press ShopBtn "${places[4]}"
quit_by "$build/close-window" "$window"
saved=$(progress)
[[ $saved =~ coins\":[1-9].*level_num\":1, ]] || fail "the win was not saved: $saved"

# Another copy on the same data folder, started from the icon, has no terminal: it says why in its window, and
# stops once that is closed.
another_copy() {
    "$build/quillomar" --data-dir "$work/data" 2>"$work/another" &
    local copy=$! copy_window
    repeat_until "the other copy's window" \
        'copy_window=$(xdotool search --onlyvisible --name "^Quillomar$" | grep -vx "$window")' \
        eval 'kill -0 $copy 2>/dev/null || fail "the other copy stopped without a window"'
    sleep 1
    kill -0 "$copy" 2>/dev/null || fail "the other copy did not wait to be read"
    "$build/close-window" "$copy_window"
    local code=0
    wait "$copy" || code=$?
    ((code == 1)) || fail "the other copy stopped with code $code"
    grep -q "already running on the data folder" "$work/another" || fail "the other copy did not say why"
}

start_game
another_copy
press ShopBtn "${places[4]}"
quit_by kill -TERM "$game"
if grep -E 'app.first_open|privacy.show_prompt|level.load' "$log"; then fail "the second start began anew"; fi
[[ $(progress) == "$saved" ]] || fail "the second start turned $saved into $(progress)"
echo "The game plays in a real window."
