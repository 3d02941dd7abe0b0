# A picture whose file name is not UTF-8 loads from the command line under its own bytes.
source "$E2E_DIR/lib.sh"
cd "$E2E_TMP"
name=$'Bild \xfc\xe4.rawtext'
write_picture "$name" 160 2 0   # every cell a solid block in red, on black

start_tegrel "$E2E_TMP/$name"
screenshot
expect_view_pixel 17 17 "104,55,43"
expect_view_pixel 630 390 "104,55,43"
move_to_cell 12 3
expect_title "Tegrel 0.9 x:12,y:3 char=160 col:2"
xdotool key ctrl+q
expect_exit_zero

# A missing one is reported, and the picture stays cleared.
start_tegrel $'gone \xe9t\xe9.rawtext'
dismiss_message Readfile
screenshot
expect_view_pixel 17 17 "53,40,121"
xdotool key ctrl+q
expect_exit_zero
