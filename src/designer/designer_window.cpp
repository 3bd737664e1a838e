// The designer window: its controls, the new-maze step, loading, saving, closing, and the design
// picture drawn from the picture lists.
#include "designer/designer_window.h"

#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "app/app_context.h"
#include "app/widget_style.h"
#include "designer/palette_window.h"
#include "designer/size_field.h"
#include "maze/maze_file.h"

namespace {

constexpr int kPanelHeight = 64;

template <typename W>
W* place(W* widget, const char* name, int x, int y, int w = -1, int h = -1) {
  widget->setObjectName(QString::fromLatin1(name));
  if (w < 0) {
    widget->adjustSize();
    widget->move(x, y);
  } else {
    widget->setGeometry(x, y, w, h);
  }
  return widget;
}

QPushButton* toolbarButton(QWidget* parent, const QString& text, const QColor& colour,
                           int pixels) {
  auto* button = new QPushButton(text, parent);
  button->setFont(sansFont(pixels));
  QPalette p = button->palette();
  p.setColor(QPalette::ButtonText, colour);
  p.setColor(QPalette::Button, kButtonFace);
  button->setPalette(p);
  return button;
}

// The quit picture: a red cross on a light disc.
QIcon crossIcon(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(side / 40.0, side / 40.0);
  p.setPen(QPen(QColor(120, 0, 0), 1.5));
  p.setBrush(QColor(245, 240, 232));
  p.drawEllipse(QRectF(3, 3, 34, 34));
  QPainterPath cross;
  cross.moveTo(11, 14);
  cross.lineTo(14, 11);
  cross.lineTo(20, 17);
  cross.lineTo(26, 11);
  cross.lineTo(29, 14);
  cross.lineTo(23, 20);
  cross.lineTo(29, 26);
  cross.lineTo(26, 29);
  cross.lineTo(20, 23);
  cross.lineTo(14, 29);
  cross.lineTo(11, 26);
  cross.lineTo(17, 20);
  cross.closeSubpath();
  p.setPen(QPen(QColor(110, 0, 0), 1.2));
  p.setBrush(QColor(220, 24, 24));
  p.drawPath(cross);
  return QIcon(pixmap);
}

std::string fileSystemName(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

// The control showing the design picture at its natural size; it hands the pointer to the window.
class DesignImage : public QWidget {
 public:
  DesignImage(DesignerWindow& owner, const QImage& picture, QWidget* parent)
      : QWidget(parent), owner_(owner), picture_(picture) {
    setMouseTracking(true);  // quick fill needs moves without a button held
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    p.drawImage(event->rect(), picture_, event->rect());
  }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint pos = event->position().toPoint();
    owner_.pointerPressed(event->button(), event->modifiers() & Qt::ShiftModifier, pos.x(),
                          pos.y());
    if (event->button() == Qt::LeftButton) leftDown_ = true;
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A click is a left press and release on the picture.
    if (event->button() == Qt::LeftButton && leftDown_) {
      leftDown_ = false;
      if (rect().contains(event->position().toPoint())) owner_.pictureClicked();
    }
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint pos = event->position().toPoint();
    owner_.pointerMoved(event->modifiers() & Qt::ShiftModifier, pos.x(), pos.y());
  }

 private:
  DesignerWindow& owner_;
  const QImage& picture_;
  bool leftDown_ = false;
};

DesignerWindow::DesignerWindow(AppContext& app, QWidget* parent)
    : QDialog(parent), app_(app), canvas_(&picture_, &app.pictures) {
  setObjectName(QStringLiteral("Form1proj"));
  setWindowTitle(QStringLiteral("Pebbrix : Projekt labiryntu"));
  setFont(sansFont(11));
  setMinimumSize(1, 1);
  setSizeGripEnabled(false);

  toolbar = makeDarkPanel(this);
  toolbar->setGeometry(0, 0, 640, kPanelHeight);

  quitButton = place(new QToolButton(toolbar), "SpButt_quit", 8, 8, 49, 49);
  quitButton->setAutoRaise(true);
  quitButton->setIcon(crossIcon(41));
  quitButton->setIconSize(QSize(41, 41));
  quitButton->setFocusPolicy(Qt::NoFocus);
  connect(quitButton, &QToolButton::clicked, this, &DesignerWindow::quit);

  heightLabel = new QLabel(QStringLiteral("Wys ="), toolbar);
  heightLabel->setFont(sansFont(16));
  place(heightLabel, "Lb_wys", 64, 8);
  heightField = place(new SizeField(toolbar), "SpinWys", 112, 8, 49, 22);
  heightField->setValue(6);
  widthLabel = new QLabel(QStringLiteral("Szer ="), toolbar);
  widthLabel->setFont(sansFont(16));
  place(widthLabel, "Lb_sze", 64, 32);
  widthField = place(new SizeField(toolbar), "SpinSze", 112, 32, 49, 22);
  widthField->setValue(8);
  for (SizeField* spin : {heightField, widthField}) {
    spin->setFont(sansFont(11));
    spin->beep = [this] {
      if (app_.dialogs) app_.dialogs->beep();
    };
  }
  connect(heightField, &SizeField::changed, this, &DesignerWindow::heightChanged);
  connect(widthField, &SizeField::changed, this, &DesignerWindow::widthChanged);
  connect(heightField, &SizeField::exited, this, &DesignerWindow::heightExited);
  connect(widthField, &SizeField::exited, this, &DesignerWindow::widthExited);

  newButton = place(toolbarButton(toolbar, QStringLiteral("Nowy"), Qt::yellow, 16), "Creat_lab",
                    168, 8, 57, 25);
  openButton = place(toolbarButton(toolbar, QStringLiteral("Otwórz"), Qt::yellow, 16), "Load_lab",
                   224, 8, 73, 25);
  reopenButton = place(toolbarButton(toolbar, QStringLiteral("Otwórz ostatni :"), Qt::yellow, 16),
                    "Load_last", 168, 32, 129, 25);
  lastMazeLabel = new QLabel(QStringLiteral("'-----------'"), toolbar);
  place(lastMazeLabel, "Label_last_opened", 304, 40);
  saveButton = place(toolbarButton(toolbar, QStringLiteral("Zapisz dzieło"), Qt::red, 19),
                     "Save_lab", 360, 8, 257, 49);
  connect(newButton, &QPushButton::clicked, this, &DesignerWindow::createMaze);
  connect(openButton, &QPushButton::clicked, this, &DesignerWindow::openMaze);
  connect(reopenButton, &QPushButton::clicked, this, &DesignerWindow::reopenLastMaze);
  connect(saveButton, &QPushButton::clicked, this, &DesignerWindow::saveMaze);
  for (QPushButton* b : {newButton, openButton, reopenButton, saveButton}) {
    b->setAutoDefault(false);
    fitText(b, b->text(), b->width() - 8);
  }

  scrollBox = new QScrollArea(this);
  scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
  scrollBox->setFrameShape(QFrame::NoFrame);
  scrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette scroll = scrollBox->palette();
  scroll.setColor(QPalette::Window, kPanelColour.darker(130));
  scrollBox->setPalette(scroll);
  scrollBox->setBackgroundRole(QPalette::Window);
  designImage = new DesignImage(*this, picture_, nullptr);
  designImage->setObjectName(QStringLiteral("Image"));
  scrollBox->setWidget(designImage);
  scrollBox->setWidgetResizable(false);

  model_.view = this;
  setInitialState();
}

void DesignerWindow::setInitialState() {
  saveButton->hide();
  setOuterSize(640, 95);
  model_.designMaxX = static_cast<std::uint8_t>(widthField->value());
  model_.designMaxY = static_cast<std::uint8_t>(heightField->value());
  model_.designLoaded = false;
  model_.clearDesign();
  designImage->hide();  // nothing to show until the first new maze or load
  app_.game.tileSize = 32;
  model_.tileSize = app_.game.tileSize;
  app_.game.pixelsPerFrame = 2;
  app_.names.sizeText = QString::number(app_.game.tileSize).rightJustified(2, u' ');
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    model_.screenWidth = static_cast<std::uint16_t>(screen->size().width());
    model_.screenHeight = static_cast<std::uint16_t>(screen->size().height());
  }
  move(0, 0);
}

