#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those that are missing.
set -euo pipefail

packages=(
  cmake g++ clang libclang-rt-14-dev ninja-build ccache mold pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libgl-dev
  libsqlite3-dev libsodium-dev libpq-dev
  libxml2-dev libxmlsec1-dev libxmlsec1-openssl libssl-dev openssl
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  postgresql postgresql-client
  xvfb xauth poppler-utils
  breeze-icon-theme libqt6svg6 qt6-translations-l10n
  libzip-dev libcurl4-openssl-dev python3-pyftpdlib p7zip-full
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Instaluję brakujące pakiety: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
