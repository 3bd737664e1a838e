// The canvas of the game and the designer on a QImage: white square, then the picture.
#pragma once
#include <QImage>
#include <QRect>

#include "assets/picture_lists.h"
#include "drawing/canvas.h"

class ImageCanvas : public Canvas {
 public:
  ImageCanvas(QImage* image, const PictureLists* lists) : image_(image), lists_(lists) {}
  void DrawSprite(PictureList list, int x, int y, int index) override;

  // The part of the image drawn since the last call, for repainting only what changed.
  QRect takeDirty();
  void setImage(QImage* image) { image_ = image; }

 private:
  QImage* image_;
  const PictureLists* lists_;
  QRect dirty_;
};