void DesignerWindow::onActivated() {
  std::string last, error;
  const bool read = readLastFileRecord(fileSystemName(app_.names.lastSavePath), last, error);
  // A record that cannot be read is reported once, not at every activation the box causes.
  if (!error.empty() && recordError_ != QString::fromStdString(error) && app_.dialogs) {
    recordError_ = QString::fromStdString(error);
    app_.dialogs->error(this, recordError_);
  }
  if (error.empty()) recordError_.clear();
  if (read) {
    app_.names.lastFileName = QFile::decodeName(last.c_str());
    lastMazeLabel->setText(app_.names.lastFileName);
    lastMazeLabel->adjustSize();
  } else {
    reopenButton->hide();
    lastMazeLabel->hide();
  }
}

void DesignerWindow::showIdleToolbar() {
  for (QWidget* w :
       std::initializer_list<QWidget*>{newButton, openButton, reopenButton, lastMazeLabel,
                                       heightField, widthField, heightLabel, widthLabel})
    w->show();
}

void DesignerWindow::shrinkToToolbar() {
  setOuterSize(640, 95);
  showIdleToolbar();
}

bool DesignerWindow::leaveAllowed() {
  if (!model_.hasUnsavedChanges()) return true;
  if (app_.dialogs && !app_.dialogs->question(this, QStringLiteral("Porzucić niezapisane zmiany?")))
    return false;
  model_.markSaved();  // given up: the next leave need not ask again
  return true;
}

