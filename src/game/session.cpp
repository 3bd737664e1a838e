// One game session: loading, preparing, starting, taking input at the top of a frame, recording
// and watching.
#include "game/session.h"

#include "game/frame_loop.h"
#include "game/game_setup.h"

// Stands between the frame loop and the caller's platform: knows where each frame begins and
// ends, and takes the waiting and the replayed input at the top of each frame.
class GameSession::Frames : public Platform {
 public:
  Frames(GameSession& session, Platform& outer) : session_(session), outer_(outer) {}

  void deliverEvents() override {
    session_.frameTop();
    outer_.deliverEvents();
    session_.atFrameTop_ = false;
  }
  void present() override {
    outer_.present();
    // Without a sleep the frame ends here.
    if (session_.g_.frameDelay < 1) session_.frameEnd();
  }
  void sleep(int milliseconds) override {
    outer_.sleep(milliseconds);
    session_.frameEnd();
  }
  void showMessage(const std::string& text) override { outer_.showMessage(text); }

 private:
  GameSession& session_;
  Platform& outer_;
};

GameSession::GameSession(GameState& g) : g_(g) {}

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

void GameSession::prepare() {
  prepareGame(g_);
  prepared_ = g_;
  havePrepared_ = true;
}

bool GameSession::prepareAgain() {
  if (!havePrepared_) return false;
  GameState again = prepared_;
  again.frameDelay = g_.frameDelay;
  again.centred = g_.centred;
  again.canvas = g_.canvas;
  again.platform = g_.platform;
  again.countDisplay = g_.countDisplay;
  again.events = g_.events;
  g_ = again;
  return true;
}

void GameSession::start(std::uint32_t seed) {
  g_.random.seed(seed);
  startGame(g_);
  game_ = Replay{};
  game_.seed = seed;
  haveGame_ = true;
  watching_ = false;
}

void GameSession::startWatching(const Replay& replay, std::uint32_t seed) {
  g_.random.seed(seed);
  startGame(g_);
  watched_ = replay;
  game_ = replay;
  game_.seed = seed;
  haveGame_ = true;
  nextWatched_ = 0;
  watching_ = true;
}

std::string GameSession::run(Platform& platform) {
  Frames frames(*this, platform);
  Platform* const previous = g_.platform;
  g_.platform = &frames;
  running_ = true;
  loopEnded_ = false;
  framesRun_ = 0;
  frameTick_ = g_.ticksRun + 1;
  frameNumber_ = g_.frameCounter + g_.frameStep;
  waiting_.clear();
  // The loop catches every failure inside it; only its closing message could still throw.
  std::string failure;
  try {
    failure = FormActivate(g_);
  } catch (...) {
    g_.platform = previous;
    running_ = false;
    watching_ = false;
    throw;
  }
  g_.platform = previous;
  running_ = false;
  waiting_.clear();  // input that came too late for the game
  if (!watching_ && framesRun_ > 0) game_.ticks = frameTick_;
  watching_ = false;
  return failure;
}

void GameSession::frameTop() {
  frameTick_ = g_.ticksRun + 1;
  frameNumber_ = g_.frameCounter + g_.frameStep;
  atFrameTop_ = true;
  ++framesRun_;
  if (watching_) {
    const ReplayEvent now{.tick = frameTick_, .frame = frameNumber_};
    while (nextWatched_ < watched_.events.size() &&
           !earlierFrame(now, watched_.events[nextWatched_])) {
      const ReplayEvent& e = watched_.events[nextWatched_++];
      if (earlierFrame(e, now)) continue;  // a frame this game never had
      switch (e.kind) {
        case ReplayEvent::Kind::Key: FormKeyDown(g_, e.key); break;
        case ReplayEvent::Kind::Click: ImageMouseDown(g_, e.x, e.y); break;
        case ReplayEvent::Kind::Quit:
          g_.gameOver = true;
          g_.quietEnd = true;
          break;
      }
    }
    return;
  }
  // Input that arrived during the last frame is taken now, before the new input.
  std::vector<Input> waiting;
  waiting.swap(waiting_);
  for (const Input& input : waiting) take(input);
}

void GameSession::frameEnd() {
  // The loop leaves after a frame that ends with gameOver set.
  if (g_.gameOver) loopEnded_ = true;
}

void GameSession::take(const Input& input) {
  if (!running_ || watching_ || loopEnded_) return;
  if (!atFrameTop_) {
    waiting_.push_back(input);
    return;
  }
  ReplayEvent e{.tick = frameTick_, .frame = frameNumber_, .kind = input.kind, .key = input.key,
                .x = input.x, .y = input.y};
  game_.events.push_back(e);
  if (input.kind == ReplayEvent::Kind::Click)
    ImageMouseDown(g_, input.x, input.y);
  else
    FormKeyDown(g_, input.key);
}

void GameSession::key(Key key) {
  if (key == Key::Other) return;  // the game does nothing with it
  take({ReplayEvent::Kind::Key, key, 0, 0});
}

void GameSession::click(int x, int y) { take({ReplayEvent::Kind::Click, Key::Other, x, y}); }

void GameSession::quit() {
  if (!running_ || loopEnded_) return;
  if (!watching_)
    game_.events.push_back(
        {.tick = frameTick_, .frame = frameNumber_, .kind = ReplayEvent::Kind::Quit});
  g_.gameOver = true;
  g_.quietEnd = true;
}
