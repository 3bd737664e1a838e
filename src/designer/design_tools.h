// The designer's tools beside the pen: the selection (a rectangle of cells dragged out with the
// select tool, or with Ctrl held), a region that floats with the pointer until it is put down (a
// paste, or a selection being moved), and the bucket. They work on the design model; the window
// hands them the pointer in the picture's own pixels, and they ask the window to end a step, to
// repaint the picture and to beep.
#pragma once
#include <QPoint>
#include <Qt>
#include <cstdint>
#include <functional>
#include <optional>

#include "designer/model/design_model.h"
#include "designer/model/design_region.h"

class DesignTools {
 public:
  enum class Tool { Paint, Select, Bucket };
  // What the tools ask of the window.
  struct Hooks {
    std::function<void()> finishStep;  // what changed so far becomes one step
    std::function<void()> repaint;     // the selection or the floating region has changed
    std::function<void()> beep;        // the bucket found nothing to fill
  };
  DesignTools(DesignModel& model, Hooks hooks);

  Tool tool() const { return tool_; }
  void setTool(Tool tool) { tool_ = tool; }
  const CellRect& selection() const { return selection_; }
  // The selection cut to the maze's cells; empty when none of it lies on the maze.
  CellRect selectedCells() const;
  // A paste or a moved selection that follows the pointer until it is put down.
  bool floating() const { return floating_; }
  const MazeFile& floatingRegion() const { return region_; }
  QPoint floatingCell() const { return {floatX_, floatY_}; }

  // Nothing selected, nothing floating, no press in progress: for a new design and the idle
  // designer.
  void reset();

  // The pointer on the picture, in the picture's own pixels. press says whether the press is the
  // tools' (then its move and release are too).
  bool press(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
  void move(int x, int y);
  void release(int x, int y);

  // A paste: `region` floats with its top left in the cell under the pointer, or else at the
  // selection, or else inside the frame's corner, until a left press puts it down.
  void floatPaste(const MazeFile& region, std::optional<QPoint> pointerCell);
  // Escape, or a press that is not the left button while a region floats: a moved selection goes
  // back where it was lifted and stays selected (its cut and its return make one step that
  // changes nothing); a paste is dropped and the selection given up.
  void cancel();

 private:
  enum class Action { None, Selecting, Moving, Put };
  bool putDownFloating(Qt::MouseButton button, int x, int y);
  void pressSelecting(int cx, int cy);
  void fillWithBucket(int cx, int cy);
  bool chosenCode(std::uint8_t& code) const;  // the palette's tile

  DesignModel& model_;
  Hooks hooks_;
  Tool tool_ = Tool::Paint;
  CellRect selection_;
  int anchorX_ = 0, anchorY_ = 0;  // where a selection drag started
  Action action_ = Action::None;
  bool floating_ = false, fromMove_ = false;
  MazeFile region_;
  int floatX_ = 0, floatY_ = 0;  // the floating region's top left cell
  int grabX_ = 0, grabY_ = 0;    // the region's cell under the pointer
  int moveFromX_ = 0, moveFromY_ = 0;
};
