/*
 * Picks an image format from the extension of a path, encodes images in that format and reads
 * image files back. Encoding goes to memory first, and only a complete result is handed to the
 * atomic file write.
 */
#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cctype>

#include "port/media/media.h"
#include "port/sys/sys.h"

namespace {

struct ExtensionFormat {
  const char* extension;  // lower case, with the dot
  const char* format;     // Qt's format name
};
// Extensions are compared after lowering, so an entry with a capital letter would never match.
constexpr ExtensionFormat kImageFormats[] = {
    {".bmp", "BMP"}, {".png", "PNG"}, {".jpg", "JPEG"}, {".jpeg", "JPEG"},
};

std::string lowerExtension(std::string_view path) {
  // Only the part after the last separator of either kind is searched, so "a.b/pic" has no
  // extension while "out\Shot.PNG" gives ".png".
  const auto slash = path.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string extension(name.substr(dot));
  // tolower is undefined for negative values, and the bytes of a UTF-8 name can be negative as
  // plain char.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

const char* Media_ImageFormat(std::string_view path) {
  const std::string extension = lowerExtension(path);
  for (const auto& row : kImageFormats)
    if (extension == row.extension) return row.format;
  return "BMP";
}

std::string Media_WriteImage(const QImage& image, std::string_view path, int quality) {
  if (image.isNull()) return "没有可保存的图像";
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, Media_ImageFormat(path));
  // Qt reads -1 as its default quality; the clamp turns it into 0, the lowest.
  writer.setQuality(std::clamp(quality, 0, 100));
  // BMP and JPEG have no alpha channel worth keeping; the board is opaque.
  const QImage opaque = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image;
  if (!writer.write(opaque)) return "图像编码失败: " + writer.errorString().toStdString();
  if (!Sys_WriteFileAtomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
    return "无法写入文件 " + std::string(path);
  return {};
}

QImage Media_ReadImage(std::string_view path) {
  // A string_view need not end in a null byte, so the length is passed along.
  QImageReader reader(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
  return reader.read();
}
