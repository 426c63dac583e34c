// The controls of the ten pages of 选择夹_楼梯 as one table, and the pages built from
// it: on each page the controls fill columns of three rows, a caption beside each
// field; the radio buttons of one set share a cell and exclude one another.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <iterator>
#include <map>

#include "stairs/stairs.h"
#include "stairs/window_internal.h"

namespace {

using K = StairsControlKind;

// Turns two constant tables into the widgets of the tab pages and files each named one in the
// shared control map. StairsWindow_BuildPages makes a page per index, buildPage picks that page's
// rows out of the table, and a Filler creates each widget and gives it the next free cell. Group
// boxes get a Filler of their own, so their cells are counted separately. Qt parents own all
// widgets and layouts; the map only borrows pointers, which the rest of the window looks up by
// objectName.
struct ControlRow {
  int page;
  StairsControlKind kind;
  const char* name;     // objectName; null for a caption of its own
  const char* caption;  // null: the name without its prefix
  int set = 0;          // radio buttons: the set they exclude within (one cell per set)
  const char* box = nullptr;  // the group box the control sits in
};

// Gives a group box its title; name has to equal the box text used in the control rows.
struct BoxRow {
  const char* name;
  const char* caption;
};
const BoxRow kBoxes[] = {{"分组框_自定义", ""}, {"分组框_护栏立柱", "护栏立柱"}};

// Row order within a page is layout order. On page 0 the first three fields fill the first column,
// 说明, 图 号 and 刷 新 the second, and 下一步 starts the third. Names must be unique across all pages,
// since they share one map and a second entry would replace the first.
const ControlRow kControls[] = {
    // 0 基本
    {0, K::Spin, "编辑框_楼梯长度", "楼梯长度"},
    {0, K::Edit, "编辑框_楼梯宽度", "楼梯宽度"},
    {0, K::Spin, "编辑框_楼梯高度", "楼梯高度"},
    {0, K::Edit, "编辑框_楼梯说明", "说明"},
    {0, K::Edit, "编辑框_楼梯图", "图 号"},
    {0, K::Button, "按钮2", "刷 新"},
    {0, K::Button, "按钮1", "下一步"},
    // 1 梯梁
    {1, K::Radio, "单选框_C型钢", nullptr, 1},
    {1, K::Radio, "单选框_槽钢", nullptr, 1},
    {1, K::Radio, "单选框_矩形", nullptr, 1},
    {1, K::Edit, "编辑框_梯梁宽度", "截面宽"},
    {1, K::Edit, "编辑框_梯梁高度", "截面高"},
    {1, K::Edit, "编辑框_展开长", nullptr},
    {1, K::Edit, "编辑框_展开宽", nullptr},
    {1, K::Edit, "编辑框_料厚", nullptr},
    {1, K::Edit, "编辑框_梯梁重量", "重量"},
    {1, K::Caption, nullptr, "受粉面"},
    {1, K::Button, "按钮4", "上一步"},
    {1, K::Button, "按钮3", "下一步"},
    // 2 踏板
    {2, K::Radio, "单选框_C型楼板", "C型踏板", 1},
    {2, K::Radio, "单选框_Z型楼板", "Z型踏板", 1},
    {2, K::Radio, "单选框_大Z型", "大 Z 型", 1},
    {2, K::Edit, "编辑框_踏板高", nullptr},
    {2, K::Edit, "编辑框_踏板宽", nullptr},
    {2, K::Edit, "编辑框_楼板展开长", "展开长"},
    {2, K::Edit, "编辑框_楼板展开宽", "展开宽"},
    {2, K::Edit, "编辑框_楼板料厚", "料厚"},
    {2, K::Edit, "编辑框_踏板单重", "单重"},
    {2, K::Radio, "单选框_压缩", nullptr, 2},
    {2, K::Radio, "单选框_拉伸", nullptr, 2},
    {2, K::Button, "按钮5", "上一步"},
    {2, K::Button, "按钮6", "下一步"},
    // 3 自定
    {3, K::Check, "选择框_自定义", "自定义踏步"},
    {3, K::Edit, "编辑框_踏步高", nullptr, 0, "分组框_自定义"},
    {3, K::Edit, "编辑框_踏步宽", nullptr, 0, "分组框_自定义"},
    {3, K::Button, "按钮7", "上一步"},
    {3, K::Button, "按钮8", "下一步"},
    // 4 踏连
    {4, K::Edit, "编辑框_踏板连接展开长", "展开长"},
    {4, K::Edit, "编辑框_踏板连接展开宽", "展开宽"},
    {4, K::Edit, "编辑框_踏板连接料厚", "料厚"},
    {4, K::Edit, "编辑框_踏板连接重量", "重量"},
    {4, K::Edit, "编辑框_踏板连接成形宽", "成形宽"},
    {4, K::Edit, "编辑框_踏板连接孔径", "孔径"},
    {4, K::Edit, "编辑框_踏板连接孔距边", "孔距边"},
    {4, K::Edit, "编辑框_与踏步宽差", "与踏板宽差"},
    {4, K::Button, "按钮9", "上一步"},
    {4, K::Button, "按钮10", "下一步"},
    // 5 护栏
    {5, K::Edit, "编辑框_距边", nullptr, 0, "分组框_护栏立柱"},
    {5, K::Edit, "编辑框_护栏高度", nullptr, 0, "分组框_护栏立柱"},
    {5, K::Edit, "编辑框_护柱间距", nullptr, 0, "分组框_护栏立柱"},
    {5, K::Edit, "编辑框_护栏外径", nullptr, 0, "分组框_护栏立柱"},
    {5, K::Edit, "编辑框_护栏展开长", "展开长"},
    {5, K::Edit, "编辑框_护栏展开宽", "展开宽"},
    {5, K::Edit, "编辑框_护栏料厚", "料厚"},
    {5, K::Edit, "编辑框_护栏重量", "重量"},
    {5, K::Radio, "单选框_方管", nullptr, 1},
    {5, K::Radio, "单选框_圆管", nullptr, 1},
    {5, K::Radio, "单选框_铰", "铰接", 2},
    {5, K::Radio, "单选框_焊", "焊接", 2},
    {5, K::Check, "选择框_中横", "中横"},
    {5, K::Button, "按钮11", "上一步"},
    {5, K::Button, "按钮12", "下一步"},
    // 6 封板
    {6, K::Edit, "编辑框_封板1长", nullptr},
    {6, K::Edit, "编辑框_封板2长", nullptr},
    {6, K::Edit, "编辑框_封板3长", nullptr},
    {6, K::Edit, "编辑框_封板4长", nullptr},
    {6, K::Edit, "编辑框_封板厚", nullptr},
    {6, K::Edit, "编辑框_封板宽", nullptr},
    {6, K::Radio, "单选框_封板自定", nullptr, 1},
    {6, K::Radio, "单选框_封板自动", nullptr, 1},
    {6, K::Label, "标签_封板重", "封板重"},
    {6, K::Button, "按钮14", "上一步"},
    {6, K::Button, "按钮13", "下一步"},
    // 7 挂卡
    {7, K::Edit, "编辑框_挂卡展开长", "展开长"},
    {7, K::Edit, "编辑框_挂卡展开宽", "展开宽"},
    {7, K::Edit, "编辑框_挂卡料厚", "料厚"},
    {7, K::Edit, "编辑框_挂卡单重", "单重"},
    {7, K::Edit, "编辑框_底板外距", nullptr},
    {7, K::Edit, "编辑框_楼板交叠", nullptr},
    {7, K::Scale, "编辑框_绘图倍数", nullptr},
    {7, K::Check, "选择框_合并封板", "合并封板"},
    {7, K::Button, "按钮15", "上一步"},
    {7, K::Button, "按钮16", "下一步"},
    // 8 经营
    {8, K::Edit, "编辑框_钢材单价", nullptr},
    {8, K::Edit, "编辑框_喷粉单价", nullptr},
    {8, K::Edit, "编辑框_加工", nullptr},
    {8, K::Edit, "编辑框_运输费", nullptr},
    {8, K::Edit, "编辑框_安装", nullptr},
    {8, K::Edit, "编辑框_利率", nullptr},
    {8, K::Edit, "编辑框_税率", nullptr},
    {8, K::Check, "选择框_含税", "含税"},
    {8, K::Edit, "编辑框_亏损重量", nullptr},
    {8, K::Edit, "编辑框_五金", nullptr},
    {8, K::Button, "按钮_插入楼梯", "插 入"},
    {8, K::Button, "按钮18", "上一步"},
    // 9 导CAD
    {9, K::Edit, "编辑框_楼梯编号", nullptr},
    {9, K::Button, "按钮_插入CAD", "CAD图三视图"},
    {9, K::Caption, nullptr, "执行标准："},
    {9, K::Button, "按钮_标准", "GB4053-2009固定式钢梯"},
};

// Also the height a group box spans, and the column height inside it: of the four fields in
// 分组框_护栏立柱, the fourth starts a second column.
constexpr int kRowsPerColumn = 3;

QString qs(const char* text) { return QString::fromUtf8(text); }

// The caption of a control: its own, else its name after the first "_".
QString captionOf(const ControlRow& row) {
  if (row.caption) return qs(row.caption);
  const QString name = qs(row.name);
  // "编辑框_展开长" gives "展开长". Without a "_" indexOf returns -1, so mid(0) keeps the whole name.
  return name.mid(name.indexOf('_') + 1);
}

// The parent owns the new widget. A new kind needs a case here, otherwise w stays null and naming
// it below dereferences null.
QWidget* makeControl(const ControlRow& row, QWidget* parent) {
  QWidget* w = nullptr;
  switch (row.kind) {
    case K::Edit: w = new QLineEdit(parent); break;
    case K::Spin: w = StairsWindow_MakeSpinField(parent); break;
    case K::Scale: w = StairsWindow_MakeScaleBox(parent); break;
    // Starts empty: its text is the result written later, while the row's caption goes into a
    // separate label beside it.
    case K::Label: w = new QLabel(parent); break;
    case K::Caption: w = new QLabel(captionOf(row), parent); break;
    case K::Radio: w = new QRadioButton(captionOf(row), parent); break;
    case K::Check: w = new QCheckBox(captionOf(row), parent); break;
    case K::Button: w = new QPushButton(captionOf(row), parent); break;
  }
  if (row.name) w->setObjectName(qs(row.name));
  return w;
}

// These kinds show a value and need a separate label; the others carry their caption themselves
// and take both grid columns of a cell.
bool hasCaptionBeside(StairsControlKind kind) {
  return kind == K::Edit || kind == K::Spin || kind == K::Scale || kind == K::Label;
}

// Places the controls of one page (or of one group box) column by column.
class Filler {
 public:
  // Passing owner to the layout installs it there, so a widget can have only one Filler.
  explicit Filler(QWidget* owner) : owner_(owner), grid_(new QGridLayout(owner)) {
    grid_->setContentsMargins(4, 2, 4, 2);
    grid_->setHorizontalSpacing(4);
    grid_->setVerticalSpacing(2);
  }
  void add(const ControlRow& row, StairsControls& controls) {
    if (row.kind == K::Radio) return addRadio(row, controls);
    QWidget* w = makeControl(row, owner_);
    if (row.name) controls[row.name] = w;
    if (hasCaptionBeside(row.kind)) {
      // The caption label gets no objectName and no map entry, so it cannot be reached by name
      // later.
      grid_->addWidget(new QLabel(captionOf(row), owner_), r_, c_);
      grid_->addWidget(w, r_, c_ + 1);
    } else {
      // Spans the caption and field columns, which keeps every cell two grid columns wide.
      grid_->addWidget(w, r_, c_, 1, 2);
    }
    next();
  }
  // A whole cell column for a group box.
  void addBox(QWidget* box) {
    // A box needs a full column, so a partly filled one is left as it is. On page 3 the check box
    // sits in row 0 of column 0, the box goes to column 2, and the buttons continue at column 4.
    if (r_ != 0) r_ = 0, c_ += 2;
    grid_->addWidget(box, 0, c_, kRowsPerColumn, 2);
    c_ += 2;
  }

