// "Podpowiedź": a hint in the middle of a game. The game pauses, the solver searches from a copy
// of the game's world on a thread of its own while a small window shows its progress with
// "Anuluj", and the way it finds is shown over the board until the player moves or the game
// resumes. "Nie da się już wygrać" when no way is left, "Nie znalazłem podpowiedzi" when the time
// passes first.
#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "solver/position_search.h"
#include "world/world.h"

struct AppContext;
class BoardWindow;
class QLabel;
class QPushButton;
class QTimer;

// The search's progress, with "Anuluj"; it does not block the other windows.
class HintProgress : public QDialog {
  Q_OBJECT
 public:
  explicit HintProgress(QWidget* parent);
  void showProgress(std::uint64_t states, double seconds);

 signals:
  void cancelled();

 protected:
  void reject() override;  // Escape or the close box: as "Anuluj"

 private:
  QLabel* progressLabel_;
  QPushButton* cancelButton_;
};

class GameHint : public QObject {
  Q_OBJECT
 public:
  GameHint(AppContext& app, BoardWindow& board);
  ~GameHint() override;  // stops a search and waits for it

  // Asks for a hint on the game the board plays (not on a replay being watched).
  void ask();
  void cancel();
  bool searching() const { return worker_.joinable(); }
  // How long a search may take.
  void setSeconds(double seconds) { seconds_ = seconds; }
  // The window with the progress, while a search runs.
  HintProgress* progress() const { return progress_; }
  // The keys of the last hint shown, by the game's ticks: the way its arrows show, with its
  // timing.
  const std::vector<SolverKey>& shownKeys() const { return shown_; }

 signals:
  // The search ended: a hint is shown, or its message is on the screen, or it was cancelled.
  void finished(SolverAnswer answer);

 private:
  void poll();
  void stopWorker();
  void answer();
  void resumeUnlessPausedBefore();

  AppContext& app_;
  BoardWindow& board_;
  World position_;  // the game when the hint was asked
  double seconds_ = 30;
  bool pausedBefore_ = false;
  std::jthread worker_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> done_{false};
  std::atomic<std::uint64_t> states_{0};
  std::atomic<std::uint64_t> milliseconds_{0};
  SolverResult result_;  // written by the worker before done_
  std::vector<SolverKey> shown_;
  QTimer* timer_;
  HintProgress* progress_ = nullptr;
};
