// The board window. The game itself runs in the core; this window gives it a picture to draw on,
// forwards keys and clicks, and asks for one frame after another from a timer at the pace of the
// slowdown. Between frames everything goes through Qt's own event loop: keys and clicks wait in
// the session for the top of the next frame, and the game's messages are shown without waiting,
// the timer stopped until they are closed.
#include "testphase/board_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <exception>

#include "desktop/app_context.h"
#include "desktop/failure_text.h"
#include "rules/player.h"
#include "testphase/view_follow.h"

namespace {

// How long after the board appears its placement is checked against its real frame.
constexpr int kSettlingMs = 3000;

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
  setFixedSize(picture_.size() * zoom_);
  update();
}

void BoardImage::setZoom(int zoom) {
  zoom_ = std::clamp(zoom, 1, 3);
  pictureChanged();
}

void BoardImage::repaintPicture(const QRect& pictureRect) {
  repaint(QRect(pictureRect.topLeft() * zoom_, pictureRect.size() * zoom_));
}

void BoardImage::paintEvent(QPaintEvent* event) {
  // The picture pixels under the damaged area, each drawn as a zoom × zoom square: nearest
  // neighbour, so the tiles stay crisp.
  const QRect shown = event->rect();
  const QRect source = QRect(QPoint(shown.left() / zoom_, shown.top() / zoom_),
                             QPoint(shown.right() / zoom_, shown.bottom() / zoom_)) &
                       picture_.rect();
  QPainter painter(this);
  if (zoom_ == 1) {
    painter.drawImage(source.topLeft(), picture_, source);
  } else {
    painter.drawImage(source.topLeft() * zoom_,
                      picture_.copy(source).scaled(source.size() * zoom_, Qt::IgnoreAspectRatio,
                                                   Qt::FastTransformation));
  }
  if (!hintPath_.empty()) paintHint(painter);
}

void BoardImage::setHintPath(std::vector<HintStep> path) {
  hintPath_ = std::move(path);
  update();
}

