// The designer's running check: after every change of the design a short search in the
// background, its verdict beside the status line, and "Pokaż" to watch the win it found.
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "designer/designer_window.h"
#include "designer/live_win_check.h"
#include "designer/toolbar_buttons.h"
#include "desktop/app_context.h"
#include "desktop/widget_style.h"
#include "maze/maze_file.h"

void DesignerWindow::makeLiveWinControls() {
  liveCheck_ = new LiveWinCheck(this);
  liveCheck_->setObjectName(QStringLiteral("liveWinCheck"));
  liveWinLabel = new QLabel(statusBar);
  liveWinLabel->setObjectName(QStringLiteral("liveWinLabel"));
  liveWinLabel->setFont(sansFont(12));
  // Against "Pokaż": the status text before it changes its length as the pointer moves, and the
  // verdict should not move with it.
  liveWinLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Green as "Graj": it plays the design.
  showLiveWinButton = toolbarButton(statusBar, QStringLiteral("Pokaż"), QColor(120, 255, 120), 11);
  showLiveWinButton->setObjectName(QStringLiteral("showLiveWinButton"));
  QPalette look = showLiveWinButton->palette();
  look.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(110, 120, 135));  // no win known
  showLiveWinButton->setPalette(look);
  showLiveWinButton->setToolTip(QStringLiteral("Zagraj znalezioną wygraną w oknie gry"));
  showLiveWinButton->setAutoDefault(false);
  showLiveWinButton->setFocusPolicy(Qt::NoFocus);
  showLiveWinButton->setEnabled(false);
  connect(showLiveWinButton, &QPushButton::clicked, this, &DesignerWindow::showLiveWin);
  connect(liveCheck_, &LiveWinCheck::changed, this, &DesignerWindow::showLiveWinAnswer);
}

void DesignerWindow::checkDesignLive() {
  if (!editing_) return;
  // The seed of "Czy da się przejść?": a win found here is the same kind of answer.
  const std::uint32_t seed = app_.dialogs ? app_.dialogs->clockSeed() : 1;
  liveCheck_->designChanged(formatMaze(model_.content()), seed);
}

QString DesignerWindow::liveWinText() const {
  using State = LiveWinCheck::State;
  if (liveCheck_->state() == State::Idle) return {};
  const QString unknown = QStringLiteral("? nie wiem jeszcze");
  if (liveCheck_->state() != State::Answered) return unknown;
  const SolverResult& r = liveCheck_->result();
  const QString no = QStringLiteral("✘ nie do wygrania: ");
  switch (r.answer) {
    case SolverAnswer::Found:
      return QStringLiteral("✔ do wygrania (%1 ticków)").arg(r.ticks);
    case SolverAnswer::NotWinnable:
      return no + QString::fromStdString(r.why.polish);
    case SolverAnswer::BadMaze: {
      // The game would not take the maze: the check names what is wrong with it.
      const QStringList problems = designProblems();
      return problems.isEmpty() ? unknown : no + problems.first();
    }
    case SolverAnswer::NotFound:
      break;
  }
  return unknown;
}

void DesignerWindow::showLiveWinAnswer() {
  const QString text = liveWinText();
  liveWinLabel->setToolTip(text);
  liveWinLabel->setAccessibleName(text);
  showLiveWinButton->setEnabled(liveCheck_->winKnown());
  layoutStatusBar();  // the verdict gets the room the status line leaves
}

void DesignerWindow::showLiveWin() {
  if (!editing_) return;
  finishStep();  // a change not yet ended voids the win found before it
  if (!liveCheck_->winKnown()) return;
  watchSolution(liveCheck_->mazeText(), liveCheck_->winReplayText());
}

// From the right: the zoom, the last game's buttons while there is one, "Pokaż", "Udostępnij"
// and the verdict; from the left the status line's text. The verdict takes the room the text leaves, shortened
// with "…" when the window is narrow (its tooltip holds it whole).
void DesignerWindow::layoutStatusBar() {
  const int w = statusBar->width(), h = kStatusHeight;
  zoomButton->setGeometry(w - 38, 1, 34, h - 2);
  const int gameButtons = saveGameButton->isHidden() ? 0 : 2 * 26 + 4;
  saveGameButton->setGeometry(w - 38 - gameButtons, 1, 24, h - 2);
  watchGameButton->setGeometry(w - 38 - gameButtons + 26, 1, 24, h - 2);
  const int showWidth =
      showLiveWinButton->fontMetrics().horizontalAdvance(showLiveWinButton->text()) + 16;
  const int showX = w - 38 - gameButtons - 4 - showWidth;
  showLiveWinButton->setGeometry(showX, 1, showWidth, h - 2);
  // "Udostępnij" keeps the width of its longer text, so that "Skopiowano" moves nothing.
  const int shareWidth =
      std::max(shareButton->fontMetrics().horizontalAdvance(QStringLiteral("Udostępnij")),
               shareButton->fontMetrics().horizontalAdvance(QStringLiteral("Skopiowano"))) + 16;
  const int buttonX = showX - 4 - shareWidth;
  shareButton->setGeometry(buttonX, 1, shareWidth, h - 2);
  const int textWidth = statusLine->fontMetrics().horizontalAdvance(statusLine->text()) + 4;
  const int least = liveWinLabel->fontMetrics().horizontalAdvance(QStringLiteral("✔ …"));
  const int statusWidth = std::max(0, std::min(textWidth, buttonX - 8 - 16 - least - 8));
  statusLine->setGeometry(8, 0, statusWidth, h);
  const int verdictX = 8 + statusWidth + 16;
  const int verdictWidth = std::max(0, buttonX - 8 - verdictX);
  liveWinLabel->setGeometry(verdictX, 0, verdictWidth, h);
  liveWinLabel->setText(liveWinLabel->fontMetrics().elidedText(liveWinLabel->toolTip(),
                                                               Qt::ElideRight, verdictWidth));
}
