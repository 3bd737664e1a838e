// A brute-force search for a win, for checking the solver by means it does not use: every
// sequence of keys up to a horizon, played with the game's own tick from a game started as a
// session starts it, equal states counted once by all their bytes.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/session.h"
#include "rules/step.h"

namespace brute {

// A game as a session starts it, for the brute force.
inline bool startGame(GameSession& session, const std::string& text, std::uint32_t seed) {
  std::string error;
  if (!session.loadMazeText(text, "random", error)) return false;
  session.start(seed);
  return true;
}

// Everything of a game between ticks that its future depends on, as bytes.
inline std::string stateKey(const World& g) {
  std::string key;
  for (const Grid* layer : {&g.cells, &g.motion, &g.claims, &g.impact})
    for (int x = 0; x <= g.maxX; ++x)
      for (int y = 0; y <= g.maxY; ++y) key += static_cast<char>(layer->at(x, y));
  const int values[] = {g.playerX,      g.playerY,      g.diamondsCollected, g.playerAlive,
                        g.doorOpen,     g.gameOver,     g.goalX,             g.goalY,
                        g.targetX,      g.targetY,      g.requestPending,    g.keyboardMode,
                        g.stepRight,    g.stepUp,       g.stepLeft,          g.stepDown,
                        g.pushing,      g.pushingStone, g.pushingBomb,       g.pushWaiting,
                        g.pushWaitX,    g.pushWaitY,    g.pushFromX,         g.pushFromY,
                        g.busy};
  key.append(reinterpret_cast<const char*>(values), sizeof values);
  // The generator's next two draws stand for its whole state: generators at different points of
  // the sequence agree on 64 bits by chance far too rarely to matter, and writing out the whole
  // state made every key kilobytes long.
  std::mt19937 next = g.random;
  const std::uint32_t draws[] = {static_cast<std::uint32_t>(next()), static_cast<std::uint32_t>(next())};
  key.append(reinterpret_cast<const char*>(draws), sizeof draws);
  return key;
}

enum class BruteForce { Won, NoWin, TooMany };

// Every sequence of keys (nothing or one arrow before each tick) for `horizon` ticks, breadth
// first, games that reach the same state counted once.
inline BruteForce bruteForce(const std::string& text, std::uint32_t seed, int horizon, std::size_t most) {
  World start;
  GameSession session(start);
  if (!startGame(session, text, seed)) return BruteForce::NoWin;
  std::vector<World> level{start};
  std::unordered_set<std::string> seen{stateKey(start)};
  const Key keys[] = {Key::Other, Key::Right, Key::Left, Key::Down, Key::Up};
  for (int tick = 0; tick < horizon && !level.empty(); ++tick) {
    std::vector<World> next;
    for (const World& g : level)
      for (Key key : keys) {
        World work = g;
        Report report;
        step(work, report, Input::ofKey(key));
        if (gameWon(work)) return BruteForce::Won;
        if (work.gameOver || !work.playerAlive) continue;
        if (!seen.insert(stateKey(work)).second) continue;
        if (seen.size() > most) return BruteForce::TooMany;
        next.push_back(work);
      }
    level.swap(next);
  }
  return BruteForce::NoWin;
}

}  // namespace brute
