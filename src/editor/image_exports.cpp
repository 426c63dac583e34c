// The image file dialog, the board image and the PDF page exports.
#include "editor/image_exports.h"

#include "document/window_ini.h"
#include "port/media/media.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "shell/error_report.h"

ExportBoardHooks ExportHooks;

namespace {

constexpr const char* kImageDialogTitle = "保存位图";
constexpr const char* kImageDialogFilter = "*.BMP(位图文件)|*.bmp|*.*(所有文件)|*.*";
constexpr const char* kImageDefaultExtension = ".bmp";
constexpr const char* kHdImageContext = "Vorlan  _高精图片_被选择";
// The converter's values (off, 100, on, 100) for the snapshot of a PDF: full quality.
constexpr int kSnapshotPdfQuality = 100;

// The last piece of a path, after its last "/" or "\".
std::size_t nameStart(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? 0 : slash + 1;
}

void report(const std::string& error) {
  if (!error.empty()) Ui_MessageBox(error, "Vorlan", UiIcon::Warning);
}

std::string writeSnapshot(std::string_view path, int quality) {
  if (!ExportHooks.snapshot) return "画板不可用，无法保存图片";
  return Media_WriteImage(ExportHooks.snapshot(), path, quality);
}

std::string writePdfAndOpen(std::string_view imagePath, const std::string& pdfPath) {
  const std::string error = Media_WritePdfPage(imagePath, pdfPath);
  if (error.empty()) Ui_OpenWithAssociatedProgram(pdfPath);
  return error;
}

// The PDF of an image written by writeImage at the chosen path; the image goes
// when the PDF is made and stays (and is named) when it is not. A chosen name that
// is already the PDF's name gets its image in a private temporary file instead,
// so that the PDF never replaces its own source.
void exportPdf(const std::function<std::string(std::string_view)>& writeImage) {
  const std::string chosen = Export_ShowImageFileDialog();
  if (chosen.empty()) return;
  const std::string pdfPath = Export_PdfPath(chosen);
  const std::string imagePath = pdfPath == chosen ? Sys_TempFile(kImageDefaultExtension) : chosen;
  if (imagePath.empty()) return report("无法建立临时文件");
  const std::string imageError = writeImage(imagePath);
  if (!imageError.empty()) return report(imageError);
  const std::string pdfError = writePdfAndOpen(imagePath, pdfPath);
  if (!pdfError.empty()) return report(pdfError + "\n图片保留在 " + imagePath);
  Sys_RemoveFile(imagePath);
}

}  // namespace

std::string Export_ShowImageFileDialog() {
  const std::string folder = WindowIni_Read(WindowIniItem::WorkFolder);
  // A name typed without an extension gets the filter's ".bmp".
  return Ui_SaveFileDialog(kImageDialogTitle, kImageDialogFilter, folder);
}

void Export_BoardImage() {
  const std::string path = Export_ShowImageFileDialog();
  if (path.empty()) return;
  report(writeSnapshot(path, kSnapshotPdfQuality));
}

void Export_OnHdImage() {
  ErrorReport_SetContext(kHdImageContext, kErrorReportVersion);
  const std::string path = Export_ShowImageFileDialog();
  if (!path.empty()) report(Export_HdImage(path));
}

void Export_OnHdImage2() {
  ErrorReport_SetContext(kHdImageContext, kErrorReportVersion);
  const std::string path = Export_ShowImageFileDialog();
  if (!path.empty()) report(Export_HdImage2(path));
}

std::string Export_PdfPath(std::string_view imagePath) {
  const std::size_t start = nameStart(imagePath);
  const std::string_view name = imagePath.substr(start);
  return std::string(imagePath.substr(0, start)) + std::string(name.substr(0, name.find('.'))) + ".pdf";
}

std::string Export_Pdf(std::string_view imagePath) {
  return writePdfAndOpen(imagePath, Export_PdfPath(imagePath));
}

void Export_OnPdf() {
  exportPdf([](std::string_view path) { return writeSnapshot(path, kSnapshotPdfQuality); });
}

void Export_OnHdPdf() { exportPdf(Export_HdImage); }
void Export_OnQuickPdf() { exportPdf(Export_HdImage2); }
