// One game session: a maze loaded and prepared, a game started, played (with every input the game
// takes recorded) or watched (a replay's input taken instead of the player's), and run through a
// platform until it ends. The command-line tool, the board window and the solver all drive games
// through this, so only this file knows in which frame an input is taken.
//
// The recording rule: an input is taken at the top of a frame (frame step 1). It belongs to the
// tick that runs next, ticksRun + 1, and to the frame numbered by the frame counter that frame
// will reach, frameCounter + frameStep: 1..16, where frame 16 is the one that runs the tick. Input
// that arrives elsewhere in a frame (during the sleep, a message, the repaint) waits for the top of
// the next frame, so it is recorded and replayed there. A quit is the exception: it ends the game
// at the end of the frame in progress, and no rule reads gameOver within a frame, so it is taken
// as if at that frame's top. A quit that comes after the loop's last frame changes nothing and is
// not recorded.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/player.h"
#include "game/replay.h"

class GameSession {
 public:
  explicit GameSession(GameState& g);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  GameState& state() { return g_; }

  // Loads a maze into the game and prepares a game on it. On failure nothing changes.
  bool loadMaze(const std::string& path, std::string& error);
  bool loadMazeText(const std::string& text, const std::string& name, std::string& error);
  // Prepares a game on the maze now in the game (counters, flags, layers, frame counter) and keeps
  // the prepared state, so that the same game can be prepared again later.
  void prepare();
  // Puts back the state prepare() kept, for playing or watching the last maze again. The speed,
  // the canvas, platform and count display and the board window's placement stay as they are.
  // False when nothing was prepared yet.
  bool prepareAgain();

  // Starts the prepared game with the lava seeded by `seed`; what the game takes from now on is
  // recorded.
  void start(std::uint32_t seed);
  // Starts the prepared game as a replay: its events are taken at their frames, the player's keys
  // and clicks are not; a quit ends the watching. The lava is seeded with `seed` (the caller
  // decides between the replay's seed and its own).
  void startWatching(const Replay& replay, std::uint32_t seed);
  // Runs the started game through `platform` until it ends, as the board window's activation does.
  // Returns the reason of a failure inside the loop, which ends the game quietly; empty after a
  // normal end.
  std::string run(Platform& platform);

  // Input, from the board window, the test window or a tool. Keys other than the game's five are
  // not taken. Outside run() nothing is taken.
  void key(Key key);
  void click(int x, int y);
  void quit();

  bool running() const { return running_; }
  bool watching() const { return watching_; }
  bool hasPreparedGame() const { return havePrepared_; }
  // The state prepare() kept: the maze loaded last, as it was loaded.
  const GameState& preparedGame() const { return prepared_; }
  bool hasLastGame() const { return haveGame_; }
  // The last game started: while it is played, and after it, everything it took so far with its
  // seed and length; for a watched game, the replay watched.
  const Replay& lastGame() const { return game_; }

 private:
  class Frames;  // the platform the frame loop sees during run()
  struct Input {
    ReplayEvent::Kind kind;
    Key key;
    int x, y;
  };
  void take(const Input& input);
  void frameTop();
  void frameEnd();

  GameState& g_;
  GameState prepared_;
  bool havePrepared_ = false;

  Replay game_;
  bool haveGame_ = false;
  Replay watched_;
  std::size_t nextWatched_ = 0;
  bool watching_ = false;

  bool running_ = false;
  bool atFrameTop_ = false;
  bool loopEnded_ = false;
  std::uint64_t framesRun_ = 0;
  std::uint32_t frameTick_ = 1;
  int frameNumber_ = kReplayFrames;
  std::vector<Input> waiting_;
};
