// The plate, sleeve and corbel writers and the corbel beam on a real object database:
// each case writes one row, which is read back column by column after it is saved.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "highbay/highbay_fixture.h"

namespace {

using Columns = HighbayColumns;
Columns readRow(std::int64_t id) { return Highbay_ReadRow(id); }

constexpr const char* kPrices = "5000/20/3/0.5/1.2/0.3/0.5/13/10";
const std::array<float, kAsrsCostPriceCount> kPriceValues = {5000, 20, 3, 0.5f, 1.2f, 0.3f, 0.5f, 13, 10};

std::string costOf(float x2) { return Cost_ComputeAsrsCostList(150, x2, 8, 2, kPriceValues, "含税"); }
// The ParamList forms over the test entry (heads 3 and 4, tails S and T, D's extras).
std::string formA() { return std::string("200/150/8/0/0/") + kPrices + "/20/7/4/9/2"; }
std::string formB() { return std::string("200/150/8/0/0/") + kPrices + "/含税/20/7/0/2"; }
std::string formC() { return std::string("150/200/8/0/0/") + kPrices + "/含税/20/7/0/2"; }
std::string formD() { return std::string("150/200/8/位置/0/") + kPrices + "/含税/20/7/0/2/4/9/11/凑数"; }
std::string formE(const std::string& length, const char* railWord, const std::string& goods) {
  return std::string("150/") + length + "/8/" + railWord + "/0/" + kPrices + "/含税/20/7/" + goods + "/2";
}

// The columns every priced row of the test catalogue writes, with the catalogue's
// angles and colour 255; the case adds its sizes, position and 公用.
Columns pricedRow(int item, const char* name, const char* drawingNames, std::string paramList, std::string cost) {
  Columns c = {{"物体名称", name},  {"X角度", "1.5"},       {"Y角度", "2.5"},     {"物体编号", "0"},
               {"线型", "111"},     {"线型拉伸", "1"},      {"线宽", "1"},        {"群组", name},
               {"锁定", "假"},      {"隐藏", "假"},         {"框线", "真"},       {"面域", "假"},
               {"物体颜色", "255"}, {"物体颜色R", "1"},     {"物体颜色G", "0"},   {"物体颜色B", "0"},
               {"绘图名称二维", cost}, {"三维文件名", paramList}, {"图号", "T" + std::to_string(item)}};
  if (std::string_view(drawingNames).find('2') != std::string_view::npos) c["绘图名称"] = name;
  if (std::string_view(drawingNames).find('3') != std::string_view::npos) c["绘图名称三维"] = "长方体";
  return c;
}

Columns with(Columns c, const Columns& more) {
  for (const auto& [k, v] : more) c[k] = v;
  return c;
}

// Sizes of plates (G[2], G[0], G[1]) and of sleeves and corbels (G[0], G[1], G[2]).
const Columns kPlateSizes = {{"物体长度", "40"}, {"物体宽度", "100"}, {"物体高度", "60"}};
const Columns kSleeveSizes = {{"物体长度", "100"}, {"物体宽度", "60"}, {"物体高度", "40"}};

Columns links(int zAngle, int rib, int link) {
  return {{"Z角度", Text_FromInt(zAngle)}, {"筋编号", Text_FromInt(rib)}, {"连接编号", Text_FromInt(link)}};
}
Columns at(double x, double y, double z) {
  return {{"物体坐标X", Text_FromDouble(x)}, {"物体坐标Y", Text_FromDouble(y)}, {"物体坐标Z", Text_FromDouble(z)}};
}
Columns common(const char* value) { return {{"公用", value}}; }

// A writer that returns nothing, as a case's write.
template <class Write>
std::function<std::string()> rowOnly(Write write) {
  return [write] {
    write();
    return std::string();
  };
}

struct WriterCase {
  const char* what;
  AsrsModelParams model;
  std::function<std::string()> write;  // the writer's returned text, "" when it returns none
  std::string result;
  Columns columns;  // every column the writer writes
};

Columns plate(int item, const char* name, double y, const char* commonValue) {
  return with(pricedRow(item, name, "23", formA(), costOf(200)),
              with(kPlateSizes, with(links(0, 1, 1), with(common(commonValue), {{"物体坐标Y", Text_FromDouble(y)}}))));
}
Columns sleeve(int item, const char* name, const char* drawingNames, std::string form, double y, int z) {
  return with(pricedRow(item, name, drawingNames, form, costOf(200)),
              with(kSleeveSizes, with(links(180, 1, 1), with(common("2"), at(1000, y, z)))));
}
Columns integralCorbel(const char* code, double y) {
  return with(pricedRow(35, "一体单牛腿", "23", formD(), costOf(200)),
              with(kSleeveSizes, with(links(180, 1, 1), with(common(code), at(1000, y, 800)))));
}
Columns welded(int quadrant, Columns position) {
  return with(pricedRow(33, "焊接牛腿", "3", formC(), costOf(40)),
              with(kPlateSizes, with(links(180, 2, quadrant), with(common("3"), position))));
}
// The beam of length 2000 + S[2] 4 on a corbel 150 long.
Columns beam(int position, Columns x, const char* railWord, const std::string& goods) {
  return with(pricedRow(32, "牛腿梁", "3", formE("2004", railWord, goods), costOf(2004)),
              with({{"物体长度", "2004"}, {"物体宽度", "100"}, {"物体高度", "60"}, {"物体坐标Y", "500"},
                    {"物体坐标Z", "1200.5"}, {"公用", Text_FromInt(position)}},
                   with(links(90, 150, position), x)));
}

AsrsModelParams singleScrew() {
  AsrsModelParams p;
  p.singleScrew = true;
  return p;
}
AsrsModelParams roof(double elevation) {
  AsrsModelParams p;
  p.roofElevation = elevation;
  return p;
}
AsrsModelParams goods(bool railsOnly) {
  AsrsModelParams p;
  p.railsOnly = railsOnly;
  p.squareGoods = true;
  p.goodsRed = "12";
  p.goodsGreen = "34";
  p.goodsBlue = "56";
  return p;
}
const std::string kBoxGoods = "长方体\\12\\34\\56\\1100\\900\\1000\\位置占位\\";

// The welded corbel at (1000, 500): length G[2] 40, width G[0] 100, priced by G[2].
WriterCase weldedCase(int quadrant, Columns position) {
  return {"welded corbel", {},
          [quadrant] { return AsrsPart_AddWeldedCorbel(1000, 500, 812.5, 600, 180, 2, quadrant); }, "40",
          welded(quadrant, position)};
}
WriterCase beamCase(bool railsOnly, int position, Columns x) {
  return {railsOnly ? "beam, rails only" : "beam on its corbel", goods(railsOnly),
          rowOnly([position] {
            AsrsPart_AddCorbelBeam(1000, 500, 1200.5, 2000, 90, 150.f, position, 1100, 900, 1000);
          }),
          "", beam(position, x, railsOnly ? "左" : "右", kBoxGoods)};
}

// ---- Hangers, tie plates, the double corbel, ties and tie end plates ---------------------------
// Head L with the length in position 1, tail T.
std::string formL(const std::string& length) {
  return std::string("150/") + length + "/8/0/0/" + kPrices + "/含税/20/7/0/2";
}
// A length-cut part of length 物体长度, priced by its length.
Columns lengthPart(int item, const char* name, const char* drawingNames, double length, const char* commonValue) {
  const std::string l = Text_FromDouble(length);
  return with(pricedRow(item, name, drawingNames, formL(l), costOf(static_cast<float>(length))),
              with({{"物体长度", l}, {"物体宽度", "100"}, {"物体高度", "60"}}, common(commonValue)));
}
// The item's entry with other sizes G[0] to G[2] and supplements, written before its
// writer runs.
void writeEntry(int item, const char* sizes, const char* supplement = "20/7/4/9/11/0/") {
  Highbay_WriteEntry(item, {std::string(sizes) + "/200/150/8/0/1.5/2.5/0/2/0/",
                            "5000/20/3/0.5/1.2/0.3/0.5/13/10/255/含税/T" + std::to_string(item) + "/", supplement});
}
WriterCase hangerPlateCase(double y, int side, bool singleScrew, double expectedY) {
  AsrsModelParams model = roof(9000);
  model.singleScrew = singleScrew;
  return {"hanger plate", model, rowOnly([y, side] {
            AsrsPlateSideOffset = 20;
            AsrsPart_AddHangerPlate(1000, y, 77, 9, 0, 1, 1, side);
          }),
          "", with(plate(11, "吊梁连接板", expectedY, singleScrew ? "0" : "4"), {{"物体坐标X", "1000"}, {"物体坐标Z", "9000"}})};
}
// Plates 3000 apart around y 0, S[3] 50 inside their edges, 180 above the top 9000 to
// the middle of their height 10.
WriterCase topTiePlateCase(int side, bool singleScrew, double expectedY) {
  AsrsModelParams model = roof(9000);
  model.singleScrew = singleScrew;
  return {"top tie plate", model, rowOnly([side] {
            writeEntry(13, "100/10/40", "20/7/4/50/11/0/");
            AsrsPart_AddTopTiePlate(1000, 0, 180, 3000, 0, 1, 1, side);
          }),
          "",
          with(pricedRow(13, "顶拉连接板", "23", std::string("200/150/8/0/0/") + kPrices + "/20/7/4/50/2", costOf(200)),
               with({{"物体长度", "40"}, {"物体宽度", "100"}, {"物体高度", "10"}},
                    with(links(0, 1, 1), with(common(singleScrew ? "0" : "4"), at(1000, expectedY, 9185)))))};
}
// The double corbel 150 wide at Y0 1000.
WriterCase doubleCorbelCase(const char* code, double expectedY) {
  return {"double corbel", {}, [code] {
            writeEntry(36, "100/150/40");
            return AsrsPart_AddIntegralDoubleCorbel(1000, 1000, 800, 3, 180, 1, 1, code);
          },
          "4",
          with(pricedRow(36, "一体双牛腿", "23", formD(), costOf(200)),
               with({{"物体长度", "100"}, {"物体宽度", "150"}, {"物体高度", "40"}},
                    with(links(180, 1, 1), with(common("2"), at(1000, expectedY, 800)))))};
}
// The middle tie of 1200 from its end or centred on Y0 0.
WriterCase middleTieCase(bool centred, int hidden, double expectedY) {
  return {centred ? "middle tie, centred" : "middle tie from its end", {}, rowOnly([centred, hidden] {
            (centred ? AsrsPart_AddMiddleTieCentred : AsrsPart_AddMiddleTie)(1000, 0, 2400, 1200, 90, 1, 1, hidden);
          }),
          "",
          with(lengthPart(3, "中连杆", "23", 1200, "3"),
               with(links(90, 1, 1), with(at(1000, expectedY, 2400), {{"隐藏", hidden == 1 ? "真" : "假"}})))};
}
WriterCase tieEndPlatesCase(int quantity, Columns position) {
  return {"tie end plates", {}, rowOnly([quantity, position] {
            AsrsPart_AddTieEndPlates(Text_ToDouble(position.at("物体坐标X")), Text_ToDouble(position.at("物体坐标Y")),
                                     Text_ToDouble(position.at("物体坐标Z")), 1.0, 0, 1, 1, "", 0, "1", quantity);
          }),
          "",
          with(pricedRow(8, "连接杆端板", "23", formB(), costOf(200)),
               with(kPlateSizes, with(links(0, 1, 1), with(common("3"), with(position, {{"数量", Text_FromInt(quantity)}})))))};
}

std::vector<WriterCase> hangerAndTieCases() {
  return {
      // The hanger beam at the top elevation, priced by its length; returns G[1].
      {"hanger beam", roof(9050.5), [] { return AsrsPart_AddHangerBeam(1000, 500, 3000, 90, 1, 1); }, "60",
       with(lengthPart(0, "吊梁", "3", 3000, "3"), with(links(90, 1, 1), at(1000, 500, 9050.5)))},
      {"hanger beam, single screw keeps 3", singleScrew(),
       [] { return AsrsPart_AddHangerBeam(1000, 500, 3000, 90, 1, 1); }, "60",
       with(lengthPart(0, "吊梁", "3", 3000, "3"), with(links(90, 1, 1), at(1000, 500, 0)))},
      // Width G[0] 100, AsrsPlateSideOffset 20.
      hangerPlateCase(1500, 1, false, 1470),
      hangerPlateCase(-1500, 0, false, -1470),
      hangerPlateCase(-1500, 0, true, -1470),
      topTiePlateCase(1, false, 1450),
      topTiePlateCase(0, false, -1450),
      topTiePlateCase(0, true, -1450),
      doubleCorbelCase("1", 930),
      doubleCorbelCase("4", 930),
      doubleCorbelCase("2", 1070),
      doubleCorbelCase("3", 1070),
      doubleCorbelCase("", 1070),
      middleTieCase(false, 0, 600),
      middleTieCase(true, 0, 0),
      middleTieCase(false, 1, 600),
      middleTieCase(true, 1, 0),
      middleTieCase(false, 2, 600),
      // The top tie 50 below the top elevation, X角度 by its argument, Y角度 0.
      {"top tie", roof(9000), rowOnly([] { AsrsPart_AddTopTie(1000, 500, 2500, 90.5f, 1, 1, 7, -50, 12.5); }), "",
       with(lengthPart(1, "水平顶拉", "23", 2500, "3"),
            with(links(0, 1, 1), with(at(1000, 500, 8950), {{"X角度", "12.5"}, {"Y角度", "0"}, {"Z角度", "90.5"}})))},
      // One summary row, priced for one plate whatever the quantity.
      tieEndPlatesCase(32, at(-5000, 0, 0)),
      tieEndPlatesCase(0, at(-4000.5, 12, 7.5)),
  };
}

// ---- Rails, end cantilevers, claws, braces and end-frame plates: Top 9000 --------------------
AsrsModelParams top(double elevation) {
  AsrsModelParams p;
  p.uprightTop = elevation;
  return p;
}
Columns threeD(int item, const char* name, const char* group, std::string form, const Columns& more) {
  return with(pricedRow(item, name, "3", form, costOf(200)), with({{"群组", group}, {"公用", "3"}}, more));
}
Columns lengthRow(int item, const char* name, const char* group, double length, const Columns& more) {
  return with(lengthPart(item, name, "3", length, "3"), with({{"群组", group}}, more));
}
// The claw: G[0] 100, G[1] 100, G[2] 40, G[5] 8, S[1] 12, S[2] 4 at (0, 500, 9000).
WriterCase clawCase(int rib, int side, int endFlag, Columns more) {
  return {"claw", {}, [=] {
            writeEntry(20, "100/100/40", "20/12/4/9/11/0/");
            return Text_FromFloat(AsrsPart_AddCantileverClaw(0, 500, 9000, 3, 0, rib, 1, side, endFlag));
          },
          "20",
          with(pricedRow(20, "悬臂梁柱抓", "", std::string("200/150/8/0/0/") + kPrices + "/含税/20/12/0/2", costOf(200)),
               with({{"物体长度", "100"}, {"物体宽度", "100"}, {"物体高度", "40"}},
                    with(links(0, rib, 1), with(common("2"), more))))};
}
// End-frame plates 3 mm off y 500; the top plates G[2] 200 long, the side plate G[0] 10 wide.
const Columns kEndTopPlateSizes = {{"物体长度", "200"}, {"物体宽度", "100"}, {"物体高度", "60"}};
WriterCase endTopPlateCase(int endFlag, int link, Columns position) {
  return {"end top plate", {}, [=] {
            writeEntry(22, "100/60/200");
            return AsrsPart_AddEndTopPlate(0, 500, 3, 0, 0, link, endFlag, 4160, 3, 46.5f, 3, 100, 3);
          },
          "60",
          threeD(22, "端架垂直支承板", "端架垂直支承板上", formC(),
                 with(kEndTopPlateSizes, with(links(0, 0, link), with(position, {{"Y角度", "46.5"}}))))};
}
WriterCase endSidePlateCase(int endFlag, int link, Columns position) {
  return {"end side plate", {}, [=] {
            writeEntry(21, "10/60/40");
            return AsrsPart_AddEndSidePlate(0, 500, 5010, 90, 0, 0, link, endFlag);
          },
          "60",
          threeD(21, "端架垂直支承板", "端架垂直支承板", formB(),
                 with({{"物体长度", "40"}, {"物体宽度", "10"}, {"物体高度", "60"}}, with(links(0, 0, link), position)))};
}
WriterCase outerTopPlateCase(int drop, int link, Columns position) {
  return {"outer top plate", top(9000), [=] {
            writeEntry(22, "100/60/200");
            return AsrsPart_AddEndTopPlateAngled(-1500, 500, 3, 0, 0, link, 3, drop, 3, 0, 3);
          },
          "60",
          threeD(22, "端架垂直支承板", "端架垂直支承板上", formB(),
                 with(kEndTopPlateSizes, with(links(0, 0, link), with(position, {{"Y角度", "0"}}))))};
}

std::vector<WriterCase> railCases() {
  return {
      // The rail 20800 long, G[1] 80, under the top 9000.
      {"top rail", top(9000), [] {
         writeEntry(28, "100/80/40");
         return AsrsPart_AddTopRail(10100, 0, 20800, 0, 1, 1);
       },
       "80", lengthRow(28, "天轨", "天轨", 20800, with({{"物体高度", "80"}}, with(links(0, 1, 1), at(10100, 0, 8960))))},
      {"floor rail", top(9000), [] { return AsrsPart_AddFloorRail(10100, 0, 20800, 0, 1, 1); }, "60",
       lengthRow(29, "地轨", "地轨", 20800, with(links(0, 1, 1), at(10100, 0, 0)))},
      clawCase(1, 1, 1, at(30, 538, 9000)),
      clawCase(2, 1, 0, with(at(-40, 538, 8960), {{"Y角度", "180"}})),
      clawCase(3, 0, 1, with(at(30, 462, 8960), {{"X角度", "-180"}})),
      // The end cantilever, G[0] 100 and G[1] 60, in the group of the hanger beams.
      {"end cantilever, link 1", top(9000), [] { return AsrsPart_AddEndCantilever(-1000, 500, 1500, 0, 20, 1); },
       "60", lengthRow(19, "端头悬臂梁", "吊梁", 1500, with(links(0, 20, 1), at(-1000, 550, 8970)))},
      {"end cantilever, link 3", top(9000), [] { return AsrsPart_AddEndCantilever(-1000, 500, 1500, 180, 20, 3); },
       "60", lengthRow(19, "端头悬臂梁", "吊梁", 1500, with(links(180, 20, 3), at(-1000, 450, 8970)))},
      {"cantilever brace", top(9000),
       [] { return AsrsPart_AddCantileverBrace(-600, 500, 1432.5, 0, 0, 1, 8000.5, -46.8); }, "60",
       lengthRow(19, "端头悬臂梁垂直支撑", "端头悬臂梁垂直支撑", 1432.5,
                 with(links(0, 0, 1), with(at(-600, 550, 8000.5), {{"Y角度", "-46.8"}})))},
      endTopPlateCase(1, 1, at(60, 533, 4160)),
      endTopPlateCase(0, 0, at(-50, 467, 4160)),
      endSidePlateCase(1, 1, at(85, 533, 5010)),
      endSidePlateCase(0, 0, at(-85, 467, 5010)),
      outerTopPlateCase(0, 0, at(-1500, 467, 8900)),
      outerTopPlateCase(-50, 1, at(-1500, 533, 8900)),
      outerTopPlateCase(50, 1, at(-1500, 533, 8850)),
  };
}

// ---- Horizontal bracing --------------------------------------------------------------------------
// The end-frame top tie plate 180 above the top 9000, G[0] 100 and G[1] 60.
WriterCase endFrameTopTiePlateCase(int code, bool singleScrew, Columns y) {
  AsrsModelParams model = roof(9000);
  model.singleScrew = singleScrew;
  return {"end-frame top tie plate", model, rowOnly([code] {
            writeEntry(13, "100/60/40");
            AsrsPart_AddEndFrameTopTiePlate(1000, 500, 180, 7, 0, 1, code);
          }),
          "",
          with(pricedRow(13, "顶拉连接板", "23", formA(), costOf(200)),
               with(kPlateSizes, with(links(0, 1, code), with(common(singleScrew ? "0" : "4"),
                                                             with(y, {{"物体坐标X", "1000"}, {"物体坐标Z", "9210"}})))))};
}
// The diagonal over b 2000 and e 1000 at Z0 3000 (G[1] 60); S[0] the section type,
// then S[1] 7 and the shortenings S[2], S[3] and the extension S[4].
WriterCase diagonalCase(const char* supplement, double b, float e, int side, int hidden, float length, float angle,
                        double z, const char* xAngle) {
  const std::string l = Text_FromDouble(length);
  const std::string s01 = Text_Join({Text_Split(supplement, "/").at(0), "7"}, "/");
  return {"horizontal diagonal", {}, rowOnly([=] {
            writeEntry(6, "100/60/40", supplement);
            AsrsPart_AddHorizontalDiagonal(1000, 500, 3000, b, 0, 1, 1, e, side, 0, hidden);
          }),
          "",
          with(lengthPart(6, "水平斜拉", "23", length, "3"),
               with(links(0, 1, 1),
                    with(at(1000, 500, z), {{"Z角度", Text_FromDouble(angle)}, {"X角度", xAngle},
                                            {"物体长度", Text_FromFloat(length)},
                                            {"隐藏", hidden == 1 ? "真" : "假"},
                                            {"三维文件名", std::string("150/") + l + "/8/0/0/" + kPrices + "/含税/" + s01 + "/0/2"}})))};
}
// The bracing plate 12 and half its 100 off y 0; 公用 its thickness 8.
WriterCase bracingPlateCase(int side, double expectedY) {
  return {"bracing plate", {}, rowOnly([side] {
            AsrsPlateSideOffset = 12;
            writeEntry(26, "100/60/100");
            AsrsPart_AddBracingPlate(1000, 0, 2400.5, 3, 90, 1, 1, side);
          }),
          "",
          with(pricedRow(26, "水平支承连接板", "23", formA(), costOf(200)),
               with({{"物体长度", "100"}, {"物体宽度", "100"}, {"物体高度", "60"}},
                    with(links(90, 1, 1), with(common("8"), at(1000, expectedY, 2400.5)))))};
}

std::vector<WriterCase> bracingCases() {
  const float plain = 2236.0679f, supplemented = 2184.2646f;
  return {
      endFrameTopTiePlateCase(1, false, {{"物体坐标Y", "550"}}),
      endFrameTopTiePlateCase(2, false, {{"物体坐标Y", "500"}}),
      endFrameTopTiePlateCase(3, true, {{"物体坐标Y", "450"}}),
      endFrameTopTiePlateCase(4, false, {}),  // Y unwritten
      diagonalCase("20/7/0/0/0/0/", 2000, 1000, 1, 0, plain, 26.6f, 3038, "0"),
      diagonalCase("20/7/0/0/0/0/", 2000, 1000, 0, 1, plain, -26.6f, 2962, "180"),
      diagonalCase("L型/7/0/0/0/0/", 2000, 1000, 1, 2, plain, 26.6f, 2962, "0"),
      diagonalCase("L型/7/0/0/0/0/", 2000, 1000, 2, 0, plain, -26.6f, 3038, "180"),
      diagonalCase("20/7/50/25/30/0/", 2000, 1000, 1, 0, supplemented, 26.6f, 3038, "0"),
      // Spans used up: no angle of 0 / 0; a zero span along X alone stands upright.
      diagonalCase("20/7/50/25/30/0/", 100, 50, 1, 0, 60, 0, 3038, "0"),
      diagonalCase("20/7/50/25/30/0/", 100, 1050, 1, 0, 1060, 90, 3038, "0"),
      bracingPlateCase(1, -62),
      bracingPlateCase(2, 62),
  };
}

std::vector<WriterCase> writerCases() {
  return {
      // Plates: width G[0] 100, inset S[0] 20, so the centre lies 30 off the line.
      {"base plate, side 1", {}, rowOnly([] { AsrsPart_AddBasePlate(1000, 500, 77, 9, 0, 1, 1, 1); }), "",
       with(plate(7, "调节底板", 470, "4"), {{"物体坐标X", "1000"}, {"物体坐标Z", "0"}})},
      {"base plate, side 0", {}, rowOnly([] { AsrsPart_AddBasePlate(1000, 500, 77, 9, 0, 1, 1, 0); }), "",
       with(plate(7, "调节底板", 530, "4"), {{"物体坐标X", "1000"}, {"物体坐标Z", "0"}})},
      {"base plate, single screw", singleScrew(),
       rowOnly([] { AsrsPart_AddBasePlate(1000, 500, 77, 9, 0, 1, 1, 7); }), "",
       with(plate(7, "调节底板", 530, "0"), {{"物体坐标X", "1000"}, {"物体坐标Z", "0"}})},
      {"top plate at the roof", roof(9050.5), [] { return AsrsPart_AddTopPlate(1000, 500, 77, 9, 0, 1, 1, 1); }, "60",
       with(plate(14, "柱顶板", 470, "4"), {{"物体坐标X", "1000"}, {"物体坐标Z", "9050.5"}})},
      {"top plate, single screw", singleScrew(), [] { return AsrsPart_AddTopPlate(1000, 500, 77, 9, 0, 1, 1, 0); },
       "60", with(plate(14, "柱顶板", 530, "0"), {{"物体坐标X", "1000"}, {"物体坐标Z", "0"}})},
      {"upright plate, side 1", {}, rowOnly([] { AsrsPart_AddUprightPlate(1000, 500, 2400, 9, 0, 1, 1, 1); }),
       "", with(plate(17, "立柱连接板", 470, "4"), {{"物体坐标X", "1000"}, {"物体坐标Z", "2400"}})},
      {"upright plate, single screw", singleScrew(),
       rowOnly([] { AsrsPart_AddUprightPlate(1000, 500, 2400, 9, 0, 1, 1, 0); }), "",
       with(plate(17, "立柱连接板", 530, "0"), {{"物体坐标X", "1000"}, {"物体坐标Z", "2400"}})},
      // Sleeves: width G[1] 60, inset 5; the top plate sleeve the other way round by its inset.
      {"top plate sleeve, side 1", {},
       rowOnly([] { AsrsPart_AddTopPlateSleeve(1000, 500, 9000, 12, 180, 1, 1, 1); }), "",
       sleeve(15, "顶板连接套", "23", formC(), 518, 8960)},
      {"top plate sleeve, side 0", {},
       rowOnly([] { AsrsPart_AddTopPlateSleeve(1000, 500, 9000, 12, 180, 1, 1, 0); }), "",
       sleeve(15, "顶板连接套", "23", formC(), 482, 8960)},
      {"foot sleeve, side 1", {}, rowOnly([] { AsrsPart_AddFootSleeve(1000, 500, 100, 12, 180, 1, 1, 1); }),
       "", sleeve(16, "脚垫套", "23", formB(), 475, 100)},
      {"foot sleeve, side 2", {}, rowOnly([] { AsrsPart_AddFootSleeve(1000, 500, 100, 12, 180, 1, 1, 2); }),
       "", sleeve(16, "脚垫套", "23", formB(), 525, 100)},
      {"corbel claw, side 1", {}, rowOnly([] { AsrsPart_AddCorbelClaw(1000, 500, 800, 12, 180, 1, 1, 1); }),
       "", sleeve(34, "牛腿抓", "23", formB(), 475, 800)},
      {"upright sleeve, side 0: no drawing names", {},
       rowOnly([] { AsrsPart_AddUprightSleeve(1000, 500, 2400, 12, 180, 1, 1, 0); }), "",
       sleeve(18, "立柱连接套", "", formC(), 525, 2400)},
      // The integral corbel: codes 1 and 4 on the first side; 公用 is the code.
      {"integral corbel 1", {}, [] { return AsrsPart_AddIntegralSingleCorbel(1000, 500, 800, 1, 180, 1, 1, "1"); }, "4",
       integralCorbel("1", 475)},
      {"integral corbel 2", {}, [] { return AsrsPart_AddIntegralSingleCorbel(1000, 500, 800, 1, 180, 1, 1, "2"); }, "4",
       integralCorbel("2", 525)},
      {"integral corbel 3", {}, [] { return AsrsPart_AddIntegralSingleCorbel(1000, 500, 800, 1, 180, 1, 1, "3"); }, "4",
       integralCorbel("3", 525)},
      {"integral corbel 4", {}, [] { return AsrsPart_AddIntegralSingleCorbel(1000, 500, 800, 1, 180, 1, 1, "4"); }, "4",
       integralCorbel("4", 475)},
      weldedCase(1, at(1020, 450, 812.5)),
      weldedCase(2, at(1020, 550, 812.5)),
      weldedCase(3, at(980, 550, 812.5)),
      weldedCase(4, at(980, 450, 812.5)),
      weldedCase(5, {{"物体坐标Z", "812.5"}}),  // X and Y unwritten
      // The corbel beam: half width 50; beside the corbel (150) or, rails only, beside x.
      beamCase(false, 1, {{"物体坐标X", "1105"}}),
      beamCase(false, 2, {{"物体坐标X", "895"}}),
      beamCase(false, 3, {{"物体坐标X", "895"}}),
      beamCase(false, 4, {}),  // X unwritten
      beamCase(true, 1, {{"物体坐标X", "1055"}}),
      beamCase(true, 2, {{"物体坐标X", "945"}}),
      beamCase(true, 3, {{"物体坐标X", "945"}}),
      beamCase(true, 4, {}),
      // 245.7 truncates to the rib 245 and moves the beam by the unrounded length.
      {"beam on a corbel of 245.7, no goods radio", {},
       rowOnly([] { AsrsPart_AddCorbelBeam(1000, 500, 1200.5, 2000, 90, 245.7f, 1, 1100, 900, 1000); }),
       "",
       with(beam(1, {{"物体坐标X", Text_FromDouble(1000 + static_cast<double>(245.7f) - 45)}}, "右",
                 "\\\\\\\\1100\\900\\1000\\位置占位\\"),
            {{"筋编号", "245"}})},
  };
}

using HighbayWriters = HighbayFixture;

TEST_F(HighbayWriters, EachWriterWritesItsRowColumnByColumn) {
  ASSERT_TRUE(ObjectTable_AddRow());
  const Columns defaults = readRow(ObjectTable_CurrentId());
  std::vector<WriterCase> cases = writerCases();
  for (WriterCase& c : hangerAndTieCases()) cases.push_back(std::move(c));
  for (WriterCase& c : railCases()) cases.push_back(std::move(c));
  for (WriterCase& c : bracingCases()) cases.push_back(std::move(c));
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const WriterCase& c = cases[n];
    SCOPED_TRACE(std::string(c.what) + ", case " + std::to_string(n));
    AsrsModel = c.model;
    AsrsPlateSideOffset = 0;
    EXPECT_EQ(c.write(), c.result);
    const std::int64_t id = ObjectTable_CurrentId();
    const Columns row = readRow(id);
    for (const auto& [column, value] : row) {
      if (column == "ID") continue;
      const auto written = c.columns.find(column);
      EXPECT_EQ(value, written == c.columns.end() ? defaults.at(column) : written->second) << column;
    }
    for (const auto& [column, value] : c.columns) EXPECT_TRUE(row.count(column)) << column;
  }
  expectIdsAscending();
  AsrsPlateSideOffset = 0;
}

