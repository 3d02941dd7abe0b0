# A middle click on the picture takes that cell's character and colour; the next pen click paints them.
source "$E2E_DIR/lib.sh"

start_tegrel
click_picker_cell 1 0   # "A"
click_picker_cell 2 16  # red
paint_cell 3 4
click_picker_cell 2 0   # "B"
click_picker_cell 5 16  # green
move_to_cell 3 4
xdotool click 2
sleep 0.2
move_to_cell 3 5
move_to_cell 3 4
expect_title "Tegrel 0.9 x:3,y:4 char=1 col:2"
# The picker's red frame is back on "A" and the marker on red.
screenshot
[ "$(pixel_at $((640 + 16 + 15)) $((PICTURE_TOP + 5)))" = "255,0,0" ] || fail "selection frame on A"
[ "$(pixel_at $((640 + 36)) $((PICTURE_TOP + 260)))" = "151,200,212" ] || fail "colour marker on red"
paint_cell 10 10
move_to_cell 10 11
move_to_cell 10 10
expect_title "Tegrel 0.9 x:10,y:10 char=1 col:2"
xdotool key ctrl+q
expect_exit_zero
