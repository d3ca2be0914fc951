#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix, makes the installed program's folder read-only,
# and checks that the desktop program and the command-line tool work with the user's own data.
set -euo pipefail
build=$1
desktop_test=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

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

# The command-line tool finds the user's settings and prints into the user's report database.
cli="$work/prefix/bin/tavrin-cli"
json=$("$cli" monthly Age=40 Salary=10000 --json)
echo "$json" | grep -q '"UifEmployee": *100[,}]' || { echo "tavrin-cli did not read the settings: $json"; exit 1; }
"$cli" monthly Age=40 Salary=10000 --report "$work/monthly.pdf" --name "Installed Employee"
[ -s "$work/monthly.pdf" ] || { echo "no PDF written"; exit 1; }
userdb="$HOME/.local/share/Tavrin/Tavrin2011/Crysprin.db"
[ "$(sqlite3 "$userdb" 'SELECT TotalNum FROM IRP5Mon')" = "945.0" ] || { echo "no record in $userdb"; exit 1; }
echo "install check passed"
