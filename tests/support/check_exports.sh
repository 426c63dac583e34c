#!/usr/bin/env bash
# check_exports.sh MODULE COUNT NAME...
# MODULE exports every NAME by name and no C++ symbol. COUNT is how many names the
# caller's list holds, so that a name dropped from the list shows as well.
set -euo pipefail
module="$1"
count="$2"
shift 2
symbols="$(nm -D --defined-only "$module" | awk '{print $3}')"
status=0
if [ "$#" -ne "$count" ]; then
  echo "the list holds $# names, not $count"
  status=1
fi
for name in "$@"; do
  if ! grep -qx "$name" <<<"$symbols"; then
    echo "missing export: $name"
    status=1
  fi
done
if grep -q '^_Z' <<<"$symbols"; then
  echo "C++ symbols exported:"
  grep '^_Z' <<<"$symbols" | head -20
  status=1
fi
exit $status
