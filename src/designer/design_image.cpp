// The design picture on the screen: drawn cell by cell from the model's grid, repainted only
// where it changed, and the pointer on it turned into the picture's own pixels for the window.
#include "designer/design_image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "designer/designer_window.h"

DesignImage::DesignImage(DesignerWindow& owner, const PictureLists& pictures, QWidget* parent)
    : QWidget(parent), owner_(owner), pictures_(pictures), canvas_(&picture_, &pictures) {
  setMouseTracking(true);  // quick fill and the status line need moves without a button held
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DesignImage::setZoom(int zoom) {
  zoom_ = zoom;
  fitPicture();
}

void DesignImage::fitPicture() {
  resize(picture_.size() * zoom_);
  update();
}

QRect DesignImage::shown(const QRect& r) const {
  return {r.x() * zoom_, r.y() * zoom_, r.width() * zoom_, r.height() * zoom_};
}

void DesignImage::newPicture(std::uint8_t maxX, std::uint8_t maxY) {
  const int side = owner_.model().tileSize;
  picture_ = QImage(side * (maxX + 1), side * (maxY + 1), QImage::Format_RGB32);
  picture_.fill(Qt::white);
  canvas_.setImage(&picture_);
  canvas_.takeDirty();
  fitPicture();
}

void DesignImage::redrawCells(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY,
                              std::uint8_t lastY) {
  const DesignModel& model = owner_.model();
  drawDesignCells(model.designGrid, model.tileSize, firstX, lastX, firstY, lastY, canvas_);
  const QRect dirty = canvas_.takeDirty();
  if (!dirty.isEmpty()) update(shown(dirty));
}

void DesignImage::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.save();
  p.scale(zoom_, zoom_);
  // Only the part shown anew: a placement repaints one cell of a picture up to 2592 x 1952.
  const QRect exposed = event->rect();
  const QRect source(exposed.x() / zoom_, exposed.y() / zoom_, exposed.width() / zoom_ + 2,
                     exposed.height() / zoom_ + 2);
  p.drawImage(source.topLeft(), picture_, source);
  const int side = owner_.model().tileSize;
  if (owner_.pasteFloating())
    paintFloating(p, side);
  else if (!owner_.selection().empty())
    paintSelection(p, side);
  p.restore();
}

void DesignImage::paintFloating(QPainter& p, int side) const {
  const MazeFile& r = owner_.floatingRegion();
  const QPoint at = owner_.floatingCell();
  p.setOpacity(0.75);
  for (int x = 0; x <= r.maxX; ++x) {
    for (int y = 0; y <= r.maxY; ++y) {
      PictureList list;
      int image = 0;
      const QRect cell((at.x() + x) * side, (at.y() + y) * side, side, side);
      if (!::designPicture(r.grid.at(x, y), list, image)) {
        p.fillRect(cell, Qt::white);
      } else if (const QImage* picture = pictures_.picture(list, image)) {
        p.drawImage(cell.topLeft(), *picture);
      }
    }
  }
  p.setOpacity(1);
  p.setPen(QPen(QColor(255, 140, 0), 2.0 / zoom_));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(at.x() * side, at.y() * side, (r.maxX + 1) * side, (r.maxY + 1) * side));
}

void DesignImage::paintSelection(QPainter& p, int side) const {
  const CellRect& s = owner_.selection();
  const QRectF box(s.x * side + 1, s.y * side + 1, s.width * side - 2, s.height * side - 2);
  p.setBrush(QColor(80, 160, 255, 60));
  p.setPen(QPen(Qt::white, 2.0 / zoom_));
  p.drawRect(box);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 60, 200), 2.0 / zoom_, Qt::DashLine));
  p.drawRect(box);
}

void DesignImage::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = toPicture(event->position());
  if (owner_.toolPressed(event->button(), event->modifiers(), pos.x(), pos.y())) {
    if (event->button() == Qt::LeftButton) toolDown_ = true;
    return;
  }
  owner_.pointerPressed(event->button(), event->modifiers() & Qt::ShiftModifier, pos.x(), pos.y());
  if (event->button() == Qt::LeftButton) leftDown_ = true;
  if (event->button() == Qt::RightButton) owner_.pickTile(pos.x(), pos.y());
}

void DesignImage::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = toPicture(event->position());
  if (event->button() == Qt::LeftButton && toolDown_) {
    toolDown_ = false;
    owner_.toolReleased(pos.x(), pos.y());
    return;
  }
  // A click is a left press and release on the picture; after a drag the cells are painted.
  if (event->button() == Qt::LeftButton && leftDown_) {
    leftDown_ = false;
    if (!owner_.model().dragged() && rect().contains(event->position().toPoint()))
      owner_.pictureClicked();
    owner_.pointerReleased();
  }
}

void DesignImage::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = toPicture(event->position());
  owner_.pointerOver(rect().contains(event->position().toPoint()), pos.x(), pos.y());
  if (toolDown_ || owner_.pasteFloating()) {
    owner_.toolMoved(pos.x(), pos.y());
    return;
  }
  if (leftDown_ && (event->buttons() & Qt::LeftButton))
    owner_.pointerDragged(pos.x(), pos.y());
  else
    owner_.pointerMoved(event->modifiers() & Qt::ShiftModifier, pos.x(), pos.y());
}

void DesignImage::leaveEvent(QEvent* event) {
  owner_.pointerOver(false, 0, 0);
  // A Shift stroke ends when the pointer leaves the picture.
  if (!leftDown_ && !toolDown_) owner_.finishStep();
  QWidget::leaveEvent(event);
}

// Rounded down, so that every point of a zoomed pixel maps to that pixel, left of and above the
// picture included.
QPoint DesignImage::toPicture(const QPointF& at) const {
  return {static_cast<int>(std::floor(at.x() / zoom_)),
          static_cast<int>(std::floor(at.y() / zoom_))};
}
