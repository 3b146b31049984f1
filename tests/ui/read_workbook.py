"""Prints an Excel workbook as JSON, for the export test to compare.

usage: read_workbook.py WORKBOOK
Exits with 77 when openpyxl is not installed, which the test takes as a skip.
"""
import json
import sys

try:
    import openpyxl
except ImportError:
    sys.exit(77)

book = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": book.sheetnames}
for sheet in book.worksheets:
    cells = {}
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            cells[cell.coordinate] = {
                "value": cell.value,
                "format": cell.number_format,
                "bold": bool(cell.font.b),
                "rotation": cell.alignment.textRotation or 0,
            }
    out[sheet.title] = {
        "freeze": sheet.freeze_panes,
        "cells": cells,
        "widths": {key: dim.width for key, dim in sheet.column_dimensions.items()},
        "merged": sorted(str(cells) for cells in sheet.merged_cells.ranges),
        "printTitleRows": sheet.print_title_rows or "",
        "printArea": sheet.print_area or "",
        "landscape": sheet.page_setup.orientation == "landscape",
        "fitToWidth": sheet.page_setup.fitToWidth,
        "paper": sheet.page_setup.paperSize,
    }
json.dump(out, sys.stdout, ensure_ascii=False)
