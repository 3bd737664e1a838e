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
#include "designer/spin_edit.h"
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
  DesignImage(TForm1proj& owner, const QImage& picture, QWidget* parent)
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
    owner_.FormMouseDown(event->button(), event->modifiers() & Qt::ShiftModifier, pos.x(), pos.y());
    if (event->button() == Qt::LeftButton) leftDown_ = true;
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A click is a left press and release on the picture.
    if (event->button() == Qt::LeftButton && leftDown_) {
      leftDown_ = false;
      if (rect().contains(event->position().toPoint())) owner_.ImageClick();
    }
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint pos = event->position().toPoint();
    owner_.ImageMouseMove(event->modifiers() & Qt::ShiftModifier, pos.x(), pos.y());
  }

 private:
  TForm1proj& owner_;
  const QImage& picture_;
  bool leftDown_ = false;
};

TForm1proj::TForm1proj(AppContext& app, QWidget* parent)
    : QDialog(parent), app_(app), canvas_(&picture_, &app.pictures) {
  setObjectName(QStringLiteral("Form1proj"));
  setWindowTitle(QStringLiteral("Pebbrix : Projekt labiryntu"));
  setFont(sansFont(11));
  setMinimumSize(1, 1);
  setSizeGripEnabled(false);

  Panel1 = makeDarkPanel(this);
  Panel1->setGeometry(0, 0, 640, kPanelHeight);

  SpButt_quit = place(new QToolButton(Panel1), "SpButt_quit", 8, 8, 49, 49);
  SpButt_quit->setAutoRaise(true);
  SpButt_quit->setIcon(crossIcon(41));
  SpButt_quit->setIconSize(QSize(41, 41));
  SpButt_quit->setFocusPolicy(Qt::NoFocus);
  connect(SpButt_quit, &QToolButton::clicked, this, &TForm1proj::SpButt_quitClick);

  Lb_wys = new QLabel(QStringLiteral("Wys ="), Panel1);
  Lb_wys->setFont(sansFont(16));
  place(Lb_wys, "Lb_wys", 64, 8);
  SpinWys = place(new TSpinEdit(Panel1), "SpinWys", 112, 8, 49, 22);
  SpinWys->setValue(6);
  Lb_sze = new QLabel(QStringLiteral("Szer ="), Panel1);
  Lb_sze->setFont(sansFont(16));
  place(Lb_sze, "Lb_sze", 64, 32);
  SpinSze = place(new TSpinEdit(Panel1), "SpinSze", 112, 32, 49, 22);
  SpinSze->setValue(8);
  for (TSpinEdit* spin : {SpinWys, SpinSze}) {
    spin->setFont(sansFont(11));
    spin->beep = [this] {
      if (app_.dialogs) app_.dialogs->beep();
    };
  }
  connect(SpinWys, &TSpinEdit::changed, this, &TForm1proj::SpinWysChange);
  connect(SpinSze, &TSpinEdit::changed, this, &TForm1proj::SpinSzeChange);
  connect(SpinWys, &TSpinEdit::exited, this, &TForm1proj::SpinWysExit);
  connect(SpinSze, &TSpinEdit::exited, this, &TForm1proj::SpinSzeExit);

  Creat_lab = place(toolbarButton(Panel1, QStringLiteral("Nowy"), Qt::yellow, 16), "Creat_lab",
                    168, 8, 57, 25);
  Load_lab = place(toolbarButton(Panel1, QStringLiteral("Otwórz"), Qt::yellow, 16), "Load_lab",
                   224, 8, 73, 25);
  Load_last = place(toolbarButton(Panel1, QStringLiteral("Otwórz ostatni :"), Qt::yellow, 16),
                    "Load_last", 168, 32, 129, 25);
  Label_last_opened = new QLabel(QStringLiteral("'-----------'"), Panel1);
  place(Label_last_opened, "Label_last_opened", 304, 40);
  Save_lab = place(toolbarButton(Panel1, QStringLiteral("Zapisz dzieło"), Qt::red, 19), "Save_lab",
                   360, 8, 257, 49);
  connect(Creat_lab, &QPushButton::clicked, this, &TForm1proj::Creat_labClick);
  connect(Load_lab, &QPushButton::clicked, this, &TForm1proj::open1Click);
  connect(Load_last, &QPushButton::clicked, this, &TForm1proj::Load_lastClick);
  connect(Save_lab, &QPushButton::clicked, this, &TForm1proj::Save1Click);
  for (QPushButton* b : {Creat_lab, Load_lab, Load_last, Save_lab}) {
    b->setAutoDefault(false);
    fitText(b, b->text(), b->width() - 8);
  }

  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette scroll = ScrollBox1->palette();
  scroll.setColor(QPalette::Window, kPanelColour.darker(130));
  ScrollBox1->setPalette(scroll);
  ScrollBox1->setBackgroundRole(QPalette::Window);
  Image = new DesignImage(*this, picture_, nullptr);
  Image->setObjectName(QStringLiteral("Image"));
  ScrollBox1->setWidget(Image);
  ScrollBox1->setWidgetResizable(false);

  model_.view = this;
  FormCreate();
}

