// The page 五金 of the tool panel: its pages and boxes as data, and the size rules of
// the hardware page.
#include "panel/hardware_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <string>
#include <vector>

#include "common/text.h"
#include "panel/drawing_hooks.h"
#include "panel/panel_controls.h"

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// A box named the page's prefix and the field ("编辑框_单组件" "成形长"), with its
// initial text; its caption is the field.
struct AuxBox {
  const char* field;
  const char* text;
};
struct AuxButton {
  const char* name;
  const char* caption;
  PanelDrawingHook hook;
};
struct AuxPageRow {
  const char* caption;
  const char* boxPrefix;
  std::vector<AuxBox> boxes;
  std::vector<AuxButton> buttons;
  bool sizeCombos = false;  // the hardware page's three size lists after its boxes
};

using H = PanelDrawingHookTable;
// The row order is the tab order and has to agree with AuxPage: Hardware_OnAuxPageChanged compares
// the current tab with AuxPageHardware, which is 3, the last row here.
const AuxPageRow kAuxPages[] = {
    {"单一组件",
     kAuxBoxPrefixes[0],
     {{"名称", "一体梁"}, {"成形长", "1500"}, {"成形宽", "50"}, {"成形高", "100"}, {"展开长", "1500"},
      {"展开宽", "300"}, {"料厚", "1.5"}, {"角度", "45"}, {"颜色", "蓝色"}, {"受粉面", "2"}, {"图纸", "一体梁.dwg"}},
     {{"按钮_写入单一部件", "单一部件", &H::writeSinglePart}}},
    {"组合部件",
     kAuxBoxPrefixes[1],
     {{"名称", "抱焊梁"}, {"重量", "1500"}, {"面积", "300"}, {"成形长", "1500"}, {"成形宽", "50"}, {"成形高", "100"},
      {"角度", "45"}, {"图纸", "一体梁.dwg"}, {"备注", "1.5"}},
     {{"按钮_写入组合部件", "组合部件", &H::writeCombinedPart}}},
    {"外协部件",
     kAuxBoxPrefixes[2],
     {{"名称", "脚垫"}, {"成形长", "1500"}, {"成形宽", "50"}, {"成形高", "100"}, {"材质", "Q235"}, {"颜色", "蓝色"},
      {"图纸", "一体梁.dwg"}, {"备注", "黑件回厂，自行喷涂。"}},
     {{"按钮_写入外协部件", "外协部件", &H::writeOutsourcedPart}}},
    {"五金",
     kAuxBoxPrefixes[3],
     {{"编号", "1"}, {"名称", "螺栓"}, {"规格", "M10*80"}, {"材质", "Q235"}, {"颜色", "镀锌色"}, {"备注", "大螺母型"},
      {"宽度", "10"}, {"长度", "60"}},
     {{"按钮_写入五金俯", "五金俯", &H::writeHardwareTopView}, {"按钮_写入五金侧", "五金侧", &H::writeHardwareSideView}},
     true},
};

// The three parallel size combos: the box name, its caption and its column of the table.
struct SizeCombo {
  const char* name;
  const char* caption;
  const char* HardwareSize::*column;
};
// The first entry leads: only its change is connected, and Hardware_OnSizeChanged reads it by
// index 0 and sets entries 1 and 2 to the same item. Reordering the rows would change which combo
// drives the others.
const SizeCombo kSizeCombos[] = {
    {"组合框_五金", "规格选择", &HardwareSize::size},
    {"组合框_螺母外径", "螺母外径", &HardwareSize::nutWidth},
    {"组合框_螺母厚", "螺母厚", &HardwareSize::nutThickness},
};

void addRow(QGridLayout* grid, const std::string& caption, const std::string& labelName, QWidget* box) {
  auto* label = new QLabel(q(caption + "："));
  label->setObjectName(q(labelName));
  // Rows are appended at rowCount(), so the order of calls is the order on screen. An empty
  // QGridLayout already counts one row, so the first box goes into row 1.
  const int row = grid->rowCount();
  grid->addWidget(label, row, 0);
  grid->addWidget(box, row, 1);
}

