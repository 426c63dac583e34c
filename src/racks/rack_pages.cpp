// The page 阵列 and the page 货架, built from tables of their controls; the template
// buttons run the template commands, the rack page's controls its commands.
#include "racks/rack_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <QWidget>

#include <span>

#include "document/main_window.h"
#include "document/window_ini.h"
#include "panel/door_opening.h"
#include "port/sys/sys.h"
#include "racks/four_scheme.h"
#include "racks/four_scheme_layout.h"
#include "racks/frame_list_cad.h"
#include "racks/frame_tools.h"
#include "racks/rack_cad.h"
#include "racks/rack_page_commands.h"
#include "racks/scheme_cad.h"

namespace {

// Builds the two tool-panel pages from constant tables and wires their signals to command
// functions. Every row of an edit table becomes a label and an edit box, and the box carries a
// UTF-8 object name by which other code reaches it. Groups are filled in call order, and some
// later helpers rely on the grid that addEdits installed. The rack page sets its shared widget
// pointer first and ends by filling the folder list, which needs the lists to exist. The same edit
// tables answer Racks_BoxCaption, so the captions it returns follow the labels on the pages.
QString qText(const char* text) { return QString::fromUtf8(text); }

// An edit box with the caption beside it and the text it holds when the panel is made.
struct EditRow {
  // Object name of the box and also the lookup key of Racks_BoxCaption; it has to match the name
  // that readers pass exactly.
  const char* control;
  const char* label;
  const char* initial;
};

constexpr EditRow kWarehouseEdits[] = {
    {"编辑框_仓库长", "仓库 长：", "30000"},
    {"编辑框_仓库宽", "仓库 宽：", "20000"},
    {"编辑框_仓库高", "仓库 高：", "3000"},
    {"编辑框_仓库间距", "仓库间距：", "10000"},
};
constexpr EditRow kRackGapEdits[] = {
    {"编辑框_货架通道", "货架通道：", "3000"},
    {"编辑框_背间距", "背  间距：", "300"},
    {"编辑框_梁墙间距", "梁墙间距：", "100"},
    {"编辑框_柱墙间距", "柱墙间距：", "50"},
};
constexpr EditRow kDoorEdits[] = {
    {kFourSchemeFloorReachBox, "地板延伸：", "4000"},
    {"编辑框_门宽", "门宽:", "3000"},
    {"编辑框_门距边", "距边:", "1000"},
};
constexpr EditRow kColumnEdits[] = {
    {"编辑框_柱子长", "柱子长度：", "700"}, {"编辑框_柱子宽", "柱子宽度：", "700"},
    {"编辑框_列间距", "列间距：", "6800"},  {"编辑框_行间距", "行间距：", "7000"},
    {"编辑框_半柱长", "边柱长度:", "300"},  {"编辑框_半柱宽", "边柱宽度:", "300"},
};
// Has to equal one of the control names in kFourSchemeCorners; otherwise no corner starts checked.
constexpr const char* kDefaultCorner = "单选框_左下";

// The group 货架数据: filled by the rack data loading, typed over by the user.
constexpr EditRow kRackDataEdits[] = {
    {"编辑框_货架名称", "货架名称：", ""}, {"编辑框_货架长度", "货架长度：", ""},
    {"编辑框_货架宽", "货架宽：", ""},     {"编辑框_货架高度", "货架高度：", ""},
    {"编辑框_货架层数", "货架层数：", ""}, {"编辑框_立柱宽", "立柱宽：", ""},
    {"编辑框_主架重量", "主架重量：", ""}, {"编辑框_主架面积", "主架面积：", ""},
    {"编辑框_副架重量", "副架重量：", ""}, {"编辑框_副架面积", "副架面积：", ""},
    {"编辑框_三维文件", "三维文件：", ""}, {"编辑框_货架编组", "货架编组：", ""},
};

// The spans point at the static tables without copying them. A table that is not listed here still
// builds its boxes, but Racks_BoxCaption then falls back to the bare control name for them.
constexpr std::span<const EditRow> kCaptionedEdits[] = {kWarehouseEdits, kRackGapEdits, kDoorEdits, kColumnEdits,
                                                      kRackDataEdits};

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

// Returns the group without a layout. The caller installs one by passing the group as the layout's
// parent, and a widget takes a single layout.
QGroupBox* addGroup(QVBoxLayout* page, const char* caption, const char* name) {
  auto* group = new QGroupBox(qText(caption));
  group->setObjectName(qText(name));
  page->addWidget(group);
  return group;
}

// Two label and box pairs to a grid row.
void addEdits(QGroupBox* group, std::span<const EditRow> edits) {
  // Giving the group as parent makes this its layout, and the added labels and boxes become
  // children of the group, which then deletes them. addDoorButton and both page builders cast this
  // layout back to QGridLayout, so it has to stay a grid.
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(6, 4, 6, 4);
  for (std::size_t i = 0; i < edits.size(); ++i) {
    // Each pair takes two grid columns: edit 3 gives row 1 and column 2, so its label stands in
    // column 2 and its box in column 3.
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
    // The string_view compares characters, not pointer addresses. Radio buttons under one parent
    // exclude each other, so checking another corner unchecks this one.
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
    // The function pointer is copied into the lambda, so the click does not depend on the loop
    // variable. The button as context ends the connection when it is destroyed.
    QObject::connect(load, &QPushButton::clicked, load, [run = t.load] { run(); });
    auto* save = new QPushButton(qText("保存"));
    save->setObjectName(qText(t.saveButton));
    QObject::connect(save, &QPushButton::clicked, save, [run = t.save] { run(); });
    grid->addWidget(load, row, 1);
    grid->addWidget(save, row, 2);
    ++row;
  }
}

// The buttons of the group 货架操作, in their order.
struct ButtonRow {
  const char* control;
  const char* caption;
  void (*run)();
};
// 显示货物 goes through a lambda that reads the hook at the click, so the slot can be filled after the
// page is built. The other entries bind their function directly.
const ButtonRow kFrameButtons[] = {
    {"按钮_插入主架", "插入主架", Rack_InsertMainFrame},
    {"按钮_插入副架", "插入副架", Rack_InsertSubFrame},
    {"按钮_藏货", "隐藏货物", Rack_HideGoods},
    {"按钮_显货", "显示货物", [] { RackPageHooks.showGoods(); }},
    {"按钮_写到CAD", "写到CAD", RackCad_OnWriteToCad},
};
// The group 货架更新.
const ButtonRow kFrameUpdateButtons[] = {
    {"按钮_更新主架", "更新主架", RackCad_UpdateMainFrameComment},
    {"按钮_更新副架", "更新副架", RackCad_UpdateSubFrameComment},
};
// The group CAD of the page 阵列 after 按钮_四方案Vorlan.
const ButtonRow kSchemeCadButtons[] = {
    {"按钮_四方案", "四方案CAD", Scheme_StartCadDrawing},
    {"按钮_加入CAD", "加入数据", FrameList_OnAdd},
    {"按钮_四方案CAD", "写入CAD", FrameList_OnWriteToCad},
    {"按钮_删除数据", "删除数据", FrameList_Clear},
    {"按钮6", "查", FrameList_ShowCount},
    {"按钮7", "删", FrameList_Clear},
};

// The button comes back without a parent; the caller has to add it to a layout, which gives it an
// owner. Texts and function pointer are copied, so b may be a temporary.
QPushButton* makeButton(const ButtonRow& b) {
  auto* button = new QPushButton(qText(b.caption));
  button->setObjectName(qText(b.control));
  QObject::connect(button, &QPushButton::clicked, button, [run = b.run] { run(); });
  return button;
}

// Fills two columns row by row: the fifth of the kFrameButtons, index 4, lands in row 2, column 0.
void addButtons(QGroupBox* group, std::span<const ButtonRow> buttons) {
  auto* row = new QGridLayout(group);
  row->setContentsMargins(6, 4, 6, 4);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    row->addWidget(makeButton(buttons[i]), static_cast<int>(i / 2), static_cast<int>(i % 2));
  }
}