// The hanger beam's weight follows its length, not G[3]: 0.2 × 3 × 3 × 7.85.
TEST_F(HighbayWriters, TheHangerBeamIsWeighedByItsLength) {
  Highbay_WriteEntry(0, {"100/60/40/999/200/3/0/0/0/0/2/0/", "5000/20/3/0.5/1.2/0.3/0.5/13/10/255/含税/T0/", ""});
  AsrsPart_AddHangerBeam(0, 0, 3000, 90, 1, 1);
  EXPECT_EQ(Text_Split(ObjectTable_GetText("绘图名称二维"), kCostListSeparator).at(0), "14.13");
  EXPECT_EQ(Text_Split(ObjectTable_GetText("三维文件名"), "/").at(1), "3000");
}

// Rows of one kind follow every change of its catalogue cells, also between two rows
// of the same length, and a change taken back prices as before.
TEST_F(HighbayWriters, RowsFollowAChangedEntry) {
  const auto writeBeam = [](const char* steelPrice, const char* unfoldedWidth) {
    Highbay_WriteEntry(0, {std::string("100/60/40/999/") + unfoldedWidth + "/3/0/0/0/0/2/0/",
                           std::string(steelPrice) + "/20/3/0.5/1.2/0.3/0.5/13/10/255/含税/T0/", ""});
    AsrsPart_AddHangerBeam(0, 0, 3000, 90, 1, 1);
    return std::pair{ObjectTable_GetText("绘图名称二维"), ObjectTable_GetText("三维文件名")};
  };
  const auto first = writeBeam("5000", "200");
  const auto dearer = writeBeam("6000", "200");
  const auto wider = writeBeam("5000", "300");
  const auto again = writeBeam("5000", "200");
  const std::array<float, kAsrsCostPriceCount> dearerPrices = {6000, 20, 3, 0.5f, 1.2f, 0.3f, 0.5f, 13, 10};
  EXPECT_EQ(dearer.first, Cost_ComputeAsrsCostList(200, 3000, 3, 2, dearerPrices, "含税"));
  EXPECT_NE(dearer.first, first.first);
  EXPECT_EQ(Text_Split(dearer.second, "/").at(5), "6000");
  EXPECT_EQ(wider.first, Cost_ComputeAsrsCostList(300, 3000, 3, 2, kPriceValues, "含税"));
  EXPECT_EQ(Text_Split(wider.second, "/").at(0), "300");
  EXPECT_EQ(again, first);
}

