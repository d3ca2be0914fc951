#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes examples/staff.xlsx and examples/staff.ods from examples/staff.csv: the same staff list
# as a workbook, its amounts as number cells, its dates as date cells shown dd/mm/yyyy, the
# employee numbers and names as text. The files come out the same on every run.
#   scripts/make_staff_workbooks.py [examples folder]
import csv
import datetime
import io
import os
import sys
import zipfile
from xml.sax.saxutils import escape, quoteattr

import openpyxl

folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples")
with open(os.path.join(folder, "staff.csv"), newline="", encoding="utf-8") as source:
    table = list(csv.reader(source))
header, rows = table[0], table[1:]
TEXT_COLUMNS = {"EmployeeNo", "Name"}
FIXED_TIME = (2010, 3, 1, 0, 0, 0)


def typed(column, text):
    """The cell's value: None (no cell), a date, a number or the text."""
    if text == "":
        return None
    if column in TEXT_COLUMNS:
        return text
    if "/" in text:
        day, month, year = (int(part) for part in text.split("/"))
        return datetime.date(year, month, day)
    return float(text) if "." in text else int(text)


def write_zip(path, parts):
    """Writes the parts with fixed times, the first one stored (an OpenDocument's mimetype)."""
    with zipfile.ZipFile(path, "w") as archive:
        for index, (name, data) in enumerate(parts):
            info = zipfile.ZipInfo(name, FIXED_TIME)
            info.compress_type = zipfile.ZIP_STORED if index == 0 and name == "mimetype" else zipfile.ZIP_DEFLATED
            archive.writestr(info, data)


def make_xlsx(path):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Staff"
    sheet.append(header)
    for row in rows:
        sheet.append([typed(column, text) for column, text in zip(header, row)])
    for cells in sheet.iter_rows(min_row=2):
        for cell in cells:
            if isinstance(cell.value, datetime.date):
                cell.number_format = "dd/mm/yyyy"
    for column, name in enumerate(header, start=1):
        sheet.column_dimensions[openpyxl.utils.get_column_letter(column)].width = max(12, len(name) + 2)
    book.properties.created = book.properties.modified = datetime.datetime(*FIXED_TIME)
    written = io.BytesIO()
    book.save(written)
    with zipfile.ZipFile(written) as archive:
        write_zip(path, [(info.filename, archive.read(info)) for info in archive.infolist()])


def ods_cell(value):
    if value is None:
        return "<table:table-cell/>"
    if isinstance(value, datetime.date):
        return ('<table:table-cell table:style-name="ce1" office:value-type="date" office:date-value="%s">'
                "<text:p>%s</text:p></table:table-cell>" % (value.isoformat(), value.strftime("%d/%m/%Y")))
    if isinstance(value, (int, float)):
        return ('<table:table-cell office:value-type="float" office:value="%s"><text:p>%s</text:p></table:table-cell>'
                % (value, value))
    return '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % escape(value)


def make_ods(path):
    lines = ["<table:table-row>" + "".join(ods_cell(name) for name in header) + "</table:table-row>"]
    for row in rows:
        lines.append("<table:table-row>" + "".join(ods_cell(typed(column, text)) for column, text in zip(header, row))
                     + "</table:table-row>")
    content = (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
        'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
        'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
        'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
        'xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" '
        'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.3">'
        "<office:automatic-styles>"
        '<number:date-style style:name="N1"><number:day number:style="long"/><number:text>/</number:text>'
        '<number:month number:style="long"/><number:text>/</number:text><number:year number:style="long"/>'
        "</number:date-style>"
        '<style:style style:name="ce1" style:family="table-cell" style:parent-style-name="Default" '
        'style:data-style-name="N1"/>'
        "</office:automatic-styles><office:body><office:spreadsheet>"
        "<table:table table:name=%s>" % quoteattr("Staff")
        + '<table:table-column table:number-columns-repeated="%d"/>' % len(header)
        + "\n".join(lines)
        + "</table:table></office:spreadsheet></office:body></office:document-content>")
    manifest = (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">'
        '<manifest:file-entry manifest:full-path="/" manifest:version="1.3" '
        'manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>'
        '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
        "</manifest:manifest>")
    write_zip(path, [("mimetype", "application/vnd.oasis.opendocument.spreadsheet"),
                     ("META-INF/manifest.xml", manifest), ("content.xml", content)])


make_xlsx(os.path.join(folder, "staff.xlsx"))
make_ods(os.path.join(folder, "staff.ods"))
