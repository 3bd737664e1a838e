// Where the board window goes and how large it is: below the test window, inside the screen's
// available area, so that the diamond count and the speed arrows stay in sight. Pure geometry,
// so that it can be checked for any screen without one.
#pragma once
#include <QMargins>
#include <QRect>
#include <QSize>

struct BoardPlacementInput {
  QRect available;       // the screen's available area (panels left out)
  QRect testFrame;       // the test window's frame: title bar and borders included
  QMargins decoration;   // the board window's title bar and borders; none without a window manager
  QSize picture;         // the board picture, 32 pixels a cell
  int zoom = 1;          // display pixels per picture pixel
  int scrollBarExtent = 0;
};

struct BoardPlacement {
  QRect frame;   // the board window's outer rectangle
  QSize client;  // its inside: the shown part of the board, scroll bars included
  // Where the inside goes on the screen. The window is placed by it, not by its frame's corner:
  // a frame that the window manager has not reported yet cannot put the board too high.
  QRect inside;
};

// The board window below the test window, as large as the zoomed picture needs and no larger than
// the free area there. When the area below is too small for the whole board and the area above
// is larger, it goes above instead. A board larger than the area scrolls; a board that fits the
// area only without the window's side and bottom borders lets those go past the area's edge,
// so that it shows whole, without scroll bars.
BoardPlacement placeBoard(const BoardPlacementInput& in);

// The largest zoom, 3 down to 1, at which the whole board fits without scrolling where
// placeBoard puts it; 1 when none does.
int fittingZoom(BoardPlacementInput in);

struct BoardArrangement {
  int zoom = 1;
  QPoint testWindowAt;  // where the test window's frame goes: where it was, or moved up
  BoardPlacement board;
};

// The one rule for every way a game starts (a maze opened, opened again, chosen, designed, a
// replay watched): the zoom, the test window's place and the board's. The test window stays
// where it is (in.testFrame) when the whole board shows beside it there, at the zoom chosen
// (1 to 3), or with 0, "Auto", at the largest zoom that does; otherwise it moves up to the top of
// the available area, keeping its left edge, when the whole board shows below it there. A board
// that shows whole nowhere scrolls beside the test window where it is, at the zoom chosen or 1.
// in.zoom is not read.
BoardArrangement arrangeBoard(BoardPlacementInput in, int chosenZoom);
