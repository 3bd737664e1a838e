// A game played through the session, with its input taken in every frame position, is recorded,
// written as a replay and played back by `pebbrix-cli run --input`: it ends in the same state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "cli/cli.h"
#include "cli/state_text.h"
#include "game/session.h"
#include "support/maze_picture.h"

namespace {
namespace fs = std::filesystem;

// Stones falling, a butterfly on its round, grass, the quota's diamonds and the door.
const std::vector<std::string> kQuarry = {
    "===========",
    "=P.:*..O..=",
    "=..:.:....=",
    "=.O...B..*=",
    "=.:......E=",
    "===========",
};

// Lava in a room the player walks through.
const std::vector<std::string> kLavaRoom = {
    "==========",
    "=P...:...=",
    "=..:.....=",
    "=....L...=",
    "=:......E=",
    "==========",
};

// Where an input is taken, by the frame's number in the game (frame 1 runs tick 1, frames 2..17
// lead to tick 2, and so on) and as the replay writes it.
struct Position {
  int gameFrame;
  std::uint32_t tick;
  int frame;
};

Position beforeTheFirstTick() { return {1, 1, 16}; }
Position inTickThree(int frame) { return {17 + frame, 3, frame}; }

enum class Scenario { Walk, Click, Escape, CornerEnd, Quit };

struct Played {
  std::string layers;
  std::vector<std::string> messages;
  Replay replay;
};

// Plays `rows` through a session with `act` called before every frame runs (input it gives is
// taken at that frame's top), and quits it after 300 frames if it has not ended by then.
Played play(const std::vector<std::string>& rows, int quota, std::uint32_t seed,
            const std::function<void(GameSession&, int frame)>& act) {
  World g;
  GameSession session(g);
  std::string error;
  EXPECT_TRUE(session.loadMazeText(mazText(rows, quota), "m.maz", error)) << error;
  session.start(seed);
  std::vector<std::string> messages;
  for (int frame = 1; session.running(); ++frame) {
    act(session, frame);
    if (frame == 301) session.quit();
    const GameSession::Frame ran = session.runFrame();
    messages.insert(messages.end(), ran.messages.begin(), ran.messages.end());
    if (!ran.closing.empty()) messages.push_back(ran.closing);
  }
  return {formatLayers(g), messages, session.lastGame()};
}

class ReplayFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = std::string("pebbrix-replay-") +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) c = c == '/' ? '_' : c;  // parameterised tests' names have a slash
    dir_ = fs::temp_directory_path() / name;
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string write(const std::string& name, const std::string& content) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }

  // Runs the CLI; returns its standard output, and checks that it succeeded quietly.
  std::string run(std::vector<std::string> args) {
    std::ostringstream out, err;
    EXPECT_EQ(runCli(args, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "") << "the seed comes from the replay";
    return out.str();
  }

  static std::string expectedOutput(const Played& p) {
    std::string out;
    for (const std::string& m : p.messages) out += "message " + m + "\n";
    return out + p.layers;
  }

  fs::path dir_;
};

class EveryFrame : public ReplayFile,
                   public ::testing::WithParamInterface<std::tuple<Scenario, Position>> {};

