# Import a JPEG photograph with "Graphics only" chosen in the Import dialog, by keys as a user chooses it,
# and compare the picture with what tegrel-convert --codes graphics makes of the file.
source "$E2E_DIR/lib.sh"

cd "$E2E_TMP"
[ -x "${TEGREL_CONVERT:-}" ] || fail "TEGREL_CONVERT does not name tegrel-convert"

wait_for_file() {
    for _ in $(seq 50); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    fail "$1 was not written"
}

convert -size 400x300 gradient:'#d08040-#2040a0' -swirl 90 photo.jpg
"$TEGREL_CONVERT" --charset upper --codes graphics photo.jpg graphics.rawtext 2>/dev/null
"$TEGREL_CONVERT" --charset upper photo.jpg all.rawtext 2>/dev/null
cmp -s graphics.rawtext all.rawtext && fail "the photograph looks the same with all characters; choose another"

start_tegrel
xdotool key ctrl+i
sleep 1
# Alt+C moves to the list of characters and a letter picks the item it starts; Alt+N goes back to the name.
xdotool key alt+c
sleep 0.3
xdotool key g
sleep 0.3
xdotool key alt+n
sleep 0.3
xdotool type --delay 20 "$E2E_TMP/photo.jpg"
xdotool key Return
sleep 1
xdotool windowfocus "$WID"
sleep 0.2

xdotool key ctrl+s
sleep 1
xdotool type --delay 20 "$E2E_TMP/imported.rawtext"
xdotool key Return
sleep 0.5
xdotool windowfocus "$WID"
wait_for_file imported.rawtext
cmp -s imported.rawtext all.rawtext && fail "the photograph was imported with all characters: the choice did not take"
cmp imported.rawtext graphics.rawtext || fail "the imported photograph differs from tegrel-convert --codes graphics"
xdotool key ctrl+q
expect_exit_zero
