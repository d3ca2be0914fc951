#!/bin/sh
# Times tavrin-cli --csv on 100 000 monthly rows and 100 000 monthly gross-up rows, on a
# temporary data folder, and prints rows per second.
#   bench/cli_batch.sh [build/bin/tavrin-cli] [rows]
set -eu
cli=$(readlink -f "${1:-build/bin/tavrin-cli}")
rows=${2:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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

run() {
    start=$(date +%s.%N)
    status=0
    "$cli" "$1" --csv "$2" --data-dir "$work" > "$work/out.csv" || status=$?
    end=$(date +%s.%N)
    written=$(($(wc -l < "$work/out.csv") - 1))
    failed=$(awk -F, 'NR > 1 && $NF != "" { n++ } END { print n + 0 }' "$work/out.csv")
    awk -v s="$start" -v e="$end" -v r="$written" -v c="$1" -v f="$failed" -v x="$status" 'BEGIN {
        printf "%-16s %7d rows in %7.3f s: %10.0f rows/s (rows failed: %d, exit status %d)\n", c, r, e - s, r / (e - s), f, x }'
}

run monthly "$work/monthly.csv"
run grossup-monthly "$work/grossup.csv"