void TForm1proj::FormCreate() {
  Save_lab->hide();
  setOuterSize(640, 95);
  model_.designMaxX = static_cast<std::uint8_t>(SpinSze->value());
  model_.designMaxY = static_cast<std::uint8_t>(SpinWys->value());
  model_.designLoaded = false;
  model_.Empty_lab();
  Image->hide();  // nothing to show until the first new maze or load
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

void TForm1proj::FormActivate() {
  std::string last;
  if (readLastFileRecord(fileSystemName(app_.names.lastSavePath), last)) {
    app_.names.lastFileName = QFile::decodeName(last.c_str());
    Label_last_opened->setText(app_.names.lastFileName);
    Label_last_opened->adjustSize();
  } else {
    Load_last->hide();
    Label_last_opened->hide();
  }
}

void TForm1proj::showIdleToolbar() {
  for (QWidget* w : std::initializer_list<QWidget*>{Creat_lab, Load_lab, Load_last,
                                                    Label_last_opened, SpinWys, SpinSze, Lb_wys,
                                                    Lb_sze})
    w->show();
}

void TForm1proj::FormClose() {
  setOuterSize(640, 95);
  showIdleToolbar();
}

bool TForm1proj::leaveAllowed() {
  if (!model_.hasUnsavedChanges()) return true;
  if (app_.dialogs && !app_.dialogs->question(this, QStringLiteral("Porzucić niezapisane zmiany?")))
    return false;
  model_.markSaved();  // given up: the next leave need not ask again
  return true;
}

void TForm1proj::reject() {
  if (!leaveAllowed()) return;
  FormClose();
  QDialog::reject();
}

void TForm1proj::SpButt_quitClick() {
  if (!leaveAllowed()) return;
  Save_lab->hide();
  if (palette_) palette_->ustaw_all_fals();
  reject();
}

void TForm1proj::Creat_labClick() { newMaze(); }

void TForm1proj::newMaze() {
  Save_lab->show();
  // Hiding a size field that holds the focus takes the focus away from it; that is no leaving
  // of the field by the user and must not put its value over the maze's sizes.
  hidingToolbar_ = true;
  for (QWidget* w : std::initializer_list<QWidget*>{Creat_lab, Load_lab, Load_last,
                                                    Label_last_opened, SpinWys, SpinSze, Lb_wys,
                                                    Lb_sze})
    w->hide();
  hidingToolbar_ = false;
  const WindowSize size = designWindowSize(model_.designMaxX, model_.designMaxY, model_.tileSize,
                                           model_.screenWidth, model_.screenHeight);
  setOuterSize(size.width, size.height);
  move(0, 0);
  model_.newMazeStep();
  Image->show();
  if (palette_) palette_->show();
}

void TForm1proj::loadDesign(const QString& fileName) {
  std::string error;
  if (!model_.loadMaze(fileSystemName(fileName), error)) {
    if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(error));
    return;
  }
  if (palette_) palette_->setQuotaText(QString::number(model_.diamondQuota));
  newMaze();
}

void TForm1proj::open1Click() {
  if (!app_.dialogs) return;
  const QString name = app_.dialogs->getOpenFileName(this, app_.names.mazeFolder,
                                                     QStringLiteral("Maze (*.maz)"),
                                                     QStringLiteral("maz"));
  if (name.isEmpty()) return;
  loadDesign(name);
}

void TForm1proj::Load_lastClick() { loadDesign(app_.names.lastFileName); }

void TForm1proj::Save1Click() {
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
    Load_last->show();
    Label_last_opened->show();
    Label_last_opened->setText(name);
    Label_last_opened->adjustSize();
  }
  if (!saved) {
    // The designer stays open so that the user can try again.
    app_.dialogs->error(this, QString::fromStdString(error));
    return;
  }
  Save_lab->hide();
  if (palette_) palette_->ustaw_all_fals();
  reject();
}

