#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Times tavrin-cli --csv on monthly rows and on monthly gross-up rows, and in the same run one
# awk pass that reads every line of the same files, on a temporary data folder; prints rows
# per second and each batch's time as a ratio to the awk pass (goals on 1 000 000 rows:
# monthly within 2x, gross-up within 10x). Then the monthly rows to a workbook (--xlsx) beside
# the same batch to CSV, each with its peak resident memory from GNU time (Debian package
# time; goals: within 5x the CSV's time, under 200 MB).
#   bench/cli_batch.sh [build/bin/tavrin-cli] [rows]
set -eu
cli=$(readlink -f "${1:-build/bin/tavrin-cli}")
rows=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$(dirname "$cli")/Settings.db" "$(dirname "$cli")/Crysprin.db" "$work/"

# Salaries and nets spread over the usual range, some with a bonus, medical aid or pension.
awk -v n="$rows" 'BEGIN {
    print "Age,Salary,Commissions,Bonus,TravelAllowance,MedicalAid,Pension,RetirementAnnuity";
    for (i = 0; i < n; i++)
        printf "%d,%d,%d,%d,%d,%d,%d,%d\n", 20 + i % 50, 3000 + (i * 37) % 60000, (i % 7) * 250, (i % 12 == 0) ? 5000 : 0,
               (i % 5 == 0) ? 2000 : 0, (i % 3) * 400, (i % 4) * 300, (i % 6) * 200;
}' > "$work/monthly.csv"
awk -v n="$rows" 'BEGIN {
    print "Age,NetRequired,MedAidEmployee,MainMembers,ExtraMembers,PensionRate,EmployerPensionRate";
    for (i = 0; i < n; i++)
        printf "%d,%d,%d,%d,%d,%s,%s\n", 20 + i % 50, 3000 + (i * 37) % 40000, (i % 3) * 500, i % 3, i % 4,
               (i % 2) ? "7.5" : "0", (i % 2) ? "10" : "0";
}' > "$work/grossup.csv"

now() { date +%s.%N; }

# One pass of awk over a file: the yardstick.
awk_seconds() {
    start=$(now)
    awk -F, '{s+=$2} END {print s}' "$1" > /dev/null
    end=$(now)
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }'
}

run() {
    yardstick=$(awk_seconds "$2")
    start=$(now)
    status=0
    "$cli" "$1" --csv "$2" --data-dir "$work" > "$work/out.csv" || status=$?
    end=$(now)
    written=$(($(wc -l < "$work/out.csv") - 1))
    failed=$(awk -F, 'NR > 1 && $NF != "" { n++ } END { print n + 0 }' "$work/out.csv")
    awk -v s="$start" -v e="$end" -v r="$written" -v c="$1" -v f="$failed" -v x="$status" -v a="$yardstick" 'BEGIN {
        printf "%-16s %8d rows in %7.3f s: %10.0f rows/s (rows failed: %d, exit status %d); awk pass %.3f s, ratio %.2f\n",
               c, r, e - s, r / (e - s), f, x, a, (e - s) / a }'
}

run monthly "$work/monthly.csv"
run grossup-monthly "$work/grossup.csv"

# The same monthly batch to CSV and to a workbook: elapsed seconds and peak resident memory.
measure() {
    /usr/bin/time -f '%e %M' -o "$work/time" "$cli" monthly --csv "$work/monthly.csv" --data-dir "$work" "$@" > "$work/out.csv" || true
    cat "$work/time"
}
if [ -x /usr/bin/time ]; then
    csv=$(measure)
    xlsx=$(measure --xlsx "$work/out.xlsx")
    awk -v c="$csv" -v x="$xlsx" -v r="$rows" -v size="$(wc -c < "$work/out.xlsx")" 'BEGIN {
        split(c, a, " "); split(x, b, " ");
        printf "monthly to CSV   %8d rows in %7.2f s, peak %6.1f MB resident\n", r, a[1], a[2] / 1024;
        printf "monthly to xlsx  %8d rows in %7.2f s, peak %6.1f MB resident, %.1f MB file; ratio to CSV %.2f\n",
               r, b[1], b[2] / 1024, size / 1048576, b[1] / a[1] }'
else
    echo "monthly to xlsx: /usr/bin/time (Debian package time) is needed to measure it"
fi
