# Ending without saving keeps the picture in the state folder; started with that file, the editor shows
# the same picture, and ending again keeps the very same bytes.
source "$E2E_DIR/lib.sh"
cd "$E2E_TMP"
recovered="$XDG_STATE_HOME/tegrel/recovered"

# A cleared picture on the start-up background is not kept.
start_tegrel
xdotool key ctrl+q
expect_exit_zero
[ ! -e "$recovered" ] || [ -z "$(ls -A "$recovered")" ] || fail "a cleared picture was kept"

start_tegrel
click_picker_cell 1 0   # "A"
click_picker_cell 2 16  # red
paint_cell 3 4
xdotool key ctrl+q
expect_exit_zero
mapfile -t kept < <(LC_ALL=C ls "$recovered")
[ "${#kept[@]}" -eq 1 ] || fail "kept: ${kept[*]}"
first="$recovered/${kept[0]}"
[[ "${kept[0]}" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}(_[0-9]{2})?\.rawtext$ ]] ||
    fail "named ${kept[0]}"
[ "$(stat -c %s "$first")" -eq 2001 ] || fail "kept $(stat -c %s "$first") bytes"
[ "$(od -An -tu1 -j $((3 + 40 * 4)) -N1 "$first" | tr -d ' ')" = 1 ] || fail "code of (3, 4)"
[ "$(od -An -tu1 -j $((1000 + 3 + 40 * 4)) -N1 "$first" | tr -d ' ')" = 2 ] || fail "colour of (3, 4)"

# Loaded again: the painted cell shows, and Escape held keeps the same 2001 bytes once more.
start_tegrel "$first"
screenshot
expect_view_pixel $((16 * 3 + 2 * 3 + 1)) $((16 * 4 + 1)) "104,55,43"
expect_view_pixel 17 17 "53,40,121"
move_to_cell 3 4
expect_title "Tegrel 0.9 x:3,y:4 char=1 col:2"
xdotool keydown Escape
sleep 0.2
move_to_cell 5 5
xdotool keyup Escape
expect_exit_zero
mapfile -t kept < <(LC_ALL=C ls "$recovered")
[ "${#kept[@]}" -eq 2 ] || fail "kept after the second run: ${kept[*]}"
cmp "$first" "$recovered/${kept[1]}" || fail "the second picture kept differs from the first"
