// The designer's running answer to "can this design be won?": once the edits pause, the solver
// looks for a win on a thread of its own, for a few seconds at most; the next edit cancels that
// search and a new one starts once the edits pause again. The window never waits for it.
#pragma once
#include <QObject>
#include <QString>
#include <cstdint>
#include <string>

#include "solver/solver.h"

class BackgroundTask;
class QTimer;

class LiveWinCheck : public QObject {
  Q_OBJECT
 public:
  enum class State {
    Idle,       // no design
    Searching,  // the design changed; its search waits for a pause or runs
    Answered,   // `result()` is the answer for the design as it stands
  };

  explicit LiveWinCheck(QObject* parent = nullptr);

  // The design is now `mazeText`: what was known is void, the running search is cancelled, and
  // a search with `seed` starts once no other change came for a moment.
  void designChanged(std::string mazeText, std::uint32_t seed);
  // No design any more: nothing is searched and nothing is known.
  void stop();

  State state() const { return state_; }
  bool searching() const;  // a search runs on its thread
  const SolverResult& result() const { return result_; }
  // The maze the answer is about, and a found win as a replay text on it.
  const std::string& mazeText() const { return mazeText_; }
  bool winKnown() const { return state_ == State::Answered && result_.answer == SolverAnswer::Found; }
  QString winReplayText() const;

 signals:
  void changed();   // the state or the answer changed
  void answered();  // a search's answer has come (it follows the last change)

 private:
  void search();

  BackgroundTask* task_;
  QTimer* pause_;  // edits close together (undo held down, quick clicks) make one search
  State state_ = State::Idle;
  std::string mazeText_;
  std::uint32_t seed_ = 0;
  SolverResult result_;
};
