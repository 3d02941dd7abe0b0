# Every argument on the command line is the program's own: Qt acts on none of them, "-display" and
# "-style" included, and the first one is the picture to load.
source "$E2E_DIR/lib.sh"
cd "$E2E_TMP"

# Were Qt to take "-display :77" it would find no display there; the program loads "-display" instead
# and reports it as a file it cannot load.
start_tegrel -display :77
dismiss_message Readfile
screenshot
expect_view_pixel 17 17 "53,40,121"
xdotool key ctrl+q
expect_exit_zero

# The window's menu bar as drawn, after the start-up message has gone: its height and its pixels.
menu_bar_of() {
    start_tegrel "$@"
    dismiss_message Readfile
    screenshot
    convert "$E2E_TMP/shot.png" -crop "${WWIDTH}x${PICTURE_TOP}+0+0" +repage "$E2E_TMP/menu-$MENU_NAME.png"
    echo "$PICTURE_TOP" >"$E2E_TMP/menu-$MENU_NAME.top"
    xdotool key ctrl+q
    expect_exit_zero
}
same_menu_bar() {
    [ "$(cat "$E2E_TMP/menu-$1.top")" = "$(cat "$E2E_TMP/menu-$2.top")" ] &&
        [ "$(compare -metric AE "$E2E_TMP/menu-$1.png" "$E2E_TMP/menu-$2.png" null: 2>&1)" = 0 ]
}

MENU_NAME=default menu_bar_of nosuch.rawtext
MENU_NAME=argument menu_bar_of -style windows
same_menu_bar default argument || fail "\"-style windows\" on the command line changed the style"
# The same style chosen the way Qt's users may choose it shows: the comparison can see a change of style.
export QT_STYLE_OVERRIDE=windows
MENU_NAME=override menu_bar_of nosuch.rawtext
unset QT_STYLE_OVERRIDE
same_menu_bar default override && fail "the Windows style looks like the default one; the test sees nothing"
true
