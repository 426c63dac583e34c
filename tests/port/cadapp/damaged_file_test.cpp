// Drawing files with values the drawing cannot take, or with blocks that insert
// themselves, are refused as damaged: nothing is opened or inserted, the file stays
// as it was, and the process goes on. Values handed to the members are refused the
// same way, as a failed call.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "port/cadapp/cadapp.h"
#include "port/sys/sys.h"
#include "support/support.h"

using namespace cadapp;

namespace {

PointArray P(double x, double y) { return {x, y, 0}; }

// One group of a DXF file.
std::string G(int code, const std::string& value) { return std::to_string(code) + "\n" + value + "\n"; }
// The body must already be whole groups, because it goes unchanged between the section name and
// ENDSEC; an empty body gives a section with nothing in it.
std::string Section(const std::string& name, const std::string& body) {
  return G(0, "SECTION") + G(2, name) + body + G(0, "ENDSEC");
}
// A drawing of the given tables, blocks and model-space entities.
std::string Dxf(const std::string& entities, const std::string& blocks = "", const std::string& tables = "") {
  // The arguments run opposite to the sections in the file: entities come first because every case
  // has some, while blocks and tables may be left out and then stand as empty sections.
  return Section("TABLES", tables) + Section("BLOCKS", blocks) + Section("ENTITIES", entities) + G(0, "EOF");
}
// The base point is fixed at the origin. The entities are not checked, so a block may name itself
// or a block defined later or nowhere.
std::string BlockDef(const std::string& name, const std::string& entities) {
  return G(0, "BLOCK") + G(2, name) + G(10, "0") + G(20, "0") + G(30, "0") + entities + G(0, "ENDBLK");
}
// The scale is text so that a case can pass a value such as "1e20" unchanged. The groups end
// without a closing mark, so a caller can append more to the same INSERT, as the z scale case does
// with group 43.
std::string Insert(const std::string& name, const std::string& xScale = "1") {
  return G(0, "INSERT") + G(2, name) + G(10, "0") + G(20, "0") + G(30, "0") + G(41, xScale);
}
// Only the start point is the caller's; the end stays at (10, 10), so a bad value can only come
// from the start.
std::string Line(const std::string& x, const std::string& y) {
  return G(0, "LINE") + G(10, x) + G(20, y) + G(30, "0") + G(11, "10") + G(21, "10") + G(31, "0");
}
// Centre (0, 0) and radius 10 are fixed, and the angles are text in degrees, so "nan" and "1e20"
// reach the reader as written.
std::string Arc(const std::string& start, const std::string& end) {
  return G(0, "ARC") + G(10, "0") + G(20, "0") + G(30, "0") + G(40, "10") + G(50, start) + G(51, end);
}
const std::string kPost = BlockDef("POST", Line("0", "0"));
// Blocks <prefix>0 .. <prefix>(levels - 1), each inserting the next eight times; the
// last inserts `last` eight times.
std::string EightfoldBlocks(const std::string& prefix, int levels, const std::string& last) {
  // With prefix "B", two levels and last "POST", B0 inserts B1 eight times and B1 inserts POST
  // eight times, so one insert of B0 stands for 8 * 8 = 64 lines. The text grows by eight inserts
  // a level while the expansion grows eightfold: sixteen levels are just 128 inserts in the file.
  std::string blocks;
  for (int i = 0; i < levels; ++i) {
    // The deepest block, i = levels - 1, has no next one and points at `last`, which the caller
    // must define itself if it is to exist.
    const std::string next = i + 1 < levels ? prefix + std::to_string(i + 1) : last;
    std::string inserts;
    for (int k = 0; k < 8; ++k) inserts += Insert(next);
    blocks += BlockDef(prefix + std::to_string(i), inserts);
  }
  return blocks;
}

struct DamagedCase {
  const char* what;
  std::string contents;
};

CadAppSettings DrawingsIn(const TempRunFolder& run) {
  CadAppSettings s;
  s.drawingFolder = run.file("CAD图纸");
  return s;
}

// The order of the members matters: running takes its folder from run, app comes from running, and
// doc from app. Destruction goes the other way, so the application ends before the folder object
// does.
struct DamagedFileFixture : ::testing::Test {
  TempRunFolder run;
  CadRunningApplication running{kCadAppClassName, DrawingsIn(run)};
  Application app = running.application();
  Document doc = app.ActiveDocument();
};

TEST_F(DamagedFileFixture, FilesWithValuesTheDrawingCannotTakeAreRefusedWhole) {
  const DamagedCase cases[] = {
      {"arc start angle 1e20", Dxf(Arc("1e20", "90"))},
      {"arc end angle 1e9 degrees", Dxf(Arc("0", "1e9"))},
      {"arc start angle -1000001 degrees", Dxf(Arc("-1000001", "0"))},
      {"arc end angle not a number", Dxf(Arc("0", "nan"))},
      {"line x beyond 1e15", Dxf(Line("1e16", "0"))},
      {"line y infinite", Dxf(Line("0", "inf"))},
      {"circle radius not a number",
       Dxf(G(0, "CIRCLE") + G(10, "0") + G(20, "0") + G(30, "0") + G(40, "nan"))},
      {"lightweight polyline y 1e300",
       Dxf(G(0, "LWPOLYLINE") + G(90, "2") + G(10, "0") + G(20, "0") + G(10, "5") + G(20, "1e300"))},
      {"polyline vertex width infinite",
       Dxf(G(0, "POLYLINE") + G(0, "VERTEX") + G(10, "0") + G(20, "0") + G(40, "inf") + G(0, "SEQEND"))},
      {"text height infinite", Dxf(G(0, "TEXT") + G(10, "0") + G(20, "0") + G(40, "inf") + G(1, "A"))},
      {"insert x scale 1e20", Dxf(Insert("POST", "1e20"), kPost)},
      {"insert z scale -inf", Dxf(Insert("POST") + G(43, "-inf"), kPost)},
      {"insert without block name", Dxf(G(0, "INSERT") + G(10, "0") + G(20, "0") + G(30, "0"), kPost)},
      {"insert with an empty block name", Dxf(Insert(""), kPost)},
      {"block inserting itself", Dxf(Insert("A"), BlockDef("A", Insert("A")))},
      {"block with four inserts of itself",
       Dxf(Insert("A"), BlockDef("A", Line("0", "0") + Insert("A") + Insert("A") + Insert("A") + Insert("A")))},
      {"blocks inserting each other", Dxf(Insert("A"), BlockDef("A", Insert("B")) + BlockDef("B", Insert("C")) +
                                                           BlockDef("C", Insert("A")))},
      {"blocks inserting one another eight times over, sixteen deep (8^16 lines)",
       Dxf(Insert("B0"), EightfoldBlocks("B", 16, "POST") + kPost)},
      {"blocks inserting one another eight times over down to an empty block (8^16 references)",
       Dxf(Insert("B0"), EightfoldBlocks("B", 16, "EMPTY") + BlockDef("EMPTY", ""))},
      {"DIMSCALE not a number", Dxf(Line("0", "0"), "", G(0, "DIMSTYLE") + G(2, "X40") + G(40, "nan"))},
      {"DIMTXT beyond 1e15", Dxf(Line("0", "0"), "", G(0, "DIMSTYLE") + G(2, "X40") + G(140, "2e15"))},
      {"text style height infinite", Dxf(Line("0", "0"), "", G(0, "STYLE") + G(2, "S") + G(40, "inf"))},
  };
  // The cases share one application and one drawing, so anything a refused file left behind would
  // also fail the counts of the cases after it.
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = run.file("损坏.dxf");
    Test_WriteFile(file, c.contents);
    // Taken anew for each case, before the opening, so that a document added by a failed opening
    // shows as a difference.
    int documents = app.Documents().Count();
    CadReadResult opened = CadApp_OpenDrawing(app, file);
    EXPECT_EQ(opened.error, "图形文件已损坏：" + file);
    EXPECT_TRUE(opened.document.empty());
    EXPECT_EQ(app.Documents().Count(), documents);
    // A successful opening would activate the new drawing; after a refusal the former one must
    // still be active.
    EXPECT_EQ(app.ActiveDocument(), doc);
    // Inserted as a block: nothing is inserted and no block is defined.
    EXPECT_TRUE(doc.ModelSpace().InsertBlock(P(0, 0), file, 1, 1, 1, 0).empty());
    EXPECT_EQ(doc.ModelSpace().Count(), 0);
    EXPECT_EQ(doc.Blocks().Count(), 0);
    EXPECT_EQ(Test_ReadFile(file), c.contents);
  }
  // The drawing still works, and a sound file of the same kinds is taken.
  doc.ModelSpace().AddLine(P(0, 0), P(5, 5));
  // The line from (0, 0) to (5, 5) lies wholly within -1 to 6 both ways, so exactly one entity is
  // found.
  EXPECT_EQ(CadApp_EntitiesInRectangle(doc, -1, -1, 6, 6, false).size(), 1u);
  std::string sound = run.file("完好.dxf");
  // Each part stays just inside a rule broken above: angles of exactly 1000000 degrees either way,
  // where -1000001 was refused; nested inserts without a ring; and four levels, 8^4 = 4096 lines,
  // instead of sixteen. POST is reached both through A and through the B blocks, which is no ring.
  Test_WriteFile(sound, Dxf(Arc("-1000000", "1000000") + Insert("A") + Insert("B0"),
                            BlockDef("A", Insert("POST")) + EightfoldBlocks("B", 4, "POST") + kPost));
  EXPECT_EQ(CadApp_OpenDrawing(app, sound).error, "");
}

