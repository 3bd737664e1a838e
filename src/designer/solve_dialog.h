// "Czy da się przejść?": the solver at work on a design, in a thread of its own. The dialog shows
// the states explored and the time while it searches ("Anuluj" closes it at once, the search
// stopping behind it), then the answer, with "Pokaż" when it has found a winning game. The maker
// chooses how long it may search (10 s, 1 min, 5 min or until "Anuluj"), before or during the
// search.
#pragma once
#include <QDialog>
#include <QString>
#include <cstdint>
#include <string>

#include "solver/solver.h"

class BackgroundTask;
class QComboBox;
class QLabel;
class QPushButton;

class SolveDialog : public QDialog {
  Q_OBJECT
 public:
  // `limits.seconds` is the time chosen at first (its own choice when it is none of the usual).
  SolveDialog(std::string mazeText, std::uint32_t seed, const SolverLimits& limits,
              QWidget* parent = nullptr);
  ~SolveDialog() override;  // stops the search and waits for it

  void start();
  bool searching() const;
  // The answer, once the search has ended.
  const SolverResult& result() const { return result_; }
  // The winning game as a replay text, for watching it; empty unless one was found.
  QString solutionText() const;

  // Stops the search; the dialog closes once it has.
  void cancel();

 signals:
  void showSolution(const QString& replayText);  // "Pokaż"

 protected:
  void reject() override;  // Escape or the close box: as "Anuluj" while searching

 private:
  void showProgress(std::uint64_t states, double seconds);
  void finish(SolverResult result);
  void showAnswer();

  std::string mazeText_;
  std::uint32_t seed_;
  SolverLimits limits_;
  BackgroundTask* task_;
  bool done_ = false;
  SolverResult result_;
  bool timeUp_ = false;  // the chosen time passed and the search was told to stop

  QLabel* statusLabel;
  QLabel* progressLabel;
  QComboBox* timeChoice;  // the seconds the search may take, 0 until "Anuluj"
  QPushButton* cancelButton;
  QPushButton* showButton;
  QPushButton* closeButton;
};
