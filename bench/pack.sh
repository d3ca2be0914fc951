#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the printouts of a monthly staff list of 1 000 rows (unless told) written into one PDF,
#   tavrin-cli monthly --batch FILE --keep Name --name-column Name --report pack.pdf
# beside one `tavrin-cli monthly NAME=VALUE ... --name NAME --report one.pdf` run a row, on a
# temporary data folder holding copies of the databases, and prints both times, their ratio
# (goal: at most 1/3) and the pack's peak resident memory from GNU time (Debian package time).
#   bench/pack.sh [build/bin/tavrin-cli] [rows]
set -eu
cli=$(readlink -f "${1:-build/bin/tavrin-cli}")
rows=${2:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$(dirname "$cli")/Settings.db" "$(dirname "$cli")/Crysprin.db" "$work/"
if [ ! -x /usr/bin/time ]; then
    echo "bench/pack.sh: /usr/bin/time (Debian package time) is needed to measure the pack's memory" >&2
    exit 1
fi

# Salaries spread over the usual range, some with a bonus, medical aid or pension.
awk -v n="$rows" 'BEGIN {
    print "Name,Age,Salary,Commissions,Bonus,TravelAllowance,MedicalAid,Pension,RetirementAnnuity";
    for (i = 0; i < n; i++)
        printf "Employee %05d,%d,%d,%d,%d,%d,%d,%d,%d\n", i + 1, 20 + i % 50, 3000 + (i * 37) % 60000, (i % 7) * 250,
               (i % 12 == 0) ? 5000 : 0, (i % 5 == 0) ? 2000 : 0, (i % 3) * 400, (i % 4) * 300, (i % 6) * 200;
}' > "$work/staff.csv"

pack() {
    "$cli" monthly --batch "$1" --keep Name --name-column Name --report "$2" --data-dir "$work" > "$work/pack.out" 2> "$work/pack.err"
}

# The pack first on two rows: a tavrin-cli without it says so, and the comparison stops there.
head -n 3 "$work/staff.csv" > "$work/two.csv"
if ! pack "$work/two.csv" "$work/two.pdf" || [ ! -s "$work/two.pdf" ]; then
    echo "bench/pack.sh: this tavrin-cli does not write a batch's printouts into one PDF (--batch FILE --report PACK.pdf):" >&2
    cat "$work/pack.err" >&2
    exit 1
fi

now() { date +%s.%N; }

start=$(now)
/usr/bin/time -v -o "$work/time" "$cli" monthly --batch "$work/staff.csv" --keep Name --name-column Name --report "$work/pack.pdf" \
    --data-dir "$work" > "$work/pack.out" 2> "$work/pack.err" || { cat "$work/pack.err" >&2; exit 1; }
end=$(now)
packed=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }')
peak=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time")
pages=$(pdfinfo "$work/pack.pdf" 2> /dev/null | awk '/^Pages:/ { print $2 }')

start=$(now)
tail -n +2 "$work/staff.csv" | while IFS=, read -r name age salary commissions bonus travel medical pension annuity; do
    "$cli" monthly "Age=$age" "Salary=$salary" "Commissions=$commissions" "Bonus=$bonus" "TravelAllowance=$travel" \
        "MedicalAid=$medical" "Pension=$pension" "RetirementAnnuity=$annuity" --name "$name" --report "$work/one.pdf" \
        --data-dir "$work" > /dev/null
done
end=$(now)
separate=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }')

awk -v r="$rows" -v p="$packed" -v s="$separate" -v m="$peak" -v g="${pages:-?}" 'BEGIN {
    printf "one PDF pack       %6d printouts in %8.2f s (%s pages), peak %6.1f MB resident\n", r, p, g, m / 1024;
    printf "separate --report  %6d runs      in %8.2f s\n", r, s;
    printf "pack / separate    %8.3f (goal: at most 0.333)\n", p / s }'
