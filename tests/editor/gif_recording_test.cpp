// GIF recording through its commands, the file read back with giflib's decoder.
#include <filesystem>

#include "document/database.h"
#include "document/window_ini.h"
#include "export_fixture.h"
#include "port/media/media.h"
#include "port/sys/sys.h"
#include "support/media/media_read.h"

namespace {

constexpr int W = 90, H = 60;

struct GifRecordingTest : ExportFixture {
  // Counts the snapshots taken and also moves the marker pixel, so that every recorded frame can
  // be told from the others.
  int snapshots = 0;
  GifRecordingTest() {
    Settings_Write(8, 3, "Vorlan 布局");
    Settings_Write(2, 15, "假");
    ExportHooks.boardSize = [] { return QSize(W, H); };
    // Each snapshot a little different, as the board is between pan steps.
    ExportHooks.snapshot = [this] {
      QImage board(W, H, QImage::Format_RGB32);
      board.fill(Qt::black);
      // Frame i has its red pixel at X = 60 + i, to the right of the stamp and below it, so a test
      // can check both the order of the frames and that the stamp leaves the drawing alone.
      board.setPixel(60 + snapshots, 40, qRgb(255, 0, 0));
      ++snapshots;
      return board;
    };
  }
  // The recording state is global. A test that ends while still recording would otherwise hand its
  // open stream to the next one.
  ~GifRecordingTest() override {
    Media_GifClose(ExportGifStream);
    ExportGifStream = nullptr;
    ExportGifRecording = false;
  }
};

// Counts the light pixels of the stamp. The red marker is not counted, since qGray gives 255 x 11
// / 32 = 87 for it, below the limit of 100.
int Lit(const QImage& frame, QRect area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += qGray(frame.pixel(x, y)) > 100;
  return count;
}

}  // namespace

TEST_F(GifRecordingTest, ThreeFramesWithTheDelayOfTheIntervalCellLoopAndComment) {
  // The fraction is cut off and not rounded, so 12.7 gives a delay of 12.
  Settings_Write(9, 42, "12.7");
  ASSERT_TRUE(WindowIni_Write(WindowIniItem::CompanyText, Doc_ScrambleText("ACME", kDocScrambleAlphabet, true)));
  EXPECT_EQ(Export_CompanyText(), "ACME");
  Export_StartGifRecording();
  for (int i = 0; i < 3; ++i) Export_RecordGifFrame();
  // Answers are queued, so this one must be set before the stop command opens its dialog.
  ui().answerFile(run.file("walk"));
  Export_StopGifRecording();

  const GifReadBack gif = Test_ReadGif(run.file("walk.gif"));  // the dialog's default extension
  EXPECT_EQ(gif.width, W);
  EXPECT_EQ(gif.height, H);
  ASSERT_EQ(gif.images, 3);
  EXPECT_EQ(gif.delays, (std::vector<int>{12, 12, 12}));
  EXPECT_EQ(gif.loopCount, 0);  // for ever
  EXPECT_EQ(gif.comments, std::vector<std::string>{"Brennick"});
  for (int i = 0; i < 3; ++i) {
    // The company text stamped from (10, 15); the board's own pixels kept.
    EXPECT_GT(Lit(gif.frames[i], QRect(10, 15, 40, 15)), 10);
    // Covers rows 0 to 13, just above the stamp's start at row 15, where nothing may be drawn.
    EXPECT_EQ(Lit(gif.frames[i], QRect(0, 0, W, 14)), 0);
    EXPECT_EQ(gif.frames[i].pixel(60 + i, 40), qRgb(255, 0, 0));
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Vorlan 布局          开始动画录制.....",
                                              "Vorlan 布局         停止动画录制.....", "Vorlan 布局"}));
  const UiScriptedEvent& save = ui().events.back();
  EXPECT_EQ(save.title, "保存录象图片");
  EXPECT_EQ(save.text, "GIF图片(*.gif)|*.gif");
  EXPECT_FALSE(ExportGifRecording);
}

TEST_F(GifRecordingTest, FrameDelayFromTheIntervalCell) {
  // The sign is tested before the fraction is cut off: 0.5 is positive and becomes 0, while 0
  // itself, negative numbers and texts that are no number fall back to 3.
  const std::pair<const char*, int> cases[] = {{"12.7", 12}, {"0.5", 0}, {"7", 7}, {"0", 3},
                                               {"-4", 3},    {"abc", 3}, {"", 3}};
  for (const auto& [interval, delay] : cases) {
    Settings_Write(9, 42, interval);
    EXPECT_EQ(Export_GifFrameDelay(), delay) << interval;
  }
}

TEST_F(GifRecordingTest, NothingHappensWhileNotRecordingAndCancelDropsTheFrames) {
  // Without a start, neither command takes a snapshot, opens a dialog or changes the title.
  Export_RecordGifFrame();
  Export_StopGifRecording();
  EXPECT_EQ(snapshots, 0);
  EXPECT_TRUE(ui().events.empty());
  EXPECT_TRUE(titles.empty());

  Export_StartGifRecording();
  Export_RecordGifFrame();
  // An empty file name stands for a cancelled dialog. The frames are then lost, the stream is
  // released and the title returns to its normal text.
  ui().answerFile("");
  Export_StopGifRecording();
  EXPECT_FALSE(ExportGifRecording);
  EXPECT_EQ(ExportGifStream, nullptr);
  EXPECT_EQ(titles.back(), "Vorlan 布局");
  EXPECT_TRUE(std::filesystem::is_empty(run.path));
}

