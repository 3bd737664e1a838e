// The maze designer's model: its own grid, sizes, quota and palette choice, and every operation
// the designer window maps its controls onto (new maze, load, save, tile placement, quick fill,
// the quota field's number rules). No windowing here; the window draws what the model asks for.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/canvas.h"
#include "maze/grid.h"
#include "maze/maze_file.h"

// The palette's twelve tile buttons, left to right.
enum PaletteButton {
  PaletteDiamond, PalettePlayer, PaletteExit, PaletteGrass, PaletteEmpty, PaletteWall,
  PaletteStone, PaletteButterfly, PaletteBomb, PaletteDevil, PaletteLava, PaletteMagicWall,
};
constexpr int kPaletteButtonCount = 12;

// The tile code each palette button places.
std::uint8_t paletteCode(PaletteButton button);

// Where the designer finds the picture of a tile code; false for codes it does not draw.
bool designPicture(std::uint8_t code, PictureList& list, int& image);

// What the model asks of whoever shows the design picture.
class DesignView {
 public:
  virtual ~DesignView() = default;
  // A new blank picture of (maxX + 1) x (maxY + 1) cells replaces the old one.
  virtual void newPicture(std::uint8_t maxX, std::uint8_t maxY) = 0;
  // Redraw columns firstX..lastX, rows firstY..lastY (nothing when a last is below its first).
  virtual void redrawCells(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY,
                           std::uint8_t lastY) = 0;
};

// Draws the cells of a rectangle on `canvas`: columns in the outer loop, rows in the inner,
// both ascending. Codes without a picture are skipped and their squares keep what they showed.
void drawDesignCells(const Grid& grid, int tileSize, std::uint8_t firstX, std::uint8_t lastX,
                     std::uint8_t firstY, std::uint8_t lastY, Canvas& canvas);

enum class MouseButton { Left, Right, Middle };

// A rectangle on the screen, in pixels.
struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// The cells that a straight pointer path from pixel (x0, y0) to pixel (x1, y1) crosses, in the
// order it crosses them, from the start's cell to the end's; neighbours share a side, so a line of
// cells painted along it has no gaps. Cells may lie off the maze (negative or too far).
struct CellStep {
  int x, y;
  bool operator==(const CellStep&) const = default;
};
std::vector<CellStep> cellsCrossed(int x0, int y0, int x1, int y1, int tileSize);

// The design as a step of the designer leaves it: what is saved (sizes, quota, grid; the cells
// outside the maze come along, since a load keeps them) and the saved state it is compared with.
struct DesignSnapshot {
  MazeFile content;
  std::shared_ptr<MazeFile> baseline;
};

struct DesignModel {
  Grid designGrid;
  std::uint8_t designMaxX = 8;
  std::uint8_t designMaxY = 6;
  std::int32_t diamondQuota = 0;
  bool designActive = false;
  bool designLoaded = false;
  std::array<bool, kPaletteButtonCount> paletteFlags{};
  std::uint16_t screenWidth = 1024;
  std::uint16_t screenHeight = 768;
  // The part of the screen that windows may use (without panels and docks), for the palette.
  ScreenRect availableArea{0, 0, 1024, 768};
  std::uint8_t tileSize = 32;

  // The cursor cell. Kept wider than a byte so that a position far right of or below the picture
  // can never wrap round onto a column or row of the maze.
  std::int32_t cursorX = 0;
  std::int32_t cursorY = 0;
  std::int32_t lastPressX = 0, lastPressY = 0;
  std::int32_t lastFillX = 0, lastFillY = 0;

  DesignView* view = nullptr;  // may be null: then nothing is drawn

  void clearDesign();
  void fillDefaultMaze();
  // Asks the view to redraw columns firstX..lastX, rows firstY..lastY.
  void redrawCells(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY,
                   std::uint8_t lastY);

  // The model's part of the new-maze step: designActive, clearDesign, the default content unless a
  // load has just filled the grid, and the whole picture drawn.
  void newMazeStep();

  // Reads a maze file into the grid, sizes and quota. Nothing changes unless the whole file reads;
  // on success designLoaded is set, ready for the new-maze step.
  bool loadMaze(const std::string& path, std::string& error);

  // Writes the maze, then, once it is on disk, the last-file record, so that the record never
  // names a file that was not written. `recordWritten` says whether the record names it now.
  // Returns whether the maze was written; `error` names what failed (the maze, or the record
  // after a maze that was written) and stays empty when both were written.
  bool saveMaze(const std::string& recordPath, const std::string& path, std::string& error,
                bool& recordWritten);