// The colour P[9]: red in the lowest byte, blue in the third.
TEST_F(HighbayWriters, TheColourSplitsIntoItsBytes) {
  struct ColourCase {
    const char* colour;
    double r, g, b;
  } cases[] = {{"255", 1, 0, 0}, {"16711680", 0, 0, 1}, {"0", 0, 0, 0}, {"32768", 0, 128 / 255.0, 0}};
  for (const ColourCase& c : cases) {
    HighbayTestEntry e = Highbay_TestEntry(7);
    e.pricing = std::string("5000/20/3/0.5/1.2/0.3/0.5/13/10/") + c.colour + "/含税/T7/";
    Highbay_WriteEntry(7, e);
    AsrsPart_AddBasePlate(0, 0, 0, 0, 0, 1, 1, 1);
    EXPECT_EQ(ObjectTable_GetInt("物体颜色"), Text_ToInt(c.colour)) << c.colour;
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色R"), c.r) << c.colour;
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色G"), c.g) << c.colour;
    EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色B"), c.b) << c.colour;
  }
}

// A document may carry an entry shorter than the catalogue page stores: the fields
// past its end read as empty texts and zeros.
TEST_F(HighbayWriters, AShortEntryReadsEmptyFields) {
  Highbay_WriteEntry(14, {"100/60/", "5000/", ""});
  EXPECT_EQ(AsrsPart_AddTopPlate(0, 500, 0, 0, 0, 1, 1, 1), "60");
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体长度"), 0);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Y"), 450);
  EXPECT_EQ(ObjectTable_GetText("三维文件名"), "///0/0/5000/////////////");
  EXPECT_EQ(ObjectTable_GetText("绘图名称二维"), "0v0v0v0v0v0v0v0v0");
  EXPECT_EQ(ObjectTable_GetText("图号"), "");
}

