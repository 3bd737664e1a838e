// Games of the design in the test phase: "Graj", the solver's search ("Czy da się przejść?") and
// its answer watched with "Pokaż", and the designer's own record of the last game: played or
// watched, it can be saved as a replay and watched again without leaving the designer. The
// recording keeps the maze as it was played, so that it still fits after later edits.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QStyle>
#include <QToolButton>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "designer/designer_window.h"
#include "designer/solve_dialog.h"
#include "desktop/app_context.h"
#include "desktop/failure_text.h"
#include "desktop/test_games.h"
#include "game/replay.h"
#include "maze/maze_file.h"

void DesignerWindow::playDesign() {
  if (!testGames_ || !editing_) return;
  finishStep();
  const std::string text = formatMaze(model_.content());
  inTestPhase([this, text](std::function<void()> finished) {
    testGames_->playDesign(text, designName(), [this, text, finished = std::move(finished)] {
      takeDesignGame(text);
      finished();
    });
  });
}

// Hands a game to the test phase: the palette, of no use during a game, goes out of the way and
// comes back once the test phase says the game is over. The test phase refuses a second
// game while one runs, and says so at once.
void DesignerWindow::inTestPhase(const std::function<void(std::function<void()>)>& game) {
  if (inTestPhase_) return;  // one game of the design at a time; the running one keeps its state
  const bool paletteShown = palette_ && palette_->isVisible();
  if (paletteShown) palette_->hide();
  inTestPhase_ = true;
  auto back = [this, paletteShown] {
    inTestPhase_ = false;
    if (paletteShown) showPalette();
    activateWindow();
  };
  try {
    game(back);
  } catch (...) {
    if (app_.dialogs) app_.dialogs->error(this, currentFailure());
    back();
  }
}

void DesignerWindow::askSolver() {
  if (!editing_) return;
  finishStep();
  const std::string text = formatMaze(model_.content());
  const std::uint32_t seed = app_.dialogs ? app_.dialogs->clockSeed() : 1;
  // The dialog keeps the designer's event loop going while the solver runs in its own thread.
  auto* dialog = new SolveDialog(text, seed, SolverLimits{}, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &SolveDialog::showSolution, this,
          [this, text](const QString& replayText) { watchSolution(text, replayText); });
  dialog->open();
  dialog->start();
}

void DesignerWindow::watchSolution(const std::string& mazeText, const QString& replayText) {
  if (!testGames_) return;
  inTestPhase([this, mazeText, replayText](std::function<void()> finished) {
    testGames_->watchDesign(mazeText, designName(), replayText.toStdString(),
                            [this, mazeText, finished = std::move(finished)] {
                              takeDesignGame(mazeText);
                              finished();
                            });
  });
}

void DesignerWindow::makeDesignGameButtons() {
  auto make = [this](const char* name, QStyle::StandardPixmap icon, const QString& tip) {
    auto* button = new QToolButton(statusBar);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();  // until a game of the design was played
    return button;
  };
  saveGameButton = make("saveGameButton", QStyle::SP_DialogSaveButton,
                        QStringLiteral("Zapisz przebieg ostatniej gry w ten projekt"));
  watchGameButton = make("watchGameButton", QStyle::SP_MediaPlay,
                         QStringLiteral("Powtórka ostatniej gry w ten projekt"));
  connect(saveGameButton, &QToolButton::clicked, this, &DesignerWindow::saveDesignGame);
  connect(watchGameButton, &QToolButton::clicked, this, &DesignerWindow::watchDesignGame);
}

void DesignerWindow::takeDesignGame(const std::string& mazeText) {
  if (!testGames_) return;
  if (std::optional<Replay> game = testGames_->lastDesignGame()) {
    designGame_ = std::move(game);
    designGameMaze_ = mazeText;
  }
  showDesignGameButtons();
}

void DesignerWindow::forgetDesignGame() {
  designGame_.reset();
  designGameMaze_.clear();
  showDesignGameButtons();
}

void DesignerWindow::showDesignGameButtons() {
  const bool have = editing_ && designGame_.has_value();
  saveGameButton->setVisible(have);
  watchGameButton->setVisible(have);
  layoutParts();
}

namespace {
// The maze in the file `name` as the designer would write it; empty when it cannot be read.
std::string mazeOnDisk(const QString& name) {
  MazeFile maze;
  std::string error;
  if (!readMazeFile(QFile::encodeName(name).toStdString(), maze, error)) return {};
  return formatMaze(maze);
}
}  // namespace

// A replay beside the design's file must be a game of that file: played on anything else, it
// would tell a different story than the maze it is found with. So it is saved beside the file
// only when the game was played on the maze the file holds; a game of the design's unsaved
// changes asks to save the design first ("Nie", the default, writes nothing), and a game of an
// earlier state that was never saved is refused.
bool DesignerWindow::designGameFitsFile() {
  const QString file = designFileName();
  if (file.isEmpty() || mazeOnDisk(file) == designGameMaze_) return true;
  if (designGameMaze_ != formatMaze(model_.content())) {
    app_.dialogs->information(
        this, QStringLiteral("Ta gra toczyła się na wcześniejszej wersji projektu, której nie ma "
                             "w pliku %1, więc jej przebieg nie pasowałby do tego pliku.\n\n"
                             "Zagraj jeszcze raz (Graj), aby zapisać przebieg tego projektu.")
                  .arg(QFileInfo(file).fileName()));
    return false;
  }
  if (!app_.dialogs->questionLosingWork(
          this, QStringLiteral("Ta gra toczyła się na projekcie z niezapisanymi zmianami: plik "
                               "%1 ich nie ma, więc przebieg nie pasowałby do niego.\n\n"
                               "Zapisać najpierw projekt do pliku %1?")
                    .arg(QFileInfo(file).fileName())))
    return false;
  return saveDesign() && mazeOnDisk(file) == designGameMaze_;
}

void DesignerWindow::saveDesignGame() {
  if (!app_.dialogs || !designGame_) return;
  finishStep();
  if (!designGameFitsFile()) return;
  // <design>.in beside the design's file; a design never saved suggests the home folder.
  const QFileInfo design(designFileName());
  const bool ownFolder = !designFileName().isEmpty() && QFileInfo(design.absolutePath()).isWritable();
  const QString folder = ownFolder ? design.absolutePath() : QDir::homePath();
  const QString base = ownFolder ? design.completeBaseName() : QStringLiteral("przebieg");
  const QString chosen = app_.dialogs->getSaveFileName(
      this, folder + QLatin1Char('/') + base + QStringLiteral(".in"),
      QStringLiteral("Przebieg (*.in)"), QStringLiteral("in"));
  if (chosen.isEmpty()) return;
  std::string error;
  const std::string comment = designFileName().isEmpty()
                                  ? std::string("nowy projekt")
                                  : design.fileName().toStdString();
  if (!writeReplayFile(chosen.toStdString(), *designGame_, comment, error))
    app_.dialogs->error(this, QString::fromStdString(error));
}

void DesignerWindow::watchDesignGame() {
  if (!testGames_ || !designGame_) return;
  finishStep();
  const std::string mazeText = designGameMaze_;
  const std::string replayText = formatReplay(*designGame_);
  inTestPhase([this, mazeText, replayText](std::function<void()> finished) {
    testGames_->watchDesign(mazeText, designName(), replayText,
                            [this, mazeText, finished = std::move(finished)] {
                              takeDesignGame(mazeText);
                              finished();
                            });
  });
}
