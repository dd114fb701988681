#!/usr/bin/env bash
# Starts (or stops) the Wayland compositor the Wayland road tests run in: sway
# with its headless backend and the pixman renderer, on a socket of its own.
# sway refuses to run as root, so it runs as the unprivileged user that
# scripts/setup creates; the tests, as root, reach its socket all the same.
# Usage: sway-session.sh start|stop STATE_DIR
set -euo pipefail
action="$1"
state="$2"
user="${ORVALIN_SWAY_USER:-orvalin-sway}"

alive() {
  local s
  s="$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null || true)"
  [ -n "$s" ] && [ "$s" != "Z" ]
}

stop_session() {
  if [ -f "$state/sway.pid" ]; then
    local pid
    pid="$(cat "$state/sway.pid")"
    rm -f "$state/sway.pid"
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do
      alive "$pid" || break
      sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null || true
  fi
  if [ -f "$state/runtime" ]; then
    rm -rf "$(cat "$state/runtime")"
    rm -f "$state/runtime"
  fi
  rm -f "$state/socket"
}

case "$action" in
start)
  mkdir -p "$state"
  stop_session
  as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    if ! id "$user" >/dev/null 2>&1; then
      echo "No user $user to run sway as: run scripts/setup." >&2
      exit 1
    fi
    as_user=(runuser -u "$user" --)
  fi
  # The compositor's runtime folder, its own and outside the build tree, whose
  # folders it may not be able to enter.
  runtime="$(mktemp -d /tmp/orvalin-sway.XXXXXX)"
  [ ${#as_user[@]} -eq 0 ] || chown "$user" "$runtime"
  chmod 0700 "$runtime"
  echo "$runtime" >"$state/runtime"
  cat >"$runtime/config" <<'CONFIG'
output HEADLESS-1 resolution 1280x800 position 0 0
default_border none
default_floating_border none
focus_follows_mouse no
CONFIG
  [ ${#as_user[@]} -eq 0 ] || chown "$user" "$runtime/config"
  setsid "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=1 \
    sway -c "$runtime/config" >"$state/sway.log" 2>&1 </dev/null &
  echo $! >"$state/sway.pid"
  for _ in $(seq 1 200); do
    socket="$(cd "$runtime" && ls wayland-* 2>/dev/null | grep -v '\.lock$' | head -n1 || true)"
    ipc="$(cd "$runtime" && ls sway-ipc.*.sock 2>/dev/null | head -n1 || true)"
    if [ -n "$socket" ] && [ -n "$ipc" ]; then
      echo "$socket" >"$state/socket"
      echo "$runtime/$ipc" >"$state/ipc"
      exit 0
    fi
    alive "$(cat "$state/sway.pid")" || { cat "$state/sway.log" >&2; exit 1; }
    sleep 0.05
  done
  echo "sway did not start" >&2
  cat "$state/sway.log" >&2
  exit 1
  ;;
stop)
  stop_session
  rm -f "$state/ipc"
  ;;
*)
  echo "usage: $0 start|stop STATE_DIR" >&2
  exit 2
  ;;
esac
