// What the rules report of one step (a key, a click, a tick): the squares whose picture must be
// drawn anew in a way the layers alone do not tell the drawing, in the order it happened; what a
// player would hear; and the game's messages. The rules only append to it; whoever runs them
// reads it and clears it. A step runs the same whether or not anybody reads its report.
#pragma once
#include <cstdint>
#include <vector>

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

// How a square is to be shown anew.
enum class Sight : std::uint8_t {
  Cell,            // as the tile `code` (the open door as OpenExitDoor)
  PlayerStanding,  // the player at rest
  PlayerAtExit,    // the player in the open door: the win
  Trace,           // the mark the player leaves on the cell it steps off
};

struct ShownSquare {
  Sight sight;
  std::uint8_t code;  // Sight::Cell only
  std::uint8_t x, y;
};

struct EventAt {
  GameEvent event;
  int x, y;
};

struct Report {
  std::vector<ShownSquare> shown;
  std::vector<EventAt> events;
  std::vector<const char*> messages;  // the game's own texts, shown in this order

  void show(int x, int y, std::uint8_t code) {
    shown.push_back({Sight::Cell, code, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
  }
  void show(Sight sight, int x, int y) {
    shown.push_back({sight, 0, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
  }
  void event(GameEvent e, int x, int y) { events.push_back({e, x, y}); }
  void message(const char* text) { messages.push_back(text); }
  void clear() {
    shown.clear();
    events.clear();
    messages.clear();
  }
};
