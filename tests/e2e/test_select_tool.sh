# Drag a selection with the Select tool; its dashed outline stays when the pen paints, Clear screen drops it.
source "$E2E_DIR/lib.sh"

start_tegrel
choose_menu_item 3 4    # Draw > Select
move_to_cell 12 9
xdotool mousedown 1
move_in_screen_view $((8 * 16 + 8)) $((6 * 16 + 8))
sleep 0.1
move_in_screen_view $((3 * 16 + 8)) $((4 * 16 + 8))
sleep 0.1
xdotool mouseup 1
sleep 0.2
choose_menu_item 3 0    # Draw > Pen
click_picker_cell 1 0   # "A"
paint_cell 20 20
move_to_cell 30 20
screenshot
expect_view_pixel $((3 * 16)) $((4 * 16)) "0,0,0"
expect_view_pixel $((3 * 16 + 4)) $((4 * 16)) "255,255,255"
expect_view_pixel $((12 * 16 + 15)) $((9 * 16 + 8)) "0,0,0"
choose_menu_item 3 5    # Draw > Clear screen
move_to_cell 30 21
screenshot
expect_view_pixel $((3 * 16 + 4)) $((4 * 16)) "127,127,127"
xdotool key ctrl+q
expect_exit_zero
