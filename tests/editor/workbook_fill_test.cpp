// The component-list workbook written into the template and read back by openpyxl.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "common/text.h"
#include "editor/editor_fixture.h"

namespace {

namespace fs = std::filesystem;

// Every non-empty cell of the first sheet as "B3=n:1000", "A3=s:立柱", "O3=f:=H3*J3",
// and max_row.
const char* const kReadSheet = R"(import sys, zipfile
from openpyxl import load_workbook
ws = load_workbook(sys.argv[1]).worksheets[0]
book = zipfile.ZipFile(sys.argv[1]).read('xl/workbook.xml').decode()
with open(sys.argv[-1], 'w', encoding='utf-8') as out:
    full = 'fullCalcOnLoad="1"' in book
    out.write(f"full_calc={full}\n")
    for row in ws.iter_rows():
        for c in row:
            if c.value is None:
                continue
            v = c.value
            kind = 'f' if c.data_type == 'f' else ('n' if isinstance(v, (int, float)) else 's')
            if isinstance(v, float) and v.is_integer():
                v = int(v)
            out.write(f"{c.coordinate}={kind}:{v}\n")
    out.write(f"max_row={ws.max_row}\n")
)";

// A template of two ID rows (2 and 3) with a formula per row and one fixed
// reference, saved without asking for recalculation.
const char* const kSmallTemplate = R"(import sys, zipfile
from openpyxl import Workbook
wb = Workbook()
ws = wb.active
for i, name in enumerate(list('ABCDEFGHIJKLM') + ['ID', '总重'], start=1):
    ws.cell(row=1, column=i, value=name)
ws['P1'] = 2.5
for n in (1, 2):
    r = n + 1
    ws.cell(row=r, column=14, value=n)
    ws.cell(row=r, column=15, value=f'=H{r}*J{r}*$P$1')
wb.save(sys.argv[1])
parts = {}
with zipfile.ZipFile(sys.argv[1]) as z:
    for name in z.namelist():
        parts[name] = z.read(name)
parts['xl/workbook.xml'] = parts['xl/workbook.xml'].replace(b' fullCalcOnLoad="1"', b'')
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    for name, data in parts.items():
        z.writestr(name, data)
open(sys.argv[-1], 'w').close()
)";

