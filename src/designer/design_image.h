// The control showing the design picture, at its natural size or twice that. It keeps the
// picture and redraws the cells the model asks for (it is the model's view), hands the pointer
// to the window in the picture's own pixels, and draws the selection and a floating paste over
// the picture.
#pragma once
#include <QImage>
#include <QWidget>
#include <cstdint>

#include "assets/image_canvas.h"
#include "designer/model/design_model.h"

class DesignerWindow;
class QPainter;

class DesignImage : public QWidget, public DesignView {
 public:
  DesignImage(DesignerWindow& owner, const PictureLists& pictures, QWidget* parent = nullptr);

  const QImage& picture() const { return picture_; }
  int zoom() const { return zoom_; }
  void setZoom(int zoom);  // 1 or 2

  // DesignView
  void newPicture(std::uint8_t maxX, std::uint8_t maxY) override;
  void redrawCells(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY,
                   std::uint8_t lastY) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void fitPicture();
  // A rectangle of the picture's pixels as it shows on this control.
  QRect shown(const QRect& r) const;
  // The picture's pixel under a point of the control.
  QPoint toPicture(const QPointF& at) const;
  // Over the picture, in its own pixels: the paste or moved selection that follows the pointer,
  // or else the selection.
  void paintFloating(QPainter& p, int side) const;
  void paintSelection(QPainter& p, int side) const;

  DesignerWindow& owner_;
  const PictureLists& pictures_;
  QImage picture_;
  ImageCanvas canvas_;
  int zoom_ = 1;
  bool leftDown_ = false;
  bool toolDown_ = false;
};
