#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints a workbook as JSON for the tests: each sheet's name, frozen cell, column widths and
# every cell's value, type (n number, s text, d date), number format and boldness.
import json
import sys

import openpyxl
from openpyxl.utils import get_column_letter

book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    rows = []
    for row in sheet.iter_rows():
        rows.append([{"v": cell.value.isoformat() if cell.data_type == "d" else cell.value,
                      "t": cell.data_type, "f": cell.number_format, "b": bool(cell.font.b)} for cell in row])
    widths = [sheet.column_dimensions[get_column_letter(i + 1)].width for i in range(sheet.max_column)]
    sheets.append({"name": sheet.title, "freeze": sheet.freeze_panes, "widths": widths, "rows": rows})
json.dump({"sheets": sheets}, sys.stdout)
