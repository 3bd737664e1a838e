// "Czy da się przejść?": the solver at work on a design.
#include "designer/solve_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "desktop/widget_style.h"
#include "game/replay.h"

namespace {
QString secondsText(double seconds) {
  return QString::number(seconds, 'f', 1).replace(u'.', u',') + QStringLiteral(" s");
}
}  // namespace

SolveDialog::SolveDialog(std::string mazeText, std::uint32_t seed, const SolverLimits& limits,
                         QWidget* parent)
    : QDialog(parent), mazeText_(std::move(mazeText)), seed_(seed), limits_(limits) {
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
  connect(showButton, &QPushButton::clicked, this, [this] {
    const QString text = solutionText();
    accept();
    emit showSolution(text);
  });
  timer = new QTimer(this);
  timer->setInterval(100);
  connect(timer, &QTimer::timeout, this, &SolveDialog::poll);
  poll();
}

SolveDialog::~SolveDialog() {
  // The worker writes members declared after it: it must be done before they go.
  worker_.request_stop();
  if (worker_.joinable()) worker_.join();
}

void SolveDialog::start() {
  if (worker_.joinable() || done_) return;
  worker_ = std::jthread([this](std::stop_token stop) {
    std::stop_callback cancelOnStop(stop, [this] { cancel_ = true; });
    SolverResult result;
    try {
      // The dialog keeps the time the maker chose, which may change while it searches.
      SolverLimits untilStopped = limits_;
      untilStopped.seconds = 1e7;
      result = solveMaze(mazeText_, "projekt", seed_, untilStopped, &cancel_,
                         [this](const SolverProgress& p) {
                           states_ = p.states;
                           milliseconds_ = static_cast<std::uint64_t>(p.seconds * 1000);
                         });
    } catch (...) {
      // The solver answers its own failures; this is only for a failure in handing it over.
      result.answer = SolverAnswer::NotFound;
      result.why = {"out of memory", "zabrakło pamięci"};
    }
    result_ = std::move(result);
    done_.store(true, std::memory_order_release);
  });
  clock_.start();
  timer->start();
}

void SolveDialog::cancel() {
  cancel_ = true;
  timeUp_ = false;  // the maker's own stop: the dialog closes
  cancelButton->setEnabled(false);
  statusLabel->setText(QStringLiteral("Przerywam…"));
  if (!worker_.joinable()) QDialog::reject();
}

void SolveDialog::reject() {
  if (worker_.joinable()) {
    cancel();  // the dialog closes when the search has stopped
    return;
  }
  QDialog::reject();
}

QString SolveDialog::solutionText() const {
  if (!done_ || result_.answer != SolverAnswer::Found) return {};
  return QString::fromStdString(
      formatReplay(solverReplay(result_.input, seed_, result_.ticks),
                   "Czy da się przejść? - wygrana w takcie " + std::to_string(result_.ticks)));
}

void SolveDialog::poll() {
  if (!done_.load(std::memory_order_acquire)) {
    progressLabel->setText(QStringLiteral("Sprawdzone stany: %1   Czas: %2")
                               .arg(states_.load())
                               .arg(secondsText(milliseconds_.load() / 1000.0)));
    const double seconds = timeChoice->currentData().toDouble();
    if (clock_.isValid() && seconds > 0 && clock_.elapsed() >= seconds * 1000 && !cancel_) {
      timeUp_ = true;
      cancel_ = true;
    }
    return;
  }
  timer->stop();
  if (worker_.joinable()) worker_.join();
  timeChoice->setEnabled(false);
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
