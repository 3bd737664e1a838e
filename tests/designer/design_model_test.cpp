// The designer's model without a window: new maze, load, save, placement, quick fill, the
// diamond count and the quota field's number rules.
#include "designer/model/design_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include "maze/tiles.h"
#include "support/maze_picture.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

// A block of cells with both ends included, in the argument order of redrawCells: {1, 1, 3, 3} is
// the single cell in column 1, row 3. The defaulted comparison lets whole vectors of these be
// compared.
struct Rect {
  int firstX, lastX, firstY, lastY;
  bool operator==(const Rect&) const = default;
};

// Keeps the model's draw requests in the order they arrive instead of drawing. The tests compare
// the whole list, so an extra, missing or reordered redraw fails them.
class RecordingView : public DesignView {
 public:
  void newPicture(std::uint8_t maxX, std::uint8_t maxY) override {
    // Stored as int because gtest prints a std::uint8_t like a character, which would make a
    // failure hard to read.
    pictures.push_back({maxX, maxY});
  }
  void redrawCells(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY,
                   std::uint8_t lastY) override {
    reloads.push_back({firstX, lastX, firstY, lastY});
  }
  std::vector<std::pair<int, int>> pictures;
  std::vector<Rect> reloads;
};

// Shows only the cells up to designMaxX and designMaxY, both included. The grid can hold codes
// beyond them, so tests that care about those cells read designGrid directly.
std::vector<std::string> picture(const DesignModel& m) {
  std::vector<std::string> rows;
  for (int y = 0; y <= m.designMaxY; ++y) {
    std::string row;
    for (int x = 0; x <= m.designMaxX; ++x) row += charForCode(m.designGrid.at(x, y));
    rows.push_back(row);
  }
  return rows;
}

// Binary mode keeps the "\r\n" line ends, so comparisons are byte for byte. A file that cannot be
// opened reads as an empty string.
std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The stream closes when the function returns, so the text is in the file before a test loads it.
// Binary mode stops the line ends from being translated.
void spit(const fs::path& p, const std::string& text) {
  std::ofstream f(p, std::ios::binary);
  f << text;
}

// A model holding the default new maze of the initial fields (9 x 7).
struct NewMaze : ::testing::Test {
  DesignModel m;
  RecordingView view;
  // newMazeStep asks for a redraw of the whole maze. That entry is dropped so that tests see only
  // the redraws of their own clicks, while the pictures entry stays for the first test to check.
  void SetUp() override {
    m.view = &view;
    m.newMazeStep();
    view.reloads.clear();
  }
  // Leaves exactly one button chosen. newMazeStep clears the choice, so a test that makes another
  // new maze has to choose again before it can place anything.
  void choose(PaletteButton b) {
    m.paletteFlags.fill(false);
    m.paletteFlags[b] = true;
  }
  // Cells are 32 pixels wide and high, and the 5 puts the point inside the cell: cell (4, 3) is
  // pressed at pixel (133, 101). The press moves the cursor and the second call writes the tile
  // there, so the order matters.
  void clickCell(int x, int y) {
    m.pressAt(MouseButton::Left, false, x * 32 + 5, y * 32 + 5);
    m.placeAtCursor();
  }
};

TEST_F(NewMaze, InitialFieldsGiveFramedGrassWithPlayerAndDoor) {
  EXPECT_EQ(picture(m), (std::vector<std::string>{
                            "=========",
                            "=P::::::=",
                            "=:::::::=",
                            "=:::::::=",
                            "=:::::::=",
                            "=::::::E=",
                            "=========",
                        }));
  EXPECT_TRUE(m.designActive);
  EXPECT_FALSE(m.designLoaded);
  // One new maze must start one picture. Its sizes are the last column and row, not counts, so 9 x
  // 7 cells arrive as {8, 6}.
  ASSERT_EQ(view.pictures.size(), 1u);
  EXPECT_EQ(view.pictures[0], (std::pair<int, int>{8, 6}));
  EXPECT_FALSE(m.hasUnsavedChanges());
}

