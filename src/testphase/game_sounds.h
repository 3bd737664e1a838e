// The game's sounds on the desktop: one sound effect per kind of game event, read from the snd
// folder among the program's data. The rules report events as they happen; the board window plays what
// a frame reported once that frame is shown, one voice per kind, so that a hundred stones landing
// in one tick sound as one stone. A machine without an audio output plays nothing and says
// nothing.
#pragma once
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "game/seams.h"

class QSoundEffect;

class GameSounds : public GameEvents {
 public:
  // `folder` holds one "<event name>.wav" per kind of event and ends with '/'. Nothing is read
  // until sound is first switched on.
  explicit GameSounds(const QString& folder);
  ~GameSounds() override;

  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  // Whether the machine has an audio output to play on; known once sound has been switched on.
  bool audible() const { return audible_; }
  const QString& folder() const { return folder_; }

  void report(GameEvent event, int x, int y) override;
  // Starts what was reported since the last call, each kind once, in the order first reported,
  // and returns those kinds. With sound off nothing is kept and nothing is returned.
  std::vector<GameEvent> playPending();

 private:
  void prepareEffects();

  QString folder_;
  bool enabled_ = false;
  bool prepared_ = false;
  bool audible_ = false;
  std::array<std::unique_ptr<QSoundEffect>, kGameEventCount> effects_;
  std::array<bool, kGameEventCount> pending_{};
  std::vector<GameEvent> order_;
};
