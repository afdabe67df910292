#!/usr/bin/env bash
# Sets up, builds and starts Quvane in its working folder (~/Quvane by default,
# or $QUVANE_HOME), seeded from data/ with the shipped reference files.  Files
# already in the working folder are kept: they are the user's.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
work="${QUVANE_HOME:-$HOME/Quvane}"
mkdir -p "$work"
cp -rn "$root/data/." "$work/"
cd "$work"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: run it as  xvfb-run -a bash scripts/run.sh  (or set QT_QPA_PLATFORM=offscreen)." >&2
  exit 1
fi
exec "$root/build/shell/quvane" "$@"
