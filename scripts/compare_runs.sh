#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs two builds' tavrin-cli over the same random staff files, every calculator, and says
# whether their outputs are byte-identical: the batch's CSV with its totals, and its JSON Lines
# with the working, as shown and unrounded; and the printouts (as web pages, with the working)
# of the first rows, one run each.
# Each build's folder holds its tavrin-cli and the two databases it starts from.
#   [SEED=N] [PRINTOUTS=N] scripts/compare_runs.sh OLD_BUILD_BIN NEW_BUILD_BIN [ROWS]
set -eu
old=$1/tavrin-cli new=$2/tavrin-cli rows=${3:-20000}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
calculators=$("$new" --help | awk '/^Calculators/{on=1;next} on&&/^  [a-z]/{sub(":","",$1);print $1} on&&/^$/{exit}')
for calculator in $calculators; do
    python3 "$here/random_staff.py" "$new" "$calculator" "$rows" "${SEED:-2011}" > "$work/staff.csv"
    for build in old new; do
        cli=$old; [ "$build" = new ] && cli=$new
        folder=$1; [ "$build" = new ] && folder=$2
        mkdir -p "$work/$build"
        cp "$folder/Settings.db" "$folder/Crysprin.db" "$work/$build/"
        "$cli" "$calculator" --data-dir "$work/$build" --batch "$work/staff.csv" --keep Employee \
            --totals "$work/$build/$calculator.totals.csv" > "$work/$build/$calculator.csv" || true
        "$cli" "$calculator" --data-dir "$work/$build" --batch "$work/staff.csv" --keep Employee --json \
            > "$work/$build/$calculator.jsonl" || true
        "$cli" "$calculator" --data-dir "$work/$build" --batch "$work/staff.csv" --keep Employee --json --exact \
            > "$work/$build/$calculator.exact.jsonl" || true
    done
    python3 "$here/random_staff.py" "$new" "$calculator" "${PRINTOUTS:-25}" "${SEED:-2011}" --args > "$work/rows.txt"
    for build in old new; do
        cli=$old; [ "$build" = new ] && cli=$new
        row=0
        while IFS= read -r line; do
            row=$((row + 1))
            rm -f "$work/$build/$row.html"
            (IFS=$(printf '\t'); set -f; "$cli" "$calculator" $line --data-dir "$work/$build" --report "$work/$build/$row.html" \
                --working --name "Row $row" > /dev/null 2>&1) || true
            cat "$work/$build/$row.html" 2>/dev/null || echo "row $row: no printout"
        done < "$work/rows.txt" > "$work/$build/$calculator.printouts"
    done
    for part in csv totals.csv jsonl exact.jsonl printouts; do
        if [ ! -s "$work/new/$calculator.$part" ]; then
            echo "$calculator.$part: EMPTY"; status=1
        elif cmp -s "$work/old/$calculator.$part" "$work/new/$calculator.$part"; then
            echo "$calculator.$part: identical ($(wc -l < "$work/new/$calculator.$part") lines)"
        else
            echo "$calculator.$part: DIFFERENT"; status=1
            diff "$work/old/$calculator.$part" "$work/new/$calculator.$part" | head -5
        fi
    done
done
exit $status