// Gives each test a run folder of its own, with the template as input and the workbook as output
// both inside it. Rows come from the object table for the whole export, or as ready lines for a
// direct call of ComponentList_Export.
struct ComponentWorkbook : ObjectStoreFixture {
  TempRunFolder run;
  std::string workbook() const { return run.file(kComponentListWorkbook); }
  // Copies the template of the built run folder byte for byte, so the test that calls this checks
  // the cells and formulas of the template that is really delivered. The other tests put their own
  // file in its place or leave it out.
  void installTemplate() {
    Test_WriteFile(run.file(kComponentListTemplate),
                   Test_ReadFile(Test_BuiltRunFolder() + "/" + kComponentListTemplate));
  }
  // Adds one object and fills its fields; the setters name no row, so they rely on add having made
  // the new row the current one. Width and height are fixed at 50 and 40, which the expected cells
  // C3 and D3 depend on. In costs the prices are separated by "v": "7.85v0.62v..." ends up as 7.85
  // in H and 0.62 in I.
  void addPriced(const char* kind, float length, int quantity, const std::string& params, const std::string& costs) {
    add(kind);
    ObjectTable_SetField("物体长度", length);
    ObjectTable_SetField("物体宽度", 50.0f);
    ObjectTable_SetField("物体高度", 40.0f);
    ObjectTable_SetField("数量", quantity);
    ObjectTable_SetField("三维文件名", params);
    ObjectTable_SetField("绘图名称二维", costs);
  }
  // Files of the run folder beside the workbook: no temporary file is left behind.
  std::vector<std::string> runFiles() const {
    // The order of a directory iterator is unspecified, so the names are sorted before they are
    // compared with a fixed list. Subfolders are not entered: the template folder counts as one
    // name.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(run.path)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(ComponentWorkbook, ExportFillsTheTemplateByIdKeepsFormulasAndOpensTheWorkbook) {
  installTemplate();
  // The rack is added first but expected under ID 2, so the order of the rows in the workbook is
  // not the order of adding. The two equal parts after it must become one line of quantity 2 + 2 =
  // 4.
  addPriced("货架", 2500, 1, "", "120.5v8.25");
  addPriced("立柱", 1000, 2, "1250/310/2.5/0/0/4500/12/3/0/1.5/0/0/13/10/含税/0/0/0/2/", "7.85v0.62v0v0v0v0v0v0v0");
  addPriced("立柱", 1000, 2, "1250/310/2.5/0/0/4500/12/3/0/1.5/0/0/13/10/含税/0/0/0/2/", "7.85v0.62v0v0v0v0v0v0v0");
  ScriptedUiScope ui;
  // The answer has to be queued before the export, which raises its message box while it runs.
  ui.ui.answerMessage(UiAnswer::Ok);
  Export_ComponentList();
  ASSERT_EQ(ui.ui.messages(), std::vector<std::string>{"恭喜您，导出成功！"});
  // Opening the workbook must be the last event, after the message of success.
  EXPECT_EQ(ui.ui.events.back().kind, "open-with");
  EXPECT_EQ(ui.ui.events.back().text, workbook());
  EXPECT_TRUE(Sys_PathInside(ui.ui.events.back().text, run.path));

  // openpyxl loads formulas as their text here, not as computed values, so the O, Q and T cells
  // show whether the export kept the formulas.
  auto cells = Test_RunPython(kReadSheet, {workbook()});
  // ID 1 (row 3): the part, merged to quantity 4; ID 2 (row 4): the rack frame.
  const std::pair<const char*, const char*> expected[] = {
      {"A1", "s:A"}, {"N1", "s:ID"}, {"A3", "s:立柱"}, {"B3", "n:1000"}, {"C3", "n:50"}, {"D3", "n:40"},
      {"E3", "n:310"}, {"F3", "n:1250"}, {"G3", "n:2.5"}, {"H3", "n:7.85"}, {"I3", "n:0.62"}, {"J3", "n:4"},
      {"K3", "n:2"}, {"N3", "n:1"}, {"A4", "s:货架"}, {"B4", "n:2500"}, {"H4", "n:120.5"}, {"I4", "n:8.25"},
      {"J4", "n:1"}, {"N4", "n:2"}, {"N302", "n:300"},
      {"O3", "f:=IF(L3<>\"\",L3,H3*J3)"}, {"Q3", "f:=ROUND(O3*单价!$B$2/1000,2)"},
      {"T302", "f:=Q302+R302+S302"}, {"max_row", "302"},
  };
  // ID n stands in row n + 2: ID 1 in row 3, ID 300 in row 302. With max_row at 302, this also
  // shows that the export added no rows to the template.
  for (const auto& [cell, value] : expected) EXPECT_EQ(cells[cell], value) << cell;
  // Absence is tested with count, because looking a cell up with [] would itself insert an empty
  // entry.
  EXPECT_EQ(cells.count("E4"), 0u);  // a rack frame writes no unfolded sizes
  EXPECT_EQ(cells.count("A5"), 0u);
  EXPECT_EQ(runFiles(), (std::vector<std::string>{"审核计算.xlsx", "模板"}));
}

// The small template numbers only rows 2 and 3, so the third line needs a new row 4. It must get
// the next ID, 3, and the row's formula moved along: =H2*J2*$P$1 of row 2 becomes =H4*J4*$P$1,
// with the fixed $P$1 unchanged.
TEST_F(ComponentWorkbook, LinesPastTheNumberedRowsGetNewRowsWithTheFormulas) {
  const std::string templatePath = run.file("模板/small.xlsx");
  // The folder must exist first, since saving from openpyxl does not create it.
  fs::create_directories(run.file("模板"));
  Test_RunPython(kSmallTemplate, {templatePath});
  // The fields are separated by "/": the fifth is the quantity and the eighth holds the costs.
  // Line c therefore gives 5 in J4 and, from "6v7", 6 in H4.
  const std::vector<std::string> lines = {"a/1/1/1/1/0//1v2/", "b/1/1/1/1/0//3v4/", "c/1/1/1/5/0//6v7/"};
  int written = 0;
  ASSERT_EQ(ComponentList_Export(templatePath, workbook(), lines, written), "");
  EXPECT_EQ(written, 3);
  auto cells = Test_RunPython(kReadSheet, {workbook()});
  EXPECT_EQ(cells["A4"], "s:c");
  EXPECT_EQ(cells["H4"], "n:6");
  EXPECT_EQ(cells["J4"], "n:5");
  EXPECT_EQ(cells["N4"], "n:3");
  EXPECT_EQ(cells["O4"], "f:=H4*J4*$P$1");
  EXPECT_EQ(cells["O3"], "f:=H3*J3*$P$1");
  EXPECT_EQ(cells["max_row"], "4");
  // The template was saved with this flag taken out, so it can only come from the export. It asks
  // the spreadsheet program to compute the formulas when the workbook is opened.
  EXPECT_EQ(cells["full_calc"], "True");
}

TEST_F(ComponentWorkbook, AFailedExportSaysWhyKeepsTheOldWorkbookAndOpensNothing) {
  // Stands for an earlier result. It need not be a real workbook, as it is only compared byte for
  // byte after all the failures below.
  Test_WriteFile(workbook(), "the workbook of the last export");
  {
    ScriptedUiScope ui;  // no template at all
    ui.ui.answerMessage(UiAnswer::Ok);
    Export_ComponentList();
    EXPECT_EQ(ui.ui.messages(), std::vector<std::string>{"无法复制模板文件：" + run.file(kComponentListTemplate)});
    // The single event is the message itself.
    EXPECT_EQ(ui.ui.events.size(), 1u);  // nothing opened
  }
  const std::string templatePath = run.file(kComponentListTemplate);
  const std::pair<const char*, const char*> damaged[] = {
      {"not a zip archive", "数据库连接失败！"},
  };
  const std::vector<std::string> lines = {"a/1/1/1/1/0//1v2/"};
  // Starts at a value no export here could give, so the check for 0 proves that a failure resets
  // the count.
  int written = 7;
  for (const auto& [contents, message] : damaged) {
    Test_WriteFile(templatePath, contents);
    EXPECT_EQ(ComponentList_Export(templatePath, workbook(), lines, written), message);
    EXPECT_EQ(written, 0);
  }
  // A workbook whose first row does not name the ID column.
  Test_RunPython(R"(import sys
from openpyxl import Workbook
wb = Workbook()
wb.active['A1'] = 'A'
wb.save(sys.argv[1])
open(sys.argv[-1], 'w').close()
)",
                 {templatePath});
  // This file is a sound workbook, so it gets past opening and fails later, at the missing ID
  // heading, with a different message.
  EXPECT_EQ(ComponentList_Export(templatePath, workbook(), lines, written), "导出数据失败！");
  EXPECT_EQ(Test_ReadFile(workbook()), "the workbook of the last export");
  EXPECT_EQ(runFiles(), (std::vector<std::string>{"审核计算.xlsx", "模板"}));
}

