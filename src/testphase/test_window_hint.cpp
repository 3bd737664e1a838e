// The test window's "Podpowiedź": asks the board's game for a hint, as the H key on the board
// does; it can be pressed only while a game is played (not while a replay is watched).
#include <QPushButton>

#include "desktop/app_context.h"
#include "desktop/widget_style.h"
#include "testphase/board_window.h"
#include "testphase/game_hint.h"
#include "testphase/test_window.h"

void TestWindow::makeHintButton() {
  hintButton = new QPushButton(QStringLiteral("Podpowiedź"), panel);
  hintButton->setObjectName(QStringLiteral("hintButton"));
  hintButton->setGeometry(406, 90, 96, 22);
  hintButton->setAutoDefault(false);
  hintButton->setFont(pixelFont(hintButton, 11));
  hintButton->setFocusPolicy(Qt::NoFocus);  // as bmpSav: clicked during a game
  hintButton->setToolTip(QStringLiteral("Wstrzymaj grę i pokaż, jak stąd wygrać (klawisz H)"));
  hintButton->setEnabled(false);
}

void TestWindow::connectHint() {
  hint_ = new GameHint(app_, *board_);
  connect(hintButton, &QPushButton::clicked, hint_, &GameHint::ask);
}

void TestWindow::updateHintButton() {
  hintButton->setEnabled(board_ && board_->gameRunning() && !app_.game.watching());
}
