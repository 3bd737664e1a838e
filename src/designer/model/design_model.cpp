// The designer's model: new maze, load, save, placement, quick fill and the quota number rules.
#include "designer/model/design_model.h"

#include <algorithm>
#include <cstdint>

#include "maze/tiles.h"

namespace {

// Ties a tile code to its sprite. A code without a row here has no picture: drawDesignCells skips
// it, and DesignEdit::put answers it with a fresh picture.
struct DesignPicture {
  std::uint8_t code;
  PictureList list;
  int image;
};

// The designer shows the animated tiles with their first frame.
constexpr DesignPicture kDesignPictures[] = {
    {tile::Empty, il_inn, inn::Empty},        {tile::Wall, il_inn, inn::Wall},
    {tile::Grass, il_inn, inn::Grass},        {tile::BorderWall, il_inn, inn::BorderWall},
    {tile::Player, il_inn, inn::PlayerStanding}, {tile::Diamond, il_dia, 0},
    {tile::ExitDoor, il_inn, inn::ClosedDoor}, {tile::Stone, il_inn, inn::Stone},
    {tile::Butterfly, il_mot, 0},             {tile::MagicWall, il_inn, inn::MagicWall},
    {tile::Devil, il_dev, 0},                 {tile::Lava, il_law, 0},
    {tile::Bomb, il_inn, inn::Bomb},
};

// Indexed by PaletteButton, so the order must follow that enum. pickAt searches it the other way,
// from code to button; BorderWall is not in it and so cannot be picked.
constexpr std::uint8_t kPaletteCodes[kPaletteButtonCount] = {
    tile::Diamond, tile::Player, tile::ExitDoor, tile::Grass,     tile::Empty, tile::Wall,
    tile::Stone,   tile::Butterfly, tile::Bomb,  tile::Devil,     tile::Lava,  tile::MagicWall,
};

// The order in which a placement tests the flags; the door and the player move, the rest write.
constexpr PaletteButton kPlacementOrder[] = {
    PaletteExit, PalettePlayer, PaletteGrass, PaletteWall, PaletteStone, PaletteDiamond,
    PaletteEmpty, PaletteButterfly, PaletteBomb, PaletteMagicWall, PaletteLava, PaletteDevil,
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::uint8_t paletteCode(PaletteButton button) { return kPaletteCodes[button]; }

// On false, list and image keep what they held, so callers may use them only after true.
bool designPicture(std::uint8_t code, PictureList& list, int& image) {
  for (const DesignPicture& p : kDesignPictures) {
    if (p.code == code) {
      list = p.list;
      image = p.image;
      return true;
    }
  }
  return false;
}

// Both ends of the ranges are included. The counters are int because a byte counter could never
// pass a last value of 255. A cell without a picture leaves the canvas as it was.
void drawDesignCells(const Grid& grid, int tileSize, std::uint8_t firstX, std::uint8_t lastX,
                     std::uint8_t firstY, std::uint8_t lastY, Canvas& canvas) {
  for (int x = firstX; x <= lastX; ++x) {
    for (int y = firstY; y <= lastY; ++y) {
      PictureList list;
      int image = 0;
      if (designPicture(grid.at(x, y), list, image))
        canvas.DrawSprite(list, tileSize * x, tileSize * y, image);
    }
  }
}

// Builds an empty maze inside a border, unless loadMaze has just filled the grid; then the cells
// stay. Either way the view gets a picture of the current size and every palette flag is switched
// off.
void DesignModel::clearDesign() {
  if (!designLoaded) {
    designGrid.fill(designMaxX, designMaxY, tile::Empty);
    for (int x = 0; x <= designMaxX; ++x) {
      designGrid.set(x, 0, tile::BorderWall);
      designGrid.set(x, designMaxY, tile::BorderWall);
    }
    for (int y = 0; y <= designMaxY; ++y) {
      designGrid.set(0, y, tile::BorderWall);
      designGrid.set(designMaxX, y, tile::BorderWall);
    }
  }
  if (view) view->newPicture(designMaxX, designMaxY);
  paletteFlags.fill(false);
}

void DesignModel::fillDefaultMaze() {
  for (int x = 1; x <= designMaxX - 1; ++x)
    for (int y = 1; y <= designMaxY - 1; ++y) designGrid.set(x, y, tile::Grass);
  designGrid.set(1, 1, tile::Player);
  designGrid.set(designMaxX - 1, designMaxY - 1, tile::ExitDoor);
}

void DesignModel::redrawCells(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY,
                              std::uint8_t lastY) {
  if (view) view->redrawCells(firstX, lastX, firstY, lastY);
}

// The common end of "new" and "load". loadMaze leaves designLoaded set, clearDesign still needs to
// see it, and only then is it reset here, so the flag serves exactly one call.
void DesignModel::newMazeStep() {
  designActive = true;
  clearDesign();
  if (designLoaded)
    designLoaded = false;
  else
    fillDefaultMaze();
  redrawCells(0, designMaxX, 0, designMaxY);
  // A new object rather than an overwrite: edits and snapshots of the previous design go on
  // holding their own baseline.
  baseline_ = std::make_shared<MazeFile>(content());
}

// Reads into a local copy, so a file that fails to read leaves the design as it was. On success
// only the fields and designLoaded change; newMazeStep must follow to show the maze and give it a
// baseline.
bool DesignModel::loadMaze(const std::string& path, std::string& error) {
  MazeFile read = content();  // cells outside the file's sizes keep what they held
  if (!readMazeFile(path, read, error)) return false;
  designMaxX = read.maxX;
  designMaxY = read.maxY;
  diamondQuota = read.quota;
  designGrid = read.grid;
  designLoaded = true;
  return true;
}

// The result speaks for the maze file alone; a last-file record that could not be written shows in
// recordWritten. The design is marked saved before the record is tried, so that failure does not
// leave it looking unsaved.
bool DesignModel::saveMaze(const std::string& recordPath, const std::string& path,
                           std::string& error, bool& recordWritten) {
  recordWritten = false;
  error.clear();
  if (!writeMazeFile(path, content(), error)) return false;
  markSaved();
  recordWritten = writeLastFileRecord(recordPath, path, error);
  return true;
}

// Only remembers the press, in pixels and as a cell, and starts a new drag path there; placing is
// left to placeAtCursor. With 16-pixel tiles, x = 40 gives cursorX 2.
void DesignModel::pressAt(MouseButton, bool, int x, int y) {
  lastPressX = x;
  lastPressY = y;
  dragX_ = x;
  dragY_ = y;
  dragged_ = false;
  cursorX = x / tileSize;
  cursorY = y / tileSize;
}

// Writes at the cursor cell for each flag that is set. The limits tested are those of the grid,
// not of the current maze; dragTo checks the maze's own size before it calls.
void DesignModel::placeAtCursor() {
  if (cursorX < 0 || cursorY < 0 || cursorX > kMaxMaxX || cursorY > kMaxMaxY || !designActive)
    return;
  // With several flags set the later one in the order wins: Grass and Wall together leave Wall in
  // the cell.
  for (PaletteButton button : kPlacementOrder) {
    if (!paletteFlags[button]) continue;
    const std::uint8_t code = kPaletteCodes[button];
    if (button == PaletteExit || button == PalettePlayer) {
      moveSingleTile(code);
    } else {
      designGrid.set(cursorX, cursorY, code);
      redrawCells(static_cast<std::uint8_t>(cursorX), static_cast<std::uint8_t>(cursorX),
                  static_cast<std::uint8_t>(cursorY), static_cast<std::uint8_t>(cursorY));
    }
  }
}

// Turns each such tile in the maze area to Grass before writing the new one, so that one remains
// there. If the cursor is already on the tile, the cell becomes Grass for a moment and gets its
// code back.
void DesignModel::moveSingleTile(std::uint8_t code) {
  for (int x = 0; x <= designMaxX; ++x) {
    for (int y = 0; y <= designMaxY; ++y) {
      if (designGrid.at(x, y) != code) continue;
      designGrid.set(x, y, tile::Grass);
      redrawCells(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x),
                  static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(y));
    }
  }
  designGrid.set(cursorX, cursorY, code);
  redrawCells(static_cast<std::uint8_t>(cursorX), static_cast<std::uint8_t>(cursorX),
              static_cast<std::uint8_t>(cursorY), static_cast<std::uint8_t>(cursorY));
}

void DesignModel::moveOver(bool shift, int x, int y) {
  if (!designActive || !shift) return;
  if (x < 0 || y < 0) return;  // dragged out to the left or above: no cell there
  lastFillX = x;
  lastFillY = y;
  // Places once per cell: with 16-pixel tiles and cursorX 2, moves between x = 32 and 47 in the
  // same row do nothing.
  if (x / tileSize != cursorX || y / tileSize != cursorY) {
    pressAt(MouseButton::Left, shift, x, y);
    placeAtCursor();
  }
}

int DesignModel::countDiamonds() const {
  int count = 0;
  for (int x = 1; x <= designMaxX - 1; ++x)
    for (int y = 1; y <= designMaxY - 1; ++y)
      if (designGrid.at(x, y) == tile::Diamond) ++count;
  return count;
}

MazeFile DesignModel::content() const {
  MazeFile maze;
  maze.maxX = designMaxX;
  maze.maxY = designMaxY;
  maze.quota = diamondQuota;
  maze.grid = designGrid;
  return maze;
}

// The content is that of this moment, but the baseline is the shared object itself, so a later
// markSaved shows in snapshots taken earlier.
DesignSnapshot DesignModel::snapshot() const { return {content(), baseline_}; }

// Compares contents instead of keeping a flag, so undoing back to the saved state counts as
// unchanged. Without a baseline there is nothing to lose.
bool DesignModel::hasUnsavedChanges() const {
  if (!baseline_) return false;
  const MazeFile& saved = *baseline_;
  if (saved.maxX != designMaxX || saved.maxY != designMaxY || saved.quota != diamondQuota)
    return true;
  // Only the maze area is saved; what lies outside it is no change.
  for (int x = 0; x <= designMaxX; ++x)
    for (int y = 0; y <= designMaxY; ++y)
      if (saved.grid.at(x, y) != designGrid.at(x, y)) return true;
  return false;
}

void DesignModel::markSaved() {
  // The baseline object is shared with the edits of this design: they see the save too.
  if (baseline_)
    *baseline_ = content();
  else
    baseline_ = std::make_shared<MazeFile>(content());
}

// Takes a cell, not pixels, and leaves the press and drag points alone, so dragTo can call it
// along a path.
void DesignModel::placeAt(int x, int y) {
  cursorX = x;
  cursorY = y;
  placeAtCursor();
}

// Fills in the cells between two pointer events, so a fast stroke has no gaps. With 16-pixel
// tiles, a press at (8, 8) and a move to (40, 8) place cells 0, 1 and 2 of the row.
void DesignModel::dragTo(int x, int y) {
  const std::vector<CellStep> cells = cellsCrossed(dragX_, dragY_, x, y, tileSize);
  dragX_ = x;
  dragY_ = y;
  if (cells.size() < 2) return;  // still in the same cell
  if (!dragged_) {
    dragged_ = true;
    placeAtCursor();  // the press cell, which the release will no longer place
  }
  // Starts at 1 because cells[0] is where the previous move ended, already dealt with.
  for (std::size_t i = 1; i < cells.size(); ++i) {
    const CellStep c = cells[i];
    if (c.x < 0 || c.y < 0 || c.x > designMaxX || c.y > designMaxY) continue;
    placeAt(c.x, c.y);
  }
}

bool DesignModel::pickAt(int x, int y, PaletteButton& button) const {
  // Tested in pixels, because division rounds toward zero: -1 / tileSize is 0 and would pass for
  // the first column or row.
  if (x < 0 || y < 0) return false;
  const int cx = x / tileSize, cy = y / tileSize;
  if (cx > designMaxX || cy > designMaxY) return false;
  const std::uint8_t code = designGrid.at(cx, cy);
  for (int b = 0; b < kPaletteButtonCount; ++b) {
    if (kPaletteCodes[b] == code) {
      button = static_cast<PaletteButton>(b);
      return true;
    }
  }
  return false;
}

namespace {
// Rounds down for negative a as well, for positive b: with b = 16, -1 gives -1 and -17 gives -2,
// where plain division gives 0 and -1.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

// Lists the cells on the straight line between two pixels, both ends included, each sharing a side
// with the one before. With 16-pixel tiles, (8, 8) to (40, 24) gives (0,0), (1,0), (1,1), (2,1):
// the first corner is a tie at 15 and 15 only in distance, and x is the faster direction. tileSize
// must be positive.
std::vector<CellStep> cellsCrossed(int x0, int y0, int x1, int y1, int tileSize) {
  // Pixel centres in doubled coordinates (2x + 1), so that every crossing compares exactly in
  // whole numbers; a cell's sides lie at 2 * tileSize * k.
  int cx = floorDiv(x0, tileSize), cy = floorDiv(y0, tileSize);
  const int ex = floorDiv(x1, tileSize), ey = floorDiv(y1, tileSize);
  const int sx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
  const int sy = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
  const long long adx = x1 > x0 ? x1 - x0 : x0 - x1;
  const long long ady = y1 > y0 ? y1 - y0 : y0 - y1;
  const long long px = 2LL * x0 + 1, py = 2LL * y0 + 1, side = 2LL * tileSize;
  std::vector<CellStep> cells{{cx, cy}};
  while (cx != ex || cy != ey) {
    // Distance to the next side in each direction; the path meets the nearer one first (the
    // times distX / adx and distY / ady compared crosswise). Through a corner, x goes first.
    const long long distX = sx > 0 ? side * (cx + 1) - px : px - side * cx;
    const long long distY = sy > 0 ? side * (cy + 1) - py : py - side * cy;
    if (sx != 0 && (sy == 0 || distX * ady <= distY * adx))
      cx += sx;
    else
      cy += sy;
    cells.push_back({cx, cy});
  }
  return cells;
}

// Compares the whole grid, not just the maze area, so undoing a change of size also brings back
// cells that lie outside the smaller maze.
DesignEdit DesignEdit::between(const DesignSnapshot& before, const DesignSnapshot& after) {
  DesignEdit edit;
  for (int x = 0; x < kGridColumns; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      const std::uint8_t b = before.content.grid.at(x, y), a = after.content.grid.at(x, y);
      if (a != b)
        edit.cells_.push_back(
            {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), b, a});
    }
  }
  edit.before_ = {before.content.maxX, before.content.maxY, before.content.quota, before.baseline};
  edit.after_ = {after.content.maxX, after.content.maxY, after.content.quota, after.baseline};
  return edit;
}