// Uses its own model instead of the fixture, because the flag and the quota must be set before the
// step and the first redraw must not be cleared away.
TEST(DesignModel, NewMazeDrawsTheWholePictureAndClearsTheChoice) {
  DesignModel m;
  RecordingView view;
  m.view = &view;
  m.paletteFlags[PaletteWall] = true;
  m.diamondQuota = 7;
  m.newMazeStep();
  EXPECT_EQ(view.reloads, (std::vector<Rect>{{0, 8, 0, 6}}));
  EXPECT_EQ(m.paletteFlags, (std::array<bool, kPaletteButtonCount>{}));
  EXPECT_EQ(m.diamondQuota, 7);  // a new maze keeps the quota
}

// Loading takes two steps: loadMaze fills in the sizes, quota and cells and sets designLoaded,
// then newMazeStep shows that design instead of building a default one and resets the flag. A
// further newMazeStep would therefore start from a fresh frame again.
TEST(DesignModel, LoadTakesTheFileSizesAndKeepsCellsOutsideThem) {
  const TempFolder temp;
  const fs::path& dir = temp.path();
  spit(dir / "small.maz", mazText({"#P#", "*E#"}, 4));
  DesignModel m;
  m.newMazeStep();  // 9 x 7 default maze
  std::string error;
  ASSERT_TRUE(m.loadMaze((dir / "small.maz").string(), error)) << error;
  EXPECT_EQ(m.designMaxX, 2);
  EXPECT_EQ(m.designMaxY, 1);
  EXPECT_EQ(m.diamondQuota, 4);
  EXPECT_TRUE(m.designLoaded);
  m.newMazeStep();
  EXPECT_FALSE(m.designLoaded);
  EXPECT_EQ(picture(m), (std::vector<std::string>{"#P#", "*E#"}));  // no frame, no defaults
  // The file covers only columns 0 to 2 and rows 0 to 1, and loading writes no others. This corner
  // of the earlier 9 x 7 maze therefore survives in the grid, though it is no longer part of the
  // design.
  EXPECT_EQ(m.designGrid.at(8, 6), tile::BorderWall);               // left from the old maze
}

TEST(DesignModel, FailedLoadChangesNothing) {
  const TempFolder temp;
  const fs::path& dir = temp.path();
  std::string tooWide = mazText({"P:E"}, 1);
  // The first three characters of the text hold the last column. Replacing them with 81 announces
  // columns 0 to 81, while the grid ends at column 80.
  tooWide.replace(0, 3, " 81");  // 82 columns do not fit the grid
  spit(dir / "wide.maz", tooWide);
  // The sizes in this file can be read, but a cell code cannot, so the load fails only after the
  // header has been accepted. Nothing from that header may reach the model.
  spit(dir / "letters.maz", " 20  10   3\r\n   5   5  xx\r\n");
  for (const std::string name : {"wide.maz", "letters.maz", "missing.maz"}) {
    SCOPED_TRACE(name);
    DesignModel m;
    m.diamondQuota = 9;
    m.newMazeStep();
    // A full copy of the model, so the grid can be compared as a whole, including the cells
    // outside the maze.
    const DesignModel before = m;
    std::string error;
    EXPECT_FALSE(m.loadMaze((dir / name).string(), error));
    EXPECT_NE(error.find(name), std::string::npos) << error;
    EXPECT_EQ(m.designMaxX, before.designMaxX);
    EXPECT_EQ(m.designMaxY, before.designMaxY);
    EXPECT_EQ(m.diamondQuota, 9);
    EXPECT_TRUE(m.designGrid == before.designGrid);
    EXPECT_FALSE(m.designLoaded);
    m.newMazeStep();  // "Nowy" afterwards uses the old sizes, not the broken file's
    EXPECT_EQ(m.designMaxX, 8);
    EXPECT_EQ(m.designMaxY, 6);
  }
}

TEST(DesignModel, SaveWritesTheRecordThenTheExactMazeBytes) {
  const TempFolder temp;
  const fs::path& dir = temp.path();
  DesignModel m;
  m.newMazeStep();
  // A negative quota checks the header's layout: the last column takes three characters, the last
  // row and the quota four each. With the line end that makes the 13 bytes compared below.
  m.diamondQuota = -5;
  m.designGrid.set(3, 3, tile::Diamond);
  const std::string path = (dir / "mine.maz").string();
  std::string error;
  bool recordWritten = false;
  ASSERT_TRUE(m.saveMaze((dir / "lastsave.txt").string(), path, error, recordWritten)) << error;
  EXPECT_TRUE(recordWritten);
  // The record is one line holding the path exactly as it was passed in, ended with "\r\n".
  EXPECT_EQ(slurp(dir / "lastsave.txt"), path + "\r\n");
  EXPECT_EQ(slurp(path), mazText({"=========",
                                  "=P::::::=",
                                  "=:::::::=",
                                  "=::*::::=",
                                  "=:::::::=",
                                  "=::::::E=",
                                  "========="},
                                 -5));
  EXPECT_EQ(slurp(path).substr(0, 13), "  8   6  -5\r\n");
  EXPECT_FALSE(m.hasUnsavedChanges());
}

