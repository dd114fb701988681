#!/usr/bin/env bash
# Starts (or stops) the X server and window manager the platform tests run in:
# Xvfb on a free display it picks itself, and openbox, which sets the active
# window. Usage: x-session.sh start|stop STATE_DIR
set -euo pipefail
action="$1"
state="$2"

# Alive and not merely a zombie waiting for init to reap it.
alive() {
  local state
  state="$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null || true)"
  [ -n "$state" ] && [ "$state" != "Z" ]
}

stop_pid() {
  local file="$1"
  [ -f "$file" ] || return 0
  local pid
  pid="$(cat "$file")"
  rm -f "$file"
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 100); do
    alive "$pid" || return 0
    sleep 0.05
  done
  kill -9 "$pid" 2>/dev/null || true
}

case "$action" in
start)
  mkdir -p "$state"
  stop_pid "$state/openbox.pid"
  stop_pid "$state/xvfb.pid"
  rm -f "$state/display"
  # Xvfb writes the display number it chose to the given descriptor once it
  # accepts connections.
  setsid Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp \
    3>"$state/display.pending" >"$state/xvfb.log" 2>&1 </dev/null &
  echo $! >"$state/xvfb.pid"
  for _ in $(seq 1 200); do
    if [ -s "$state/display.pending" ] && grep -q '^[0-9]\+$' "$state/display.pending"; then
      break
    fi
    alive "$(cat "$state/xvfb.pid")" || { cat "$state/xvfb.log" >&2; exit 1; }
    sleep 0.05
  done
  display="$(tr -d '\n' <"$state/display.pending")"
  [ -n "$display" ] || { echo "Xvfb did not start" >&2; cat "$state/xvfb.log" >&2; exit 1; }
  DISPLAY=":$display" setsid openbox --sm-disable >"$state/openbox.log" 2>&1 </dev/null &
  echo $! >"$state/openbox.pid"
  echo "$display" >"$state/display"
  ;;
stop)
  stop_pid "$state/openbox.pid"
  stop_pid "$state/xvfb.pid"
  rm -f "$state/display" "$state/display.pending"
  ;;
*)
  echo "usage: $0 start|stop STATE_DIR" >&2
  exit 2
  ;;
esac
