// The designer window: its controls, the new-maze step, loading, saving, closing, undo and redo,
// playing and checking the design, and the design picture drawn from the picture lists.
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
#include <QUndoCommand>
#include <QUndoStack>
#include <functional>
#include <QWindow>
#include <algorithm>
#include <exception>

#include "desktop/app_context.h"
#include "desktop/test_games.h"
#include "desktop/widget_style.h"
#include "designer/palette_window.h"
#include "designer/size_field.h"
#include "designer/solve_dialog.h"
#include "maze/maze_check.h"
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

// The undo and redo pictures: a bent arrow pointing back (left) or on (right).
QIcon turnIcon(int side, bool back) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(side / 24.0, side / 24.0);
  if (!back) {  // the mirror image
    p.translate(24, 0);
    p.scale(-1, 1);
  }
  const QColor yellow(255, 220, 40);
  QPainterPath bend;
  bend.moveTo(7, 9);
  bend.lineTo(14, 9);
  bend.cubicTo(22, 9, 22, 20, 14, 20);
  bend.lineTo(9, 20);
  p.setPen(QPen(yellow, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bend);
  QPainterPath head;
  head.moveTo(2, 9);
  head.lineTo(9, 3);
  head.lineTo(9, 15);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(yellow);
  p.drawPath(head);
  return QIcon(pixmap);
}

std::string fileSystemName(const QString& name) { return QFile::encodeName(name).toStdString(); }

// One step of the design on the undo stack. The step has happened by the time it is pushed, so
// the push's own redo leaves the design alone.
class DesignStep : public QUndoCommand {
 public:
  DesignStep(DesignerWindow& window, DesignEdit edit)
      : window_(window), edit_(std::move(edit)) {}
  void redo() override {
    if (done_) window_.showStep(edit_, true);
    done_ = true;
  }
  void undo() override { window_.showStep(edit_, false); }

 private:
  DesignerWindow& window_;
  DesignEdit edit_;
  bool done_ = false;
};

QString listed(const QStringList& problems) {
  QString text;
  for (const QString& p : problems) text += QStringLiteral("\u2022 ") + p + QLatin1Char('\n');
  return text;
}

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
    if (event->button() == Qt::RightButton) owner_.pickTile(pos.x(), pos.y());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A click is a left press and release on the picture; after a drag the cells are painted.
    if (event->button() == Qt::LeftButton && leftDown_) {
      leftDown_ = false;
      if (!owner_.model().dragged() && rect().contains(event->position().toPoint()))
        owner_.pictureClicked();
      owner_.pointerReleased();
    }
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint pos = event->position().toPoint();
    if (leftDown_ && (event->buttons() & Qt::LeftButton))
      owner_.pointerDragged(pos.x(), pos.y());
    else
      owner_.pointerMoved(event->modifiers() & Qt::ShiftModifier, pos.x(), pos.y());
  }
  void leaveEvent(QEvent* event) override {
    // A Shift stroke ends when the pointer leaves the picture.
    if (!leftDown_) owner_.finishStep();
    QWidget::leaveEvent(event);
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

  // While a maze is edited the size fields and the opening buttons are hidden; the editing tools
  // take their place: undo, redo, Graj, Sprawdź and Paleta in the first row, the solver in the
  // second.
  undoStack_ = new QUndoStack(this);
  undoButton = place(new QToolButton(toolbar), "undoButton", 64, 8, 28, 25);
  undoButton->setIcon(turnIcon(20, true));
  undoButton->setToolTip(QStringLiteral("Cofnij (Ctrl+Z)"));
  redoButton = place(new QToolButton(toolbar), "redoButton", 94, 8, 28, 25);
  redoButton->setIcon(turnIcon(20, false));
  redoButton->setToolTip(QStringLiteral("Ponów (Ctrl+Shift+Z, Ctrl+Y)"));
  for (QToolButton* b : {undoButton, redoButton}) {
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setEnabled(false);
  }
  connect(undoButton, &QToolButton::clicked, this, &DesignerWindow::undo);
  connect(redoButton, &QToolButton::clicked, this, &DesignerWindow::redo);
  connect(undoStack_, &QUndoStack::canUndoChanged, undoButton, &QToolButton::setEnabled);
  connect(undoStack_, &QUndoStack::canRedoChanged, redoButton, &QToolButton::setEnabled);
  playButton = place(toolbarButton(toolbar, QStringLiteral("Graj"), QColor(120, 255, 120), 16),
                     "playButton", 128, 8, 70, 25);
  playButton->setToolTip(QStringLiteral("Zagraj w ten projekt od razu, bez zapisywania"));
  checkButton = place(toolbarButton(toolbar, QStringLiteral("Sprawdź"), Qt::yellow, 16),
                      "checkButton", 202, 8, 84, 25);
  checkButton->setToolTip(QStringLiteral("Pokaż, co w labiryncie jest nie tak"));
  paletteButton = place(toolbarButton(toolbar, QStringLiteral("Paleta"), Qt::yellow, 16),
                        "paletteButton", 290, 8, 66, 25);
  paletteButton->setToolTip(QStringLiteral("Pokaż paletę obrazków"));
  solveButton = place(toolbarButton(toolbar, QStringLiteral("Czy da się przejść?"), Qt::yellow, 16),
                      "solveButton", 64, 32, 292, 25);
  solveButton->setToolTip(
      QStringLiteral("Niech Pebbrix sam poszuka wygranej gry w tym projekcie"));
  connect(solveButton, &QPushButton::clicked, this, &DesignerWindow::askSolver);
  connect(playButton, &QPushButton::clicked, this, &DesignerWindow::playDesign);
  connect(checkButton, &QPushButton::clicked, this, &DesignerWindow::checkDesign);
  connect(paletteButton, &QPushButton::clicked, this, &DesignerWindow::showPalette);
  for (QPushButton* b : {playButton, checkButton, paletteButton, solveButton}) {
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    fitText(b, b->text(), b->width() - 8);
  }
  setEditingTools(false);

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
  shown_ = model_.snapshot();
}