TEST_F(GifRecordingTest, StartingAgainDropsTheFramesSoFar) {
  Export_StartGifRecording();
  Export_RecordGifFrame();
  Export_RecordGifFrame();
  // The second start discards the two frames already taken, so the file holds only the one
  // recorded after it.
  Export_StartGifRecording();
  Export_RecordGifFrame();
  ui().answerFile(run.file("again.gif"));
  Export_StopGifRecording();
  EXPECT_EQ(Test_ReadGif(run.file("again.gif")).images, 1);
}

TEST_F(GifRecordingTest, AFileThatCannotBeWrittenLetsTheUserChooseAnother) {
  Export_StartGifRecording();
  Export_RecordGifFrame();
  // The folder does not exist, so writing fails. The answers are used in order: this path, the
  // message, then a path that works, and the frame must survive the first failure.
  ui().answerFile(run.file("missing/x.gif"));
  ui().answerMessage(UiAnswer::Ok);
  ui().answerFile(run.file("saved.gif"));
  Export_StopGifRecording();
  EXPECT_NE(ui().messages().back().find("无法写入"), std::string::npos);
  EXPECT_EQ(Test_ReadGif(run.file("saved.gif")).images, 1);
  EXPECT_FALSE(ExportGifRecording);
}

TEST_F(GifRecordingTest, IntervalInputStoresTheTextAsTyped) {
  Settings_Write(9, 42, "3");
  ui().answerInput("7.5");
  Export_SetGifFrameInterval();
  ASSERT_EQ(ui().events.size(), 1u);
  EXPECT_EQ(ui().events[0].title, "动画帧间隔设置：");
  EXPECT_EQ(ui().events[0].text, "请输入动画的帧间隔:");
  EXPECT_EQ(ui().events[0].preset, "3");
  EXPECT_EQ(Settings_Read(9, 42), "7.5");
  // The second argument false means the box was cancelled, so the typed 9 is not stored.
  ui().answerInput("9", false);
  Export_SetGifFrameInterval();
  EXPECT_EQ(Settings_Read(9, 42), "7.5");
  // This text is refused with a message as well, and the cell keeps 7.5.
  ui().answerInput("1&2");
  ui().answerMessage(UiAnswer::Ok);
  Export_SetGifFrameInterval();
  EXPECT_EQ(Settings_Read(9, 42), "7.5");
  // A text that is no number is refused with the message; the cell keeps its text.
  for (const char* typed : {"abc", "12,5", "inf"}) {
    ui().answerInput(typed);
    ui().answerMessage(UiAnswer::Ok);
    Export_SetGifFrameInterval();
    EXPECT_EQ(ui().messages().back(), kTextBadNumberMessage) << typed;
    EXPECT_EQ(Settings_Read(9, 42), "7.5") << typed;
  }
  // The text is kept as typed and not reformatted from its number, so the final zero stays.
  ui().answerInput("12.70");
  Export_SetGifFrameInterval();
  EXPECT_EQ(Settings_Read(9, 42), "12.70");
}

// The company text is stamped only when it unscrambles to valid text: a missing key
// (its default "gsmc" is no scrambled text of the alphabet) or stored bytes that are
// not UTF-8 stamp nothing, where a replacement sign would stand otherwise.
TEST_F(GifRecordingTest, AStampThatIsNotValidTextIsNotDrawn) {
  struct Case {
    const char* name;
    const char* stored;  // null: no key in the ini
    bool stamped;
  };
  // The bytes are scrambled like any company text, so they turn out to be invalid only after
  // unscrambling.
  const std::string notUtf8 = Doc_ScrambleText("\xff\xfe\xc3", kDocScrambleAlphabet, true);
  const std::string chinese = Doc_ScrambleText("布朗", kDocScrambleAlphabet, true);
  const Case cases[] = {
      {"missing key", nullptr, false},
      {"not UTF-8", notUtf8.c_str(), false},
      {"Chinese", chinese.c_str(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without an ini file, otherwise the missing key would not really be missing
    // and an earlier stamp could remain.
    std::filesystem::remove(WindowIni_Path());
    if (c.stored) ASSERT_TRUE(WindowIni_Write(WindowIniItem::CompanyText, c.stored));
    Export_StartGifRecording();
    Export_RecordGifFrame();
    ui().answerFile(run.file("stamp.gif"));
    Export_StopGifRecording();
    const GifReadBack gif = Test_ReadGif(run.file("stamp.gif"));
    ASSERT_EQ(gif.images, 1);
    // The area ends at row 34, above the marker pixel in row 40, so any light pixel found in it
    // belongs to the stamp.
    EXPECT_EQ(Lit(gif.frames[0], QRect(0, 0, W, 35)) > 0, c.stamped);
  }
}
