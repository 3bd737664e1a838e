// The designer's controls, made once by the constructor in named steps: the toolbar with the
// quit button, the size fields and the file buttons of the idle designer, the editing buttons that
// take their place while a maze is edited, the design picture in its scroll box, the editing strip
// with the resize fields and the tools, and the status line. Also which of them show when the
// designer is idle or editing, and where they go when the window's size changes.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>
#include <algorithm>
#include <initializer_list>

#include "designer/design_image.h"
#include "designer/designer_window.h"
#include "designer/model/design_region.h"
#include "designer/size_field.h"
#include "designer/tool_icons.h"
#include "designer/toolbar_buttons.h"
#include "desktop/app_context.h"
#include "desktop/widget_style.h"
#include "maze/tiles.h"

namespace {
// A button of the editing strip: smaller letters, and no focus, so that the keys stay with the
// design.
QPushButton* stripButton(QWidget* strip, const char* name, const QString& text, int x, int w,
                         const QString& tip) {
  QPushButton* b = place(toolbarButton(strip, text, Qt::yellow, 12), name, x, 3, w, 24);
  b->setToolTip(tip);
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  fitText(b, b->text(), b->width() - 6);
  return b;
}

// A label of the editing strip, centred on its height.
QLabel* stripLabel(QWidget* strip, const QString& text, int x) {
  auto* l = new QLabel(text, strip);
  l->setFont(sansFont(12));
  l->adjustSize();
  l->move(x, 15 - l->height() / 2);
  return l;
}
}  // namespace

// The dark toolbar along the top, with the quit button at its left.
void DesignerWindow::makeToolbar() {
  toolbar = makeDarkPanel(this);
  toolbar->setGeometry(0, 0, 640, kPanelHeight);

  quitButton = place(new QToolButton(toolbar), "SpButt_quit", 8, 8, 49, 49);
  quitButton->setAutoRaise(true);
  quitButton->setIcon(crossIcon(41));
  quitButton->setIconSize(QSize(41, 41));
  quitButton->setFocusPolicy(Qt::NoFocus);
  connect(quitButton, &QToolButton::clicked, this, &DesignerWindow::quit);
}

// "Wys =" and "Szer =": the sizes of the next new maze.
void DesignerWindow::makeSizeFields() {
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
    spin->beep = [this] { beep(); };
  }
  connect(heightField, &SizeField::changed, this, &DesignerWindow::heightChanged);
  connect(widthField, &SizeField::changed, this, &DesignerWindow::widthChanged);
  connect(heightField, &SizeField::exited, this, &DesignerWindow::heightExited);
  connect(widthField, &SizeField::exited, this, &DesignerWindow::widthExited);
}

// "Nowy", "Otwórz", "Otwórz ostatni :" with the last file's name, and "Zapisz dzieło".
void DesignerWindow::makeFileButtons() {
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
}

// While a maze is edited the size fields and the opening buttons are hidden; the editing tools
// take their place: undo, redo, Graj, Sprawdź and Paleta in the first row, the solver in the
// second.
void DesignerWindow::makeEditingButtons() {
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
}

// The design picture in a scroll box below the toolbar.
void DesignerWindow::makePictureBox() {
  scrollBox = new QScrollArea(this);
  scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
  scrollBox->setFrameShape(QFrame::NoFrame);
  scrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette scroll = scrollBox->palette();
  scroll.setColor(QPalette::Window, kPanelColour.darker(130));
  scrollBox->setPalette(scroll);
  scrollBox->setBackgroundRole(QPalette::Window);
  designImage = new DesignImage(*this, app_.pictures, nullptr);
  designImage->setObjectName(QStringLiteral("Image"));
  scrollBox->setWidget(designImage);
  scrollBox->setWidgetResizable(false);
}

// The editing strip below the toolbar, shown while a maze is edited.
void DesignerWindow::makeEditStrip() {
  editStrip = makeDarkPanel(this);
  editStrip->setObjectName(QStringLiteral("editStrip"));
  editStrip->setGeometry(0, kPanelHeight, 640, kStripHeight);
  stripNewButton =
      stripButton(editStrip, "stripNewButton", QStringLiteral("Nowy"), 8, 48,
                  QStringLiteral("Nowy labirynt o rozmiarze z pól Szer i Wys (Ctrl+N)"));
  stripOpenButton = stripButton(editStrip, "stripOpenButton", QStringLiteral("Otwórz"), 58, 58,
                                QStringLiteral("Otwórz labirynt z pliku (Ctrl+O)"));
  saveAsButton =
      stripButton(editStrip, "saveAsButton", QStringLiteral("Zapisz jako…"), 118, 92,
                  QStringLiteral("Zapisz pod nową nazwą i projektuj dalej "
                                 "(Ctrl+Shift+S; Ctrl+S zapisuje do tego samego pliku)"));
  connect(stripNewButton, &QPushButton::clicked, this, &DesignerWindow::newDesignWhileEditing);
  connect(stripOpenButton, &QPushButton::clicked, this, &DesignerWindow::openMaze);
  connect(saveAsButton, &QPushButton::clicked, this, &DesignerWindow::saveDesignAs);
  makeResizeFields();
  makeToolButtons();
}