// A different baseline object alone makes a step, even when the cells are equal. Saving overwrites
// the object in place, so it adds none.
bool DesignEdit::empty() const {
  return cells_.empty() && before_.maxX == after_.maxX && before_.maxY == after_.maxY &&
         before_.quota == after_.quota && before_.baseline == after_.baseline;
}

void DesignEdit::apply(DesignModel& model) const { put(model, true); }

void DesignEdit::revert(DesignModel& model) const { put(model, false); }

// Writes only the changed cells, so the model must stand at the opposite side of this edit; steps
// have to be applied and reverted in order.
void DesignEdit::put(DesignModel& model, bool after) const {
  const Side& from = after ? before_ : after_;
  const Side& to = after ? after_ : before_;
  bool whole = from.maxX != to.maxX || from.maxY != to.maxY || from.baseline != to.baseline;
  for (const CellChange& c : cells_) {
    const std::uint8_t code = after ? c.after : c.before;
    model.designGrid.set(c.x, c.y, code);
    PictureList list;
    int image = 0;
    // Drawing such a cell would paint nothing and leave the old sprite visible, so the whole
    // picture is made anew.
    if (c.x <= to.maxX && c.y <= to.maxY && !designPicture(code, list, image)) whole = true;
  }
  model.designMaxX = to.maxX;
  model.designMaxY = to.maxY;
  model.diamondQuota = to.quota;
  model.baseline_ = to.baseline;
  if (whole) {
    if (model.view) model.view->newPicture(to.maxX, to.maxY);
    model.redrawCells(0, to.maxX, 0, to.maxY);
    return;
  }
  // Cells outside the maze were written above but have no place in the picture.
  for (const CellChange& c : cells_)
    if (c.x <= to.maxX && c.y <= to.maxY) model.redrawCells(c.x, c.x, c.y, c.y);
}

