// The palette beside the designer: shown while a maze is edited, out of the way during a game of
// the design, and back with the designer when the user returns to it, unless the user has just
// closed it from here.
#include <QApplication>
#include <QEvent>

#include "designer/designer_window.h"
#include "designer/palette_window.h"

void DesignerWindow::setTilePalette(TilePalette* palette) {
  palette_ = palette;
  if (!palette_) return;
  connect(palette_, &TilePalette::closedByUser, this, [this] {
    paletteDismissed_ = true;
    leftDesigner_ = false;
  });
}

// The palette is never lost: closed while a maze is edited, it comes back with the designer,
// beside it again.
void DesignerWindow::bringPaletteBack() {
  if (!palette_ || !editing_ || inTestPhase_ || !isVisible()) return;
  if (paletteDismissed_ && !leftDesigner_) return;  // just closed by the user, from here
  paletteDismissed_ = false;
  if (palette_->isVisible() && !palette_->isMinimized())
    palette_->onActivated();
  else
    showPalette();
  // The window manager keeps the designer's own windows above it, but may put the palette over
  // the others when the designer comes to the front; the help and any other window of the
  // designer go back over the palette.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w != palette_ && w->isWindow() && w->isVisible()) w->raise();
}

void DesignerWindow::showPalette() {
  // Never over a game of the design: it comes back when the game is over.
  if (!palette_ || !editing_ || inTestPhase_) return;
  paletteDismissed_ = false;
  if (palette_->isMinimized()) palette_->showNormal();
  if (palette_->isVisible()) {
    palette_->onActivated();  // back in its place beside the designer,
    palette_->raise();        // and in front of the designer's other windows, as asked
    return;
  }
  palette_->setAttribute(Qt::WA_ShowWithoutActivating);
  palette_->show();
}

void DesignerWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    onActivated();
    return;
  }
  // Gone to another program, or to a window that is not the palette nor one of the designer's.
  QWidget* now = QApplication::activeWindow();
  if (!now || (now != palette_ && !isAncestorOf(now))) leftDesigner_ = true;
}
