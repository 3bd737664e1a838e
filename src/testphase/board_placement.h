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
// replay watched): the zoom, the test window's place and the board's. The board goes below the
// test window, whole, at the zoom chosen (1 to 3), or with 0, "Auto", at the largest zoom at which
// it shows whole anywhere below it. The test window stays where the player put it (in.testFrame)
// when the board shows whole below it there; otherwise it moves up, keeping its left edge, no
// further than the board needs. A board that shows whole at no zoom scrolls below the test window
// moved to the top, at the zoom chosen or 1. in.zoom is not read.
BoardArrangement arrangeBoard(BoardPlacementInput in, int chosenZoom);
