// The test phase playing a maze that is not (yet) a file: the designer's "Graj" hands over the
// design's text, which goes through the same reader as a file, so that what is played is exactly
// what a save would write.
#include <QPushButton>

#include "app/app_context.h"
#include "game/player.h"
#include "testphase/board_window.h"
#include "testphase/test_window.h"

void TestWindow::playMazeText(const std::string& text, const QString& name) {
  if (!board_) return;
  GameState& g = app_.game;
  ClearStepFlags(g);
  std::string error;
  if (!app_.session.loadMazeText(text, name.toStdString(), error)) {  // loaded and prepared
    if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(error));
    return;
  }
  preparedMaze_ = name;
  diamondCount->setText(QString::number(g.diamondsToCollect));
  // Called from another modal window (the designer): this one must be modal too, or neither it
  // nor its board would take the keys.
  const bool wasHidden = !isVisible();
  const Qt::WindowModality modality = windowModality();
  if (wasHidden) {
    setWindowModality(Qt::ApplicationModal);
    show();
  }
  fitBoardWindow();
  prepareBoard();
  // The bitmap would be named after the last file, which is not what is played here.
  saveBitmapButton->hide();
  if (redrawCells(0, g.maxX, 0, g.maxY)) playMaze();
  if (wasHidden) {
    hide();
    setWindowModality(modality);
  }
}
