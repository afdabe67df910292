#!/usr/bin/env bash
# Sets up, builds and starts Quvane in its working folder (~/Quvane by default,
# or $QUVANE_HOME), seeded from data/ with the shipped reference files.  Files
# already in the working folder are kept: they are the user's.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh" quvane  # the program only; scripts/test.sh builds the tests
work="${QUVANE_HOME:-$HOME/Quvane}"
mkdir -p "$work"
# Shipped files missing from the working folder come back; the others stay.
cp -rn "$root/data/." "$work/"
cd "$work"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: run it as  xvfb-run -a bash scripts/run.sh  (or set QT_QPA_PLATFORM=offscreen)." >&2
  exit 1
fi
# Qt keeps its runtime files in a folder of the user's own; a session without
# one (a console, ssh, xvfb-run) gets a private folder instead of a warning.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime="${TMPDIR:-/tmp}/quvane-runtime-$(id -u)"
  mkdir -p "$runtime"
  if [ -O "$runtime" ] && [ ! -L "$runtime" ]; then
    chmod 700 "$runtime"
  else
    runtime="$(mktemp -d)"
  fi
  export XDG_RUNTIME_DIR="$runtime"
fi
exec "$root/build/shell/quvane" "$@"
