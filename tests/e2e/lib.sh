# Shared steps of the end-to-end tests: start the real program, find its window, drive it with
# real X input, read its title and screenshot pixels. Sourced by test_*.sh.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts tegrel with the given arguments and waits for its window; sets TEGREL_PID, WID, WX, WY.
start_tegrel() {
    "$TEGREL" "$@" &
    TEGREL_PID=$!
    WID=""
    for _ in $(seq 200); do
        WID=$(xdotool search --all --onlyvisible --pid "$TEGREL_PID" --name 'Tegrel' 2>/dev/null | head -n 1 || true)
        [ -n "$WID" ] && break
        sleep 0.05
    done
    [ -n "$WID" ] || fail "no window appeared"
    # The window appears where it stays: nothing moves it once it is shown.
    read_window_geometry
    local first="$WX,$WY"
    sleep 0.3
    read_window_geometry
    [ "$first" = "$WX,$WY" ] || fail "the window moved from $first to $WX,$WY after it appeared"
    find_picture_top
}

# The window's content area on the screen: WX, WY, WWIDTH, WHEIGHT. xwininfo counts from the root also
# when a window manager has put the window into a frame.
read_window_geometry() {
    local info
    info=$(xwininfo -id "$WID")
    WX=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    WY=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    WWIDTH=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    WHEIGHT=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
}

# The frame the window manager drew around the window, "left right top bottom"; "0 0 0 0" without one.
frame_extents() {
    local extents
    extents=$(xprop -id "$WID" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    echo "${extents:-0 0 0 0}"
}

under_window_manager() { [ -n "${E2E_WM:-}" ]; }

# Waits until tegrel shows a window with this title, or until none shows (`gone`).
expect_window() {
    local shown=""
    for _ in $(seq 60); do
        shown=$(xdotool search --all --onlyvisible --pid "$TEGREL_PID" --name "^$1\$" 2>/dev/null | head -n 1 || true)
        if [ "${2:-}" = gone ]; then [ -z "$shown" ] && return 0; else [ -n "$shown" ] && return 0; fi
        sleep 0.05
    done
    fail "window '$1' ${2:-not shown}"
}

# Waits for tegrel to end; fails unless it ends within the time given (seconds) with status 0.
expect_exit_zero() {
    local limit=${1:-5}
    for _ in $(seq $((limit * 20))); do
        kill -0 "$TEGREL_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$TEGREL_PID" 2>/dev/null && fail "tegrel still running"
    local status=0
    wait "$TEGREL_PID" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
}

stop_tegrel() {
    kill "$TEGREL_PID" 2>/dev/null || true
    wait "$TEGREL_PID" 2>/dev/null || true
}

title() { xdotool getwindowname "$WID"; }

expect_title() {
    local actual=""
    for _ in $(seq 40); do
        actual=$(title)
        [ "$actual" = "$1" ] && return 0
        sleep 0.05
    done
    fail "title '$actual', expected '$1'"
}

screenshot() { import -window "$WID" "$E2E_TMP/shot.png"; }

# "r,g,b" of a pixel of the last screenshot, window coordinates.
pixel_at() {
    convert "$E2E_TMP/shot.png" -format '%[fx:int(255*p{'"$1,$2"'}.r+0.5)],%[fx:int(255*p{'"$1,$2"'}.g+0.5)],%[fx:int(255*p{'"$1,$2"'}.b+0.5)]' info:
}

# A pixel of the screen view, in canvas coordinates.
view_pixel() { pixel_at "$1" $(($2 + PICTURE_TOP)); }

expect_view_pixel() {
    local actual
    actual=$(view_pixel "$1" "$2")
    [ "$actual" = "$3" ] || fail "screen view pixel ($1, $2) is $actual, expected $3"
}

# The screen view starts below the menu bar; at start-up the red pointer outline frames its cell (0, 0).
find_picture_top() {
    screenshot
    PICTURE_TOP=""
    for y in $(seq 0 80); do
        if [ "$(pixel_at 0 "$y")" = "255,0,0" ]; then
            PICTURE_TOP=$y
            break
        fi
    done
    [ -n "$PICTURE_TOP" ] || fail "screen view not found"
}

# Pointer to pixel (x, y) of the screen view, or of the picker view.
move_in_screen_view() { xdotool mousemove $((WX + $1)) $((WY + PICTURE_TOP + $2)); }
move_in_picker() { xdotool mousemove $((WX + 640 + $1)) $((WY + PICTURE_TOP + $2)); }
# Pointer to the middle of a cell of the screen view; a small first step makes the entering move.
move_to_cell() {
    move_in_screen_view $(($1 * 16 + 7)) $(($2 * 16 + 7))
    sleep 0.05
    move_in_screen_view $(($1 * 16 + 8)) $(($2 * 16 + 8))
    sleep 0.1
}
click_cell() {
    move_to_cell "$1" "$2"
    xdotool click 1
    sleep 0.1
}
click_picker_cell() {
    move_in_picker $(($1 * 16 + 7)) $(($2 * 16 + 7))
    sleep 0.05
    move_in_picker $(($1 * 16 + 8)) $(($2 * 16 + 8))
    sleep 0.05
    xdotool click 1
    sleep 0.1
}

# Chooses a menu item with real input: open the File menu, step right to menu `$1` (0 File, 1 Edit,
# 2 Mode, 3 Draw), down to item `$2` (0 = first), and press Return.
choose_menu_item() {
    xdotool mousemove $((WX + 15)) $((WY + PICTURE_TOP / 2)) click 1
    sleep 0.3
    local step
    for ((step = 0; step < $1; step++)); do xdotool key Right; done
    for ((step = 0; step < $2; step++)); do xdotool key Down; done
    sleep 0.1
    xdotool key Return
    sleep 0.2
}

# Paints the picked character at a cell with one pen click.
paint_cell() { click_cell "$1" "$2"; }

# The visible windows of tegrel whose title is exactly $1 (xdotool's own match is looser).
windows_titled() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$TEGREL_PID" --name "$1" 2>/dev/null || true); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id"
    done
    true
}

# Waits for a visible window of tegrel titled exactly $1 and prints its id; prints nothing if none comes.
wait_for_window() {
    local id=""
    for _ in $(seq 100); do
        id=$(windows_titled "$1" | head -n 1)
        [ -n "$id" ] && break
        sleep 0.05
    done
    echo "$id"
}

# Presses Return on the message box titled $1, which must show, and hands the focus back to the window.
dismiss_message() {
    local box
    box=$(wait_for_window "$1")
    [ -n "$box" ] || fail "no message box titled '$1'"
    xdotool windowfocus "$box"
    xdotool key Return
    for _ in $(seq 40); do
        [ -z "$(windows_titled "$1")" ] && break
        sleep 0.05
    done
    [ -z "$(windows_titled "$1")" ] || fail "the message box '$1' stays open"
    xdotool windowfocus "$WID"
    sleep 0.2
}

# Writes a 2001-byte picture to $1: every cell code $2 in colour $3, background $4.
write_picture() {
    {
        head -c 1000 /dev/zero | tr '\0' "\\$(printf '%03o' "$2")"
        head -c 1000 /dev/zero | tr '\0' "\\$(printf '%03o' "$3")"
        printf "\\$(printf '%03o' "$4")"
    } >"$1"
}