TEST_F(DamagedFileFixture, LightweightPolylineVerticesKeepTheirPairs) {
  std::string file = run.file("多段线.dxf");
  // Groups 10 and 20 repeat once per vertex, so the reader must pair each y with the x before it:
  // (1, 2), (3, 4), (5, 6). Group 70 with value 1 marks the polyline closed.
  Test_WriteFile(file, Dxf(G(0, "LWPOLYLINE") + G(90, "3") + G(70, "1") + G(38, "4") + G(10, "1") + G(20, "2") +
                           G(10, "3") + G(20, "4") + G(10, "5") + G(20, "6")));
  CadReadResult read = CadApp_OpenDrawing(app, file);
  ASSERT_EQ(read.error, "");
  ASSERT_EQ(read.document.ModelSpace().Count(), 1);
  EXPECT_TRUE(read.document.ModelSpace().Item(0).Closed());
  auto inside = CadApp_EntitiesInRectangle(read.document, 0.5, 1.5, 5.5, 6.5, false);
  EXPECT_EQ(inside.size(), 1u);
  // Lowering the top edge from 6.5 to 5.5 leaves the vertex (5, 6) outside, and a polyline partly
  // inside is not found.
  EXPECT_TRUE(CadApp_EntitiesInRectangle(read.document, 0.5, 1.5, 5.5, 5.5, false).empty());
}