  // Placement and quick fill, from plain pointer values (pixels of the design picture).
  // A press at (x, y): its cell becomes the cursor cell, and a drag starts from there.
  void pressAt(MouseButton button, bool shift, int x, int y);
  // The chosen tile goes into the cursor cell (the Player and the Exit are moved there).
  void placeAtCursor();
  // The pointer over (x, y) with no button held: with Shift, the quick fill places the chosen
  // tile in every new cell it enters.
  void moveOver(bool shift, int x, int y);
  void moveSingleTile(std::uint8_t code);

  // Painting by dragging with the left button held: every maze cell that the pointer's path from
  // its last position (the press, at first) to (x, y) crosses gets the chosen tile as a click
  // would place it, the press cell first. Moves within the press cell place nothing.
  void dragTo(int x, int y);
  // Whether the last left press has become a drag; its release then places nothing more.
  bool dragged() const { return dragged_; }

  // The palette button whose tile lies in the maze cell under pixel (x, y); false for positions
  // off the maze and for tiles the palette does not place (the Border wall, unknown codes).
  bool pickAt(int x, int y, PaletteButton& button) const;

  // Diamonds inside the frame (columns 1..designMaxX-1, rows 1..designMaxY-1).
  int countDiamonds() const;

  // Changes to the maze since the last new maze, load or save (or since they were given up).
  // Undoing back to that maze clears them again.
  bool hasUnsavedChanges() const;
  void markSaved();

  // The maze as a file holds it, and the design as an edit (below) compares it.
  MazeFile content() const;
  DesignSnapshot snapshot() const;

 private:
  friend class DesignEdit;
  // The maze as it stood at the last new maze, load or save; null until the first new maze or
  // load. Every new maze or load starts a baseline of its own, and a save updates the one in use,
  // so undoing past a new maze measures the earlier design against its own last save.
  std::shared_ptr<MazeFile> baseline_;
  int dragX_ = 0, dragY_ = 0;  // the pointer's last position in a drag
  bool dragged_ = false;
  void placeAt(int x, int y);
};

// One undoable step of the designer: a click, a stroke, a quota change, a new maze or a load. It
// keeps what the step changed (cells, sizes, quota, the saved state compared with) and puts the
// state after it back (redo) or the state before it (undo), redrawing what changes: the cells one
// by one, or the whole picture anew when the sizes or the saved state change or a cell gets a
// code without a picture (its square must be blanked).
class DesignEdit {
 public:
  DesignEdit() = default;
  static DesignEdit between(const DesignSnapshot& before, const DesignSnapshot& after);
  // Runs `step` on the model and returns what it changed.
  template <typename Step>
  static DesignEdit record(DesignModel& model, Step&& step) {
    const DesignSnapshot before = model.snapshot();
    step();
    return between(before, model.snapshot());
  }

  bool empty() const;  // nothing changed: no undo step
  void apply(DesignModel& model) const;
  void revert(DesignModel& model) const;

 private:
  struct CellChange {
    std::uint8_t x, y, before, after;
  };
  struct Side {
    std::uint8_t maxX = 0, maxY = 0;
    std::int32_t quota = 0;
    std::shared_ptr<MazeFile> baseline;
  };
  void put(DesignModel& model, bool after) const;

  std::vector<CellChange> cells_;
  Side before_, after_;
};

// The window size the new-maze step gives the designer for a maze of that size.
struct WindowSize {
  int width = 0, height = 0;
};
WindowSize designWindowSize(std::uint8_t maxX, std::uint8_t maxY, int tileSize, int screenWidth,
                            int screenHeight);

// The designer's size (frame included) when it stands at the top left of the `available` area
// with its palette (paletteWidth x paletteHeight, frame included) beside it: a window that leaves
// room for the palette neither on its right nor below is made lower, down to `leastHeight`, so
// that the palette fits below it and hides nothing of it.
WindowSize roomForPalette(WindowSize size, const ScreenRect& available, int paletteWidth,
                          int paletteHeight, int leastHeight);

// Where the palette (width x height, frame included) goes beside the designer window `designer`
// so that it hides none of the picture: to its right, else below it, else, when neither fits,
// over the picture 20 pixels in from the bottom right corner of the available area. Always inside
// the available area as far as the palette fits into it at all.
ScreenRect palettePlace(const ScreenRect& available, const ScreenRect& designer, int width,
                        int height);

// The quota field's integer rules: leading blanks, one optional sign, then decimal digits or "$"
// with hexadecimal digits, and nothing after them. On failure `errorPosition` is the 1-based
// position of the offending character (or the one after the text when it ends too early).
bool parseQuota(std::string_view text, std::int32_t& value, int& errorPosition);
