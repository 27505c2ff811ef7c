#!/usr/bin/env bash
# Plays the real program in a real X server, the way a person would: starts
# Xvfb, runs the installed `tobrel`, drives it from outside with xdotool
# (mouse clicks on the roll buttons, the menus by keyboard, F2, Ctrl+Q) and
# checks screenshots for what a person would see on the screen.
#
#   run-e2e.sh --build-dir DIR   installs DIR's build into a scratch prefix and plays that
#   run-e2e.sh --binary PATH     plays the given program
#   --shots DIR                  where the screenshots go (default: a new
#                                tobrel-shots.XXXXXX in the temp folder, kept)
#
# Exits 0 when every check holds, 1 on the first check that fails, and 77
# (skipped) when no X server can be started here. The scratch folder (the
# prefix, the X server's log) goes with a pass or a skip; a failure keeps it
# and says where it is.
set -uo pipefail

readonly SKIP=77
binary=""
build_dir=""
shots=""
while [ $# -gt 0 ]; do
    case "$1" in
        --build-dir) build_dir="$2"; shift 2 ;;
        --binary) binary="$2"; shift 2 ;;
        --shots) shots="$2"; shift 2 ;;
        *) echo "usage: $0 (--build-dir DIR | --binary PATH) [--shots DIR]" >&2; exit 2 ;;
    esac
done

log() { echo "e2e: $*"; }
fail() { echo "e2e: FAILED: $*" >&2; [ -n "$shots" ] && echo "e2e: screenshots in $shots" >&2; exit 1; }
skip() { echo "e2e: SKIPPED: $*"; exit "$SKIP"; }

for tool in Xvfb xdotool import convert compare; do
    command -v "$tool" >/dev/null || skip "no X server test possible here: '$tool' is not installed (Debian: xvfb, xdotool, imagemagick)"
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tobrel-e2e.XXXXXX")
xvfb_pid=""
game_pid=""
cleanup() {
    local status=$?
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    if [ "$status" -eq 0 ] || [ "$status" -eq "$SKIP" ]; then
        rm -rf "$scratch"
    else
        rm -rf "$scratch/prefix" "$scratch/runtime"
        echo "e2e: the X server's log is kept in $scratch" >&2
    fi
}
trap cleanup EXIT

if [ -n "$build_dir" ]; then
    # Only the game's own component: its manifest is install_manifest_tobrel.txt,
    # so build/install_manifest.txt keeps the record of the user's own install.
    cmake --install "$build_dir" --component tobrel --prefix "$scratch/prefix" >/dev/null \
        || fail "cmake --install $build_dir"
    binary="$scratch/prefix/bin/tobrel"
fi
[ -x "$binary" ] || fail "no program at '$binary'"

# ---- the X server, on a display that is free -------------------------------
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[ -s "$scratch/display" ] || skip "Xvfb did not start: $(tail -n 3 "$scratch/xvfb.log" | tr '\n' ' ')"
export DISPLAY=":$(tr -dc 0-9 <"$scratch/display")"
log "X server on $DISPLAY"
[ -n "$shots" ] || shots=$(mktemp -d "${TMPDIR:-/tmp}/tobrel-shots.XXXXXX")
mkdir -p "$shots"

# ---- the program, as a user starts it ---------------------------------------
mkdir -m 700 "$scratch/runtime"
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch/runtime" "$binary" >"$shots/tobrel.log" 2>&1 &
game_pid=$!

title='^The Game of Tobrel$'
windows() { timeout 5 xdotool search --onlyvisible --name "$title" 2>/dev/null; }

