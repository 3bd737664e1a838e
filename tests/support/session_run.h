// Running a game session in tests: a session started on a maze picture with recording services,
// and a loop that runs a started game's frames to its end.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/session.h"
#include "support/maze_picture.h"
#include "support/recording.h"

// What a game's frames showed: its messages and closing message in order, and how it ended.
struct GameRun {
  std::vector<std::string> shown;
  int frames = 0;
  std::string failure;
};

// Runs frames until the game ends (or `limit` frames, so that a test that fails still ends),
// calling `beforeFrame` with the number of each frame (1 = the game's first) before it runs;
// input it gives is taken at that frame's top.
inline GameRun runGame(GameSession& session, const std::function<void(int frame)>& beforeFrame = {},
                       int limit = 5000) {
  GameRun run;
  while (session.running() && run.frames < limit) {
    if (beforeFrame) beforeFrame(run.frames + 1);
    const GameSession::Frame frame = session.runFrame();
    if (!frame.ran) break;  // a quit before the frame ended the game
    ++run.frames;
    run.shown.insert(run.shown.end(), frame.messages.begin(), frame.messages.end());
    if (!frame.closing.empty()) run.shown.push_back(frame.closing);
    if (!frame.failure.empty()) run.failure = frame.failure;
  }
  return run;
}

// A game session on a maze picture, with a canvas, listener and count display that record what
// the frames hand them, started with `seed`.
struct PictureGame {
  explicit PictureGame(const std::vector<std::string>& rows, std::uint16_t quota = 1,
                       std::uint32_t seed = 1) {
    std::string error;
    if (!session.loadMazeText(mazText(rows, quota), "picture.maz", error))
      throw std::runtime_error(error);
    session.setCanvas(&canvas);
    session.setListener(&listener);
    session.setCountDisplay(&count);
    session.start(seed);
  }
  World g;
  GameSession session{g};
  RecordingCanvas canvas;
  RecordingListener listener;
  RecordingCount count;
};
