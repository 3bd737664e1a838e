// The test-phase window. It owns the game's setup values (speed, frame constants, screen size)
// and the steps between choosing a maze file and the end of its game; the game itself runs in
// the board window.
#include "testphase/test_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "app/app_context.h"
#include "app/quit_icon.h"
#include "app/widget_style.h"
#include "assets/first_drawing.h"
#include "game/game_setup.h"
#include "game/goal.h"
#include "game/player.h"
#include "maze/maze_file.h"
#include "testphase/board_window.h"

namespace {


QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setAutoDefault(false);
  return button;
}

// Blue 16-pixel captions of the window's action buttons.
void makeBlue(QPushButton* button) {
  button->setFont(pixelFont(button, 16));
  setTextColour(button, QColor(0, 0, 255));
}

}  // namespace

void ButtonCountDisplay::setCountText(const std::string& text) {
  if (button_) button_->setText(QString::fromStdString(text));
}

void ButtonCountDisplay::setCountColour(Rgb colour) {
  if (button_) setTextColour(button_, QColor(colour.r, colour.g, colour.b));
}

TForm1::TForm1(AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Pebbrix: Faza testowa"));

  // Every control sits on one panel that fills the window.
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(Panel1);

  SpButt_quit = new QToolButton(Panel1);
  SpButt_quit->setObjectName(QStringLiteral("SpButt_quit"));
  makeQuitButton(SpButt_quit, 8, 8);

  Relo_lab = makeButton(Panel1, "Relo_lab", QStringLiteral("Otwórz ostatni:"), {64, 8, 137, 25});
  makeBlue(Relo_lab);

  Label_last_opned = new QLabel(Panel1);
  Label_last_opned->setObjectName(QStringLiteral("Label_last_opned"));
  Label_last_opned->move(64, 40);

  BT_diam2coll = makeButton(Panel1, "BT_diam2coll", QStringLiteral("do zebrania"), {192, 8, 97, 25});
  BT_diam2coll->setFont(pixelFont(BT_diam2coll, 16));
  setTextColour(BT_diam2coll, QColor(255, 0, 0));
  BT_diam2coll->setFocusPolicy(Qt::NoFocus);

  Label1 = new QLabel(QStringLiteral("Spowolnienie : 6"), Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  // Bold at the windows' usual 11 pixels, so that "Spowolnienie :40" ends before the arrows.
  Label1->setFont(pixelFont(Label1, 11, true));
  Label1->move(296, 16);
  Label1->adjustSize();

  SpinButton1 = new QWidget(Panel1);
  SpinButton1->setObjectName(QStringLiteral("SpinButton1"));
  SpinButton1->setGeometry(400, 8, 20, 25);
  SpinButton1Up = new QToolButton(SpinButton1);
  SpinButton1Up->setObjectName(QStringLiteral("SpinButton1Up"));
  SpinButton1Up->setArrowType(Qt::UpArrow);
  SpinButton1Up->setGeometry(0, 0, 20, 12);
  SpinButton1Down = new QToolButton(SpinButton1);
  SpinButton1Down->setObjectName(QStringLiteral("SpinButton1Down"));
  SpinButton1Down->setArrowType(Qt::DownArrow);
  SpinButton1Down->setGeometry(0, 12, 20, 13);

  Solve_bt = makeButton(Panel1, "Solve_bt", QStringLiteral("s"), {408, 40, 17, 17});
  Solve_bt->setFocusPolicy(Qt::NoFocus);

  Load_lab = makeButton(Panel1, "Load_lab", QStringLiteral("Otwórz"), {432, 8, 65, 25});
  makeBlue(Load_lab);
  Load_lab->setFocusPolicy(Qt::ClickFocus);  // not a tab stop, though it has the first focus

  Save_BMP = makeButton(Panel1, "Save_BMP", QStringLiteral("bmpSav"), {432, 32, 65, 25});
  makeBlue(Save_BMP);
  Save_BMP->setFocusPolicy(Qt::ClickFocus);

  BB_import = makeButton(Panel1, "BB_import", QStringLiteral("Import"), {296, 40, 49, 17});
  BB_import->setFocusPolicy(Qt::NoFocus);

  connect(SpButt_quit, &QToolButton::clicked, this, [this] { guarded(&TForm1::SpButt_quitClick); });
  connect(Relo_lab, &QPushButton::clicked, this, [this] { guarded(&TForm1::Relo_labClick); });
  connect(Load_lab, &QPushButton::clicked, this, [this] { guarded(&TForm1::open1Click); });
  connect(Save_BMP, &QPushButton::clicked, this, [this] { guarded(&TForm1::Save_BMPClick); });
  connect(Solve_bt, &QPushButton::clicked, this, [this] { guarded(&TForm1::Solve_btClick); });
  connect(SpinButton1Up, &QToolButton::clicked, this,
          [this] { guarded(&TForm1::SpinButton1UpClick); });
  connect(SpinButton1Down, &QToolButton::clicked, this,
          [this] { guarded(&TForm1::SpinButton1DownClick); });

  count_.setButton(BT_diam2coll);
  app_.game.countDisplay = &count_;
  // A failure in the creation is reported; the window is there all the same.
  guarded(&TForm1::FormCreate);
}

TForm1::~TForm1() {
  if (app_.game.countDisplay == &count_) app_.game.countDisplay = nullptr;
}

void TForm1::guarded(void (TForm1::*handler)()) {
  // No exception may leave a Qt event handler.
  try {
    (this->*handler)();
  } catch (const std::exception& e) {
    if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(e.what()));
  } catch (...) {
  }
}

