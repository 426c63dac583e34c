// The board image, the enlarged page image and the PDF exports on a real GL
// context: the test's board is a framebuffer of the offscreen context drawn with a
// small scene, the page controls are recorded by the hooks.
#include <sys/stat.h>

#include <QMainWindow>
#include <QPainter>

#include <cmath>
#include <filesystem>
#include <functional>

#include "common/text.h"
#include "export_fixture.h"
#include "document/main_window.h"
#include "document/window_ini.h"
#include "port/gl/framebuffer.h"
#include "port/media/media.h"
#include "shell/error_report.h"
#include "port/sys/sys.h"
#include "support/gl/gl_capture.h"
#include "support/media/media_read.h"

namespace {

constexpr int W = 120, H = 80;

// Board_SetProjection as the board sets it: far plane 100000.
void BoardProjection(int x, int y, int width, int height) {
  glViewport(x, y, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const double a = static_cast<double>(width) / height;
  if (Settings_Read(4, 15) == "真") gluPerspective(45, a, 0.1, 100000);
  if (Settings_Read(4, 15) == "假") glOrtho(-a / 2, a / 2, -0.5, 0.5, 0.1, 100000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// The red square of the scene, in world units at z = -1.2.
constexpr double kSquare[4] = {-0.5, -0.3, -0.25, -0.05};  // left, bottom, right, top

// A frame of the test board: filled shapes, a wide line and wide points that cross
// tile edges; line width and point size follow cell (6,15) as the plan's do.
void DrawScene() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glTranslated(0, 0, -1.2);
  const double size = Settings_ReadNumber(6, 15);
  glColor3f(1, 0, 0);
  glBegin(GL_QUADS);
  glVertex2d(kSquare[0], kSquare[1]);
  glVertex2d(kSquare[2], kSquare[1]);
  glVertex2d(kSquare[2], kSquare[3]);
  glVertex2d(kSquare[0], kSquare[3]);
  glEnd();
  glColor3f(0, 0.6f, 0);
  glBegin(GL_TRIANGLES);
  glVertex2d(-0.1, -0.4);
  glVertex2d(0.6, 0.05);
  glVertex2d(0.05, 0.45);
  glEnd();
  glColor3f(0, 0, 1);
  glLineWidth(static_cast<float>(2 * size));
  glBegin(GL_LINES);
  glVertex2d(-0.7, 0.4);
  glVertex2d(0.7, -0.45);
  glVertex2d(-0.6, -0.02);
  glVertex2d(0.65, 0.01);
  glEnd();
  glPointSize(static_cast<float>(3 * size));
  glColor3f(0.8f, 0, 0.8f);
  glBegin(GL_POINTS);
  for (int k = -6; k <= 6; ++k) glVertex2d(k * 0.1, 0.3 - k * 0.03);
  glEnd();
}

QImage ReadImage(GlFramebuffer* framebuffer) {
  std::vector<std::uint8_t> pixels = Gl_ReadFramebuffer(framebuffer);
  return QImage(pixels.data(), Gl_FramebufferWidth(framebuffer), Gl_FramebufferHeight(framebuffer),
                QImage::Format_RGBA8888)
      .convertToFormat(QImage::Format_RGB32);
}

// One frame drawn directly into a framebuffer of the given size.
QImage RenderDirect(QSize size, const std::function<void()>& projection) {
  std::string error;
  GlFramebuffer* framebuffer = Gl_CreateFramebuffer(size.width(), size.height(), error);
  EXPECT_NE(framebuffer, nullptr) << error;
  if (!framebuffer) return {};
  projection();
  DrawScene();
  QImage image = ReadImage(framebuffer);
  Gl_DestroyFramebuffer(framebuffer);
  return image;
}

bool Near(QRgb a, QRgb b) { return Test_NearColour(a, b, 40); }

int DifferentPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += !Near(a.pixel(x, y), b.pixel(x, y));
  return count;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

struct BoardExportTest : ExportFixture {
  GlTestContext gl;
  std::vector<std::string> seenDuringRender;  // (20,15), (6,15), (8,11) at the first render of an export
  std::vector<std::string> tempFilesDuringRender;

  BoardExportTest() {
    glClearColor(1, 1, 1, 1);
    glEnable(GL_DEPTH_TEST);
    const std::pair<std::pair<int, int>, const char*> cells[] = {
        {{4, 15}, "假"}, {{2, 15}, "假"}, {{7, 15}, "2"},  {{9, 15}, "1"},  {{10, 15}, "2"},
        {{20, 15}, "1"}, {{6, 15}, "1.5"}, {{8, 11}, "3"}, {{11, 15}, "10"},
    };
    for (const auto& [cell, text] : cells) Settings_Write(cell.first, cell.second, text);
    ExportHooks.boardSize = [] { return QSize(W, H); };
    ExportHooks.setProjection = BoardProjection;
    ExportHooks.render = [this] {
      if (seenDuringRender.empty()) {
        seenDuringRender = {Settings_Read(20, 15), Settings_Read(6, 15), Settings_Read(8, 11)};
        tempFilesDuringRender = FilesIn(Sys_TempFolder());
      }
      DrawScene();
    };
    ExportHooks.snapshot = [] { return RenderDirect({W, H}, [] { BoardProjection(0, 0, W, H); }); };
  }

  // The page of the layout: frame and notes pictures put into the image, the section
  // not; a logo file in the run folder.
  void SetUpPage() {
    Settings_Write(2, 15, "真");
    const std::pair<int, const char*> flags[] = {{17, "真"}, {18, "真"}, {19, "假"}};
    for (const auto& [row, text] : flags) Settings_Write(row, 15, text);
    const int rects[][5] = {{2, 60, 50, 30, 20}, {7, 8, 55, 20, 15}, {12, 90, 8, 20, 10}};
    for (const auto& r : rects)
      for (int k = 0; k < 4; ++k) Settings_WriteNumber(r[0] + k, 47, r[k + 1]);
    ExportHooks.captureControl = [](std::string_view control) {
      if (control == "画板_图框") return Test_FilledImage(30, 20, QColor(0, 255, 0));
      if (control == "画板_备注") return Test_FilledImage(20, 15, QColor(255, 255, 0));
      return Test_FilledImage(20, 10, QColor(255, 0, 255));
    };
    ExportHooks.controlGeometry = [](std::string_view) { return QRect(96, 62, 16, 8); };
    ASSERT_EQ(Media_WriteImage(Test_FilledImage(16, 8, QColor(0, 255, 255)), run.file("logo.bmp")), "");
  }
};

// Where a world point of the scene lands on the enlarged image: the tiled
// projection's viewport lies m = ((7,15) + (9,15)) x n inside the page.
QPoint OnPage(double x, double y, int n) {
  const double m = 3.0 * n, width = n * W - 2 * m, height = n * H - 2 * m, a = static_cast<double>(W) / H;
  return {static_cast<int>(m + (x / a + 0.5) * width), static_cast<int>(n * H - (m + (y + 0.5) * height))};
}

}  // namespace

TEST_F(BoardExportTest, TiledEnlargementEqualsADirectRenderAtThatSize) {
  for (const char* projection : {"假", "真"})
    for (int n : {2, 3}) {
      SCOPED_TRACE(std::string(projection) + " n=" + std::to_string(n));
      Settings_Write(4, 15, projection);
      Settings_WriteNumber(20, 15, n);
      std::string error;
      const QImage tiled = Export_RenderTiles(n, {W, H}, error);
      ASSERT_EQ(tiled.size(), QSize(n * W, n * H)) << error;
      ExportHooks.boardSize = [n] { return QSize(n * W, n * H); };
      const QImage direct = RenderDirect({n * W, n * H}, [n] { Export_SetTileProjection(0, 0, n * W, n * H); });
      ExportHooks.boardSize = [] { return QSize(W, H); };
      // Only pixels on a tile seam may differ by rasterisation.
      EXPECT_LT(DifferentPixels(tiled, direct), tiled.width() * tiled.height() / 500);
      if (std::string(projection) == "假") EXPECT_TRUE(Near(tiled.pixel(OnPage(-0.375, -0.175, n)), qRgb(255, 0, 0)));
      EXPECT_TRUE(Near(tiled.pixel(2, 2), qRgb(255, 255, 255)));  // the margin stays clear
    }
}

// Model space clears to (0, 0, 0, 0): the board's background carries no alpha. The
// memory of images dropped before (here filled with magenta) must not show through
// it, in none of the runs.
TEST_F(BoardExportTest, TheEnlargedImageIsTheSameInEveryRunAndEqualsTheDirectRender) {
  glClearColor(0, 0, 0, 0);
  constexpr int n = 3;
  Settings_WriteNumber(10, 15, n);
  // The direct render with the cells as the export sets them: enlargement n, line
  // sizes n times theirs.
  ExportHooks.boardSize = [] { return QSize(n * W, n * H); };
  Settings_WriteNumber(20, 15, n);
  Settings_WriteNumber(6, 15, 1.5 * n);
  const QImage direct = RenderDirect({n * W, n * H}, [] { Export_SetTileProjection(0, 0, n * W, n * H); });
  Settings_WriteNumber(20, 15, 1);
  Settings_Write(6, 15, "1.5");
  ExportHooks.boardSize = [] { return QSize(W, H); };
  QImage first;
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE("run " + std::to_string(k));
    { QImage(2 * n * W, 2 * n * H, QImage::Format_RGB32).fill(qRgb(255, 0, 255)); }
    { QImage(n * W, n * H, QImage::Format_RGB32).fill(qRgb(255, 0, 255)); }
    const std::string path = run.file("same.png");
    ASSERT_EQ(Export_HdImage(path), "");
    const QImage page = Media_ReadImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(page.size(), QSize(n * W, n * H));
    if (k == 1) first = page;
    EXPECT_EQ(page, first) << "differs from the first run";
    // Only pixels on a tile seam may differ by rasterisation.
    EXPECT_LT(DifferentPixels(page, direct), page.width() * page.height() / 500);
    EXPECT_EQ(page.pixel(2, 2), qRgb(0, 0, 0));  // the margin is the background
  }
}

TEST_F(BoardExportTest, PageImageHasTheDrawingPicturesBorderAndLogoAtNTimesTheirCells) {
  SetUpPage();
  for (int n : {2, 3}) {
    SCOPED_TRACE("n=" + std::to_string(n));
    Settings_WriteNumber(10, 15, n);
    seenDuringRender.clear();
    const std::vector<std::string> tempBefore = FilesIn(Sys_TempFolder());
    const std::string path = run.file("page" + std::to_string(n) + ".png");
    ASSERT_EQ(Export_HdImage(path), "");
    const QImage page = Media_ReadImage(path);
    ASSERT_EQ(page.size(), QSize(n * W, n * H));
    // The drawing where the tiled projection puts it.
    EXPECT_TRUE(Near(page.pixel(OnPage(-0.375, -0.175, n)), qRgb(255, 0, 0)));
    // Frame and notes pictures at n x their cells; the section picture not put in.
    auto at = [&](int x, int y) { return page.pixel(x * n, y * n); };
    EXPECT_TRUE(Near(at(61, 51), qRgb(0, 255, 0)));
    EXPECT_TRUE(Near(at(89, 69), qRgb(0, 255, 0)));
    EXPECT_FALSE(Near(page.pixel(90 * n, 70 * n + 1), qRgb(0, 255, 0)));
    EXPECT_TRUE(Near(at(18, 62), qRgb(255, 255, 0)));
    EXPECT_FALSE(Near(at(100, 13), qRgb(255, 0, 255)));
    // The logo at n x its box.
    EXPECT_TRUE(Near(at(97, 63), qRgb(0, 255, 255)));
    EXPECT_TRUE(Near(page.pixel(112 * n - 1, 70 * n - 1), qRgb(0, 255, 255)));
    EXPECT_FALSE(Near(page.pixel(112 * n + 1, 66 * n), qRgb(0, 255, 255)));
    // Border: pen n pixels wide, from 2n to 3n inside every edge.
    for (QPoint p : {QPoint(n * W / 2, 2 * n), QPoint(n * W / 2, 3 * n - 1), QPoint(2 * n, n * H / 2),
                     QPoint(n * W - 2 * n - 1, n * H / 2), QPoint(n * W / 3, n * H - 2 * n - 1)})
      EXPECT_TRUE(Near(page.pixel(p), qRgb(0, 0, 0))) << p.x() << "," << p.y();
    EXPECT_TRUE(Near(page.pixel(n * W / 2, 2 * n - 1), qRgb(255, 255, 255)));
    // The cells during the export and after it.
    EXPECT_EQ(seenDuringRender, (std::vector<std::string>{Text_FromInt(n), Text_FromDouble(1.5 * n), Text_FromInt(3 * n)}));
    EXPECT_EQ(Settings_Read(20, 15), "1");
    EXPECT_EQ(Settings_Read(6, 15), "1.5");
    EXPECT_EQ(Settings_Read(8, 11), "3");
    // The page pictures went through files in the private temporary folder (the
    // section is captured too), removed afterwards; nothing else was written.
    EXPECT_EQ(tempFilesDuringRender.size(), tempBefore.size() + 3);
    struct stat folder {};
    ASSERT_EQ(stat(Sys_TempFolder().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0077, 0u);
    EXPECT_EQ(FilesIn(Sys_TempFolder()), tempBefore);
    EXPECT_EQ(FilesIn(run.path).size(), static_cast<std::size_t>(n));  // logo.bmp and the pages so far
  }
}

TEST_F(BoardExportTest, PageControlsAfterTheExportFollowTheVariant) {
  struct Case {
    ExportHdVariant variant;
    bool pageOn;
    const char* keepNotesHidden;  // cells (4,62), (5,62), (6,62)
    const char* keepFrameHidden;
    const char* keepLogoHidden;
    std::map<std::string, bool> expected;
  };
  const std::map<std::string, bool> allHidden = {
      {"画板_图框", false}, {"画板_备注", false}, {"画板_截面图", false}, {"图片框_logo", false},
      {"标签_上", false},  {"标签_下", false},  {"标签_左", false},    {"标签_右", false}};
  auto with = [&](std::map<std::string, bool> changes) {
    auto result = allHidden;
    for (const auto& [name, shown] : changes) result[name] = shown;
    return result;
  };
  const std::map<std::string, bool> labels = {{"标签_上", true}, {"标签_下", true}, {"标签_左", true}, {"标签_右", true}};
  auto plus = [](std::map<std::string, bool> a, std::map<std::string, bool> b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {ExportHdVariant::Page, false, "", "", "", allHidden},
      {ExportHdVariant::Page, true, "假", "假", "假",
       with(plus(labels, {{"画板_图框", true}, {"画板_备注", true}, {"图片框_logo", true}}))},
      {ExportHdVariant::Quick, false, "", "", "", with({{"图片框_logo", true}})},
      {ExportHdVariant::Quick, true, "", "", "", with(plus(labels, {{"画板_图框", true}, {"画板_备注", true}, {"图片框_logo", true}}))},
      {ExportHdVariant::Quick, true, "假", "真", "假", with(plus(labels, {{"画板_图框", true}}))},
  };
  int placed = 0, refreshed = 0;
  ExportHooks.placeLayoutGrids = [&] { ++placed; };
  ExportHooks.refreshScene = [&] { ++refreshed; };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(&c - cases));
    Settings_Write(2, 15, c.pageOn ? "真" : "假");
    Settings_Write(4, 62, c.keepNotesHidden);
    Settings_Write(5, 62, c.keepFrameHidden);
    Settings_Write(6, 62, c.keepLogoHidden);
    visible = {{"画板_截面图", true}};
    placed = refreshed = 0;
    ASSERT_EQ(Export_WriteHdImage(run.file("v.bmp"), c.variant), "");
    EXPECT_EQ(visible, c.expected);
    EXPECT_EQ(placed, c.pageOn ? 1 : 0);
    EXPECT_EQ(refreshed, c.variant == ExportHdVariant::Quick ? 1 : 0);
  }
}