// A row carries no platform's number: the recount of linked quantities would take it
// for a platform member and overwrite 数量 of the row its 筋编号 names (generators
// pass 筋编号 1, the first row's ID).
TEST_F(HighbayWriters, ARowCarriesNoPlatformNumber) {
  const std::int64_t first = add("立柱", {{"数量", 7}});
  ASSERT_TRUE(ObjectTable_Update());
  AsrsPart_AddFootSleeve(0, 0, 0, 0, 0, static_cast<int>(first), 1, 1);
  AsrsPart_AddUprightPlate(0, 0, 0, 0, 0, static_cast<int>(first), 1, 1);
  ASSERT_TRUE(ObjectTable_Update());
  Objects_RecountLinkedParts();
  ASSERT_TRUE(ObjectTable_FindId(first));
  EXPECT_EQ(ObjectTable_GetInt("数量"), 7);
  for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next()) EXPECT_EQ(ObjectTable_GetInt("物体编号"), 0);
}

}  // namespace

namespace {

// The hidden flag of the writers that take one: exactly 1 hides the row.
TEST_F(HighbayWriters, TheHiddenFlagHidesOnlyOnOne) {
  AsrsPartDescriptor tie = AsrsPart_Descriptor(AsrsPartKind::FootSleeve);
  tie.hiddenFlag = true;
  for (const auto& [hidden, expected] : {std::pair{1, true}, {2, false}, {0, false}, {-1, false}}) {
    AsrsPartCall call;
    call.hidden = hidden;
    AsrsPart_AppendRow(tie, call);
    EXPECT_EQ(ObjectTable_GetBool("隐藏"), expected) << hidden;
  }
  AsrsPartCall call;
  call.hidden = 1;
  AsrsPart_AppendRow(AsrsPart_Descriptor(AsrsPartKind::FootSleeve), call);
  EXPECT_FALSE(ObjectTable_GetBool("隐藏"));  // a writer without the flag never hides
}

}  // namespace
