/*
 * Paints through a scaled painter into a transparent pixmap; the inner block ends the painter
 * before the pixmap is copied.
 */
#include "desktop/painted_icon.h"

#include <QPainter>
#include <QPixmap>

QIcon paintedIcon(int side, double units, const std::function<void(QPainter&)>& paint) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  {
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / units, side / units);
    paint(p);
  }
  return QIcon(pixmap);
}
