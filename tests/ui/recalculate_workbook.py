"""Changes one cell of a workbook's first sheet and has LibreOffice work the
formulas out again, then prints every sheet's values as JSON.

usage: recalculate_workbook.py WORKBOOK CELL VALUE
Every formula's remembered value is dropped first, so that each value printed
is LibreOffice's own. Exits with 77 where LibreOffice is not installed, which
the test takes as a skip.
"""
import csv
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

office = shutil.which("soffice") or shutil.which("libreoffice")
if not office:
    sys.exit(77)
source, cell, value = sys.argv[1:4]
work = tempfile.mkdtemp()
book = os.path.join(work, "book.xlsx")
with zipfile.ZipFile(source) as given, zipfile.ZipFile(book, "w", zipfile.ZIP_DEFLATED) as changed:
    for entry in given.infolist():
        data = given.read(entry.filename)
        if entry.filename.startswith("xl/worksheets/sheet"):
            text = data.decode("utf-8")
            if entry.filename.endswith("/sheet1.xml"):
                text, count = re.subn(r'(<c r="%s"[^>]*>)<v>[^<]*</v>' % cell,
                                      r"\g<1><v>%s</v>" % value, text)
                if count != 1:
                    sys.exit("no number in cell " + cell)
            text = re.sub(r"(<f>[^<]*</f>)<v>[^<]*</v>", r"\1", text)
            data = text.encode("utf-8")
        changed.writestr(entry, data)
# Values as they are, with a decimal point, every sheet to its own file.
subprocess.run([office, "--headless", "-env:UserInstallation=file://" + work + "/profile",
                "--convert-to",
                "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false,false,false,-1",
                "--outdir", work, book],
               check=True, capture_output=True, timeout=300)
sheets = {}
for name in os.listdir(work):
    if name.startswith("book-") and name.endswith(".csv"):
        with open(os.path.join(work, name), encoding="utf-8", newline="") as table:
            sheets[name[len("book-"):-len(".csv")]] = list(csv.reader(table))
shutil.rmtree(work, ignore_errors=True)
print(json.dumps(sheets, ensure_ascii=False))