namespace {
// Keeps a size field within its bounds. A value below the least is raised only once the user is
// no longer typing: the first digit of "12" would otherwise become 6 at once, and "12" could
// never be typed. A value above the most can never become valid by typing on, so it is capped
// at once.
void clampSize(TSpinEdit* spin, int most, bool typingAllowed) {
  int v = spin->value();
  if (v > most) {
    v = most;
    spin->setValue(most);
  }
  if (v < 6 && !(typingAllowed && spin->typing())) spin->setValue(6);
}
}  // namespace

void TForm1proj::SpinSzeChange() { clampSize(SpinSze, 80, true); }

void TForm1proj::SpinWysChange() { clampSize(SpinWys, 60, true); }

void TForm1proj::SpinSzeExit() {
  clampSize(SpinSze, 80, false);
  if (!hidingToolbar_) model_.designMaxX = static_cast<std::uint8_t>(SpinSze->value());
}

void TForm1proj::SpinWysExit() {
  clampSize(SpinWys, 60, false);
  if (!hidingToolbar_) model_.designMaxY = static_cast<std::uint8_t>(SpinWys->value());
}

void TForm1proj::FormMouseDown(Qt::MouseButton button, bool shift, int x, int y) {
  const MouseButton b = button == Qt::LeftButton    ? MouseButton::Left
                        : button == Qt::RightButton ? MouseButton::Right
                                                    : MouseButton::Middle;
  model_.FormMouseDown(b, shift, x, y);
}

void TForm1proj::ImageClick() { model_.ImageClick(); }

void TForm1proj::ImageMouseMove(bool shift, int x, int y) { model_.ImageMouseMove(shift, x, y); }

void TForm1proj::Draw_tile(PictureList list, int left, int top, int image) {
  canvas_.DrawSprite(list, left, top, image);
}

void TForm1proj::newPicture(std::uint8_t maxX, std::uint8_t maxY) {
  picture_ = QImage(model_.tileSize * (maxX + 1), model_.tileSize * (maxY + 1),
                    QImage::Format_RGB32);
  picture_.fill(Qt::white);
  canvas_.setImage(&picture_);
  canvas_.takeDirty();
  Image->resize(picture_.size());
  Image->update();
}

namespace {
// Draw_tile for the cell drawing of the model.
class DrawTileCanvas : public Canvas {
 public:
  explicit DrawTileCanvas(TForm1proj& window) : window_(window) {}
  void DrawSprite(PictureList list, int x, int y, int index) override {
    window_.Draw_tile(list, x, y, index);
  }

 private:
  TForm1proj& window_;
};
}  // namespace

void TForm1proj::Reload(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY,
                        std::uint8_t lastY) {
  DrawTileCanvas canvas(*this);
  drawDesignCells(model_.designGrid, model_.tileSize, firstX, lastX, firstY, lastY, canvas);
  const QRect dirty = canvas_.takeDirty();
  if (!dirty.isEmpty()) Image->update(dirty);
}

void TForm1proj::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// The sizes are those of the whole window, frame and caption included: 95 pixels high shows
// just the toolbar. The frame is known only once the window is on the screen.
void TForm1proj::setOuterSize(int width, int height) {
  outerSize_ = QSize(width, height);
  QMargins frame;
  if (QWindow* window = windowHandle()) frame = window->frameMargins();
  resize(std::max(1, width - frame.left() - frame.right()),
         std::max(1, height - frame.top() - frame.bottom()));
}

void TForm1proj::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  setOuterSize(outerSize_.width(), outerSize_.height());
  FormActivate();
}

void TForm1proj::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Panel1->setGeometry(0, 0, width(), kPanelHeight);
  ScrollBox1->setGeometry(0, kPanelHeight, width(), std::max(0, height() - kPanelHeight));
}

void TForm1proj::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // Presses on the toolbar or beside the picture reach here from the child that ignored them;
  // only a press on the window itself is the window's.
  if (!childAt(pos))
    FormMouseDown(event->button(), event->modifiers() & Qt::ShiftModifier, pos.x(), pos.y());
  QDialog::mousePressEvent(event);
}

void TForm1proj::keyPressEvent(QKeyEvent* event) {
  // The designer closes only by its quit button, a save or its close control, not by Escape.
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
