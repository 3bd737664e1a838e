// The test window's play controls: the pause mark, starting a game again (F5), the slowdown's
// keys, and the replay's tick, step and pace. The board window pauses, steps and runs the frames;
// this window shows where a game stands and starts it again.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "desktop/app_context.h"
#include "desktop/widget_style.h"
#include "game/session.h"
#include "testphase/board_window.h"
#include "testphase/test_window.h"

namespace {

constexpr std::array<int, 3> kReplaySpeeds = {1, 2, 4};

QPushButton* makeRowButton(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setAutoDefault(false);
  button->setFont(pixelFont(button, 11));
  button->setFocusPolicy(Qt::NoFocus);  // the arrow keys belong to the game
  return button;
}

}  // namespace

void TestWindow::makePlayControls() {
  // The row below the replay buttons, from x = 64 to 420.
  pauseLabel = new QLabel(QStringLiteral("Pauza"), panel);
  pauseLabel->setObjectName(QStringLiteral("pauseLabel"));
  pauseLabel->setFont(pixelFont(pauseLabel, 11, true));
  setTextColour(pauseLabel, QColor(192, 0, 0));
  pauseLabel->setGeometry(64, 118, 50, 22);
  pauseLabel->setToolTip(QStringLiteral("P lub spacja: dalej"));

  replayStatus = new QLabel(panel);
  replayStatus->setObjectName(QStringLiteral("replayStatus"));
  replayStatus->setFont(pixelFont(replayStatus, 11));
  replayStatus->setGeometry(118, 118, 150, 22);

  stepButton = makeRowButton(panel, "stepButton", QStringLiteral("→"), {272, 118, 30, 22});
  stepButton->setToolTip(QStringLiteral("Jeden takt dalej (→ w pauzie)"));
  connect(stepButton, &QPushButton::clicked, this, [this] {
    if (board_) board_->stepReplay();
  });

  for (std::size_t i = 0; i < kReplaySpeeds.size(); ++i) {
    const int times = kReplaySpeeds[i];
    const std::string name = "replaySpeed" + std::to_string(times);
    QPushButton* button =
        makeRowButton(panel, name.c_str(), QStringLiteral("×") + QString::number(times),
                      {306 + 38 * static_cast<int>(i), 118, 34, 22});
    button->setCheckable(true);
    button->setToolTip(QStringLiteral("Tempo powtórki"));
    connect(button, &QPushButton::clicked, this, [this, times] { chooseReplaySpeed(times); });
    replaySpeedButtons[i] = button;
  }
  updatePlayControls();
}

void TestWindow::connectPlayControls(BoardWindow* board) {
  connect(board, &BoardWindow::pausedChanged, this, [this] { updatePlayControls(); });
  connect(board, &BoardWindow::framePresented, this, [this] { updatePlayControls(); });
  connect(board, &BoardWindow::restartRequested, this,
          [this] { guarded(&TestWindow::restartGame); });
  connect(board, &BoardWindow::slowdownKeyPressed, this, [this](int change) {
    guarded(change < 0 ? &TestWindow::lowerSlowdown : &TestWindow::raiseSlowdown);
  });
  updatePlayControls();
}

void TestWindow::updatePlayControls() {
  const bool inGame = board_ && board_->gameRunning();
  const bool watching = inGame && app_.game.watching();
  pauseLabel->setVisible(inGame && board_->paused());
  if (watching) {
    const Replay& replay = app_.game.lastGame();
    QString text = QStringLiteral("Powtórka ") + QString::number(app_.game.world().ticksRun);
    if (replay.ticks) text += QStringLiteral(" / ") + QString::number(*replay.ticks);
    if (replayStatus->text() != text) replayStatus->setText(text);
  }
  replayStatus->setVisible(watching);
  stepButton->setVisible(watching);
  stepButton->setEnabled(watching && board_->paused());
  for (std::size_t i = 0; i < kReplaySpeeds.size(); ++i) {
    replaySpeedButtons[i]->setVisible(watching);
    replaySpeedButtons[i]->setChecked(board_ && board_->replaySpeed() == kReplaySpeeds[i]);
  }
}

void TestWindow::chooseReplaySpeed(int times) {
  if (board_) board_->setReplaySpeed(times);
  updatePlayControls();
}

void TestWindow::restartGame() {
  if (!board_ || !board_->gameRunning() || !app_.game.running()) return;
  // The game played is dropped, not ended: a new game with a seed of its own and a recording of
  // its own. A replay is watched again from its start.
  const std::uint32_t seed = app_.dialogs ? app_.dialogs->clockSeed() : 0;
  board_->setPaused(false);
  if (!app_.game.restart(seed)) return;
  count_.setCountColour(kCountRed);
  diamondCount->setText(QString::number(app_.game.world().diamondsToCollect));
  board_->restarted();
  updatePlayControls();
}
