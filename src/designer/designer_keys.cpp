// The designer's keys: undo and redo, the saves, "Nowy" and "Otwórz", and while a maze is edited
// cut, copy, paste, Delete and Escape of the selection. The palette hands its keys here too, so
// they work whichever of the two windows has the focus. Escape never closes the designer.
#include <QKeyEvent>

#include "designer/designer_window.h"

void DesignerWindow::keyPressEvent(QKeyEvent* event) {
  // The designer closes only by its quit button, a save or its close control, not by Escape.
  if (editShortcut(event) || event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool DesignerWindow::editShortcut(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods =
      event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const int key = event->key();
  if (mods == Qt::ControlModifier && key == Qt::Key_Z) {
    undo();
    return true;
  }
  if ((mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z) ||
      (mods == Qt::ControlModifier && key == Qt::Key_Y)) {
    redo();
    return true;
  }
  if (mods == Qt::ControlModifier && key == Qt::Key_S) {
    saveDesign();  // and stay
    return true;
  }
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_S) {
    saveDesignAs();
    return true;
  }
  if (mods == Qt::ControlModifier && key == Qt::Key_N) {
    if (editing_)
      newDesignWhileEditing();
    else
      createMaze();
    return true;
  }
  if (mods == Qt::ControlModifier && key == Qt::Key_O) {
    openMaze();
    return true;
  }
  if (!editing_) return false;
  if (mods == Qt::ControlModifier && key == Qt::Key_C) {
    copySelection();
    return true;
  }
  if (mods == Qt::ControlModifier && key == Qt::Key_X) {
    cutSelection();
    return true;
  }
  if (mods == Qt::ControlModifier && key == Qt::Key_V) {
    pasteClipboard();
    return true;
  }
  if (mods == Qt::NoModifier && key == Qt::Key_Delete && !tools_.selection().empty()) {
    clearSelection();
    return true;
  }
  if (mods == Qt::NoModifier && key == Qt::Key_Escape &&
      (tools_.floating() || !tools_.selection().empty())) {
    cancelFloating();
    return true;
  }
  return false;
}
