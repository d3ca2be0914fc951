#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix, makes the installed program's folder read-only,
# and checks that the desktop program and the command-line tool work with the user's own data.
set -euo pipefail
build=$1
desktop_test=$2
source=$3
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

# The build's own record of an install (for its uninstall target) stays as it was.
export TAVRIN_INSTALL_RECORD="$work/install-record"
cmake --install "$build" --prefix "$work/prefix" > /dev/null
program="$work/prefix/lib/tavrin2011"
chmod -R a-w "$program"
mkdir "$work/home"
export HOME="$work/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME TAVRIN_DATA_DIR
export QT_QPA_PLATFORM=offscreen

for file in tavrin2011 tavrin2011.html Settings.db Crysprin.db; do
  [ -e "$program/$file" ] || { echo "not installed: $file"; exit 1; }
done
[ -x "$work/prefix/bin/tavrin2011" ] || { echo "no launcher"; exit 1; }
[ -e "$work/prefix/share/applications/tavrin2011.desktop" ] || { echo "no desktop entry"; exit 1; }

TAVRIN_INSTALLED_PROGRAM_DIR="$program" "$desktop_test"

# Every file the desktop program wrote for the user (its preference file and the per-user data
# folder) is named by its manual page's FILES, and the README names both.
files=$(MANWIDTH=200 man -l "$work/prefix/share/man/man1/tavrin2011.1.gz" 2> /dev/null | sed -n '/^FILES$/,/^[A-Z]/p')
written=$(cd "$HOME" && find . -type f | sed 's|^\./|~/|')
[ -n "$written" ] || { echo "the desktop program wrote nothing for the user"; exit 1; }
while IFS= read -r file; do
  named=no
  for entry in $(grep -o '~/[^ ]*' <<< "$files"); do
    [[ $file == "$entry" || ( $entry == */ && $file == "$entry"* ) ]] && named=yes
  done
  [ $named = yes ] || { echo "tavrin2011.1 does not name $file in FILES"; exit 1; }
done <<< "$written"
for name in "~/.config/Tavrin/Tavrin2011.conf" "~/.local/share/Tavrin/Tavrin2011/"; do
  grep -qF "$name" <<< "$files" || { echo "tavrin2011.1 does not name $name in FILES"; exit 1; }
  grep -qF "\`$name\`" "$source/README.md" || { echo "README.md does not name $name"; exit 1; }
done

# The command-line tool finds the user's settings and prints into the user's report database.
cli="$work/prefix/bin/tavrin-cli"
json=$("$cli" monthly Age=40 Salary=10000 --json)
echo "$json" | grep -q '"UifEmployee": *100\(\.00\)\?[,}]' || { echo "tavrin-cli did not read the settings: $json"; exit 1; }
"$cli" monthly Age=40 Salary=10000 --report "$work/monthly.pdf" --name "Installed Employee"
[ -s "$work/monthly.pdf" ] || { echo "no PDF written"; exit 1; }
userdb="$HOME/.local/share/Tavrin/Tavrin2011/Crysprin.db"
[ "$(sqlite3 "$userdb" 'SELECT TotalNum FROM IRP5Mon')" = "945.0" ] || { echo "no record in $userdb"; exit 1; }
echo "install check passed"
