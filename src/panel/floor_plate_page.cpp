// The controls of the page 扣板设置 from tables, and the copy between them and a
// FloorPlatePage. The handlers are in floor_plate_actions.cpp.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <span>

#include "panel/component_drawings.h"
#include "panel/page_widgets.h"
#include "panel/floor_plate.h"
#include "panel/panel_controls.h"
#include "panel/tool_panel.h"

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

// One box of the page with its caption, the double-click it answers (null: none).
struct FloorPlateBoxRow {
  const char* control;
  const char* label;
  void (*doubleClick)();
};
// The profile, weight and size boxes, then the prices: two to a row.
const FloorPlateBoxRow kModelBoxes[] = {
    {"编辑框_扣板宽", "A:", nullptr},
    {"编辑框_扣板高左", "B:", nullptr},
    {"编辑框_内翻边", "C:", nullptr},
    {"编辑框_扣板高右1", "D:", nullptr},
    {"编辑框_外翻边", "E:", nullptr},
    {"编辑框_上翻边", "F:", nullptr},
    {"编辑框_扣板料厚", "G:", nullptr},
    {"编辑框_平米重", "每平米重：", FloorPlate_ComputeWeightPerArea},
    {"编辑框_间隙", "最小C补：", nullptr},
    {"编辑框_楼板单位受粉", "单位受粉：", FloorPlate_ComputeCoatingPerArea},
    {"编辑框_默认标高", "默认标高：", nullptr},
};
const FloorPlateBoxRow kSlabBoxes[] = {
    {"编辑框_楼板长", "长:", nullptr},
    {"编辑框_楼板宽", "宽:", nullptr},
};
// The nine boxes fill rows 0 to 4 of the grid. FloorPlate_BuildPage puts the tax check box at row
// 5, column 2, so a twelfth entry here (i = 11) would land in the same cell.
const FloorPlateBoxRow kPriceBoxes[] = {
    {"编辑框_扣板钢材单价", "钢材:", nullptr},     {"编辑框_扣板喷粉单价", "喷粉:", nullptr},
    {"编辑框_扣板加工单价", "加工:", nullptr},     {"编辑框_扣板运输单价", "运输:", nullptr},
    {"编辑框_扣板安装单价", "安装:", nullptr},     {"编辑框_扣板税率", "税率:", nullptr},
    {"编辑框_扣板利率", "利率:", nullptr},         {"编辑框_扣板五金", "五金:", FloorPlate_ShowHardwareHint},
    {"编辑框_扣板亏损重量", "亏损:", nullptr},
};

const PanelButtonRow kButtons[] = {
    {"按钮_从样板读", "从样板读", Component_LoadFloorPlateTemplate},
    {"按钮_保存到样板", "保存到样板", FloorPlate_SaveToTemplate},
    {"按钮_从模型读", "从模型读", FloorPlate_LoadFromModel},
    {"按钮_保存到模型", "保存到模型", FloorPlate_SaveToModel},
    {"按钮_插入楼板", "插入楼板", [] {
       // The tool is armed only when the parameters were stored; on false the click ends here.
       if (FloorPlate_StoreParams()) FloorPlate_ArmTool();
     }},
    {"按钮_插入楼板CAD", "楼板CAD", FloorPlate_InsertCadBlock},
};

// The overlays of the flat style lie on the profile picture 图片框1.
const char* const kOverlayPictures[] = {"图片框2", "图片框6", "图片框7", "图片框8"};

// Adds an empty titled group to the page. The grid made here becomes the group's layout, and the
// other builders cast g->layout() to QGridLayout without a check, so the layout type cannot change
// here alone.
QGroupBox* group(QVBoxLayout* page, const char* name, const char* caption) {
  auto* g = new QGroupBox(q(caption));
  g->setObjectName(q(name));
  new QGridLayout(g);
  g->layout()->setContentsMargins(6, 4, 6, 4);
  page->addWidget(g);
  return g;
}

void addBoxes(QGroupBox* g, std::span<const FloorPlateBoxRow> boxes) {
  auto* grid = static_cast<QGridLayout*>(g->layout());
  int i = 0;
  for (const FloorPlateBoxRow& b : boxes) {
    // Each entry takes two grid columns, label then box: i = 3 gives row 1 and column 2, so the
    // label sits in column 2 and the box in column 3.
    const int row = i / 2, column = (i % 2) * 2;
    grid->addWidget(new QLabel(q(b.label)), row, column);
    auto* box = new QLineEdit;
    box->setObjectName(q(b.control));
    grid->addWidget(box, row, column + 1);
    if (b.doubleClick) Panel_OnDoubleClick(box, b.doubleClick);
    ++i;
  }
}

