// Image files, the PDF page and the GIF writer, each read back by a reader that
// is not ours: Qt's decoders for images, poppler for the PDF, giflib's decoder
// for the animation.
#include <gtest/gtest.h>

#include <QPainter>

#include <string>
#include <vector>

#include "port/media/media.h"
#include "port/sys/sys.h"
#include "support/media/media_read.h"
#include "support/support.h"

namespace {

// A picture whose quarters have different colours, so that a flip, a shift or a
// crop shows in the pixels.
QImage Quarters(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(0, 0, width / 2, height / 2, QColor(255, 0, 0));
  painter.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(0, 255, 0));
  painter.fillRect(0, height / 2, width / 2, height - height / 2, QColor(0, 0, 255));
  painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(255, 255, 255));
  return image;
}

// Quarter colours at the centres of the four quarters, as read from image.
std::vector<QRgb> QuarterColours(const QImage& image) {
  const int w = image.width(), h = image.height();
  return {image.pixel(w / 4, h / 4), image.pixel(3 * w / 4, h / 4), image.pixel(w / 4, 3 * h / 4),
          image.pixel(3 * w / 4, 3 * h / 4)};
}

bool Near(QRgb a, QRgb b, int tolerance = 8) { return Test_NearColour(a, b, tolerance); }

std::string FileHead(const std::string& path, std::size_t bytes) { return Test_ReadFile(path).substr(0, bytes); }

}  // namespace

TEST(ImageFiles, TheExtensionChoosesTheFormat) {
  TempRunFolder run;
  struct Case {
    const char* name;
    std::string head;  // first bytes of the file
  } cases[] = {
      {"a.bmp", "BM"}, {"b.BMP", "BM"}, {"c.png", "\x89PNG"}, {"d.jpg", "\xFF\xD8"}, {"e.JPEG", "\xFF\xD8"},
      {"f", "BM"},     {"g.tif", "BM"}, {"h.rev.png", "\x89PNG"},
  };
  const QImage image = Quarters(40, 30);
  for (const Case& c : cases) {
    const std::string path = run.file(c.name);
    ASSERT_EQ(Media_WriteImage(image, path), "") << c.name;
    EXPECT_EQ(FileHead(path, c.head.size()), c.head) << c.name;
    const QImage back = Media_ReadImage(path);
    ASSERT_EQ(back.size(), image.size()) << c.name;
    const auto want = QuarterColours(image), got = QuarterColours(back);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(want[i], got[i])) << c.name << " quarter " << i;
  }
}

TEST(ImageFiles, AFailedWriteIsReportedAndKeepsTheOldFile) {
  TempRunFolder run;
  EXPECT_NE(Media_WriteImage(Quarters(8, 8), run.file("no/such/folder/x.png")), "");
  EXPECT_NE(Media_WriteImage(QImage(), run.file("empty.png")), "");
  EXPECT_FALSE(Sys_FileExists(run.file("empty.png")));
  EXPECT_TRUE(Media_ReadImage(run.file("missing.png")).isNull());
}

TEST(PdfPage, OnePageOfTheImageSizeHoldingTheImage) {
  TempRunFolder run;
  for (QSize size : {QSize(300, 200), QSize(120, 340), QSize(595, 842)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    const std::string image = run.file("page.png"), pdf = run.file("page.pdf");
    ASSERT_EQ(Media_WriteImage(Quarters(size.width(), size.height()), image), "");
    ASSERT_EQ(Media_WritePdfPage(image, pdf), "");
    const std::string info = Test_RunTool("pdfinfo", {QString::fromStdString(pdf)});
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    const std::string pageSize =
        "Page size:       " + std::to_string(size.width()) + " x " + std::to_string(size.height()) + " pts";
    EXPECT_NE(info.find(pageSize), std::string::npos) << info;
    // At 72 dpi poppler renders one pixel per PDF unit: the page is the picture.
    const std::string prefix = run.file("render");
    Test_RunTool("pdftoppm", {"-r", "72", "-singlefile", QString::fromStdString(pdf), QString::fromStdString(prefix)});
    const QImage rendered = Media_ReadImage(prefix + ".ppm");
    ASSERT_EQ(rendered.size(), size);
    const auto want = QuarterColours(Quarters(size.width(), size.height())), got = QuarterColours(rendered);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(want[i], got[i], 12)) << "quarter " << i;
  }
}

TEST(PdfPage, AnUnreadableImageOrFolderIsReported) {
  TempRunFolder run;
  Test_WriteFile(run.file("broken.png"), "not a picture");
  EXPECT_NE(Media_WritePdfPage(run.file("broken.png"), run.file("broken.pdf")), "");
  EXPECT_FALSE(Sys_FileExists(run.file("broken.pdf")));
  ASSERT_EQ(Media_WriteImage(Quarters(10, 10), run.file("ok.bmp")), "");
  EXPECT_NE(Media_WritePdfPage(run.file("ok.bmp"), run.file("missing/ok.pdf")), "");
}

