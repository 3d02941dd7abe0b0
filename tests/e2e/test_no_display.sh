# Without a display the editor says so in one line on standard error and ends with status 1: no abort,
# no core dump, no window, and nothing kept as a recovered picture.
source "$E2E_DIR/lib.sh"
cd "$E2E_TMP"
write_picture picture.rawtext 160 2 0

# Starts tegrel with a picture as the environment leaves it; $1 must be in its one line on standard error.
expect_no_display() {
    local status=0
    (ulimit -c 0 && exec "$TEGREL" picture.rawtext) >out.txt 2>err.txt </dev/null || status=$?
    [ "$status" -eq 1 ] || fail "status $status, standard error: $(cat err.txt)"
    [ "$(wc -l <err.txt)" -eq 1 ] || fail "standard error is not one line: $(cat err.txt)"
    grep -qF "tegrel: cannot open a window: $1; the editor needs a graphical display" err.txt ||
        fail "standard error: $(cat err.txt)"
    [ ! -s out.txt ] || fail "standard output: $(cat out.txt)"
    [ ! -e "$XDG_STATE_HOME/tegrel" ] || fail "a recovered picture was kept"
}

(unset DISPLAY && expect_no_display "no display is set (DISPLAY is empty)")
DISPLAY= expect_no_display "no display is set (DISPLAY is empty)"
absent=4077
while [ -e "/tmp/.X11-unix/X$absent" ]; do absent=$((absent + 1)); done
DISPLAY=":$absent" expect_no_display "the display \":$absent\" cannot be reached"
