// "Podpowiedź": the solver from the position of a paused game, on worker threads that the
// window only watches (no event is pumped and nothing waits for them on the GUI thread).
#include "testphase/game_hint.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/app_context.h"
#include "desktop/background_task.h"
#include "desktop/widget_style.h"
#include "testphase/board_window.h"

namespace {
QString secondsText(double seconds) {
  return QString::number(seconds, 'f', 1).replace(u'.', u',') + QStringLiteral(" s");
}
}  // namespace

HintProgress::HintProgress(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("hintProgress"));
  setWindowTitle(QStringLiteral("Podpowiedź"));
  setFont(sansFont(13));
  setModal(false);
  auto* status = new QLabel(QStringLiteral("Szukam podpowiedzi…"), this);
  progressLabel_ = new QLabel(this);
  progressLabel_->setObjectName(QStringLiteral("hintProgressLabel"));
  cancelButton_ = new QPushButton(QStringLiteral("Anuluj"), this);
  cancelButton_->setObjectName(QStringLiteral("hintCancelButton"));
  cancelButton_->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status);
  layout->addWidget(progressLabel_);
  layout->addLayout(buttons);
  showProgress(0, 0);
  connect(cancelButton_, &QPushButton::clicked, this, &HintProgress::reject);
}

void HintProgress::showProgress(std::uint64_t states, double seconds) {
  progressLabel_->setText(
      QStringLiteral("Sprawdzone stany: %1   Czas: %2").arg(states).arg(secondsText(seconds)));
}

void HintProgress::reject() {
  // Hidden first, so that whatever the cancel does, the window is gone.
  QDialog::reject();
  emit cancelled();
}

GameHint::GameHint(AppContext& app, BoardWindow& board)
    : QObject(&board), app_(app), board_(board), task_(new BackgroundTask(this)) {
  // A hint belongs to the position it was asked in: when the game goes on or ends first, it is
  // not wanted any more.
  connect(&board_, &BoardWindow::pausedChanged, this, [this](bool paused) {
    if (!paused && searching()) stop(false);
  });
  connect(&board_, &BoardWindow::gameEnded, this, [this] {
    if (searching()) stop(false);
  });
  connect(&board_, &BoardWindow::hintRequested, this, &GameHint::ask);
  connect(task_, &BackgroundTask::progress, this, [this](std::uint64_t states, double seconds) {
    if (progress_) progress_->showProgress(states, seconds);
  });
  connect(task_, &BackgroundTask::failed, this, [this](const QString&) {
    SolverResult failed;
    answer(failed);
  });
}

GameHint::~GameHint() { closeProgress(); }

bool GameHint::searching() const { return task_->running(); }

void GameHint::ask() {
  if (searching()) {
    if (progress_) {
      progress_->raise();
      progress_->activateWindow();
    }
    return;
  }
  if (!board_.gameRunning() || !app_.game.running() || app_.game.watching()) return;
  pausedBefore_ = board_.paused() && !board_.showingHint();
  board_.setPaused(true);
  board_.boardImage->setHintPath({});  // a hint asked again is searched anew
  position_ = app_.game.hintPosition();
  SolverLimits limits;
  limits.seconds = seconds_;
  const World position = position_;
  task_->start([this, position, limits](BackgroundTask::Control& control) {
    SolverResult result =
        solvePosition(position, limits, &control.cancel, [&control](const SolverProgress& p) {
          control.count = p.states;
        });
    return std::function<void()>([this, result] { answer(result); });
  });
  progress_ = new HintProgress(&board_);
  connect(progress_, &HintProgress::cancelled, this, [this] { stop(true); });
  progress_->show();
}

void GameHint::cancel() {
  if (searching()) stop(true);
}

void GameHint::stop(bool resume) {
  task_->cancel();
  closeProgress();
  if (resume && board_.gameRunning()) {
    // The keys go back to the board, which the progress window had taken them from.
    board_.activateWindow();
    board_.setFocus();
    resumeUnlessPausedBefore();
  }
  emit finished(SolverAnswer::NotFound);
}

void GameHint::closeProgress() {
  if (!progress_) return;
  HintProgress* window = progress_;
  progress_ = nullptr;
  window->disconnect(this);
  window->close();
  window->deleteLater();
}

void GameHint::answer(const SolverResult& result) {
  closeProgress();
  // The game went on or ended while the search ran: the answer is for a position that is gone.
  const bool stillThere = board_.gameRunning() && board_.paused() && app_.game.running();
  if (!stillThere) {
    emit finished(SolverAnswer::NotFound);
    return;
  }
  board_.activateWindow();
  board_.setFocus();
  if (result.answer == SolverAnswer::Found) {
    app_.game.markHint();
    shown_ = result.input;
    board_.showHint(hintPath(position_, result.input));
    emit finished(result.answer);
    return;
  }
  const QString text = result.answer == SolverAnswer::NotWinnable
                           ? QStringLiteral("Nie da się już wygrać")
                           : QStringLiteral("Nie znalazłem podpowiedzi");
  if (app_.dialogs)
    app_.dialogs->inform(&board_, text, [this] { resumeUnlessPausedBefore(); });
  else
    resumeUnlessPausedBefore();
  emit finished(result.answer);
}

void GameHint::resumeUnlessPausedBefore() {
  if (!pausedBefore_ && board_.gameRunning()) board_.setPaused(false);
}
