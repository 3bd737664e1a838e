// The test-phase window. It owns the game's setup values (speed, frame constants, screen size)
// and the steps between choosing a maze file and the end of its game; the game itself runs in
// the board window.
#include "testphase/test_window.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <utility>

#include "desktop/app_context.h"
#include "desktop/failure_text.h"
#include "desktop/help_window.h"
#include "desktop/quit_icon.h"
#include "desktop/user_settings.h"
#include "desktop/widget_style.h"
#include "rules/player.h"
#include "maze/maze_file.h"
#include "testphase/board_window.h"
#include "testphase/keyboard_keeper.h"
#include "testphase/maze_sets.h"
#include "testphase/play_progress.h"
#include "testphase/play_settings.h"

namespace {

// `path` in at most `width` pixels: whole if it fits, else with the middle of its folders left
// out ("/home/…/Maze/1-pierwsze-kroki/01-first-steps.maz"), the file name kept; only a file name
// too long by itself loses its own middle.
QString elidedPath(const QFontMetrics& metrics, const QString& path, int width) {
  if (metrics.horizontalAdvance(path) <= width) return path;
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const QString name = path.mid(slash + 1);
  const int folderRoom = width - metrics.horizontalAdvance(QLatin1Char('/') + name);
  if (slash < 0 || folderRoom < metrics.horizontalAdvance(QStringLiteral("…")))
    return metrics.elidedText(name, Qt::ElideMiddle, width);
  return metrics.elidedText(path.left(slash), Qt::ElideMiddle, folderRoom) + path.mid(slash);
}

}  // namespace

void ButtonCountDisplay::setCountText(const std::string& text) {
  if (button_) button_->setText(QString::fromStdString(text));
}

void ButtonCountDisplay::setCountColour(Rgb colour) {
  if (button_) setTextColour(button_, QColor(colour.r, colour.g, colour.b));
}

TestWindow::TestWindow(AppContext& app, QWidget* parent)
    : QDialog(parent), app_(app), sounds_(app.names.soundFolder()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Pebbrix: Faza testowa"));

  makeTopRow();
  makeSecondRow();
  connectControls();
  count_.setButton(diamondCount);
  app_.game.setCountDisplay(&count_);
  app_.game.setListener(&sounds_);
  // A failure in the creation is reported; the window is there all the same.
  guarded(&TestWindow::setInitialState);
}

TestWindow::~TestWindow() {
  app_.game.setCountDisplay(nullptr);
  app_.game.setListener(nullptr);
}

void TestWindow::setBoardWindow(BoardWindow* board) {
  board_ = board;
  keeper_ = board ? std::make_unique<KeyboardKeeper>(*this, *board) : nullptr;
  if (!board) return;
  board->setFrameDelay(app_.game.frameDelayMs());
  connectPlayControls(board);
  connectHint();
  // What a frame did is heard as it is shown.
  connect(board, &BoardWindow::framePresented, this, [this] { sounds_.playPending(); });
  connect(board, &BoardWindow::gameEnded, this, [this] {
    try {
      finishGame();
    } catch (...) {
      // Whatever happened, the window keeps its controls, and the player hears what it was.
      warn(QStringLiteral("Błąd po zakończeniu gry: ") + currentFailure());
    }
  });
}

void TestWindow::guarded(void (TestWindow::*handler)()) {
  // No exception may leave a Qt event handler.
  try {
    (this->*handler)();
  } catch (...) {
    warn(currentFailure());
  }
}

void TestWindow::setInitialState() {
  importButton->hide();
  solveButton->hide();  // it would start a game before any maze was prepared
  resize(510, 148);  // taller than the designed 90: three free rows below for the new controls
  diamondCount->hide();
  speedLabel->show();
  app_.names.sizeText = QStringLiteral("32");
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenSize = screen ? screen->size() : QSize(800, 600);
  screenWidth = static_cast<std::uint16_t>(screenSize.width());
  screenHeight = static_cast<std::uint16_t>(screenSize.height());
  // The open dialog starts in mazeFolder, read when it is shown.
  move(0, 0);
  setSlowdown(6);  // a pause of 30 ms between frames
}