// The folder list: its text is the folder; its list, filled when it opens, offers
// the folder above and the folders inside.
struct FolderList : QComboBox {
  void showPopup() override {
    const QString shown = currentText();
    // The converted path serves only for reading the disk; shown keeps the text as typed so that
    // it can be put back unchanged.
    const QDir dir(QString::fromStdString(Sys_StoredPathToFile(shown.toStdString())));
    {
      // Rebuilding the items changes the edit text several times. Without the blocker each change
      // would run Rack_OnFolderChanged with a passing value.
      const QSignalBlocker quiet(this);
      clear();
      QDir up = dir;
      // cdUp fails at a root, so a root offers no folder above. A folder that does not exist
      // leaves the list empty.
      if (dir.exists() && up.cdUp() && up != dir) addItem(up.absolutePath());
      if (dir.exists())
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
          addItem(dir.absoluteFilePath(name));
      // Adding the first item to an empty combo box selects it and overwrites the text. Index -1
      // drops that selection but also empties the edit field, so the text has to be restored after
      // it.
      setCurrentIndex(-1);
      setEditText(shown);
    }
    // Runs after the blocker's scope has ended, so that the user's pick from the list does emit
    // its signals.
    QComboBox::showPopup();
  }
};

// The mounted volumes' roots, each once, in order.
QStringList volumeRoots() {
  QStringList roots;
  // Volumes that are not ready, such as a drive without a medium, are left out, and a root
  // reported twice is taken once.
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath())) roots << volume.rootPath();
  roots.sort();
  return roots;
}

