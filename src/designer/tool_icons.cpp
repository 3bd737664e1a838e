// The designer's button pictures, painted at the size asked for on a transparent square, so that
// they stay sharp at any size.
#include "designer/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon crossIcon(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(side / 40.0, side / 40.0);
  p.setPen(QPen(QColor(120, 0, 0), 1.5));
  p.setBrush(QColor(245, 240, 232));
  p.drawEllipse(QRectF(3, 3, 34, 34));
  QPainterPath cross;
  cross.moveTo(11, 14);
  cross.lineTo(14, 11);
  cross.lineTo(20, 17);
  cross.lineTo(26, 11);
  cross.lineTo(29, 14);
  cross.lineTo(23, 20);
  cross.lineTo(29, 26);
  cross.lineTo(26, 29);
  cross.lineTo(20, 23);
  cross.lineTo(14, 29);
  cross.lineTo(11, 26);
  cross.lineTo(17, 20);
  cross.closeSubpath();
  p.setPen(QPen(QColor(110, 0, 0), 1.2));
  p.setBrush(QColor(220, 24, 24));
  p.drawPath(cross);
  return QIcon(pixmap);
}

QIcon turnIcon(int side, bool back) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(side / 24.0, side / 24.0);
  if (!back) {  // the mirror image
    p.translate(24, 0);
    p.scale(-1, 1);
  }
  const QColor yellow(255, 220, 40);
  QPainterPath bend;
  bend.moveTo(7, 9);
  bend.lineTo(14, 9);
  bend.cubicTo(22, 9, 22, 20, 14, 20);
  bend.lineTo(9, 20);
  p.setPen(QPen(yellow, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bend);
  QPainterPath head;
  head.moveTo(2, 9);
  head.lineTo(9, 3);
  head.lineTo(9, 15);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(yellow);
  p.drawPath(head);
  return QIcon(pixmap);
}