void TForm1::FormCreate() {
  GameState& g = app_.game;
  if (app_.dialogs) g.random.seed(app_.dialogs->clockSeed());  // the lava's chance
  BB_import->hide();
  resize(510, 90);
  g.maxX = 6;
  g.maxY = 6;
  BT_diam2coll->hide();
  Label1->show();
  g.tileSize = 32;
  g.framesPerTick = 16;
  app_.names.sizeText = QStringLiteral("32");
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenSize = screen ? screen->size() : QSize(800, 600);
  screenWidth = static_cast<std::uint16_t>(screenSize.width());
  screenHeight = static_cast<std::uint16_t>(screenSize.height());
  // The open dialog starts in mazeFolder, read when it is shown.
  move(0, 0);
  g.frameDelay = 30;
  slowdown = g.frameDelay / 5;
  g.frameStep = 1;
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Some platforms activate a window only once it is on the screen, others not at all; the
  // record is read when the window opens either way.
  FormActivate();
  if (!shownOnce_) {
    shownOnce_ = true;
    Load_lab->setFocus();
  }
}

void TForm1::FormActivate() {
  std::string path;
  if (readLastFileRecord(app_.names.lastSavePath.toStdString(), path)) {
    app_.names.lastFileName = QString::fromStdString(path);
    Label_last_opned->setText(app_.names.lastFileName);
    Label_last_opned->adjustSize();
    Label_last_opned->show();
  } else {
    Relo_lab->hide();
    Label_last_opned->hide();
  }
  // A click on "bmpSav" during a game first activates this window; hiding the button then would
  // swallow the click, so it stays while the game runs.
  if (!board_ || !board_->gameRunning()) Save_BMP->hide();
}

bool TForm1::readMaze() {
  std::string error;
  if (loadMazeIntoGame(app_.game, app_.names.lastFileName.toStdString(), error)) return true;
  if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(error));
  return false;
}

void TForm1::open1Click() {
  if (!app_.dialogs || !board_) return;
  const QString chosen = app_.dialogs->getOpenFileName(this, app_.names.mazeFolder,
                                                       QStringLiteral("Maze (*.maz)"),
                                                       QStringLiteral("maz"));
  if (chosen.isEmpty()) return;
  GameState& g = app_.game;
  app_.names.lastFileName = chosen;
  Label_last_opned->setText(chosen);
  Label_last_opned->adjustSize();
  // The record names the file even when the maze then fails to read.
  std::string error;
  makeRecordFolder(app_.names);
  if (!writeLastFileRecord(app_.names.lastSavePath.toStdString(), chosen.toStdString(), error)) {
    app_.dialogs->error(this, QString::fromStdString(error));
    return;
  }
  if (!readMaze()) return;
  BT_diam2coll->setText(QString::number(g.diamondsToCollect));
  prepareGame(g);  // counters and flags, cleared layers; no game runs until Solve_btClick
  rozmiar_pct();
  move(0, 0);
  Empty_lab();
  if (!Reload(0, g.maxX, 0, g.maxY)) return;
  Save_BMP->show();
  Solve_btClick();
}

