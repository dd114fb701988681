#!/usr/bin/env bash
# Runs one of the real desktops headless until it is told to stop (TERM, INT,
# HUP), then ends everything it started.
#   desktop-session.sh DESKTOP FOLDER [READ_ONLY_FOLDER...]
# DESKTOP is gnome-43 or kwin-5.27 (Debian 12's, which scripts/setup-desktops
# unpacked and this lays over /usr and /etc), or gnome-48 or kwin-6.3 (in the
# Debian 13 root it made). FOLDER receives the session's home, its runtime
# folder with the session bus and the Wayland socket, the logs, and, once the
# compositor takes clients, FOLDER/environment: the NAME=VALUE lines a program
# needs to run in the desktop from outside. READ_ONLY_FOLDERs are seen at their
# own paths inside the Debian 13 root (the portal looks there for the program
# a desktop entry starts).
#
# It needs root: the stacks are laid over the system in a mount namespace of
# the session's own, which ends with its last process. The desktop runs as
# root, as the programs under test do: its bus lets in only its own user, and
# its runtime folder is the user's alone. The caches are in
# $ORVALIN_DESKTOPS, by default ~/.cache/orvalin.
set -euo pipefail

script=$(realpath "$0")
phase=outside
if [ "${1-}" = --namespace ] || [ "${1-}" = --session ]; then
  phase=${1#--}
  shift
fi
desktop=${1:?usage: desktop-session.sh DESKTOP FOLDER [READ_ONLY_FOLDER...]}
folder=${2:?usage: desktop-session.sh DESKTOP FOLDER [READ_ONLY_FOLDER...]}
shift 2

case "$desktop" in
  gnome-43 | kwin-5.27) debian=12 ;;
  gnome-48 | kwin-6.3) debian=13 ;;
  *)
    echo "unknown desktop $desktop: gnome-43, gnome-48, kwin-5.27 or kwin-6.3" >&2
    exit 2
    ;;
esac

# ---- outside: a mount namespace of the session's own, and a clean environment
if [ "$phase" = outside ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "the real desktops run in a mount namespace, which needs root" >&2
    exit 77
  fi
  cache=$(realpath -m "${ORVALIN_DESKTOPS:-$HOME/.cache/orvalin}")
  case "$desktop" in
    gnome-43) stack=$cache/gnome-stack ;;
    kwin-5.27) stack=$cache/kde-stack ;;
    *) stack=$cache/trixie-root ;;
  esac
  if [ ! -f "$stack/.orvalin-recipe" ]; then
    echo "$stack was not made: run scripts/setup-desktops" >&2
    exit 77
  fi
  mkdir -p "$folder"
  folder=$(realpath "$folder")
  # A group of its own, which it ends whole on the way out (a shell's job
  # has one already).
  leader=()
  [ "$(ps -o pgid= $$ | tr -d ' ')" = "$$" ] || leader=(setsid)
  exec "${leader[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin LANG=C.UTF-8 ORVALIN_STACK="$stack" \
    unshare --mount --propagation private -- bash "$script" --namespace "$desktop" "$folder" "$@"
fi

# ---- in the namespace: the desktop's files over the system's
if [ "$phase" = namespace ]; then
  stack=$ORVALIN_STACK
  if [ "$debian" = 12 ]; then
    for top in usr etc; do
      [ ! -d "$stack/$top" ] || mount -t overlay overlay -o "ro,lowerdir=$stack/$top:/$top" "/$top"
    done
    exec bash "$script" --session "$desktop" "$folder" "$@"
  fi
  # The Debian 13 root: the system's devices and processes, a /run and /tmp
  # of its own, and this script, the session folder and the read-only folders
  # at their own paths.
  mount -t proc proc "$stack/proc"
  mount --rbind /dev "$stack/dev"
  mount --rbind /sys "$stack/sys"
  mount -t tmpfs tmpfs "$stack/run"
  mount -t tmpfs tmpfs "$stack/tmp"
  # GNOME's X11 server listens where programs outside look for it.
  mkdir -p /tmp/.X11-unix "$stack/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$stack/tmp/.X11-unix"
  bind() {
    mkdir -p "$stack$1"
    mount --bind "$1" "$stack$1"
    [ "${2-}" != ro ] || mount -o remount,bind,ro "$stack$1"
  }
  bind "$(dirname "$script")" ro
  bind "$folder"
  for shared in "$@"; do
    bind "$(realpath "$shared")" ro
  done
  exec chroot "$stack" bash "$script" --session "$desktop" "$folder"
fi

# ---- the session
runtime=$folder/runtime
home=$folder/home
mkdir -p "$runtime" "$home/.config" "$home/.local/share" "$home/.local/state" "$home/.cache"
chmod 0700 "$runtime"
rm -f "$folder/environment"
export HOME=$home XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export XDG_STATE_HOME=$home/.local/state XDG_CACHE_HOME=$home/.cache XDG_SESSION_TYPE=wayland
export DBUS_SESSION_BUS_ADDRESS=unix:path=$runtime/bus DBUS_SYSTEM_BUS_ADDRESS=unix:path=$folder/system-bus
case "$desktop" in
  gnome-*) export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome ;;
  kwin-5.27) export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 ;;
  kwin-6.3) export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=6 XDG_MENU_PREFIX=plasma- ;;
esac
# KDE's portal opens System Settings' shortcuts page at a bind; with no
# System Settings, Qt hands the link to the first web browser it finds, which
# would take the keyboard from the tests' windows. The page opens nowhere.
case "$desktop" in
  kwin-*) export BROWSER=true ;;
