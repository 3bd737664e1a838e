// The design's step on the undo stack: the first redo is the push's, for a step already done.
#include "designer/design_commands.h"

#include <utility>

DesignStep::DesignStep(Show show, DesignEdit edit)
    : show_(std::move(show)), edit_(std::move(edit)) {}

void DesignStep::redo() {
  if (done_) show_(edit_, true);
  done_ = true;
}

void DesignStep::undo() { show_(edit_, false); }