TEST_F(BoardExportTest, ATileCountBelowOneIsRefusedAndChangesNothing) {
  for (const char* count : {"0.9", "0", "-2", "x"}) {
    Settings_Write(10, 15, count);
    ui().answerFile(run.file("refused.bmp"));
    ui().answerMessage(UiAnswer::Ok);
    Export_OnHdImage();
    EXPECT_FALSE(Sys_FileExists(run.file("refused.bmp")));
    EXPECT_NE(ui().messages().back().find("不能小于1"), std::string::npos);
    EXPECT_EQ(Settings_Read(20, 15), "1");
    EXPECT_EQ(Settings_Read(6, 15), "1.5");
    EXPECT_TRUE(visible.empty());
  }
  EXPECT_EQ(ErrorReportContextId, std::string("Vorlan  _高精图片_被选择"));
}

TEST_F(BoardExportTest, BoardImageDialogFormatAndFailures) {
  // Start folder from the window ini, read afresh: none without the file.
  ui().answerFile("");
  Export_BoardImage();
  ASSERT_EQ(ui().events.size(), 1u);
  EXPECT_EQ(ui().events[0].title, "保存位图");
  EXPECT_EQ(ui().events[0].text, "*.BMP(位图文件)|*.bmp|*.*(所有文件)|*.*");
  EXPECT_EQ(ui().events[0].folder, "");
  ASSERT_TRUE(WindowIni_Write(WindowIniItem::WorkFolder, run.path));

  ui().answerFile(run.file("board.png"));
  ui().answerFile(run.file("plain"));
  Export_BoardImage();
  Export_BoardImage();
  EXPECT_EQ(ui().events[1].folder, run.path);
  EXPECT_EQ(Test_ReadFile(run.file("board.png")).substr(0, 4), "\x89PNG");
  EXPECT_EQ(Test_ReadFile(run.file("plain.bmp")).substr(0, 2), "BM");
  const QImage board = Media_ReadImage(run.file("board.png"));
  ASSERT_EQ(board.size(), QSize(W, H));
  EXPECT_EQ(DifferentPixels(board, ExportHooks.snapshot()), 0);

  ui().answerFile(run.file("no/folder/board.bmp"));
  ui().answerMessage(UiAnswer::Ok);
  Export_BoardImage();
  EXPECT_NE(ui().messages().back().find("无法写入"), std::string::npos);
}