void DesignerWindow::reject() {
  if (!leaveAllowed()) return;
  shrinkToToolbar();
  QDialog::reject();
}

void DesignerWindow::quit() {
  if (!leaveAllowed()) return;
  saveButton->hide();
  if (palette_) palette_->clearPaletteChoice();
  reject();
}

void DesignerWindow::createMaze() { startDesigning(); }

void DesignerWindow::startDesigning() {
  saveButton->show();
  // Hiding a size field that holds the focus takes the focus away from it; that is no leaving
  // of the field by the user and must not put its value over the maze's sizes.
  hidingToolbar_ = true;
  for (QWidget* w :
       std::initializer_list<QWidget*>{newButton, openButton, reopenButton, lastMazeLabel,
                                       heightField, widthField, heightLabel, widthLabel})
    w->hide();
  hidingToolbar_ = false;
  const WindowSize size = designWindowSize(model_.designMaxX, model_.designMaxY, model_.tileSize,
                                           model_.screenWidth, model_.screenHeight);
  setOuterSize(size.width, size.height);
  move(0, 0);
  model_.newMazeStep();
  designImage->show();
  if (palette_) palette_->show();
}

void DesignerWindow::loadDesign(const QString& fileName) {
  std::string error;
  if (!model_.loadMaze(fileSystemName(fileName), error)) {
    if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(error));
    return;
  }
  if (palette_) palette_->setQuotaText(QString::number(model_.diamondQuota));
  startDesigning();
}

void DesignerWindow::openMaze() {
  if (!app_.dialogs) return;
  const QString name = app_.dialogs->getOpenFileName(this, app_.names.mazeFolder,
                                                     QStringLiteral("Maze (*.maz)"),
                                                     QStringLiteral("maz"));
  if (name.isEmpty()) return;
  loadDesign(name);
}

void DesignerWindow::reopenLastMaze() { loadDesign(app_.names.lastFileName); }

void DesignerWindow::saveMaze() {
  if (!app_.dialogs) return;
  const QString name = app_.dialogs->getSaveFileName(this, makeSaveFolder(app_.names),
                                                     QStringLiteral("Maze (*.maz)"),
                                                     QStringLiteral("maz"));
  if (name.isEmpty()) return;
  std::string error;
  bool recordWritten = false;
  makeRecordFolder(app_.names);
  const bool saved = model_.saveMaze(fileSystemName(app_.names.lastSavePath),
                                     fileSystemName(name), error, recordWritten);
  if (recordWritten) {
    reopenButton->show();
    lastMazeLabel->show();
    lastMazeLabel->setText(name);
    lastMazeLabel->adjustSize();
  }
  if (!error.empty()) app_.dialogs->error(this, QString::fromStdString(error));
  // The designer stays open so that the user can try again, unless only the record failed.
  if (!saved) return;
  saveButton->hide();
  if (palette_) palette_->clearPaletteChoice();
  reject();
}

