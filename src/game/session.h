// One game session: a maze loaded and prepared, a game started, played (with every input the game
// takes recorded) or watched (a replay's input taken instead of the player's), one frame per call.
// The command-line tool and the solver call runFrame in a loop; the board window calls it from a
// timer. Only this file knows in which frame an input is taken, and only this file decides
// whether a game was won.
//
// The recording rule: an input is taken at the top of a frame. It belongs to the tick that runs
// next, ticksRun + 1, and to the frame numbered by the frame counter that frame will reach,
// frameCounter + frameStep: 1..16, where frame 16 is the one that runs the tick. Input that
// arrives between frames waits for the top of the next one, so it is recorded and replayed there.
// A quit is the exception: it ends the game at once, after the frame that ran last, and is
// recorded as taken at that frame's top (no rule reads gameOver within a frame, so that frame
// would have run the same). A quit before the first frame is taken at the first frame's top.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/board_drawing.h"
#include "game/replay.h"
#include "game/seams.h"
#include "rules/player.h"
#include "world/report.h"
#include "world/world.h"

// The frame values: a tick runs every framesPerTick frames; in between, movers slide
// pixelsPerFrame pixels a frame toward their target.
struct FrameClock {
  std::uint8_t frameCounter = 0;
  std::int32_t frameStep = 1;
  std::int32_t framesPerTick = 16;
  std::uint8_t pixelsPerFrame = 2;
  std::uint8_t slideOffset = 0;
};

// The one test of a win: the door and win test leaves the player, no longer playing, on the cell
// of the open door, and nothing else does.
bool gameWon(const World& g);

class GameSession {
 public:
  explicit GameSession(World& g);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  World& state() { return g_; }
  const World& state() const { return g_; }
  const FrameClock& clock() const { return clock_; }

  // The services the frames feed; null leaves that part out.
  void setCanvas(Canvas* canvas) { canvas_ = canvas; }
  void setListener(GameEvents* listener) { listener_ = listener; }
  void setCountDisplay(CountDisplay* count) { count_ = count; }

  // Loads a maze into the game and prepares a game on it. On failure nothing changes.
  bool loadMaze(const std::string& path, std::string& error);
  bool loadMazeText(const std::string& text, const std::string& name, std::string& error);
  // Prepares a game on the maze now in the game (counters, flags, layers, frame counter) and keeps
  // the prepared world, so that the same game can be prepared again later.
  void prepare();
  // Puts back the world prepare() kept, for playing or watching the last maze again. False when
  // nothing was prepared yet.
  bool prepareAgain();

  // Starts the prepared game with the lava seeded by `seed`; what the game takes from now on is
  // recorded.
  void start(std::uint32_t seed);
  // Starts the prepared game as a replay: its events are taken at their frames, the player's keys
  // and clicks are not; a quit ends the watching. The lava is seeded with `seed` (the caller
  // decides between the replay's seed and its own).
  void startWatching(const Replay& replay, std::uint32_t seed);
  // Watches `replay` from the world as it stands, a game between two ticks (a copy of a running
  // game, as a hint searches from): nothing is prepared or seeded, the game goes on from there and
  // the next frame runs its next tick. The replay's events are taken at their frames as in
  // startWatching; those of ticks already run are passed over.
  void continueWatching(const Replay& replay);
  // Starts the last game again on the world prepare() kept, running or not: a played game as a
  // new game seeded with `seed` and recorded anew, a watched replay from its start with the seed it
  // was watched with. A running game is dropped, neither ended nor recorded: no undo, a new game.
  // False, and nothing changes, before a maze was prepared and a game started.
  bool restart(std::uint32_t seed);

  // What one frame did, for its caller to show.
  struct Frame {
    bool ran = false;                   // false: no game was running
    bool ticked = false;                // the frame ran a tick
    bool ended = false;                 // the game ended with this frame
    std::vector<std::string> messages;  // the game's messages, in order
    std::string closing;                // "Koniec" after an end that was not a quit
    std::string failure;                // a failure inside the frame, which ended the game
  };
  // Runs one frame of the started game: takes the input waiting for it, advances the frame
  // counter, draws the animation, runs the tick on the last frame of a tick, and reports to the
  // services. Does nothing once the game has ended.
  Frame runFrame();

  // Input, from the board window, the test window or a tool. Keys other than the game's five are
  // not taken. Outside a running game nothing is taken.
  void key(Key key);
  void click(int x, int y);
  void quit();
  // The player of the running game was shown a hint: the game's record says so, before the next
  // tick. Nothing of the game changes. A watched game keeps the marks of its replay.
  void markHint();
  // The last game started was shown a hint (when watched: its replay says so).
  bool hinted() const { return haveGame_ && !game_.hints.empty(); }

  // A game was started and has not ended.
  bool running() const { return running_; }
  bool watching() const { return running_ && watching_; }
  // The last game started has ended with a win; with the player lost (dead, or quit).
  bool won() const { return haveGame_ && !running_ && gameWon(g_); }
  bool lost() const { return haveGame_ && !running_ && !gameWon(g_); }
  std::uint64_t framesRun() const { return framesRun_; }

  bool hasPreparedGame() const { return havePrepared_; }
  // The world prepare() kept: the maze loaded last, as it was loaded.
  const World& preparedGame() const { return prepared_; }
  bool hasLastGame() const { return haveGame_; }
  // The last game started: while it is played, and after it, everything it took so far with its
  // seed and length; for a watched game, the replay watched.
  const Replay& lastGame() const { return game_; }

 private:
  struct Input {
    ReplayEvent::Kind kind;
    Key key;
    int x, y;
  };
  void begin(std::uint32_t seed);
  void frameTop();
  void take(const Input& input);
  void deliver(Frame& frame);
  void end();

  World& g_;
  FrameClock clock_;
  World prepared_;
  FrameClock preparedClock_;
  bool havePrepared_ = false;

  Canvas* canvas_ = nullptr;
  GameEvents* listener_ = nullptr;
  CountDisplay* count_ = nullptr;
  Report report_;

  Replay game_;
  bool haveGame_ = false;
  Replay watched_;
  std::size_t nextWatched_ = 0;
  bool watching_ = false;

  bool running_ = false;
  std::uint64_t framesRun_ = 0;
  std::uint32_t frameTick_ = 1;
  int frameNumber_ = kReplayFrames;
  std::vector<Input> waiting_;
};
