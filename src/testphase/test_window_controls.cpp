// The test window's controls: made in their places on the window's one panel, and wired.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "desktop/app_context.h"
#include "desktop/failure_text.h"
#include "desktop/help_window.h"
#include "desktop/quit_icon.h"
#include "desktop/user_settings.h"
#include "desktop/widget_style.h"
#include "testphase/board_window.h"
#include "testphase/test_window.h"

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setAutoDefault(false);
  return button;
}

// Narrows the widget's letters (never their height) until `text` takes at most `width` pixels;
// step by step, as a stretch worked out in one go may still leave a pixel or two too many.
void narrowToFit(QWidget* widget, const QString& text, int width) {
  QFont font = widget->font();
  for (int stretch = 100; stretch > 50 && QFontMetrics(font).horizontalAdvance(text) > width;) {
    stretch -= 2;
    font.setStretch(stretch);
  }
  widget->setFont(font);
}

// Blue 16-pixel captions of the window's action buttons.
void makeBlue(QPushButton* button) {
  button->setFont(pixelFont(button, 16));
  setTextColour(button, QColor(0, 0, 255));
}

}  // namespace

// The speed label's one format, the same at the start and after every change.
QString TestWindow::speedText(int slowdown) {
  return QStringLiteral("Spowolnienie : ") + QString::number(slowdown);
}

QString TestWindow::soundKey() { return QStringLiteral("sound"); }

// The file row (quit, "Otwórz ostatni:", the diamond count, the speed, "Otwórz", "bmpSav") and
// the small buttons under it, all in the places the window always had.
void TestWindow::makeTopRow() {
  // Every control sits on one panel that fills the window.
  panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(panel);

  quitButton = new QToolButton(panel);
  quitButton->setObjectName(QStringLiteral("SpButt_quit"));
  makeQuitButton(quitButton, 8, 8);

  reopenButton = makeButton(panel, "Relo_lab", QStringLiteral("Otwórz ostatni:"), {64, 8, 137, 25});
  makeBlue(reopenButton);

  lastMazeLabel = new QLabel(panel);
  lastMazeLabel->setObjectName(QStringLiteral("Label_last_opned"));
  lastMazeLabel->move(64, 40);

  diamondCount = makeButton(panel, "BT_diam2coll", QStringLiteral("do zebrania"), {192, 8, 97, 25});
  diamondCount->setFont(pixelFont(diamondCount, 16));
  setTextColour(diamondCount, QColor(255, 0, 0));
  diamondCount->setFocusPolicy(Qt::NoFocus);

  speedLabel = new QLabel(speedText(app_.game.slowdown()), panel);
  speedLabel->setObjectName(QStringLiteral("Label1"));
  speedLabel->setFont(pixelFont(speedLabel, 11, true));
  speedLabel->move(296, 16);
  // Bold at the windows' usual 11 pixels, narrowed where the widest setting would otherwise run
  // into the arrows at x = 400: a few pixels stay free before them.
  narrowToFit(speedLabel, speedText(40), 400 - 296 - 4);
  speedLabel->adjustSize();

  speedArrows = new QWidget(panel);
  speedArrows->setObjectName(QStringLiteral("SpinButton1"));
  speedArrows->setGeometry(400, 8, 20, 25);
  raiseSlowdownArrow = new QToolButton(speedArrows);
  raiseSlowdownArrow->setObjectName(QStringLiteral("SpinButton1Up"));
  raiseSlowdownArrow->setArrowType(Qt::UpArrow);
  raiseSlowdownArrow->setGeometry(0, 0, 20, 12);
  lowerSlowdownArrow = new QToolButton(speedArrows);
  lowerSlowdownArrow->setObjectName(QStringLiteral("SpinButton1Down"));
  lowerSlowdownArrow->setArrowType(Qt::DownArrow);
  lowerSlowdownArrow->setGeometry(0, 12, 20, 13);

  solveButton = makeButton(panel, "Solve_bt", QStringLiteral("s"), {408, 40, 17, 17});
  solveButton->setFocusPolicy(Qt::NoFocus);

  openButton = makeButton(panel, "Load_lab", QStringLiteral("Otwórz"), {432, 8, 65, 25});
  makeBlue(openButton);
  openButton->setFocusPolicy(Qt::ClickFocus);  // not a tab stop, though it has the first focus

  saveBitmapButton = makeButton(panel, "Save_BMP", QStringLiteral("bmpSav"), {432, 32, 65, 25});
  makeBlue(saveBitmapButton);
  // A click during a game must not take the keys: the board would take them back between the
  // press and the release, and the click would be lost.
  saveBitmapButton->setFocusPolicy(Qt::NoFocus);

  importButton = makeButton(panel, "BB_import", QStringLiteral("Import"), {296, 40, 49, 17});
  importButton->setFocusPolicy(Qt::NoFocus);
}

