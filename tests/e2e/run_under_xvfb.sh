#!/usr/bin/env bash
# Runs one end-to-end test script against the real program on a private Xvfb display, either on the bare
# X server or under the openbox window manager.
# Usage: run_under_xvfb.sh TEST_SCRIPT TEGREL_BINARY [openbox]
set -euo pipefail
script="$1"
export TEGREL="$2"
export E2E_WM="${3:-}"
export E2E_DIR="$(cd "$(dirname "$0")" && pwd)"
export E2E_TMP="$(mktemp -d)"
# The program's folders are the test's own: pictures kept at exit, backup copies, the dialogs' settings
# and whatever the toolkit keeps land here, not among the user's.
export XDG_STATE_HOME="$E2E_TMP/state" XDG_CACHE_HOME="$E2E_TMP/cache" XDG_CONFIG_HOME="$E2E_TMP/config" \
       XDG_DATA_HOME="$E2E_TMP/data"

exec 3>"$E2E_TMP/display"
# -noreset: the server otherwise resets when its last client leaves (a probe such as xprop), and refuses
# the next connection while it does.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$E2E_TMP/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wm_pid=""
trap '[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null; kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$E2E_TMP"' EXIT

for _ in $(seq 100); do
    [ -s "$E2E_TMP/display" ] && break
    sleep 0.05
done
export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

case "$E2E_WM" in
    "") ;;
    openbox)
        # Openbox's own defaults (its configuration folder is the test's), whatever the user has configured.
        openbox --config-file /etc/xdg/openbox/rc.xml >"$E2E_TMP/openbox.log" 2>&1 &
        wm_pid=$!
        # The manager runs once its check window names itself.
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.05
        done
        xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start" >&2; exit 1; }
        ;;
    *)
        echo "unknown window manager '$E2E_WM'" >&2
        exit 2
        ;;
esac
status=0
bash "$script" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- X server log (display $DISPLAY)" >&2
    cat "$E2E_TMP/xvfb.log" >&2
    [ -f "$E2E_TMP/openbox.log" ] && { echo "--- openbox log" >&2; cat "$E2E_TMP/openbox.log" >&2; }
fi
exit "$status"
