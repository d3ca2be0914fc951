#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when anything but a front end picks the tax year itself. The calculations, shown
# figures, working, records, panels and messages are handed the year they work for; only the
# places below ask for the program's one year (CurrentTaxYear) and hand it on.
# Usage: check_one_year.sh <src folder>
cd "$1" || exit 2

status=0
for file in $(grep -rl 'CurrentTaxYear()' --include='*.h' --include='*.cpp' .); do
    case "${file#./}" in
    taxyear/TaxYear.h) ;;                        # where it is defined
    taxyear/CalculatorDescription.cpp | */*Descriptions.cpp) ;;  # the inputs' dates and limits
    widgets/CalculatorWindow.h | widgets/DateField.cpp) ;;      # the windows
    calculators/CalculatorRun.h | cli/* | shell/*) ;;           # tavrin-cli, the desktop's frame
    *)
        grep -n 'CurrentTaxYear()' "$file" | sed "s|^|${file#./}:|"
        status=1
        ;;
    esac
done
[ $status = 0 ] || echo "These pick the tax year themselves: hand them the year instead."
exit $status
