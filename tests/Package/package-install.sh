#!/usr/bin/env bash
# The Debian package as a user meets it: made from the built tree (nothing is
# compiled again), installed with apt-get, its programs run from /usr without
# a display, then removed, leaving none of its files behind.
#   package-install.sh <build folder>
# It changes the system, so it runs only as root; elsewhere, and where an
# orvalin package is already installed, it skips (status 77).
set -euo pipefail
build=$(realpath "$1")
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")

if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing the package needs root"
  exit 77
fi
if dpkg-query -W -f='${Status}' orvalin 2>/dev/null | grep -q "installed"; then
  echo "skipped: an orvalin package is installed on this machine; this test would replace and remove it"
  exit 77
fi

work=$(mktemp -d)
installed=""
cleanUp() {
  if [ -n "$installed" ]; then
    apt-get purge -y -qq -o DPkg::Lock::Timeout=300 orvalin >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanUp EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

echo "== making the package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  fail "cpack could not make the package"
}
deb="$work/orvalin_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$work")"

echo "== its dependencies come from the libraries the programs link"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libqt6network6 libqt6webenginecore6 libssl3; do
  grep -Eq "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library"
done

echo "== what it holds"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/orvalin /usr/bin/orvalin-mcp /usr/bin/orvalin-widget /usr/lib/orvalin/orvalin-webengine.so \
  /usr/share/applications/orvalin.desktop /usr/share/applications/orvalin-widget.desktop \
  /usr/share/icons/hicolor/48x48/apps/orvalin.png /usr/share/icons/hicolor/256x256/apps/orvalin.png; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
# Programs only: no test program, static library or header of the build.
if grep -E '\.(a|h)$|Tests$|/usr/local/' "$work/contents"; then
  fail "the package holds files of the build"
fi

echo "== installing it with apt-get"
cd "$work"
export DEBIAN_FRONTEND=noninteractive
installed=yes
apt-get install -y -qq -o DPkg::Lock::Timeout=300 "./$(basename "$deb")"
dpkg-query -L orvalin >"$work/files"

grep -qx 'MimeType=x-scheme-handler/orvalin;' /usr/share/applications/orvalin.desktop ||
  fail "orvalin.desktop does not take orvalin: links"

echo "== the programs, run as from a terminal without a desktop"
noDesktop=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS)
answer=$("${noDesktop[@]}" orvalin --version)
[ "$answer" = "orvalin $version" ] || fail "orvalin --version said: $answer"
[ "$(command -v orvalin)" = /usr/bin/orvalin ] || fail "orvalin is not the installed program"

request='{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18","capabilities":{},"clientInfo":{"name":"package-test","version":"1"}}}'
reply=$(printf '%s\n' "$request" | "${noDesktop[@]}" ORVALIN_STORE="$work/store" timeout 60 /usr/bin/orvalin-mcp)
echo "orvalin-mcp: $reply"
grep -q '"id":1' <<<"$reply" || fail "no answer to the initialize request"
grep -q '"serverInfo"' <<<"$reply" || fail "the answer names no server"
grep -q '"error"' <<<"$reply" && fail "the server answered with an error"

echo "== removing it"
apt-get purge -y -qq -o DPkg::Lock::Timeout=300 orvalin
installed=""
if dpkg-query -W -f='${Status}' orvalin 2>/dev/null | grep -q "installed"; then
  fail "dpkg still counts orvalin as installed"
fi
left=0
while IFS= read -r path; do
  # Shared folders (/usr/bin and the like) stay; the package's own files and
  # folders go.
  if [ -e "$path" ] && { [ ! -d "$path" ] || [ -z "$(ls -A "$path")" ]; }; then
    echo "left behind: $path" >&2
    left=1
  fi
done <"$work/files"
[ -e /usr/lib/orvalin ] && { echo "left behind: /usr/lib/orvalin" >&2; left=1; }
[ "$left" -eq 0 ] || fail "removing the package left files behind"