bool TestWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) onActivated();
  return QDialog::event(event);
}

void TestWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Some platforms activate a window only once it is on the screen, others not at all; the
  // record is read when the window opens either way.
  onActivated();
  if (!shownOnce_) {
    shownOnce_ = true;
    openButton->setFocus();
  }
}

void TestWindow::onActivated() {
  std::string path, error;
  const bool read = readLastFileRecord(app_.names.lastSavePath.toStdString(), path, error);
  // A record that is there but cannot be read (a folder in its place) is reported once; the
  // box would otherwise come back with every activation it causes.
  if (!error.empty() && recordError_ != QString::fromStdString(error) && app_.dialogs) {
    recordError_ = QString::fromStdString(error);
    // One word about the record is enough: not a second one when writing it failed already.
    if (!lastFileWarned_) app_.dialogs->error(this, recordError_);
  }
  if (error.empty()) recordError_.clear();
  if (read) app_.names.lastFileName = QString::fromStdString(path);
  if (!designName_.isEmpty()) {
    showMazeName();
  } else if (read) {
    showLastMaze(app_.names.lastFileName);
    lastMazeLabel->show();
  } else {
    reopenButton->hide();
    lastMazeLabel->hide();
    wonMark->hide();
  }
  // A click on "bmpSav" during a game first activates this window; hiding the button then would
  // swallow the click, so it stays while the game runs.
  if (!board_ || !board_->gameRunning()) saveBitmapButton->hide();
}

bool TestWindow::readMaze() {
  std::string error;
  if (app_.game.loadMaze(app_.names.lastFileName.toStdString(), error)) return true;
  if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(error));
  return false;
}

// A game in progress is never replaced by another: the buttons that start one are hidden while it
// runs, and these say no to a click that reaches them all the same.
void TestWindow::openMaze() {
  if (!app_.dialogs || !board_ || board_->gameRunning()) return;
  const QString chosen = app_.dialogs->getOpenFileName(this, app_.names.mazeFolder,
                                                       QStringLiteral("Maze (*.maz)"),
                                                       QStringLiteral("maz"));
  if (chosen.isEmpty()) return;
  openMazeFile(chosen);
}

void TestWindow::openMazeFile(const QString& chosen) {
  if (!app_.dialogs || !board_ || board_->gameRunning()) return;
  // The record names the file only once it has been read, so that a broken file never replaces
  // the name of a good one.
  std::string error;
  if (!app_.game.loadMaze(chosen.toStdString(), error)) {  // loaded and prepared; no game yet
    app_.dialogs->error(this, QString::fromStdString(error));
    return;
  }
  rememberLastFile(chosen);
  app_.names.lastFileName = chosen;
  designName_.clear();
  showLastMaze(chosen);
  preparedMaze_ = chosen;
  setUpBoard();
  saveBitmapButton->show();
  playedFile_ = chosen;
  playMaze();
}

// The record of the last file is a convenience: when it cannot be written the player is told once
// (the box names the file) and the game starts all the same; this run still knows the file.
void TestWindow::rememberLastFile(const QString& chosen) {
  std::string error;
  makeRecordFolder(app_.names);
  if (writeLastFileRecord(app_.names.lastSavePath.toStdString(), chosen.toStdString(), error)) {
    lastFileWarned_ = false;
    return;
  }
  // A record that could not be read was reported already; that report covers this too.
  if (std::exchange(lastFileWarned_, true) || !recordError_.isEmpty()) return;
  warn(QString::fromStdString(error) + QStringLiteral("\nGra toczy się dalej, ale ten plik nie zostanie "
                                     "zapamiętany jako ostatni."));
}

void TestWindow::reopenLastMaze() {
  if (app_.names.lastFileName.isEmpty() || !board_ || board_->gameRunning()) return;
  if (!readMaze()) return;
  preparedMaze_ = app_.names.lastFileName;
  setUpBoard();
  saveBitmapButton->show();
  playedFile_ = app_.names.lastFileName;
  designName_.clear();
  showMazeName();
  playMaze();
}

