#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libqt6sql6-sqlite libkainjow-mustache-dev sqlite3 libcsv-dev
  libxlsxwriter-dev pkgconf
  # reading staff workbooks (.xlsx, .ods): their zip container and their XML
  libzip-dev libexpat1-dev
  # reading written workbooks back in the tests
  python3 python3-openpyxl
  # asking the print service whether a queue takes a direct print
  libcups2-dev
  # reading printed PDFs back in the tests
  poppler-utils
  # the benchmarks' peak memory (GNU time)
  time
  # tavrin-cli's locale test makes a decimal-comma locale of its own with localedef
  locales
  # the desktop test: an X server, a window manager, and a print service with a virtual PDF printer
  xvfb openbox x11-utils cups printer-driver-cups-pdf
  # icons drawn from the SVG, and the package test: dependencies, lintian, the manual pages,
  # bash completion, desktop entry and AppStream checks
  librsvg2-bin dpkg-dev fakeroot lintian man-db bash-completion desktop-file-utils appstream)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: these Debian packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