TEST_F(DamagedFileFixture, MembersRefuseValuesTheDrawingCannotTake) {
  Block ms = doc.ModelSpace();
  // huge is twice the largest coordinate taken, 1e15, and finite, so it tests the range check
  // apart from the checks for nan and infinity.
  const double nan = std::nan(""), inf = INFINITY, huge = 2e15;
  EXPECT_TRUE(ms.AddLine(P(nan, 0), P(1, 1)).empty());
  EXPECT_TRUE(ms.AddLine(P(0, 0), P(1, huge)).empty());
  // The coordinates are a flat list of x, y, z triples, so the infinite value is the y of the
  // second vertex.
  EXPECT_TRUE(ms.AddPolyline({0, 0, 0, 1, inf, 0}).empty());
  EXPECT_TRUE(ms.AddCircle(P(0, 0), huge).empty());
  EXPECT_TRUE(ms.AddArc(P(0, 0), 10, 1e20, 0).empty());
  // The members take angles in radians, unlike the file's degrees, hence the conversion of 1e9
  // degrees.
  EXPECT_TRUE(ms.AddArc(P(0, 0), 10, 0, 1e9 * M_PI / 180).empty());
  EXPECT_TRUE(ms.AddText("字", P(0, 0), huge).empty());
  EXPECT_TRUE(ms.AddMText(P(0, 0), inf, "字").empty());
  EXPECT_TRUE(ms.AddDimRotated(P(0, 0), P(huge, 0), P(0, -5), 0).empty());
  EXPECT_EQ(ms.Count(), 0);
  Block post = doc.Blocks().add(P(0, 0), "柱");
  post.AddLine(P(0, 0), P(0, 100));
  EXPECT_TRUE(ms.InsertBlock(P(0, 0), "柱", huge, 1, 1, 0).empty());
  EXPECT_TRUE(ms.InsertBlock(P(0, 0), "柱", 1, 1, -inf, 0).empty());
  EXPECT_TRUE(doc.Blocks().add(P(nan, 0), "别的").empty());
  // Properties keep their value.
  Entity text = ms.AddText("字", P(0, 0), 5);
  // A setter has no result to report a refusal with, so the test reads each property back: height
  // 5 as given to AddText, scale 1, and the insertion point at the origin.
  text.Height(inf);
  text.ScaleFactor(huge);
  text.InsertionPoint(P(0, nan));
  EXPECT_EQ(text.Height(), 5);
  EXPECT_EQ(text.ScaleFactor(), 1);
  EXPECT_EQ(text.InsertionPoint(), P(0, 0));
  doc.SetVariable("DIMSCALE", inf);
  // A variable can also be set from text, and the number in that text must pass the same range
  // check.
  doc.SetVariable("DIMTXT", std::string_view("1e20"));
  EXPECT_EQ(doc.GetVariable("DIMSCALE"), 1);
  EXPECT_EQ(doc.GetVariable("DIMTXT"), 2.5);
  TextStyle style = doc.TextStyles().Add("样式");
  style.Height(huge);
  EXPECT_EQ(style.Height(), 0);
  // The largest values themselves are taken.
  EXPECT_FALSE(ms.AddLine(P(-1e15, 0), P(1e15, 0)).empty());
  EXPECT_FALSE(ms.AddArc(P(0, 0), 10, -kLargestArcAngle * M_PI / 180, kLargestArcAngle * M_PI / 180).empty());
}

