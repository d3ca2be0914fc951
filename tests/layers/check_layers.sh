#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file includes one from a layer above its own, when a calculation
# includes Qt, or when the command line reaches a window (it links no Qt Widgets).
# Usage: check_layers.sh <src folder>
cd "$1" || exit 2

# The layer of a file under src/; the first pattern that matches wins.
# 1 calculations  2 stores and the report engine  3 printout records (and the calculators
# without their windows, which make them; the batch)  4 windows  5 front ends
layer() {
    case "$1" in
    shell/* | cli/*) echo 5 ;;
    stores/* | reports/*) echo 2 ;;
    batch/*) echo 3 ;;
    widgets/* | printing/* | payroll/* | */*Window* | */*Panel* | */*Print.* | benefits/EitherOrPair.* | benefits/SinglePaymentRule.* | \
        benefits/TravelSlotFields.*) echo 4 ;;
    payperiod/PayPeriodRecords.* | benefits/BenefitRecords.* | salarypackage/SalaryPackageRecord.* | \
        salarypackage/SalaryPackageFigures.* | */*Runs.* | calculators/CalculatorRun.*) echo 3 ;;
    taxyear/* | payperiod/* | salarypackage/* | benefits/* | calculators/*) echo 1 ;;
    *) echo "unknown" ;;
    esac
}

status=0
for file in */*.h */*.cpp; do
    own=$(layer "$file")
    if [ "$own" = unknown ]; then
        echo "$file: no layer in the table of check_layers.sh"
        status=1
        continue
    fi
    if [ "$own" = 1 ] && grep -q '^#include <Q' "$file"; then
        echo "$file: a calculation includes Qt"
        status=1
    fi
    for included in $(sed -n 's/^#include "\([^"]*\.h\)"$/\1/p' "$file"); do
        case "$included" in
        */*) ;;
        *) included="$(dirname "$file")/$included" ;;
        esac
        [ -e "$included" ] || continue  # a generated header
        theirs=$(layer "$included")
        if [ "$theirs" != unknown ] && [ "$theirs" -gt "$own" ]; then
            echo "$file (layer $own) includes $included (layer $theirs)"
            status=1
        fi
        case "$file" in
        cli/*) if [ "$theirs" = 4 ]; then
            echo "$file (the command line) includes $included (a window)"
            status=1
        fi ;;
        esac
    done
done
exit $status
