// Draws the quit picture: a dark door frame, the door swung open, and a red arrow leaving.
#include "desktop/quit_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "desktop/painted_icon.h"

namespace {

void paintQuit(QPainter& p) {
  // Door frame and the dark opening behind the door.
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.setBrush(QColor(40, 40, 40));
  p.drawRect(QRectF(6, 4, 18, 32));
  // The door leaf, swung open toward the viewer.
  QPainterPath leaf;
  leaf.moveTo(6, 4);
  leaf.lineTo(16, 8);
  leaf.lineTo(16, 40);
  leaf.lineTo(6, 36);
  leaf.closeSubpath();
  p.setBrush(QColor(170, 110, 50));
  p.setPen(QPen(QColor(90, 55, 20), 1.5));
  p.drawPath(leaf);
  p.setBrush(QColor(240, 210, 80));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(14, 23), 1.4, 1.4);

  // The arrow going out to the right.
  p.setBrush(QColor(220, 30, 30));
  p.setPen(QPen(QColor(120, 0, 0), 1));
  QPainterPath arrow;
  arrow.moveTo(18, 17);
  arrow.lineTo(28, 17);
  arrow.lineTo(28, 11);
  arrow.lineTo(38, 20);
  arrow.lineTo(28, 29);
  arrow.lineTo(28, 23);
  arrow.lineTo(18, 23);
  arrow.closeSubpath();
  p.drawPath(arrow);
}

}  // namespace

QIcon quitIcon(int side) { return paintedIcon(side, 40, paintQuit); }

void makeQuitButton(QToolButton* button, int x, int y) {
  button->setGeometry(x, y, 49, 49);
  button->setAutoRaise(true);  // flat until the pointer is over it
  button->setIcon(quitIcon(41));
  button->setIconSize(QSize(41, 41));
  button->setFocusPolicy(Qt::NoFocus);
}
