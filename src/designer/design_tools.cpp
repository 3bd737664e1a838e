// The select, move, paste and bucket tools over the design model. A press, its moves and its
// release make one step at most: the window's finishStep is asked before a change starts and
// once it is done, so that undo takes back exactly what the tool did.
#include "designer/design_tools.h"

#include <algorithm>
#include <utility>

#include "maze/tiles.h"

namespace {
// Rounds down, also for positions left of or above the picture.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

DesignTools::DesignTools(DesignModel& model, Hooks hooks)
    : model_(model), hooks_(std::move(hooks)) {}

CellRect DesignTools::selectedCells() const {
  return clipToMaze(selection_, model_.designMaxX, model_.designMaxY);
}

void DesignTools::reset() {
  floating_ = false;
  selection_ = {};
  action_ = Action::None;
}

bool DesignTools::press(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y) {
  const int side = model_.tileSize;
  const int cx = floorDiv(x, side), cy = floorDiv(y, side);
  if (floating_) return putDownFloating(button, x, y);
  if (button != Qt::LeftButton) return false;
  if (tool_ == Tool::Select || (mods & Qt::ControlModifier)) {
    pressSelecting(cx, cy);
    return true;
  }
  if (tool_ == Tool::Bucket) {
    fillWithBucket(cx, cy);
    return true;
  }
  return false;
}

// A left press puts the floating region down here; any other press cancels it.
bool DesignTools::putDownFloating(Qt::MouseButton button, int x, int y) {
  if (button != Qt::LeftButton) {
    cancel();
    return true;
  }
  move(x, y);
  selection_ = pasteCells(model_, region_, floatX_, floatY_);
  floating_ = false;
  action_ = Action::Put;
  hooks_.finishStep();
  hooks_.repaint();
  return true;
}

void DesignTools::pressSelecting(int cx, int cy) {
  hooks_.finishStep();
  if (!selection_.empty() && selection_.contains(cx, cy)) {
    // A drag of the selection moves it: lifted here, put down at the release.
    const CellRect r = selectedCells();
    region_ = cutCells(model_, r);
    floating_ = true;
    fromMove_ = true;
    moveFromX_ = floatX_ = r.x;
    moveFromY_ = floatY_ = r.y;
    grabX_ = cx - r.x;
    grabY_ = cy - r.y;
    action_ = Action::Moving;
  } else {
    anchorX_ = std::clamp(cx, 0, static_cast<int>(model_.designMaxX));
    anchorY_ = std::clamp(cy, 0, static_cast<int>(model_.designMaxY));
    selection_ = {anchorX_, anchorY_, 1, 1};
    action_ = Action::Selecting;
  }
  hooks_.repaint();
}

// Inside the selection the bucket fills the whole selection, elsewhere the connected area.
void DesignTools::fillWithBucket(int cx, int cy) {
  hooks_.finishStep();
  std::uint8_t code = 0;
  bool done = false;
  if (chosenCode(code)) {
    done = !selection_.empty() && selection_.contains(cx, cy)
               ? fillCells(model_, selection_, code)
               : floodFill(model_, cx, cy, code) > 0;
  }
  if (!done && (!chosenCode(code) || !fillsAreas(code))) hooks_.beep();
  action_ = Action::Put;
  hooks_.finishStep();
}

void DesignTools::move(int x, int y) {
  const int side = model_.tileSize;
  const int cx = floorDiv(x, side), cy = floorDiv(y, side);
  if (floating_) {
    if (floatX_ == cx - grabX_ && floatY_ == cy - grabY_) return;
    floatX_ = cx - grabX_;
    floatY_ = cy - grabY_;
    hooks_.repaint();
  } else if (action_ == Action::Selecting) {
    selection_ = spanCells(anchorX_, anchorY_,
                           std::clamp(cx, 0, static_cast<int>(model_.designMaxX)),
                           std::clamp(cy, 0, static_cast<int>(model_.designMaxY)));
    hooks_.repaint();
  }
}

void DesignTools::release(int x, int y) {
  if (action_ == Action::Moving && floating_) {
    move(x, y);
    selection_ = pasteCells(model_, region_, floatX_, floatY_);
    floating_ = false;
    hooks_.finishStep();  // the cut and the paste: one step
    hooks_.repaint();
  }
  action_ = Action::None;
}

void DesignTools::floatPaste(const MazeFile& region, std::optional<QPoint> pointerCell) {
  region_ = region;
  floating_ = true;
  fromMove_ = false;
  grabX_ = grabY_ = 0;
  if (pointerCell) {
    floatX_ = pointerCell->x();
    floatY_ = pointerCell->y();
  } else if (!selection_.empty()) {
    floatX_ = selection_.x;
    floatY_ = selection_.y;
  } else {
    floatX_ = floatY_ = 1;
  }
  selection_ = {};
  hooks_.repaint();
}

void DesignTools::cancel() {
  if (floating_ && fromMove_) {
    pasteCells(model_, region_, moveFromX_, moveFromY_);  // back where it was lifted
    selection_ = {moveFromX_, moveFromY_, region_.maxX + 1, region_.maxY + 1};
    hooks_.finishStep();
  } else {
    selection_ = {};
  }
  floating_ = false;
  action_ = Action::None;
  hooks_.repaint();
}

bool DesignTools::chosenCode(std::uint8_t& code) const {
  for (int b = 0; b < kPaletteButtonCount; ++b) {
    if (model_.paletteFlags[static_cast<std::size_t>(b)]) {
      code = paletteCode(static_cast<PaletteButton>(b));
      return true;
    }
  }
  return false;
}