// 驱动器框_工作目录, 目录框1 and 文件框1 with their change events.
void addDocumentLists(QGroupBox* group) {
  auto* column = new QVBoxLayout(group);
  column->setContentsMargins(6, 4, 6, 4);
  auto* drives = new QComboBox;
  drives->setObjectName(qText("驱动器框_工作目录"));
  drives->addItems(volumeRoots());
  // addItems selects the first drive. Clearing that before the connection below keeps the handler
  // from running during the build, and lets a later pick of the first drive count as a change.
  drives->setCurrentIndex(-1);
  auto* folders = new FolderList;
  folders->setObjectName(qText("目录框1"));
  folders->setEditable(true);
  // Pressing Enter on a typed folder would otherwise add it to the items, which showPopup rebuilds
  // from the disk.
  folders->setInsertPolicy(QComboBox::NoInsert);
  auto* files = new QListWidget;
  files->setObjectName(qText("文件框1"));
  files->setMinimumHeight(90);
  column->addWidget(drives);
  column->addWidget(folders);
  column->addWidget(files);
  // Index -1 means that no drive is selected, so it starts nothing.
  QObject::connect(drives, &QComboBox::currentIndexChanged, drives, [](int index) {
    if (index >= 0) Rack_OnDriveChanged();
  });
  // This signal comes with every keystroke and with text set by the program, so the handler also
  // meets half-typed folders.
  QObject::connect(folders, &QComboBox::editTextChanged, folders, [] { Rack_OnFolderChanged(); });
  // Row -1 is reported when the list loses its current row, for instance when it is cleared; no
  // file is chosen then.
  QObject::connect(files, &QListWidget::currentRowChanged, files, [](int row) {
    if (row >= 0) Rack_OnFileChosen();
  });
}

// Which tier row of the high-bay tier grid the rack data loading fills; tier 1 first.
constexpr const char* kTierRadios[][2] = {
    {"单选框_立库货架一层", "立库货架一层"}, {"单选框_立库货架二层", "立库货架二层"}, {"单选框_立库货架三层", "立库货架三层"}};

void addTierRadios(QGroupBox* group) {
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(6, 4, 6, 4);
  for (std::size_t i = 0; i < std::size(kTierRadios); ++i) {
    auto* radio = new QRadioButton(qText(kTierRadios[i][1]));
    radio->setObjectName(qText(kTierRadios[i][0]));
    radio->setChecked(i == 0);
    row->addWidget(radio);
  }
}

// The racks placed in the layout and the button that loads the picked document.
void addRackChoice(QVBoxLayout* page) {
  auto* row = new QHBoxLayout;
  auto* racks = new QComboBox;
  racks->setObjectName(qText("组合框_所有货架"));
  // The activated signal comes from the user's pick alone, so refilling the list by program does
  // not run the handler.
  QObject::connect(racks, &QComboBox::activated, racks, [] { Rack_OnRackChosen(); });
  row->addWidget(racks, 1);
  row->addWidget(makeButton({"按钮_选择货架", "选择货架", Rack_SelectRack}));
  page->addLayout(row);
}

// The rack number chosen, the main-frame weight changed (also by the program), and
// the path box, whose double click does nothing.
void bindRackDataEvents(QGroupBox* group, QComboBox* number) {
  // Picking a number fires here, setting it by program does not; the weight box below uses
  // textChanged, which fires for both.
  QObject::connect(number, &QComboBox::activated, number, [] { Rack_OnRackNumberChosen(); });
  // The lookup works because addEdits has already made the box a child of the group, so this
  // function has to run after it. Without the box the event stays unconnected.
  if (auto* weight = group->findChild<QLineEdit*>(qText("编辑框_主架重量")))
    QObject::connect(weight, &QLineEdit::textChanged, weight, [] { Rack_OnMainWeightChanged(); });
}

// At the panel's creation the folder list starts at the working folder of the ini,
// and the file list shows that folder.
void startAtWorkFolder() {
  Doc_SetControlText(DocToolPanelWindow, "目录框1", WindowIni_Read(WindowIniItem::WorkFolder));
  // The explicit call covers a stored folder equal to the text already in the box, for example an
  // empty one, where no text change is signalled.
  Rack_OnFolderChanged();
}