// The label names what is played: a design of the designer by its own name, never the file
// played before it; otherwise the last maze file.
void TestWindow::showMazeName() {
  if (designName_.isEmpty()) {
    showLastMaze(app_.names.lastFileName);
    return;
  }
  wonMark->hide();
  showPathRow(designName_, false);
  lastMazeLabel->show();
}

void TestWindow::showLastMaze(const QString& path) {
  wonMark->setText(playSettings::wonOnlyWithHint(path) ? QStringLiteral("wygrana z podpowiedzią")
                                                       : QStringLiteral("wygrana"));
  wonMark->adjustSize();
  const bool won = playSettings::won(path);
  wonMark->setVisible(won);
  showPathRow(path, won);
}

// The row left of "bmpSav"'s column: the path, and the won mark right after it. A path too long
// for what the mark leaves loses the middle of its folders, never its file name; the tooltip
// has it whole.
void TestWindow::showPathRow(const QString& path, bool withWonMark) {
  constexpr int kRowEnd = 428, kGap = 8;
  const int room =
      kRowEnd - lastMazeLabel->x() - (withWonMark ? wonMark->width() + kGap : 0);
  lastMazeLabel->setText(elidedPath(lastMazeLabel->fontMetrics(), path, room));
  lastMazeLabel->setToolTip(path);
  lastMazeLabel->adjustSize();
  lastMazeLabel->resize(std::min(lastMazeLabel->width(), room), lastMazeLabel->height());
  wonMark->move(lastMazeLabel->x() + lastMazeLabel->width() + kGap, lastMazeLabel->y());
}

void TestWindow::playNextMaze() {
  if (nextMaze_.isEmpty()) return;
  const QString next = nextMaze_;
  openMazeFile(next);
}

void TestWindow::offerNextMaze(const QString& played) {
  // Only after a maze file was won, and only when its folder has a maze after it.
  nextMaze_ = !played.isEmpty() && app_.game.won() ? nextMazeAfter(played) : QString();
  if (nextMaze_.isEmpty()) {
    nextMazeButton->hide();
    return;
  }
  const QString name = QFileInfo(nextMaze_).completeBaseName();
  const QString caption = QStringLiteral("Dalej: ") + name;
  nextMazeButton->setText(nextMazeButton->fontMetrics().elidedText(caption, Qt::ElideRight,
                                                                   nextMazeButton->width() - 8));
  nextMazeButton->setToolTip(nextMaze_);
  nextMazeButton->show();
}

void TestWindow::chooseZoom(int zoom) {
  zoom = std::clamp(zoom, 0, 3);
  warn(playSettings::setZoom(zoom));
  zoomChooser->setCurrentIndex(zoom);
  if (!board_) return;
  fitBoardWindow();
  if (board_->gameRunning() && keeper_) keeper_->returnKeyboard();
}

// The board's zoom, the one the player chose or with "Auto" the largest at which this maze shows
// whole, and the places of both windows, by one rule whatever started the game: this window
// stays where the player put it unless only moving it up lets the whole board show.
void TestWindow::fitBoardWindow() {
  const int chosen = playSettings::zoom();
  zoomChooser->setCurrentIndex(chosen);
  const BoardArrangement arranged = board_->arrangement(chosen);
  if (arranged.testWindowAt != frameGeometry().topLeft()) move(arranged.testWindowAt);
  board_->setZoom(arranged.zoom);
}

// The window's part of the preparation of the maze the game loaded: the count, the windows'
// places, and the board picture made anew at the maze's size with the maze drawn on it.
void TestWindow::setUpBoard() {
  diamondCount->setText(QString::number(app_.game.world().diamondsToCollect));
  fitBoardWindow();
  board_->drawBoardAnew();
  solveButton->hide();
}

void TestWindow::playMaze() {
  if (!board_ || board_->gameRunning()) return;
  // Each game gets a seed of its own, so that its replay can carry it.
  app_.game.start(app_.dialogs ? app_.dialogs->clockSeed() : 0);
  lastGameMaze_ = preparedMaze_;
  runStartedGame();
}

void TestWindow::runStartedGame() {
  count_.setCountColour(kCountRed);
  solveButton->hide();
  diamondCount->show();
  speedLabel->show();
  openButton->hide();
  reopenButton->hide();
  updateReplayButtons(true);
  nextMazeButton->hide();
  board_->showAndPlay();
  updatePlayControls();
  updateHintButton();
  // A game that could not start (it ended before its first frame) is finished at once.
  if (!board_->gameRunning()) finishGame();
}

