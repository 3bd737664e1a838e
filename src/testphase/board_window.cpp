// The board window. The game itself runs in the core; this window gives it a picture to draw
// on, forwards keys and clicks, and realises the frame loop's four platform operations with Qt.
#include "testphase/board_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <exception>

#include "app/app_context.h"
#include "game/frame_loop.h"
#include "game/player.h"
#include "testphase/test_window.h"

namespace {

class QtBoardPlatform : public Platform {
 public:
  QtBoardPlatform(BoardWindow& board, Dialogs* dialogs) : board_(board), dialogs_(dialogs) {}

  void deliverEvents() override { QCoreApplication::processEvents(); }
  void present() override { board_.present(); }
  // Waits in an event loop of its own, so the windows keep painting; keys, clicks and the other
  // windows' buttons wait for the top of the next frame, the only place the game takes them.
  void sleep(int milliseconds) override {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  void showMessage(const std::string& text) override {
    if (dialogs_) dialogs_->information(&board_, QString::fromStdString(text));
  }

 private:
  BoardWindow& board_;
  Dialogs* dialogs_;
};

Key keyFor(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Escape: return Key::Escape;
    default: return Key::Other;
  }
}

}  // namespace

BoardImage::BoardImage(const QImage& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
  setObjectName(QStringLiteral("Image"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  pictureChanged();
}

void BoardImage::pictureChanged() {
  setFixedSize(picture_.size());
  update();
}

void BoardImage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
}

void BoardImage::mousePressEvent(QMouseEvent* event) {
  // Picture coordinates: the image sits at the top-left of the scrolled area, so the widget's
  // own coordinates are the picture's whatever the scroll position.
  const QPoint at = event->position().toPoint();
  emit pressed(at.x(), at.y());
  event->accept();
}

BoardWindow::BoardWindow(AppContext& app, TestWindow& testWindow, QWidget* parent)
    : QWidget(parent, Qt::Window),
      app_(app),
      testWindow_(testWindow),
      canvas_(&board_, &app.pictures),
      platform_(std::make_unique<QtBoardPlatform>(*this, app.dialogs)) {
  setObjectName(QStringLiteral("Form_pct"));
  setWindowTitle(QStringLiteral("Game : Solve"));
  setFocusPolicy(Qt::StrongFocus);

  scrollBox = new QScrollArea(this);
  scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
  scrollBox->setFrameShape(QFrame::NoFrame);
  scrollBox->setBackgroundRole(QPalette::Dark);
  scrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The arrow keys steer the player; they must not scroll the box.
  scrollBox->setFocusPolicy(Qt::NoFocus);
  boardImage = new BoardImage(board_, scrollBox);
  scrollBox->setWidget(boardImage);
  scrollBox->setWidgetResizable(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scrollBox);
  connect(boardImage, &BoardImage::pressed, this, &BoardWindow::onBoardPressed);
  app_.game.canvas = &canvas_;
  app_.game.platform = platform_.get();

  // A failure in the creation is reported; the window is there all the same.
  try {
    setInitialState();
  } catch (const std::exception& e) {
    if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(e.what()));
  } catch (...) {
  }
}

BoardWindow::~BoardWindow() {
  if (app_.game.canvas == &canvas_) app_.game.canvas = nullptr;
  if (app_.game.platform == platform_.get()) app_.game.platform = nullptr;
}

void BoardWindow::setInitialState() {
  GameState& g = app_.game;
  prepareBoard();
  g.pushWaiting = false;
  g.centred = false;
}

void BoardWindow::prepareBoard() {
  GameState& g = app_.game;
  g.motion.fill(g.maxX, g.maxY, 0);
  g.claims.fill(g.maxX, g.maxY, 0);
  g.impact.fill(g.maxX, g.maxY, 0);
  newBoardPicture(g.tileSize * (g.maxX + 1), g.tileSize * (g.maxY + 1));
  g.keyboardMode = false;
  testWindow_.solveButton->hide();
  g.frameCounter = static_cast<std::uint8_t>(g.framesPerTick - g.frameStep);
}

