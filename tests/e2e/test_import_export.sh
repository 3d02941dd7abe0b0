# Export with Control+E to a .png and a .prg, import with Control+I a .seq and a photograph, and a .seq
# named on the command line; each compared with what tegrel-convert makes of the same picture or file.
source "$E2E_DIR/lib.sh"

cd "$E2E_TMP"
[ -x "${TEGREL_CONVERT:-}" ] || fail "TEGREL_CONVERT does not name tegrel-convert"

# Types a path into the file dialog a shortcut opens and accepts it.
answer_file_dialog() {
    sleep 1
    xdotool type --delay 20 "$1"
    xdotool key Return
    sleep 0.5
    # Without a window manager nothing hands the keyboard focus back once the dialog has gone.
    xdotool windowfocus "$WID"
    sleep 0.2
}

wait_for_file() {
    for _ in $(seq 50); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    fail "$1 was not written"
}

start_tegrel
click_picker_cell 1 0   # "A"
click_picker_cell 2 16  # red
paint_cell 3 4

xdotool key ctrl+e
answer_file_dialog "$E2E_TMP/out/picture.png"
[ -e "$E2E_TMP/out/picture.png" ] && fail "exported into a folder that does not exist"
dismiss_message Export
mkdir -p out expected
# The picture on screen, saved, is what tegrel-convert is given.
xdotool key ctrl+s
answer_file_dialog "$E2E_TMP/shown.rawtext"
wait_for_file shown.rawtext
[ "$(od -An -tu1 -j $((3 + 40 * 4)) -N1 shown.rawtext | tr -d ' ')" = 1 ] || fail "the saved cell (3, 4) is not an A"
xdotool key ctrl+e
answer_file_dialog "$E2E_TMP/out/picture.png"
wait_for_file out/picture.png
[ "$(identify -format '%m %w %h' out/picture.png)" = "PNG 320 200" ] || fail "the PNG is $(identify -format '%m %w %h' out/picture.png)"
"$TEGREL_CONVERT" --charset upper shown.rawtext expected/picture.png
cmp out/picture.png expected/picture.png || fail "the PNG differs from tegrel-convert's"

xdotool key ctrl+e
answer_file_dialog "$E2E_TMP/out/picture.prg"
wait_for_file out/picture.prg
"$TEGREL_CONVERT" --charset upper shown.rawtext expected/picture.prg
cmp out/picture.prg expected/picture.prg || fail "the program differs from tegrel-convert's"

# A SEQ stream: every cell an A in red on black.
write_picture art.rawtext 1 2 0
"$TEGREL_CONVERT" art.rawtext art.seq
xdotool key ctrl+i
answer_file_dialog "$E2E_TMP/art.seq"
move_to_cell 20 10
expect_title "Tegrel 0.9 x:20,y:10 char=1 col:2"
screenshot
expect_view_pixel 1 1 "0,0,0"

# A photograph, converted as tegrel-convert converts it; saved to compare.
convert -size 400x300 gradient:'#d08040-#2040a0' -swirl 90 photo.jpg
"$TEGREL_CONVERT" --charset upper photo.jpg expected/photo.rawtext 2>/dev/null
xdotool key ctrl+i
answer_file_dialog "$E2E_TMP/photo.jpg"
xdotool key ctrl+s
answer_file_dialog "$E2E_TMP/imported.rawtext"
wait_for_file imported.rawtext
cmp imported.rawtext expected/photo.rawtext || fail "the imported photograph differs from tegrel-convert's"
xdotool key ctrl+q
expect_exit_zero

# Named on the command line: imported, not read as 2001 raw bytes.
start_tegrel "$E2E_TMP/art.seq"
[ -z "$(windows_titled Readfile)" ] || fail "the stream was read as a picture file"
move_to_cell 5 6
expect_title "Tegrel 0.9 x:5,y:6 char=1 col:2"
xdotool key ctrl+q
expect_exit_zero