void buildSizeCombos(QGridLayout* grid) {
  for (const SizeCombo& c : kSizeCombos) {
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromUtf8(c.name));
    for (const HardwareSize& size : kHardwareSizes) combo->addItem(QString::fromUtf8(size.*c.column));
    // Item 5 is M10 with the nut sizes 16 and 8.4. It is set before the signal is connected, so
    // building the page does not run Hardware_OnSizeChanged while the nut combos do not exist yet.
    combo->setCurrentIndex(kHardwarePageSize);
    const std::string name = c.name;
    addRow(grid, c.caption, "标签_" + name.substr(name.find('_') + 1), combo);
    // The address test needs c to be a reference into the table; with a copy it would not match
    // and no combo would be connected.
    if (&c == &kSizeCombos[0])
      QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [] { Hardware_OnSizeChanged(); });
  }
}

void buildAuxPage(QWidget* page, const AuxPageRow& row) {
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(4, 4, 4, 4);
  const std::string prefix = row.boxPrefix;
  // Cuts the leading 编辑框_ by its byte length, so each prefix has to begin with it: 编辑框_单组件 leaves
  // 单组件, and the label of 成形长 is named 标签_单组件成形长.
  const std::string suffix = prefix.substr(std::string("编辑框_").size());
  for (const AuxBox& b : row.boxes) {
    auto* box = new QLineEdit(QString::fromUtf8(b.text));
    box->setObjectName(q(prefix + b.field));
    addRow(grid, b.field, "标签_" + suffix + b.field, box);
  }
  if (row.sizeCombos) buildSizeCombos(grid);
  for (const AuxButton& b : row.buttons) Panel_AddDrawingButton(grid, b.name, b.caption, b.hook);
  grid->setRowStretch(grid->rowCount(), 1);
}

}  // namespace

void Hardware_BuildPage(QWidget* page) {
  auto* tabs = new QTabWidget(page);
  tabs->setObjectName(QString::fromUtf8(kAuxTabName));
  auto* layout = new QGridLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tabs, 0, 0);
  for (const AuxPageRow& row : kAuxPages) {
    auto* auxPage = new QWidget;
    tabs->addTab(auxPage, QString::fromUtf8(row.caption));
    buildAuxPage(auxPage, row);
  }
  // Connected after the tabs are added, because adding the first tab already raises
  // currentChanged. The order inside matters: on the page 五金 the first call chooses item 5, and
  // the second derives the width and the size text from it.
  QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [](int index) {
    Hardware_OnAuxPageChanged();
    Hardware_OnAuxTabNotify(index);
  });
}

void Hardware_OnSizeChanged() {
  // For M12, item 6, the nut combos go to 18 and 10.8, the width becomes 12 and, with a length of
  // 60, the size text becomes M12*60.
  const int item = Panel_ControlValue(kSizeCombos[0].name);
  Panel_SetControlValue(kSizeCombos[1].name, item);
  Panel_SetControlValue(kSizeCombos[2].name, item);
  const std::string size = Panel_ControlText(kSizeCombos[0].name);
  if (size.find('M') != std::string::npos)
    Panel_SetControlText("编辑框_五金宽度", Text_Field(Text_Split(size, "M"), 1));
  Panel_SetControlText("编辑框_五金规格", size + "*" + Panel_ControlText("编辑框_五金长度"));
}

void Hardware_OnAuxPageChanged() {
  if (Panel_ControlValue(kAuxTabName) != AuxPageHardware) return;
  // Qt raises currentIndexChanged only when the index differs, so with item 5 already chosen the
  // width and size text are refreshed by Hardware_OnAuxTabNotify instead.
  for (const SizeCombo& c : kSizeCombos) Panel_SetControlValue(c.name, kHardwarePageSize);
}

void Hardware_OnAuxTabNotify(int) { Hardware_OnSizeChanged(); }
