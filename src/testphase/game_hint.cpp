// "Podpowiedź": the solver from the position of a paused game, on a worker thread that the
// window only polls (no event is pumped and nothing waits but the worker's own end).
#include "testphase/game_hint.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <stop_token>
#include <utility>

#include "desktop/app_context.h"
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
  connect(cancelButton_, &QPushButton::clicked, this, [this] {
    cancelButton_->setEnabled(false);
    emit cancelled();
  });
}

void HintProgress::showProgress(std::uint64_t states, double seconds) {
  progressLabel_->setText(
      QStringLiteral("Sprawdzone stany: %1   Czas: %2").arg(states).arg(secondsText(seconds)));
}

void HintProgress::reject() {
  // The window goes when the search has stopped.
  cancelButton_->setEnabled(false);
  emit cancelled();
}

GameHint::GameHint(AppContext& app, BoardWindow& board)
    : QObject(&board), app_(app), board_(board), timer_(new QTimer(this)) {
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, &GameHint::poll);
  // A hint belongs to the position it was asked in: when the game goes on or ends first, it is
  // not wanted any more.
  connect(&board_, &BoardWindow::pausedChanged, this, [this](bool paused) {
    if (!paused) cancel();
  });
  connect(&board_, &BoardWindow::gameEnded, this, &GameHint::cancel);
  connect(&board_, &BoardWindow::hintRequested, this, &GameHint::ask);
}

GameHint::~GameHint() { stopWorker(); }

void GameHint::stopWorker() {
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

void GameHint::ask() {
  if (searching() || !board_.gameRunning() || !app_.session.running() ||
      app_.session.watching())
    return;
  pausedBefore_ = board_.paused() && !board_.showingHint();
  board_.setPaused(true);
  board_.boardImage->setHintPath({});  // a hint asked again is searched anew
  position_ = app_.game;
  cancel_ = false;
  done_ = false;
  states_ = 0;
  milliseconds_ = 0;
  SolverLimits limits;
  limits.seconds = seconds_;
  limits.threads = 1;  // the search's own thread is this worker
  worker_ = std::jthread([this, limits](std::stop_token stop) {
    std::stop_callback cancelOnStop(stop, [this] { cancel_ = true; });
    SolverResult result;
    try {
      result = solvePosition(position_, limits, &cancel_, [this](const SolverProgress& p) {
        states_ = p.states;
        milliseconds_ = static_cast<std::uint64_t>(p.seconds * 1000);
      });
    } catch (...) {
      result.answer = SolverAnswer::NotFound;
    }
    result_ = std::move(result);
    done_.store(true, std::memory_order_release);
  });
  progress_ = new HintProgress(&board_);
  progress_->setAttribute(Qt::WA_DeleteOnClose);
  connect(progress_, &HintProgress::cancelled, this, &GameHint::cancel);
  progress_->show();
  timer_->start();
}

void GameHint::cancel() {
  if (searching()) cancel_ = true;
}

void GameHint::poll() {
  if (!done_.load(std::memory_order_acquire)) {
    if (progress_) progress_->showProgress(states_.load(), milliseconds_.load() / 1000.0);
    return;
  }
  timer_->stop();
  if (worker_.joinable()) worker_.join();
  if (progress_) progress_->close();
  progress_ = nullptr;
  answer();
}

void GameHint::answer() {
  const SolverAnswer said = result_.answer;
  // The game went on or ended while the search ran: the answer is for a position that is gone.
  const bool stillThere = board_.gameRunning() && board_.paused() && app_.session.running();
  if (!stillThere || result_.cancelled) {
    if (stillThere) resumeUnlessPausedBefore();
    emit finished(SolverAnswer::NotFound);
    return;
  }
  board_.activateWindow();
  board_.setFocus();
  if (said == SolverAnswer::Found) {
    app_.session.markHint();
    shown_ = result_.input;
    board_.showHint(hintPath(position_, result_.input));
    emit finished(said);
    return;
  }
  const QString text = said == SolverAnswer::NotWinnable
                           ? QStringLiteral("Nie da się już wygrać")
                           : QStringLiteral("Nie znalazłem podpowiedzi");
  if (app_.dialogs)
    app_.dialogs->inform(&board_, text, [this] { resumeUnlessPausedBefore(); });
  else
    resumeUnlessPausedBefore();
  emit finished(said);
}

void GameHint::resumeUnlessPausedBefore() {
  if (!pausedBefore_ && board_.gameRunning()) board_.setPaused(false);
}
