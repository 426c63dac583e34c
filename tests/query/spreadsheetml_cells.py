# Reads an Excel 2003 XML workbook with the standard library's namespace-aware
# ElementTree and prints, per worksheet, its name and every cell with data as
# "row<TAB>column<TAB>type<TAB>text<TAB>merge-across<TAB>merge-down" (sheet row and
# column from 1, the Index attribute followed as a spreadsheet program does), the text
# with backslash, quote, tab, line feed and carriage return escaped as in JSON.
import json
import sys
import xml.etree.ElementTree as ET

SS = "urn:schemas-microsoft-com:office:spreadsheet"


def q(name):
    return "{%s}%s" % (SS, name)


root = ET.parse(sys.argv[1]).getroot()
assert root.tag == q("Workbook"), root.tag
for sheet in root.iter(q("Worksheet")):
    print("sheet\t" + sheet.get(q("Name")))
    for r, row in enumerate(sheet.iter(q("Row")), start=1):
        column = 0
        for cell in row.findall(q("Cell")):
            index = cell.get(q("Index"))
            column = int(index) if index else column + 1
            data = cell.find(q("Data"))
            if data is not None:
                print("\t".join([str(r), str(column), data.get(q("Type")), json.dumps(data.text or "", ensure_ascii=False)[1:-1],
                                 cell.get(q("MergeAcross"), "0"), cell.get(q("MergeDown"), "0")]))
            column += int(cell.get(q("MergeAcross"), "0"))
