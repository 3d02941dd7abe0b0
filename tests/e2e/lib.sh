# Shared steps of the end-to-end tests: start the real program, find its window, drive it with
# real X input, read its title and screenshot pixels. Sourced by test_*.sh.
set -euo pipefail

# Whatever a script starts in the background and has not seen end (a second program, a clipboard owner)
# ends with the script, however the script ends. A pipeline's job is its first command: start one command.
end_started_processes() {
    local started
    started=$(jobs -p)
    [ -n "$started" ] || return 0
    kill $started 2>/dev/null || true
    wait 2>/dev/null || true
}
trap end_started_processes EXIT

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

# "r,g,b" of pixel ($2, $3) of the image file $1.
image_pixel() {
    convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r+0.5)],%[fx:int(255*p{'"$2,$3"'}.g+0.5)],%[fx:int(255*p{'"$2,$3"'}.b+0.5)]' info:
}

# "r,g,b" of a pixel of the last screenshot, window coordinates.
pixel_at() { image_pixel "$E2E_TMP/shot.png" "$1" "$2"; }

# A pixel of the screen view, in canvas coordinates.
view_pixel() { pixel_at "$1" $(($2 + PICTURE_TOP)); }

expect_view_pixel() {
    local actual
    actual=$(view_pixel "$1" "$2")
    [ "$actual" = "$3" ] || fail "screen view pixel ($1, $2) is $actual, expected $3"
}

# Waits until a pixel of the screen view, canvas coordinates, shows colour $3: what a command shows when done.
wait_for_view_pixel() {
    local actual=""
    for _ in $(seq 30); do
        screenshot
        actual=$(view_pixel "$1" "$2")
        [ "$actual" = "$3" ] && return 0
        sleep 0.05
    done
    fail "screen view pixel ($1, $2) stays $actual, expected $3"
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

# The title shows the code and colour of the cell under the pointer.
expect_cell() { # column row code colour
    move_to_cell "$1" "$2"
    expect_title "Tegrel 0.9 x:$1,y:$2 char=$3 col:$4"
}

# Drags a selection with the Select tool from cell ($1, $2) to cell ($3, $4).
select_cells() {
    move_to_cell "$1" "$2"
    xdotool mousedown 1
    move_in_screen_view $(($3 * 16 + 8)) $(($4 * 16 + 8))
    sleep 0.1
    move_in_screen_view $(($3 * 16 + 9)) $(($4 * 16 + 9))
    sleep 0.1
    xdotool mouseup 1
    sleep 0.2
}

# Saves the picture with Control+S through the save dialog as $1 (".rawtext" added) and gives the focus back.
save_picture() {
    rm -f "$1.rawtext"
    xdotool key ctrl+s
    local dialog
    dialog=$(wait_for_window "Please choose file to save")
    [ -n "$dialog" ] || fail "no save dialog"
    xdotool windowfocus "$dialog"
    sleep 0.2
    xdotool type --delay 20 "$1"
    xdotool key Return
    for _ in $(seq 40); do
        [ -f "$1.rawtext" ] && [ -z "$(windows_titled "Please choose file to save")" ] && break
        sleep 0.1
    done
    [ -f "$1.rawtext" ] || fail "nothing saved as $1.rawtext"
    [ "$(stat -c %s "$1.rawtext")" -eq 2001 ] || fail "saved $(stat -c %s "$1.rawtext") bytes"
    # Without a window manager nothing hands the keyboard focus back once the dialog has gone.
    xdotool windowfocus "$WID"
    sleep 0.2
}

# Bytes, as decimal numbers apart by single spaces: of standard input, or of file $1 from offset $2, $3 of them.
decimal_bytes() { od -An -v -tu1 | tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
file_bytes() { tail -c +$(($2 + 1)) "$1" | head -c "$3" | decimal_bytes; }

# The codes, then the colours, of $4 cells of a saved picture $1 from cell ($2, $3) along its row.
saved_codes() { file_bytes "$1" $(($2 + 40 * $3)) "$4"; }
saved_colours() { file_bytes "$1" $((1000 + $2 + 40 * $3)) "$4"; }

# Several programs at once: `keep_tegrel NAME` remembers the current one; `use_tegrel NAME` makes it current
# again and brings its window to the front with the keyboard focus.
declare -A KEPT_PID=() KEPT_WID=() KEPT_TOP=()
keep_tegrel() {
    KEPT_PID[$1]=$TEGREL_PID
    KEPT_WID[$1]=$WID
    KEPT_TOP[$1]=$PICTURE_TOP
}
use_tegrel() {
    TEGREL_PID=${KEPT_PID[$1]}
    WID=${KEPT_WID[$1]}
    PICTURE_TOP=${KEPT_TOP[$1]}
    if under_window_manager; then
        xdotool windowactivate --sync "$WID"
    else
        xdotool windowraise "$WID"
        xdotool windowfocus --sync "$WID"
    fi
    read_window_geometry
    sleep 0.2
}

# What the clipboard holds as type $1 (TARGETS lists the types), asked of its owner like any program would.
clipboard_as() { timeout 5 xclip -selection clipboard -o -t "$1"; }

# Waits until the clipboard offers type $1.
expect_clipboard_offers() {
    for _ in $(seq 40); do
        clipboard_as TARGETS 2>/dev/null | grep -qxF "$1" && return 0
        sleep 0.05
    done
    fail "the clipboard offers no $1: $(clipboard_as TARGETS 2>&1 | tr '\n' ' ')"
}
