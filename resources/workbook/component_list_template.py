#!/usr/bin/python3
# Builds the workbook template of the component list: 模板/审核计算模板.xlsx.
#
# The export fills the first sheet by the names in its header row (A to M and ID)
# and finds each list line's sheet row by its ID; the columns after ID turn the
# weights and areas of the row into prices with the unit prices of the sheet 单价.
# Usage: component_list_template.py <output.xlsx>
import sys

from openpyxl import Workbook
from openpyxl.styles import Alignment, Font, PatternFill

ID_ROWS = 300          # pre-numbered ID rows; the export adds rows past them
FIRST_ID_ROW = 3       # row 1 names the columns, row 2 says what they hold

# (header name, caption, width) of the columns the export writes, A to M, then ID.
COLUMNS = [
    ("A", "名称", 22), ("B", "长度", 9), ("C", "宽度", 9), ("D", "高度", 9),
    ("E", "展开宽", 9), ("F", "展开长/面积", 11), ("G", "料厚/平米重", 11),
    ("H", "单重(kg)", 10), ("I", "单件喷粉面积(m²)", 14), ("J", "数量", 7),
    ("K", "受粉面/单价", 11), ("L", "总重(kg)", 10), ("M", "总喷粉面积(m²)", 13),
    ("ID", "序号", 6),
]

# Price columns after ID: (header, caption, formula of row r, width).
PRICES = [
    ("总重量", "总重量(kg)", "=IF(L{r}<>\"\",L{r},H{r}*J{r})", 11),
    ("总面积", "总喷粉面积(m²)", "=IF(M{r}<>\"\",M{r},I{r}*J{r})", 13),
    ("材料费", "材料费(元)", "=ROUND(O{r}*单价!$B$2/1000,2)", 11),
    ("喷粉费", "喷粉费(元)", "=ROUND(P{r}*单价!$B$3,2)", 11),
    ("加工费", "加工费(元)", "=ROUND(O{r}*单价!$B$4,2)", 11),
    ("合计", "合计(元)", "=Q{r}+R{r}+S{r}", 12),
]

UNIT_PRICES = [
    ("钢材价格(元/吨)", 4500),
    ("喷粉价格(元/m²)", 12),
    ("加工价格(元/kg)", 1.5),
]


def letter(index):
    from openpyxl.utils import get_column_letter
    return get_column_letter(index)


def main(out):
    book = Workbook()
    sheet = book.active
    sheet.title = "Sheet1"
    head = COLUMNS + [(h, c, w) for h, c, _, w in PRICES]
    bold = Font(bold=True)
    fill = PatternFill("solid", fgColor="DDEBF7")
    for i, (name, caption, width) in enumerate(head, start=1):
        sheet.cell(row=1, column=i, value=name).font = bold
        cell = sheet.cell(row=2, column=i, value=caption)
        cell.font = bold
        cell.fill = fill
        cell.alignment = Alignment(horizontal="center", wrap_text=True)
        sheet.column_dimensions[letter(i)].width = width
    id_column = len(COLUMNS)
    for n in range(1, ID_ROWS + 1):
        r = FIRST_ID_ROW + n - 1
        sheet.cell(row=r, column=id_column, value=n)
        for k, (_, _, formula, _) in enumerate(PRICES):
            sheet.cell(row=r, column=id_column + 1 + k, value=formula.format(r=r))
    sheet.freeze_panes = "B3"

    prices = book.create_sheet("单价")
    prices["A1"] = "单价"
    prices["A1"].font = bold
    for i, (caption, value) in enumerate(UNIT_PRICES, start=2):
        prices.cell(row=i, column=1, value=caption)
        prices.cell(row=i, column=2, value=value)
    total_row = len(UNIT_PRICES) + 3
    prices.cell(row=total_row, column=1, value="总价(元)").font = bold
    prices.cell(row=total_row, column=2, value="=SUM(Sheet1!T:T)")
    prices.column_dimensions["A"].width = 18
    book.save(out)


if __name__ == "__main__":
    main(sys.argv[1])
