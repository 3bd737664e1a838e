// Doubles for the services a game session feeds, each keeping what it was handed: a canvas that
// keeps every sprite drawn, a listener that keeps every event, a count display that keeps every
// text and colour.
#pragma once
#include <string>
#include <vector>

#include "drawing/board_drawing.h"
#include "game/seams.h"
#include "world/report.h"
#include "world/world.h"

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

// The squares a report shows, drawn as a frame draws them.
inline RecordingCanvas drawn(const Report& r) {
  RecordingCanvas canvas;
  DrawShown(canvas, r);
  return canvas;
}

class RecordingListener : public GameEvents {
 public:
  void report(GameEvent event, int x, int y) override { heard.push_back({event, x, y}); }
  std::vector<EventAt> heard;
};

class RecordingCount : public CountDisplay {
 public:
  void setCountText(const std::string& text) override { texts.push_back(text); }
  void setCountColour(Rgb colour) override { colours.push_back(colour); }
  std::vector<std::string> texts;
  std::vector<Rgb> colours;
};

// Events as "name x,y name x,y", for comparing with what a test expects to hear.
inline std::string eventsText(const std::vector<EventAt>& events) {
  std::string text;
  for (const EventAt& e : events) {
    if (!text.empty()) text += ' ';
    text += std::string(gameEventName(e.event)) + " " + std::to_string(e.x) + "," +
            std::to_string(e.y);
  }
  return text;
}
