/*
 * Encodes animated GIFs with giflib into a string in memory and writes that string to disk in one
 * go. Opening a stream emits the screen descriptor and the optional loop and comment blocks; each
 * frame then adds its timing, its own palette and its pixel rows. giflib delivers its output
 * through a callback that appends to the stream's buffer. The first save closes the encoder, and
 * from then on, or after a frame that failed in the encoder, further frames are refused.
 */
#include <gif_lib.h>

#include <QColor>

#include <algorithm>
#include <vector>

#include "port/media/media.h"
#include "port/sys/sys.h"

struct MediaGifStream {
  MediaGifHeader header;
  GifFileType* gif = nullptr;  // open while frames may still come
  // giflib holds the address of this string as its user data, so the string must outlive gif and
  // must not move.
  std::string bytes;           // the encoded file so far
  int frames = 0;
  bool ended = false;
};

namespace {

// giflib takes a returned count other than length as a write error.
int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
  auto* bytes = static_cast<std::string*>(gif->UserData);
  bytes->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
  return length;
}

std::string gifFailure(const char* step, int code) {
  const char* why = GifErrorString(code);
  return std::string("GIF ") + step + ": " + (why ? why : "unknown error");
}

// NETSCAPE2.0 application block: sub-block 1 carries the loop count, 0 = for ever.
bool putLoopBlock(GifFileType* gif) {
  static const GifByteType kName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  // Sub-block number 1, then the loop count as two bytes, low byte first.
  static const GifByteType kForever[] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof kName, kName) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof kForever, kForever) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
}

// The smallest power of two from 2 to 256 that holds count colours (giflib's rule).
int paletteSize(int count) {
  // One colour gives 2, five give 8 and 200 give 256. GifMakeMapObject refuses a count that is not
  // a power of two.
  int size = 2;
  while (size < count) size *= 2;
  return size;
}

}  // namespace

MediaGifStream* Media_GifOpen(const MediaGifHeader& header, std::string& error) {
  // The format stores each side in 16 bits, hence the limit of 65535.
  if (header.width < 1 || header.height < 1 || header.width > 65535 || header.height > 65535) {
    error = "GIF画面大小无效";
    return nullptr;
  }
  auto* stream = new MediaGifStream;
  stream->header = header;
  int code = 0;
  stream->gif = EGifOpen(&stream->bytes, appendBytes, &code);
  if (!stream->gif) {
    error = gifFailure("open", code);
    delete stream;
    return nullptr;
  }
  // Chosen before the screen descriptor, because that call writes the version stamp at the start
  // of the file. Extension blocks belong to GIF89a.
  EGifSetGifVersion(stream->gif, true);
  // The null colour map means there is no global palette, so each frame has to bring its own.
  bool ok = EGifPutScreenDesc(stream->gif, header.width, header.height, 8, 0, nullptr) == GIF_OK;
  if (ok && header.loop != 0) ok = putLoopBlock(stream->gif);
  if (ok && !header.comment.empty()) ok = EGifPutComment(stream->gif, header.comment.c_str()) == GIF_OK;
  if (!ok) {
    // The error code is read before Media_GifClose frees the encoder that holds it.
    error = gifFailure("header", stream->gif->Error);
    Media_GifClose(stream);
    return nullptr;
  }
  return stream;
}

std::string Media_GifAppendFrame(MediaGifStream* stream, int delay, const QImage& image) {
  if (!stream || stream->ended) return "GIF录像已结束";
  if (image.isNull()) return "没有可录制的图像";
  // On a 640 x 480 screen, an 800 x 300 image becomes a frame of 640 x 300: the excess is cut and
  // nothing is scaled.
  const int width = std::min(image.width(), stream->header.width);
  const int height = std::min(image.height(), stream->header.height);
  // Qt keeps an exact palette while the frame has at most 256 colours.
  const QImage indexed = image.copy(0, 0, width, height)
                             .convertToFormat(QImage::Format_RGB32)
                             .convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
  const QList<QRgb> colours = indexed.colorTable();
  ColorMapObject* palette = GifMakeMapObject(paletteSize(static_cast<int>(colours.size())), nullptr);
  if (!palette) return "GIF调色板分配失败";
  // Five colours fill the first five of eight entries; the rest stay zero and no pixel refers to
  // them.
  for (int i = 0; i < colours.size(); ++i)
    palette->Colors[i] = {static_cast<GifByteType>(qRed(colours[i])), static_cast<GifByteType>(qGreen(colours[i])),
                          static_cast<GifByteType>(qBlue(colours[i]))};

  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSAL_UNSPECIFIED;
  // The delay field has 16 bits: -5 becomes 0 and 70000 becomes 65535.
  control.DelayTime = std::clamp(delay, 0, 65535);
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType controlBytes[4];
  const std::size_t controlLength = EGifGCBToExtension(&control, controlBytes);

  GifFileType* gif = stream->gif;
  bool ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(controlLength), controlBytes) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, width, height, false, palette) == GIF_OK;
  // QImage pads its rows to a multiple of four bytes, so each row is fetched by itself and only
  // width pixels are passed on. The loop stops at the first failed row.
  for (int y = 0; ok && y < height; ++y)
    ok = EGifPutLine(gif, const_cast<GifByteType*>(indexed.constScanLine(y)), width) == GIF_OK;
  // giflib made its own copy with the image descriptor, so this one is freed on success and
  // failure alike.
  GifFreeMapObject(palette);
  if (!ok) {
    // The encoder's state is unknown after a failed line: no further frame may follow.
    stream->ended = true;
    return gifFailure("frame", gif->Error);
  }
  ++stream->frames;
  return {};
}

int Media_GifFrameCount(const MediaGifStream* stream) { return stream ? stream->frames : 0; }

std::string Media_GifSave(MediaGifStream* stream, std::string_view path) {
  if (!stream) return "没有GIF录像";
  if (stream->gif) {
    // Closing writes the trailer into the buffer; the bytes stay for another try.
    int code = 0;
    const bool closed = EGifCloseFile(stream->gif, &code) == GIF_OK;
    // Cleared on either outcome, so that neither another save nor Media_GifClose closes the
    // encoder twice.
    stream->gif = nullptr;
    stream->ended = true;
    if (!closed) return gifFailure("close", code);
  }
  if (!Sys_WriteFileAtomic(path, stream->bytes)) return "无法写入文件 " + std::string(path);
  return {};
}

void Media_GifClose(MediaGifStream* stream) {
  if (!stream) return;
  // For a stream that was not saved, closing still sends the trailer to the buffer, so it must
  // come before the delete.
  if (stream->gif) EGifCloseFile(stream->gif, nullptr);
  delete stream;
}
