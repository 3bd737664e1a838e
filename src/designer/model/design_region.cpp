// Resizing, filling, copying, pasting and the flood fill of the designer, and its status line.
#include "designer/model/design_region.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "maze/tiles.h"

namespace {

// An empty rectangle must stop here: at x 0 with width 0 the last column would be -1, which the
// cast to a byte turns into 255. The casts also rely on callers passing only cells that lie in the
// maze.
void redraw(DesignModel& model, const CellRect& r) {
  if (r.empty()) return;
  model.redrawCells(static_cast<std::uint8_t>(r.x), static_cast<std::uint8_t>(r.x + r.width - 1),
                    static_cast<std::uint8_t>(r.y), static_cast<std::uint8_t>(r.y + r.height - 1));
}

void redrawCell(DesignModel& model, int x, int y) { redraw(model, {x, y, 1, 1}); }

bool onFrame(int x, int y, int maxX, int maxY) {
  return x == 0 || y == 0 || x == maxX || y == maxY;
}

}  // namespace

// Both corners belong to the rectangle, hence the + 1: corners (5, 2) and (3, 2) give x 3, y 2,
// width 3, height 1.
CellRect spanCells(int x0, int y0, int x1, int y1) {
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1};
}

// Works on inclusive last cells and turns them back into sizes at the end. With x -2 and width 5
// the columns are -2..2, so the result starts at 0 and is 3 wide. Without any overlap the result
// is the all-zero rectangle, whatever the position of `rect`.
CellRect clipToMaze(const CellRect& rect, int maxX, int maxY) {
  const int left = std::max(rect.x, 0), top = std::max(rect.y, 0);
  const int right = std::min(rect.x + rect.width - 1, maxX);
  const int bottom = std::min(rect.y + rect.height - 1, maxY);
  if (right < left || bottom < top) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

bool fillsAreas(std::uint8_t code) { return code != tile::Player && code != tile::ExitDoor; }

bool resizeDesign(DesignModel& model, int maxX, int maxY, std::uint8_t fill) {
  if (maxX < kLeastResizeMax || maxY < kLeastResizeMax || maxX > kMaxMaxX || maxY > kMaxMaxY ||
      !fillsAreas(fill))
    return false;
  // The old sizes are needed throughout the loop to tell new cells from old ones, so the model's
  // sizes are replaced only after it.
  const int oldX = model.designMaxX, oldY = model.designMaxY;
  Grid& g = model.designGrid;
  for (int x = 0; x <= maxX; ++x) {
    for (int y = 0; y <= maxY; ++y) {
      // The new frame comes first and overwrites whatever stands there, the Player and the Exit
      // door included. Growing maxX from 8 to 10 makes column 10 Border wall and column 9 `fill`,
      // while column 8 gets `fill` only where it held Border wall; other tiles there stay.
      if (onFrame(x, y, maxX, maxY)) {
        g.set(x, y, tile::BorderWall);
      } else if (x > oldX || y > oldY) {
        g.set(x, y, fill);  // a new cell
      } else if (onFrame(x, y, oldX, oldY) && g.at(x, y) == tile::BorderWall) {
        g.set(x, y, fill);  // the old frame, now inside
      }
    }
  }
  model.designMaxX = static_cast<std::uint8_t>(maxX);
  model.designMaxY = static_cast<std::uint8_t>(maxY);
  // The new picture starts blank, so the redraw of the whole maze has to follow it.
  if (model.view) model.view->newPicture(model.designMaxX, model.designMaxY);
  model.redrawCells(0, model.designMaxX, 0, model.designMaxY);
  return true;
}

bool fillCells(DesignModel& model, const CellRect& rect, std::uint8_t code) {
  // Only the maze's outer edge limits the fill: frame cells inside the rectangle are overwritten
  // too.
  const CellRect r = clipToMaze(rect, model.designMaxX, model.designMaxY);
  if (r.empty() || !fillsAreas(code)) return false;
  for (int x = r.x; x < r.x + r.width; ++x)
    for (int y = r.y; y < r.y + r.height; ++y) model.designGrid.set(x, y, code);
  redraw(model, r);
  return true;
}

int floodFill(DesignModel& model, int x, int y, std::uint8_t code) {
  const int maxX = model.designMaxX, maxY = model.designMaxY;
  if (x < 0 || y < 0 || x > maxX || y > maxY || !fillsAreas(code)) return 0;
  Grid& g = model.designGrid;
  const std::uint8_t from = g.at(x, y);
  // Without this return the painted cells would still match `from`, and neighbours would queue
  // each other for ever.
  if (from == code) return 0;
  // Cells are changed as they are found, so none is queued twice.
  std::vector<std::pair<int, int>> todo{{x, y}};
  g.set(x, y, code);
  int changed = 0;
  while (!todo.empty()) {
    // Taking the newest entry makes this a depth-first walk on an explicit list, so a large area
    // does not deepen the call stack.
    const auto [cx, cy] = todo.back();
    todo.pop_back();
    ++changed;
    redrawCell(model, cx, cy);
    const int next[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
    for (const auto& n : next) {
      // The bounds are tested before the grid is read, so `at` is called only for cells of the
      // maze.
      if (n[0] < 0 || n[1] < 0 || n[0] > maxX || n[1] > maxY || g.at(n[0], n[1]) != from)
        continue;
      g.set(n[0], n[1], code);
      todo.push_back({n[0], n[1]});
    }
  }
  return changed;
}

MazeFile copyCells(const DesignModel& model, const CellRect& rect) {
  MazeFile region;
  // The rectangle must not be empty: width 1 gives maxX 0, but width 0 would wrap to 255.
  region.maxX = static_cast<std::uint8_t>(rect.width - 1);
  region.maxY = static_cast<std::uint8_t>(rect.height - 1);
  for (int x = 0; x < rect.width; ++x)
    for (int y = 0; y < rect.height; ++y)
      region.grid.set(x, y, model.designGrid.at(rect.x + x, rect.y + y));
  return region;
}

MazeFile cutCells(DesignModel& model, const CellRect& rect) {
  // The copy has to be taken before the loop empties the cells.
  MazeFile region = copyCells(model, rect);
  for (int x = rect.x; x < rect.x + rect.width; ++x)
    for (int y = rect.y; y < rect.y + rect.height; ++y) model.designGrid.set(x, y, tile::Empty);
  redraw(model, rect);
  return region;
}

CellRect pasteCells(DesignModel& model, const MazeFile& region, int x, int y) {
  const CellRect r =
      clipToMaze({x, y, region.maxX + 1, region.maxY + 1}, model.designMaxX, model.designMaxY);
  if (r.empty()) return r;
  bool player = false, door = false;
  for (int cx = r.x; cx < r.x + r.width; ++cx) {
    for (int cy = r.y; cy < r.y + r.height; ++cy) {
      // Subtracting the paste position gives the region's own cell, also when clipping cut its
      // left or top: pasted at x -1, maze column 0 takes region column 1.
      const std::uint8_t code = region.grid.at(cx - x, cy - y);
      // Only codes actually written count, so a Player that falls off the maze leaves the existing
      // one where it is.
      player = player || code == tile::Player;
      door = door || code == tile::ExitDoor;
      model.designGrid.set(cx, cy, code);
    }
  }
  // The single tiles move into the pasted part, as placing them would move them.
  for (int cx = 0; cx <= model.designMaxX; ++cx) {
    for (int cy = 0; cy <= model.designMaxY; ++cy) {
      const std::uint8_t code = model.designGrid.at(cx, cy);
      // Cells of the pasted part are skipped, or the Player or door just written would turn into
      // Grass as well.
      if (r.contains(cx, cy) || !((player && code == tile::Player) ||
                                   (door && code == tile::ExitDoor)))
        continue;
      model.designGrid.set(cx, cy, tile::Grass);
      redrawCell(model, cx, cy);
    }
  }
  redraw(model, r);
  return r;
}

std::string regionText(const MazeFile& region) {
  // The quota is cleared on a copy, so the caller's region stays as it was.
  MazeFile text = region;
  text.quota = 0;
  return formatMaze(text);
}

bool regionFromText(std::string_view text, MazeFile& region, std::string& error) {
  // Parsing goes into a local maze, so `region` keeps its old content when the text cannot be
  // read.
  MazeFile read;
  if (!parseMaze(text, "schowek", read, error)) return false;
  region = read;
  return true;
}

std::string polishTileName(std::uint8_t code) {
  switch (code) {
    case tile::Empty: return "Puste";
    case tile::Wall: return "Mur";
    case tile::Grass: return "Trawka";
    case tile::BorderWall: return "Mur graniczny";
    case tile::Player: return "Plimek";
    case tile::Diamond: return "Diament";
    case tile::ExitDoor: return "Wyjście";
    case tile::Stone: return "Kamień";
    case tile::Butterfly: return "Motyl";
    case tile::MagicWall: return "Murek";
    case tile::Devil: return "Diabełek";
    case tile::Lava: return "Lawa";
    case tile::Bomb: return "Bomba";
    default: return "Nieznany kafelek (kod " + std::to_string(code) + ")";
  }
}

std::string designStatus(const DesignModel& model, bool pointerOnMaze, int x, int y) {
  std::string text;
  // The position is checked against the maze before the tile is read; otherwise dashes stand in
  // for the cell and the counts still follow.
  if (pointerOnMaze && x >= 0 && y >= 0 && x <= model.designMaxX && y <= model.designMaxY)
    text = "Kolumna " + std::to_string(x) + ", wiersz " + std::to_string(y) + ": " +
           polishTileName(model.designGrid.at(x, y));
  else
    text = "Kolumna –, wiersz –";
  // The sizes are stored as largest indices, so one is added: designMaxX 8 and designMaxY 6 show
  // as 9 × 7.
  text += "   |   Diamenty: " + std::to_string(model.countDiamonds()) +
          "   Do zebrania: " + std::to_string(model.diamondQuota) +
          "   Rozmiar: " + std::to_string(model.designMaxX + 1) + " × " +
          std::to_string(model.designMaxY + 1);
  return text;
}
