// Pictures the module writes: image files in the format their name asks for, a
// one-page PDF of an image, and animated GIF recordings. Every writer returns an
// error text ("" on success) and replaces its target only once the whole file is
// ready, so a failed write leaves the old file as it was.
#pragma once
#include <QImage>

#include <string>
#include <string_view>

// ---- Image files --------------------------------------------------------------------------------
// The format the path's extension names: "BMP", "PNG" or "JPEG" (.jpg, .jpeg), in any
// case; BMP for any other or no extension.
const char* Media_ImageFormat(std::string_view path);
// Writes the whole image at path in that format (JPEG at the given quality, 0 .. 100).
std::string Media_WriteImage(const QImage& image, std::string_view path, int quality = 100);
// The picture of an image file; a null image when the file is missing or unreadable.
QImage Media_ReadImage(std::string_view path);

// ---- PDF page -------------------------------------------------------------------------------------
// A PDF of one page that is exactly as large as the image file, one pixel to one PDF
// unit (1/72 inch), with the image filling it from the top-left corner.
std::string Media_WritePdfPage(std::string_view imagePath, std::string_view pdfPath);

// ---- Animated GIF ---------------------------------------------------------------------------------
struct MediaGifHeader {
  int width = 0;   // logical screen, pixels (1 .. 65535)
  int height = 0;
  int loop = 0;    // not 0: the animation repeats for ever (NETSCAPE2.0 loop count 0); 0: plays once
  std::string comment;  // a comment block after the header; "" writes none
};
struct MediaGifStream;  // frames encoded so far, held in memory

// A new stream, or nullptr with the reason in error (a screen size out of range).
MediaGifStream* Media_GifOpen(const MediaGifHeader& header, std::string& error);
// Appends a frame with its own palette (exact up to 256 colours, else a dithered one),
// shown for delay hundredths of a second (0 .. 65535). The image is placed at the
// top-left corner and cut to the screen. Refused after the stream was saved once.
std::string Media_GifAppendFrame(MediaGifStream* stream, int delay, const QImage& image);
int Media_GifFrameCount(const MediaGifStream* stream);
// Ends the stream (no more frames) and writes it to path; may be called again with
// another path after a failure.
std::string Media_GifSave(MediaGifStream* stream, std::string_view path);
// Releases the stream and its frames (nullptr is allowed).
void Media_GifClose(MediaGifStream* stream);
