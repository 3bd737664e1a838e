// Where the board window goes: below the test window, never over it, never off the available
// area, on large and small screens, with and without a window manager's frames; and how the
// view follows the player by whole cells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "testphase/board_placement.h"
#include "testphase/view_follow.h"

namespace {

constexpr QSize kFirstSteps(20 * 32, 12 * 32);  // the first sample maze
constexpr QSize kLargest(81 * 32, 61 * 32);
constexpr QSize kTiny(7 * 32, 7 * 32);
const QMargins kNoFrame;
const QMargins kFrame(1, 24, 1, 1);  // a window manager's title bar and borders

struct Screen {
  const char* name;
  QRect available;
  QRect testFrame;
  QMargins decoration;
  QSize picture;
  int fittingZoom;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class BoardPlacementTest : public ::testing::TestWithParam<Screen> {
 protected:
  BoardPlacementInput input(int zoom) const {
    const Screen& s = GetParam();
    return {s.available, s.testFrame, s.decoration, s.picture, zoom, 15};
  }
};

TEST_P(BoardPlacementTest, NeverCoversTheTestWindowNorLeavesTheAvailableArea) {
  const Screen& s = GetParam();
  for (int zoom = 1; zoom <= 3; ++zoom) {
    SCOPED_TRACE(zoom);
    const BoardPlacement place = placeBoard(input(zoom));
    EXPECT_FALSE(place.frame.intersects(s.testFrame));
    // The inside stays on the available area; of the frame only the side and bottom borders may
    // go past its edge, never the title bar.
    EXPECT_TRUE(s.available.contains(place.inside));
    const QMargins borders(s.decoration.left(), 0, s.decoration.right(), s.decoration.bottom());
    EXPECT_TRUE(s.available.marginsAdded(borders).contains(place.frame));
    EXPECT_EQ(place.frame.size(), place.client.grownBy(s.decoration));
    EXPECT_EQ(place.inside, place.frame.marginsRemoved(s.decoration));
    EXPECT_LE(place.client.width(), s.picture.width() * zoom + 15);
    EXPECT_LE(place.client.height(), s.picture.height() * zoom + 15);
    if (s.testFrame.bottom() < s.available.bottom() - 200) {
      EXPECT_EQ(place.frame.top(), s.testFrame.bottom() + 1);
    }
  }
}

TEST_P(BoardPlacementTest, DefaultZoomIsTheLargestThatShowsTheWholeBoard) {
  const Screen& s = GetParam();
  EXPECT_EQ(fittingZoom(input(1)), s.fittingZoom);
  // Only the largest maze needs to scroll, at 1×.
  EXPECT_EQ(placeBoard(input(s.fittingZoom)).client == s.picture * s.fittingZoom,
            s.picture != kLargest);
  if (s.fittingZoom < 3) {
    EXPECT_NE(placeBoard(input(s.fittingZoom + 1)).client, s.picture * (s.fittingZoom + 1));
  }
}

const QRect k1280(0, 0, 1280, 1024), k1920(0, 0, 1920, 1080);
const QRect kBare(0, 0, 510, 120);        // the test window without a window manager
const QRect kFramed(0, 0, 512, 145);      // and with one
const QRect k1920Panel(0, 0, 1920, 1048);  // a panel along the bottom

INSTANTIATE_TEST_SUITE_P(
    Screens, BoardPlacementTest,
    ::testing::Values(
        Screen{"s1280_small_bare", k1280, kBare, kNoFrame, kFirstSteps, 2},
        // 2× is exactly as wide as the screen: the borders go past its edges.
        Screen{"s1280_small_framed", k1280, kFramed, kFrame, kFirstSteps, 2},
        Screen{"s1280_largest_bare", k1280, kBare, kNoFrame, kLargest, 1},
        Screen{"s1280_largest_framed", k1280, kFramed, kFrame, kLargest, 1},
        Screen{"s1920_small_bare", k1920, kBare, kNoFrame, kFirstSteps, 2},
        Screen{"s1920_small_framed_panel", k1920Panel, kFramed, kFrame, kFirstSteps, 2},
        Screen{"s1920_largest_bare", k1920, kBare, kNoFrame, kLargest, 1},
        Screen{"s1920_largest_framed_panel", k1920Panel, kFramed, kFrame, kLargest, 1},
        Screen{"s1920_tiny_framed", k1920, kFramed, kFrame, kTiny, 3},
        // Moved by the user to the bottom of the screen: there is more room above, where 2× is
        // exactly as wide as the screen.
        Screen{"s1280_testWindowAtTheBottom", k1280, kFramed.translated(300, 870), kFrame,
               kFirstSteps, 2},
        // A second screen to the right of the first, its panel at the top.
        Screen{"s1920_secondScreen", QRect(1280, 28, 1920, 1052), kFramed.translated(1280, 28),
               kFrame, kFirstSteps, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardPlacement, LargestMazeFillsTheAreaBelowAndScrolls) {
  const BoardPlacement place = placeBoard({k1920, kBare, kNoFrame, kLargest, 1, 15});
  EXPECT_EQ(place.frame, QRect(0, 120, 1920, 960));
}

TEST(BoardPlacement, ScrollBarRoomIsAddedWhereTheBoardFitsOnlyOneWay) {
  // 40 × 40 cells on 1920 × 1080: the height is cut, so the width takes a vertical scroll bar.
  const BoardPlacement place =
      placeBoard({k1920, kBare, kNoFrame, QSize(40 * 32, 40 * 32), 1, 15});
  EXPECT_EQ(place.client, QSize(40 * 32 + 15, 960));
}

// The snags of a window manager's frames and of boards exactly as large as the free area.
struct Snag {
  const char* name;
  QRect available, testFrame;
  QMargins decoration;
  QSize picture;
  int zoom;
  QRect inside;  // where the board's inside must go
};
void PrintTo(const Snag& s, std::ostream* os) { *os << s.name; }

class BoardPlacementSnag : public ::testing::TestWithParam<Snag> {};

TEST_P(BoardPlacementSnag, PutsTheInsideWhereTheWholeFrameClearsTheTestWindow) {
  const Snag& s = GetParam();
  const BoardPlacement place = placeBoard({s.available, s.testFrame, s.decoration, s.picture,
                                           s.zoom, 15});
  EXPECT_EQ(place.inside, s.inside);
  EXPECT_EQ(place.client, s.inside.size());
  EXPECT_EQ(place.frame.top(), s.testFrame.bottom() + 1);  // the title bar right below
}

const QMargins kOpenbox(1, 21, 1, 1);
const QRect kFramedTall(0, 0, 512, 170);  // 510 × 148 inside, under openbox's frame

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardPlacementSnag,
    ::testing::Values(
        // The title bar goes below the test window's frame, not over its bottom row.
        Snag{"titleBarBelowTheTestWindowsFrame", k1280, kFramedTall, kOpenbox, kTiny, 2,
             QRect(1, 170 + 21, 7 * 64, 7 * 64)},
        // As wide as the screen: whole, its side borders past the screen's edges.
        Snag{"exactlyAsWideAsTheScreen", k1280, kFramedTall, kOpenbox, kFirstSteps, 2,
             QRect(0, 191, 1280, 768)},
        Snag{"exactlyAsWideWithoutWindowManager", k1280, kBare, kNoFrame, QSize(40 * 32, 24 * 32),
             1, QRect(0, 120, 1280, 768)},
        // As tall as the room below: the bottom border goes past the screen's edge.
        Snag{"exactlyAsTallAsTheRoomBelow", QRect(0, 0, 1280, 1024), kFramedTall, kOpenbox,
             QSize(10 * 32, 1024 - 170 - 21), 1, QRect(1, 191, 320, 1024 - 170 - 21)},
        // A pixel wider than the screen scrolls, its frame on the screen.
        Snag{"onePixelTooWideScrolls", k1280, kFramedTall, kOpenbox, QSize(1281, 320), 1,
             QRect(1, 191, 1278, 320 + 15)}),
    [](const auto& info) { return std::string(info.param.name); });

// The zoom and both windows' places for a game, by one rule: the board below the test window,
// whole at the largest zoom that can show it; the test window stays where the player put it
// whenever that shows the board, and otherwise moves up no further than the board needs.
struct Arranged {
  const char* name;
  QPoint testWindow;  // where the player put the test window (openbox's frame, 512 × 170)
  QSize picture;
  int chosenZoom;     // 0: "Auto"
  int zoom;
  QPoint testWindowAfter;
  bool whole;         // the whole board shows, without scrolling
};
void PrintTo(const Arranged& a, std::ostream* os) { *os << a.name; }

class BoardArrangementTest : public ::testing::TestWithParam<Arranged> {};

TEST_P(BoardArrangementTest, PutsTheBoardBelowAndMovesTheTestWindowOnlyAsFarAsItMust) {
  const Arranged& a = GetParam();
  const QRect testFrame(a.testWindow, kFramedTall.size());
  const BoardArrangement arranged =
      arrangeBoard({k1280, testFrame, kOpenbox, a.picture, 1, 15}, a.chosenZoom);
  EXPECT_EQ(arranged.zoom, a.zoom);
  EXPECT_EQ(arranged.testWindowAt, a.testWindowAfter);
  const QRect movedTestFrame(arranged.testWindowAt, testFrame.size());
  // The board is where placeBoard puts it beside the test window's new place, at that zoom.
  const BoardPlacement expected =
      placeBoard({k1280, movedTestFrame, kOpenbox, a.picture, arranged.zoom, 15});
  EXPECT_EQ(arranged.board.frame, expected.frame);
  EXPECT_GT(arranged.board.frame.top(), movedTestFrame.bottom()) << "the board goes below";
  EXPECT_EQ(arranged.board.client == a.picture * arranged.zoom, a.whole);
}

constexpr QSize kCrossroads(40 * 32, 24 * 32);  // 768 high: whole only with 790 free

// 01 at 2x needs 789 pixels below the test window's frame (its bottom border may pass the
// screen's edge): the frame's top at 65 at most; at 1x, 406 pixels: 448 at most.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardArrangementTest,
    ::testing::Values(
        Arranged{"atTheTop", {0, 0}, kFirstSteps, 0, 2, {0, 0}, true},
        Arranged{"lowAuto", {300, 700}, kFirstSteps, 0, 2, {300, 65}, true},
        Arranged{"lowChosen2", {300, 700}, kFirstSteps, 2, 2, {300, 65}, true},
        Arranged{"lowChosen1", {300, 700}, kFirstSteps, 1, 1, {300, 448}, true},
        Arranged{"highEnoughStays", {300, 40}, kFirstSteps, 0, 2, {300, 40}, true},
        Arranged{"middleAuto", {100, 400}, kFirstSteps, 0, 2, {100, 65}, true},
        Arranged{"lowLargeMaze", {300, 700}, kCrossroads, 0, 1, {300, 65}, true},
        // Never whole: it scrolls below the test window, moved to the top.
        Arranged{"lowLargestMaze", {300, 700}, kLargest, 0, 1, {300, 0}, false},
        Arranged{"lowChosen3", {300, 700}, kFirstSteps, 3, 3, {300, 0}, false},
        Arranged{"atTheTopLargestMaze", {0, 0}, kLargest, 0, 1, {0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct Follow {
  const char* name;
  int value, view, content, cell, player;
  int expected;
};
void PrintTo(const Follow& f, std::ostream* os) { *os << f.name; }

class ViewFollowTest : public ::testing::TestWithParam<Follow> {};

TEST_P(ViewFollowTest, KeepsThePlayerInTheMiddleThirdByWholeCells) {
  const Follow& f = GetParam();
  EXPECT_EQ(followPlayer(f.value, f.view, f.content, f.cell, f.player), f.expected);
}

// A view of 30 cells of 32 pixels: its middle third is the cells 10 to 19 of the view.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewFollowTest,
    ::testing::Values(Follow{"boardFitsTheView", 64, 960, 900, 32, 25, 0},
                      Follow{"insideTheMiddleThird", 0, 960, 2592, 32, 19, 0},
                      Follow{"pastTheMiddleThird", 0, 960, 2592, 32, 20, 32},
                      Follow{"farPastIt", 0, 960, 2592, 32, 60, 41 * 32},
                      Follow{"beforeTheMiddleThird", 40 * 32, 960, 2592, 32, 49, 39 * 32},
                      Follow{"atTheFarEnd", 0, 960, 2592, 32, 80, 2592 - 960},
                      Follow{"atTheStart", 1000, 960, 2592, 32, 1, 0},
                      Follow{"zoomedCells", 0, 960, 2592 * 3, 96, 7, 192},
                      Follow{"viewOfOneCell", 0, 40, 2592, 32, 5, 160}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ViewFollow, WalkThereAndBackMovesTheViewACellAtATimeWithoutSwinging) {
  const int view = 1000, content = 81 * 32, cell = 32;
  int value = 0;
  auto step = [&](int player) {
    const int next = followPlayer(value, view, content, cell, player);
    EXPECT_LE(std::abs(next - value), cell) << "player " << player;  // no jumps, no swings
    value = next;
    // In the middle third, unless the view is at an end of the board.
    const int left = cell * player - value;
    if (value > 0 && value < content - view) {
      EXPECT_GE(3 * left, view) << "player " << player;
      EXPECT_LE(3 * (left + cell), 2 * view) << "player " << player;
    }
  };
  for (int player = 1; player <= 79; ++player) step(player);
  EXPECT_EQ(value, content - view);
  for (int player = 79; player >= 1; --player) step(player);
  EXPECT_EQ(value, 0);
  // A step back right after the view moved does not move it again.
  const int there = followPlayer(0, view, content, cell, 21);
  EXPECT_GT(there, 0);
  EXPECT_EQ(followPlayer(there, view, content, cell, 20), there);
}

}  // namespace
