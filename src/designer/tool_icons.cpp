// The designer's button pictures.
#include "designer/tool_icons.h"

#include <QPainter>
#include <QPainterPath>

#include "desktop/painted_icon.h"

namespace {

// Draws the quit cross and the undo and redo arrows as vector shapes. The cross is laid out on a
// 40-unit square and the arrow on a 24-unit one; the public functions pass that size to
// paintedIcon with the side wanted.
void paintCross(QPainter& p) {
  p.setPen(QPen(QColor(120, 0, 0), 1.5));
  p.setBrush(QColor(245, 240, 232));
  p.drawEllipse(QRectF(3, 3, 34, 34));
  QPainterPath cross;
  // Twelve corners, symmetric about the disc's centre (20, 20): 11 pairs with 29, 14 with 26.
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
}

void paintTurn(QPainter& p, bool back) {
  // Each x becomes 24 - x, so the arrow's tip at 2 lands at 22 and points right.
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
}

}  // namespace

QIcon crossIcon(int side) { return paintedIcon(side, 40, paintCross); }

QIcon turnIcon(int side, bool back) {
  return paintedIcon(side, 24, [back](QPainter& p) { paintTurn(p, back); });
}