 private:
  // Only the first button of a set takes a cell; later ones join it without moving the position.
  // The three radio buttons of page 1 thus use row 0 alone, and 编辑框_梯梁宽度 lands in row 1. Sets are
  // kept per Filler, so set 1 of one page has nothing to do with set 1 of another.
  void addRadio(const ControlRow& row, StairsControls& controls) {
    auto found = sets_.find(row.set);
    if (found == sets_.end()) {
      auto* cell = new QWidget(owner_);
      auto* line = new QHBoxLayout(cell);
      line->setContentsMargins(0, 0, 0, 0);
      grid_->addWidget(cell, r_, c_, 1, 2);
      next();
      // A QButtonGroup is exclusive by default, which is what makes the buttons of the set exclude
      // one another.
      found = sets_.emplace(row.set, Set{cell, new QButtonGroup(owner_)}).first;
    }
    // The cast holds because add sends only Radio rows here, for which makeControl returns a
    // QRadioButton.
    auto* button = static_cast<QAbstractButton*>(makeControl(row, found->second.cell));
    found->second.cell->layout()->addWidget(button);
    found->second.group->addButton(button);
    controls[row.name] = button;
  }
  // Moves down one row, and after the third to the top of the next cell, two grid columns to the
  // right.
  void next() {
    if (++r_ == kRowsPerColumn) r_ = 0, c_ += 2;
  }
  // Both pointers belong to Qt parents, so dropping the Filler with its sets leaves the widgets
  // and the exclusion in place.
  struct Set {
    QWidget* cell;
    QButtonGroup* group;
  };
  QWidget* owner_;
  QGridLayout* grid_;
  std::map<int, Set> sets_;
  // The next free cell; c_ is its caption column and stays even.
  int r_ = 0, c_ = 0;
};

// The Fillers live only during this call; what they built stays with the page. The whole table is
// scanned, so a page's rows need not stand together, only in the right relative order.
void buildPage(QWidget* page, int index, StairsControls& controls) {
  Filler filler(page);
  std::map<std::string, std::unique_ptr<Filler>> boxes;
  for (const ControlRow& row : kControls) {
    if (row.page != index) continue;
    if (!row.box) {
      filler.add(row, controls);
      continue;
    }
    // The first row naming a box finds a null entry here and creates the box, which therefore
    // takes its place on the page at that row.
    auto& inner = boxes[row.box];
    if (!inner) {
      auto* box = new QGroupBox(page);
      box->setObjectName(qs(row.box));
      for (const BoxRow& b : kBoxes)
        if (std::string_view(b.name) == row.box) box->setTitle(qs(b.caption));
      filler.addBox(box);
      // Registered like a control, because the window enables and disables 分组框_自定义 by name.
      controls[row.box] = box;
      inner = std::make_unique<Filler>(box);
    }
    inner->add(row, controls);
  }
}

}  // namespace

// The index serves as the page number in the table, the caption index and the tab position at
// once, so pages must be added in ascending order.
void StairsWindow_BuildPages(QTabWidget* tab, StairsControls& controls) {
  for (int i = 0; i < kStairsPageCount; ++i) {
    auto* page = new QWidget(tab);
    buildPage(page, i, controls);
    tab->addTab(page, qs(kStairsPageCaptions[i]));
  }
}
