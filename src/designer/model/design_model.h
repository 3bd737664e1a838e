// The maze designer's model: its own grid, sizes, quota and palette choice, and every operation
// the designer window maps its controls onto (new maze, load, save, tile placement, quick fill,
// the quota field's number rules). No windowing here; the window draws what the model asks for.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/seams.h"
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
  virtual void Reload(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY,
                      std::uint8_t lastY) = 0;
};

// Draws the cells of a rectangle on `canvas`: columns in the outer loop, rows in the inner,
// both ascending. Codes without a picture are skipped and their squares keep what they showed.
void drawDesignCells(const Grid& grid, int tileSize, std::uint8_t firstX, std::uint8_t lastX,
                     std::uint8_t firstY, std::uint8_t lastY, Canvas& canvas);

enum class MouseButton { Left, Right, Middle };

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
  void Reload(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY, std::uint8_t lastY);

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

  // Placement and quick fill, from plain pointer values.
  void FormMouseDown(MouseButton button, bool shift, int x, int y);
  void ImageClick();
  void ImageMouseMove(bool shift, int x, int y);
  void moveSingleTile(std::uint8_t code);

  // Diamonds inside the frame (columns 1..designMaxX-1, rows 1..designMaxY-1).
  int countDiamonds() const;

  // Changes to the maze since the last new maze, load or save (or since they were given up).
  bool hasUnsavedChanges() const;
  void markSaved();

 private:
  MazeFile saved_;          // the maze as it stood at the last new maze, load or save
  bool haveSaved_ = false;  // false until the first new maze or load
  MazeFile current() const;
};

// The window size the new-maze step gives the designer for a maze of that size.
struct WindowSize {
  int width = 0, height = 0;
};
WindowSize designWindowSize(std::uint8_t maxX, std::uint8_t maxY, int tileSize, int screenWidth,
                            int screenHeight);

// The quota field's integer rules: leading blanks, one optional sign, then decimal digits or "$"
// with hexadecimal digits, and nothing after them. On failure `errorPosition` is the 1-based
// position of the offending character (or the one after the text when it ends too early).
bool parseQuota(std::string_view text, std::int32_t& value, int& errorPosition);