void DesignerWindow::setInitialState() {
  saveButton->hide();
  setOuterSize(640, 95);
  model_.designMaxX = static_cast<std::uint8_t>(widthField->value());
  model_.designMaxY = static_cast<std::uint8_t>(heightField->value());
  model_.designLoaded = false;
  model_.clearDesign();
  designImage->hide();  // nothing to show until the first new maze or load
  model_.tileSize = kTileSize;
  app_.names.sizeText = QString::number(kTileSize).rightJustified(2, u' ');
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    model_.screenWidth = static_cast<std::uint16_t>(screen->size().width());
    model_.screenHeight = static_cast<std::uint16_t>(screen->size().height());
    const QRect area = screen->availableGeometry();
    model_.availableArea = {area.x(), area.y(), area.width(), area.height()};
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
  // The palette is never lost: closed while a maze is edited, it comes back with the designer.
  if (editing_ && !inTestPhase_ && isVisible()) showPalette();
}

void DesignerWindow::setEditingTools(bool shown) {
  for (QWidget* w : std::initializer_list<QWidget*>{undoButton, redoButton, playButton,
                                                    checkButton, paletteButton, solveButton})
    w->setVisible(shown);
}

void DesignerWindow::showPalette() {
  // Never over a game of the design: it comes back when the game is over.
  if (!palette_ || !editing_ || inTestPhase_) return;
  if (palette_->isMinimized()) palette_->showNormal();
  if (palette_->isVisible()) {
    palette_->onActivated();  // back in its place, above the designer
    return;
  }
  palette_->setAttribute(Qt::WA_ShowWithoutActivating);
  palette_->show();
}

void DesignerWindow::showIdleToolbar() {
  for (QWidget* w :
       std::initializer_list<QWidget*>{newButton, openButton, reopenButton, lastMazeLabel,
                                       heightField, widthField, heightLabel, widthLabel})
    w->show();
}