void BoardWindow::newBoardPicture(int width, int height) {
  board_ = QImage(width, height, QImage::Format_RGB32);
  board_.fill(Qt::white);
  canvas_.takeDirty();
  boardImage->pictureChanged();
  scrollBox->horizontalScrollBar()->setValue(0);
  scrollBox->verticalScrollBar()->setValue(0);
}

void BoardWindow::setOuterSize(int width, int height) {
  outerSize_ = QSize(width, height);
  applyOuterSize();
}

void BoardWindow::applyOuterSize() {
  if (!outerSize_.isValid()) return;
  const int width = outerSize_.width(), height = outerSize_.height();
  // The frame is known only once the window is on the screen; showAndPlay applies it again.
  QMargins frame;
  if (QWindow* window = windowHandle()) frame = window->frameMargins();
  resize(std::max(1, width - frame.left() - frame.right()),
         std::max(1, height - frame.top() - frame.bottom()));
}

void BoardWindow::centreOnScreen() {
  GameState& g = app_.game;
  if (g.centred) return;
  g.centred = true;
  int top = (static_cast<int>(testWindow_.screenHeight) - frameGeometry().height()) / 2 - 20;
  if (top < 10) top = 0;
  move(0, top);
}

void BoardWindow::showAndPlay() {
  show();
  applyOuterSize();
  raise();
  activateWindow();
  setFocus();
  runGame();
}

void BoardWindow::runGame() {
  // Showing the window and switching back to it both activate it; only the first runs a game,
  // the others would nest a second loop inside the first.
  if (running_) return;
  running_ = true;
  centreOnScreen();
  std::string failure;
  try {
    failure = app_.session.run(*platform_);
  } catch (...) {
    failure = "nieznany błąd";  // the loop returns its own failures; this guards "Koniec"
  }
  running_ = false;
  if (!failure.empty() && app_.dialogs)
    app_.dialogs->error(this, QStringLiteral("Gra przerwana przez błąd: ") +
                                  QString::fromStdString(failure));
}

void BoardWindow::present() {
  keepPlayerInView();
  const QRect dirty = canvas_.takeDirty();
  if (!dirty.isEmpty()) boardImage->repaint(dirty);
  // What the frame did is heard as it is shown.
  testWindow_.sounds().playPending();
}

void BoardWindow::keepPlayerInView() {
  const GameState& g = app_.game;
  const QSize view = scrollBox->viewport()->size();
  if (boardImage->width() <= view.width() && boardImage->height() <= view.height()) return;
  const int cell = g.tileSize;
  // Keep a few cells between the player and the edge, but never more than half the view, or
  // the box would swing from one side to the other.
  const int marginX = std::clamp((view.width() - cell) / 2, 0, 3 * cell);
  const int marginY = std::clamp((view.height() - cell) / 2, 0, 3 * cell);
  scrollBox->ensureVisible(cell * g.playerX + cell / 2, cell * g.playerY + cell / 2,
                            marginX + cell / 2, marginY + cell / 2);
}

void BoardWindow::keyPressEvent(QKeyEvent* event) {
  // Keys count only while a game runs; between games the state must not change. The session
  // takes them at the top of a frame and records them, or ignores them while a replay is watched.
  if (running_) {
    try {
      app_.session.key(keyFor(event->key()));
    } catch (...) {
    }
  }
  event->accept();
}

void BoardWindow::onBoardPressed(int x, int y) {
  if (!running_) return;
  try {
    app_.session.click(x, y);
  } catch (...) {
  }
}

void BoardWindow::closeEvent(QCloseEvent* event) {
  // Closing the board during a game ends that game as the quit button would, without the
  // closing message; the test window stays open. A replay being watched ends the same way.
  if (running_) app_.session.quit();
  event->accept();
}
