# The clipboard between programs: cells copied in one Tegrel are pasted, codes and colours alike, into a
# second one running beside it; text that another program (xclip) offers is pasted as typed letters.
source "$E2E_DIR/lib.sh"

cd "$E2E_TMP"
# Both run before the copy: the second learns of the new clipboard while it runs.
start_tegrel
keep_tegrel first
start_tegrel
keep_tegrel second

# In the first: a 2 × 2 block, every cell its own code and colour, copied.
use_tegrel first
for cell in "1 0 8 5 5" "0 3 13 6 5" "0 8 0 5 6" "5 1 15 6 6"; do   # "A" orange, corner light green, reversed space black, "U" light grey
    read -r picker_column picker_row colour column row <<<"$cell"
    click_picker_cell "$picker_column" "$picker_row"
    click_picker_cell "$colour" 16
    paint_cell "$column" "$row"
done
choose_menu_item 3 4    # Draw > Select
select_cells 5 5 6 6
xdotool key ctrl+c
expect_clipboard_offers application/x-tegrel-cells

# In the second, while the first still owns the clipboard: paste, stamp, save.
use_tegrel second
kill -0 "${KEPT_PID[first]}" || fail "the first program has ended"
# Shown at the pointer once pasted: the reversed space in black below the pointer cell.
move_to_cell 30 20
xdotool key ctrl+v
wait_for_view_pixel $((30 * 16 + 8)) $((21 * 16 + 8)) "0,0,0"
xdotool click 1
sleep 0.1
xdotool click 3
sleep 0.1
save_picture "$E2E_TMP/from_first"
picture="$E2E_TMP/from_first.rawtext"
[ "$(saved_codes "$picture" 29 20 4)" = "32 1 112 32" ] || fail "codes of row 20: $(saved_codes "$picture" 29 20 4)"
[ "$(saved_codes "$picture" 29 21 4)" = "32 160 21 32" ] || fail "codes of row 21: $(saved_codes "$picture" 29 21 4)"
[ "$(saved_colours "$picture" 29 20 4)" = "14 8 13 14" ] || fail "colours of row 20: $(saved_colours "$picture" 29 20 4)"
[ "$(saved_colours "$picture" 29 21 4)" = "14 0 15 14" ] || fail "colours of row 21: $(saved_colours "$picture" 29 21 4)"
[ "$(saved_codes "$picture" 30 22 2)" = "32 32" ] || fail "codes below the stamp"
# What was painted went to the first alone.
[ "$(saved_codes "$picture" 5 5 2)" = "32 32" ] || fail "the second holds the first's painting"

# Text from another program: xclip owns the clipboard until it is ended. "HI" becomes codes 8 and 9 in the
# selected colour, yellow.
printf 'HI' >"$E2E_TMP/hi.txt"
xclip -quiet -selection clipboard -i "$E2E_TMP/hi.txt" >"$E2E_TMP/xclip.log" 2>&1 &
xclip_pid=$!
for _ in $(seq 40); do
    [ "$(clipboard_as UTF8_STRING 2>/dev/null)" = HI ] && break
    sleep 0.05
done
[ "$(clipboard_as UTF8_STRING)" = HI ] || fail "xclip does not offer the text"
click_picker_cell 7 16
# Shown at the pointer once pasted: the top row of "H" (66) in yellow.
move_to_cell 2 1
xdotool key ctrl+v
wait_for_view_pixel $((2 * 16 + 2 * 1 + 1)) $((1 * 16 + 1)) "184,199,111"
xdotool click 1
sleep 0.1
xdotool click 3
sleep 0.1
save_picture "$E2E_TMP/typed"
picture="$E2E_TMP/typed.rawtext"
[ "$(saved_codes "$picture" 1 1 4)" = "32 8 9 32" ] || fail "codes of the pasted text: $(saved_codes "$picture" 1 1 4)"
[ "$(saved_colours "$picture" 1 1 4)" = "14 7 7 14" ] || fail "colours of the pasted text: $(saved_colours "$picture" 1 1 4)"
[ "$(saved_codes "$picture" 2 2 2)" = "32 32" ] || fail "codes below the pasted text"
kill "$xclip_pid"
wait "$xclip_pid" 2>/dev/null || true

xdotool key ctrl+q
expect_exit_zero
use_tegrel first
xdotool key ctrl+q
expect_exit_zero
