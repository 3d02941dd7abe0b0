# Undo and redo with the real keys: a click, a drag, Clear screen (then a save of the restored picture)
# and an Open over a picture; redo with Control+Y and with Control+Shift+Z.
source "$E2E_DIR/lib.sh"

# Undo and redo redraw with the red outline on cell (0, 0), away from the pointer's cell.
expect_outline_on_first_cell() {
    sleep 0.2
    screenshot
    expect_view_pixel 0 5 "255,0,0"
    expect_view_pixel $((16 * $1)) $((16 * $2 + 4)) "127,127,127"
}

cd "$E2E_TMP"
blue="53,40,121"
write_picture "$E2E_TMP/balls.rawtext" 81 5 0
start_tegrel
click_picker_cell 1 0   # "A"
click_picker_cell 2 16  # red

# A click, undone and redone both ways.
paint_cell 3 4
expect_cell 3 4 1 2
xdotool key ctrl+z
expect_outline_on_first_cell 3 4
expect_cell 3 4 32 14
xdotool key ctrl+y
sleep 0.2
expect_cell 3 4 1 2
xdotool key ctrl+z
sleep 0.2
xdotool key ctrl+shift+z
sleep 0.2
expect_cell 3 4 1 2

# A drag along row 6 is one step, whatever it painted.
move_to_cell 2 6
xdotool mousedown 1
for column in 3 4 5 6 7 8; do
    move_in_screen_view $((column * 16 + 8)) $((6 * 16 + 8))
    sleep 0.1
done
xdotool mouseup 1
sleep 0.2
expect_cell 5 6 1 2
xdotool key ctrl+z
sleep 0.2
for column in 3 5 8; do expect_cell "$column" 6 32 14; done
expect_cell 3 4 1 2

# Clear screen, undone: the picture comes back and a save writes it.
choose_menu_item 3 5    # Draw > Clear screen
expect_cell 3 4 32 14
xdotool key ctrl+z
sleep 0.2
expect_cell 3 4 1 2
xdotool key ctrl+s
sleep 1
xdotool type --delay 20 "$E2E_TMP/restored"
xdotool key Return
for _ in $(seq 40); do
    [ -f "$E2E_TMP/restored.rawtext" ] && break
    sleep 0.1
done
[ -f "$E2E_TMP/restored.rawtext" ] || fail "nothing saved"
[ "$(od -An -tu1 -j $((3 + 40 * 4)) -N1 "$E2E_TMP/restored.rawtext" | tr -d ' ')" = 1 ] || fail "code of (3, 4) saved"
[ "$(od -An -tu1 -j $((1000 + 3 + 40 * 4)) -N1 "$E2E_TMP/restored.rawtext" | tr -d ' ')" = 2 ] || fail "colour saved"
xdotool windowfocus "$WID"
sleep 0.2

# An Open over the picture, undone with its background; the save kept the history.
xdotool key ctrl+o
sleep 1
xdotool type --delay 20 "$E2E_TMP/balls.rawtext"
xdotool key Return
sleep 0.5
xdotool windowfocus "$WID"
sleep 0.2
expect_cell 3 4 81 5
xdotool key ctrl+z
expect_outline_on_first_cell 3 4
expect_view_pixel $((16 * 10 + 1)) $((16 * 10 + 1)) "$blue"
expect_cell 3 4 1 2
xdotool key ctrl+shift+z
sleep 0.2
expect_cell 3 4 81 5
screenshot
expect_view_pixel $((16 * 10 + 1)) $((16 * 10 + 1)) "0,0,0"
# Back past the Open to the first click: the undone drag and Clear screen went with the later changes.
xdotool key ctrl+z
sleep 0.2
xdotool key ctrl+z
sleep 0.2
expect_cell 3 4 32 14
expect_cell 5 6 32 14
xdotool key ctrl+z
sleep 0.2
expect_cell 3 4 32 14

xdotool key ctrl+q
expect_exit_zero
