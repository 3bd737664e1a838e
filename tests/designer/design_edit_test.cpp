// The designer's undoable steps, painting by dragging and picking a tile, without a window.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "designer/model/design_model.h"
#include "maze/tiles.h"
#include "support/maze_picture.h"
#include "support/temp_folder.h"

// Readable failures for the placement table.
void PrintTo(const ScreenRect& r, std::ostream* os) {
  *os << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

namespace {

// Shows the design as a picture would: a new picture is blank ('0'), a redrawn cell shows its
// tile, a cell whose code has no picture keeps what its square showed.
class ShownPicture : public DesignView {
 public:
  explicit ShownPicture(const DesignModel& m) : m_(m) {}
  void newPicture(std::uint8_t maxX, std::uint8_t maxY) override {
    rows_.assign(maxY + 1u, std::string(maxX + 1u, '0'));
  }
  void redrawCells(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY,
                   std::uint8_t lastY) override {
    for (int x = firstX; x <= lastX; ++x) {
      for (int y = firstY; y <= lastY; ++y) {
        PictureList list;
        int image = 0;
        const std::uint8_t code = m_.designGrid.at(x, y);
        if (y < static_cast<int>(rows_.size()) && x < static_cast<int>(rows_[0].size()) &&
            designPicture(code, list, image))
          rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = charForCode(code);
      }
    }
  }
  const std::vector<std::string>& rows() const { return rows_; }

 private:
  const DesignModel& m_;
  std::vector<std::string> rows_;
};

std::vector<std::string> picture(const DesignModel& m) {
  std::vector<std::string> rows;
  for (int y = 0; y <= m.designMaxY; ++y) {
    std::string row;
    for (int x = 0; x <= m.designMaxX; ++x) row += charForCode(m.designGrid.at(x, y));
    rows.push_back(row);
  }
  return rows;
}

// The picture a freshly drawn design shows: codes without a picture stay blank.
std::vector<std::string> freshlyDrawn(const DesignModel& m) {
  std::vector<std::string> rows = picture(m);
  for (int y = 0; y <= m.designMaxY; ++y) {
    for (int x = 0; x <= m.designMaxX; ++x) {
      PictureList list;
      int image = 0;
      if (!designPicture(m.designGrid.at(x, y), list, image))
        rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '0';
    }
  }
  return rows;
}

struct Designer : ::testing::Test {
  DesignModel m;
  ShownPicture shown{m};
  std::vector<DesignEdit> done;  // the undo history, oldest first
  void SetUp() override {
    m.view = &shown;
    m.clearDesign();  // as the window's creation leaves it
  }

  void choose(PaletteButton b) {
    m.paletteFlags.fill(false);
    m.paletteFlags[b] = true;
  }
  template <typename Step>
  void step(Step&& s) {
    DesignEdit edit = DesignEdit::record(m, s);
    if (!edit.empty()) done.push_back(std::move(edit));
  }
  void click(int x, int y) {
    step([&] {
      m.pressAt(MouseButton::Left, false, x * 32 + 7, y * 32 + 9);
      m.placeAtCursor();
    });
  }
  std::string bytes() const { return formatMaze(m.content()); }
};

TEST_F(Designer, EveryStepUndoesAndRedoesToTheExactDesign) {
  const TempFolder dir;
  std::ofstream(dir.path() / "odd.maz", std::ios::binary)
      << mazText({"=====", "=P0E=", "=*:*=", "====="}, 2);  // code 0 has no picture
  std::vector<std::string> states{bytes()};
  auto remember = [&] { states.push_back(bytes()); };
  step([&] { m.newMazeStep(); });  // "Nowy": 9 x 7
  remember();
  choose(PaletteWall);
  click(3, 2);
  remember();
  choose(PalettePlayer);
  click(6, 1);  // moves the player: two cells in one step
  remember();
  choose(PaletteDiamond);
  step([&] {  // a dragged stroke
    m.pressAt(MouseButton::Left, false, 2 * 32 + 4, 3 * 32 + 4);
    m.dragTo(4 * 32 + 30, 3 * 32 + 4);
    m.dragTo(6 * 32 + 2, 5 * 32 + 2);
  });
  remember();
  choose(PaletteStone);
  step([&] {  // a Shift quick-fill stroke
    m.moveOver(true, 7 * 32 + 1, 1 * 32 + 1);
    m.moveOver(true, 7 * 32 + 1, 2 * 32 + 1);
  });
  remember();
  step([&] { m.diamondQuota = 4; });
  remember();
  m.markSaved();  // saved here
  step([&] {      // a load that takes another size
    std::string error;
    ASSERT_TRUE(m.loadMaze((dir.path() / "odd.maz").string(), error)) << error;
    m.newMazeStep();
  });
  remember();
  choose(PaletteEmpty);
  click(2, 1);  // paints over the cell without a picture
  remember();
  step([&] {
    m.designMaxX = 12;
    m.designMaxY = 6;
    m.newMazeStep();  // "Nowy" with another "Szer"
  });
  remember();
  ASSERT_EQ(done.size(), states.size() - 1);

  for (std::size_t i = done.size(); i-- > 0;) {
    done[i].revert(m);
    EXPECT_EQ(bytes(), states[i]) << "undo of step " << i;
    EXPECT_EQ(shown.rows(), freshlyDrawn(m)) << "undo of step " << i;
    // Unsaved except at the start, at the save and right after the load.
    EXPECT_EQ(m.hasUnsavedChanges(), i != 0 && i != 6 && i != 7) << "undo of step " << i;
  }
  for (std::size_t i = 0; i < done.size(); ++i) {
    done[i].apply(m);
    EXPECT_EQ(bytes(), states[i + 1]) << "redo of step " << i;
    EXPECT_EQ(shown.rows(), freshlyDrawn(m)) << "redo of step " << i;
  }
  EXPECT_EQ(picture(m).size(), 7u);
  EXPECT_EQ(picture(m)[0], "=============");
}

TEST_F(Designer, UndoBackToTheSavedDesignClearsTheMark) {
  step([&] { m.newMazeStep(); });
  choose(PaletteWall);
  click(2, 2);
  m.markSaved();
  click(3, 3);
  EXPECT_TRUE(m.hasUnsavedChanges());
  done.back().revert(m);
  EXPECT_FALSE(m.hasUnsavedChanges());
  done[1].revert(m);  // before the save
  EXPECT_TRUE(m.hasUnsavedChanges());
  done[1].apply(m);
  EXPECT_FALSE(m.hasUnsavedChanges());

  // A new maze starts its own saved state; undoing it measures the earlier design against its
  // own save again, and a later save of the new one is remembered across undo and redo.
  const std::size_t nowy = done.size();
  step([&] { m.newMazeStep(); });
  choose(PaletteWall);  // a new maze clears the choice
  click(4, 4);
  ASSERT_EQ(done.size(), nowy + 2);
  m.markSaved();
  done[nowy + 1].revert(m);
  done[nowy].revert(m);
  EXPECT_FALSE(m.hasUnsavedChanges());
  EXPECT_EQ(m.designGrid.at(2, 2), tile::Wall);
  done[nowy].apply(m);
  EXPECT_TRUE(m.hasUnsavedChanges());
  done[nowy + 1].apply(m);
  EXPECT_FALSE(m.hasUnsavedChanges());
}

TEST_F(Designer, StepsThatChangeNothingAreNoEdit) {
  step([&] { m.newMazeStep(); });
  done.clear();
  choose(PalettePlayer);
  click(1, 1);  // the player onto its own cell
  choose(PaletteGrass);
  click(4, 4);  // grass onto grass
  step([&] { m.diamondQuota = m.diamondQuota; });
  EXPECT_TRUE(done.empty());
}

TEST(CellsCrossed, FollowThePathWithoutGaps) {
  using Cells = std::vector<CellStep>;
  struct Case {
    const char* name;
    int x0, y0, x1, y1;
    Cells cells;
  };
  const Case cases[] = {
      {"same cell", 5, 5, 30, 30, {{0, 0}}},
      {"right", 40, 40, 170, 40, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
      {"left", 170, 40, 40, 40, {{5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}}},
      {"down", 40, 10, 40, 100, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
      {"through corners, x first", 16, 16, 112, 112,
       {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}}},
      {"shallow", 0, 0, 127, 40, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}},
      {"up and left", 100, 100, 20, 50, {{3, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}},
      {"out to the left", 40, 40, -40, 40, {{1, 1}, {0, 1}, {-1, 1}, {-2, 1}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cellsCrossed(c.x0, c.y0, c.x1, c.y1, 32), c.cells) << c.name;
}

TEST_F(Designer, DraggingPaintsEveryCrossedCellOnce) {
  m.newMazeStep();
  choose(PaletteWall);
  m.pressAt(MouseButton::Left, false, 32 + 10, 32 + 10);
  m.dragTo(32 + 25, 32 + 20);  // still the press cell: nothing yet
  EXPECT_FALSE(m.dragged());
  EXPECT_EQ(m.designGrid.at(1, 1), tile::Player);
  m.dragTo(6 * 32 + 10, 4 * 32 + 10);  // one fast move across the maze
  EXPECT_TRUE(m.dragged());
  m.dragTo(20 * 32, 4 * 32 + 10);  // on out past the last column
  EXPECT_EQ(picture(m), (std::vector<std::string>{
                            "=========",
                            "=##:::::=",
                            "=:###:::=",
                            "=:::##::=",
                            "=::::####",
                            "=::::::E=",
                            "=========",
                        }));
  EXPECT_EQ(m.designGrid.at(9, 4), 0);  // nothing beyond the maze
  EXPECT_EQ(m.cursorX, 8);
}

TEST_F(Designer, DraggingThePlayerMovesIt) {
  m.newMazeStep();
  choose(PalettePlayer);
  m.pressAt(MouseButton::Left, false, 3 * 32, 3 * 32);
  m.dragTo(5 * 32, 3 * 32);
  EXPECT_EQ(picture(m)[1], "=:::::::=");
  EXPECT_EQ(picture(m)[3], "=::::P::=");
}

TEST_F(Designer, PickFindsThePaletteButtonOfTheTile) {
  m.newMazeStep();
  m.designGrid.set(2, 2, tile::Lava);
  m.designGrid.set(3, 2, 0);
  struct Case {
    int x, y;
    bool found;
    PaletteButton button;
  };
  const Case cases[] = {
      {32 + 3, 32 + 3, true, PalettePlayer},   {7 * 32, 5 * 32 + 31, true, PaletteExit},
      {2 * 32, 2 * 32, true, PaletteLava},   {4 * 32, 4 * 32, true, PaletteGrass},
      {0, 0, false, PaletteDiamond},            // the frame's Border wall is not on the palette
      {3 * 32 + 1, 2 * 32 + 1, false, PaletteDiamond},  // a code without a tile
      {9 * 32, 32, false, PaletteDiamond},      // beyond the last column
      {-1, 32, false, PaletteDiamond},
  };
  for (const Case& c : cases) {
    PaletteButton b = PaletteDiamond;
    EXPECT_EQ(m.pickAt(c.x, c.y, b), c.found) << c.x << "," << c.y;
    if (c.found) {
      EXPECT_EQ(b, c.button) << c.x << "," << c.y;
    }
  }
}

}  // namespace

TEST(PalettePlace, BesideTheDesignerInsideTheAvailableArea) {
  struct Case {
    const char* name;
    ScreenRect available, designer;
    ScreenRect place;
  };
  const Case cases[] = {
      {"right of it", {0, 0, 1920, 1040}, {0, 0, 640, 319}, {640, 0, 515, 106}},
      {"below it", {0, 0, 1024, 768}, {0, 0, 640, 319}, {0, 319, 515, 106}},
      {"below it, pulled in from the right", {0, 0, 1024, 768}, {600, 0, 300, 319},
       {509, 319, 515, 106}},
      {"right of it, pulled up from the bottom", {0, 0, 1920, 1040}, {0, 1000, 640, 200},
       {640, 934, 515, 106}},
      {"over a picture that fills the screen", {0, 0, 1024, 768}, {0, 0, 1024, 768},
       {489, 642, 515, 106}},
      {"an area below a panel", {0, 28, 1024, 740}, {0, 0, 1024, 700}, {489, 642, 515, 106}},
      {"an area smaller than the palette", {0, 0, 400, 300}, {0, 0, 400, 300},
       {0, 174, 515, 106}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(palettePlace(c.available, c.designer, 515, 106), c.place) << c.name;
}

TEST(RoomForPalette, AWindowThatLeavesThePaletteNoRoomIsMadeLower) {
  struct Case {
    const char* name;
    ScreenRect available;
    WindowSize size, result;
  };
  const Case cases[] = {
      {"room on the right", {0, 0, 1920, 1040}, {1200, 1040}, {1200, 1040}},
      {"room below", {0, 0, 1024, 768}, {640, 371}, {640, 371}},
      {"as large as the screen", {0, 0, 1280, 1024}, {1280, 1024}, {1280, 918}},
      {"tall and too wide for the palette beside it", {0, 0, 1280, 1024}, {908, 1024},
       {908, 918}},
      {"below a panel", {0, 28, 1024, 740}, {1024, 768}, {1024, 634}},
      {"never lower than the least", {0, 0, 800, 260}, {800, 260}, {800, 179}},
  };
  for (const Case& c : cases) {
    const WindowSize s = roomForPalette(c.size, c.available, 515, 106, 179);
    EXPECT_EQ(s.width, c.result.width) << c.name;
    EXPECT_EQ(s.height, c.result.height) << c.name;
  }
}