// The row below the last maze's path and what comes after it: "Dalej", the zoom, "Dźwięk", the
// replays, the play controls, the hint, "Labirynty" and "Pomoc".
void TestWindow::makeSecondRow() {
  // The row below the last maze's path: "Dalej" after a win, and the board's zoom.
  nextMazeButton = makeButton(panel, "nextMazeButton", QString(), {64, 62, 196, 22});
  nextMazeButton->setFont(pixelFont(nextMazeButton, 11));
  setTextColour(nextMazeButton, QColor(0, 0, 255));
  nextMazeButton->setAutoDefault(true);  // Enter plays it while it has the focus
  nextMazeButton->hide();

  zoomChooser = new QComboBox(panel);
  zoomChooser->setObjectName(QStringLiteral("zoomChooser"));
  zoomChooser->setGeometry(264, 62, 60, 22);
  zoomChooser->setFont(pixelFont(zoomChooser, 11));
  // The item's index is the zoom; "Auto", the largest that fits, comes first.
  zoomChooser->addItems(
      {QStringLiteral("Auto"), QStringLiteral("1×"), QStringLiteral("2×"), QStringLiteral("3×")});
  zoomChooser->setToolTip(QStringLiteral("Powiększenie planszy (Auto: największe, które się mieści)"));

  wonMark = new QLabel(QStringLiteral("wygrana"), panel);
  wonMark->setObjectName(QStringLiteral("wonMark"));
  wonMark->setFont(pixelFont(wonMark, 11, true));
  setTextColour(wonMark, QColor(0, 128, 0));
  wonMark->adjustSize();
  wonMark->hide();

  soundSwitch = new QCheckBox(QStringLiteral("Dźwięk"), panel);
  soundSwitch->setObjectName(QStringLiteral("soundSwitch"));
  soundSwitch->setGeometry(330, 62, 80, 22);
  soundSwitch->setFont(pixelFont(soundSwitch, 11));
  soundSwitch->setFocusPolicy(Qt::NoFocus);  // the arrow keys belong to the game
  soundSwitch->setChecked(userSettings::value(soundKey(), true).toBool());
  sounds_.setEnabled(soundSwitch->isChecked());

  makeReplayButtons();
  makePlayControls();
  makeHintButton();

  // The chooser of mazes, right of "Dźwięk"; the program opens it.
  mazesButton = makeButton(panel, "mazesButton", QStringLiteral("Labirynty"), {414, 62, 88, 22});
  mazesButton->setFont(pixelFont(mazesButton, 11));
  connect(mazesButton, &QPushButton::clicked, this, [this] {
    if (!board_ || !board_->gameRunning()) emit mazesRequested();
  });
  updateReplayButtons();

  helpButton = makeButton(panel, "helpButton", QStringLiteral("Pomoc"), {430, 118, 72, 22});
  helpButton->setFont(pixelFont(helpButton, 11));
  helpButton->setFocusPolicy(Qt::NoFocus);  // the arrow keys belong to the game
  helpButton->setToolTip(QStringLiteral("Pola, klawisze i przyciski (F1)"));
}

void TestWindow::connectControls() {
  connect(quitButton, &QToolButton::clicked, this, [this] { guarded(&TestWindow::quit); });
  connect(reopenButton, &QPushButton::clicked, this,
          [this] { guarded(&TestWindow::reopenLastMaze); });
  connect(openButton, &QPushButton::clicked, this, [this] { guarded(&TestWindow::openMaze); });
  connect(saveBitmapButton, &QPushButton::clicked, this,
          [this] { guarded(&TestWindow::saveBitmap); });
  connect(solveButton, &QPushButton::clicked, this, [this] { guarded(&TestWindow::playMaze); });
  connect(raiseSlowdownArrow, &QToolButton::clicked, this,
          [this] { guarded(&TestWindow::raiseSlowdown); });
  connect(lowerSlowdownArrow, &QToolButton::clicked, this,
          [this] { guarded(&TestWindow::lowerSlowdown); });
  connect(helpButton, &QPushButton::clicked, this, [this] { showHelp(app_.pictures, this); });
  connect(nextMazeButton, &QPushButton::clicked, this,
          [this] { guarded(&TestWindow::playNextMaze); });
  connect(zoomChooser, &QComboBox::activated, this, [this](int index) {
    try {
      chooseZoom(index);
    } catch (...) {
      warn(QStringLiteral("Nie udało się zmienić powiększenia: ") + currentFailure());
    }
  });
  connect(soundSwitch, &QCheckBox::toggled, this, [this](bool on) {
    try {
      switchSound(on);
    } catch (...) {
      warn(QStringLiteral("Nie udało się przełączyć dźwięku: ") + currentFailure());
    }
  });
}
