// One game session: loading, preparing, starting, one frame at a time, taking input at the top of
// a frame, recording and watching.
#include "game/session.h"

#include <exception>

#include "game/game_setup.h"
#include "rules/step.h"

// A player gone on any other cell, or on the door while it is still closed, does not count.
bool gameWon(const World& g) {
  return !g.playerAlive && g.doorOpen && g.playerX == g.doorX && g.playerY == g.doorY;
}

GameSession::GameSession(World& g) : g_(g) {}

bool GameSession::loadMaze(const std::string& path, std::string& error) {
  if (!loadMazeIntoGame(g_, path, error)) return false;
  prepare();
  return true;
}

bool GameSession::loadMazeText(const std::string& text, const std::string& name,
                               std::string& error) {
  if (!loadMazeTextIntoGame(g_, text, name, error)) return false;
  prepare();
  return true;
}

// The snapshot comes last, so it holds the prepared world together with the clock. With the
// default clock the counter starts at 16 - 1 = 15, and the first frame raises it to 16.
void GameSession::prepare() {
  prepareGame(g_);
  // The first frame of a game runs its first tick.
  clock_.frameCounter = static_cast<std::uint8_t>(clock_.framesPerTick - clock_.frameStep);
  clock_.slideOffset = 0;
  running_ = false;
  prepared_ = g_;
  preparedClock_ = clock_;
  havePrepared_ = true;
}

bool GameSession::prepareAgain() {
  if (!havePrepared_) return false;
  // g_ is a reference, so this overwrites the caller's World in place.
  g_ = prepared_;
  clock_ = preparedClock_;
  running_ = false;
  return true;
}

void GameSession::begin(std::uint32_t seed) {
  g_.random.seed(seed);
  startGame(g_);
  haveGame_ = true;
  running_ = true;
  framesRun_ = 0;
  frameTick_ = g_.ticksRun + 1;
  frameNumber_ = clock_.frameCounter + clock_.frameStep;
  // A restart can drop a running game without end(), and its unread input must not reach the new
  // one.
  waiting_.clear();
}

void GameSession::start(std::uint32_t seed) {
  game_ = Replay{};
  game_.seed = seed;
  watching_ = false;
  begin(seed);
}

void GameSession::startWatching(const Replay& replay, std::uint32_t seed) {
  watched_ = replay;
  game_ = replay;
  game_.seed = seed;
  nextWatched_ = 0;
  watching_ = true;
  begin(seed);
}

// The counter is put back to 15, so with ticksRun at 40 the next frame is 41:16. frameTop then
// also passes over an event at 41:5, as that frame never comes.
void GameSession::continueWatching(const Replay& replay) {
  watched_ = replay;
  game_ = replay;
  nextWatched_ = 0;
  watching_ = true;
  haveGame_ = true;
  running_ = true;
  framesRun_ = 0;
  clock_.frameCounter = static_cast<std::uint8_t>(clock_.framesPerTick - clock_.frameStep);
  clock_.slideOffset = 0;
  frameTick_ = g_.ticksRun + 1;
  frameNumber_ = clock_.frameCounter + clock_.frameStep;
  waiting_.clear();
}

bool GameSession::restart(std::uint32_t seed) {
  if (!haveGame_ || !havePrepared_) return false;
  const bool watch = watching_;
  const Replay watched = watched_;
  // startWatching has stored its seed in game_; the fallback serves a replay without a seed given
  // to continueWatching.
  const std::uint32_t watchedSeed = game_.seed.value_or(seed);
  prepareAgain();
  if (watch)
    startWatching(watched, watchedSeed);
  else
    start(seed);
  return true;
}

GameSession::Frame GameSession::runFrame() {
  Frame frame;
  if (!running_) return frame;
  frame.ran = true;
  try {
    // A frame that threw may have left entries here, since only a completed deliver clears them.
    report_.clear();
    frameTop();
    // Delivering before the tick puts the messages of the input ahead of the tick's in
    // frame.messages.
    deliver(frame);
    clock_.frameCounter = static_cast<std::uint8_t>(clock_.frameCounter + clock_.frameStep);
    // In frame 5 the movers stand 5 * 2 = 10 pixels along, in frame 16 the full 32.
    clock_.slideOffset = static_cast<std::uint8_t>(clock_.frameCounter * clock_.pixelsPerFrame);
    if (canvas_) {
      const FramePose pose{clock_.frameCounter, clock_.slideOffset};
      AnimateBoard(*canvas_, g_, pose);
      if (g_.playerAlive) AnimatePlayer(*canvas_, g_, pose);
    }
    // The test is for equality, so frameStep must divide framesPerTick: steps of 3 would go from
    // 15 to 18 and miss the tick.
    if (clock_.frameCounter == clock_.framesPerTick) {
      clock_.frameCounter = 0;
      step(g_, report_);
      frame.ticked = true;
      deliver(frame);
    }
  } catch (const std::exception& e) {
    frame.failure = e.what();
  } catch (...) {
    frame.failure = "nieznany błąd";
  }
  if (!frame.failure.empty()) {
    // The game ends as a quit does, so every window and tool sees a finished game.
    g_.gameOver = true;
    g_.quietEnd = true;
  }
  // Tested only here, so a quit taken at the top still lets the frame animate and run its tick.
  if (g_.gameOver) {
    frame.ended = true;
    if (!g_.quietEnd) frame.closing = "Koniec";
    end();
  }
  return frame;
}

