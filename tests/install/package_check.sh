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
lintian --pedantic --fail-on error,warning,info,pedantic "$deb" || fail "lintian --pedantic found something (above)"
# Debian's own files are in the package (a plain install leaves them out: uninstall_check.sh).
contents=$(dpkg-deb -c "$deb")
for debian_only in ./usr/share/doc/tavrin2011/changelog.Debian.gz ./usr/share/lintian/overrides/tavrin2011; do
  grep -q " $debian_only\$" <<< "$contents" || fail "the package lacks $debian_only"
done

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

# The package's papers: the copyright names every library the programs link, as
# dpkg-shlibdeps finds them, and only packages Debian has; Depends holds those and the plugins
# the programs load at run time, and nothing else.
names() { sed 's/([^)]*)//g; s/[,|]/ /g' | tr -s ' ' '\n' | sed '/^$/d' | sort -u; }
mkdir -p "$work/shlibs/debian"
printf 'Source: tavrin2011\n\nPackage: tavrin2011\nArchitecture: any\n' > "$work/shlibs/debian/control"
linked=$(cd "$work/shlibs" && dpkg-shlibdeps -O -e"$root/usr/lib/tavrin2011/tavrin2011" -e"$root/usr/lib/tavrin2011/tavrin-cli" 2> /dev/null) \
  || fail "dpkg-shlibdeps failed"
linked=$(names <<< "${linked#shlibs:Depends=}")
[ -n "$linked" ] || fail "dpkg-shlibdeps found no libraries"
copyright="$root/usr/share/doc/tavrin2011/copyright"
# The packages are named in brackets after each library.
named=$(sed -n '/^Comment:/,/^$/p' "$copyright" | tr '\n' ' ' | grep -o '([^)]*)' | tr -s ' ,();:' '\n' \
  | grep -E '^lib[a-z0-9.+-]+$' | sort -u)
for package in $linked; do
  grep -qxF "$package" <<< "$named" || fail "copyright does not name $package, which the programs link"
done
for package in $named; do
  dpkg-query -W "$package" > /dev/null 2>&1 || fail "copyright names $package, which is no package here"
done
# The plugins a printout loads, and the platforms the manual page offers.
plugins=$(QT_DEBUG_PLUGINS=1 "$root/usr/bin/tavrin-cli" monthly Age=40 Salary=10000 --report "$work/plugins.pdf" 2>&1 > /dev/null \
  | sed -n 's/^qt\.core\.library: "\(.*\)" loaded library$/\1/p')
platforms=$(MANWIDTH=200 man -l "$root/usr/share/man/man1/tavrin2011.1.gz" 2> /dev/null | sed -n 's/.*-platform NAME (\([^)]*\)).*/\1/p' \
  | sed 's/,/ /g; s/ or / /g')
[ -n "$platforms" ] || fail "the manual page of tavrin2011 offers no platform"
for platform in $platforms; do
  plugins+=$'\n'$(dpkg -S "*/qt6/plugins/platforms/libq$platform*.so" 2> /dev/null | sed 's/^[^:]*: //') \
    || fail "the manual page offers -platform $platform, whose plugin is in no package here"
done
grep -q sqldrivers <<< "$plugins" || fail "no SQLite driver loaded: $plugins"
needed=$(for plugin in $plugins; do dpkg -S "$plugin" | sed 's/:.*//'; done | sort -u)
depends=$(dpkg-deb -f "$deb" Depends | names)
recommends=$(dpkg-deb -f "$deb" Recommends | names)
for package in $needed; do
  grep -qxF "$package" <<< "$depends"$'\n'"$recommends" || fail "$package brings a plugin the programs load, and the package does not ask for it"
done
for package in $depends; do
  grep -qxF "$package" <<< "$linked"$'\n'"$needed" || fail "the package depends on $package, which the programs do not need"
done

# What a desktop, a terminal and a software centre read.
for page in tavrin-cli tavrin2011; do
  file="$root/usr/share/man/man1/$page.1.gz"
  warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 > /dev/null) || fail "man cannot show $page.1"
  [ -z "$warnings" ] || fail "man warns about $page.1: $warnings"
done
completion="$root/usr/share/bash-completion/completions/tavrin-cli"
bash -c "source '$completion' && complete -p tavrin-cli" > /dev/null || fail "the bash completion does not load"
desktop-file-validate "$root/usr/share/applications/tavrin2011.desktop" || fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net "$root"/usr/share/metainfo/*.metainfo.xml > /dev/null || fail "appstreamcli validate --pedantic"
for size in 16 22 24 32 48 64 128 256; do
  [ -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/tavrin2011.png" ] || fail "no ${size}x${size} icon"
done
[ -s "$root/usr/share/icons/hicolor/scalable/apps/tavrin2011.svg" ] || fail "no scalable icon"
echo "package check passed"
