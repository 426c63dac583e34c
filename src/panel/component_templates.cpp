// Loading a ComponentModelRecord into the page values: the head, then the tail
// branch of the kind text, as each loader takes them.
#include <functional>

#include "common/text.h"
#include "panel/component_model.h"

namespace {

using Fields = std::vector<std::string>;

// Member := field i when the record has it.
void put(std::string& member, const Fields& f, std::size_t i) {
  // A record that ends early leaves the member with the value the page already had, so short
  // records load without clearing anything.
  if (i < f.size()) member = f[i];
}

// Position is the field number: these ten are fields 0 to 9, and field 10 is the colour.
// Reordering would put values into the wrong members.
const std::vector<std::string ComponentPage::*> kHeadBoxes = {
    &ComponentPage::截面宽, &ComponentPage::截面高, &ComponentPage::组件长, &ComponentPage::组件展开长,
    &ComponentPage::组件展开, &ComponentPage::组件料厚, &ComponentPage::组件标高, &ComponentPage::角度X,
    &ComponentPage::角度Y, &ComponentPage::角度Z};
// Eleven entries for fields 11 to 21. Field 22 is the tax text, and the tails begin at 23.
const std::vector<std::string ComponentPage::*> kHeadPrices = {
    &ComponentPage::连接片重量, &ComponentPage::连接片面积, &ComponentPage::钢材价格, &ComponentPage::喷粉价格,
    &ComponentPage::五金价格, &ComponentPage::亏损重量, &ComponentPage::加工价格, &ComponentPage::运输价格,
    &ComponentPage::安装价格, &ComponentPage::税率, &ComponentPage::利率};

void loadHead(ComponentPage& p, const Fields& f) {
  for (std::size_t i = 0; i < kHeadBoxes.size(); ++i) put(p.*kHeadBoxes[i], f, i);
  int colour = 0;
  // The old colour stays when the field is absent or its number does not convert.
  if (f.size() > 10 && Num_ToInt(static_cast<double>(Text_ToInt(f[10])), colour)) p.颜色 = colour;
  for (std::size_t i = 0; i < kHeadPrices.size(); ++i) put(p.*kHeadPrices[i], f, 11 + i);
  if (f.size() > 22) p.含税 = f[22] == kComponentTexts.taxIncluded;
}

bool isRound(const Fields& f, std::size_t i) { return i < f.size() && f[i] == kComponentTexts.roundTube; }

// The eleven tail branches, each run when the kind text equals one of its texts.
struct TailBranch {
  std::vector<const char*> kinds;
  std::function<void(ComponentPage&, const Fields&, ComponentLoader)> load;
};
// takes() addresses these rows by index, counted from 0: 5 is the deck branch, 6 封板, 7 封网. A row
// inserted before them shifts what the section loaders accept.
const std::vector<TailBranch> kTailBranches = {
    {{"移门"},
     [](ComponentPage& p, const Fields& f, ComponentLoader) {
       put(p.移门宽, f, 23), put(p.移门高, f, 24);
       // The size test is needed besides isRound, which gives false for a missing field and would
       // switch the round tube off.
       if (f.size() > 25) p.移门圆管 = isRound(f, 25);
       put(p.横数量, f, 26), put(p.竖数量, f, 27);
     }},
    {{"护栏"},
     [](ComponentPage& p, const Fields& f, ComponentLoader) {
       put(p.护栏高度, f, 23), put(p.护栏层数, f, 24);
       if (f.size() > 25) p.圆管 = isRound(f, 25);
     }},
    {{"踢脚板"}, [](ComponentPage& p, const Fields& f, ComponentLoader) { put(p.A, f, 23), put(p.B, f, 24); }},
    {{"立柱"}, [](ComponentPage& p, const Fields& f, ComponentLoader) { put(p.立柱截面, f, 23), put(p.C型小边, f, 25); }},
    {{"横梁"},
     [](ComponentPage& p, const Fields& f, ComponentLoader) {
       put(p.横梁截面, f, 23), put(p.c梁小边, f, 24), put(p.梯梁内收, f, 25);
     }},
    {{"层板", "钢扣板", "C扣板", "边扣板"},
     [](ComponentPage& p, const Fields& f, ComponentLoader) {
       put(p.层板小边, f, 23), put(p.外翻边一, f, 24), put(p.上翻边1, f, 25);
     }},
    {{"封板"}, [](ComponentPage& p, const Fields& f, ComponentLoader) { put(p.封板小边, f, 23); }},
    {{"封网"},
     [](ComponentPage& p, const Fields& f, ComponentLoader) {
       put(p.网络宽, f, 23), put(p.网络高, f, 24), put(p.线径, f, 25);
     }},
    {{"防撞护栏"},
     [](ComponentPage& p, const Fields& f, ComponentLoader loader) {
       // The barrier foot loader takes only field 23 of this tail, so the page's column and beam
       // choices stay as set.
       if (loader != ComponentLoader::BarrierFoot) {
         if (f.size() > 25) p.三柱 = f[25] == kComponentTexts.threeColumns;
         if (f.size() > 24) p.双梁 = f[24] == kComponentTexts.doubleBeam;
       }
       put(p.弯头长度, f, 23);
     }},
    {{"防撞护脚"}, [](ComponentPage& p, const Fields& f, ComponentLoader) { put(p.折边外伸, f, 23); }},
    {{"脚垫"}, [](ComponentPage& p, const Fields& f, ComponentLoader) { put(p.底脚外伸, f, 23); }},
};

// Which branches a loader takes (the section loaders: 1 to 5, 7, 8 and of the deck
// branch only "层板").
bool takes(ComponentLoader loader, std::size_t branch, std::string_view kindText) {
  const bool section = loader == ComponentLoader::BeamSection || loader == ComponentLoader::UprightSection;
  if (!section) return true;
  // Under a section loader the other deck texts, such as "钢扣板", get the head only.
  if (branch == 5) return kindText == "层板";
  return branch <= 4 || branch == 6 || branch == 7;
}

}  // namespace

bool Component_LoadRecord(ComponentPage& page, std::string_view record, std::string_view kindText,
                          ComponentLoader loader) {
  const Fields f = Text_Split(record, "/");
  // Refused before the page is touched. Nine fields are enough: 0 to 8 are taken, while 角度Z, the
  // colour, the prices and the tail keep their values.
  if (f.size() < 9) return false;
  loadHead(page, f);
  for (std::size_t b = 0; b < kTailBranches.size(); ++b) {
    if (!takes(loader, b, kindText)) continue;
    // A kind text found in no branch is no failure: the head is loaded and the result is still
    // true.
    for (const char* kind : kTailBranches[b].kinds)
      if (kindText == kind) kTailBranches[b].load(page, f, loader);
  }
  return true;
}
