// The game a front end plays: the one owner of the world of the maze loaded, of the game played or
// watched on it (the session with its clock, input and recording), of what the board shows, of the
// pause and the slowdown. A window asks it and tells it what the player did; it never writes the
// world itself. Everything here runs on the caller's thread; a hint searches a copy (hintPosition).
#pragma once
#include <cstdint>
#include <string>

#include "drawing/board_record.h"
#include "game/session.h"

class Game {
 public:
  Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  const World& world() const { return world_; }

  // Where the frames draw (the front end's picture) and where the count and the events go; null
  // leaves that part out. The board is kept whatever the canvas.
  void setCanvas(Canvas* canvas) { board_.setTarget(canvas); }
  void setListener(GameEvents* listener) { session_.setListener(listener); }
  void setCountDisplay(CountDisplay* count) { session_.setCountDisplay(count); }

  // Loads a maze and prepares a game on it, drawn whole into the board kept (not onto the canvas:
  // the front end makes a picture of the maze's size and calls redraw). On failure nothing changes.
  bool loadMaze(const std::string& path, std::string& error);
  bool loadMazeText(const std::string& text, const std::string& name, std::string& error);
  // Puts back the maze loaded last as it was loaded, drawn whole. False before any load.
  bool prepareAgain();
  bool hasPreparedGame() const { return session_.hasPreparedGame(); }
  const World& preparedGame() const { return session_.preparedGame(); }

  // Starts the prepared game, played and recorded, or watched from `replay` (see GameSession).
  void start(std::uint32_t seed);
  void watch(const Replay& replay, std::uint32_t seed);
  // Starts the last game again from its prepared start, drawn whole onto the canvas (see
  // GameSession::restart). Not paused afterwards. False, and nothing changes, without a game.
  bool restart(std::uint32_t seed);

  // One frame of the running game; nothing while paused.
  GameSession::Frame frame();
  // Runs a paused watched game on to the end of its next tick, frame by frame, stopping early at a
  // frame that says something or ends the game; the frames run, in order.
  std::vector<GameSession::Frame> stepPaused();

  // The player's input, taken at the top of the next frame; none while paused or watching.
  void key(Key key);
  void click(int x, int y);
  // Ends the running game (played or watched) as the player's quit.
  void quit() { session_.quit(); }
  // The player was shown a hint; the record says so.
  void markHint() { session_.markHint(); }

  // A running game stands still while paused; pausing anything else does nothing.
  void pause(bool paused);
  bool paused() const { return paused_ && session_.running(); }

  // The pause between two frames: slowdown (1 to 40) x 5 ms.
  void setSlowdown(int slowdown);
  int slowdown() const { return slowdown_; }
  int frameDelayMs() const { return 5 * slowdown_; }

  // Draws the whole board as the frames have drawn it so far, the same pixels, onto `canvas`
  // (a blank white picture of the maze's size).
  void redraw(Canvas& canvas) const { board_.redraw(canvas); }
  const BoardRecord& board() const { return board_; }

  // The running game between two ticks, for a hint to search from.
  World hintPosition() const { return world_; }

  bool running() const { return session_.running(); }
  bool watching() const { return session_.watching(); }
  bool won() const { return session_.won(); }
  bool lost() const { return session_.lost(); }
  bool hinted() const { return session_.hinted(); }
  bool hasLastGame() const { return session_.hasLastGame(); }
  const Replay& lastGame() const { return session_.lastGame(); }
  const FrameClock& clock() const { return session_.clock(); }
  std::uint64_t framesRun() const { return session_.framesRun(); }

 private:
  void drawWhole(bool ontoCanvas);

  World world_;
  GameSession session_{world_};
  BoardRecord board_;
  bool paused_ = false;
  int slowdown_ = 6;
};