void addPicture(QVBoxLayout* page) {
  auto* picture = new QLabel(q("A  B  C  D  E  F  G"));
  picture->setObjectName("图片框1");
  picture->setFrameShape(QFrame::Box);
  picture->setMinimumHeight(60);
  int left = 10;
  for (const char* name : kOverlayPictures) {
    // The overlays are children of the picture and belong to no layout, so their places are fixed
    // pixels: the left edges are 10, 80, 150 and 220.
    auto* overlay = new QLabel(picture);
    overlay->setObjectName(q(name));
    overlay->setFrameShape(QFrame::Panel);
    overlay->setGeometry(left, 30, 60, 20);
    // An explicit hide keeps the overlay hidden when its parent is shown; FloorPlate_ShowOverlays
    // turns it on later.
    overlay->hide();
    left += 70;
  }
  page->addWidget(picture);
}

void addStyleAndDrawing(QVBoxLayout* page) {
  QGroupBox* style = group(page, "分组框_楼板样式", "楼板样式：");
  auto* grid = static_cast<QGridLayout*>(style->layout());
  auto* folded = new QRadioButton(q("扣板样式"));
  folded->setObjectName("单选框_扣板样式");
  folded->setChecked(true);
  auto* flat = new QRadioButton(q("平板样式"));
  flat->setObjectName("单选框_平板样式");
  // The clicked signal comes from a click and not from setChecked, so setting the initial choice
  // above, or changing it from code that way, does not run the style handlers.
  QObject::connect(folded, &QRadioButton::clicked, folded, [] { FloorPlate_SelectFoldedStyle(); });
  QObject::connect(flat, &QRadioButton::clicked, flat, [] { FloorPlate_SelectFlatStyle(); });
  grid->addWidget(folded, 0, 0);
  grid->addWidget(flat, 0, 1);
  auto* caption = new QLabel(q("扣板图纸"));
  caption->setObjectName("标签_扣板图纸");
  auto* drawing = new QLineEdit;
  drawing->setObjectName(q(kFloorPlateDrawingBox));
  Panel_OnDoubleClick(caption, [] { Component_AskDrawingName(kFloorPlateDrawingBox); });
  grid->addWidget(caption, 1, 0);
  grid->addWidget(drawing, 1, 1);
}

void addButtons(QVBoxLayout* page) {
  QGroupBox* g = group(page, "分组框_扣板按钮", "");
  Panel_AddButtons(static_cast<QGridLayout*>(g->layout()), kButtons, 2);
}

}  // namespace

void FloorPlate_BuildPage(QWidget* widget) {
  auto* page = new QVBoxLayout(widget);
  page->setContentsMargins(4, 4, 4, 4);
  page->setSpacing(2);
  addPicture(page);
  addBoxes(group(page, "分组框_扣板参数", "扣板参数"), kModelBoxes);
  addBoxes(group(page, "分组框_插入新楼板", "插入新楼板："), kSlabBoxes);
  QGroupBox* prices = group(page, "分组框_扣板价格", "价格");
  addBoxes(prices, kPriceBoxes);
  auto* tax = new QCheckBox(q(kFloorPlateTexts.taxIncluded));
  tax->setObjectName(q(kFloorPlateTaxBox));
  static_cast<QGridLayout*>(prices->layout())->addWidget(tax, 5, 2, 1, 2);
  addStyleAndDrawing(page);
  addButtons(page);
  page->addStretch(1);
}

// Finds the overlays by name at each call, so no pointers are kept here. Without a window, or for
// a name that is not found, nothing happens.
void FloorPlate_ShowOverlays(bool shown) {
  if (!PanelControls.window) return;
  for (const char* name : kOverlayPictures)
    if (QWidget* w = PanelControls.window->findChild<QWidget*>(q(name))) w->setVisible(shown);
}

// ---- Values and controls ---------------------------------------------------------------------------

FloorPlatePage FloorPlate_ReadPageControls() {
  // The texts are copied as typed, with no check or conversion here. An index without a box is
  // skipped by the loop; the tax mode is such an index and gets its text from the check box
  // afterwards.
  FloorPlatePage page;
  for (int i = 0; i < kFloorPlateFieldCount; ++i)
    if (kFloorPlateBoxes[i]) page.fields[i] = Panel_ControlText(kFloorPlateBoxes[i]);
  page.fields[FloorPlateTaxMode] =
      Panel_ControlValue(kFloorPlateTaxBox) ? kFloorPlateTexts.taxIncluded : kFloorPlateTexts.taxExcluded;
  page.默认标高 = Panel_ControlText(kFloorPlateElevationBox);
  return page;
}

// The reverse of FloorPlate_ReadPageControls. Each box in the table is written, also from an empty
// text, so a caller that has only some of the values must start from a page read from the controls
// to keep the rest.
void FloorPlate_ShowPageValues(const FloorPlatePage& page) {
  for (int i = 0; i < kFloorPlateFieldCount; ++i)
    if (kFloorPlateBoxes[i]) Panel_SetControlText(kFloorPlateBoxes[i], page.fields[i]);
  // Only the exact text 含税 ticks the check box; 不含税, an empty text or anything else clears it.
  Panel_SetControlValue(kFloorPlateTaxBox, page.fields[FloorPlateTaxMode] == kFloorPlateTexts.taxIncluded);
  Panel_SetControlText(kFloorPlateElevationBox, page.默认标高);
}
