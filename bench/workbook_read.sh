#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Times reading a monthly staff workbook (.xlsx, made by openpyxl) three ways, side by side in one
# run: (a) openpyxl's read-only mode iterating every row, (b) tavrin-cli's batch reading and
# calculating it (goal: b within a tenth of a), and the workbook reader alone (bench_workbook,
# beside tavrin-cli). Then the reader alone over a workbook of 1 048 576 rows, with its peak
# resident memory (bounded by a row, not by the sheet).
#   bench/workbook_read.sh [build/bin/tavrin-cli] [rows]
set -eu
cli=$(readlink -f "${1:-build/bin/tavrin-cli}")
rows=${2:-100000}
bin=$(dirname "$cli")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$bin/Settings.db" "$bin/Crysprin.db" "$work/"

# The Debian interpreter, where python3-openpyxl is installed, before any other python3.
python=
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import openpyxl' 2>/dev/null; then
        python=$candidate
        break
    fi
done
if [ -z "$python" ]; then
    echo "workbook_read: openpyxl (Debian package python3-openpyxl) is needed to make and read the workbook" >&2
    exit 1
fi

now() { date +%s.%N; }
seconds() { awk -v s="$1" -v e="$2" 'BEGIN { printf "%.3f", e - s }'; }

# The staff list of examples/staff.csv grown to `rows` employees: numbers as number cells, the
# start and end of a month's employment as date cells for one employee in twenty.
"$python" - "$work/staff.xlsx" "$rows" <<'PYTHON'
import datetime
import sys

import openpyxl
from openpyxl.cell import WriteOnlyCell

path, rows = sys.argv[1], int(sys.argv[2])
book = openpyxl.Workbook(write_only=True)
sheet = book.create_sheet("Staff")
sheet.append(["EmployeeNo", "Name", "Age", "Salary", "Commissions", "Bonus", "TravelAllowance", "MedicalAid",
              "Pension", "RetirementAnnuity", "StartDate", "EndDate"])
names = ["Thandi Nkosi", "van der Merwe, Pieter", "Lerato Mokoena", "Johan Botha", "Ayesha Patel", "Sipho Dlamini"]
for i in range(rows):
    row = ["E%06d" % (i + 1), names[i % len(names)], 20 + i % 50, 3000 + (i * 37) % 60000, (i % 7) * 250,
           5000 if i % 12 == 0 else 0, 2000 if i % 5 == 0 else 0, (i % 3) * 400, (i % 4) * 300, (i % 6) * 200]
    if i % 20 == 0:
        for day in (datetime.date(2010, 3, 1), datetime.date(2010, 3, 19)):
            cell = WriteOnlyCell(sheet, value=day)
            cell.number_format = "dd/mm/yyyy"
            row.append(cell)
    sheet.append(row)
book.save(path)
PYTHON

start=$(now)
"$python" -c '
import sys
import openpyxl
book = openpyxl.load_workbook(sys.argv[1], read_only=True)
rows = sum(1 for row in book.active.iter_rows(values_only=True))
' "$work/staff.xlsx"
end=$(now)
openpyxl=$(seconds "$start" "$end")
echo "openpyxl read-only   $rows rows in $openpyxl s"

if "$cli" --help 2>&1 | grep -q -- '--batch'; then
    start=$(now)
    status=0
    "$cli" monthly --batch "$work/staff.xlsx" --keep EmployeeNo,Name --data-dir "$work" > "$work/out.csv" || status=$?
    end=$(now)
    batch=$(seconds "$start" "$end")
    awk -v b="$batch" -v a="$openpyxl" -v r="$rows" -v x="$status" 'BEGIN {
        printf "tavrin-cli --batch   %d rows in %s s (exit status %d); ratio to openpyxl %.3f (goal: at most 0.1)\n",
               r, b, x, b / a }'
else
    echo "tavrin-cli --batch: this tavrin-cli has no --batch option yet, so the batch is not timed"
fi

if [ -x "$bin/bench_workbook" ]; then
    "$bin/bench_workbook" "$work/staff.xlsx" | awk -v a="$openpyxl" '{ print } match($0, /in +[0-9.]+ s/) {
        split(substr($0, RSTART, RLENGTH), t, " "); printf "reader alone: ratio to openpyxl %.3f\n", t[2] / a }'
    "$bin/bench_workbook" --make 1048576 "$work/full.xlsx"
    "$bin/bench_workbook" "$work/full.xlsx"
else
    echo "bench_workbook: not built beside $cli"
fi