// Each case moves by 2 rows. A row after "$" stays, while "$" before the column alone does not
// hold the row. LOG10 before a parenthesis is a function, the 2 in '单价 2' belongs to a sheet name,
// "A3" in quotes is text, and T:T has no row to move.
TEST(WorkbookFormulas, RowsMoveButFixedRowsNamesAndTextsStay) {
  const std::pair<const char*, const char*> cases[] = {
      {"=H3*J3", "=H5*J5"},
      {"=$H3*H$3+$H$3", "=$H5*H$3+$H$3"},
      {"=SUM(A3:B3)+LOG10(C3)", "=SUM(A5:B5)+LOG10(C5)"},
      {"=Sheet1!A3+'单价 2'!B3+单价!$B$2", "=Sheet1!A5+'单价 2'!B5+单价!$B$2"},
      {"=IF(A3=\"A3\",T:T,0)", "=IF(A5=\"A3\",T:T,0)"},
      {"=ROUND(O3*单价!$B$2/1000,2)", "=ROUND(O5*单价!$B$2/1000,2)"},
  };
  for (const auto& [formula, moved] : cases) EXPECT_EQ(Workbook_ShiftFormulaRows(formula, 2), moved) << formula;
}

TEST(WorkbookFormulas, RowsBeyondTheSheetNeverOverflow) {
  // Rows run from 1 to 1048576. A1048574 moved by 2 lands exactly on the last row and stays a
  // reference; A1048575 would reach 1048577 and becomes #REF!. A0 is no cell even though 0 + 2
  // would be a valid row, and A2 moved by -5 falls below row 1. The number in the first case is
  // the largest signed 64-bit value, so adding 3 to it would overflow.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"=A9223372036854775807+1", 3, "=A9223372036854775807+1"},  // more digits than a row: a name
      {"=A1048575", 2, "=#REF!"},                                 // moved past the last row
      {"=A1048574*2", 2, "=A1048576*2"},
      {"=B$1048576+C2", 2, "=B$1048576+C4"},
      {"=A0+B3", 2, "=#REF!+B5"},
      {"=A2", -5, "=#REF!"},
  };
  for (const auto& [formula, delta, moved] : cases) {
    EXPECT_EQ(Workbook_ShiftFormulaRows(formula, delta), moved) << formula;
  }
}

}  // namespace
