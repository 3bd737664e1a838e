// The designer's editing operations on whole areas of a design: resizing the maze, filling,
// copying, cutting and pasting a rectangle of cells, the flood fill of the bucket, and the status
// line's words. A copied rectangle is a small maze of its own (columns 0..maxX, rows 0..maxY,
// quota 0), so it travels through the clipboard as ordinary maze text and any maze text pastes.
// Each operation changes the grid and asks the model's view to redraw what changed; undo comes
// from comparing snapshots around it (DesignEdit::record).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "designer/model/design_model.h"
#include "maze/maze_file.h"

// A rectangle of cells: columns x..x+width-1, rows y..y+height-1.
struct CellRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(int cx, int cy) const {
    return cx >= x && cy >= y && cx < x + width && cy < y + height;
  }
  bool operator==(const CellRect&) const = default;
};

// The rectangle spanned by two corner cells given in any order.
CellRect spanCells(int x0, int y0, int x1, int y1);
// The part of `rect` that lies in the maze (columns 0..maxX, rows 0..maxY); empty when none.
CellRect clipToMaze(const CellRect& rect, int maxX, int maxY);

// The least largest index (column or row) a resize accepts: a ring of Border wall round at least
// one cell. The most is the reader's: kMaxMaxX and kMaxMaxY.
constexpr int kLeastResizeMax = 2;

// Whether `code` may fill an area. The Player and the Exit door are single tiles: never.
bool fillsAreas(std::uint8_t code);

// New sizes for the design: the cells kept where they fit (the top left stays put), new cells get
// `fill`, and the frame is drawn again round the new edge: the new edge cells become Border wall,
// and old frame cells that now lie inside become `fill`. False (nothing changed) for sizes out
// of kLeastResizeMax..80 and ..60, or a fill that fillsAreas refuses.
bool resizeDesign(DesignModel& model, int maxX, int maxY, std::uint8_t fill);

// Every maze cell of `rect` gets `code`; false when the code fills no areas or the rectangle has
// no cell in the maze.
bool fillCells(DesignModel& model, const CellRect& rect, std::uint8_t code);

// The connected area of cells holding the same code as (x, y) (neighbours share a side, the maze
// only) gets `code`. Returns the number of cells changed: 0 when (x, y) is off the maze, already
// holds `code`, or the code fills no areas.
int floodFill(DesignModel& model, int x, int y, std::uint8_t code);

// The maze cells of `rect` as a small maze of their size (quota 0). `rect` must lie in the maze.
MazeFile copyCells(const DesignModel& model, const CellRect& rect);

// Cuts: copies the cells, then leaves Empty in their place.
MazeFile cutCells(DesignModel& model, const CellRect& rect);

// Writes `region` with its top left at cell (x, y); what falls off the maze is dropped. A Player
// or Exit door in the pasted part moves there: the ones elsewhere in the maze become Grass, as a
// placement leaves them. Returns the part of the maze written (empty when nothing was).
CellRect pasteCells(DesignModel& model, const MazeFile& region, int x, int y);

// The region as clipboard text (maze text), and back: any maze text is a region.
std::string regionText(const MazeFile& region);
bool regionFromText(std::string_view text, MazeFile& region, std::string& error);

// The tile's name as the designer shows it ("Trawka", "Mur", ...; unknown codes by number).
std::string polishTileName(std::uint8_t code);

// The status line: the cell under the pointer (when it lies in the maze) with its tile, then the
// design's counts: diamonds inside the frame, the quota and the size in cells.
std::string designStatus(const DesignModel& model, bool pointerOnMaze, int x, int y);