TEST(DesignModel, FailedSaveKeepsTheChanges) {
  const TempFolder temp;
  const fs::path& dir = temp.path();
  DesignModel m;
  m.newMazeStep();
  m.designGrid.set(2, 2, tile::Stone);
  std::string error;
  // Starts as true so that the check for false shows the failing call really set it.
  bool recordWritten = true;
  // The temporary stream is destroyed at the end of this statement, so the old record is in the
  // file before saveMaze runs.
  std::ofstream(dir / "lastsave.txt", std::ios::binary) << "/old.maz\r\n";
  // The maze cannot be written: the record keeps naming the old maze.
  EXPECT_FALSE(m.saveMaze((dir / "lastsave.txt").string(), (dir / "gone" / "b.maz").string(), error,
                          recordWritten));
  EXPECT_FALSE(recordWritten);
  EXPECT_EQ(slurp(dir / "lastsave.txt"), "/old.maz\r\n");
  EXPECT_NE(error.find("b.maz"), std::string::npos) << error;
  EXPECT_TRUE(m.hasUnsavedChanges());
  // The maze is written, the record cannot be: the maze counts as saved, the error names the record.
  EXPECT_TRUE(m.saveMaze((dir / "no" / "lastsave.txt").string(), (dir / "a.maz").string(), error,
                          recordWritten));
  EXPECT_FALSE(recordWritten);
  EXPECT_TRUE(fs::exists(dir / "a.maz"));
  EXPECT_NE(error.find("lastsave.txt"), std::string::npos) << error;
  EXPECT_FALSE(m.hasUnsavedChanges());
}

// Covers the tiles that may appear many times. Player and door also change their old cell and so
// cause a second redraw, which is why they have a test of their own.
TEST_F(NewMaze, PlacementWritesTheChosenTileAndRedrawsOneCell) {
  const std::pair<PaletteButton, std::uint8_t> cases[] = {
      {PaletteDiamond, tile::Diamond}, {PaletteGrass, tile::Grass},
      {PaletteEmpty, tile::Empty},     {PaletteWall, tile::Wall},
      {PaletteStone, tile::Stone},     {PaletteButterfly, tile::Butterfly},
      {PaletteBomb, tile::Bomb},       {PaletteDevil, tile::Devil},
      {PaletteLava, tile::Lava},       {PaletteMagicWall, tile::MagicWall},
  };
  // The same frame cell is painted again and again. Each code differs from the one before it, so
  // every round has a real change to write.
  for (auto [button, code] : cases) {
    choose(button);
    view.reloads.clear();
    clickCell(0, 3);  // the frame is painted over like any cell
    EXPECT_EQ(m.designGrid.at(0, 3), code) << button;
    EXPECT_EQ(view.reloads, (std::vector<Rect>{{0, 0, 3, 3}}));
  }
}

TEST(DesignModel, NoPlacementBeforeTheFirstMazeOrWithoutAChoice) {
  DesignModel m;
  m.paletteFlags[PaletteWall] = true;
  // Pixel 40 lies in cell 1 (40 / 32), so the cursor is on (1, 1). The tile is chosen and the
  // cursor is set, which leaves the lack of a first maze as the only reason nothing is written.
  m.pressAt(MouseButton::Left, false, 40, 40);
  m.placeAtCursor();
  EXPECT_EQ(m.designGrid.at(1, 1), 0);
  m.newMazeStep();  // clears the choice
  m.placeAtCursor();
  EXPECT_EQ(m.designGrid.at(1, 1), tile::Player);
}

