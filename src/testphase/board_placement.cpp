// Placing the board window. The free areas are the bands of the available area above and below
// the test window's frame; the board's frame is kept inside the chosen band, but for the borders
// of a board that fits only without them.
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

bool fitsIn(const QSize& wanted, const QSize& room) {
  return wanted.width() <= room.width() && wanted.height() <= room.height();
}

}  // namespace

BoardPlacement placeBoard(const BoardPlacementInput& in) {
  const QMargins& d = in.decoration;
  const QSize wanted = in.picture * in.zoom;
  const int wantedFrameHeight = wanted.height() + d.top() + d.bottom();
  const QRect below = band(in.available, in.testFrame.bottom() + 1, in.available.bottom());
  const QRect above = band(in.available, in.available.top(), in.testFrame.top() - 1);
  const bool useAbove = below.height() < wantedFrameHeight && above.height() > below.height();
  const QRect area = useAbove ? above : below;

  // A board exactly as large as the area would scroll for the width of the window's borders: the
  // borders then go past the edge of the screen (never the title bar, never over the test
  // window), and the whole board shows.
  QMargins overhang;
  if (!fitsIn(wanted, frameRoom(area, d))) {
    overhang = useAbove ? QMargins(d.left(), 0, d.right(), 0)
                        : QMargins(d.left(), 0, d.right(), d.bottom());
    if (!fitsIn(wanted, frameRoom(area, d - overhang))) overhang = QMargins();
  }
  const QRect room = area.marginsAdded(overhang);

  const QSize client = clientIn(frameRoom(room, d), wanted, in.scrollBarExtent);
  const QSize outer = client.grownBy(d);
  // Under the test window's left edge, moved left where the board would leave the area.
  const int left = std::max(room.left(), std::min(in.testFrame.left(),
                                                  room.right() + 1 - outer.width()));
  // Above the test window the board sits right on top of it, below right under it.
  const int top = useAbove ? std::max(room.top(), room.bottom() + 1 - outer.height()) : room.top();
  const QRect frame(QPoint(left, top), outer);
  return {frame, client, frame.marginsRemoved(d)};
}

int fittingZoom(BoardPlacementInput in) {
  for (int zoom = 3; zoom > 1; --zoom) {
    in.zoom = zoom;
    if (placeBoard(in).client == in.picture * zoom) return zoom;
  }
  return 1;
}

BoardArrangement arrangeBoard(BoardPlacementInput in, int chosenZoom) {
  // "Auto" tries the zooms from the largest; a chosen zoom is tried alone.
  const int largest = chosenZoom ? chosenZoom : 3, smallest = chosenZoom ? chosenZoom : 1;
  const QRect placed = in.testFrame;
  // The board whole, below the test window with its frame at `frame`.
  auto wholeBelow = [&](const QRect& frame, BoardPlacement& board) {
    in.testFrame = frame;
    board = placeBoard(in);
    return board.client == in.picture * in.zoom && board.frame.top() > frame.bottom();
  };
  for (int zoom = largest; zoom >= smallest; --zoom) {
    in.zoom = zoom;
    // Where the player put the test window; else moved up, its left edge kept, no further than
    // the whole board needs.
    BoardPlacement board;
    for (QRect frame = placed; frame.top() >= in.available.top(); frame.translate(0, -1))
      if (wholeBelow(frame, board)) return {zoom, frame.topLeft(), board};
  }
  // Whole at no zoom: at the top, so that the board has all the room there is below it.
  QRect atTop = placed;
  atTop.moveTop(std::min(placed.top(), in.available.top()));
  in.testFrame = atTop;
  in.zoom = smallest;
  return {smallest, atTop.topLeft(), placeBoard(in)};
}
