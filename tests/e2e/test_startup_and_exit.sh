# Start-up look, window geometry, and the ways of ending: Control+Q and Escape held.
source "$E2E_DIR/lib.sh"

start_tegrel
[ "$(title)" = "Tegrel 0.9" ] || fail "title '$(title)'"
[ "$WWIDTH" -eq 896 ] || fail "client width $WWIDTH"
# All 400 picture rows show below the menu bar, and a strip of the screen view below them.
[ $((WHEIGHT - PICTURE_TOP)) -gt 400 ] || fail "client height $WHEIGHT with the picture at $PICTURE_TOP"
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
# Centred by the outer window, the frame a window manager draws included.
read -r frame_left frame_right frame_top frame_bottom < <(frame_extents)
if under_window_manager; then
    [ "$frame_top" -gt 0 ] || fail "no frame from the window manager"
fi
outer_width=$((WWIDTH + frame_left + frame_right))
outer_height=$((WHEIGHT + frame_top + frame_bottom))
[ $((WX - frame_left)) -eq $(((screen_width - outer_width) / 2)) ] || fail "outer left $((WX - frame_left)), not centred"
[ $((WY - frame_top)) -eq $(((screen_height - outer_height) / 2)) ] || fail "outer top $((WY - frame_top)), not centred"
# A cleared picture: code 32 in colour 14 on background 6 (blue), grey dots on the cell corners.
expect_view_pixel 17 17 "53,40,121"
expect_view_pixel 16 16 "127,127,127"
# The picker: the space glyph in cell (0, 0) on blue, framed green; the colour bar below.
[ "$(pixel_at $((640 + 5)) $((PICTURE_TOP + 5)))" = "53,40,121" ] || fail "picker cell (0, 0)"
[ "$(pixel_at $((640 + 15)) $((PICTURE_TOP + 5)))" = "0,255,0" ] || fail "picker hover outline"
[ "$(pixel_at $((640 + 16 * 14 + 2)) $((PICTURE_TOP + 258)))" = "108,94,181" ] || fail "colour bar entry 14"

move_to_cell 12 3
expect_title "Tegrel 0.9 x:12,y:3 char=32 col:14"
xdotool key ctrl+q
expect_exit_zero

start_tegrel
move_to_cell 5 5
xdotool keydown Escape
sleep 0.2
move_to_cell 6 6
xdotool keyup Escape
expect_exit_zero

# Escape ends the program even while the pointer and focus are elsewhere: it is the key's state that counts.
start_tegrel
xdotool mousemove 5 5
xdotool keydown Escape
sleep 0.2
xdotool mousemove $((WX + 700)) $((WY + PICTURE_TOP + 350))
sleep 0.2
xdotool keyup Escape
expect_exit_zero