esac

# Everything started here stays in this process group (the bus starts the
# desktop's services as its own children); on the way out the group is asked
# to end, then made to.
group=$(ps -o pgid= $$ | tr -d ' ')
# The group's other processes, listed into a file by this shell itself: a
# subshell would count itself.
others() {
  pgrep -g "$group" >"$folder/group.all" || true
  grep -vx "$$" "$folder/group.all" >"$folder/group" || true
}
stop() {
  trap '' TERM INT HUP
  trap - EXIT
  kill -TERM -- "-$group" 2>/dev/null || true
  for _ in $(seq 1 50); do
    others
    [ -s "$folder/group" ] || return 0
    sleep 0.1
  done
  while read -r pid; do
    kill -KILL "$pid" 2>/dev/null || true
  done <"$folder/group"
}
trap 'stop; exit 0' TERM INT HUP
trap stop EXIT

alive() {
  local s
  s=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null || true)
  [ -n "$s" ] && [ "$s" != Z ]
}

# run NAME PROGRAM ARGUMENTS...: in the background, its output in NAME.log.
run() {
  local name=$1
  shift
  "$@" >"$folder/$name.log" 2>&1 </dev/null &
}

# A system bus that lets everyone in: the desktops look for logind, accounts
# and the like there and carry on without them.
cat >"$folder/system-bus.conf" <<CONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$folder/system-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONFIG
run system-bus dbus-daemon --config-file="$folder/system-bus.conf" --nofork
# The session bus starts the desktop's services (its portals among them) from
# the desktop's own files on demand.
run session-bus dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork
for _ in $(seq 1 100); do
  [ -S "$runtime/bus" ] && [ -S "$folder/system-bus" ] && break
  sleep 0.05
done

display=wayland-0
case "$desktop" in
  gnome-*)
    if [ "$desktop" = gnome-43 ]; then
      # The stack's settings schemas beside the system's, compiled together:
      # dpkg -x runs no triggers.
      glib-compile-schemas --targetdir="$folder" /usr/share/glib-2.0/schemas
      export GSETTINGS_SCHEMA_DIR=$folder
    fi
    # With its X11 server (Xwayland), as GNOME runs for its users.
    run compositor gnome-shell --headless --wayland --virtual-monitor 1600x1000 --unsafe-mode \
      --wayland-display "$display"
    ;;
  kwin-*)
    if [ "$desktop" = kwin-6.3 ]; then
      run pipewire pipewire
      run wireplumber wireplumber
    fi
    # The harness takes its screenshots from KWin without a desktop entry of
    # its own.
    KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 run compositor kwin_wayland --virtual --width 1600 --height 1000 \
      --socket "$display" --no-lockscreen
    ;;
esac
compositor=$!
if [ "$desktop" = gnome-43 ]; then
  # GNOME Shell 43, outside a systemd session, forks for ibus-daemon and runs
  # script code in the child before it execs; when another of its threads
  # held GLib's type lock at the fork, the child waits for it forever, and
  # the shell, which waits for the child's exec, with it. A process of the
  # session still the shell's own program seconds after its fork is that one
  # (a child, or a grandchild where GLib forks twice): ended, the shell reads
  # a failed start and carries on. Half a minute, as a fork of a loaded
  # machine's shell may take seconds to reach its program, and the shell
  # has crashed when one of those was ended.
  (
    shell=$(readlink -f "$(command -v gnome-shell)")
    while alive "$compositor"; do
      for fork in $(pgrep -g "$group" || true); do
        if [ "$fork" != "$compositor" ] && [ "$(readlink "/proc/$fork/exe" 2>/dev/null)" = "$shell" ] &&
          [ "$(ps -o etimes= -p "$fork" | tr -d ' ')" -ge 30 ] 2>/dev/null; then
          echo "GNOME Shell's fork $fork hung before it ran its program; ending it" >&2
          kill -KILL "$fork" 2>/dev/null || true
        fi
      done
      sleep 1
    done
  ) &
fi
until [ -S "$runtime/$display" ]; do
  if ! alive "$compositor"; then
    echo "the compositor ended before it took clients; its log:" >&2
    cat "$folder/compositor.log" >&2
    exit 1
  fi
  sleep 0.05
done

# What the bus starts runs in the desktop, as a desktop session's bus would
# start it; KDE's portal is a Qt program that must not fall back to X11.
export WAYLAND_DISPLAY=$display
case "$desktop" in
  kwin-*) export QT_QPA_PLATFORM=wayland ;;
esac
dbus-update-activation-environment --all

{
  echo "WAYLAND_DISPLAY=$display"
  echo "XDG_RUNTIME_DIR=$runtime"
  echo "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"
  echo "XDG_CURRENT_DESKTOP=$XDG_CURRENT_DESKTOP"
  echo "XDG_SESSION_TYPE=wayland"
  case "$desktop" in
    kwin-*) echo "KDE_FULL_SESSION=true" && echo "KDE_SESSION_VERSION=$KDE_SESSION_VERSION" ;;
  esac
} >"$folder/environment.new"
mv "$folder/environment.new" "$folder/environment"
echo "$desktop is running; its environment is in $folder/environment"

# Ends with the compositor, or when told to.
while alive "$compositor"; do
  sleep 0.5 &
  wait $! || true
done
echo "the compositor ended; its log is $folder/compositor.log" >&2
exit 1
