// The page 阵列 and the group 货架数据 of the page 货架, built from tables of their
// controls; the template buttons run the template commands.
#include "racks/rack_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <span>

#include "panel/door_opening.h"
#include "racks/four_scheme.h"
#include "racks/four_scheme_layout.h"

namespace {

QString qText(const char* text) { return QString::fromUtf8(text); }

// An edit box with the caption beside it and the text it holds when the panel is made.
struct EditSpec {
  const char* control;
  const char* label;
  const char* initial;
};

constexpr EditSpec kWarehouseEdits[] = {
    {"编辑框_仓库长", "仓库 长：", "30000"},
    {"编辑框_仓库宽", "仓库 宽：", "20000"},
    {"编辑框_仓库高", "仓库 高：", "3000"},
    {"编辑框_仓库间距", "仓库间距：", "10000"},
};
constexpr EditSpec kRackGapEdits[] = {
    {"编辑框_货架通道", "货架通道：", "3000"},
    {"编辑框_背间距", "背  间距：", "300"},
    {"编辑框_梁墙间距", "梁墙间距：", "100"},
    {"编辑框_柱墙间距", "柱墙间距：", "50"},
};
constexpr EditSpec kDoorEdits[] = {
    {kFourSchemeFloorReachBox, "地板延伸：", "4000"},
    {"编辑框_门宽", "门宽:", "3000"},
    {"编辑框_门距边", "距边:", "1000"},
};
constexpr EditSpec kColumnEdits[] = {
    {"编辑框_柱子长", "柱子长度：", "700"}, {"编辑框_柱子宽", "柱子宽度：", "700"},
    {"编辑框_列间距", "列间距：", "6800"},  {"编辑框_行间距", "行间距：", "7000"},
    {"编辑框_半柱长", "边柱长度:", "300"},  {"编辑框_半柱宽", "边柱宽度:", "300"},
};
constexpr const char* kDefaultCorner = "单选框_左下";

// The group 货架数据: filled by the rack data loading, typed over by the user.
constexpr EditSpec kRackDataEdits[] = {
    {"编辑框_货架名称", "货架名称：", ""}, {"编辑框_货架长度", "货架长度：", ""},
    {"编辑框_货架宽", "货架宽：", ""},     {"编辑框_货架高度", "货架高度：", ""},
    {"编辑框_货架层数", "货架层数：", ""}, {"编辑框_立柱宽", "立柱宽：", ""},
    {"编辑框_主架重量", "主架重量：", ""}, {"编辑框_主架面积", "主架面积：", ""},
    {"编辑框_副架重量", "副架重量：", ""}, {"编辑框_副架面积", "副架面积：", ""},
    {"编辑框_三维文件", "三维文件：", ""}, {"编辑框_货架编组", "货架编组：", ""},
};

// The template buttons: one row per template, 载入 then 保存.
struct TemplateRow {
  const char* caption;
  const char* loadButton;
  void (*load)();
  const char* saveButton;
  void (*save)();
};
constexpr TemplateRow kTemplateRows[] = {
    {"轻型", "按钮_载入轻型模版", Template_LoadSchemeLight, "按钮_保存轻型模版", Template_SaveSchemeLight},
    {"重型", "按钮_载入重型模版", Template_LoadSchemeHeavy, "按钮_保存重型模版", Template_SaveSchemeHeavy},
};

QGroupBox* addGroup(QVBoxLayout* page, const char* caption, const char* name) {
  auto* group = new QGroupBox(qText(caption));
  group->setObjectName(qText(name));
  page->addWidget(group);
  return group;
}

// Two label and box pairs to a grid row.
void addEdits(QGroupBox* group, std::span<const EditSpec> edits) {
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(6, 4, 6, 4);
  for (std::size_t i = 0; i < edits.size(); ++i) {
    const int row = static_cast<int>(i / 2), column = static_cast<int>(i % 2) * 2;
    grid->addWidget(new QLabel(qText(edits[i].label)), row, column);
    auto* box = new QLineEdit(qText(edits[i].initial));
    box->setObjectName(qText(edits[i].control));
    grid->addWidget(box, row, column + 1);
  }
}

void addCorners(QGroupBox* group) {
  auto* column = new QVBoxLayout(group);
  column->setContentsMargins(6, 4, 6, 4);
  for (const FourSchemeCorner& c : kFourSchemeCorners) {
    auto* radio = new QRadioButton(qText(c.caption));
    radio->setObjectName(qText(c.control));
    radio->setChecked(std::string_view(c.control) == kDefaultCorner);
    column->addWidget(radio);
  }
}

void addTemplateButtons(QGroupBox* group) {
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(6, 4, 6, 4);
  int row = 0;
  for (const TemplateRow& t : kTemplateRows) {
    grid->addWidget(new QLabel(qText(t.caption)), row, 0);
    auto* load = new QPushButton(qText("载入"));
    load->setObjectName(qText(t.loadButton));
    QObject::connect(load, &QPushButton::clicked, load, [run = t.load] { run(); });
    auto* save = new QPushButton(qText("保存"));
    save->setObjectName(qText(t.saveButton));
    QObject::connect(save, &QPushButton::clicked, save, [run = t.save] { run(); });
    grid->addWidget(load, row, 1);
    grid->addWidget(save, row, 2);
    ++row;
  }
}

// The door opening is the panel's own command; the button stands in the group.
void addDoorButton(QGroupBox* group) {
  auto* grid = static_cast<QGridLayout*>(group->layout());
  auto* cut = new QPushButton(qText("开门"));
  cut->setObjectName(qText("按钮_开门"));
  QObject::connect(cut, &QPushButton::clicked, cut, [] { Panel_CutDoorOpening(); });
  grid->addWidget(cut, grid->rowCount(), 0, 1, 2);
}

}  // namespace