void DesignerWindow::shrinkToToolbar() {
  finishStep();
  editing_ = false;
  setEditingTools(false);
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
  editing_ = true;
  setEditingTools(true);
  finishStep();  // "Nowy" or the load is one step: undoing it brings the design before back
  if (palette_ && !inTestPhase_) palette_->show();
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
  finishStep();
  const QStringList problems = designProblems();
  if (!problems.isEmpty() &&
      !app_.dialogs->question(this, QStringLiteral("Ten labirynt ma usterki:\n\n") +
                                        listed(problems) +
                                        QStringLiteral("\nZapisać mimo to?")))
    return;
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
  finishStep();  // a press ends a Shift stroke
  model_.FormMouseDown(b, shift, x, y);
}

void DesignerWindow::pickTile(int x, int y) {
  PaletteButton button;
  if (editing_ && palette_ && model_.pickAt(x, y, button)) palette_->chooseTile(button);
}

void DesignerWindow::pictureClicked() {
  model_.ImageClick();
  finishStep();
}

void DesignerWindow::pointerMoved(bool shift, int x, int y) {
  // The quick fill's stroke lasts while Shift is held.
  if (!shift) finishStep();
  model_.ImageMouseMove(shift, x, y);
}

void DesignerWindow::pointerDragged(int x, int y) { model_.ImageDrag(x, y); }

void DesignerWindow::pointerReleased() { finishStep(); }

void DesignerWindow::finishStep() {
  DesignSnapshot now = model_.snapshot();
  DesignEdit edit = DesignEdit::between(shown_, now);
  // Before the first new maze or load of the run there is no design to go back to.
  const bool designBefore = shown_.baseline != nullptr;
  shown_ = std::move(now);
  if (!edit.empty() && designBefore) undoStack_->push(new DesignStep(*this, std::move(edit)));
}

void DesignerWindow::showStep(const DesignEdit& edit, bool redo) {
  const std::uint8_t maxX = model_.designMaxX, maxY = model_.designMaxY;
  if (redo)
    edit.apply(model_);
  else
    edit.revert(model_);
  shown_ = model_.snapshot();
  if (model_.designMaxX != maxX || model_.designMaxY != maxY) {
    const WindowSize size = designWindowSize(model_.designMaxX, model_.designMaxY,
                                             model_.tileSize, model_.screenWidth,
                                             model_.screenHeight);
    setOuterSize(size.width, size.height);
    move(0, 0);
    if (palette_ && palette_->isVisible()) palette_->onActivated();
  }
  if (palette_) palette_->setQuotaText(QString::number(model_.diamondQuota));
}

void DesignerWindow::undo() {
  if (!editing_) return;
  finishStep();
  undoStack_->undo();
}

void DesignerWindow::redo() {
  if (!editing_) return;
  finishStep();
  undoStack_->redo();
}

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

void DesignerWindow::playDesign() {
  if (!testGames_ || !editing_) return;
  finishStep();
  const std::string text = formatMaze(model_.content());
  inTestPhase([this, text](std::function<void()> finished) {
    testGames_->playDesign(text, QStringLiteral("projekt"), std::move(finished));
  });
}

// Hands a game to the test phase: the palette stays above every window, so it would cover the
// game; it comes back once the test phase says the game is over. The test phase refuses a second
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
  } catch (const std::exception& e) {
    if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(e.what()));
    back();
  } catch (...) {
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
    testGames_->watchDesign(mazeText, QStringLiteral("projekt"), replayText.toStdString(),
                            std::move(finished));
  });
}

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
  if (event->matches(QKeySequence::Cancel) || editShortcut(event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool DesignerWindow::editShortcut(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods =
      event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const int key = event->key();
  if (mods == Qt::ControlModifier && key == Qt::Key_Z) {
    undo();
    return true;
  }
  if ((mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z) ||
      (mods == Qt::ControlModifier && key == Qt::Key_Y)) {
    redo();
    return true;
  }
  if (mods == Qt::ControlModifier && key == Qt::Key_S) {
    if (saveButton->isVisible()) saveMaze();  // as "Zapisz dzieło" does, where it is shown
    return true;
  }
  return false;
}
