# Copy a block of cells with Control+C and read it as another program does (the cells, a PNG, text); paste
# it with Control+V and stamp it with left clicks until a right click puts it away; cut with Control+X and
# take the cut back with Control+Z.
source "$E2E_DIR/lib.sh"

# Picks picker cell ($1, $2) and colour $3, and paints cell ($4, $5) with the pen.
paint_with() {
    click_picker_cell "$1" "$2"
    click_picker_cell "$3" 16
    paint_cell "$4" "$5"
}

# The block, row by row: "A" red, "B" cyan, the corner graphic purple; reversed space green, "C" yellow, a blank.
block_codes=(1 2 112 160 3 32)
block_colours=(2 3 4 5 7 14)

cd "$E2E_TMP"
start_tegrel
paint_with 1 0 2 2 3
paint_with 2 0 3 3 3
paint_with 0 3 4 4 3
paint_with 0 8 5 2 4
paint_with 3 0 7 3 4
choose_menu_item 3 4    # Draw > Select
select_cells 2 3 4 4
xdotool key ctrl+c

# What other programs get: the cells, a picture of them and their text.
expect_clipboard_offers application/x-tegrel-cells
targets=$(clipboard_as TARGETS)
grep -qxF image/png <<<"$targets" || fail "no image/png among: $targets"
grep -qx -e UTF8_STRING -e text/plain <<<"$targets" || fail "no text among: $targets"
cells=$(clipboard_as application/x-tegrel-cells | decimal_bytes)
[ "$cells" = "84 71 67 66 1 3 2 0 ${block_codes[*]} ${block_colours[*]}" ] || fail "cells on the clipboard: $cells"
clipboard_as UTF8_STRING >"$E2E_TMP/copied.txt"
printf 'AB\xe2\x94\x8c\n\xe2\x96\x88C \n' >"$E2E_TMP/expected.txt"
cmp "$E2E_TMP/copied.txt" "$E2E_TMP/expected.txt" || fail "text on the clipboard: $(od -An -c "$E2E_TMP/copied.txt")"
clipboard_as image/png >"$E2E_TMP/copied.png"
[ "$(identify -format '%m %w %h' "$E2E_TMP/copied.png")" = "PNG 24 16" ] || fail "image: $(identify "$E2E_TMP/copied.png")"
blue="53,40,121"
green="88,141,67"
# The top row of "A" is 18 and of "B" 7C; the reversed space is all green; the blank shows the background.
for expected in "0 0 $blue" "3 0 104,55,43" "9 0 112,164,178" "8 0 $blue" "3 11 $green" "10 8 184,199,111" \
                "20 12 $blue"; do
    read -r x y colour <<<"$expected"
    [ "$(image_pixel "$E2E_TMP/copied.png" "$x" "$y")" = "$colour" ] || fail "image pixel ($x, $y) is $(image_pixel "$E2E_TMP/copied.png" "$x" "$y"), expected $colour"
done

# Each left click stamps the pasted block with its top-left at the pointer cell; the grid's edge clips it.
# The block shows at the pointer as soon as it is pasted, and follows it: its reversed space below the
# pointer cell is solid green.
move_to_cell 10 12
xdotool key ctrl+v
wait_for_view_pixel $((10 * 16 + 8)) $((13 * 16 + 8)) "$green"
xdotool click 1
sleep 0.1
click_cell 38 24
move_to_cell 20 20
wait_for_view_pixel $((20 * 16 + 8)) $((21 * 16 + 8)) "$green"
# A right click puts the block away.
move_to_cell 2 3
xdotool click 3
sleep 0.1
move_to_cell 20 20
wait_for_view_pixel $((20 * 16 + 8)) $((21 * 16 + 8)) "$blue"

# Cut blanks the codes and keeps the colours, in one step that Control+Z undoes; the clipboard holds the cut
# (the left 2 × 2 of the stamp).
select_cells 10 12 11 13
xdotool key ctrl+x
wait_for_view_pixel $((10 * 16 + 8)) $((13 * 16 + 8)) "$blue"
expect_cell 10 12 32 2
expect_cell 11 12 32 3
expect_cell 10 13 32 5
expect_cell 11 13 32 7
expect_cell 12 12 112 4
cells=$(clipboard_as application/x-tegrel-cells | decimal_bytes)
[ "$cells" = "84 71 67 66 1 2 2 0 1 2 160 3 2 3 5 7" ] || fail "cut cells on the clipboard: $cells"
xdotool key ctrl+z
wait_for_view_pixel $((10 * 16 + 8)) $((13 * 16 + 8)) "$green"

# Choosing a tool puts a pasted block away too.
move_to_cell 20 20
xdotool key ctrl+v
wait_for_view_pixel $((20 * 16 + 8)) $((21 * 16 + 8)) "$green"
choose_menu_item 3 4    # Draw > Select
move_to_cell 20 20
wait_for_view_pixel $((20 * 16 + 8)) $((21 * 16 + 8)) "$blue"

# The saved picture: the block where it was painted (the right click erased nothing of it), the stamp that
# the cut took and the undo gave back, the clipped stamp in the corner.
save_picture "$E2E_TMP/stamped"
picture="$E2E_TMP/stamped.rawtext"
for place in "1 3" "9 12"; do
    read -r column row <<<"$place"
    [ "$(saved_codes "$picture" "$column" "$row" 5)" = "32 1 2 112 32" ] || fail "codes at row $row: $(saved_codes "$picture" "$column" "$row" 5)"
    [ "$(saved_codes "$picture" "$column" $((row + 1)) 5)" = "32 160 3 32 32" ] || fail "codes at row $((row + 1))"
    [ "$(saved_colours "$picture" "$column" "$row" 5)" = "14 2 3 4 14" ] || fail "colours at row $row: $(saved_colours "$picture" "$column" "$row" 5)"
    [ "$(saved_colours "$picture" "$column" $((row + 1)) 5)" = "14 5 7 14 14" ] || fail "colours at row $((row + 1))"
done
[ "$(saved_codes "$picture" 37 24 3)" = "32 1 2" ] || fail "codes of the clipped stamp: $(saved_codes "$picture" 37 24 3)"
[ "$(saved_colours "$picture" 37 24 3)" = "14 2 3" ] || fail "colours of the clipped stamp"
[ "$(saved_codes "$picture" 37 23 3)" = "32 32 32" ] || fail "codes above the clipped stamp"

xdotool key ctrl+q
expect_exit_zero