TEST(PdfPath, FolderNameBeforeTheFirstDotAndPdf) {
  const std::pair<const char*, const char*> cases[] = {
      {"/d/plans/hall.bmp", "/d/plans/hall.pdf"},   {"/d/plans/hall.rev.bmp", "/d/plans/hall.pdf"},
      {"/d/plans/hall", "/d/plans/hall.pdf"},       {"D:\\plans\\hall.bmp", "D:\\plans\\hall.pdf"},
      {"/d/a.b/hall.png", "/d/a.b/hall.pdf"},       {"hall.pdf", "hall.pdf"},
  };
  for (const auto& [image, pdf] : cases) EXPECT_EQ(Export_PdfPath(image), pdf) << image;
}

namespace {
std::string PageSize(const std::string& pdf) {
  const std::string info = Test_RunTool("pdfinfo", {QString::fromStdString(pdf)});
  const auto at = info.find("Page size:");
  return at == std::string::npos ? info : info.substr(at, info.find('\n', at) - at);
}
}  // namespace

TEST_F(BoardExportTest, PdfExportsLeaveOnlyThePdfOfTheImageSize) {
  const std::string folder = run.file("out");
  ASSERT_TRUE(Sys_MakeFolders(folder));
  ui().answerFile(folder + "/hall.bmp");
  Export_OnPdf();
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"hall.pdf"});
  EXPECT_EQ(PageSize(folder + "/hall.pdf"), "Page size:       120 x 80 pts");
  EXPECT_EQ(ui().events.back().kind, "open-with");
  EXPECT_EQ(ui().events.back().text, folder + "/hall.pdf");

  Settings_WriteNumber(10, 15, 3);
  ui().answerFile(folder + "/big.rev.png");
  Export_OnHdPdf();
  ui().answerFile(folder + "/quick.pdf");  // the image cannot be the PDF: it goes elsewhere
  Export_OnQuickPdf();
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"big.pdf", "hall.pdf", "quick.pdf"}));
  EXPECT_EQ(PageSize(folder + "/big.pdf"), "Page size:       360 x 240 pts");
  EXPECT_EQ(PageSize(folder + "/quick.pdf"), "Page size:       360 x 240 pts");
  // The page holds the image: the red square where the drawing has it.
  Test_RunTool("pdftoppm", {"-r", "72", "-singlefile", QString::fromStdString(folder + "/big.pdf"),
                       QString::fromStdString(run.file("big"))});
  const QImage rendered = Media_ReadImage(run.file("big.ppm"));
  ASSERT_EQ(rendered.size(), QSize(360, 240));
  EXPECT_TRUE(Near(rendered.pixel(OnPage(-0.375, -0.175, 3)), qRgb(255, 0, 0)));
}

