/*
 * Joins a game session to the record of its board: the session draws into board_, which passes the
 * draws on to its target, if one is set. Loading, preparing and restarting clear the pause and
 * record the whole board anew. While paused, frames, keys and clicks do not reach the session, and
 * only stepPaused moves a watched game on.
 */
#include "game/game.h"

#include <algorithm>

#include "drawing/board_drawing.h"

Game::Game() { session_.setCanvas(&board_); }

void Game::drawWhole(bool ontoCanvas) {
  board_.clear();
  Canvas* target = board_.target();
  // Without a target the draws are only recorded; the saved target is put back after the drawing.
  if (!ontoCanvas) board_.setTarget(nullptr);
  DrawBoard(board_, world_.cells, world_.maxX, world_.maxY);
  board_.setTarget(target);
}

bool Game::loadMaze(const std::string& path, std::string& error) {
  if (!session_.loadMaze(path, error)) return false;
  paused_ = false;
  drawWhole(false);
  return true;
}

bool Game::loadMazeText(const std::string& text, const std::string& name, std::string& error) {
  if (!session_.loadMazeText(text, name, error)) return false;
  paused_ = false;
  drawWhole(false);
  return true;
}

bool Game::prepareAgain() {
  if (!session_.prepareAgain()) return false;
  paused_ = false;
  drawWhole(false);
  return true;
}

void Game::start(std::uint32_t seed) {
  paused_ = false;
  session_.start(seed);
}

void Game::watch(const Replay& replay, std::uint32_t seed) {
  paused_ = false;
  session_.startWatching(replay, seed);
}

bool Game::restart(std::uint32_t seed) {
  // The session is asked to restart only while a game is running; a refusal leaves pause and board
  // untouched.
  if (!session_.running() || !session_.restart(seed)) return false;
  paused_ = false;
  drawWhole(true);
  return true;
}

GameSession::Frame Game::frame() {
  if (paused()) return {};
  return session_.runFrame();
}

std::vector<GameSession::Frame> Game::stepPaused() {
  std::vector<GameSession::Frame> frames;
  if (!paused() || !session_.watching()) return frames;
  // The frames of one tick, and the first frame of a game, which runs tick 1 at once.
  const FrameClock& clock = session_.clock();
  // With 16 frames per tick and a step of 4 this gives 5. The max keeps a step of 0 from dividing
  // by zero.
  const int count = clock.framesPerTick / std::max(1, clock.frameStep) + 1;
  for (int i = 0; i < count && session_.running(); ++i) {
    frames.push_back(session_.runFrame());
    const GameSession::Frame& f = frames.back();
    if (f.ticked || !f.messages.empty() || !f.closing.empty() || f.ended) break;
  }
  return frames;
}

void Game::key(Key key) {
  if (!paused()) session_.key(key);
}

void Game::click(int x, int y) {
  if (!paused()) session_.click(x, y);
}

// A pause takes hold only while a game runs.
void Game::pause(bool paused) { paused_ = paused && session_.running(); }

void Game::setSlowdown(int slowdown) { slowdown_ = std::clamp(slowdown, 1, 40); }
