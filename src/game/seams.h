// The services a game session hands what its frames produce to: a display for the diamond
// count and a listener for what happens, which the desktop turns into sound. The board picture
// goes to a canvas (drawing/canvas.h). Any of them may be missing: a game runs the same without.
#pragma once
#include <string>

#include "drawing/canvas.h"
#include "world/report.h"

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kCountRed{255, 0, 0};
inline constexpr Rgb kCountGreen{0, 128, 0};

class CountDisplay {
 public:
  virtual ~CountDisplay() = default;
  virtual void setCountText(const std::string& text) = 0;
  virtual void setCountColour(Rgb colour) = 0;
};

class GameEvents {
 public:
  virtual ~GameEvents() = default;
  // `event` happened at cell (x, y).
  virtual void report(GameEvent event, int x, int y) = 0;
};
