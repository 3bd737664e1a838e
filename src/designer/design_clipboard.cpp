// Cut, copy, paste and Delete of the selection. The system clipboard carries a region as maze
// text, so a copy goes from one design to another, also in another designer or through a text
// editor, and any maze text pastes.
#include <QClipboard>
#include <QGuiApplication>
#include <optional>
#include <string>

#include "designer/designer_window.h"
#include "designer/model/design_region.h"
#include "desktop/app_context.h"
#include "maze/tiles.h"

namespace {
void putOnClipboard(const MazeFile& region) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(regionText(region)));
}

bool takeFromClipboard(MazeFile& region, std::string& error) {
  return regionFromText(QGuiApplication::clipboard()->text().toStdString(), region, error);
}
}  // namespace

void DesignerWindow::copySelection() {
  const CellRect r = tools_.selectedCells();
  if (r.empty()) return;
  putOnClipboard(copyCells(model_, r));
}

void DesignerWindow::cutSelection() {
  const CellRect r = tools_.selectedCells();
  if (r.empty()) return;
  finishStep();
  putOnClipboard(cutCells(model_, r));
  finishStep();
}

void DesignerWindow::clearSelection() {
  const CellRect r = tools_.selectedCells();
  if (r.empty()) return;
  finishStep();
  fillCells(model_, r, tile::Empty);
  finishStep();
}

void DesignerWindow::pasteClipboard() {
  if (tools_.floating()) tools_.cancel();
  std::string error;
  MazeFile region;
  if (!takeFromClipboard(region, error)) {
    if (app_.dialogs)
      app_.dialogs->error(this, QStringLiteral("W schowku nie ma kawałka labiryntu.\n\n") +
                                    QString::fromStdString(error));
    return;
  }
  finishStep();
  tools_.floatPaste(region, hoverOn_ ? std::optional<QPoint>(QPoint(hoverX_, hoverY_))
                                     : std::nullopt);
}
