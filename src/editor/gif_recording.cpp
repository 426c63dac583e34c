#include "editor/gif_recording.h"

#include <QFont>
#include <QPainter>
#include <QStringDecoder>

#include <cmath>

#include "common/text.h"
#include "document/database.h"
#include "document/settings_table.h"
#include "document/window_ini.h"
#include "editor/image_exports.h"
#include "port/media/media.h"
#include "port/ui/ui.h"

bool ExportGifRecording = false;
MediaGifStream* ExportGifStream = nullptr;

namespace {

constexpr int kIntervalRow = 9, kIntervalColumn = 42;
constexpr int kTitleRow = 8, kTitleColumn = 3;
constexpr int kDefaultDelay = 3;
constexpr const char* kStartNotice = "          开始动画录制.....";  // ten blanks
constexpr const char* kStopNotice = "         停止动画录制.....";    // nine blanks
constexpr const char* kSaveTitle = "保存录象图片";
constexpr const char* kSaveFilter = "GIF图片(*.gif)|*.gif";
constexpr const char* kSaveExtension = ".gif";
constexpr const char* kMissingCompanyText = "gsmc";
// Where the company text stands on the board, pixels from its top-left corner.
constexpr int kStampX = 10, kStampY = 15;

void setTitle(const char* notice) {
  if (ExportHooks.setWindowTitle) ExportHooks.setWindowTitle(Settings_Read(kTitleRow, kTitleColumn) + notice);
}

// The company text over the snapshot, in the colour that stands out against the
// board's background (black in model space, white on the page).
void stampCompanyText(QImage& frame, const std::string& text) {
  // A text that does not unscramble to UTF-8 (a missing or damaged ini value) would
  // stand as replacement signs: no stamp then.
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString shown = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  if (utf8.hasError() || shown.isEmpty()) return;
  QPainter painter(&frame);
  painter.setPen(Settings_Read(2, 15) == kFalseText ? Qt::white : Qt::black);
  QFont font = painter.font();
  font.setPixelSize(12);
  painter.setFont(font);
  const QFontMetrics metrics(font);
  painter.drawText(kStampX, kStampY + metrics.ascent(), shown);
}

std::string chooseGifFile() {
  std::string path = Ui_SaveFileDialog(kSaveTitle, kSaveFilter);
  if (path.empty()) return {};
  const auto nameStart = path.find_last_of("/\\");
  if (path.find('.', nameStart == std::string::npos ? 0 : nameStart + 1) == std::string::npos) path += kSaveExtension;
  return path;
}

}  // namespace

int Export_GifFrameDelay() {
  const double interval = Settings_ReadNumber(kIntervalRow, kIntervalColumn);
  if (!Num_Greater(interval, 0)) return kDefaultDelay;
  return static_cast<int>(std::min(std::trunc(interval), 65535.0));
}

std::string Export_CompanyText() {
  std::string stored = WindowIni_Read(WindowIniItem::CompanyText);
  if (stored.empty()) stored = kMissingCompanyText;
  return Doc_UnscrambleText(stored, kDocScrambleAlphabet, true);
}

void Export_StartGifRecording() {
  Media_GifClose(ExportGifStream);
  ExportGifStream = nullptr;
  ExportGifRecording = false;
  const QSize board = ExportHooks.boardSize ? ExportHooks.boardSize() : QSize();
  std::string error;
  ExportGifStream = Media_GifOpen({board.width(), board.height(), 1, kExportGifComment}, error);
  if (!ExportGifStream) {
    Ui_MessageBox(error, "Vorlan", UiIcon::Warning);
    return;
  }
  ExportGifRecording = true;
  setTitle(kStartNotice);
}

void Export_RecordGifFrame() {
  const std::string company = Export_CompanyText();
  if (!ExportGifRecording || !ExportHooks.snapshot) return;
  QImage frame = ExportHooks.snapshot();
  if (frame.isNull()) return;
  stampCompanyText(frame, company);
  Media_GifAppendFrame(ExportGifStream, Export_GifFrameDelay(), frame);
}

void Export_StopGifRecording() {
  if (!ExportGifRecording) return;
  setTitle(kStopNotice);
  // A file that cannot be written is reported and another one may be chosen; the
  // frames go only when the user cancels.
  for (std::string path = chooseGifFile(); !path.empty(); path = chooseGifFile()) {
    const std::string error = Media_GifSave(ExportGifStream, path);
    if (error.empty()) break;
    Ui_MessageBox(error + "\n请另选文件保存录像", "Vorlan", UiIcon::Warning);
  }
  Media_GifClose(ExportGifStream);
  ExportGifStream = nullptr;
  ExportGifRecording = false;
  setTitle("");
}

void Export_SetGifFrameInterval() {
  // The cell keeps the text as typed, once it is a number.
  const UiNumberResult input =
      Ui_InputNumber("请输入动画的帧间隔:", "动画帧间隔设置：", Settings_Read(kIntervalRow, kIntervalColumn), UiValueType::Text);
  if (!input.given) return;
  const std::string refused = Settings_WriteUserText(kIntervalRow, kIntervalColumn, input.text);
  if (!refused.empty()) Ui_MessageBox(refused, "Vorlan", UiIcon::Warning);
}
