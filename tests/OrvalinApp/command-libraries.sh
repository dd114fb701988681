#!/usr/bin/env bash
# The `orvalin` command loads libdbus and the C and C++ runtimes only, no Qt:
# every other library a call to the running app would map and relocate first
# costs it milliseconds (the app's program links about seventy, Qt Core alone
# brings ICU and GLib). The app's program is built beside it, where the
# command starts it from.
# Usage: command-libraries.sh <orvalin command>
set -euo pipefail
command=$1
needed=$(readelf -d "$command" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
echo "the command needs:" $needed
[ -n "$needed" ] || { echo "FAILED: readelf named no library of $command" >&2; exit 1; }
allowed='^(libdbus-1|libstdc\+\+|libm|libgcc_s|libc|ld-linux[-a-z0-9_]*)\.so'
status=0
while read -r library; do
  grep -Eq "$allowed" <<<"$library" || { echo "FAILED: the command links $library" >&2; status=1; }
done <<<"$needed"
[ -x "$(dirname "$command")/orvalin-app" ] || { echo "FAILED: no orvalin-app beside $command" >&2; status=1; }
exit $status