TEST_F(NewMaze, RightPressMovesTheCursorOnly) {
  choose(PaletteWall);
  // The pixels are the last column and the first row of the cell: 127 / 32 is 3 and 64 / 32 is 2.
  // A cell therefore reaches from its multiple of 32 up to 31 pixels further.
  m.pressAt(MouseButton::Right, false, 3 * 32 + 31, 2 * 32);
  EXPECT_EQ(m.cursorX, 3);
  EXPECT_EQ(m.cursorY, 2);
  EXPECT_EQ(m.designGrid.at(3, 2), tile::Grass);
  m.moveOver(true, 3 * 32 + 1, 2 * 32 + 30);  // same cell: nothing
  EXPECT_EQ(m.designGrid.at(3, 2), tile::Grass);
  // Pixel 128 is the first one of column 4. Entering a new cell with Shift held is what writes, so
  // the cell where the press happened stays Grass.
  m.moveOver(true, 4 * 32, 2 * 32);
  EXPECT_EQ(m.designGrid.at(4, 2), tile::Wall);
}

TEST_F(NewMaze, PlayerAndDoorMoveAsSingleTiles) {
  choose(PalettePlayer);
  clickCell(4, 3);
  EXPECT_EQ(m.designGrid.at(1, 1), tile::Grass);  // the old place becomes Grass
  EXPECT_EQ(m.designGrid.at(4, 3), tile::Player);
  // The old cell is cleared and redrawn before the new one is written. In that order, a player put
  // onto its own cell ends as a player and not as Grass.
  EXPECT_EQ(view.reloads, (std::vector<Rect>{{1, 1, 1, 1}, {4, 4, 3, 3}}));

  choose(PaletteExit);
  // The old door at (7, 5) turns to Grass as well, so the expected picture has one door and no
  // player.
  clickCell(4, 3);  // the door onto the player removes the player
  EXPECT_EQ(picture(m), (std::vector<std::string>{
                            "=========",
                            "=:::::::=",
                            "=:::::::=",
                            "=:::E:::=",
                            "=:::::::=",
                            "=:::::::=",
                            "=========",
                        }));
}

TEST(DesignModel, PlacingAPlayerRemovesEveryLoadedPlayer) {
  const TempFolder temp;
  const fs::path& dir = temp.path();
  spit(dir / "two.maz", mazText({"=====", "=P:P=", "=:E:=", "====="}, 0));
  DesignModel m;
  RecordingView view;
  m.view = &view;
  std::string error;
  ASSERT_TRUE(m.loadMaze((dir / "two.maz").string(), error)) << error;
  m.newMazeStep();
  EXPECT_EQ(picture(m), (std::vector<std::string>{"=====", "=P:P=", "=:E:=", "====="}));
  view.reloads.clear();
  // The step above cleared the flags, so setting this one makes it the only choice.
  m.paletteFlags[PalettePlayer] = true;
  m.pressAt(MouseButton::Left, false, 2 * 32, 2 * 32);
  m.placeAtCursor();
  EXPECT_EQ(picture(m), (std::vector<std::string>{"=====", "=:::=", "=:P:=", "====="}));
  // Both old players are redrawn first and the target last. The door that stood on the target is
  // simply overwritten.
  EXPECT_EQ(view.reloads, (std::vector<Rect>{{1, 1, 1, 1}, {3, 3, 1, 1}, {2, 2, 2, 2}}));
}

TEST_F(NewMaze, QuickFillWritesEachEnteredCellOnce) {
  choose(PaletteDiamond);
  m.pressAt(MouseButton::Left, false, 32 + 5, 32 + 5);
  // A move without Shift must not count as entering the cell. Otherwise the Shift move onto the
  // same cell on the next line would find nothing new and write nothing.
  m.moveOver(false, 2 * 32 + 5, 32 + 5);  // no Shift: nothing
  EXPECT_EQ(m.designGrid.at(2, 1), tile::Grass);
  m.moveOver(true, 2 * 32 + 5, 32 + 5);
  m.moveOver(true, 2 * 32 + 20, 32 + 20);  // still the same cell
  // moveOver writes only the cell it arrives in. This differs from dragTo, which also paints the
  // cells in between.
  m.moveOver(true, 4 * 32 + 5, 32 + 5);    // a jump skips column 3
  EXPECT_EQ(picture(m)[1], "=P*:*:::=");
  EXPECT_EQ(view.reloads, (std::vector<Rect>{{2, 2, 1, 1}, {4, 4, 1, 1}}));
}