// With 16-pixel tiles, maxX 49 and maxY 29 give 812 by 575. The screen limit comes after the
// minimum width and so wins on a narrow screen.
WindowSize designWindowSize(std::uint8_t maxX, std::uint8_t maxY, int tileSize, int screenWidth,
                            int screenHeight) {
  WindowSize size;
  size.width = tileSize * (maxX + 1) + 12;
  if (size.width < 640) size.width = 640;
  if (size.width > screenWidth) size.width = screenWidth;
  size.height = tileSize * (maxY + 1) + 95;
  if (size.height > screenHeight) size.height = screenHeight;
  return size;
}

// Reckons with the designer at the top left of the available area and gives up height only when
// the palette fits neither beside nor below. In a 1024 by 768 area, a 900 by 700 window and a 200
// by 150 palette give a height of 618, unless leastHeight is more.
WindowSize roomForPalette(WindowSize size, const ScreenRect& available, int paletteWidth,
                          int paletteHeight, int leastHeight) {
  const int right = available.x + available.width, bottom = available.y + available.height;
  if (available.x + size.width + paletteWidth <= right) return size;
  if (available.y + size.height + paletteHeight <= bottom) return size;
  size.height = std::max(std::min(size.height, bottom - available.y - paletteHeight), leastHeight);
  return size;
}

