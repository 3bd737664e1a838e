// What the designer asks of the test phase, and nothing more: play a design, or watch a replay on
// it. The test window implements it; the designer knows only this.
#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "game/replay.h"

class TestGames {
 public:
  virtual ~TestGames() = default;
  // Plays the maze text `text` (named `name` in the test window and in messages). `finished` runs
  // once the game is over and the test window is back to rest, or at once when no game started.
  virtual void playDesign(const std::string& text, const QString& name,
                          std::function<void()> finished) = 0;
  // Watches `replayText` on the maze text `mazeText`; false, with `finished` run at once, when
  // either cannot be read or they do not fit together.
  virtual bool watchDesign(const std::string& mazeText, const QString& name,
                           const std::string& replayText, std::function<void()> finished) = 0;
  // The recording of the game that ran through playDesign or watchDesign, once it is over: read
  // it in `finished`. Nothing when no game ran since the last of those calls.
  virtual std::optional<Replay> lastDesignGame() const = 0;
};
