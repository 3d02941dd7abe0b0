# Type a word with the Text tool (a reversed letter among them), undo nothing of it by mistake, and save.
source "$E2E_DIR/lib.sh"

cd "$E2E_TMP"
start_tegrel
click_picker_cell 2 16  # red
choose_menu_item 3 3    # Draw > Text
click_cell 3 4
xdotool type --delay 30 "Hi!"
xdotool key ctrl+9
xdotool type --delay 30 "a"
xdotool key ctrl+0 BackSpace
xdotool type --delay 30 "b"
sleep 0.2
move_to_cell 3 4
expect_title "Tegrel 0.9 x:3,y:4 char=8 col:2"
xdotool key ctrl+s
sleep 1
xdotool type --delay 20 "$E2E_TMP/word"
xdotool key Return
for _ in $(seq 40); do
    [ -f "$E2E_TMP/word.rawtext" ] && break
    sleep 0.1
done
[ -f "$E2E_TMP/word.rawtext" ] || fail "nothing saved"
codes=$(od -An -tu1 -j $((3 + 40 * 4)) -N5 "$E2E_TMP/word.rawtext" | tr -s ' ' | sed 's/^ //')
[ "$codes" = "8 9 33 2 32" ] || fail "typed codes: $codes"
colours=$(od -An -tu1 -j $((1000 + 3 + 40 * 4)) -N4 "$E2E_TMP/word.rawtext" | tr -s ' ' | sed 's/^ //')
[ "$colours" = "2 2 2 2" ] || fail "typed colours: $colours"
xdotool windowfocus "$WID"
xdotool key ctrl+q
expect_exit_zero
