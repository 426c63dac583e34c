// ImageExports: the board saved as an image (普通图片), as an image n times its
// size with the layout page composed around it (高精图片, 高精图片2), and as a
// one-page PDF of either (普通PDF, 高精PDF, 快速PDF).
//
// The enlarged image is rendered off screen: the board's scene is drawn tile by
// tile into a framebuffer object of the board's context, each tile with the
// projection shifted onto its part of the page, so the board on screen keeps its
// size and place throughout.
#pragma once
#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <string>
#include <string_view>

// ---- What the exports need of the main window and its board ------------------------------
// The main window fills these in when it builds the board; an empty hook is skipped
// (a missing snapshot or size gives an error text instead).
struct ExportBoardHooks {
  std::function<QImage()> snapshot;  // 画板1 as shown, at its width and height
  std::function<QSize()> boardSize;  // 画板1's width and height, pixels
  // The board's GL context made current around off-screen rendering (the app's
  // QOpenGLWidget needs makeCurrent outside its paint event).
  std::function<void()> makeCurrent;
  std::function<void()> doneCurrent;
  // Board_Render: one frame into the framebuffer that is bound, with the projection
  // and viewport as they stand (it sets neither).
  std::function<void()> render;
  std::function<void(int x, int y, int width, int height)> setProjection;  // Board_SetProjection
  std::function<void()> refreshScene;                                      // Board_RefreshScene
  std::function<void()> placeLayoutGrids;                                  // Board_PlaceLayoutGrids
  // A page control by its objectName (画板_图框, 画板_备注, 画板_截面图, 图片框_logo,
  // 标签_上, 标签_下, 标签_左, 标签_右).
  std::function<QImage(std::string_view control)> captureControl;  // at its own size
  std::function<QRect(std::string_view control)> controlGeometry;   // relative to 画板1
  std::function<void(std::string_view control, bool visible)> setControlVisible;
  std::function<void(std::string_view title)> setWindowTitle;  // the main window's title
};
extern ExportBoardHooks ExportHooks;

// ---- Connection to the main window (main_window_exports.cpp) --------------------------------
// Fills the window's part of ExportHooks from 画板1 and the main window (snapshot,
// size, GL context of a QOpenGLWidget board, page controls by objectName, title);
// looked up at each call, so it may run before the window exists. The board's
// render pass, projection, scene refresh and grid placement are set by the board.
void Export_ConnectMainWindow();
// Binds the File menu items 普通图片 ... 快速PDF and 录像设置 to their handlers; after
// the main window was created.
void Export_BindMainWindowMenu();

// ---- Image file dialog (every image and PDF export) -----------------------------------------
// 保存通用对话框 "保存位图", start folder [工作目录] 文件夹 of the window ini read afresh.
// The chosen path (".bmp" added to a name without extension), "" when cancelled.
std::string Export_ShowImageFileDialog();

// ---- 普通图片 ------------------------------------------------------------------------------------
// The board's snapshot, in the format the chosen name's extension names (BMP for any
// other). A file that cannot be written is reported.
void Export_BoardImage();

// ---- 高精图片, 高精图片2 ---------------------------------------------------------------------------
enum class ExportHdVariant {
  Page,   // Export_HdImage: the page elements shown again only in page mode
  Quick,  // Export_HdImage2: the logo box stays shown, cells (4,62)..(6,62) keep panels hidden
};
void Export_OnHdImage();   // handler of 高精图片
void Export_OnHdImage2();  // handler of 高精图片2
// The enlarged image written at path; "" or the error text (a tile count below 1,
// a size the context cannot render, a file that cannot be written). The board's
// cells and size are restored in every case.
std::string Export_HdImage(std::string_view path);
std::string Export_HdImage2(std::string_view path);
std::string Export_WriteHdImage(std::string_view path, ExportHdVariant variant);

// The tiled projection: margin m = ((7,15) + (9,15)) x (20,15) inside the board's
// current size (enlarged during the export); perspective by (4,15) with aspect
// width / height, far planes 10000 (perspective) and 9999 (orthographic).
void Export_SetTileProjection(int x, int y, int width, int height);
// The scene at n x the board's size, rendered in n x n tiles of the board's size
// (nothing else composed); a null image with the reason in error when it cannot.
QImage Export_RenderTiles(int n, QSize board, std::string& error);
// The page border on the composed image: pen (9,15) x (10,15) truncated, inset
// (7,15) x (10,15) + pen / 2.
void Export_DrawPageBorder(QImage& page);

// ---- 普通PDF, 高精PDF, 快速PDF ------------------------------------------------------------------
void Export_OnPdf();       // the snapshot
void Export_OnHdPdf();     // Export_HdImage
void Export_OnQuickPdf();  // Export_HdImage2
// The PDF beside the image: its folder + its name before the first "." + ".pdf".
std::string Export_PdfPath(std::string_view imagePath);
// Writes the one-page PDF of the image at Export_PdfPath and opens it with its
// associated program; "" or the error text (the image is then kept).
std::string Export_Pdf(std::string_view imagePath);
