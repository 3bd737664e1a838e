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
  QtBoardPlatform(TForm_pct& board, Dialogs* dialogs) : board_(board), dialogs_(dialogs) {}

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
  TForm_pct& board_;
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

TForm_pct::TForm_pct(AppContext& app, TForm1& testWindow, QWidget* parent)
    : QWidget(parent, Qt::Window),
      app_(app),
      testWindow_(testWindow),
      canvas_(&board_, &app.pictures),
      platform_(std::make_unique<QtBoardPlatform>(*this, app.dialogs)) {
  setObjectName(QStringLiteral("Form_pct"));
  setWindowTitle(QStringLiteral("Game : Solve"));
  setFocusPolicy(Qt::StrongFocus);

  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  ScrollBox1->setBackgroundRole(QPalette::Dark);
  ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The arrow keys steer the player; they must not scroll the box.
  ScrollBox1->setFocusPolicy(Qt::NoFocus);
  Image = new BoardImage(board_, ScrollBox1);
  ScrollBox1->setWidget(Image);
  ScrollBox1->setWidgetResizable(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ScrollBox1);
  connect(Image, &BoardImage::pressed, this, &TForm_pct::ImageMouseDown);
  app_.game.canvas = &canvas_;
  app_.game.platform = platform_.get();

  // A failure in the creation is reported; the window is there all the same.
  try {
    FormCreate();
  } catch (const std::exception& e) {
    if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(e.what()));
  } catch (...) {
  }
}

TForm_pct::~TForm_pct() {
  if (app_.game.canvas == &canvas_) app_.game.canvas = nullptr;
  if (app_.game.platform == platform_.get()) app_.game.platform = nullptr;
}

void TForm_pct::FormCreate() {
  GameState& g = app_.game;
  Empty_lab();
  g.pushWaiting = false;
  g.centred = false;
}

void TForm_pct::Empty_lab() {
  GameState& g = app_.game;
  g.motion.fill(g.maxX, g.maxY, 0);
  g.claims.fill(g.maxX, g.maxY, 0);
  g.impact.fill(g.maxX, g.maxY, 0);
  newBoardPicture(g.tileSize * (g.maxX + 1), g.tileSize * (g.maxY + 1));
  g.keyboardMode = false;
  testWindow_.Solve_bt->hide();
  g.frameCounter = static_cast<std::uint8_t>(g.framesPerTick - g.frameStep);
}

void TForm_pct::newBoardPicture(int width, int height) {
  board_ = QImage(width, height, QImage::Format_RGB32);
  board_.fill(Qt::white);
  canvas_.takeDirty();
  Image->pictureChanged();
  ScrollBox1->horizontalScrollBar()->setValue(0);
  ScrollBox1->verticalScrollBar()->setValue(0);
}

void TForm_pct::setOuterSize(int width, int height) {
  outerSize_ = QSize(width, height);
  applyOuterSize();
}

void TForm_pct::applyOuterSize() {
  if (!outerSize_.isValid()) return;
  const int width = outerSize_.width(), height = outerSize_.height();
  // The frame is known only once the window is on the screen; showAndPlay applies it again.
  QMargins frame;
  if (QWindow* window = windowHandle()) frame = window->frameMargins();
  resize(std::max(1, width - frame.left() - frame.right()),
         std::max(1, height - frame.top() - frame.bottom()));
}

void TForm_pct::CentreBoardWindow() {
  GameState& g = app_.game;
  if (g.centred) return;
  g.centred = true;
  int top = (static_cast<int>(testWindow_.screenHeight) - frameGeometry().height()) / 2 - 20;
  if (top < 10) top = 0;
  move(0, top);
}

void TForm_pct::showAndPlay() {
  show();
  applyOuterSize();
  raise();
  activateWindow();
  setFocus();
  FormActivate();
}

void TForm_pct::FormActivate() {
  // Showing the window and switching back to it both activate it; only the first runs a game,
  // the others would nest a second loop inside the first.
  if (running_) return;
  running_ = true;
  CentreBoardWindow();
  try {
    ::FormActivate(app_.game);
  } catch (...) {
    // The loop swallows its own failures; this only guards the closing message.
  }
  running_ = false;
}

void TForm_pct::present() {
  keepPlayerInView();
  const QRect dirty = canvas_.takeDirty();
  if (!dirty.isEmpty()) Image->repaint(dirty);
}

void TForm_pct::keepPlayerInView() {
  const GameState& g = app_.game;
  const QSize view = ScrollBox1->viewport()->size();
  if (Image->width() <= view.width() && Image->height() <= view.height()) return;
  const int cell = g.tileSize;
  // Keep a few cells between the player and the edge, but never more than half the view, or
  // the box would swing from one side to the other.
  const int marginX = std::clamp((view.width() - cell) / 2, 0, 3 * cell);
  const int marginY = std::clamp((view.height() - cell) / 2, 0, 3 * cell);
  ScrollBox1->ensureVisible(cell * g.playerX + cell / 2, cell * g.playerY + cell / 2,
                            marginX + cell / 2, marginY + cell / 2);
}

void TForm_pct::keyPressEvent(QKeyEvent* event) {
  // Keys count only while a game runs; between games the state must not change.
  if (running_) {
    try {
      FormKeyDown(app_.game, keyFor(event->key()));
    } catch (...) {
    }
  }
  event->accept();
}

void TForm_pct::ImageMouseDown(int x, int y) {
  if (!running_) return;
  try {
    ::ImageMouseDown(app_.game, x, y);
  } catch (...) {
  }
}

void TForm_pct::closeEvent(QCloseEvent* event) {
  // Closing the board during a game ends that game as the quit button would, without the
  // closing message; the test window stays open.
  if (running_) {
    app_.game.gameOver = true;
    app_.game.quietEnd = true;
  }
  event->accept();
}