TEST_P(EveryFrame, TheReplayEndsInTheSameStateAsThePlayedGame) {
  const Scenario scenario = std::get<0>(GetParam());
  const Position at = std::get<1>(GetParam());
  const Played played = play(kQuarry, 2, 17, [&](GameSession& s, int frame) {
    // The corner rule: after a click on (0, 0) the next request ends the game.
    if (scenario == Scenario::CornerEnd && frame == 1) s.click(5, 5);
    // A quit ends the game after the last frame run and is taken at that frame's top.
    if (scenario == Scenario::Quit) {
      if (frame == at.gameFrame + 1) s.quit();
      return;
    }
    if (frame != at.gameFrame) {
      if (scenario == Scenario::Walk && frame == at.gameFrame + 3) s.key(Key::Down);
      return;
    }
    switch (scenario) {
      case Scenario::Walk: s.key(Key::Right); break;
      case Scenario::Click: s.click(32 * 9 + 31, 32 * 3); break;
      case Scenario::Escape: s.key(Key::Escape); break;
      case Scenario::CornerEnd: s.key(Key::Right); break;
      case Scenario::Quit: break;
    }
  });
  // The input taken in the chosen frame is recorded with that frame's tick and number.
  bool recorded = false;
  for (const ReplayEvent& e : played.replay.events)
    recorded = recorded || (e.tick == at.tick && e.frame == at.frame);
  EXPECT_TRUE(recorded) << formatReplay(played.replay);

  const std::string maze = write("m.maz", mazText(kQuarry, 2));
  const std::string input = write("m.in", formatReplay(played.replay));
  EXPECT_EQ(run({"run", maze, "--input", input, "--format", "layers"}), expectedOutput(played))
      << formatReplay(played.replay);
  // Traced, the last state printed is the same too, also when the game ended between two ticks.
  const std::string trace = run({"run", maze, "--input", input, "--format", "layers", "--trace"});
  const std::size_t last = trace.rfind("tick ");
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(trace.substr(last, trace.find("message", last) - last), played.layers);
}

std::string scenarioName(Scenario s) {
  switch (s) {
    case Scenario::Walk: return "Walk";
    case Scenario::Click: return "Click";
    case Scenario::Escape: return "Escape";
    case Scenario::CornerEnd: return "CornerEnd";
    case Scenario::Quit: return "Quit";
  }
  return "";
}

std::vector<Position> everyFramePosition() {
  std::vector<Position> positions = {beforeTheFirstTick()};
  for (int frame = 1; frame <= 16; ++frame) positions.push_back(inTickThree(frame));
  return positions;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, EveryFrame,
    ::testing::Combine(::testing::Values(Scenario::Walk, Scenario::Click, Scenario::Escape,
                                         Scenario::CornerEnd, Scenario::Quit),
                       ::testing::ValuesIn(everyFramePosition())),
    [](const auto& info) {
      const Position at = std::get<1>(info.param);
      return scenarioName(std::get<0>(info.param)) + "_Tick" + std::to_string(at.tick) +
             "Frame" + std::to_string(at.frame);
    });

TEST_F(ReplayFile, ALavaGameReplaysWithItsRecordedSeed) {
  const auto walk = [](GameSession& s, int frame) {
    if (frame == 9) s.click(32 * 8, 32 * 1);
    if (frame == 150) s.click(32 * 8, 32 * 4);
    if (frame == 250) s.key(Key::Left);
  };
  const Played played = play(kLavaRoom, 1, 2026, walk);
  ASSERT_EQ(played.replay.seed, 2026u);
  const std::string maze = write("lava.maz", mazText(kLavaRoom, 1));
  const std::string input = write("lava.in", formatReplay(played.replay));
  EXPECT_EQ(run({"run", maze, "--input", input, "--format", "layers"}), expectedOutput(played));
  // The seed matters: the command line's wins over the file's, and another one grows the lava
  // elsewhere.
  EXPECT_NE(run({"run", maze, "--input", input, "--format", "layers", "--seed", "2027"}),
            expectedOutput(played));
}

TEST_F(ReplayFile, AReplayThatDoesNotFitIsRefusedAndNothingIsPlayed) {
  const std::string maze = write("m.maz", mazText(kQuarry, 2));
  struct Case {
    std::string input;
    std::string says;
  };
  const std::vector<Case> cases = {
      {write("outside.in", "seed 1\n1 right\n3:5 click 352 40\n"), "outside.in:3:"},
      {write("bad.in", "seed 1\n3:5 rigth\n"), "bad.in:2:"},
      {dir_.string(), dir_.filename().string()},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(runCli({"run", maze, "--input", c.input}, out, err), 2) << c.input;
    EXPECT_EQ(out.str(), "") << c.input;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
  }
}

}  // namespace
