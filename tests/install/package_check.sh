#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, holds it to lintian, installs it into a throwaway root and runs
# both programs from there (as root when the test runs as root), then checks that no installed
# file changed. Also checks the manual pages, the bash completion, the desktop entry and the
# AppStream metadata as installed.
# Usage: package_check.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/tavrin2011_*.deb)
lintian --fail-on error,warning "$deb" || fail "lintian found errors or warnings (above)"

# A root of its own with an empty package database: the system's stays untouched.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg --root="$root" --force-depends --force-not-root --force-script-chrootless -i "$deb" > "$work/dpkg.log" 2>&1 \
  || { cat "$work/dpkg.log"; fail "dpkg could not install the package"; }
# dpkg --verify lists changed files (and may still exit 0): clean means it says nothing.
verify() { local changed; changed=$(dpkg --root="$root" --verify tavrin2011) && [ -z "$changed" ] || fail "$1: $changed"; }
verify "dpkg --verify finds changed files right after the install"

export HOME="$work/home"
mkdir "$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME TAVRIN_DATA_DIR DISPLAY WAYLAND_DISPLAY
for program in tavrin2011 tavrin-cli; do
  said=$("$root/usr/bin/$program" --version) || fail "$program --version failed"
  [ "$said" = "$program (Tavrin 2011) $version" ] || fail "$program --version says \"$said\""
done
"$root/usr/bin/tavrin-cli" monthly Age=40 Salary=10000 --report "$work/monthly.pdf" --name "Installed Employee" > /dev/null \
  || fail "tavrin-cli --report failed"
[ -s "$work/monthly.pdf" ] || fail "no PDF written"
userdb="$HOME/.local/share/Tavrin/Tavrin2011/Crysprin.db"
[ "$(sqlite3 "$userdb" 'SELECT TotalNum FROM IRP5Mon')" = "945.0" ] || fail "no record in $userdb"
verify "running the installed programs changed installed files"

# What a desktop, a terminal and a software centre read.
for page in tavrin-cli tavrin2011; do
  file="$root/usr/share/man/man1/$page.1.gz"
  warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 > /dev/null) || fail "man cannot show $page.1"
  [ -z "$warnings" ] || fail "man warns about $page.1: $warnings"
done
completion="$root/usr/share/bash-completion/completions/tavrin-cli"
bash -c "source '$completion' && complete -p tavrin-cli" > /dev/null || fail "the bash completion does not load"
desktop-file-validate "$root/usr/share/applications/tavrin2011.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml > /dev/null || fail "appstreamcli validate"
for size in 16 22 24 32 48 64 128 256; do
  [ -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/tavrin2011.png" ] || fail "no ${size}x${size} icon"
done
[ -s "$root/usr/share/icons/hicolor/scalable/apps/tavrin2011.svg" ] || fail "no scalable icon"
echo "package check passed"
