// The game as a front end sees it: the whole board drawn again at any frame is the picture the
// frames drew one after another; a restart draws the maze's start anew; a pause stands still.
#include "game/game.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/replay.h"

namespace {

namespace fs = std::filesystem;

// Paints, instead of colours, which pixel of which picture shows: two drawings that differ
// anywhere real pictures would make them differ there too. Movers slide two pixels a frame, so
// every picture lands on even pixels and each block of 2 x 2 pixels shows one pixel pair of one
// picture: the canvas keeps one label a block, a quarter of the work.
class LabelCanvas : public Canvas {
 public:
  explicit LabelCanvas(const World& g)
      : width_(kTileSize * (g.maxX + 1) / 2), height_(kTileSize * (g.maxY + 1) / 2),
        blocks_(static_cast<std::size_t>(width_ * height_), kWhite) {}
  void DrawSprite(PictureList list, int x, int y, int index) override {
    if (x % 2 != 0 || y % 2 != 0) {
      ADD_FAILURE() << "a picture at odd pixels (" << x << ", " << y << ")";
      return;
    }
    ++draws_;
    constexpr int kSide = kTileSize / 2;
    x /= 2;
    y /= 2;
    const bool picture = index >= 0 && index < 16;
    const auto label = static_cast<std::uint16_t>((list * 16 + index) << 8);
    const int left = std::max(0, x), right = std::min(width_, x + kSide);
    for (int row = std::max(0, y); row < std::min(height_, y + kSide); ++row) {
      std::uint16_t* line = blocks_.data() + static_cast<std::size_t>(row * width_);
      const int base = (row - y) * kSide - x;
      for (int column = left; column < right; ++column)
        line[column] = picture ? static_cast<std::uint16_t>(label | (base + column)) : kWhite;
    }
  }
  bool operator==(const LabelCanvas& other) const { return blocks_ == other.blocks_; }
  void clear() { std::fill(blocks_.begin(), blocks_.end(), kWhite); }
  std::uint64_t draws() const { return draws_; }
  // The first pixel where the two differ, for the failure message.
  std::string firstDifference(const LabelCanvas& other) const {
    for (std::size_t i = 0; i < blocks_.size(); ++i)
      if (blocks_[i] != other.blocks_[i])
        return "pixel (" + std::to_string(2 * (i % static_cast<std::size_t>(width_))) + ", " +
               std::to_string(2 * (i / static_cast<std::size_t>(width_))) + ")";
    return "none";
  }

 private:
  static constexpr std::uint16_t kWhite = 0xffff;
  int width_, height_;
  std::vector<std::uint16_t> blocks_;
  std::uint64_t draws_ = 0;
};

struct Recorded {
  std::string name;
  fs::path maze, replay;
};
void PrintTo(const Recorded& r, std::ostream* out) { *out << r.name; }

// The games whose output is recorded byte for byte: their mazes with their replays.
std::vector<Recorded> recordedGames() {
  const fs::path source(PEBBRIX_SOURCE_DIR);
  const fs::path here = source / "tests" / "cli" / "recorded_output";
  std::vector<Recorded> games;
  std::ifstream list(here / "recorded.txt");
  std::string line, last;
  while (std::getline(list, line)) {
    const std::string name = line.substr(0, line.find(' '));
    if (name.empty() || name == last) continue;
    last = name;
    Recorded game{name, here / (name + ".maz"), here / (name + ".in")};
    if (!fs::exists(game.maze))
      for (const auto& e : fs::recursive_directory_iterator(source / "data" / "Maze"))
        if (e.path().stem() == name) game.maze = e.path();
    if (!fs::exists(game.replay))
      for (const auto& e : fs::recursive_directory_iterator(source / "tests" / "solutions"))
        if (e.path().stem() == name) game.replay = e.path();
    games.push_back(game);
  }
  return games;
}

Replay readReplay(const fs::path& file) {
  Replay replay;
  std::string error;
  EXPECT_TRUE(readReplayFile(file.string(), replay, error)) << error;
  return replay;
}

// Loads the maze and draws it on a fresh canvas as the board window does.
void load(Game& game, const fs::path& maze, std::unique_ptr<LabelCanvas>& shown) {
  std::string error;
  ASSERT_TRUE(game.loadMaze(maze.string(), error)) << error;
  shown = std::make_unique<LabelCanvas>(game.world());
  game.setCanvas(shown.get());
  game.redraw(*shown);
}

TEST(Game, EveryRecordedGameIsDrawnAgain) {
  for (const Recorded& r : recordedGames()) {
    EXPECT_TRUE(fs::exists(r.maze)) << r.name;
    EXPECT_TRUE(fs::exists(r.replay)) << r.name;
  }
  EXPECT_GE(recordedGames().size(), 32u);
}

class RecordedGame : public ::testing::TestWithParam<Recorded> {};

TEST_P(RecordedGame, TheWholeBoardDrawnAgainIsThePictureTheFramesDrewAfterEveryFrame) {
  Game game;
  std::unique_ptr<LabelCanvas> shown;
  load(game, GetParam().maze, shown);
  const Replay replay = readReplay(GetParam().replay);
  game.watch(replay, replay.seed.value_or(7));
  LabelCanvas again(game.world());
  std::uint64_t frames = 0;
  while (game.running()) {
    game.frame();
    ++frames;
    again.clear();
    game.redraw(again);
    ASSERT_TRUE(again == *shown) << "after frame " << frames << ", first at "
                                 << again.firstDifference(*shown);
  }
  // The record keeps what shows, not every draw of the game.
  EXPECT_LE(game.board().size(), shown->draws());
}

INSTANTIATE_TEST_SUITE_P(Recorded, RecordedGame, ::testing::ValuesIn(recordedGames()),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(Game, ARestartDrawsTheMazeAsItStartsOntoTheCanvas) {
  const Recorded recorded = recordedGames().front();
  Game game;
  std::unique_ptr<LabelCanvas> shown;
  load(game, recorded.maze, shown);
  const LabelCanvas atStart = *shown;
  game.start(1);
  for (int i = 0; i < 200 && game.running(); ++i) game.frame();
  ASSERT_TRUE(game.running());
  ASSERT_FALSE(*shown == atStart);
  ASSERT_TRUE(game.restart(2));
  EXPECT_TRUE(*shown == atStart);
  LabelCanvas again(game.world());
  game.redraw(again);
  EXPECT_TRUE(again == atStart);
  EXPECT_EQ(game.world().ticksRun, 0u);
}

TEST(Game, APausedGameStandsStillAndTakesNoInput) {
  const Recorded recorded = recordedGames().front();
  Game game;
  std::unique_ptr<LabelCanvas> shown;
  load(game, recorded.maze, shown);
  game.pause(true);
  EXPECT_FALSE(game.paused()) << "nothing runs yet, so nothing is paused";
  game.start(1);
  game.frame();
  game.pause(true);
  const std::uint64_t frames = game.framesRun();
  game.key(Key::Right);
  game.click(32, 32);
  for (int i = 0; i < 40; ++i) EXPECT_FALSE(game.frame().ran);
  EXPECT_EQ(game.framesRun(), frames);
  game.pause(false);
  for (int i = 0; i < 40; ++i) game.frame();
  EXPECT_TRUE(game.lastGame().events.empty()) << "input given while paused is not taken later";
}

}  // namespace
