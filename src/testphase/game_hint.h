// "Podpowiedź": a hint in the middle of a game. The game pauses, the solver searches from a copy
// of the game's world (its lava generator with it) on its own threads while a small window shows
// its progress with "Anuluj", and the way it finds is shown over the board until the player
// moves or the game resumes. The window goes by itself when the answer comes. "Nie da się już
// wygrać" when no way is left, "Nie znalazłem podpowiedzi" when the time passes first.
#pragma once
#include <QDialog>
#include <cstdint>
#include <vector>

#include "solver/position_search.h"
#include "world/world.h"

struct AppContext;
class BackgroundTask;
class BoardWindow;
class QLabel;
class QPushButton;

// The search's progress, with "Anuluj"; it does not block the other windows. "Anuluj", Escape
// and the close box all cancel, and the window goes at once.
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

  // Asks for a hint on the game the board plays (not on a replay being watched). While one is
  // searched for, its window comes to the front instead.
  void ask();
  // Stops the search; the game goes on as it was before the hint was asked.
  void cancel();
  bool searching() const;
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
  // The search stopped without an answer to show: the window goes, and with `resume` the game
  // goes on unless it was paused before the hint was asked.
  void stop(bool resume);
  void closeProgress();
  void answer(const SolverResult& result);
  void resumeUnlessPausedBefore();

  AppContext& app_;
  BoardWindow& board_;
  World position_;  // the game when the hint was asked
  double seconds_ = 10;
  bool pausedBefore_ = false;
  BackgroundTask* task_;
  std::vector<SolverKey> shown_;
  HintProgress* progress_ = nullptr;
};