TEST_F(DamagedFileFixture, ABlockTakesNoReferenceThatWouldMakeItInsertItself) {
  Block a = doc.Blocks().add(P(0, 0), "A");
  Block b = doc.Blocks().add(P(0, 0), "B");
  a.AddLine(P(0, 0), P(1, 1));
  EXPECT_TRUE(a.InsertBlock(P(0, 0), "A", 1, 1, 1, 0).empty());
  // This has to come before B's attempt to insert A: only once A holds B would that reference
  // close the ring A, B, A. A then counts two entities, its line and the reference.
  EXPECT_FALSE(a.InsertBlock(P(0, 0), "B", 1, 1, 1, 0).empty());
  EXPECT_TRUE(b.InsertBlock(P(0, 0), "A", 1, 1, 1, 0).empty());
  EXPECT_FALSE(doc.ModelSpace().InsertBlock(P(0, 0), "A", 1, 1, 1, 0).empty());
  EXPECT_EQ(a.Count(), 2);
  EXPECT_EQ(b.Count(), 0);

  // A drawing file whose blocks would ring with the drawing's by name: block C of
  // the drawing refers to a block "环" it lacks, and the file 环.dxf inserts C.
  std::string ring = run.file("环.dxf");
  // By itself this file has no ring, since its own C holds only a line. The layer and the text
  // style are there to show, after the refusal, whether anything from the tables was carried over.
  Test_WriteFile(ring, Dxf(Insert("C"), BlockDef("C", Line("0", "0")),
                           G(0, "LAYER") + G(2, "环层") + G(0, "STYLE") + G(2, "环字")));
  std::string holder = run.file("持有.dxf");
  // A reference to a block the drawing lacks is no damage, so this file opens; the ring could only
  // arise once 环 is defined.
  Test_WriteFile(holder, Dxf(Line("0", "0"), BlockDef("C", Insert("环"))));
  CadReadResult read = CadApp_OpenDrawing(app, holder);
  ASSERT_EQ(read.error, "");
  Document d = read.document;
  int blocks = d.Blocks().Count();
  EXPECT_TRUE(d.ModelSpace().InsertBlock(P(0, 0), ring, 1, 1, 1, 0).empty());
  EXPECT_EQ(d.Blocks().Count(), blocks);
  EXPECT_TRUE(d.Blocks().Item("环").empty());
  EXPECT_TRUE(d.Layers().Item("环层").empty());
  EXPECT_TRUE(d.TextStyles().Item("环字").empty());
}

TEST_F(DamagedFileFixture, AFileWhoseBlocksWouldExpandBeyondWhatCanBeDrawnIsNotTaken) {
  // The drawing's blocks insert a block "扇" it lacks 8^7 times (within what can be
  // drawn); the file 扇.dxf of eight lines is sound by itself, but as the block 扇 it
  // would make 8^8 lines.
  std::string fan = run.file("扇.dxf");
  std::string lines;
  for (int k = 0; k < 8; ++k) lines += Line(std::to_string(k), "0");
  Test_WriteFile(fan, Dxf(lines));
  std::string holder = run.file("扇架.dxf");
  // The model space holds one line and never inserts L0, so the refusal has to come from what the
  // block definitions would expand to. Seven levels give 8^7 = 2097152 references to 扇, and its
  // eight lines would make 16777216 lines.
  Test_WriteFile(holder, Dxf(Line("0", "0"), EightfoldBlocks("L", 7, "扇")));
  CadReadResult read = CadApp_OpenDrawing(app, holder);
  ASSERT_EQ(read.error, "");
  Document d = read.document;
  const int blocks = d.Blocks().Count();
  EXPECT_TRUE(d.ModelSpace().InsertBlock(P(0, 0), fan, 1, 1, 1, 0).empty());
  EXPECT_EQ(d.Blocks().Count(), blocks);
  EXPECT_TRUE(d.Blocks().Item("扇").empty());
  EXPECT_EQ(d.ModelSpace().Count(), 1);
  // Into a drawing whose blocks do not insert it, the same file is taken.
  EXPECT_FALSE(doc.ModelSpace().InsertBlock(P(0, 0), fan, 1, 1, 1, 0).empty());
}

}  // namespace