TEST_F(NewMaze, QuickFillOutsideThePicture) {
  choose(PaletteWall);
  m.pressAt(MouseButton::Left, false, 40, 40);
  // Left of or above the picture: no cell.
  m.moveOver(true, -1, 40);
  // Dividing is not enough to reject this point: -20 / 32 is 0 in C++, so the frame cell (1, 0)
  // would be painted. Negative pixels have to be caught by their sign.
  m.moveOver(true, 40, -20);
  m.moveOver(true, -100, -100);
  EXPECT_TRUE(view.reloads.empty());
  EXPECT_EQ(m.cursorX, 1);
  // Just beyond the last column: written into the grid, not part of the maze.
  m.moveOver(true, 9 * 32 + 1, 40);
  EXPECT_EQ(m.designGrid.at(9, 1), tile::Wall);
  // Only the cells within the maze's sizes are compared with the saved state. Column 9 lies beyond
  // the last column, 8, so writing there is no change.
  EXPECT_FALSE(m.hasUnsavedChanges());
  // Far beyond column 255 or row 255: nothing wraps back onto the maze.
  const DesignModel before = m;
  // Cut to one byte, column 257 becomes 1 and row 258 becomes 2, so a range check after the
  // conversion would paint (1, 1) and (1, 2). The last move tries 81 and 61, the first column and
  // row outside the grid.
  m.moveOver(true, 257 * 32 + 3, 40);
  m.moveOver(true, 40, 258 * 32 + 3);
  m.moveOver(true, 81 * 32, 61 * 32);
  EXPECT_TRUE(m.designGrid == before.designGrid);
}

TEST(DesignModel, DiamondCountIgnoresTheFrame) {
  const TempFolder temp;
  const fs::path& dir = temp.path();
  spit(dir / "d.maz", mazText({"=*===", "*:*:*", "=**:=", "====*"}, 0));
  DesignModel m;
  std::string error;
  ASSERT_TRUE(m.loadMaze((dir / "d.maz").string(), error)) << error;
  // Inside the frame, row 1 holds one diamond and row 2 holds two. The four on the edge are left
  // out. No newMazeStep is needed here, since loadMaze has already filled the grid.
  EXPECT_EQ(m.countDiamonds(), 3);
}

TEST_F(NewMaze, UnsavedChangesFollowTheMazeNotTheClicks) {
  choose(PalettePlayer);
  clickCell(1, 1);  // the player onto its own cell: Grass, then the player again
  EXPECT_FALSE(m.hasUnsavedChanges());
  choose(PaletteStone);
  clickCell(2, 2);
  EXPECT_TRUE(m.hasUnsavedChanges());
  m.markSaved();
  EXPECT_FALSE(m.hasUnsavedChanges());
  // The quota is part of what is saved, so changing it alone marks the design as changed. The new
  // maze below keeps the 3 and takes it into its own saved state.
  m.diamondQuota = 3;
  EXPECT_TRUE(m.hasUnsavedChanges());
  m.newMazeStep();
  EXPECT_FALSE(m.hasUnsavedChanges());
}

class RecordingCanvas : public Canvas {
 public:
  void DrawSprite(PictureList list, int x, int y, int index) override {
    calls.emplace_back(list, x, y, index);
  }
  std::vector<std::tuple<PictureList, int, int, int>> calls;
};

TEST(DesignModel, CellsAreDrawnWithTheDesignersPictures) {
  Grid grid;
  const std::uint8_t codes[] = {1, 5, 6, 8, 22, 66, 102, 104, 111, 151, 152, 153, 200, 10, 0};
  // Each code goes into its own column of row 2, so the expected calls have x = 32 * column and y
  // = 64.
  for (int i = 0; i < 15; ++i) grid.set(i, 2, codes[i]);
  RecordingCanvas canvas;
  drawDesignCells(grid, 32, 0, 14, 2, 2, canvas);
  using C = std::tuple<PictureList, int, int, int>;
  EXPECT_EQ(canvas.calls, (std::vector<C>{
                              {il_inn, 0, 64, inn::Empty},
                              {il_inn, 32, 64, inn::Wall},
                              {il_inn, 64, 64, inn::Grass},
                              {il_inn, 96, 64, inn::BorderWall},
                              {il_inn, 128, 64, 13},
                              {il_dia, 160, 64, 0},
                              {il_inn, 192, 64, inn::ClosedDoor},
                              {il_inn, 224, 64, inn::Stone},
                              {il_mot, 256, 64, 0},
                              {il_inn, 288, 64, inn::MagicWall},
                              {il_dev, 320, 64, 0},
                              {il_law, 352, 64, 0},
                              {il_inn, 384, 64, inn::Bomb},
                          }));  // codes 10 and 0 keep their squares as they were
  canvas.calls.clear();
  // The first column lies after the last one, so the range is empty and nothing may be drawn,
  // however many rows are asked for.
  drawDesignCells(grid, 32, 3, 2, 0, 60, canvas);
  EXPECT_TRUE(canvas.calls.empty());
}