ScreenRect palettePlace(const ScreenRect& available, const ScreenRect& designer, int width,
                        int height) {
  const int right = available.x + available.width, bottom = available.y + available.height;
  auto inside = [&](int x, int y) {
    // The far edges first, so that a palette larger than the area keeps its top left in view.
    x = std::max(std::min(x, right - width), available.x);
    y = std::max(std::min(y, bottom - height), available.y);
    return ScreenRect{x, y, width, height};
  };
  // Each fit is tested in one direction only; inside() then corrects the other, as when the
  // designer's top is too low for the palette's height.
  if (designer.x + designer.width + width <= right)
    return inside(designer.x + designer.width, designer.y);
  if (designer.y + designer.height + height <= bottom)
    return inside(designer.x, designer.y + designer.height);
  return inside(right - width - 20, bottom - height - 20);
}

// Accepts leading spaces, a sign, then decimal digits or "$" with hex digits; trailing spaces
// fail. On failure value is untouched and errorPosition names the offending character, or one past
// the end: "12a" gives 3, an empty text 1.
bool parseQuota(std::string_view text, std::int32_t& value, int& errorPosition) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  auto failAt = [&](std::size_t index) {  // index is 0-based; positions count from 1
    errorPosition = static_cast<int>(index) + 1;
    return false;
  };
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i < n && text[i] == '$') {
    ++i;
    if (i >= n) return failAt(n);
    std::uint32_t v = 0;
    for (; i < n; ++i) {
      const int d = hexDigit(text[i]);
      // 268435455 is 0x0FFFFFFF, the largest value that can take another hex digit in 32 bits.
      // "$FFFFFFFF" passes and becomes -1; a ninth digit after it fails.
      if (d < 0 || v > 268435455u) return failAt(i);
      v = v * 16 + static_cast<std::uint32_t>(d);
    }
    if (negative) v = 0u - v;
    value = static_cast<std::int32_t>(v);  // eight digits keep their 32-bit pattern
    return true;
  }
  if (i >= n) return failAt(n);
  std::int64_t v = 0;
  for (; i < n; ++i) {
    const char c = text[i];
    // 214748364 is INT32_MAX / 10, which keeps v far inside 64 bits; the exact limit is tested
    // after the sign. So "-2147483648" is accepted, while "2147483648" fails at position 11.
    if (c < '0' || c > '9' || v > 214748364) return failAt(i);
    v = v * 10 + (c - '0');
  }
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return failAt(n);
  value = static_cast<std::int32_t>(v);
  return true;
}