void TForm1::Relo_labClick() {
  if (app_.names.lastFileName.isEmpty() || !board_) return;
  GameState& g = app_.game;
  ClearStepFlags(g);
  if (!readMaze()) return;
  prepareGame(g);
  BT_diam2coll->setText(QString::number(g.diamondsToCollect));
  rozmiar_pct();
  Empty_lab();
  Save_BMP->show();
  if (!Reload(0, g.maxX, 0, g.maxY)) return;
  Solve_btClick();
}

void TForm1::rozmiar_pct() {
  const GameState& g = app_.game;
  const int width = std::min(g.tileSize * (g.maxX + 1) + 12, static_cast<int>(screenWidth));
  const int height = std::min(g.tileSize * (g.maxY + 1) + 31, static_cast<int>(screenHeight));
  board_->setOuterSize(width, height);
}

// The window's part of the preparation; the game's layers, frame counter and step flags were
// prepared by prepareGame.
void TForm1::Empty_lab() {
  const GameState& g = app_.game;
  board_->newBoardPicture(g.tileSize * (g.maxX + 1), g.tileSize * (g.maxY + 1));
  Solve_bt->hide();
}

bool TForm1::Reload(std::uint8_t firstColumn, std::uint8_t lastColumn, std::uint8_t firstRow,
                    std::uint8_t lastRow) {
  QString error;
  const bool drawn = drawCellsFromFiles(board_->boardPicture(), app_.game.cells, firstColumn,
                                        lastColumn, firstRow, lastRow,
                                        app_.names.pictureFolder(), error);
  board_->Image->update();
  if (!drawn && app_.dialogs) app_.dialogs->error(this, error);
  return drawn;
}

void TForm1::Solve_btClick() {
  if (!board_) return;
  startGame(app_.game);
  count_.setCountColour(kCountRed);
  Solve_bt->hide();
  BT_diam2coll->show();
  Label1->show();
  Load_lab->hide();
  Relo_lab->hide();
  try {
    board_->showAndPlay();
  } catch (...) {
    // Whatever happened in the game, the window gets its controls back.
  }
  BT_diam2coll->hide();
  Label1->show();
  board_->close();
  Load_lab->show();
  Relo_lab->show();
  Relo_lab->setFocus();
}

void TForm1::showSpeed() {
  app_.game.frameDelay = 5 * slowdown;
  Label1->setText(QStringLiteral("Spowolnienie :") + QString::number(slowdown));
  Label1->adjustSize();
}

void TForm1::SpinButton1UpClick() {
  slowdown = std::min(slowdown + 1, 40);
  showSpeed();
}

void TForm1::SpinButton1DownClick() {
  slowdown = std::max(slowdown - 1, 1);
  showSpeed();
}

void TForm1::Save_BMPClick() {
  const QString& last = app_.names.lastFileName;
  if (last.isEmpty() || !board_) return;
  const QFileInfo info(last);
  const QString name = info.fileName();
  const QString target = info.path() + QLatin1Char('/') +
                         name.left(std::max(0, static_cast<int>(name.size()) - 4)) +
                         QStringLiteral(".BMP");
  // Written beside the old bitmap and renamed over it, so a failed save leaves it whole.
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly) || !board_->boardPicture().save(&file, "BMP") ||
      !file.commit()) {
    if (app_.dialogs)
      app_.dialogs->error(this, QStringLiteral("Nie można zapisać pliku \"") + target +
                                    QStringLiteral("\": ") + file.errorString() +
                                    QStringLiteral("."));
  }
}

void TForm1::SpButt_quitClick() {
  app_.game.gameOver = true;
  app_.game.quietEnd = true;
  close();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // However the window is closed, a game in progress ends quietly at the end of its frame.
  if (board_ && board_->gameRunning()) {
    app_.game.gameOver = true;
    app_.game.quietEnd = true;
  }
  QDialog::closeEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Escape does not close this window; only the quit button and the title bar do.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
