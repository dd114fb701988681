#!/usr/bin/env bash
# The Debian package as a user meets it: made from the built tree (nothing is
# compiled again), installed with apt-get, its programs run from /usr without
# a display, then removed, leaving none of its files behind.
#   package-install.sh <build folder>
#
# The install and removal happen in a throwaway copy of this machine's root:
# an overlay of / whose changes live in memory in a mount namespace of the
# test's own. apt-get and dpkg see the real package database, /usr and the
# installed libraries, but nothing they write reaches the machine, however
# the test ends (a failure, Ctrl+C, or CTest killing it at its time limit,
# which no trap survives). Making that root needs root and mount namespaces;
# where either is missing the test skips (status 77) and installs nothing.
set -euo pipefail
here=$(dirname "$(realpath "$0")")

if [ "${1-}" = --in-throwaway-root ]; then
  # Runs in the new mount namespace: the overlay, the few file systems
  # programs expect, and the work folder at /package.
  work=$2
  shift 2
  mount -t tmpfs -o mode=0755 orvalin-package "$work/root"
  mkdir "$work/root/changes" "$work/root/scratch" "$work/root/merged"
  mount -t overlay overlay -o "lowerdir=/,upperdir=$work/root/changes,workdir=$work/root/scratch" "$work/root/merged"
  root=$work/root/merged
  mount --rbind /dev "$root/dev"
  mount -t proc proc "$root/proc"
  mount -t tmpfs tmpfs "$root/run"
  mount -t tmpfs tmpfs "$root/tmp"
  mkdir -p "$root/package"
  mount --bind "$work" "$root/package"
  exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
fi

build=$(realpath "$1")
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")

if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing the package, even in a throwaway root, needs root"
  exit 77
fi

# In the build tree, so that a run that was killed leaves nothing elsewhere;
# the next run clears it.
work=$build/Testing/package
rm -rf "$work"
mkdir -p "$work/root"
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

echo "== making the package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  fail "cpack could not make the package"
}
deb=orvalin_${version}_$(dpkg --print-architecture).deb
[ -f "$work/$deb" ] || fail "no $deb; cpack made: $(ls "$work")"

echo "== its dependencies come from the libraries the programs link"
depends=$(dpkg-deb -f "$work/$deb" Depends)
echo "Depends: $depends"
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libqt6network6 libqt6webenginecore6 libssl3; do
  grep -Eq "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library"
done

echo "== its description reads as package managers show it"
description=$(dpkg-deb -f "$work/$deb" Description)
summary=$(head -n 1 <<<"$description")
[ "$(sed -n 2p <<<"$description")" != " $summary" ] || fail "the summary is repeated as the description's first line"
# A line with two leading spaces is shown as it stands, unwrapped; lines past
# 80 columns overflow a terminal.
if grep -n '^  ' <<<"$description" || awk 'length > 80 { print NR ": " $0; bad = 1 } END { exit !bad }' <<<"$description"; then
  fail "the description has lines that package managers show unwrapped or too wide"
fi

echo "== what it holds"
dpkg-deb -c "$work/$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/orvalin /usr/lib/orvalin/orvalin-app /usr/bin/orvalin-mcp /usr/bin/orvalin-widget \
  /usr/lib/orvalin/orvalin-webengine.so \
  /usr/share/applications/com.orvalin.Orvalin.desktop /usr/share/applications/orvalin-widget.desktop \
  /usr/share/icons/hicolor/48x48/apps/orvalin.png /usr/share/icons/hicolor/256x256/apps/orvalin.png; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
# One string table for each language translated, where the installed app
# looks for them; none of the tests' own.
tables=/usr/share/orvalin/translations
for source in "$here"/../../translations/orvalin_*.ts; do
  [ -e "$source" ] || continue
  table=$tables/$(basename "${source%.ts}").qm
  grep -qx "$table" "$work/contents" || fail "the package lacks $table"
done
[ "$(grep -c "^$tables/.*\.qm$" "$work/contents" || true)" -eq "$(find "$here/../../translations" -name 'orvalin_*.ts' 2>/dev/null | wc -l)" ] ||
  fail "the package holds string tables of no language translated: $(grep "^$tables/" "$work/contents" | tr '\n' ' ')"
# Programs only: no test program, static library or header of the build.
if grep -E '\.(a|h)$|Tests$|/usr/local/' "$work/contents"; then
  fail "the package holds files of the build"
fi

echo "== installing, running and removing it in a throwaway root"
cp "$here/install-run-remove.sh" "$work/"
throwaway=(unshare --mount --propagation private -- bash "$here/$(basename "$0")" --in-throwaway-root "$work")
if ! "${throwaway[@]}" true 2>"$work/throwaway.log"; then
  echo "skipped: no throwaway root can be made here (it needs mount namespaces, tmpfs and overlayfs):"
  cat "$work/throwaway.log"
  rm -rf "$work"
  exit 77
fi
machine() { dpkg-query -W -f='${Status}' orvalin 2>&1 || true; ls /usr/bin/orvalin /usr/lib/orvalin 2>&1 || true; }
before=$(machine)
# The overlay covers /'s own file system only.
for folder in /usr /var /etc; do
  if mountpoint -q "$folder"; then
    echo "skipped: $folder is a file system of its own, which a throwaway root of / would not hold"
    exit 77
  fi
done
status=0
"${throwaway[@]}" bash /package/install-run-remove.sh "/package/$deb" "$version" || status=$?

# Whatever happened in there, the machine itself is as it was.
[ "$(machine)" = "$before" ] || fail "the throwaway root leaked: this machine's orvalin went from '$before' to '$(machine)'"
[ "$status" -eq 0 ] || fail "installing, running or removing the package failed (status $status)"
rm -rf "$work"