main=""
for _ in $(seq 150); do
    main=$(windows | head -n 1)
    [ -n "$main" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended at start: $(cat "$shots/tobrel.log")"
    sleep 0.1
done
[ -n "$main" ] || fail "no window titled \"The Game of Tobrel\" within 15 s"
eval "$(xdotool getwindowgeometry --shell "$main")"
win_x=$X; win_y=$Y
# The client area is 564 x 419 px under the menu bar.
menu_bar=$((HEIGHT - 419))
[ "$WIDTH" -eq 564 ] && [ "$menu_bar" -ge 10 ] && [ "$menu_bar" -le 60 ] \
    || fail "window is ${WIDTH}x${HEIGHT}, not a 564x419 client area under a menu bar"
log "window $main at $win_x,$win_y, ${WIDTH}x${HEIGHT}, menu bar $menu_bar px"

# ---- where things are --------------------------------------------------------
# Places in pixels inside a board (twips / 15). The board of map 1 lies 7 px
# and that of map 2 14 px below the top of the client area.
board_top() { [ "$1" = 1 ] && echo $((win_y + menu_bar + 7)) || echo $((win_y + menu_bar + 14)); }

# Piece boxes (29 x 26 px), index = square: 0 the start piece, then the squares.
map1_player1=(28,364 91,315 28,231 84,140 140,91 196,91 259,105 308,175 287,238 322,301 399,266 420,217 434,147 462,63)
map1_player2_start=91,364
map2_player1=(14,322 56,266 70,203 42,161 112,126 49,70 112,28 161,77 210,42 273,84 231,140 259,182 224,224 301,259
              280,308 343,329 392,322 413,287 455,287 490,238 448,182 427,112 357,63)
map2_player2_start=63,329
# Score boxes (29 x 28 px) and roll buttons (78 x 22 px).
text4=238,343
text3=238,371
command1=392,364
command6=399,371

readonly face1='204,255,51'  # player 1's face
readonly face2='51,51,255'   # player 2's face
readonly score_blue='0,0,255'

shot() {  # shot NAME -> path of a new screenshot of the whole screen
    local file="$shots/$1.png"
    for _ in 1 2 3; do
        timeout 10 import -window root "$file" 2>/dev/null && { echo "$file"; return; }
        sleep 0.2
    done
    fail "no screenshot for $1"
}

# count FILE X,Y W H RGB: how many pixels of exactly that colour lie in the
# rectangle, widened by 3 px on each side so that a frame or border of a
# pixel or two does not matter.
count() {
    local x=${2%,*} y=${2#*,}
    convert "$1" -crop "$(($3 + 6))x$(($4 + 6))+$((x - 3))+$((y - 3))" +repage -alpha off -depth 8 txt:- \
        | grep -c "^[0-9]*,[0-9]*: *( *${5//,/ *, *} *)"
}

# face FILE MAP X,Y RGB: does the piece box at that board place show that face?
# A face fills about half of its 29 x 26 box.
face() {
    local top x=${3%,*} y=${3#*,}
    top=$(board_top "$2")
    [ "$(count "$1" "$((win_x + x)),$((top + y))" 29 26 "$4")" -ge 120 ]
}

# squares_with_face FILE MAP: the squares of player 1 on that board whose piece shows.
squares_with_face() {
    local -n track="map${2}_player1"
    local n found=()
    for ((n = 1; n < ${#track[@]}; n++)); do
        face "$1" "$2" "${track[n]}" "$face1" && found+=("$n")
    done
    echo "${found[*]}"
}

score_ink() {  # score_ink FILE X,Y: blue pixels of a score in the score box at that place of map 2
    local top x=${2%,*} y=${2#*,}
    top=$(board_top 2)
    count "$1" "$((win_x + x)),$((top + y))" 29 28 "$score_blue"
}

# until_shot NAME TIMEOUT CHECK...: screenshots until the check holds on one.
until_shot() {
    local name=$1 tries=$(($2 * 4)) file
    shift 2
    for ((; tries > 0; tries--)); do
        file=$(shot "$name")
        "$@" "$file" && { last_shot=$file; return 0; }
        sleep 0.25
    done
    last_shot=$(shot "$name-wrong")
    return 1
}

click() {  # click MAP X,Y W H: a mouse click at the middle of a control on a board
    local top x=${2%,*} y=${2#*,}
    top=$(board_top "$1")
    timeout 5 xdotool mousemove "$((win_x + x + $3 / 2))" "$((top + y + $4 / 2))" click 1
}

keys() {  # keys KEY...: typed into the game window, one after the other
    timeout 5 xdotool windowfocus --sync "$main" 2>/dev/null || timeout 5 xdotool windowfocus "$main"
    local key
    for key in "$@"; do
        timeout 5 xdotool key "$key"
        sleep 0.3
    done
}

message_window() {  # a second window titled "The Game of Tobrel": the winner message
    windows | grep -vx "$main" | head -n 1
}

# ---- checks --------------------------------------------------------------------
at_start_map1() {
    face "$1" 1 "${map1_player1[0]}" "$face1" && face "$1" 1 "$map1_player2_start" "$face2" \
        && [ -z "$(squares_with_face "$1" 1)" ]
}
at_start_map2() {
    face "$1" 2 "${map2_player1[0]}" "$face1" && face "$1" 2 "$map2_player2_start" "$face2" \
        && [ -z "$(squares_with_face "$1" 2)" ]
}
moved_on() {  # moved_on MAP FILE: player 1 left the start for exactly one square
    local -n track="map${1}_player1"
    ! face "$2" "$1" "${track[0]}" "$face1" && [ "$(squares_with_face "$2" "$1" | wc -w)" -eq 1 ]
}
moved_map1() { moved_on 1 "$1"; }
moved_map2() { moved_on 2 "$1"; }
map2_on_show() {
    at_start_map2 "$1" && ! face "$1" 1 "${map1_player1[0]}" "$face1" && ! face "$1" 1 "$map1_player2_start" "$face2"
}
new_game_on_map2() {
    at_start_map2 "$1" && [ "$(score_ink "$1" "$text4")" -ge 5 ] && [ "$(score_ink "$1" "$text3")" -ge 5 ]
}

# 1. The window opens on map 1 with both start pieces.
until_shot 1-start 10 at_start_map1 || fail "map 1 does not show the two start pieces ($last_shot)"
start_shot=$last_shot
log "opens on map 1 with both start pieces"

# 2. "Player1 Roll" moves player 1's piece from the start to a square.
click 1 "$command1" 78 22
until_shot 2-first-press 10 moved_map1 || fail "player 1's piece did not leave the start for one square ($last_shot)"
log "a press moved player 1 to square $(squares_with_face "$last_shot" 1)"

# 3. More presses until a winner message opens; Enter closes it.
message=""
for press in $(seq 2 40); do
    message=$(message_window)
    [ -n "$message" ] && break
    click 1 "$command1" 78 22
    for _ in $(seq 10); do
        message=$(message_window)
        [ -n "$message" ] && break 2
        sleep 0.1
    done
done
[ -n "$message" ] || fail "no winner message after 40 presses"
log "winner message after $press presses"
shot 3-winner-message >/dev/null
timeout 5 xdotool windowfocus --sync "$message" 2>/dev/null || timeout 5 xdotool windowfocus "$message"
timeout 5 xdotool key Return
for _ in $(seq 50); do
    [ -z "$(message_window)" ] && break
    sleep 0.1
done
[ -z "$(message_window)" ] || fail "Enter did not close the winner message"
until_shot 4-after-win 10 at_start_map1 || fail "after the winner message map 1 does not show only the start pieces ($last_shot)"
log "Enter closed the message; both pieces back at the start"

# 4. Options, Maps, "2" by keyboard: Alt+O opens Options on "Players",
#    two downs reach "Maps", Right opens it on "1", Down and Enter pick "2".
keys alt+o Down Down Right Down Return
until_shot 5-map2 10 map2_on_show || fail "Maps 2 did not bring map 2's board with its start pieces ($last_shot)"
[ "$(compare -metric AE "$start_shot" "$last_shot" null: 2>&1 | cut -d' ' -f1)" -gt 10000 ] \
    || fail "the screen hardly changed from map 1 to map 2 ($last_shot)"
[ "$(score_ink "$last_shot" "$text4")" -eq 0 ] && [ "$(score_ink "$last_shot" "$text3")" -eq 0 ] \
    || fail "map 2's score boxes are not empty before New Game ($last_shot)"
log "map 2 on show"

# 5. Map 2's "Player1 Roll" moves player 1 there too.
click 2 "$command6" 78 22
until_shot 6-map2-press 10 moved_map2 || fail "player 1's piece did not leave map 2's start ($last_shot)"
log "a press on map 2 moved player 1 to square $(squares_with_face "$last_shot" 2)"

# 6. F2: New Game puts every piece back and shows 0 in the score boxes.
keys F2
until_shot 7-new-game 10 new_game_on_map2 \
    || fail "F2 did not bring back the start pieces and the 0 scores ($last_shot)"
log "F2 brought back the start pieces and 0 in the score boxes"

# 7. Ctrl+Q ends the program with status 0.
keys ctrl+q
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the program still runs 10 s after Ctrl+Q"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$shots/tobrel.log")"
log "Ctrl+Q ended the program with status 0"
log "passed; screenshots in $shots"
