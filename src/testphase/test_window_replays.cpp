// The test window's replays: saving the last game, watching it again, watching a replay file on
// the maze loaded last, and watching a replay on a maze given as text.
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "desktop/app_context.h"
#include "desktop/widget_style.h"
#include "game/replay.h"
#include "maze/maze_file.h"
#include "testphase/board_window.h"
#include "testphase/replay_owner.h"
#include "testphase/test_window.h"

namespace {

QString replayFilter() { return QStringLiteral("Przebieg (*.in)"); }

QPushButton* makeSmallButton(QWidget* parent, const char* name, const QString& text,
                             QRect place) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setAutoDefault(false);
  button->setFont(pixelFont(button, 11));
  button->setFocusPolicy(Qt::ClickFocus);
  return button;
}

}  // namespace

void TestWindow::makeReplayButtons() {
  saveReplayButton = makeSmallButton(panel, "saveReplayButton", QStringLiteral("Zapisz przebieg"),
                                     {64, 90, 120, 22});
  watchReplayButton =
      makeSmallButton(panel, "watchReplayButton", QStringLiteral("Powtórka"), {188, 90, 90, 22});
  openReplayButton = makeSmallButton(panel, "openReplayButton", QStringLiteral("Otwórz przebieg"),
                                     {282, 90, 120, 22});
  connect(saveReplayButton, &QPushButton::clicked, this,
          [this] { guarded(&TestWindow::saveReplay); });
  connect(watchReplayButton, &QPushButton::clicked, this,
          [this] { guarded(&TestWindow::watchLastGame); });
  connect(openReplayButton, &QPushButton::clicked, this,
          [this] { guarded(&TestWindow::openReplay); });
  updateReplayButtons();
}

void TestWindow::updateReplayButtons(bool gameAhead) {
  // A replay never starts inside a running game, nor does the chooser open then: their buttons
  // are off while it runs.
  const bool idle = !gameAhead && !(board_ && board_->gameRunning());
  saveReplayButton->setEnabled(idle && app_.game.hasLastGame());
  watchReplayButton->setEnabled(idle && app_.game.hasLastGame());
  openReplayButton->setEnabled(idle && app_.game.hasPreparedGame());
  if (mazesButton) mazesButton->setEnabled(idle);
}

void TestWindow::saveReplay() {
  // The game being played is not over: its replay is not complete yet.
  if (!app_.dialogs || !app_.game.hasLastGame() || app_.game.running()) return;
  // <maze>.in beside the maze, or in the user's folder when the maze's folder cannot be written.
  const QFileInfo maze(lastGameMaze_);
  const QString base = maze.completeBaseName();
  QString folder = maze.absolutePath();
  // A design never saved ("nowy projekt") has no folder of its own.
  if (lastGameMaze_.isEmpty() || maze.isRelative() || !QFileInfo(folder).isWritable())
    folder = QDir::homePath();
  const QString suggested =
      folder + QLatin1Char('/') + (base.isEmpty() ? QStringLiteral("przebieg") : base) +
      QStringLiteral(".in");
  const QString chosen =
      app_.dialogs->getSaveFileName(this, suggested, replayFilter(), QStringLiteral("in"));
  if (chosen.isEmpty()) return;
  std::string error;
  if (!writeReplayFile(chosen.toStdString(), app_.game.lastGame(),
                       maze.fileName().toStdString(), error))
    app_.dialogs->error(this, QString::fromStdString(error));
}

void TestWindow::watchLastGame() {
  if (!app_.game.hasLastGame()) return;
  const Replay game = app_.game.lastGame();  // a copy: watching it starts a new last game
  watch(game, QStringLiteral("przebieg"));
}

