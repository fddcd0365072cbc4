#!/bin/sh
# Runs a command on an X server of its own (Xvfb, a free display number), where the
# platform decides what a test checks: the keys a line edit takes under X11, a window
# manager's frame and task bar.
#   under_x11.sh WIDTHxHEIGHT [--window-manager] COMMAND...
set -eu
screen="$1"; shift
wm=""
if [ "${1:-}" = "--window-manager" ]; then wm=icewm; shift; fi
for tool in xvfb-run ${wm}; do
  command -v "$tool" >/dev/null || { echo "under_x11.sh: $tool is not installed (scripts/bootstrap deps)" >&2; exit 1; }
done
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" sh -c '
  wm="$1"; shift
  if [ -n "$wm" ]; then
    "$wm" >/dev/null 2>&1 & pid=$!
    # The manager is up once it names itself on the root window.
    for _ in $(seq 50); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.1
    done
    sleep 0.5
  fi
  "$@"; status=$?
  [ -z "$wm" ] || kill "$pid" 2>/dev/null || true
  exit $status' sh "$wm" "$@"
