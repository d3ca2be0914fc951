#!/bin/sh
# Times tavrin-cli --csv on monthly rows and on monthly gross-up rows, and in the same run one
# awk pass that reads every line of the same files, on a temporary data folder; prints rows
# per second and each batch's time as a ratio to the awk pass (goals on 1 000 000 rows:
# monthly within 2x, gross-up within 10x).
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