void TestWindow::openReplay() {
  if (!app_.dialogs || !app_.game.hasPreparedGame() || (board_ && board_->gameRunning()))
    return;
  const QString folder = app_.names.lastFileName.isEmpty()
                             ? app_.names.mazeFolder
                             : QFileInfo(app_.names.lastFileName).absolutePath();
  const QString chosen =
      app_.dialogs->getOpenFileName(this, folder, replayFilter(), QStringLiteral("in"));
  if (chosen.isEmpty()) return;
  Replay replay;
  std::string text, error;
  if (!readWholeFile(chosen.toStdString(), text, error) ||
      !parseReplay(text, chosen.toStdString(), replay, error)) {
    app_.dialogs->error(this, QString::fromStdString(error));
    return;
  }
  // What cannot be played at all is refused before anything is asked.
  const World& maze = app_.game.preparedGame();
  if (!replayFitsMaze(replay, chosen.toStdString(), maze.maxX, maze.maxY, kTileSize, error)) {
    app_.dialogs->error(this, QString::fromStdString(error));
    return;
  }
  if (!replayMayPlayOnPreparedMaze(text, chosen)) return;
  watch(replay, chosen);
}

// A replay knows its maze only by name, not by content: a copied or renamed maze file is the same
// maze under another name, and the replay fits it. So a replay of another maze is not refused;
// the player is asked, and "Nie", the default, plays nothing.
bool TestWindow::replayMayPlayOnPreparedMaze(std::string_view replayText,
                                             const QString& replayPath) {
  const QFileInfo loaded(preparedMaze_);
  // A design never saved has a name but no folder.
  const ReplayOwner owner = replayOwner(replayText, replayPath,
                                        loaded.isAbsolute() ? loaded.absolutePath() : QString());
  const QString loadedName = loaded.fileName();
  if (owner.maze.isEmpty() || loadedName.isEmpty() ||
      owner.maze.compare(loadedName, Qt::CaseInsensitive) == 0)
    return true;
  const QString replayName = QFileInfo(replayPath).fileName();
  const QString why =
      owner.byFirstLine
          ? QStringLiteral("Przebieg %1 zapisano dla labiryntu %2, a wczytany jest labirynt %3.")
          : QStringLiteral("Przebieg %1 nazwą pasuje do labiryntu %2, a wczytany jest labirynt %3.");
  return app_.dialogs->questionLosingWork(
      this, why.arg(replayName, owner.maze, loadedName) +
                QStringLiteral("\nObejrzeć go mimo to na labiryncie %1?").arg(loadedName));
}

bool TestWindow::watch(const Replay& replay, const QString& replayName) {
  if (!board_ || board_->gameRunning() || !app_.game.hasPreparedGame()) return false;
  const World& maze = app_.game.preparedGame();
  std::string error;
  if (!replayFitsMaze(replay, replayName.toStdString(), maze.maxX, maze.maxY, kTileSize,
                      error)) {
    if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(error));
    return false;
  }
  app_.game.prepareAgain();
  setUpBoard();
  const std::uint32_t seed = replay.seed ? *replay.seed
                             : app_.dialogs ? app_.dialogs->clockSeed()
                                            : 0;
  app_.game.watch(replay, seed);
  lastGameMaze_ = preparedMaze_;
  runStartedGame();
  return true;
}

bool TestWindow::watchReplay(const std::string& mazeText, const QString& mazeName,
                             const std::string& replayText) {
  return watchDesign(mazeText, mazeName, replayText, nullptr);
}

bool TestWindow::watchDesign(const std::string& mazeText, const QString& mazeName,
                             const std::string& replayText, std::function<void()> finished) {
  if (!board_ || board_->gameRunning()) {
    if (finished) finished();
    return false;
  }
  // Everything is checked before the maze replaces the one loaded last.
  const QString replayName = QStringLiteral("przebieg");
  Replay replay;
  MazeFile maze;
  std::string error;
  const bool fits = parseReplay(replayText, replayName.toStdString(), replay, error) &&
                    parseMaze(mazeText, mazeName.toStdString(), maze, error) &&
                    replayFitsMaze(replay, replayName.toStdString(), maze.maxX, maze.maxY,
                                   kTileSize, error) &&
                    app_.game.loadMazeText(mazeText, mazeName.toStdString(), error);
  if (!fits) {
    if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(error));
    if (finished) finished();
    return false;
  }
  preparedMaze_ = mazeName;
  designName_ = mazeName;
  showMazeName();
  return playFromOutside([&] { return watch(replay, replayName); }, std::move(finished));
}

