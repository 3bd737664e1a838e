// The small interfaces through which the core game reaches the outside world: a canvas to draw
// pictures on, a platform for the frame loop, a display for the diamond count, and a sink for
// what happens in a game, which the desktop turns into sound.
#pragma once
#include <cstdint>
#include <string>

// The twelve picture lists, in the order in which they are loaded.
enum PictureList {
  il_b_r,   // player walking right
  il_b_l,   // player walking left
  il_b_pl,  // player pushing left
  il_b_pr,  // player pushing right
  il_b_f,   // player walking down
  il_b_b,   // player walking up
  il_dia,   // diamond
  il_mot,   // butterfly
  il_law,   // lava
  il_dev,   // devil
  il_bum,   // explosion
  il_inn,   // sixteen still pictures
};
constexpr int kPictureListCount = 12;

// Still pictures of il_inn.
namespace inn {
constexpr int BorderWall = 0, Wall = 1, OpenDoor = 2, ClosedDoor = 3, Grass = 4, HitButterfly = 5,
              PrimedBomb = 6, Bomb = 7, Empty = 8, Stone = 9, Trace = 10, MagicWall = 11,
              PlayerAtExit = 12, PlayerStanding = 13, PlayerIdle1 = 14, PlayerIdle2 = 15;
}

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Fills the 32 x 32 square at pixel (x, y) with the board background, white, then draws
  // picture `index` of `list` there. A picture the list does not hold draws nothing.
  virtual void DrawSprite(PictureList list, int x, int y, int index) = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual void deliverEvents() = 0;                        // frame step 1
  virtual void present() = 0;                              // repaint the board window
  virtual void sleep(int milliseconds) = 0;                // pause after a frame
  virtual void showMessage(const std::string& text) = 0;  // modal, one OK button
};

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

class CountDisplay {
 public:
  virtual ~CountDisplay() = default;
  virtual void setCountText(const std::string& text) = 0;
  virtual void setCountColour(Rgb colour) = 0;
};

// What happens in a game that a player would hear. The rules report these as they happen; they
// never read anything back, so a game runs the same with or without a listener.
enum class GameEvent : std::uint8_t {
  StoneLands,       // a falling stone comes down on something
  DiamondLands,     // a falling diamond comes down on something
  DiamondCollected,
  DoorOpens,        // the quota is reached
  Blast,            // a fire blast: a bomb, a devil, a stone on the player, Escape
  ButterflyBursts,  // a butterfly turns itself and its neighbours into diamonds
  LavaGrows,        // lava spread (reported at most once in a while, not every tick)
  Push,             // the player pushes a stone or a bomb one cell
  Win,
  Death,
};
constexpr int kGameEventCount = 10;

// A short name for tools and tests: "stone-lands", "diamond-collected", ...
constexpr const char* gameEventName(GameEvent event) {
  switch (event) {
    case GameEvent::StoneLands: return "stone-lands";
    case GameEvent::DiamondLands: return "diamond-lands";
    case GameEvent::DiamondCollected: return "diamond-collected";
    case GameEvent::DoorOpens: return "door-opens";
    case GameEvent::Blast: return "blast";
    case GameEvent::ButterflyBursts: return "butterfly-bursts";
    case GameEvent::LavaGrows: return "lava-grows";
    case GameEvent::Push: return "push";
    case GameEvent::Win: return "win";
    case GameEvent::Death: return "death";
  }
  return "?";
}

class GameEvents {
 public:
  virtual ~GameEvents() = default;
  // `event` happened at cell (x, y).
  virtual void report(GameEvent event, int x, int y) = 0;
};