TEST(GifWriter, FramesDelaysLoopAndCommentReadBack) {
  TempRunFolder run;
  std::string error;
  MediaGifStream* stream = Media_GifOpen({64, 48, 1, "Brennick"}, error);
  ASSERT_NE(stream, nullptr) << error;
  // A quartered frame, a single colour, and a gradient of more than 256 colours.
  QImage gradient(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) gradient.setPixel(x, y, qRgb(x * 4, y * 5, (x + y) * 2));
  EXPECT_EQ(Media_GifAppendFrame(stream, 12, Quarters(64, 48)), "");
  EXPECT_EQ(Media_GifAppendFrame(stream, 3, Test_FilledImage(64, 48, QColor(10, 200, 30))), "");
  EXPECT_EQ(Media_GifAppendFrame(stream, 0, gradient), "");
  EXPECT_EQ(Media_GifFrameCount(stream), 3);
  ASSERT_EQ(Media_GifSave(stream, run.file("rec.gif")), "");
  EXPECT_NE(Media_GifAppendFrame(stream, 3, Test_FilledImage(64, 48, Qt::red)), "");  // the stream has ended
  Media_GifClose(stream);

  const GifReadBack gif = Test_ReadGif(run.file("rec.gif"));
  EXPECT_EQ(FileHead(run.file("rec.gif"), 6), "GIF89a");
  EXPECT_EQ(gif.width, 64);
  EXPECT_EQ(gif.height, 48);
  ASSERT_EQ(gif.images, 3);
  EXPECT_EQ(gif.delays, (std::vector<int>{12, 3, 0}));
  EXPECT_EQ(gif.loopCount, 0);  // for ever
  EXPECT_EQ(gif.comments, std::vector<std::string>{"Brennick"});
  // Exact palettes where the frame has few colours.
  EXPECT_EQ(QuarterColours(gif.frames[0]), QuarterColours(Quarters(64, 48)));
  EXPECT_EQ(gif.frames[1].pixel(5, 5), qRgb(10, 200, 30));
  // The gradient keeps its course within the dither of a 256-colour palette.
  int far = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) far += !Near(gif.frames[2].pixel(x, y), gradient.pixel(x, y), 60);
  EXPECT_EQ(far, 0);
}

TEST(GifWriter, PlaysOnceWithoutLoopAndCutsLargerFrames) {
  TempRunFolder run;
  std::string error;
  MediaGifStream* stream = Media_GifOpen({20, 10, 0, ""}, error);
  ASSERT_NE(stream, nullptr) << error;
  EXPECT_EQ(Media_GifAppendFrame(stream, 7, Quarters(40, 20)), "");  // its top-left quarter is red
  ASSERT_EQ(Media_GifSave(stream, run.file("once.gif")), "");
  Media_GifClose(stream);
  const GifReadBack gif = Test_ReadGif(run.file("once.gif"));
  EXPECT_EQ(gif.loopCount, -1);
  EXPECT_TRUE(gif.comments.empty());
  ASSERT_EQ(gif.images, 1);
  EXPECT_EQ(gif.frames[0].size(), QSize(20, 10));
  EXPECT_EQ(gif.frames[0].pixel(19, 9), qRgb(255, 0, 0));
}

TEST(GifWriter, AFailedSaveCanBeRepeatedElsewhereAndAnEmptyStreamIsAFile) {
  TempRunFolder run;
  std::string error;
  EXPECT_EQ(Media_GifOpen({0, 10, 1, ""}, error), nullptr);
  EXPECT_FALSE(error.empty());
  MediaGifStream* stream = Media_GifOpen({16, 16, 1, "c"}, error);
  ASSERT_NE(stream, nullptr) << error;
  ASSERT_EQ(Media_GifAppendFrame(stream, 5, Test_FilledImage(16, 16, Qt::blue)), "");
  EXPECT_NE(Media_GifSave(stream, run.file("missing/x.gif")), "");
  ASSERT_EQ(Media_GifSave(stream, run.file("x.gif")), "");
  EXPECT_EQ(Test_ReadGif(run.file("x.gif")).images, 1);
  Media_GifClose(stream);

  MediaGifStream* empty = Media_GifOpen({16, 16, 1, "c"}, error);
  ASSERT_EQ(Media_GifSave(empty, run.file("empty.gif")), "");
  Media_GifClose(empty);
  // No image at all: header, screen, loop and comment blocks, trailer (giflib's
  // decoder wants at least one image, so the bytes are checked as they stand).
  const std::string bytes = Test_ReadFile(run.file("empty.gif"));
  EXPECT_EQ(bytes.substr(0, 6), "GIF89a");
  EXPECT_NE(bytes.find("NETSCAPE2.0"), std::string::npos);
  EXPECT_NE(bytes.find(std::string("\x21\xFE\x01" "c\x00", 5)), std::string::npos);
  EXPECT_EQ(bytes.back(), ';');
  EXPECT_EQ(bytes.find(','), std::string::npos);  // no image descriptor
}