void BoardImage::paintHint(QPainter& painter) const {
  // An arrow from the middle of each cell the player leaves toward the next; the first step,
  // where the player is to start, in a colour of its own and drawn last, over the others.
  const double cell = kTileSize * zoom_;
  painter.setRenderHint(QPainter::Antialiasing);
  for (std::size_t i = hintPath_.size(); i-- > 0;) {
    const HintStep& step = hintPath_[i];
    const QPointF centre((step.x + 0.5) * cell, (step.y + 0.5) * cell);
    const QPointF along(step.direction == 1 ? 1 : step.direction == 3 ? -1 : 0,
                        step.direction == 4 ? 1 : step.direction == 2 ? -1 : 0);
    const QPointF across(-along.y(), along.x());
    const QPointF tail = centre - along * (0.3 * cell), tip = centre + along * (0.38 * cell);
    QPainterPath arrow;
    arrow.moveTo(tail);
    arrow.lineTo(tip - along * (0.12 * cell));
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - along * (0.22 * cell) + across * (0.17 * cell));
    head.lineTo(tip - along * (0.22 * cell) - across * (0.17 * cell));
    head.closeSubpath();
    const QColor fill = i == 0 ? QColor(255, 90, 20) : QColor(255, 225, 40, 230);
    painter.setPen(QPen(QColor(0, 0, 0, 200), 0.16 * cell, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arrow);
    painter.setPen(QPen(QColor(0, 0, 0, 200), 0.05 * cell, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(head);
    painter.setPen(QPen(fill, 0.09 * cell, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arrow);
  }
}

void BoardImage::mousePressEvent(QMouseEvent* event) {
  // The image sits at the top-left of the scrolled area, so the widget's own coordinates are
  // the display's whatever the scroll position; a zoomed pixel maps back to its picture pixel.
  const QPoint at = event->position().toPoint();
  emit pressed(at.x() / zoom_, at.y() / zoom_);
  event->accept();
}

BoardWindow::BoardWindow(AppContext& app, QWidget* anchor, QWidget* parent)
    : QWidget(parent, Qt::Window),
      app_(app),
      anchor_(anchor),
      canvas_(&board_, &app.pictures),
      frameTimer_(new QTimer(this)) {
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
  frameTimer_->setTimerType(Qt::PreciseTimer);
  connect(frameTimer_, &QTimer::timeout, this, &BoardWindow::nextFrame);
  app_.game.setCanvas(&canvas_);
  const World& g = app_.game.world();
  newBoardPicture(kTileSize * (g.maxX + 1), kTileSize * (g.maxY + 1));
}

BoardWindow::~BoardWindow() { app_.game.setCanvas(nullptr); }

void BoardWindow::newBoardPicture(int width, int height) {
  board_ = QImage(width, height, QImage::Format_RGB32);
  board_.fill(Qt::white);
  canvas_.takeDirty();
  boardImage->pictureChanged();
  scrollBox->horizontalScrollBar()->setValue(0);
  scrollBox->verticalScrollBar()->setValue(0);
}

void BoardWindow::drawBoardAnew() {
  const World& g = app_.game.world();
  newBoardPicture(kTileSize * (g.maxX + 1), kTileSize * (g.maxY + 1));
  app_.game.redraw(canvas_);
  canvas_.takeDirty();
  boardImage->update();
}

void BoardWindow::setZoom(int zoom) {
  boardImage->setZoom(zoom);
  applyPlacement();
  if (inGame_) keepPlayerInView();
}

void BoardWindow::setFrameDelay(int milliseconds) {
  frameDelay_ = std::max(0, milliseconds);
  frameTimer_->setInterval(frameDelay_);
}

BoardPlacementInput BoardWindow::placementInput() const {
  BoardPlacementInput in;
  const QScreen* screen = anchor_->screen();
  in.available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
  in.testFrame = anchor_->frameGeometry();
  in.decoration = decoration();
  // The maze's picture size, known before its board picture is made.
  const World& g = app_.game.world();
  in.picture = QSize(kTileSize * (g.maxX + 1), kTileSize * (g.maxY + 1));
  in.zoom = boardImage->zoom();
  in.scrollBarExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return in;
}

QMargins BoardWindow::decoration() const {
  // The window manager's title bar and borders are known once the board is on the screen;
  // before that the test window's, which the same window manager drew, stand in.
  const QWindow* window = windowHandle();
  if (window && isVisible() && !window->frameMargins().isNull()) return window->frameMargins();
  const QRect inner = anchor_->geometry(), outer = anchor_->frameGeometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

BoardArrangement BoardWindow::arrangement(int chosenZoom) const {
  return arrangeBoard(placementInput(), chosenZoom);
}

void BoardWindow::applyPlacement() {
  const BoardPlacementInput in = placementInput();
  const BoardPlacement place = placeBoard(in);
  placedWith_ = in.decoration;
  placedFrame_ = place.frame;
  // Placed by its inside: Qt would put a frame's corner where the frame it last knew says, and
  // a window shown again has not been framed yet.
  setGeometry(place.inside);
}

void BoardWindow::showAndPlay() {
  if (inGame_ || !app_.game.running()) return;
  applyPlacement();
  show();
  // Now the window manager's frame may be known: placed again with it.
  applyPlacement();
  settling_.start();
  raise();
  activateWindow();
  setFocus();
  inGame_ = true;
  failure_.clear();
  messages_.clear();
  frameTimer_->start(frameDelay_);
}

void BoardWindow::showHint(std::vector<HintStep> path) {
  if (!inGame_) return;
  setPaused(true);
  boardImage->setHintPath(std::move(path));
}

void BoardWindow::nextFrame() {
  if (!app_.game.running()) {  // quit between two frames
    endGame();
    return;
  }
  runFrames(app_.game.watching() ? replaySpeed_ : 1);
}

void BoardWindow::take(const GameSession::Frame& frame) {
  for (const std::string& text : frame.messages) messages_.push_back(QString::fromStdString(text));
  if (!frame.closing.empty()) messages_.push_back(QString::fromStdString(frame.closing));
  if (!frame.failure.empty()) failure_ = QString::fromStdString(frame.failure);
}

void BoardWindow::runFrames(int count) {
  try {
    for (int i = 0; i < count; ++i) {
      take(app_.game.frame());
      if (!messages_.empty() || !app_.game.running()) break;
    }
    present();
  } catch (...) {
    fail(currentFailure());
    return;
  }
  afterFrames();
}

void BoardWindow::afterFrames() {
  if (!messages_.empty()) {
    // The game waits for its message as it always did, but the event loop goes on.
    frameTimer_->stop();
    showNextMessage();
  } else if (!app_.game.running()) {
    endGame();
  }
}

void BoardWindow::setPaused(bool paused) {
  // Only a game that still runs can be paused; its last messages are shown all the same.
  paused = paused && inGame_ && app_.game.running();
  if (paused == paused_) return;
  paused_ = paused;
  app_.game.pause(paused_);
  // A hint is shown for the moment the game stands still.
  if (!paused_) boardImage->setHintPath({});
  if (paused_)
    frameTimer_->stop();
  else if (inGame_ && messages_.empty())
    frameTimer_->start(frameDelay_);
  emit pausedChanged(paused_);
}

void BoardWindow::stepReplay() {
  if (!paused_ || !app_.game.watching() || !messages_.empty()) return;
  try {
    for (const GameSession::Frame& frame : app_.game.stepPaused()) take(frame);
    present();
  } catch (...) {
    fail(currentFailure());
    return;
  }
  afterFrames();
}

void BoardWindow::setReplaySpeed(int times) { replaySpeed_ = std::clamp(times, 1, 4); }

void BoardWindow::restarted() {
  if (!inGame_) return;
  messages_.clear();
  failure_.clear();
  setPaused(false);
  keepPlayerInView();
  frameTimer_->start(frameDelay_);
}

void BoardWindow::showNextMessage() {
  if (messages_.empty()) {
    if (app_.game.running()) {
      if (!paused_) frameTimer_->start(frameDelay_);
    } else {
      endGame();
    }
    return;
  }
  const QString text = messages_.front();
  messages_.pop_front();
  if (!app_.dialogs) {
    showNextMessage();
    return;
  }
  try {
    app_.dialogs->inform(this, text, [this] { showNextMessage(); });
  } catch (...) {
    fail(currentFailure());
  }
}

void BoardWindow::fail(const QString& reason) {
  // A failure ends the game as a quit does, without its closing message, and is reported.
  app_.game.quit();
  messages_.clear();
  failure_ = reason;
  endGame();
}

void BoardWindow::endGame() {
  frameTimer_->stop();
  if (!inGame_) return;
  inGame_ = false;
  setPaused(false);
  if (!failure_.isEmpty() && app_.dialogs)
    app_.dialogs->error(this, QStringLiteral("Gra przerwana przez błąd: ") + failure_);
  emit gameEnded();
}

void BoardWindow::present() {
  // A window manager frames the window and reports the frames of both windows only some time
  // after it appeared, and may put it elsewhere meanwhile: until that has settled, the window is
  // placed again whenever its real frame is not where it belongs. Later the player may move it.
  const bool settling = settling_.isValid() && settling_.elapsed() < kSettlingMs;
  if (decoration() != placedWith_ ||
      (settling && isVisible() && (frameGeometry() != placedFrame_ ||
                                   placeBoard(placementInput()).frame != placedFrame_)))
    applyPlacement();
  keepPlayerInView();
  const QRect dirty = canvas_.takeDirty();
  if (!dirty.isEmpty()) boardImage->repaintPicture(dirty);
  // What the frame did is heard as it is shown.
  emit framePresented();
}

void BoardWindow::keepPlayerInView() {
  const World& g = app_.game.world();
  const QSize view = scrollBox->viewport()->size();
  const int cell = kTileSize * boardImage->zoom();
  QScrollBar* across = scrollBox->horizontalScrollBar();
  QScrollBar* down = scrollBox->verticalScrollBar();
  across->setValue(
      followPlayer(across->value(), view.width(), boardImage->width(), cell, g.playerX));
  down->setValue(
      followPlayer(down->value(), view.height(), boardImage->height(), cell, g.playerY));
}

void BoardWindow::keyPressEvent(QKeyEvent* event) {
  event->accept();
  // Keys count only while a game runs; the session takes the game's keys at the top of the next
  // frame and records them, or ignores them while a replay is watched. Neither the game's nor the
  // replay's keys reach the game while it is paused: only the pause key and the step.
  if (!inGame_) return;
  const bool repeated = event->isAutoRepeat();
  switch (event->key()) {
    case Qt::Key_H:
      if (!repeated && !app_.game.watching()) emit hintRequested();
      return;
    case Qt::Key_P:
    case Qt::Key_Space:
      if (!repeated) setPaused(!paused_);
      return;
    case Qt::Key_F5:
      // Not while the game's messages are up: the game has said what it had to say.
      if (!repeated && app_.game.running() && messages_.empty()) emit restartRequested();
      return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // + without Shift
      emit slowdownKeyPressed(-1);
      return;
    case Qt::Key_Minus:
      emit slowdownKeyPressed(+1);
      return;
    default:
      break;
  }
  // Moving on from a hint resumes the game, with this key as its first step.
  const Key key = keyFor(event->key());
  if (paused_ && showingHint() && key != Key::Other) setPaused(false);
  if (paused_) {
    if (event->key() == Qt::Key_Right) stepReplay();
    return;
  }
  app_.game.key(key);
}

void BoardWindow::onBoardPressed(int x, int y) {
  if (inGame_ && showingHint()) setPaused(false);  // moving on from a hint
  if (inGame_ && !paused_) app_.game.click(x, y);
}

void BoardWindow::closeEvent(QCloseEvent* event) {
  // Closing the board during a game ends that game as the quit button would, without the
  // closing message; the test window stays open. A replay being watched ends the same way.
  if (inGame_) {
    app_.game.quit();
    setPaused(false);  // the next frame, or the timer, sees the game over
  }
  event->accept();
}
