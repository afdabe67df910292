#!/usr/bin/env bash
# Installs what Quvane needs to build, run and test, from Debian's packages.
# Installs only what is missing; quiet; safe to run again.
set -euo pipefail

packages=(cmake g++ clang-14 make pkg-config qt6-base-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-wqy-microhei qt6-translations-l10n xvfb xauth poppler-utils)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