TEST_F(BoardExportTest, APdfThatCannotBeWrittenKeepsItsImageAndSaysSo) {
  ASSERT_TRUE(Sys_MakeFolders(run.file("hall.pdf")));  // a folder where the PDF should go
  ui().answerFile(run.file("hall.bmp"));
  ui().answerMessage(UiAnswer::Ok);
  Export_OnPdf();
  EXPECT_TRUE(Sys_FileExists(run.file("hall.bmp")));
  EXPECT_NE(ui().messages().back().find(run.file("hall.bmp")), std::string::npos);
  for (const auto& event : ui().events) EXPECT_NE(event.kind, "open-with");
}

TEST_F(BoardExportTest, CancelledDialogsDoNothing) {
  for (auto handler : {Export_BoardImage, Export_OnHdImage, Export_OnHdImage2, Export_OnPdf, Export_OnHdPdf,
                       Export_OnQuickPdf}) {
    ui().answerFile("");
    handler();
  }
  EXPECT_TRUE(ui().messages().empty());
  EXPECT_TRUE(visible.empty());
  EXPECT_TRUE(FilesIn(run.path).empty());
}

namespace {
struct MainWindowExportTest : ExportFixture {
  QMainWindow* window = nullptr;
  MainWindowExportTest() {
    window = Doc_CreateMainWindow();
    Export_ConnectMainWindow();
    Export_BindMainWindowMenu();
  }
  ~MainWindowExportTest() override { Doc_DestroyMainWindow(window); }
};
}  // namespace

TEST_F(MainWindowExportTest, MenuItemsRunTheExportsOnTheBoardOfTheWindow) {
  ui().answerFile(run.file("window.png"));
  Doc_MenuAction("普通图片")->trigger();
  EXPECT_EQ(Media_ReadImage(run.file("window.png")).size(), DocBoard->size());
  ui().answerInput("8");
  Doc_MenuAction("录像设置")->trigger();
  EXPECT_EQ(Settings_Read(9, 42), "8");
  Settings_Write(8, 3, "Vorlan");
  Export_StartGifRecording();
  EXPECT_EQ(window->windowTitle().toStdString(), "Vorlan          开始动画录制.....");
  ui().answerFile("");
  Export_StopGifRecording();
  EXPECT_EQ(window->windowTitle().toStdString(), "Vorlan");
  // Page controls are found by name wherever they sit in the window.
  auto* logo = new QWidget(DocBoard);
  logo->setObjectName("图片框_logo");
  logo->setGeometry(12, 7, 30, 20);
  EXPECT_EQ(ExportHooks.controlGeometry("图片框_logo"), QRect(12, 7, 30, 20));
  ExportHooks.setControlVisible("图片框_logo", false);
  EXPECT_TRUE(logo->isHidden());
}
