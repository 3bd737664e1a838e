// Saving the design: "Zapisz dzieło" (which closes the designer), Ctrl+S to the design's own file
// and "Zapisz jako…" (which keep it open). Every save is checked first, with the same list of
// problems "Sprawdź" shows, and asks before a design with faults is written; then the core
// writer writes the maze and the record of the last file.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <string>
#include <utility>

#include "designer/designer_window.h"
#include "designer/palette_window.h"
#include "desktop/app_context.h"
#include "maze/maze_check.h"

namespace {
QString listed(const QStringList& problems) {
  QString text;
  for (const QString& p : problems) text += QStringLiteral("\u2022 ") + p + QLatin1Char('\n');
  return text;
}
}  // namespace

QStringList DesignerWindow::designProblems() const {
  QStringList list;
  for (const MazeProblem& p : checkMaze(model_.designGrid, model_.designMaxX, model_.designMaxY,
                                        model_.diamondQuota))
    list << QString::fromStdString(p.polish);
  return list;
}

void DesignerWindow::checkDesign() {
  if (!app_.dialogs) return;
  finishStep();
  const QStringList problems = designProblems();
  app_.dialogs->information(this, problems.isEmpty()
                                      ? QStringLiteral("Nie widzę usterek.")
                                      : QStringLiteral("Ten labirynt ma usterki:\n\n") +
                                            listed(problems));
}

bool DesignerWindow::saveAllowed() {
  const QStringList problems = designProblems();
  return problems.isEmpty() ||
         app_.dialogs->question(this, QStringLiteral("Ten labirynt ma usterki:\n\n") +
                                          listed(problems) +
                                          QStringLiteral("\nZapisać mimo to?"));
}

// Every save ends here: the core writer, then the last-file record.
bool DesignerWindow::writeDesign(const QString& name) {
  std::string error;
  bool recordWritten = false;
  makeRecordFolder(app_.names);
  const bool saved = model_.saveMaze(QFile::encodeName(app_.names.lastSavePath).toStdString(),
                                     QFile::encodeName(name).toStdString(), error, recordWritten);
  if (recordWritten) {
    // While a maze is edited the editing tools lie where these are; the idle toolbar shows them.
    if (!editing_) {
      reopenButton->show();
      lastMazeLabel->show();
    }
    lastMazeLabel->setText(name);
    lastMazeLabel->adjustSize();
  }
  if (saved) fileNames_[model_.snapshot().baseline.get()] = name;
  if (recordWritten) lastFileWarned_ = false;
  if (!saved) {
    app_.dialogs->error(this, QString::fromStdString(error));
  } else if (!recordWritten && !std::exchange(lastFileWarned_, true) && recordError_.isEmpty()) {
    // The maze is saved; only the record of the last file is not, which is worth one word.
    app_.dialogs->error(this, QString::fromStdString(error) +
                                  QStringLiteral("\nLabirynt jest zapisany; nie zostanie tylko "
                                                 "zapamiętany jako ostatni plik."));
  }
  updateTitle();
  return saved;
}

bool DesignerWindow::saveDesign() {
  if (!app_.dialogs || !editing_) return false;
  finishStep();
  if (!saveAllowed()) return false;
  QString name = designFileName();
  if (name.isEmpty()) {
    name = app_.dialogs->getSaveFileName(this, makeSaveFolder(app_.names),
                                         QStringLiteral("Maze (*.maz)"), QStringLiteral("maz"));
    if (name.isEmpty()) return false;
  }
  return writeDesign(name);
}

bool DesignerWindow::saveDesignAs() {
  if (!app_.dialogs || !editing_) return false;
  finishStep();
  if (!saveAllowed()) return false;
  const QString name = app_.dialogs->getSaveFileName(this, makeSaveFolder(app_.names),
                                                     QStringLiteral("Maze (*.maz)"),
                                                     QStringLiteral("maz"));
  return !name.isEmpty() && writeDesign(name);
}

void DesignerWindow::saveMaze() {
  if (!app_.dialogs) return;
  finishStep();
  if (!saveAllowed()) return;
  const QString name = app_.dialogs->getSaveFileName(this, makeSaveFolder(app_.names),
                                                     QStringLiteral("Maze (*.maz)"),
                                                     QStringLiteral("maz"));
  if (name.isEmpty()) return;
  // The designer stays open so that the user can try again, unless only the record failed.
  if (!writeDesign(name)) return;
  saveButton->hide();
  if (palette_) palette_->clearPaletteChoice();
  reject();
}
