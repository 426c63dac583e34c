// The most work one command may do, and the refusal that names the box past it.
// Each command estimates its work from its inputs with the same formulas its loops
// use, before the first row, reference or entity, and is refused with
// Work_TooMuchMessage when the estimate passes its limit. The limits are set per
// command from its measured cost so that the largest accepted work finishes within
// about a minute and 2 GB; a fuzz harness lowers them to stay inside its own time.
#pragma once
#include <string>
#include <string_view>

struct WorkLimits {
  // Object rows written in one undo step.
  // The board tool 钢结构平台: the generator wrote 57,000 rows a second on a loaded machine
  // (23,944 rows in 0.42 s), so the largest accepted run writes in about 18 s and, with
  // the board's refresh, stays well within a minute and a few hundred MB.
  double platformRows = 1'000'000;
  double stairsRows = 200'000;          // the stairs board tool
  // Treads and posts one stairs calculation works out and previews (it runs at every keystroke).
  double stairsTreads = 2'000'000;
  double fourSchemeRows = 400'000;      // the board tool 四方案: 458k rows wrote in 4 s at 1.2 GB
  // 画立库, by its estimate (two to three times the rows written in the tested designs):
  // 108,000 rows took 1.6 s and 37 MB to generate, and the board's refresh and plan
  // frame about 1 s per 100,000 rows, so the largest accepted run stays within a minute.
  double highbayRows = 800'000;
  double componentRows = 200'000;       // board tools of 其它模型
  // Block references and entities put into one CAD drawing.
  // The platform CAD buttons, 平台CAD总, 插入平台cad: 19,529 references took 0.12 s and
  // made a drawing of 3.3 MB, so the largest accepted drawing takes about 6 s.
  double platformCadReferences = 1'000'000;
  double fourSchemeCadReferences = 400'000;  // 四方案CAD, the frame list's 写入CAD: 350k in 2 s at 0.45 GB
  double frameReferences = 400'000;          // the frame writers (写到CAD, 画立库主架/副架)
  // 其它模型 → 插入CAD and the component insertions: 1.6 million guardrail references
  // took 7 s and 1.4 GB to insert and save (bench_component_insertion).
  double componentReferences = 1'600'000;
  double stairsCadEntities = 400'000;        // CAD图三视图: the treads and posts of its views
};
inline WorkLimits Work_Limits;

// True when an estimate (finite, not negative) is within limit; a non-finite or
// negative estimate is never within it.
bool Work_WithinLimit(double estimate, double limit);

// The refusal of a command whose work would pass its limit: names the caption of the
// box whose value makes it so (for example "护柱最大间距").
std::string Work_TooMuchMessage(std::string_view caption);
