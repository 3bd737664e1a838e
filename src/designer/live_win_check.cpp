// The designer's running check of the design: one short solver search after each pause in the
// edits.
#include "designer/live_win_check.h"

#include <QTimer>
#include <utility>

#include "desktop/background_task.h"
#include "game/replay.h"

namespace {
// Short and light: the designer is being used meanwhile, on a machine that may have one core to
// spare. A design that needs more asks "Czy da się przejść?".
SolverLimits liveLimits() {
  SolverLimits limits;
  limits.seconds = 3;
  limits.threads = 1;
  limits.memoryBytes = std::size_t{256} << 20;
  return limits;
}
}  // namespace

LiveWinCheck::LiveWinCheck(QObject* parent)
    : QObject(parent), task_(new BackgroundTask(this)), pause_(new QTimer(this)) {
  pause_->setSingleShot(true);
  pause_->setInterval(300);
  connect(pause_, &QTimer::timeout, this, &LiveWinCheck::search);
  // A search that failed knows nothing: the answer stays "not known".
  connect(task_, &BackgroundTask::failed, this, [this](const QString&) {
    result_ = SolverResult{};
    state_ = State::Answered;
    emit changed();
    emit answered();
  });
}

void LiveWinCheck::designChanged(std::string mazeText, std::uint32_t seed) {
  task_->cancel();  // its answer, when it comes, is dropped
  mazeText_ = std::move(mazeText);
  seed_ = seed;
  result_ = SolverResult{};
  state_ = State::Searching;
  pause_->start();
  emit changed();
}

void LiveWinCheck::stop() {
  task_->cancel();
  pause_->stop();
  mazeText_.clear();
  result_ = SolverResult{};
  state_ = State::Idle;
  emit changed();
}

bool LiveWinCheck::searching() const { return task_->running(); }

void LiveWinCheck::search() {
  task_->start([this, maze = mazeText_, seed = seed_](
                   BackgroundTask::Control& control) -> std::function<void()> {
    SolverResult result = solveMaze(maze, "projekt", seed, liveLimits(), &control.cancel);
    return [this, result = std::move(result)]() mutable {
      result_ = std::move(result);
      state_ = State::Answered;
      emit changed();
      emit answered();
    };
  });
}

QString LiveWinCheck::winReplayText() const {
  if (!winKnown()) return {};
  return QString::fromStdString(
      formatReplay(solverReplay(result_.input, seed_, result_.ticks),
                   "wygrana znaleziona w projektancie, w takcie " + std::to_string(result_.ticks)));
}
