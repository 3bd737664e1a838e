// A hint: the solver asked in the middle of a game answers with keys the running game itself
// takes to a win, and says "cannot be won any more" only when that is so.
#include "solver/position_search.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/replay.h"
#include "game/session.h"
#include "rules/step.h"
#include "support/maze_picture.h"
#include "support/sample_maze.h"

namespace {

SolverLimits hintLimits() {
  SolverLimits limits;
  limits.seconds = 60;
  limits.threads = 1;
  return limits;
}

// Runs frames of the session's game, giving it each key of `keys` in a frame that leads to the
// key's tick, until `stop` says so or the game ends.
template <typename Stop>
void playKeys(GameSession& session, const std::vector<SolverKey>& keys, Stop stop) {
  std::size_t next = 0;
  for (int frames = 0; session.running() && !stop() && frames < 100000; ++frames) {
    const std::uint32_t tick = session.state().ticksRun + 1;
    for (; next < keys.size() && keys[next].tick <= tick; ++next)
      if (keys[next].tick == tick) session.key(keys[next].key);
    session.runFrame();
  }
}

std::vector<SolverKey> keysOf(const Replay& replay) {
  std::vector<SolverKey> keys;
  for (const ReplayEvent& e : replay.events) keys.push_back({e.tick, e.key});
  return keys;
}

}  // namespace

TEST(PositionSearch, ItsKeysWinTheRunningGameFromWhereItStands) {
  // A shipped maze played halfway along its winning replay, stopped between two ticks.
  World g;
  GameSession session(g);
  std::string error;
  ASSERT_TRUE(session.loadMazeText(sampleMazeText("02-mind-the-stones"), "02", error)) << error;
  Replay solution;
  ASSERT_TRUE(readReplayFile(std::string(PEBBRIX_SOURCE_DIR) +
                                 "/tests/solutions/1-pierwsze-kroki/02-mind-the-stones.in",
                             solution, error))
      << error;
  session.start(1);
  std::vector<SolverKey> played = keysOf(solution);
  played.resize(40);
  int frames = 0;
  playKeys(session, played, [&] { return g.ticksRun == 40 && ++frames > 5; });
  ASSERT_TRUE(session.running());
  const World position = g;

  const SolverResult hint = solvePosition(position, hintLimits());
  ASSERT_EQ(hint.answer, SolverAnswer::Found) << hint.why.english;
  ASSERT_FALSE(hint.input.empty());
  EXPECT_GT(hint.input.front().tick, 40u) << "the keys count the game's own ticks";

  // The way it shows leads from the player, cell by cell, onto the door.
  const std::vector<HintStep> path = hintPath(position, hint.input);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front().x, position.playerX);
  EXPECT_EQ(path.front().y, position.playerY);
  int x = path.front().x, y = path.front().y;
  for (const HintStep& step : path) {
    EXPECT_EQ(step.x, x);
    EXPECT_EQ(step.y, y);
    x += step.direction == 1 ? 1 : step.direction == 3 ? -1 : 0;
    y += step.direction == 4 ? 1 : step.direction == 2 ? -1 : 0;
  }
  EXPECT_EQ(x, position.doorX);
  EXPECT_EQ(y, position.doorY);

  playKeys(session, hint.input, [] { return false; });
  EXPECT_TRUE(session.won());
  EXPECT_EQ(g.ticksRun, hint.ticks);
}

TEST(PositionSearch, CountsOnlyTheDiamondsStillNeeded) {
  // One diamond lies on the way to the door. Whether that is enough depends on what the player
  // has collected before.
  const std::vector<std::string> corridor = {
      "=======",
      "=P.*.E=",
      "=======",
  };
  struct Case {
    std::uint16_t quota, collected;
    SolverAnswer answer;
  };
  const Case cases[] = {
      {2, 1, SolverAnswer::Found},
      {2, 0, SolverAnswer::NotWinnable},
      {3, 1, SolverAnswer::NotWinnable},
  };
  for (const Case& c : cases) {
    World position = gameFromPicture(corridor, c.quota);
    position.diamondsCollected = c.collected;
    // A few ticks in, as a game is when its player asks.
    for (int i = 0; i < 3; ++i) {
      Report report;
      step(position, report);
    }
    const SolverResult hint = solvePosition(position, hintLimits());
    EXPECT_EQ(hint.answer, c.answer) << "quota " << c.quota << ", collected " << c.collected
                                     << ": " << hint.why.english;
    if (hint.answer == SolverAnswer::Found) {
      EXPECT_TRUE(positionWins(position, hint.input));
    }
  }
}
