/*
 * Exercises a store of best wins from outside: a maze's text is hashed to a key, and the key leads
 * to the lowest tick count and the replay of that win. Wins go in through one store object and are
 * read back through a second on the same folder, so what the second finds must have come from the
 * disk. Damaged or hand-edited record files are put in place first. In these tests load runs
 * before any win, since a file it refuses makes later wins stay in memory.
 */
#include "game/progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace {

// The two texts differ in one character, the third number of the header, so a key that left the
// header out would confuse them.
const std::string kMaze = "  3   2   1\r\n   8   8   8\r\n";
const std::string kOtherMaze = "  3   2   2\r\n   8   8   8\r\n";

// The tick count doubles as a mark: a replay read back with 90 ticks can only come from the win of
// 90, since seed and events are the same for every count.
Replay gameOf(std::uint32_t ticks) {
  Replay r;
  r.seed = 7;
  r.ticks = ticks;
  r.events = {{.tick = 1, .frame = 16, .kind = ReplayEvent::Kind::Key, .key = Key::Right}};
  return r;
}

// Binary mode keeps CR LF and NUL bytes, so the result can be compared byte for byte. An empty
// file gives an empty string.
std::string contentOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// ASSERT_TRUE leaves only this helper, not the test that called it. The tick count in the message
// tells which of several wins failed.
void win(ProgressStore& store, const std::string& maze, std::uint32_t ticks, bool expectImproved) {
  bool improved = false;
  FileError error;
  ASSERT_TRUE(store.recordWin(maze, ticks, gameOf(ticks), improved, error)) << error.english;
  EXPECT_EQ(improved, expectImproved) << ticks;
}

}  // namespace

TEST(Progress, TheKeyIsTheContentNotTheName) {
  EXPECT_EQ(mazeContentKey(kMaze), mazeContentKey(std::string(kMaze)));
  EXPECT_NE(mazeContentKey(kMaze), mazeContentKey(kOtherMaze));
  EXPECT_EQ(mazeContentKey(""), "cbf29ce484222325");  // FNV-1a's offset basis
}

// The record and its replay outlive the store object, and a worse or equal win changes neither.
TEST(Progress, OnlyABetterWinReplacesTheRecordAndItsReplay) {
  TempFolder folder;
  // The folder itself does not exist yet, so the first recorded win has to make it.
  const std::string path = (folder.path() / "store").string();
  {
    ProgressStore store(path);
    FileError error;
    ASSERT_TRUE(store.load(error));  // no folder yet: an empty store
    EXPECT_FALSE(store.bestTicks(kMaze));
    win(store, kMaze, 120, true);
    // Worse than 120, then equal to it: neither replaces the record. After 90 does, 95 is measured
    // against 90 and not against the win before it.
    win(store, kMaze, 130, false);
    win(store, kMaze, 120, false);
    win(store, kMaze, 90, true);
    win(store, kMaze, 95, false);
  }
  // The first store is gone by now, so the answers below rest on the files alone.
  ProgressStore again(path);
  FileError error;
  ASSERT_TRUE(again.load(error)) << error.english;
  EXPECT_EQ(again.bestTicks(kMaze), 90u);
  EXPECT_FALSE(again.bestTicks(kOtherMaze));
  Replay best;
  ASSERT_TRUE(readReplayFile(again.bestReplayPath(kMaze), best, error)) << error.english;
  EXPECT_EQ(best.ticks, 90u);
  EXPECT_EQ(best.seed, 7u);
}

TEST(Progress, ADamagedStoreIsRefusedAndLeftAsItIs) {
  const struct {
    const char* name;
    // A std::string, since one case holds a NUL that would end a C string: 19 characters of header
    // line, the NUL and one more byte make the 21 given there.
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no header", "0123456789abcdef 40\n"},
      {"bad key", "pebbrix-progress 1\n0123456789ABCDEF 40\n"},
      {"cut line", "pebbrix-progress 1\n0123456789abcdef\n"},
      {"bad ticks", "pebbrix-progress 1\n0123456789abcdef 4x\n"},
      {"zero ticks", "pebbrix-progress 1\n0123456789abcdef 0\n"},
      {"binary", std::string("pebbrix-progress 1\n\0\xff", 21)},
      {"another version", "pebbrix-progress 10\n0123456789abcdef 40\n"},
      {"another header", "pebbrix-progress 1 2\n0123456789abcdef 40\n"},
      {"junk after a record", "pebbrix-progress 1\n0123456789abcdef 40\ngarbage line\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder.path() / "progress.txt";
    // The unnamed stream closes at the end of this statement, so the bytes are on file before load
    // looks.
    std::ofstream(file, std::ios::binary) << c.text;
    ProgressStore store(folder.path().string());
    FileError error;
    EXPECT_FALSE(store.load(error));
    EXPECT_FALSE(error.polish.empty());
    // Starts as true, so the false below must have been set by recordWin.
    bool improved = true;
    EXPECT_FALSE(store.recordWin(kMaze, 50, gameOf(50), improved, error));
    EXPECT_FALSE(improved);
    EXPECT_NE(error.english.find("kept only until Pebbrix ends"), std::string::npos);
    EXPECT_EQ(contentOf(file), c.text);
    EXPECT_FALSE(std::filesystem::exists(store.bestReplayPath(kMaze)));
    EXPECT_EQ(store.bestTicks(kMaze), 50u) << "the win waits in memory";
  }
}

TEST(Progress, AStoreThatCannotBeReadIsRefused) {
  TempFolder folder;
  // Something is there under the right name but cannot be read as a file. That must not pass for a
  // missing file, which loads as an empty store.
  std::filesystem::create_directory(folder.path() / "progress.txt");
  ProgressStore store(folder.path().string());
  FileError error;
  EXPECT_FALSE(store.load(error));
  EXPECT_TRUE(store.refused());
}

// What an editor may leave behind is no damage: every record is read, and kept by the next win.
TEST(Progress, TrailingSpacesAndCrLfAreRead) {
  const std::string key = mazeContentKey(kOtherMaze);
  for (const std::string& text :
       {"pebbrix-progress 1 \n" + key + " 40\n", "pebbrix-progress 1\r\n" + key + " 40\r\n",
        "pebbrix-progress 1\n" + key + " 40 \n"}) {
    SCOPED_TRACE(text);
    TempFolder folder;
    const auto file = folder.path() / "progress.txt";
    std::ofstream(file, std::ios::binary) << text;
    ProgressStore store(folder.path().string());
    FileError error;
    ASSERT_TRUE(store.load(error)) << error.english;
    EXPECT_EQ(store.bestTicks(kOtherMaze), 40u);
    // A win on a different maze writes the file anew, which would lose the older record if load
    // had skipped its line.
    win(store, kMaze, 60, true);
    ProgressStore again(folder.path().string());
    ASSERT_TRUE(again.load(error)) << error.english;
    EXPECT_EQ(again.bestTicks(kOtherMaze), 40u) << "the older record survives the new win";
    EXPECT_EQ(again.bestTicks(kMaze), 60u);
  }
}