void GameSession::frameTop() {
  frameTick_ = g_.ticksRun + 1;
  frameNumber_ = clock_.frameCounter + clock_.frameStep;
  ++framesRun_;
  if (watching_) {
    const ReplayEvent now{.tick = frameTick_, .frame = frameNumber_};
    // Relies on the events being in order. At 12:5 an event at 12:3 is dropped, one at 12:5 is
    // taken and one at 12:6 ends the loop until its own frame.
    while (nextWatched_ < watched_.events.size() &&
           !earlierFrame(now, watched_.events[nextWatched_])) {
      const ReplayEvent& e = watched_.events[nextWatched_++];
      if (earlierFrame(e, now)) continue;  // a frame this game never had
      switch (e.kind) {
        // Inside the class plain Input is the session's own struct; takeInput needs the global
        // one.
        case ReplayEvent::Kind::Key: takeInput(g_, report_, ::Input::ofKey(e.key)); break;
        case ReplayEvent::Kind::Click: takeInput(g_, report_, ::Input::click(e.x, e.y)); break;
        case ReplayEvent::Kind::Quit:
          g_.gameOver = true;
          g_.quietEnd = true;
          break;
      }
    }
    return;
  }
  // Input that arrived since the last frame, in the order it came.
  std::vector<Input> waiting;
  // Emptying the queue first means that input arriving while these are taken waits for the next
  // frame and cannot disturb the loop.
  waiting.swap(waiting_);
  for (const Input& input : waiting) take(input);
}

// Acts on each kind just as the watching branch of frameTop does; the two must stay alike for a
// recording to replay the same game.
void GameSession::take(const Input& input) {
  game_.events.push_back({.tick = frameTick_, .frame = frameNumber_, .kind = input.kind,
                          .key = input.key, .x = input.x, .y = input.y});
  switch (input.kind) {
    case ReplayEvent::Kind::Click: takeInput(g_, report_, ::Input::click(input.x, input.y)); break;
    case ReplayEvent::Kind::Key: takeInput(g_, report_, ::Input::ofKey(input.key)); break;
    case ReplayEvent::Kind::Quit:
      g_.gameOver = true;
      g_.quietEnd = true;
      break;
  }
}

void GameSession::deliver(Frame& frame) {
  if (canvas_) DrawShown(*canvas_, report_);
  bool collected = false, opened = false;
  for (const EventAt& e : report_.events) {
    if (listener_) listener_->report(e.event, e.x, e.y);
    collected = collected || e.event == GameEvent::DiamondCollected;
    opened = opened || e.event == GameEvent::DoorOpens;
  }
  // The text is built from the totals after the loop, so two diamonds in one report cause a single
  // update.
  if (count_ && collected)
    count_->setCountText(std::to_string(g_.diamondsCollected) + " / " +
                         std::to_string(g_.diamondsToCollect));
  if (count_ && opened) count_->setCountColour(kCountGreen);
  for (const char* text : report_.messages) frame.messages.emplace_back(text);
  // runFrame may deliver twice in a frame; without this the second call would repeat the first
  // one's events.
  report_.clear();
}

void GameSession::end() {
  running_ = false;
  waiting_.clear();  // input that came too late for the game
  // frameTick_ was fixed at the frame's top, so it names the same tick whether or not step has run
  // since. A watched game keeps the length its replay gave.
  if (!watching_ && framesRun_ > 0) game_.ticks = frameTick_;
}

void GameSession::key(Key key) {
  if (key == Key::Other || !running_ || watching_) return;  // the game does nothing with Other
  waiting_.push_back({ReplayEvent::Kind::Key, key, 0, 0});
}

void GameSession::click(int x, int y) {
  if (!running_ || watching_) return;
  waiting_.push_back({ReplayEvent::Kind::Click, Key::Other, x, y});
}

void GameSession::quit() {
  if (!running_) return;
  // No frame top exists yet to record the quit at, so the game stays running until the next
  // runFrame. A watched game records nothing and ends at once even here.
  if (framesRun_ == 0 && !watching_) {
    waiting_.push_back({ReplayEvent::Kind::Quit, Key::Other, 0, 0});
    return;
  }
  if (!watching_)
    game_.events.push_back(
        {.tick = frameTick_, .frame = frameNumber_, .kind = ReplayEvent::Kind::Quit});
  g_.gameOver = true;
  g_.quietEnd = true;
  end();
}

void GameSession::markHint() {
  if (!running_ || watching_) return;
  const std::uint32_t next = g_.ticksRun + 1;
  // Marks are added in tick order, so comparing with the last is enough: two hints before tick 12
  // leave one mark.
  if (game_.hints.empty() || game_.hints.back() != next) game_.hints.push_back(next);
}
