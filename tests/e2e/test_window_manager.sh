# What a window manager sees and does: no maximise offered, the keyboard back after dialogs, and the
# close button. Runs on the bare X server too, where the manager's own parts are left out.
source "$E2E_DIR/lib.sh"

cd "$E2E_TMP"
start_tegrel
# The hints every manager reads: no maximise function (16) and no maximise button (64).
read -r _ functions decorations _ < <(xprop -id "$WID" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ',')
[ -n "$decorations" ] || fail "no _MOTIF_WM_HINTS on the window"
[ $((functions & 16)) -eq 0 ] || fail "maximise function offered: $functions"
[ $((decorations & 64)) -eq 0 ] || fail "maximise button asked for: $decorations"
if under_window_manager; then
    actions=$(xprop -id "$WID" _NET_WM_ALLOWED_ACTIONS)
    grep -q MAXIMIZE <<<"$actions" && fail "the window manager offers to maximise: $actions"
    grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "no close action: $actions"
    grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" || fail "no minimise action: $actions"
fi

# An "A" at (1, 5); the pointer waits at (0, 5) while Open shows its dialog and two messages.
click_picker_cell 1 0
paint_cell 1 5
move_to_cell 0 5
xdotool key ctrl+o
expect_window "Please choose file to load"
sleep 0.3
xdotool type --delay 20 "$E2E_TMP/missing.rawtext"
xdotool key Return
expect_window "Please choose file to load" gone
expect_window Readfile   # "Unkn filesize "
sleep 0.2
xdotool key Return
sleep 0.3
expect_window Readfile   # "Error read "
sleep 0.2
xdotool key Return
expect_window Readfile gone
# A window manager gives the window the keyboard back; on the bare server nothing does.
under_window_manager || xdotool windowfocus "$WID"
# Delete with the pointer not moved since: the key reaches the screen view and acts at (0, 5).
xdotool key Delete
sleep 0.2
move_to_cell 0 6
move_to_cell 0 5
expect_title "Tegrel 0.9 x:0,y:5 char=1 col:14"

if under_window_manager; then
    # The close button at the right end of the manager's title bar.
    read -r frame_left frame_right frame_top frame_bottom < <(frame_extents)
    xdotool mousemove $((WX + WWIDTH + frame_right - 11)) $((WY - frame_top / 2))
    sleep 0.2
    xdotool click 1
else
    xdotool key ctrl+q
fi
expect_exit_zero