namespace {
// Keeps a size field within its bounds. A value below the least is raised only once the user is
// no longer typing: the first digit of "12" would otherwise become 6 at once, and "12" could
// never be typed. A value above the most can never become valid by typing on, so it is capped
// at once.
void clampSize(SizeField* spin, int most, bool typingAllowed) {
  int v = spin->value();
  if (v > most) {
    v = most;
    spin->setValue(most);
  }
  if (v < 6 && !(typingAllowed && spin->typing())) spin->setValue(6);
}
}  // namespace

void DesignerWindow::widthChanged() { clampSize(widthField, 80, true); }

void DesignerWindow::heightChanged() { clampSize(heightField, 60, true); }

void DesignerWindow::widthExited() {
  clampSize(widthField, 80, false);
  if (!hidingToolbar_) model_.designMaxX = static_cast<std::uint8_t>(widthField->value());
}

void DesignerWindow::heightExited() {
  clampSize(heightField, 60, false);
  if (!hidingToolbar_) model_.designMaxY = static_cast<std::uint8_t>(heightField->value());
}

void DesignerWindow::pointerPressed(Qt::MouseButton button, bool shift, int x, int y) {
  const MouseButton b = button == Qt::LeftButton    ? MouseButton::Left
                        : button == Qt::RightButton ? MouseButton::Right
                                                    : MouseButton::Middle;
  model_.FormMouseDown(b, shift, x, y);
}

void DesignerWindow::pictureClicked() { model_.ImageClick(); }

void DesignerWindow::pointerMoved(bool shift, int x, int y) { model_.ImageMouseMove(shift, x, y); }

void DesignerWindow::drawTile(PictureList list, int left, int top, int image) {
  canvas_.DrawSprite(list, left, top, image);
}

void DesignerWindow::newPicture(std::uint8_t maxX, std::uint8_t maxY) {
  picture_ = QImage(model_.tileSize * (maxX + 1), model_.tileSize * (maxY + 1),
                    QImage::Format_RGB32);
  picture_.fill(Qt::white);
  canvas_.setImage(&picture_);
  canvas_.takeDirty();
  designImage->resize(picture_.size());
  designImage->update();
}

namespace {
// drawTile for the cell drawing of the model.
class DrawTileCanvas : public Canvas {
 public:
  explicit DrawTileCanvas(DesignerWindow& window) : window_(window) {}
  void DrawSprite(PictureList list, int x, int y, int index) override {
    window_.drawTile(list, x, y, index);
  }

 private:
  DesignerWindow& window_;
};
}  // namespace

void DesignerWindow::Reload(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY,
                        std::uint8_t lastY) {
  DrawTileCanvas canvas(*this);
  drawDesignCells(model_.designGrid, model_.tileSize, firstX, lastX, firstY, lastY, canvas);
  const QRect dirty = canvas_.takeDirty();
  if (!dirty.isEmpty()) designImage->update(dirty);
}

void DesignerWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) onActivated();
}

// The sizes are those of the whole window, frame and caption included: 95 pixels high shows
// just the toolbar. The frame is known only once the window is on the screen.
void DesignerWindow::setOuterSize(int width, int height) {
  outerSize_ = QSize(width, height);
  QMargins frame;
  if (QWindow* window = windowHandle()) frame = window->frameMargins();
  resize(std::max(1, width - frame.left() - frame.right()),
         std::max(1, height - frame.top() - frame.bottom()));
}

void DesignerWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  setOuterSize(outerSize_.width(), outerSize_.height());
  onActivated();
}

void DesignerWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  toolbar->setGeometry(0, 0, width(), kPanelHeight);
  scrollBox->setGeometry(0, kPanelHeight, width(), std::max(0, height() - kPanelHeight));
}

void DesignerWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // Presses on the toolbar or beside the picture reach here from the child that ignored them;
  // only a press on the window itself is the window's.
  if (!childAt(pos))
    pointerPressed(event->button(), event->modifiers() & Qt::ShiftModifier, pos.x(), pos.y());
  QDialog::mousePressEvent(event);
}

void DesignerWindow::keyPressEvent(QKeyEvent* event) {
  // The designer closes only by its quit button, a save or its close control, not by Escape.
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
