// Resizing, filling, copying, cutting, pasting and the bucket of the designer, without a window:
// each drawn as text pictures, each one undo step that puts the design back exactly.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "designer/model/design_region.h"
#include "maze/tiles.h"
#include "support/maze_picture.h"

namespace {

// Builds a model straight from text rows, without newMazeStep. There must be at least one row, and
// all must be as long as the first, which sets the width. Six characters give designMaxX 5, since
// the sizes are last indexes.
DesignModel design(const std::vector<std::string>& rows, int quota = 0) {
  DesignModel m;
  m.designMaxX = static_cast<std::uint8_t>(rows[0].size() - 1);
  m.designMaxY = static_cast<std::uint8_t>(rows.size() - 1);
  m.diamondQuota = quota;
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      m.designGrid.set(static_cast<int>(x), static_cast<int>(y), codeForChar(rows[y][x]));
  // newMazeStep normally turns this on. Here it is set by hand because the cells are written
  // directly.
  m.designActive = true;
  return m;
}

std::vector<std::string> picture(const DesignModel& m) {
  std::vector<std::string> rows;
  for (int y = 0; y <= m.designMaxY; ++y) {
    std::string row;
    for (int x = 0; x <= m.designMaxX; ++x) row += charForCode(m.designGrid.at(x, y));
    rows.push_back(row);
  }
  return rows;
}

// A copied region carries its own sizes, again as last indexes: two columns by two rows have maxX
// 1 and maxY 1.
std::vector<std::string> regionPicture(const MazeFile& r) {
  std::vector<std::string> rows;
  for (int y = 0; y <= r.maxY; ++y) {
    std::string row;
    for (int x = 0; x <= r.maxX; ++x) row += charForCode(r.grid.at(x, y));
    rows.push_back(row);
  }
  return rows;
}

// Records what the model asks to be redrawn, so a test sees that every changed cell is drawn.
struct Redraws : DesignView {
  int newPictures = 0;
  std::vector<std::string> drawn;  // '+' for every cell redrawn since the last new picture
  void newPicture(std::uint8_t maxX, std::uint8_t maxY) override {
    ++newPictures;
    // Every new picture starts with no cell marked, so redraws made before a resize do not count
    // for the picture after it.
    drawn.assign(maxY + 1u, std::string(maxX + 1u, '.'));
  }
  void redrawCells(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY,
                   std::uint8_t lastY) override {
    // Cells outside the picture are skipped, so a redraw beyond it cannot write past the rows. The
    // row test comes first, which also keeps drawn[0] from being read while there are no rows.
    for (int x = firstX; x <= lastX; ++x)
      for (int y = firstY; y <= lastY; ++y)
        if (y < static_cast<int>(drawn.size()) && x < static_cast<int>(drawn[0].size()))
          drawn[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '+';
  }
};

// The 6 x 5 maze that the coordinates below refer to: player at (1, 1), diamond at (3, 1), stones
// at (2, 2) and (3, 2), door at (4, 3). The grass at (2, 1) touches other grass only diagonally.
const std::vector<std::string> kSmall = {
    "======",
    "=P:*:=",
    "=:OO:=",
    "=:::E=",
    "======",
};

}  // namespace

TEST(DesignRegion, EachOperationGivesItsPictureAndUndoesInOneStep) {
  struct Case {
    const char* what;
    // Returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves only
    // the step, and the checks in the loop still run.
    std::function<void(DesignModel&)> step;
    std::vector<std::string> after;
  };
  // resizeDesign takes the last column and row, so 7 and 5 give 8 x 6 cells. A CellRect is x, y,
  // width, height: {4, 3, 9, 9} is cut to the two columns and two rows left in the maze. The
  // bucket spreads only sideways, up and down: from (1, 3) it takes (2, 3), (3, 3) and (1, 2),
  // four cells in all, and does not reach (2, 1). The ring has 2 * 6 + 2 * 3 = 18 cells.
  const Case cases[] = {
      {"grown: cells kept, new ones filled, old frame inside filled, new frame drawn",
       [](DesignModel& m) { ASSERT_TRUE(resizeDesign(m, 7, 5, tile::Empty)); },
       {"========",
        "=P:*:..=",
        "=:OO:..=",
        "=:::E..=",
        "=......=",
        "========"}},
      {"shrunk: what no longer fits is gone, the frame runs over the kept cells",
       [](DesignModel& m) { ASSERT_TRUE(resizeDesign(m, 3, 3, tile::Grass)); },
       {"====",
        "=P:=",
        "=:O=",
        "===="}},
      {"wider, lower",
       [](DesignModel& m) { ASSERT_TRUE(resizeDesign(m, 6, 2, tile::Wall)); },
       {"=======",
        "=P:*:#=",
        "======="}},
      {"rectangle filled, corners in any order",
       [](DesignModel& m) { ASSERT_TRUE(fillCells(m, spanCells(3, 3, 2, 1), tile::Wall)); },
       {"======",
        "=P##:=",
        "=:##:=",
        "=:##E=",
        "======"}},
      {"rectangle filled, the part off the maze dropped",
       [](DesignModel& m) { ASSERT_TRUE(fillCells(m, {4, 3, 9, 9}, tile::Stone)); },
       {"======",
        "=P:*:=",
        "=:OO:=",
        "=:::OO",
        "====OO"}},
      {"bucket: the connected grass, not the grass beyond the stones",
       [](DesignModel& m) { EXPECT_EQ(floodFill(m, 1, 3, tile::Diamond), 4); },
       {"======",
        "=P:*:=",
        "=*OO:=",
        "=***E=",
        "======"}},
      {"bucket on the frame fills the whole ring, nothing inside",
       [](DesignModel& m) { EXPECT_EQ(floodFill(m, 0, 0, tile::Wall), 18); },
       {"######",
        "#P:*:#",
        "#:OO:#",
        "#:::E#",
        "######"}},
      {"cut leaves empty cells",
       [](DesignModel& m) {
         // The returned region holds the cells as they were before the cut emptied them.
         EXPECT_EQ(regionPicture(cutCells(m, {2, 1, 2, 2})),
                   (std::vector<std::string>{":*", "OO"}));
       },
       {"======",
        "=P..:=",
        "=:..:=",
        "=:::E=",
        "======"}},
      {"paste: written at the cell, cut off at the edge",
       [](DesignModel& m) {
         const MazeFile r = copyCells(m, {2, 2, 2, 1});  // "OO"
         // The result is the part really written. The second stone would land in column 6, outside
         // the maze, so the width shrinks to 1; the next paste fits whole.
         EXPECT_EQ(pasteCells(m, r, 5, 1), (CellRect{5, 1, 1, 1}));
         EXPECT_EQ(pasteCells(m, r, 1, 3), (CellRect{1, 3, 2, 1}));
       },
       {"======",
        "=P:*:O",
        "=:OO:=",
        "=OO:E=",
        "======"}},
      {"paste of a player moves it: the old one becomes grass",
       [](DesignModel& m) {
         // The region's second cell is grass and lands on (4, 3), so the door there is overwritten
         // as well.
         const MazeFile r = copyCells(m, {1, 1, 2, 1});  // "P:"
         pasteCells(m, r, 3, 3);
       },
       {"======",
        "=::*:=",
        "=:OO:=",
        "=::P:=",
        "======"}},
      {"a selection moved: cut, then pasted one cell on, in one step",
       [](DesignModel& m) {
         // The cut has to come first. The two places share cell (3, 2), and cutting after the
         // paste would empty the stone just written there.
         const MazeFile r = cutCells(m, {2, 2, 2, 1});
         pasteCells(m, r, 3, 2);
       },
       {"======",
        "=P:*:=",
        "=:.OO=",
        "=:::E=",
        "======"}},
  };
  for (const Case& c : cases) {
    DesignModel m = design(kSmall, 3);
    Redraws view;
    // Called by hand to size the marks for the starting maze. The counter is then reset, so it
    // counts only the new pictures that the step itself asks for.
    view.newPicture(m.designMaxX, m.designMaxY);
    view.newPictures = 0;
    m.view = &view;
    const std::string before = formatMaze(m.content());
    const DesignEdit edit = DesignEdit::record(m, [&] { c.step(m); });
    EXPECT_EQ(picture(m), c.after) << c.what;
    EXPECT_EQ(m.diamondQuota, 3) << c.what;
    // Every cell that differs from before has been drawn (or the whole picture is new).
    const std::vector<std::string> start = kSmall;
    for (int y = 0; y <= m.designMaxY; ++y) {
      for (int x = 0; x <= m.designMaxX; ++x) {
        // After a new picture every cell must be drawn, changed or not. The size tests stand
        // before the lookup because a grown maze has cells that the starting rows do not.
        const bool changed = view.newPictures > 0 || y >= static_cast<int>(start.size()) ||
                             x >= static_cast<int>(start[0].size()) ||
                             start[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] !=
                                 c.after[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        if (changed) {
          // Checked in one direction only: a changed cell must be redrawn, while redrawing an
          // unchanged one is allowed.
          EXPECT_EQ(view.drawn[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], '+')
              << c.what << " cell " << x << "," << y;
        }
      }
    }
    ASSERT_FALSE(edit.empty()) << c.what;
    edit.revert(m);
    // The compared text includes the sizes and the quota, so undoing a resize has to bring back
    // the old measures along with the cells.
    EXPECT_EQ(formatMaze(m.content()), before) << c.what;
    edit.apply(m);
    EXPECT_EQ(picture(m), c.after) << c.what;
  }
}

TEST(DesignRegion, RefusedOperationsChangeNothing) {
  struct Case {
    const char* what;
    std::function<bool(DesignModel&)> step;  // true when the operation claims a change
  };
  // The grid ends at column 80 and row 60, so 81 and 61 are the first sizes refused. Player and
  // door are refused as filling, since each is placed as a single tile. Column 6 is the first one
  // to the right of this maze.
  const Case cases[] = {
      {"resize below the least", [](DesignModel& m) { return resizeDesign(m, 1, 5, tile::Grass); }},
      {"resize above the widest", [](DesignModel& m) { return resizeDesign(m, 81, 5, tile::Grass); }},
      {"resize above the highest", [](DesignModel& m) { return resizeDesign(m, 5, 61, tile::Grass); }},
      {"resize filling with players", [](DesignModel& m) { return resizeDesign(m, 9, 9, tile::Player); }},
      {"fill with exit doors", [](DesignModel& m) { return fillCells(m, {1, 1, 2, 2}, tile::ExitDoor); }},
      {"fill wholly off the maze", [](DesignModel& m) { return fillCells(m, {6, 0, 3, 3}, tile::Wall); }},
      {"bucket with the tile already there", [](DesignModel& m) { return floodFill(m, 2, 1, tile::Grass) > 0; }},
      {"bucket off the maze", [](DesignModel& m) { return floodFill(m, 6, 1, tile::Wall) > 0; }},
      {"bucket of players", [](DesignModel& m) { return floodFill(m, 2, 1, tile::Player) > 0; }},
      {"paste wholly off the maze",
       [](DesignModel& m) { return !pasteCells(m, copyCells(m, {1, 1, 2, 2}), 6, 6).empty(); }},
  };
  for (const Case& c : cases) {
    DesignModel m = design(kSmall, 3);
    const std::string before = formatMaze(m.content());
    const DesignEdit edit = DesignEdit::record(m, [&] { EXPECT_FALSE(c.step(m)) << c.what; });
    // An operation that refuses must also record an empty edit, or the undo history would gain a
    // step that does nothing.
    EXPECT_TRUE(edit.empty()) << c.what;
    EXPECT_EQ(formatMaze(m.content()), before) << c.what;
  }
}

TEST(DesignRegion, ACopiedRegionTravelsAsMazeTextIntoAnotherDesign) {
  DesignModel from = design(kSmall);
  // Three columns from 2 and two rows from 1, which gives ":*:" above "OO:". The text carries a
  // quota of 0.
  const std::string text = regionText(copyCells(from, {2, 1, 3, 2}));
  EXPECT_EQ(text, mazText({":*:", "OO:"}, 0));  // plain maze text: it opens as a maze too

  DesignModel to = design({"=======", "=:::::=", "=:::::=", "=:::::=", "======="});
  MazeFile region;
  std::string error;
  ASSERT_TRUE(regionFromText(text, region, error)) << error;
  // The region covers columns 3 to 5 and rows 2 to 3 of the target, just inside its frame, and the
  // target keeps its own size.
  pasteCells(to, region, 3, 2);
  EXPECT_EQ(picture(to), (std::vector<std::string>{"=======", "=:::::=", "=:::*:=", "=::OO:=",
                                                   "======="}));

  // The last text has a valid header for two rows of two cells but holds only one row, so the
  // reading must fail when the cells run out.
  for (const char* bad : {"", "hello", "  1   1   0\r\n   5   5\r\n"}) {
    EXPECT_FALSE(regionFromText(bad, region, error)) << bad;
    EXPECT_NE(error.find("schowek"), std::string::npos) << error;
  }
}

TEST(DesignRegion, StatusLineNamesTheCellItsTileAndTheCounts) {
  DesignModel m = design(kSmall, 7);
  m.designGrid.set(0, 2, tile::Diamond);  // on the frame: not counted
  m.designGrid.set(4, 1, 10);             // a code without a name
  struct Case {
    bool on;
    int x, y;
    std::string text;
  };
  // Only the diamond at (3, 1) counts. The size is shown as numbers of cells, one more than the
  // last column and row, while the positions in the cases below start at 0.
  const std::string counts = "   |   Diamenty: 1   Do zebrania: 7   Rozmiar: 6 × 5";
  const Case cases[] = {
      {true, 2, 2, "Kolumna 2, wiersz 2: Kamień" + counts},
      {true, 1, 1, "Kolumna 1, wiersz 1: Plimek" + counts},
      {true, 0, 2, "Kolumna 0, wiersz 2: Diament" + counts},
      {true, 4, 1, "Kolumna 4, wiersz 1: Nieznany kafelek (kod 10)" + counts},
      {true, 6, 1, "Kolumna –, wiersz –" + counts},  // right of the maze
      {false, 2, 2, "Kolumna –, wiersz –" + counts},
  };
  for (const Case& c : cases) EXPECT_EQ(designStatus(m, c.on, c.x, c.y), c.text);
}
