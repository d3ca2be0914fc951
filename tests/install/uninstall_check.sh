#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --build BUILD --target uninstall` removes exactly what the last `cmake --install` wrote
# into its prefix and the folders it made there, although a package was built in the same tree
# since (cpack installs the build too, into its staging folder, and rewrites
# install_manifest.txt); a plain install holds none of the Debian-only files. The record is a
# file of the test's own (TAVRIN_INSTALL_RECORD): the build's record of a real install stays.
# Usage: uninstall_check.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "uninstall check: $*" >&2; exit 1; }
export TAVRIN_INSTALL_RECORD="$work/record"
listing() { (cd "$1" && find . -printf '%y %m %p\n' | LC_ALL=C sort); }
uninstall() { cmake --build "$build" --target uninstall > "$work/uninstall.log" 2>&1; }

# A prefix that holds a program and an empty folder of its own already, as /usr/local does.
prefix="$work/prefix"
mkdir -p "$prefix/bin" "$prefix/share/man"
echo other > "$prefix/bin/other-program"
before=$(listing "$prefix")
cmake --install "$build" --prefix "$prefix" > /dev/null
[ -x "$prefix/bin/tavrin-cli" ] && [ -e "$prefix/share/man/man1/tavrin2011.1.gz" ] || fail "nothing installed"
for debian_only in share/doc/tavrin2011/changelog.Debian.gz share/lintian; do
  [ ! -e "$prefix/$debian_only" ] || fail "a plain install wrote the Debian-only $debian_only"
done

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
staged=$(find "$work/out/_CPack_Packages" -type f | wc -l)
uninstall || { cat "$work/uninstall.log"; fail "the uninstall failed"; }
after=$(listing "$prefix")
[ "$after" = "$before" ] || fail "the prefix is not as it was before the install: $(diff <(echo "$before") <(echo "$after") || true)"
[ "$(find "$work/out/_CPack_Packages" -type f | wc -l)" = "$staged" ] || fail "the uninstall removed files of the package's staging folder"
# Done once: a second uninstall has nothing recorded, and says so.
if uninstall; then fail "a second uninstall passed for done"; fi
grep -q "Nothing to uninstall" "$work/uninstall.log" || { cat "$work/uninstall.log"; fail "a second uninstall does not say why it stops"; }

# A prefix the install made goes as a whole; the folder above it, which was there, stays.
mkdir "$work/above"
cmake --install "$build" --prefix "$work/above/new" > /dev/null
uninstall || { cat "$work/uninstall.log"; fail "the uninstall of a new prefix failed"; }
[ -z "$(ls -A "$work/above")" ] || fail "left in a prefix the install made: $(find "$work/above")"
echo "uninstall check passed"