// "Zmień rozmiar" with its fields for the new sizes and the fill of new cells. The strip is as
// wide as the narrowest window (640): the resize fields and the tools share its right part
// closely.
void DesignerWindow::makeResizeFields() {
  stripLabel(editStrip, QStringLiteral("Szer"), 214);
  resizeWidthField = place(new QSpinBox(editStrip), "resizeWidth", 242, 4, 40, 22);
  resizeWidthField->setRange(kLeastResizeMax, kMaxMaxX);
  stripLabel(editStrip, QStringLiteral("Wys"), 286);
  resizeHeightField = place(new QSpinBox(editStrip), "resizeHeight", 312, 4, 40, 22);
  resizeHeightField->setRange(kLeastResizeMax, kMaxMaxY);
  for (QSpinBox* f : {resizeWidthField, resizeHeightField}) {
    f->setFont(sansFont(11));
    f->setToolTip(QStringLiteral("Największy numer kolumny (Szer) i wiersza (Wys), jak w polach "
                                 "nowego labiryntu"));
  }
  resizeFillBox = place(new QComboBox(editStrip), "resizeFill", 356, 4, 66, 22);
  resizeFillBox->setFont(sansFont(11));
  resizeFillBox->setToolTip(QStringLiteral("Czym wypełnić nowe pola"));
  for (std::uint8_t code : {tile::Grass, tile::Empty, tile::Wall, tile::Stone, tile::Diamond})
    resizeFillBox->addItem(QString::fromStdString(polishTileName(code)), code);
  resizeButton = stripButton(editStrip, "resizeButton", QStringLiteral("Zmień rozmiar"), 425, 80,
                             QStringLiteral("Nowy rozmiar tego labiryntu; pola, które się "
                                            "mieszczą, zostają"));
  connect(resizeButton, &QPushButton::clicked, this, &DesignerWindow::resizeToFields);
}

// The three tools: exactly one is pressed, and it shows at a glance which one.
void DesignerWindow::makeToolButtons() {
  penToolButton = place(new QToolButton(editStrip), "penTool", 508, 3, 32, 24);
  penToolButton->setText(QStringLiteral("Pióro"));
  penToolButton->setToolTip(
      QStringLiteral("Pióro: kliknięcie albo przeciągnięcie maluje obrazkiem z palety"));
  selectToolButton = place(new QToolButton(editStrip), "selectTool", 542, 3, 49, 24);
  selectToolButton->setText(QStringLiteral("Zaznacz"));
  selectToolButton->setToolTip(
      QStringLiteral("Zaznacz prostokąt (albo Ctrl + przeciąganie): Ctrl+X, Ctrl+C, Ctrl+V, "
                     "Delete czyści; przeciągnij zaznaczenie, by je przesunąć"));
  bucketToolButton = place(new QToolButton(editStrip), "bucketTool", 593, 3, 44, 24);
  bucketToolButton->setText(QStringLiteral("Wiadro"));
  bucketToolButton->setToolTip(
      QStringLiteral("Wypełnij obrazkiem z palety spójny obszar jednego rodzaju, a w "
                     "zaznaczeniu całe zaznaczenie"));
  for (QToolButton* b : {penToolButton, selectToolButton, bucketToolButton}) {
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFont(sansFont(10));
    setToggleLook(b);
    fitText(b, b->text(), b->width() - 6);
  }
  penToolButton->setChecked(true);
  connect(penToolButton, &QToolButton::clicked, this, [this] { setTool(Tool::Paint); });
  connect(selectToolButton, &QToolButton::clicked, this,
          [this](bool on) { setTool(on ? Tool::Select : Tool::Paint); });
  connect(bucketToolButton, &QToolButton::clicked, this,
          [this](bool on) { setTool(on ? Tool::Bucket : Tool::Paint); });
}

// The status line along the bottom edge, with the zoom at its right end.
void DesignerWindow::makeStatusBar() {
  statusBar = makeDarkPanel(this);
  statusBar->setObjectName(QStringLiteral("statusBar"));
  statusLine = new QLabel(statusBar);
  statusLine->setObjectName(QStringLiteral("statusLine"));
  statusLine->setFont(sansFont(12));
  zoomButton = new QToolButton(statusBar);
  zoomButton->setObjectName(QStringLiteral("zoomButton"));
  zoomButton->setText(QStringLiteral("2×"));
  zoomButton->setCheckable(true);
  zoomButton->setFocusPolicy(Qt::NoFocus);
  zoomButton->setToolTip(QStringLiteral("Powiększenie obrazu projektu: 1× albo 2×"));
  setToggleLook(zoomButton);
  connect(zoomButton, &QToolButton::clicked, this, [this](bool on) { setZoom(on ? 2 : 1); });
}

void DesignerWindow::setEditingTools(bool shown) {
  for (QWidget* w : std::initializer_list<QWidget*>{undoButton, redoButton, playButton,
                                                    checkButton, paletteButton, solveButton})
    w->setVisible(shown);
}

void DesignerWindow::setIdleControls(bool shown) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{newButton, openButton, reopenButton, lastMazeLabel,
                                       heightField, widthField, heightLabel, widthLabel})
    w->setVisible(shown);
}

void DesignerWindow::syncStripFields() {
  resizeWidthField->setValue(model_.designMaxX);
  resizeHeightField->setValue(model_.designMaxY);
}

void DesignerWindow::layoutParts() {
  const int w = width(), h = height();
  toolbar->setGeometry(0, 0, w, kPanelHeight);
  if (!editing_) {
    scrollBox->setGeometry(0, kPanelHeight, w, std::max(0, h - kPanelHeight));
    return;
  }
  editStrip->setGeometry(0, kPanelHeight, w, kStripHeight);
  const int top = kPanelHeight + kStripHeight;
  scrollBox->setGeometry(0, top, w, std::max(0, h - top - kStatusHeight));
  statusBar->setGeometry(0, std::max(top, h - kStatusHeight), w, kStatusHeight);
  layoutStatusBar();
}
