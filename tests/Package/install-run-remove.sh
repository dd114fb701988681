#!/usr/bin/env bash
# Installs the package with apt-get as a user would, runs its programs from
# /usr as from a terminal without a desktop, purges it and fails if any of its
# files is left. package-install.sh runs it in a throwaway root.
#   install-run-remove.sh <package file> <version>
set -euo pipefail
deb=$1
version=$2
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
export DEBIAN_FRONTEND=noninteractive

echo "== installing it with apt-get"
cd "$(dirname "$deb")"
apt-get install -y -qq -o DPkg::Lock::Timeout=60 "./$(basename "$deb")"
dpkg-query -L orvalin >/tmp/orvalin-files

grep -qx 'MimeType=x-scheme-handler/orvalin;' /usr/share/applications/com.orvalin.Orvalin.desktop ||
  fail "com.orvalin.Orvalin.desktop does not take orvalin: links"

# The string tables the package lists are there, where the installed app looks.
while IFS= read -r path; do
  case $path in
  /usr/share/orvalin/translations/*.qm) [ -s "$path" ] || fail "the string table $path is missing or empty" ;;
  esac
done </tmp/orvalin-files

echo "== the programs, run as from a terminal without a desktop"
answer=$(timeout --foreground 60 orvalin --version)
[ "$answer" = "orvalin $version" ] || fail "orvalin --version said: $answer"
[ "$(command -v orvalin)" = /usr/bin/orvalin ] || fail "orvalin is not the installed program"
# The app's program, which the command starts, finds its libraries too.
answer=$(timeout --foreground 60 /usr/lib/orvalin/orvalin-app --version)
[ "$answer" = "orvalin $version" ] || fail "orvalin-app --version said: $answer"

request='{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18","capabilities":{},"clientInfo":{"name":"package-test","version":"1"}}}'
reply=$(printf '%s\n' "$request" | ORVALIN_STORE=/tmp/store timeout --foreground 60 /usr/bin/orvalin-mcp)
echo "orvalin-mcp: $reply"
grep -q '"id":1' <<<"$reply" || fail "no answer to the initialize request"
grep -q '"serverInfo"' <<<"$reply" || fail "the answer names no server"
grep -q '"error"' <<<"$reply" && fail "the server answered with an error"

echo "== removing it"
apt-get purge -y -qq -o DPkg::Lock::Timeout=60 orvalin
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
done </tmp/orvalin-files
[ -e /usr/lib/orvalin ] && { echo "left behind: /usr/lib/orvalin" >&2; left=1; }
[ -e /usr/share/orvalin ] && { echo "left behind: /usr/share/orvalin" >&2; left=1; }
[ "$left" -eq 0 ] || fail "removing the package left files behind"
echo "== installed, run and removed"
