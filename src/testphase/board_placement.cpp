// Placing the board window. The free areas are the bands of the available area above and below
// the test window's frame; the board's frame is kept wholly inside the chosen band.
#include "testphase/board_placement.h"

#include <algorithm>

namespace {

// The band of the available area between two heights, full width.
QRect band(const QRect& available, int top, int bottom) {
  top = std::max(top, available.top());
  bottom = std::min(bottom, available.bottom());
  return QRect(available.left(), top, available.width(), std::max(0, bottom - top + 1));
}

// The inside the board needs in an area of `room`: the whole zoomed picture if it fits, else as
// much as fits, with room for the scroll bar that the cut-off direction then needs.
QSize clientIn(const QSize& room, const QSize& wanted, int scrollBar) {
  int width = wanted.width(), height = wanted.height();
  bool scrollsX = false, scrollsY = false;
  // A scroll bar in one direction takes space in the other, which may need one too: twice.
  for (int pass = 0; pass < 2; ++pass) {
    if (!scrollsY && height > room.height()) {
      scrollsY = true;
      width += scrollBar;
    }
    if (!scrollsX && width > room.width()) {
      scrollsX = true;
      height += scrollBar;
    }
  }
  return QSize(std::clamp(width, 1, std::max(1, room.width())),
               std::clamp(height, 1, std::max(1, room.height())));
}

QSize frameRoom(const QRect& area, const QMargins& d) {
  return QSize(area.width() - d.left() - d.right(), area.height() - d.top() - d.bottom());
}

}  // namespace

BoardPlacement placeBoard(const BoardPlacementInput& in) {
  const QSize wanted = in.picture * in.zoom;
  const int wantedFrameHeight = wanted.height() + in.decoration.top() + in.decoration.bottom();
  const QRect below = band(in.available, in.testFrame.bottom() + 1, in.available.bottom());
  const QRect above = band(in.available, in.available.top(), in.testFrame.top() - 1);
  const bool useAbove = below.height() < wantedFrameHeight && above.height() > below.height();
  const QRect area = useAbove ? above : below;

  const QSize client = clientIn(frameRoom(area, in.decoration), wanted, in.scrollBarExtent);
  const QSize outer = client.grownBy(in.decoration);
  // Under the test window's left edge, moved left where the board would leave the area.
  const int left = std::max(area.left(), std::min(in.testFrame.left(),
                                                  area.right() + 1 - outer.width()));
  // Above the test window the board sits right on top of it, below right under it.
  const int top = useAbove ? std::max(area.top(), area.bottom() + 1 - outer.height()) : area.top();
  return {QRect(QPoint(left, top), outer), client};
}

int fittingZoom(BoardPlacementInput in) {
  for (int zoom = 3; zoom > 1; --zoom) {
    in.zoom = zoom;
    if (placeBoard(in).client == in.picture * zoom) return zoom;
  }
  return 1;
}
