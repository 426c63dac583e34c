#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "port/media/media.h"
#include "port/sys/sys.h"

std::string Media_WritePdfPage(std::string_view imagePath, std::string_view pdfPath) {
  const QImage image = Media_ReadImage(imagePath);
  if (image.isNull()) return "无法读取图像 " + std::string(imagePath);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    // 72 dots per inch: one pixel of the image is one PDF unit.
    writer.setResolution(72);
    // ExactMatch: a size close to a standard sheet must not be rounded to it.
    const QPageSize size(QSizeF(image.width(), image.height()), QPageSize::Point, QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) return "无法生成PDF文件 " + std::string(pdfPath);
    painter.drawImage(QRect(0, 0, image.width(), image.height()), image);
    painter.end();
  }
  if (!Sys_WriteFileAtomic(pdfPath, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
    return "无法写入文件 " + std::string(pdfPath);
  return {};
}
