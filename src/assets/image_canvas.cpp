// DrawSprite on the board's QImage: the 32 x 32 square goes white, then the
// picture is copied over it opaque. The rectangle drawn since the last repaint
// is kept for the board window.
#include "assets/image_canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

constexpr int kSquare = 32;

bool isPlain32Bit(QImage::Format f) {
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
         f == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

void ImageCanvas::DrawSprite(PictureList list, int x, int y, int index) {
  if (!image_ || image_->isNull()) return;
  const QRect square(x, y, kSquare, kSquare);
  const QRect target = square.intersected(image_->rect());
  if (target.isEmpty()) return;
  const QImage* picture = lists_ ? lists_->picture(list, index) : nullptr;

  if (isPlain32Bit(image_->format()) && (!picture || picture->format() == QImage::Format_RGB32)) {
    // The animation draws thousands of squares a frame: copy rows instead of
    // painting. An RGB32 pixel already carries alpha 0xff, so it is opaque in
    // every 32-bit format.
    const int fromX = target.x() - x;
    const int width = target.width();
    for (int row = target.top(); row <= target.bottom(); ++row) {
      auto* line = reinterpret_cast<QRgb*>(image_->scanLine(row)) + target.x();
      if (picture) {
        const auto* source = reinterpret_cast<const QRgb*>(picture->constScanLine(row - y));
        std::memcpy(line, source + fromX, sizeof(QRgb) * static_cast<std::size_t>(width));
      } else {
        std::fill(line, line + width, qRgb(255, 255, 255));
      }
    }
  } else {
    QPainter painter(image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(square, Qt::white);
    if (picture) painter.drawImage(x, y, *picture);
  }
  dirty_ = dirty_.united(target);
}

QRect ImageCanvas::takeDirty() {
  const QRect dirty = dirty_;
  dirty_ = QRect();
  return dirty;
}