// The rows follow from 32 pixels a cell, plus 12 in width and 95 in height: 20 x 11 cells give 640
// + 12 = 652 and 352 + 95 = 447. The width is at least 640, and both values are cut to the screen.
TEST(DesignModel, WindowSizeFollowsTheMaze) {
  struct Case {
    int maxX, maxY, screenW, screenH, width, height;
  };
  const Case cases[] = {
      {8, 6, 1024, 768, 640, 319},      // narrow mazes keep the toolbar's width
      {19, 10, 1024, 768, 652, 447},    // 20 columns: 640 + 12
      {80, 60, 1024, 768, 1024, 768},   // cut to the screen
      {80, 0, 3000, 2000, 2604, 127},   // no lower bound for the height
  };
  for (const Case& c : cases) {
    const WindowSize s = designWindowSize(static_cast<std::uint8_t>(c.maxX),
                                          static_cast<std::uint8_t>(c.maxY), 32, c.screenW,
                                          c.screenH);
    EXPECT_EQ(s.width, c.width) << c.maxX << "," << c.maxY;
    EXPECT_EQ(s.height, c.height) << c.maxX << "," << c.maxY;
  }
}

TEST(QuotaField, ParsesLikeTheFieldRules) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;  // when ok
    // Counted from 1 and naming the character that failed. When the text ends too early or the
    // finished number is too large, it is the length plus one.
    int position;        // when not
  };
  // A decimal digit is added only while the value so far is at most 214748364. "2147483648" passes
  // that for all ten digits and fails afterwards, at 11, whereas "99999999999" already fails on
  // its tenth digit. Hexadecimal fills all 32 bits, so $FFFFFFFF becomes -1.
  const Case cases[] = {
      {" 12", true, 12, 0},
      {"12x", false, 0, 3},
      {"a", false, 0, 1},
      {"-", false, 0, 2},
      {"$1A", true, 26, 0},
      {"-7", true, -7, 0},
      {"", false, 0, 1},
      {"   ", false, 0, 4},
      {"+5", true, 5, 0},
      {"+ 5", false, 0, 2},
      {"12 ", false, 0, 3},
      {"0", true, 0, 0},
      {"$", false, 0, 2},
      {"-$", false, 0, 3},
      {"$1g", false, 0, 3},
      {"$ff", true, 255, 0},
      {"-$1A", true, -26, 0},
      {"$FFFFFFFF", true, -1, 0},
      {"$7FFFFFFF", true, 2147483647, 0},
      {"$0FFFFFFFF", true, -1, 0},       // the ninth digit still fits
      {"$100000000", false, 0, 10},      // the ninth digit would overflow
      {"2147483647", true, 2147483647, 0},
      {"-2147483648", true, INT32_MIN, 0},
      {"2147483648", false, 0, 11},      // too large once read: after the text
      {"-2147483649", false, 0, 12},
      {"21474836470", false, 0, 11},     // a digit that cannot be added fails itself
      {"99999999999", false, 0, 10},
      {"1,5", false, 0, 2},
      {"0x10", false, 0, 2},
  };
  for (const Case& c : cases) {
    // No row expects 12345, and no failure expects position 0, so an output the parser forgot to
    // set shows up as a mismatch.
    std::int32_t value = 12345;
    int position = 0;
    const bool ok = parseQuota(c.text, value, position);
    EXPECT_EQ(ok, c.ok) << '"' << c.text << '"';
    if (ok && c.ok) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
    if (!ok && !c.ok) {
      EXPECT_EQ(position, c.position) << '"' << c.text << '"';
    }
  }
}

}  // namespace
