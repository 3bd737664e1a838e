// A platform for running the frame loop in tests: counts frames, records messages and sleeps,
// and lets a test act at the top of a chosen frame.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/game_state.h"

class FakePlatform : public Platform {
 public:
  explicit FakePlatform(GameState& g) : g_(g) { g.platform = this; }

  // Called in frame step 1 with the number of the frame (1 = first) about to run.
  std::function<void(int frame)> onEvents;
  // Called in frame step 8, the sleep, with the number of the frame running.
  std::function<void(int frame)> onSleep;
  // Called while a message is shown.
  std::function<void(const std::string& text)> onMessage;
  // Stops the run as the quit button would, after this many frames (0: never).
  int quitAfterFrames = 0;

  void deliverEvents() override {
    ++frames;
    if (onEvents) onEvents(frames);
  }
  void present() override {
    ++presents;
    ticksAtPresent.push_back(g_.ticksRun);
    if (quitAfterFrames && frames >= quitAfterFrames && !g_.gameOver) {
      g_.gameOver = true;
      g_.quietEnd = true;
    }
  }
  void sleep(int ms) override {
    sleeps.push_back(ms);
    if (onSleep) onSleep(frames);
  }
  void showMessage(const std::string& text) override {
    messages.push_back(text);
    if (onMessage) onMessage(text);
  }

  int frames = 0;
  int presents = 0;
  std::vector<std::uint32_t> ticksAtPresent;
  std::vector<int> sleeps;
  std::vector<std::string> messages;

 private:
  GameState& g_;
};

// A canvas that records every DrawSprite.
struct Sprite {
  PictureList list;
  int x, y, index;
  bool operator==(const Sprite&) const = default;
};

class RecordingCanvas : public Canvas {
 public:
  void DrawSprite(PictureList list, int x, int y, int index) override {
    sprites.push_back({list, x, y, index});
  }
  // What was drawn at a cell's square.
  std::vector<Sprite> at(int cellX, int cellY) const {
    std::vector<Sprite> result;
    for (const Sprite& s : sprites)
      if (s.x == cellX * kTileSize && s.y == cellY * kTileSize) result.push_back(s);
    return result;
  }
  bool drew(int cellX, int cellY, PictureList list, int index) const {
    for (const Sprite& s : at(cellX, cellY))
      if (s.list == list && s.index == index) return true;
    return false;
  }
  std::vector<Sprite> sprites;
};
