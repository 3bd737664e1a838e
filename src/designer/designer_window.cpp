// The designer window: the idle toolbar and the new-maze step, loading, closing, the size fields,
// the pointer on the picture handed to the model and the tools, the steps of the design on the
// undo stack, and the window's size. Its controls are made in designer_controls.cpp; saving, the
// clipboard, the keys, the palette and the games of the design have files of their own.
#include "designer/designer_window.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "designer/design_commands.h"
#include "designer/design_image.h"
#include "designer/live_win_check.h"
#include "designer/palette_window.h"
#include "designer/size_field.h"
#include "desktop/app_context.h"
#include "desktop/widget_style.h"
#include "maze/maze_file.h"
#include "maze/tiles.h"

namespace {

std::string fileSystemName(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

DesignerWindow::DesignerWindow(AppContext& app, QWidget* parent)
    : QDialog(parent),
      app_(app),
      tools_(model_, {.finishStep = [this] { finishStep(); },
                      .repaint = [this] { designImage->update(); },
                      .beep = [this] { beep(); }}) {
  setObjectName(QStringLiteral("Form1proj"));
  setWindowTitle(QStringLiteral("Pebbrix : Projekt labiryntu"));
  setFont(sansFont(11));
  setMinimumSize(1, 1);
  setSizeGripEnabled(false);

  makeToolbar();
  makeSizeFields();
  makeFileButtons();
  makeEditingButtons();
  makePictureBox();
  makeEditStrip();
  makeStatusBar();
  makeDesignGameButtons();
  makeLiveWinControls();
  makeShareButton();
  editStrip->hide();  // the strip and the status line until a maze is edited
  statusBar->hide();

  model_.view = designImage;
  setInitialState();
  shown_ = model_.snapshot();
}

void DesignerWindow::beep() {
  if (app_.dialogs) app_.dialogs->beep();
}

void DesignerWindow::setInitialState() {
  saveButton->hide();
  setOuterSize(640, 95);
  model_.designMaxX = static_cast<std::uint8_t>(widthField->value());
  model_.designMaxY = static_cast<std::uint8_t>(heightField->value());
  model_.designLoaded = false;
  model_.clearDesign();
  designImage->hide();  // nothing to show until the first new maze or load
  scrollBox->hide();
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
  showLastFile();
  bringPaletteBack();
}

// The last file's name from the record, for "Otwórz ostatni :"; without a record the button goes.
void DesignerWindow::showLastFile() {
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

void DesignerWindow::shrinkToToolbar() {
  finishStep();
  editing_ = false;
  liveCheck_->stop();  // nothing to tell about while no design is edited
  tools_.reset();
  // The next design starts with the pen: a bucket left from before would fill a whole area at
  // the first click.
  setTool(Tool::Paint);
  setEditingTools(false);
  // The idle designer shows the toolbar only: nothing of the maze edited before.
  editStrip->hide();
  statusBar->hide();
  scrollBox->hide();
  setOuterSize(640, 95);
  setIdleControls(true);
  updateTitle();
}

bool DesignerWindow::discardAllowed() {
  if (!model_.hasUnsavedChanges() || !app_.dialogs) return true;
  return app_.dialogs->questionLosingWork(this, QStringLiteral("Porzucić niezapisane zmiany?"));
}

bool DesignerWindow::leaveAllowed() {
  if (!discardAllowed()) return false;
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

void DesignerWindow::newDesignWhileEditing() {
  if (!editing_) return;
  finishStep();
  if (!discardAllowed()) return;
  model_.designMaxX = static_cast<std::uint8_t>(resizeWidthField->value());
  model_.designMaxY = static_cast<std::uint8_t>(resizeHeightField->value());
  model_.designLoaded = false;
  startDesigning();
}

void DesignerWindow::startDesigning() {
  saveButton->show();
  // Hiding a size field that holds the focus takes the focus away from it; that is no leaving
  // of the field by the user and must not put its value over the maze's sizes.
  hidingToolbar_ = true;
  setIdleControls(false);
  hidingToolbar_ = false;
  const QString loadedFrom = model_.designLoaded ? loadingName_ : QString();
  tools_.reset();
  editing_ = true;
  editStrip->show();
  statusBar->show();
  scrollBox->show();
  sizeToDesign();
  move(0, 0);
  model_.newMazeStep();
  fileNames_[model_.snapshot().baseline.get()] = loadedFrom;
  forgetDesignGame();  // a game of the design before is no game of this one
  designImage->show();
  setEditingTools(true);
  syncStripFields();
  finishStep();  // "Nowy" or the load is one step: undoing it brings the design before back
  checkDesignLive();  // also when the new design equals the one before: that search was stopped
  if (palette_ && !inTestPhase_) palette_->show();
}

void DesignerWindow::sizeToDesign() {
  // The picture as it shows, at 1x or 2x: whole when it fits on the screen.
  const int tile = model_.tileSize * zoom();
  WindowSize size = designWindowSize(model_.designMaxX, model_.designMaxY, tile,
                                     model_.screenWidth, model_.screenHeight);
  // The editing strip and the status line come on top of the toolbar and the picture.
  size.height = std::min<int>(size.height + kStripHeight + kStatusHeight, model_.screenHeight);
  // A window as large as the screen leaves the palette no room but over the status line and
  // the zoom: it is made lower instead, and the palette goes below it.
  size = roomForPalette(size, model_.availableArea, TilePalette::kOuterWidth,
                        TilePalette::kOuterHeight, 95 + kStripHeight + kStatusHeight + tile);
  setOuterSize(size.width, size.height);
  layoutParts();
}

QString DesignerWindow::designFileName() const {
  return fileNames_.value(model_.snapshot().baseline.get());
}

QString DesignerWindow::designName() const {
  const QString file = designFileName();
  return file.isEmpty() ? QStringLiteral("nowy projekt") : file;
}

void DesignerWindow::updateTitle() {
  QString title = QStringLiteral("Pebbrix : Projekt labiryntu");
  if (editing_) {
    const QString file = designFileName();
    title += QStringLiteral(" – ") +
             (file.isEmpty() ? QStringLiteral("nowy projekt") : QFileInfo(file).fileName());
    if (model_.hasUnsavedChanges()) title += QStringLiteral(" *");
  }
  setWindowTitle(title);
}

QString DesignerWindow::statusText() const { return statusLine->text(); }

void DesignerWindow::updateStatus() {
  if (!editing_) return;
  statusLine->setText(QString::fromStdString(designStatus(model_, hoverOn_, hoverX_, hoverY_)));
  layoutStatusBar();  // the verdict beside it takes the room its text leaves
}

void DesignerWindow::pointerOver(bool on, int x, int y) {
  const int side = model_.tileSize;
  hoverOn_ = on && x >= 0 && y >= 0;
  hoverX_ = hoverOn_ ? x / side : 0;
  hoverY_ = hoverOn_ ? y / side : 0;
  updateStatus();
}

void DesignerWindow::loadDesign(const QString& fileName) {
  std::string error;
  if (!model_.loadMaze(fileSystemName(fileName), error)) {
    if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(error));
    return;
  }
  if (palette_) palette_->setQuotaText(QString::number(model_.diamondQuota));
  loadingName_ = fileName;
  startDesigning();
}

void DesignerWindow::openMaze() {
  if (!app_.dialogs) return;
  if (editing_) {
    finishStep();
    if (!discardAllowed()) return;  // asked before the dialog: the answer decides whether to look
  }
  const QString name = app_.dialogs->getOpenFileName(this, app_.names.mazeFolder,
                                                     QStringLiteral("Maze (*.maz)"),
                                                     QStringLiteral("maz"));
  if (name.isEmpty()) return;
  loadDesign(name);
}

void DesignerWindow::openMazeFile(const QString& fileName) { loadDesign(fileName); }

void DesignerWindow::reopenLastMaze() { loadDesign(app_.names.lastFileName); }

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
  model_.pressAt(b, shift, x, y);
}

void DesignerWindow::pickTile(int x, int y) {
  PaletteButton button;
  if (editing_ && palette_ && model_.pickAt(x, y, button)) palette_->chooseTile(button);
}

void DesignerWindow::pictureClicked() {
  model_.placeAtCursor();
  finishStep();
}

void DesignerWindow::pointerMoved(bool shift, int x, int y) {
  // The quick fill's stroke lasts while Shift is held.
  if (!shift) finishStep();
  model_.moveOver(shift, x, y);
}

void DesignerWindow::pointerDragged(int x, int y) { model_.dragTo(x, y); }

void DesignerWindow::pointerReleased() { finishStep(); }

void DesignerWindow::finishStep() {
  DesignSnapshot now = model_.snapshot();
  DesignEdit edit = DesignEdit::between(shown_, now);
  // Before the first new maze or load of the run there is no design to go back to.
  const bool designBefore = shown_.baseline != nullptr;
  shown_ = std::move(now);
  if (edit.empty()) return;
  checkDesignLive();
  if (designBefore) {
    undoStack_->push(new DesignStep(
        [this](const DesignEdit& step, bool redo) { showStep(step, redo); }, std::move(edit)));
  }
  updateTitle();
  updateStatus();
}

void DesignerWindow::showStep(const DesignEdit& edit, bool redo) {
  const std::uint8_t maxX = model_.designMaxX, maxY = model_.designMaxY;
  if (redo)
    edit.apply(model_);
  else
    edit.revert(model_);
  shown_ = model_.snapshot();
  if (model_.designMaxX != maxX || model_.designMaxY != maxY) {
    sizeToDesign();
    move(0, 0);
    syncStripFields();
    if (palette_ && palette_->isVisible()) palette_->onActivated();
  }
  if (palette_) palette_->setQuotaText(QString::number(model_.diamondQuota));
  checkDesignLive();
  updateTitle();
  updateStatus();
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

const QImage& DesignerWindow::designPicture() const { return designImage->picture(); }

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
  layoutParts();
}

// What the toolbar and the picture leave of the window (below the idle toolbar, whose outer
// 95 pixels include the caption on a desktop) is dark like them, never a light strip. The
// window's own palette stays as it is: the message boxes it parents inherit it.
void DesignerWindow::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), kPanelColour.darker(130));
}

void DesignerWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // Presses on the toolbar or beside the picture reach here from the child that ignored them;
  // only a press on the window itself is the window's.
  if (!childAt(pos))
    pointerPressed(event->button(), event->modifiers() & Qt::ShiftModifier, pos.x(), pos.y());
  QDialog::mousePressEvent(event);
}

void DesignerWindow::setTool(Tool tool) {
  tools_.setTool(tool);
  penToolButton->setChecked(tool == Tool::Paint);
  selectToolButton->setChecked(tool == Tool::Select);
  bucketToolButton->setChecked(tool == Tool::Bucket);
}

int DesignerWindow::zoom() const { return designImage->zoom(); }

void DesignerWindow::setZoom(int zoom) {
  zoom = zoom == 2 ? 2 : 1;
  zoomButton->setChecked(zoom == 2);
  if (zoom == designImage->zoom()) return;
  designImage->setZoom(zoom);
  if (!editing_) return;
  // The window follows the picture, as for a new maze: whole where the screen allows.
  sizeToDesign();
  move(0, 0);
  if (palette_ && palette_->isVisible()) palette_->onActivated();
}

void DesignerWindow::resizeToFields() {
  if (!editing_) return;
  finishStep();
  cancelFloating();
  const std::uint8_t fill = static_cast<std::uint8_t>(resizeFillBox->currentData().toInt());
  if (!resizeDesign(model_, resizeWidthField->value(), resizeHeightField->value(), fill)) {
    beep();
    return;
  }
  sizeToDesign();
  if (palette_ && palette_->isVisible()) palette_->onActivated();
  finishStep();  // one step: undo gives the old size and every old cell back
}

void DesignerWindow::cancelFloating() { tools_.cancel(); }

bool DesignerWindow::toolPressed(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x,
                                 int y) {
  return editing_ && tools_.press(button, mods, x, y);
}

void DesignerWindow::toolMoved(int x, int y) { tools_.move(x, y); }

void DesignerWindow::toolReleased(int x, int y) { tools_.release(x, y); }