void Racks_BuildArrayPage(QWidget* widget) {
  auto* page = new QVBoxLayout(widget);
  page->setContentsMargins(4, 4, 4, 4);
  page->setSpacing(2);
  addEdits(addGroup(page, "仓库参数", "分组框_仓库参数"), kWarehouseEdits);
  addEdits(addGroup(page, "货架间距", "分组框_货架间距"), kRackGapEdits);
  addCorners(addGroup(page, "起点", "分组框_起点"));
  QGroupBox* door = addGroup(page, "开门", kRacksDoorGroup);
  addEdits(door, kDoorEdits);
  addDoorButton(door);
  QGroupBox* columns = addGroup(page, "柱子间距", "分组框_柱子间距");
  addEdits(columns, kColumnEdits);
  auto* edgeColumns = new QCheckBox(qText("有无边柱"));
  edgeColumns->setObjectName(qText(kFourSchemeEdgeColumnsBox));
  edgeColumns->setChecked(true);
  auto* grid = static_cast<QGridLayout*>(columns->layout());
  grid->addWidget(edgeColumns, grid->rowCount(), 0, 1, 2);
  addTemplateButtons(addGroup(page, "模版", "分组框_模版"));
  auto* cad = new QVBoxLayout(addGroup(page, "CAD", kRacksCadGroup));
  auto* boardLayout = new QPushButton(qText("四方案"));
  boardLayout->setObjectName(qText("按钮_四方案Vorlan"));
  QObject::connect(boardLayout, &QPushButton::clicked, boardLayout, [] { Scheme_ArmBoardTool(); });
  cad->addWidget(boardLayout);
  page->addStretch(1);
}

namespace {

// The group 读入立库数据: the three buttons that load a tier of the high-bay page.
struct TierButton {
  const char* control;
  const char* caption;
  int tier;
};
constexpr TierButton kTierButtons[] = {
    {"按钮_加入立库一层", "加入立库一层", 1},
    {"按钮_加入立库二层", "加入立库二层", 2},
    {"按钮_加入立库三层", "加入立库三层", 3},
};

void addTierButtons(QVBoxLayout* page) {
  auto* row = new QHBoxLayout(addGroup(page, "读入立库数据", "分组框_读入立库数据"));
  row->setContentsMargins(6, 4, 6, 4);
  for (const TierButton& t : kTierButtons) {
    auto* button = new QPushButton(qText(t.caption));
    button->setObjectName(qText(t.control));
    QObject::connect(button, &QPushButton::clicked, button, [tier = t.tier] { RackPageHooks.addTier(tier); });
    row->addWidget(button);
  }
}

}  // namespace

void Racks_BuildRackPage(QWidget* widget) {
  auto* page = new QVBoxLayout(widget);
  page->setContentsMargins(4, 4, 4, 4);
  QGroupBox* group = addGroup(page, "货架数据", kRacksRackDataGroup);
  addEdits(group, kRackDataEdits);
  auto* grid = static_cast<QGridLayout*>(group->layout());
  const int row = grid->rowCount();
  grid->addWidget(new QLabel(qText("货架编号：")), row, 0);
  auto* number = new QComboBox;
  number->setObjectName(qText("组合框_货架编号"));
  number->setEditable(true);
  grid->addWidget(number, row, 1);
  grid->addWidget(new QLabel(qText("方案编号：")), row, 2);
  auto* scheme = new QLabel;
  scheme->setObjectName(qText("标签_方案编号"));
  grid->addWidget(scheme, row, 3);
  auto* goods = new QPushButton(qText("显示货物"));
  goods->setObjectName(qText("按钮_显货"));
  QObject::connect(goods, &QPushButton::clicked, goods, [] { RackPageHooks.showGoods(); });
  page->addWidget(goods);
  addTierButtons(page);
  page->addStretch(1);
}

RackPageHookTable RackPageHooks;
