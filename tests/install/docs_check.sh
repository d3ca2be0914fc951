#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built manual pages and bash completion name what --help names, show without warnings
# and complete; both programs answer --version and --help, and the desktop program refuses an
# option it does not know while Qt's own still work.
# Usage: docs_check.sh DOCS_FOLDER TAVRIN_CLI TAVRIN2011 VERSION
set -euo pipefail
docs=$1
cli=$2
desktop=$3
version=$4
fail() { echo "docs check: $*" >&2; exit 1; }

for page in tavrin-cli tavrin2011; do
  warnings=$(MANWIDTH=80 man --warnings -l "$docs/$page.1" 2>&1 > /dev/null) || fail "man cannot show $page.1"
  [ -z "$warnings" ] || fail "man warns about $page.1: $warnings"
done

# Every calculator, as --help lists them, and each of its inputs, as its own --help lists them,
# has its entry in the page.
help=$("$cli" --help)
calculators=()
while IFS= read -r line; do
  [[ $line =~ ^\ \ ([a-z-]+):\  ]] && calculators+=("${BASH_REMATCH[1]}")
done <<< "$help"
[ ${#calculators[@]} -gt 0 ] || fail "no calculators in --help"
for calculator in "${calculators[@]}"; do
  grep -qxF ".SS $calculator" "$docs/tavrin-cli.1" || fail "no section for $calculator in tavrin-cli.1"
  inputs=0
  while IFS= read -r line; do
    if [[ $line =~ ^\ \ ([A-Za-z0-9]+):\  ]]; then
      grep -qx "\\\\fB${BASH_REMATCH[1]}\\\\fR" "$docs/tavrin-cli.1" || fail "no entry for ${BASH_REMATCH[1]} in tavrin-cli.1"
      inputs=$((inputs + 1))
    fi
  done < <("$cli" "$calculator" --help)
  [ $inputs -gt 0 ] || fail "$calculator --help lists no inputs"
done

# Every help text fits a terminal of 80 columns, and no line ends in a space.
check_width() {
  local name=$1 text=$2 line
  while IFS= read -r line; do
    [ ${#line} -le 80 ] || fail "$name: a line of ${#line} columns: $line"
    [[ $line != *' ' ]] || fail "$name: a line ends in a space: \"$line\""
  done <<< "$text"
}
check_width "tavrin-cli --help" "$help"
check_width "tavrin2011 --help" "$(env -u DISPLAY -u WAYLAND_DISPLAY "$desktop" --help)"
for calculator in "${calculators[@]}"; do
  check_width "tavrin-cli $calculator --help" "$("$cli" "$calculator" --help)"
done

# The completion offers calculators, options and each calculator's inputs, and file and folder
# names as bash-completion does: a name with a space as one word, a folder marked to get its
# '/', only the endings the option takes. It runs as bash-completion loads it, in a folder
# holding such names. compopt is recorded: readline adds the '/' when names are files.
names=$(mktemp -d)
trap 'rm -rf "$names"' EXIT
mkdir "$names/examples" "$names/old.csv.d"
touch "$names/staff list.csv" "$names/book.xlsx" "$names/sheet.ods" "$names/notes.txt" "$names/monthly.pdf" \
  "$names/page.html" "$names/letter.odt" "$names/SHOUT.CSV"
complete_words() {
  (cd "$names" && bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"; shift
    compopt() { local IFS=" "; options+=" $*"; }
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _tavrin_cli; printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort; [ -z "${options-}" ] || echo "compopt:$options"' \
    completion "$docs/tavrin-cli.bash" "$@" 2> /dev/null)
}
expect() {
  local wanted=$1 said
  shift
  said=$(complete_words "$@")
  [ "$said" = "$(printf "%b" "$wanted")" ] || fail "completing \"$*\" offers \"$said\", not \"$(printf "%b" "$wanted")\""
}
expect company-house tavrin-cli company-h
expect 'Salary=\ncompopt: -o nospace' tavrin-cli monthly Sal
expect --data-dir tavrin-cli --data-d
expect af tavrin-cli monthly --language a
expect 'staff list.csv\ncompopt: -o filenames' tavrin-cli monthly --csv staf
expect 'examples\ncompopt: -o filenames' tavrin-cli monthly --csv exa
expect 'SHOUT.CSV\nbook.xlsx\nexamples\nold.csv.d\nsheet.ods\nstaff list.csv\ncompopt: -o filenames' tavrin-cli monthly --csv ''
expect 'examples\nletter.odt\nmonthly.pdf\nold.csv.d\npage.html\ncompopt: -o filenames' tavrin-cli monthly Salary=1 --report ''
expect 'book.xlsx\nexamples\nold.csv.d\ncompopt: -o filenames' tavrin-cli monthly --xlsx ''
expect 'examples\nold.csv.d\ncompopt: -o filenames' tavrin-cli monthly --data-dir ''
expect 'Salary=\ncompopt: -o nospace' tavrin-cli --csv 'staff\ list.csv' monthly Sal
bash -c "source '$docs/tavrin-cli.bash' && complete -p tavrin-cli" > /dev/null || fail "complete -p tavrin-cli"

# --version and --help on standard output, without a display.
for program in "$cli" "$desktop"; do
  name=$(basename "$program")
  [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)" = "$name (Tavrin 2011) $version" ] || fail "$name --version"
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep -q -- --version || fail "$name --help names no --version"
done
set +e
err=$(QT_QPA_PLATFORM= "$desktop" -platform offscreen --bogus 2>&1 > /dev/null)
status=$?
set -e
[ $status -eq 2 ] || fail "an unknown option ends with status $status, not 2"
grep -qxF "tavrin2011: --bogus: not an option (see tavrin2011 --help)" <<< "$err" || fail "an unknown option says \"$err\""
echo "docs check passed"
