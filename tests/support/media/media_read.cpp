/*
 * Turns a GIF file into plain values a test can compare, and offers small helpers for images,
 * colours and external tools. giflib decodes the whole file at once; each frame's palette indexes
 * then become RGB pixels, while comments and the loop count are gathered from the extension blocks
 * around the frames.
 */
#include "support/media/media_read.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QProcess>

#include <cstdlib>

namespace {

void readBlocks(const ExtensionBlock* blocks, int count, GifReadBack& out) {
  for (int i = 0; i < count; ++i) {
    const ExtensionBlock& block = blocks[i];
    const std::string bytes(reinterpret_cast<const char*>(block.Bytes), static_cast<std::size_t>(block.ByteCount));
    if (block.Function == COMMENT_EXT_FUNC_CODE) out.comments.push_back(bytes);
    // The loop count sits in the block after the NETSCAPE2.0 name: a 1, then the low and the high
    // byte. Bytes 1, 44, 1 give 44 + 256 = 300.
    if (block.Function == APPLICATION_EXT_FUNC_CODE && bytes == "NETSCAPE2.0" && i + 1 < count &&
        blocks[i + 1].ByteCount == 3 && blocks[i + 1].Bytes[0] == 1)
      out.loopCount = blocks[i + 1].Bytes[1] | (blocks[i + 1].Bytes[2] << 8);
  }
}

}  // namespace

GifReadBack Test_ReadGif(const std::string& path) {
  GifReadBack out;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  EXPECT_NE(gif, nullptr) << GifErrorString(error);
  // EXPECT does not stop the function, so a file that failed to open must leave here.
  if (!gif) return out;
  EXPECT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
  out.width = gif->SWidth;
  out.height = gif->SHeight;
  out.images = gif->ImageCount;
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& saved = gif->SavedImages[i];
    readBlocks(saved.ExtensionBlocks, saved.ExtensionBlockCount, out);
    GraphicsControlBlock control{};
    EXPECT_EQ(DGifSavedExtensionToGCB(gif, i, &control), GIF_OK);
    out.delays.push_back(control.DelayTime);
    const ColorMapObject* map = saved.ImageDesc.ColorMap;
    // Only the frame's own palette is used. Without one the test fails and the pixels stay unset,
    // but the frame is still added, keeping frames and delays in step.
    EXPECT_NE(map, nullptr) << "frame " << i << " has no palette of its own";
    QImage frame(saved.ImageDesc.Width, saved.ImageDesc.Height, QImage::Format_RGB32);
    for (int y = 0; map && y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) {
        const GifColorType c = map->Colors[saved.RasterBits[y * frame.width() + x]];
        frame.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
      }
    out.frames.push_back(frame);
  }
  // Blocks after the last image belong to the file, not to a frame.
  readBlocks(gif->ExtensionBlocks, gif->ExtensionBlockCount, out);
  DGifCloseFile(gif, &error);
  return out;
}

QImage Test_FilledImage(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

bool Test_NearColour(QRgb a, QRgb b, int tolerance) {
  // The limit is inclusive and per channel: with tolerance 8, 250 matches 242 but not 241.
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

std::string Test_RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput().toStdString();
}
