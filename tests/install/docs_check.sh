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

# Every calculator and each of its inputs, as --help lists them, has its entry in the page.
help=$("$cli" --help)
calculator=
while IFS= read -r line; do
  if [[ $line =~ ^\ \ ([a-z-]+):\  ]]; then
    calculator=${BASH_REMATCH[1]}
    grep -qxF ".SS $calculator" "$docs/tavrin-cli.1" || fail "no section for $calculator in tavrin-cli.1"
  elif [[ -n $calculator && $line =~ ^\ \ \ \ ([A-Za-z0-9]+):\  && ${BASH_REMATCH[1]} != outputs ]]; then
    grep -qx "\\\\fB${BASH_REMATCH[1]}\\\\fR" "$docs/tavrin-cli.1" || fail "no entry for ${BASH_REMATCH[1]} in tavrin-cli.1"
  fi
done <<< "$help"
[ -n "$calculator" ] || fail "no calculators in --help"

# The completion offers calculators, options and each calculator's inputs.
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _tavrin_cli; printf "%s\n" "${COMPREPLY[@]}"' \
    completion "$docs/tavrin-cli.bash" "$@" 2> /dev/null
}
[ "$(complete_words tavrin-cli company-h)" = company-house ] || fail "no calculator completed"
[ "$(complete_words tavrin-cli monthly Sal)" = Salary= ] || fail "no input completed"
[ "$(complete_words tavrin-cli --data-d)" = --data-dir ] || fail "no option completed"
[ "$(complete_words tavrin-cli monthly --language a)" = af ] || fail "no language completed"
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
