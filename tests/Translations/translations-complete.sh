#!/usr/bin/env bash
# Extracts the sources' texts afresh and checks every language's .ts file
# against them. Usage: translations-complete.sh CHECKER WORK_FOLDER
set -euo pipefail
checker="$1"
work="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
mkdir -p "$work"
bash "$root/scripts/translations-update" --extract "$work/sources.ts"

files=()
missing=0
for name in $(bash "$root/scripts/translations-update" --list); do
  if [ -f "$root/translations/$name" ]; then
    files+=("$root/translations/$name")
  else
    echo "missing translations/$name" >&2
    missing=1
  fi
done
status=0
"$checker" "$work/sources.ts" "${files[@]}" || status=$?
[ "$missing" -eq 0 ] || exit 1
exit "$status"