void TestWindow::finishGame() {
  diamondCount->hide();
  speedLabel->show();
  board_->close();
  // "bmpSav" goes as after every game, not only when this window is activated anew: a window
  // manager may have activated it already, while the board closed with its × was still ending
  // the game, and then nothing activates it again.
  saveBitmapButton->hide();
  openButton->show();
  reopenButton->show();
  reopenButton->setFocus();
  updateReplayButtons();
  updatePlayControls();
  updateHintButton();
  // A design played from the designer is no file: it is neither marked won nor followed.
  const QString played = std::exchange(playedFile_, QString());
  try {
    if (!played.isEmpty() && app_.game.won()) {
      warn(playSettings::setWon(played, app_.game.hinted()));
      const Replay& game = app_.game.lastGame();
      warn(playProgress::recordWin(played, game.ticks.value_or(0), game));
    }
    showMazeName();
    offerNextMaze(played);
  } catch (...) {
    warn(QStringLiteral("Nie udało się zapamiętać tej gry: ") + currentFailure());
  }
  if (nextMazeButton->isVisible()) nextMazeButton->setFocus();
  activateWindow();
  // Whoever started the game from outside (the designer) hears of its end last.
  if (auto after = std::exchange(afterGame_, nullptr)) after();
}

int TestWindow::slowdown() const { return app_.game.slowdown(); }

void TestWindow::setSlowdown(int slowdown) {
  app_.game.setSlowdown(slowdown);
  showSpeed();
}

void TestWindow::showSpeed() {
  if (board_) board_->setFrameDelay(app_.game.frameDelayMs());
  speedLabel->setText(speedText(app_.game.slowdown()));
  speedLabel->adjustSize();
}

// The switch takes effect at once, during a game too, and is remembered for the next run.
void TestWindow::switchSound(bool on) {
  sounds_.setEnabled(on);
  warn(userSettings::setValue(soundKey(), on));
}

// A warning that does not stop the player: during a game it waits in a box of its own, so that
// the game never waits for it.
void TestWindow::warn(const QString& text) {
  if (text.isEmpty() || !app_.dialogs) return;
  if (board_ && board_->gameRunning())
    app_.dialogs->inform(this, text, [] {});
  else
    app_.dialogs->error(this, text);
}

void TestWindow::raiseSlowdown() {
  setSlowdown(app_.game.slowdown() + 1);
}

void TestWindow::lowerSlowdown() {
  setSlowdown(app_.game.slowdown() - 1);
}

void TestWindow::saveBitmap() {
  const QString& last = app_.names.lastFileName;
  if (last.isEmpty() || !board_) return;
  const QFileInfo info(last);
  const QString name = info.fileName();
  const QString target = info.path() + QLatin1Char('/') +
                         name.left(std::max(0, static_cast<int>(name.size()) - 4)) +
                         QStringLiteral(".BMP");
  // Encoded in memory, then written by the program's one writer: a temporary beside the old
  // bitmap renamed over it, so a failed save leaves it whole.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  std::string error;
  if (!board_->boardPicture().save(&buffer, "BMP"))
    error = "Nie można zapisać pliku \"" + target.toStdString() + "\".";
  else
    writeFileReplacing(target.toStdString(), std::string_view(bytes.constData(), bytes.size()),
                       error);
  if (!error.empty() && app_.dialogs) app_.dialogs->error(this, QString::fromStdString(error));
}

void TestWindow::quit() {
  app_.game.quit();  // a game in progress records its quit and ends after its frame
  if (board_) board_->setPaused(false);
  close();
}

void TestWindow::closeEvent(QCloseEvent* event) {
  // However the window is closed, a game in progress ends quietly at the end of its frame.
  if (board_ && board_->gameRunning()) {
    app_.game.quit();
    board_->setPaused(false);
  }
  QDialog::closeEvent(event);
}

void TestWindow::keyPressEvent(QKeyEvent* event) {
  // Escape does not close this window; only the quit button and the title bar do.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
