// The design's steps on Qt's undo stack. The model records what a step changed (DesignEdit);
// the command only hands it back to whoever shows the design, to be put back or undone.
#pragma once
#include <QUndoCommand>
#include <functional>

#include "designer/model/design_model.h"

// One step of the design on the undo stack. The step has happened by the time it is pushed, so
// the push's own redo leaves the design alone; every later redo and undo goes to `show`, with
// `redo` true for the design after the step and false for the design before it.
class DesignStep : public QUndoCommand {
 public:
  using Show = std::function<void(const DesignEdit& edit, bool redo)>;
  DesignStep(Show show, DesignEdit edit);
  void redo() override;
  void undo() override;

 private:
  Show show_;
  DesignEdit edit_;
  bool done_ = false;
};
