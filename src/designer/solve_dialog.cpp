// "Czy da się przejść?": the solver at work on a design.
#include "designer/solve_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "desktop/background_task.h"
#include "desktop/widget_style.h"
#include "game/replay.h"

namespace {
// Runs one solver search on a BackgroundTask and shows its progress, then its answer. start()
// hands the job over; the task's timer then feeds showProgress(), which also enforces the chosen
// time. The job's returned function brings the result to finish() on the GUI thread, and that
// either closes the dialog or calls showAnswer(). timeUp_ tells a stop for time from the maker's
// own, and done_ marks that an answer has arrived.
QString secondsText(double seconds) {
  return QString::number(seconds, 'f', 1).replace(u'.', u',') + QStringLiteral(" s");
}
}  // namespace

SolveDialog::SolveDialog(std::string mazeText, std::uint32_t seed, const SolverLimits& limits,
                         QWidget* parent)
    : QDialog(parent),
      mazeText_(std::move(mazeText)),
      seed_(seed),
      limits_(limits),
      task_(new BackgroundTask(this)) {
  setObjectName(QStringLiteral("solveDialog"));
  setWindowTitle(QStringLiteral("Czy da się przejść?"));
  setFont(sansFont(13));
  setFixedWidth(420);

  statusLabel = new QLabel(QStringLiteral("Szukam przejścia…"), this);
  statusLabel->setObjectName(QStringLiteral("solveStatus"));
  statusLabel->setWordWrap(true);
  progressLabel = new QLabel(this);
  progressLabel->setObjectName(QStringLiteral("solveProgress"));
  timeChoice = new QComboBox(this);
  timeChoice->setObjectName(QStringLiteral("solveTimeChoice"));
  timeChoice->setToolTip(QStringLiteral("Jak długo szukać przejścia"));
  const std::pair<QString, double> choices[] = {{QStringLiteral("10 s"), 10},
                                                {QStringLiteral("1 min"), 60},
                                                {QStringLiteral("5 min"), 300},
                                                {QStringLiteral("do „Anuluj”"), 0}};
  for (const auto& [text, seconds] : choices) timeChoice->addItem(text, seconds);
  // A preset is picked by its seconds: 60 selects "1 min". A limit of 25 matches none, so "25,0 s"
  // is put in front and chosen.
  int chosen = timeChoice->findData(limits_.seconds);
  if (chosen < 0) {
    timeChoice->insertItem(0, secondsText(limits_.seconds), limits_.seconds);
    chosen = 0;
  }
  timeChoice->setCurrentIndex(chosen);
  auto* timeLabel = new QLabel(QStringLiteral("Czas szukania:"), this);
  timeLabel->setBuddy(timeChoice);
  cancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
  cancelButton->setObjectName(QStringLiteral("solveCancelButton"));
  showButton = new QPushButton(QStringLiteral("Pokaż"), this);
  showButton->setObjectName(QStringLiteral("solveShowButton"));
  showButton->setToolTip(QStringLiteral("Zagraj znalezione przejście w oknie gry"));
  closeButton = new QPushButton(QStringLiteral("Zamknij"), this);
  closeButton->setObjectName(QStringLiteral("solveCloseButton"));
  showButton->hide();
  closeButton->hide();
  // With auto-default left on, Enter pressed elsewhere in the dialog could click one of these,
  // such as "Anuluj" in mid-search.
  for (QPushButton* b : {cancelButton, showButton, closeButton}) b->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(timeLabel);
  buttons->addWidget(timeChoice);
  buttons->addStretch();
  buttons->addWidget(showButton);
  buttons->addWidget(closeButton);
  buttons->addWidget(cancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(statusLabel);
  layout->addWidget(progressLabel);
  layout->addLayout(buttons);

  connect(cancelButton, &QPushButton::clicked, this, &SolveDialog::cancel);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
  // The text is built first and the signal sent last, so its receiver runs with the dialog already
  // closed.
  connect(showButton, &QPushButton::clicked, this, [this] {
    const QString text = solutionText();
    accept();
    emit showSolution(text);
  });
  connect(task_, &BackgroundTask::progress, this, &SolveDialog::showProgress);
  // A job that threw brings no result, so one is made here and takes the usual way through
  // finish(). NotFound fits, as a broken search proves nothing about the maze.
  connect(task_, &BackgroundTask::failed, this, [this](const QString& message) {
    SolverResult failed;
    failed.answer = SolverAnswer::NotFound;
    failed.why = {"the search failed (" + message.toStdString() + ")",
                  "szukanie przerwał błąd (" + message.toStdString() + ")"};
    finish(std::move(failed));
  });
  // Fills the progress line before any search; the time check inside does nothing while no task
  // runs.
  showProgress(0, 0);
}

// The task, a child of the dialog, asks its search to stop and waits for it as the dialog goes.
SolveDialog::~SolveDialog() = default;

bool SolveDialog::searching() const { return task_->running(); }

// Does nothing while a search runs or once an answer has arrived, so a shown answer is not
// replaced.
void SolveDialog::start() {
  if (task_->running() || done_) return;
  // The dialog keeps the time the maker chose, which may change while it searches.
  SolverLimits untilStopped = limits_;
  // About 115 days, so that the choice in the list, checked in showProgress(), ends the search and
  // not this limit. The other limits stay as given.
  untilStopped.seconds = 1e7;
  // The job works on copies of the text, seed and limits, because it runs on the worker thread;
  // `this` is used only in the function it returns.
  task_->start([this, maze = mazeText_, seed = seed_, untilStopped](
                   BackgroundTask::Control& control) -> std::function<void()> {
    // The solver watches the flag that the task's stop() and cancel() set, and its state count
    // goes to where the timer reads it.
    SolverResult result = solveMaze(maze, "projekt", seed, untilStopped, &control.cancel,
                                    [&control](const SolverProgress& p) { control.count = p.states; });
    // Returned, not called here: finish() touches widgets, which only the GUI thread may do.
    return [this, result = std::move(result)]() mutable { finish(std::move(result)); };
  });
}

void SolveDialog::cancel() {
  timeUp_ = false;  // the maker's own stop: the dialog closes
  if (task_->running()) {
    task_->cancel();
    // After the task's cancel() the late answer is dropped and finish() is not called, so the
    // cancelled result is written here.
    result_ = SolverResult{};
    result_.cancelled = true;
  }
  // The base class's version, since this class's reject() calls cancel() and would recurse without
  // end.
  QDialog::reject();
}

void SolveDialog::reject() { cancel(); }

// The replay takes the seed the search itself ran with, together with the input and ticks it
// found.
QString SolveDialog::solutionText() const {
  if (!done_ || result_.answer != SolverAnswer::Found) return {};
  return QString::fromStdString(
      formatReplay(solverReplay(result_.input, seed_, result_.ticks),
                   "Czy da się przejść? - wygrana w takcie " + std::to_string(result_.ticks)));
}

void SolveDialog::showProgress(std::uint64_t states, double seconds) {
  progressLabel->setText(QStringLiteral("Sprawdzone stany: %1   Czas: %2")
                             .arg(states)
                             .arg(secondsText(seconds)));
  // Read afresh at each report, so a change counts at once: going from 5 min to 10 s after 42 s
  // stops the search at the next report. 0 sets no limit.
  const double chosen = timeChoice->currentData().toDouble();
  if (task_->running() && chosen > 0 && seconds >= chosen && !timeUp_) {
    timeUp_ = true;
    task_->stop();  // its answer still comes: the search's, cut short
  }
}

void SolveDialog::finish(SolverResult result) {
  done_ = true;
  result_ = std::move(result);
  timeChoice->setEnabled(false);
  // A search that ended by itself just before the stop reached it is not marked cancelled, and its
  // answer stands as it is.
  if (result_.cancelled && timeUp_) {
    // Stopped for the time the maker chose: the answer of a search that ran out of time.
    result_.cancelled = false;
    result_.why = {"the time limit was reached", "upłynął czas na szukanie"};
  }
  if (result_.cancelled) {
    QDialog::reject();
    return;
  }
  showAnswer();
}

// Expects result_ to be final. The progress line is rewritten from the result, as the last timer
// report may lag behind the search's closing figures.
void SolveDialog::showAnswer() {
  const SolverResult& r = result_;
  const QString why = QString::fromStdString(r.why.polish);
  switch (r.answer) {
    case SolverAnswer::Found:
      statusLabel->setText(QStringLiteral("Da się przejść: gracz wygrywa w takcie %1.").arg(r.ticks));
      showButton->show();
      break;
    case SolverAnswer::NotFound:
      statusLabel->setText(QStringLiteral("Nie znalazłem przejścia, ale to nie dowód, że go nie ma: %1.")
                               .arg(why));
      break;
    case SolverAnswer::NotWinnable:
      statusLabel->setText(QStringLiteral("Nie da się przejść: %1.").arg(why));
      break;
    case SolverAnswer::BadMaze:
      statusLabel->setText(why);
      break;
  }
  progressLabel->setText(QStringLiteral("Sprawdzone stany: %1   Czas: %2")
                             .arg(r.states)
                             .arg(secondsText(r.seconds)));
  cancelButton->hide();
  closeButton->show();
  (showButton->isVisible() ? showButton : closeButton)->setFocus();
  adjustSize();  // a reason may take more lines than the progress did
}