// The door opening is the panel's own command; the button stands in the group.
void addDoorButton(QGroupBox* group) {
  // Relies on addEdits having run on this group; before that the layout is null.
  auto* grid = static_cast<QGridLayout*>(group->layout());
  auto* cut = new QPushButton(qText("开门"));
  cut->setObjectName(qText("按钮_开门"));
  QObject::connect(cut, &QPushButton::clicked, cut, [] { Panel_CutDoorOpening(); });
  // The three door edits fill rows 0 and 1, so rowCount gives 2 and the button spans the first
  // label and box columns of row 2.
  grid->addWidget(cut, grid->rowCount(), 0, 1, 2);
}

}  // namespace

// The widget must arrive without a layout. The order of the addGroup calls is the order of the
// groups on the page.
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
  // The six column edits fill rows 0 to 2, so the check box goes to row 3.
  grid->addWidget(edgeColumns, grid->rowCount(), 0, 1, 2);
  addTemplateButtons(addGroup(page, "模版", "分组框_模版"));
  auto* cad = new QVBoxLayout(addGroup(page, "CAD", kRacksCadGroup));
  auto* boardLayout = new QPushButton(qText("四方案"));
  boardLayout->setObjectName(qText("按钮_四方案Vorlan"));
  QObject::connect(boardLayout, &QPushButton::clicked, boardLayout, [] { Scheme_ArmBoardTool(); });
  cad->addWidget(boardLayout);
  for (const ButtonRow& b : kSchemeCadButtons) cad->addWidget(makeButton(b));
  // The stretch takes the spare height, so the groups stay together at the top.
  page->addStretch(1);
}

namespace {

// The group 读入立库数据: the three buttons that load a tier of the high-bay page.
struct TierButton {
  const char* control;
  const char* caption;
  // Counted from 1 and handed to the addTier hook unchanged.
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
    // The tier is copied, but the hook is read at the click, so it may be filled after the page is
    // built.
    QObject::connect(button, &QPushButton::clicked, button, [tier = t.tier] { RackPageHooks.addTier(tier); });
    row->addWidget(button);
  }
}

}  // namespace

void Racks_BuildRackPage(QWidget* widget) {
  // Set before any control is made, because startAtWorkFolder already runs a page handler. The
  // QPointer turns null by itself when the widget is destroyed.
  RackPageWidget = widget;
  auto* page = new QVBoxLayout(widget);
  page->setContentsMargins(4, 4, 4, 4);
  QGroupBox* group = addGroup(page, "货架数据", kRacksRackDataGroup);
  addEdits(group, kRackDataEdits);
  auto* grid = static_cast<QGridLayout*>(group->layout());
  // Read once before anything is added: the twelve edits fill rows 0 to 5, so number and scheme
  // share row 6. Asking again after the first label would give 7.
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
  bindRackDataEvents(group, number);
  addDocumentLists(addGroup(page, "货架文件", kRacksRackFileGroup));
  addRackChoice(page);
  addTierRadios(addGroup(page, "当前货架", kRacksTierGroup));
  addTierButtons(page);
  addButtons(addGroup(page, "货架操作", kRacksFrameGroup), kFrameButtons);
  addButtons(addGroup(page, "货架更新", "分组框_货架更新"), kFrameUpdateButtons);
  auto* inert = addGroup(page, "", "分组框15");
  inert->setFlat(true);
  page->addStretch(1);
  // Has to come last, since it sets the folder list and refreshes the file list, both found by
  // name.
  startAtWorkFolder();
}

// The slots start as empty lambdas, so a click before they are filled calls a function that does
// nothing.
RackPageHookTable RackPageHooks;
QPointer<QWidget> RackPageWidget;

// Takes the first exact match in the edit tables. The result is a copy, so it does not depend on
// the lifetime of control.
std::string Racks_BoxCaption(std::string_view control) {
  for (std::span<const EditRow> edits : kCaptionedEdits)
    for (const EditRow& e : edits) {
      if (control != e.control) continue;
      std::string_view label = e.label;
      // Labels end in a full-width or an ASCII colon, three bytes or one in UTF-8, hence the
      // removal by size. "门宽:" gives "门宽"; spaces inside a label stay.
      for (std::string_view colon : {"：", ":"})
        if (label.ends_with(colon)) label.remove_suffix(colon.size());
      return std::string(label);
    }
  std::string_view name = control;
  // Cuts at the first underscore: 组合框_货架编号 gives 货架编号, while a name without one, such as 按钮6,
  // comes back whole.
  if (const std::size_t cut = name.find('_'); cut != std::string_view::npos) name.remove_prefix(cut + 1);
  return std::string(name);
}
