/*
 * Tests the maze text format and the file handling below it. A maze is a header of last column,
 * last row and quota, then cell codes column by column; it is formatted, parsed back and loaded
 * into a World. A failed read must leave its target untouched and name the file. Writes must
 * replace a file whole, through a temporary that does not stay behind, and keep links, mode and
 * owner. Tests that touch the disk mostly work in a folder of their own, so they can count what is
 * left in it.
 */
#include "maze/maze_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/game_setup.h"
#include "maze/tiles.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

// A failure is recorded here, and the caller then compares the maze it gets back.
MazeFile parseOk(const std::string& text) {
  MazeFile maze;
  std::string error;
  EXPECT_TRUE(parseMaze(text, "t.maz", maze, error)) << error;
  return maze;
}

// The maze comes in by reference so that the caller can check afterwards that the refusal left it
// alone.
std::string parseError(const std::string& text, MazeFile& maze) {
  std::string error;
  EXPECT_FALSE(parseMaze(text, "broken.maz", maze, error));
  return error;
}

// Binary, so that CR LF line ends can be compared as written.
std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
}  // namespace

TEST(MazeFile, WritesTheThreeByTwoExampleByteForByte) {
  MazeFile maze;
  // Sizes are stored as last indices: 2 and 1 stand for three columns and two rows.
  maze.maxX = 2;
  maze.maxY = 1;
  maze.quota = 1;
  maze.grid.set(0, 0, tile::Wall);
  maze.grid.set(0, 1, tile::Wall);
  maze.grid.set(1, 0, tile::Player);
  maze.grid.set(1, 1, tile::Diamond);
  maze.grid.set(2, 0, tile::ExitDoor);
  maze.grid.set(2, 1, tile::Wall);
  // One line per column, each code right-aligned in four characters; in the header the first
  // number takes three.
  const std::string expected = "  2   1   1\r\n   5   5\r\n  22  66\r\n 102   5\r\n";
  EXPECT_EQ(formatMaze(maze), expected);
  EXPECT_EQ(parseOk(expected).grid, maze.grid);
}

TEST(MazeFile, LargestMazeHas244CharacterColumnLines) {
  MazeFile maze;
  maze.maxX = 80;
  maze.maxY = 60;
  maze.quota = 7;
  maze.grid.fill(80, 60, tile::Grass);
  const std::string text = formatMaze(maze);
  // The header is 3 + 4 + 4 characters and CR LF, 13 in all, so the first column line starts at
  // 13.
  EXPECT_EQ(text.substr(0, 13), " 80  60   7\r\n");
  std::size_t lines = 0, pos = 13;
  while (pos < text.size()) {
    const std::size_t end = text.find("\r\n", pos);
    // 61 codes of four characters make 244. The ASSERT also ends the loop when no line end is
    // found, since npos minus pos is not 244.
    ASSERT_EQ(end - pos, 244u);
    pos = end + 2;
    ++lines;
  }
  EXPECT_EQ(lines, 81u);
  const MazeFile back = parseOk(text);
  EXPECT_EQ(back.grid, maze.grid);
}

TEST(MazeFile, QuotaFillingItsFieldGetsASpaceSoItReadsBack) {
  struct Case {
    int quota;
    const char* header;
  };
  // The quota's field is four wide, so 999 keeps a space before it and 1234 does not. Without the
  // extra space the header would end in "   11234" and read as row count 11234 with no quota.
  const Case cases[] = {
      {999, "  2   1 999\r\n"},       // fits: unchanged layout
      {-99, "  2   1 -99\r\n"},
      {1234, "  2   1 1234\r\n"},     // would touch the row count
      {12345, "  2   1 12345\r\n"},
      {-1000, "  2   1 -1000\r\n"},
  };
  for (const Case& c : cases) {
    MazeFile maze;
    maze.maxX = 2;
    maze.maxY = 1;
    maze.quota = c.quota;
    const std::string text = formatMaze(maze);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), c.header) << c.quota;
    const MazeFile back = parseOk(text);
    EXPECT_EQ(back.quota, c.quota);
    // Would be off if the quota had run into the row count.
    EXPECT_EQ(back.maxY, 1);
  }
}

TEST(MazeFile, ReadsTokensWhateverTheLayout) {
  struct Case {
    const char* name;
    std::string text;
    int maxX, maxY, quota;
    std::vector<int> codes;  // column-major
  };
  // 31 zeros and a 5. Together with the 300-character token it shows that a number is not split at
  // some buffer length, which would give extra codes and shift the 6 out of its cell.
  const std::string padded32 = std::string(31, '0') + "5";  // 32 characters
  const std::string padded300 = std::string(299, '0') + "5";
  // In the third case the 7 stands after code 26 and must not be read. In the second, line ends
  // are plain white space once the header is done, so four codes spread over several lines still
  // fill two columns of two.
  const std::vector<Case> cases = {
      {"extra header numbers ignored", "1 0 3 99 98\r\n5\r\n6\r\n", 1, 0, 3, {5, 6}},
      {"wrapped and spaced freely", "1 1 0\n\t 5\n\n\n6 8\r\r 22", 1, 1, 0, {5, 6, 8, 22}},
      {"code 26 ends the file", std::string("1 0 4\r\n5\r\n6\x1a 7\r\n"), 1, 0, 4, {5, 6}},
      {"a 32-character token is one number", "0 1 0\r\n" + padded32 + " 6", 0, 1, 0, {5, 6}},
      {"a longer token is one number too", "0 1 0\r\n" + padded300 + " 6", 0, 1, 0, {5, 6}},
      {"signs are read", "+1 0 -5\r\n+5 -0\r\n", 1, 0, -5, {5, 0}},
      {"largest sizes and codes", "0 1 0\r\n0 255\r\n", 0, 1, 0, {0, 255}},
      {"byte order mark skipped", "\xEF\xBB\xBF" "1 0 2\r\n5\r\n6\r\n", 1, 0, 2, {5, 6}},
  };
  for (const Case& c : cases) {
    const MazeFile m = parseOk(c.text);
    EXPECT_EQ(m.maxX, c.maxX) << c.name;
    EXPECT_EQ(m.maxY, c.maxY) << c.name;
    EXPECT_EQ(m.quota, c.quota) << c.name;
    // Runs through the codes in the order of the file, down each column and then on to the next.
    // at() throws if a case lists too few codes.
    std::size_t i = 0;
    for (int x = 0; x <= m.maxX; ++x)
      for (int y = 0; y <= m.maxY; ++y) EXPECT_EQ(m.grid.at(x, y), c.codes.at(i++)) << c.name;
  }
}

TEST(MazeFile, HeaderRestOfLineIsSkipped) {
  // The reader skips what is left of the first line after three numbers; a header that lacks
  // its quota takes the next number instead and then skips the rest of that line.
  const MazeFile m = parseOk("1 0\r\n7 8 9\r\n5\r\n6\r\n");
  // The header line has only 1 and 0, so 7 is taken from the second line as the quota, and 8 and 9
  // are dropped with the rest of that line.
  EXPECT_EQ(m.quota, 7);
  EXPECT_EQ(m.grid.at(0, 0), 5);
  EXPECT_EQ(m.grid.at(1, 0), 6);
}

TEST(MazeFile, AFailedReadChangesNothingAndNamesTheFile) {
  struct Case {
    const char* name;
    std::string text;
    // A piece of the message that must appear, in Polish where it is words. Line and column
    // numbers in it count from 1.
    const char* mentions;
  };
  // A size is named as the last index plus one, so 81 is reported as 82 columns and 61 as 62 rows.
  // Sizes outside 0..255 are refused earlier, by range, with the number quoted as it was written.
  const std::vector<Case> cases = {
      {"bad number", "2 1 1\r\n5 5\r\n22 x6\r\n", "x6"},
      {"number too big for 32 bits", "2 1 99999999999\r\n", "99999999999"},
      {"too many columns", "81 0 0\r\n" + [] {
         // Codes follow the header here, yet the refusal must be about the size and not about
         // codes that run out.
         std::string codes;
         for (int i = 0; i < 81; ++i) codes += "5 ";
         return codes;
       }(), "82 x 1"},
      {"too many rows", "0 61 0\r\n", "1 x 62"},
      {"size above 255, quoted as written", "256 0 7\r\n5\r\n", "wiersz 1: rozmiar \"256\""},
      {"largest int as a size", "2147483647 0 0\r\n", "\"2147483647\" jest poza zakresem 0..255"},
      {"negative size", "-255 2 5\r\n", "\"-255\""},
      {"code above 255", "1 0 0\r\n5\r\n999\r\n", "wiersz 3: kod pola \"999\""},
      {"negative code", "1 0 0\r\n-1\r\n5\r\n", "\"-1\""},
      {"long token overflowing", "0 0 0\r\n1" + std::string(40, '0'), "format liczby \"1000"},
      {"empty file", "", "kończy się w nagłówku (przeczytano 0 z 3 liczb)"},
      {"header without quota", "3 4", "przeczytano 2 z 3 liczb"},
      {"last column missing", "1 1 0\r\n  5   6\r\n", "kończy się w kolumnie 2 z 2"},
      {"column cut short", "2 2 0\r\n5 5 5\r\n5\r\n", "kolumnie 2 z 3 (przeczytano 1 z 3 kodów)"},
      {"code 26 before the last code", "1 0 4\r\n5\r\n\x1a 6\r\n", "kolumnie 2 z 2"},
      {"invisible bytes escaped", "1 0 \xEF\xBB\xBF\x7Fx\r\n", "\"\\xEF\\xBB\\xBF\\x7Fx\""},
  };
  for (const Case& c : cases) {
    // The maze starts filled rather than empty, so a reader that cleared its target before failing
    // would be noticed.
    MazeFile maze;
    maze.maxX = 3;
    maze.maxY = 4;
    maze.quota = 9;
    maze.grid.fill(80, 60, tile::Wall);
    // A full copy, grid included, to compare with after the refusal.
    const MazeFile before = maze;
    const std::string error = parseError(c.text, maze);
    EXPECT_NE(error.find("broken.maz"), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(maze.maxX, before.maxX) << c.name;
    EXPECT_EQ(maze.maxY, before.maxY) << c.name;
    EXPECT_EQ(maze.quota, before.quota) << c.name;
    EXPECT_EQ(maze.grid, before.grid) << c.name;
  }
}

TEST(MazeFile, AMissingFileIsAnErrorNamingIt) {
  MazeFile maze;
  std::string error;
  // The path's folder is missing too, and the message must still quote the whole path.
  EXPECT_FALSE(readMazeFile("/nonexistent/nowhere.maz", maze, error));
  EXPECT_NE(error.find("/nonexistent/nowhere.maz"), std::string::npos);
}

TEST(GameReader, RecordsTheLastPlayerAndDoorInColumnOrder) {
  World g;
  // A place outside the maze loaded below, so the door found there must have been set by the load.
  g.doorX = 9;
  g.doorY = 9;
  std::string error;
  // Columns: x=0: P .   x=1: E P   x=2: . E
  ASSERT_TRUE(loadMazeTextIntoGame(g, "2 1 300000\r\n22 1\r\n102 22\r\n1 102\r\n", "m", error));
  // Columns are scanned from left to right, each from the top, and a later find replaces an
  // earlier one: players at (0, 0) and then (1, 1), doors at (1, 0) and then (2, 1).
  EXPECT_EQ(g.playerX, 1);
  EXPECT_EQ(g.playerY, 1);
  EXPECT_EQ(g.doorX, 2);
  EXPECT_EQ(g.doorY, 1);
  EXPECT_EQ(g.cells.at(0, 0), tile::Player);  // the earlier one stays a Player tile
  // The game keeps the low 16 bits of the quota: 300000 - 4 * 65536 = 37856. The file reader
  // itself accepts the larger number.
  EXPECT_EQ(g.diamondsToCollect, 300000 % 65536);
}

TEST(GameReader, AMazeWithoutPlayerResetsThePlayerButKeepsTheDoor) {
  World g;
  std::string error;
  ASSERT_TRUE(loadMazeTextIntoGame(g, "1 1 0\r\n22 1\r\n1 102\r\n", "a", error));
  ASSERT_EQ(g.doorX, 1);
  // Loaded into the same World, and without a door, so the door's place from the first maze, (1,
  // 1), stays.
  ASSERT_TRUE(loadMazeTextIntoGame(g, "1 1 0\r\n1 1\r\n1 1\r\n", "b", error));
  EXPECT_EQ(g.playerX, 0);
  EXPECT_EQ(g.playerY, 0);
  EXPECT_EQ(g.doorX, 1);
  EXPECT_EQ(g.doorY, 1);
}

TEST(GameReader, ASmallerMazeLeavesTheOldCellsOutsideItAndClearsClaimsInside) {
  World g;
  // fill takes last indices, so this covers the whole array and not just the maze to come.
  g.cells.fill(80, 60, tile::Wall);
  g.claims.fill(80, 60, 1);
  std::string error;
  ASSERT_TRUE(loadMazeTextIntoGame(g, "1 1 0\r\n1 1\r\n1 1\r\n", "m", error));
  EXPECT_EQ(g.cells.at(1, 1), tile::Empty);
  // The new maze ends at index 1 in both directions, so column 2 is outside it. Cells and claims
  // there keep their old values, and code that reads past maxX or maxY sees them.
  EXPECT_EQ(g.cells.at(2, 0), tile::Wall);
  EXPECT_EQ(g.claims.at(1, 1), 0);
  EXPECT_EQ(g.claims.at(2, 2), 1);
}

TEST(GameReader, AFailedReadLeavesTheGameAsItWas) {
  World g;
  std::string error;
  ASSERT_TRUE(loadMazeTextIntoGame(g, "1 1 5\r\n22 1\r\n1 102\r\n", "a", error));
  // The whole World is copied, so the fields below can be compared with a game that was loaded and
  // not with defaults.
  const World before = g;
  // 200 is a legal number for a size, but 201 columns are more than the 81 there is room for, so
  // the refusal comes after the header was read.
  EXPECT_FALSE(loadMazeTextIntoGame(g, "200 1 5\r\n", "big", error));
  EXPECT_EQ(g.maxX, before.maxX);
  EXPECT_EQ(g.cells, before.cells);
  EXPECT_EQ(g.playerX, before.playerX);
  EXPECT_EQ(g.diamondsToCollect, before.diamondsToCollect);
}

TEST(MazeFiles, WriteAndReadBackThroughTheDisk) {
  const TempFolder temp;
  // The spaces show that the path is used as it is, never split into words.
  const fs::path dir = temp.path() / "a folder with spaces";
  fs::create_directories(dir);
  MazeFile maze;
  maze.maxX = 5;
  maze.maxY = 3;
  maze.quota = 4;
  maze.grid.fill(5, 3, tile::Grass);
  std::string error;
  const std::string path = (dir / "m.maz").string();
  ASSERT_TRUE(writeMazeFile(path, maze, error)) << error;
  // The file holds the formatter's bytes and nothing more, with no line end changed on the way.
  EXPECT_EQ(slurp(path), formatMaze(maze));
  MazeFile back;
  ASSERT_TRUE(readMazeFile(path, back, error)) << error;
  EXPECT_EQ(back.grid, maze.grid);
  // Nothing but the maze is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(MazeFiles, AFailedWriteKeepsTheOldFile) {
  const TempFolder temp;
  const fs::path& dir = temp.path();
  // The target is a folder with something in it: the rename fails, the folder survives and no
  // temporary file is left behind.
  fs::create_directories(dir / "m.maz" / "inside");
  MazeFile maze;
  std::string error;
  // A folder that is not empty cannot be replaced by a file, which makes the last step of the
  // write fail.
  EXPECT_FALSE(writeMazeFile((dir / "m.maz").string(), maze, error));
  EXPECT_NE(error.find("m.maz"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(dir / "m.maz" / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  // Here the write fails at the outset, as there is no folder to hold the temporary.
  EXPECT_FALSE(writeMazeFile("/nonexistent/dir/m.maz", maze, error));
  // A FIFO (or a device) in the file's place is not replaced by a plain file.
  ASSERT_EQ(::mkfifo((dir / "fifo.maz").c_str(), 0600), 0);
  // A rename would succeed here and turn the FIFO into a plain file, so its type has to be looked
  // at first.
  EXPECT_FALSE(writeMazeFile((dir / "fifo.maz").string(), maze, error));
  EXPECT_NE(error.find("nie jest zwykły"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_fifo(dir / "fifo.maz"));
}

TEST(LastFileRecord, WritesOneLineAndReadsTheFirstLine) {
  const TempFolder temp;
  const fs::path& dir = temp.path();
  const std::string record = (dir / "lastsave.txt").string();
  // Stands for a path the caller already has: a missing record must not overwrite it.
  std::string path = "kept";
  EXPECT_FALSE(readLastFileRecord(record, path));
  EXPECT_EQ(path, "kept");
  std::string error;
  ASSERT_TRUE(writeLastFileRecord(record, "/home/ala/Maze/moj labirynt.maz", error));
  EXPECT_EQ(slurp(record), "/home/ala/Maze/moj labirynt.maz\r\n");
  ASSERT_TRUE(writeLastFileRecord(record, "/b.maz", error));
  // The second write replaces the first line and does not append to it.
  EXPECT_EQ(slurp(record), "/b.maz\r\n");
  // A plain LF ends the line as well as CR LF, and what follows the first line is ignored.
  std::ofstream(record, std::ios::binary) << "/first.maz\nsecond line\n";
  ASSERT_TRUE(readLastFileRecord(record, path));
  EXPECT_EQ(path, "/first.maz");
}

TEST(MazeFile, MessagesShowInvisibleBytesEscaped) {
  // Each pair is the raw text and what the message shows. Some literals are split, as in "\xBF"
  // "1", because a hex escape would otherwise take the following digit as its own. In the broken
  // sequence the bracket is kept and only the stray bytes are escaped.
  const std::pair<std::string, std::string> cases[] = {
      {"zwykły żółw.maz", "zwykły żółw.maz"},                 // Polish letters stay
      {"a\tb\nc\x7F", "a\\x09b\\x0Ac\\x7F"},                   // controls
      {"\xEF\xBB\xBF" "1", "\\xEF\\xBB\\xBF" "1"},             // byte order mark
      {"x\xE2\x80\x8By", "x\\xE2\\x80\\x8By"},                 // zero-width space
      {"\xC2\xA0", "\\xC2\\xA0"},                              // no-break space
      {"\xC3(\xFF", "\\xC3(\\xFF"},                             // not UTF-8
      {"\xE2\x82", "\\xE2\\x82"},                               // cut-off sequence
  };
  for (const auto& [raw, shown] : cases) EXPECT_EQ(escapeForMessage(raw), shown);
}

namespace {
// Follows symbolic links, so for a link this gives the mode of its target.
fs::perms permissions(const fs::path& p) { return fs::status(p).permissions(); }
}  // namespace

TEST(ReadWholeFile, OnlyRegularFilesUpToTheirCapAreRead) {
  const TempFolder temp;
  const fs::path fifo = temp.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(temp.path() / "ten", std::ios::binary) << "0123456789";
  struct Case {
    fs::path path;
    // The largest size still read: ten bytes pass a cap of 10 and fail a cap of 9.
    std::size_t cap;
    const char* why;  // empty: reads
  };
  const Case cases[] = {
      {temp.path() / "ten", 10, ""},
      {temp.path() / "ten", 9, "za duży"},
      {temp.path(), kMaxMazeFileBytes, "folder"},
      {fifo, kMaxMazeFileBytes, "nie jest zwykły"},  // would wait for a writer
      {"/dev/zero", kMaxMazeFileBytes, "nie jest zwykły"},  // would never end
      {temp.path() / "none", kMaxMazeFileBytes, "No such file"},
  };
  for (const Case& c : cases) {
    // Filled beforehand to show that a refused read leaves the caller's content alone.
    std::string content = "kept", error;
    const bool read = readWholeFile(c.path.string(), content, error, c.cap);
    EXPECT_EQ(read, *c.why == '\0') << c.path;
    if (read) {
      EXPECT_EQ(content, "0123456789");
      continue;
    }
    EXPECT_EQ(content, "kept");
    // The path must stand in quotes, the way the messages give it.
    EXPECT_NE(error.find("\"" + c.path.string() + "\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
  // The maze reader takes the same road, with the maze cap.
  MazeFile maze;
  std::string error;
  EXPECT_FALSE(readMazeFile(temp.path().string(), maze, error));
  // Taken alone, "0 0 0" and a 5 are a complete maze of one cell, and the spaces after it are
  // harmless. Only the length, eight bytes above the cap, can be the reason for the refusal.
  std::ofstream(temp.path() / "huge.maz", std::ios::binary)
      << "0 0 0\r\n5" << std::string(kMaxMazeFileBytes, ' ');
  EXPECT_FALSE(readMazeFile((temp.path() / "huge.maz").string(), maze, error));
  EXPECT_NE(error.find("za duży"), std::string::npos) << error;
}

TEST(MazeFiles, ASaveThroughALinkWritesItsFileAndKeepsLinkAndMode) {
  const TempFolder temp;
  fs::create_directories(temp.path() / "links");
  const fs::path real = temp.path() / "real.maz";
  std::ofstream(real, std::ios::binary) << "old";
  // Mode 0640, so that the mode of a replaced file can be told from the usual one of a new file.
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The relative target counts from the folder of the link, not from the working directory; a
  // writer that resolves it wrongly would miss real.maz.
  fs::create_symlink("../real.maz", temp.path() / "links" / "link.maz");
  fs::create_symlink(temp.path() / "new.maz", temp.path() / "dangling.maz");
  MazeFile maze;
  maze.maxX = 1;
  maze.maxY = 1;
  std::string error;
  ASSERT_TRUE(writeMazeFile((temp.path() / "links" / "link.maz").string(), maze, error)) << error;
  // A rename onto the link's own path would have put a plain file in its place and left real.maz
  // old.
  EXPECT_TRUE(fs::is_symlink(temp.path() / "links" / "link.maz"));
  EXPECT_EQ(slurp(real), formatMaze(maze));
  // The mode has to be carried over by the writer, since the replacing file starts as a separate
  // one with its own mode.
  EXPECT_EQ(permissions(real),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A link to a file that does not exist yet makes that file.
  ASSERT_TRUE(writeMazeFile((temp.path() / "dangling.maz").string(), maze, error)) << error;
  EXPECT_TRUE(fs::is_symlink(temp.path() / "dangling.maz"));
  EXPECT_EQ(slurp(temp.path() / "new.maz"), formatMaze(maze));
  // A new file gets the usual permissions, not the temporary's own.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  // The process mask can be read only by setting it, hence the pair of calls above, the second of
  // which puts it back. With a mask of 022 the result is 0644.
  EXPECT_EQ(static_cast<unsigned>(permissions(temp.path() / "new.maz")), 0666u & ~mask);
  // Nothing else is left in either folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 4);
  // The upper folder holds links, real.maz, dangling.maz and new.maz, which makes the four; this
  // one holds only link.maz.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path() / "links"), fs::directory_iterator()),
            1);
}

TEST(LastFileRecord, AFolderInItsPlaceIsAnErrorAMissingRecordIsNot) {
  const TempFolder temp;
  // The old error text must be cleared when the record is merely missing, so that an empty error
  // tells "no record yet" from a record that cannot be read.
  std::string path = "kept", error = "old";
  EXPECT_FALSE(readLastFileRecord((temp.path() / "lastsave.txt").string(), path, error));
  EXPECT_EQ(error, "");
  fs::create_directories(temp.path() / "lastsave.txt");
  EXPECT_FALSE(readLastFileRecord((temp.path() / "lastsave.txt").string(), path, error));
  EXPECT_NE(error.find("lastsave.txt"), std::string::npos) << error;
  EXPECT_EQ(path, "kept");
  // The mark and the CR LF must both go, or the path would name a file that does not exist.
  std::ofstream(temp.path() / "bom.txt", std::ios::binary) << "\xEF\xBB\xBF/a.maz\r\n";
  ASSERT_TRUE(readLastFileRecord((temp.path() / "bom.txt").string(), path, error)) << error;
  EXPECT_EQ(path, "/a.maz");
}

// Every refusal comes in both languages from the one place that finds the fault: the Polish text
// is the one the windows have always shown, the English one says the same for pebbrix-cli.
TEST(FileErrors, EveryRefusalSaysTheSameInEnglishAndPolish) {
  const TempFolder temp;
  const std::string dir = temp.path().string();
  ASSERT_EQ(::mkfifo((temp.path() / "fifo.maz").c_str(), 0600), 0);
  // Twenty bytes, read with a cap of 10 below; the message gives both numbers.
  std::ofstream(temp.path() / "big.maz", std::ios::binary) << std::string(20, ' ');
  struct Case {
    const char* name;
    std::string text;  // parsed as "b.maz"; empty: `file` is read instead
    std::string file;
    std::size_t cap;
    std::string english, polish;
  };
  const std::vector<Case> cases = {
      {"not a number", "2 1 x\r\n", "", 0, "File \"b.maz\", line 1: not a whole number: \"x\".",
       "Plik \"b.maz\", wiersz 1: nieprawidłowy format liczby \"x\"."},
      {"size out of range", "256 0 7\r\n", "", 0,
       "File \"b.maz\", line 1: size \"256\" is outside 0..255.",
       "Plik \"b.maz\", wiersz 1: rozmiar \"256\" jest poza zakresem 0..255."},
      {"quota out of range", "1 1 -2147483649\r\n", "", 0,
       "File \"b.maz\", line 1: not a whole number: \"-2147483649\".",
       "Plik \"b.maz\", wiersz 1: nieprawidłowy format liczby \"-2147483649\"."},
      {"code out of range", "0 0 0\r\n\r\n256\r\n", "", 0,
       "File \"b.maz\", line 3: cell code \"256\" is outside 0..255.",
       "Plik \"b.maz\", wiersz 3: kod pola \"256\" jest poza zakresem 0..255."},
      {"header cut", "3 4", "", 0, "File \"b.maz\": the file ends in its header (2 of 3 numbers read).",
       "Plik \"b.maz\": plik kończy się w nagłówku (przeczytano 2 z 3 liczb)."},
      {"too large", "81 0 0\r\n", "", 0,
       "File \"b.maz\": the maze, 82 x 1, is too large (at most 81 x 61).",
       "Plik \"b.maz\": labirynt 82 x 1 jest za duży (najwyżej 81 x 61)."},
      {"column cut", "2 2 0\r\n5 5 5\r\n5\r\n", "", 0,
       "File \"b.maz\": the file ends in column 2 of 3 (1 of 3 codes read).",
       "Plik \"b.maz\": plik kończy się w kolumnie 2 z 3 (przeczytano 1 z 3 kodów)."},
      {"missing", "", dir + "/none.maz", kMaxMazeFileBytes,
       "Cannot read the file \"" + dir + "/none.maz\": No such file or directory.",
       "Nie można odczytać pliku \"" + dir + "/none.maz\": No such file or directory."},
      {"folder", "", dir, kMaxMazeFileBytes,
       "Cannot read the file \"" + dir + "\": it is a folder, not a file.",
       "Nie można odczytać pliku \"" + dir + "\": to jest folder, nie plik."},
      {"fifo", "", dir + "/fifo.maz", kMaxMazeFileBytes,
       "Cannot read the file \"" + dir + "/fifo.maz\": it is not a regular file.",
       "Nie można odczytać pliku \"" + dir + "/fifo.maz\": to nie jest zwykły plik."},
      {"above the cap", "", dir + "/big.maz", 10,
       "Cannot read the file \"" + dir + "/big.maz\": the file is too large (20 bytes, at most 10).",
       "Nie można odczytać pliku \"" + dir + "/big.maz\": plik jest za duży (20 bajtów, najwyżej 10)."},
  };
  for (const Case& c : cases) {
    FileError both;
    std::string polish, content;
    MazeFile maze;
    // Each fault is raised twice, once with a FileError and once with a plain string, to compare
    // what the two overloads report.
    if (c.file.empty()) {
      EXPECT_FALSE(parseMaze(c.text, "b.maz", maze, both)) << c.name;
      EXPECT_FALSE(parseMaze(c.text, "b.maz", maze, polish)) << c.name;
    } else {
      EXPECT_FALSE(readWholeFile(c.file, content, both, c.cap)) << c.name;
      EXPECT_FALSE(readWholeFile(c.file, content, polish, c.cap)) << c.name;
    }
    EXPECT_EQ(both.english, c.english) << c.name;
    EXPECT_EQ(both.polish, c.polish) << c.name;
    EXPECT_EQ(polish, c.polish) << c.name << ": a plain string gets the Polish text";
  }

  // The writer's refusals, both ways.
  FileError both;
  std::string polish;
  const std::string fifo = dir + "/fifo.maz";
  EXPECT_FALSE(writeFileReplacing(fifo, "x", both));
  EXPECT_FALSE(writeFileReplacing(fifo, "x", polish));
  EXPECT_EQ(both.english, "Cannot write the file \"" + fifo + "\": it is not a regular file.");
  EXPECT_EQ(both.polish, "Nie można zapisać pliku \"" + fifo + "\": to nie jest zwykły plik.");
  EXPECT_EQ(polish, both.polish);
  // The missing folder is found while writing, so the reason is the system's and the message still
  // names the target, not the temporary.
  EXPECT_FALSE(writeFileReplacing(dir + "/no folder/m.maz", "x", both));
  EXPECT_EQ(both.english,
            "Cannot write the file \"" + dir + "/no folder/m.maz\": No such file or directory.");
}

// The temporary beside the target is named after it but cut short, so any name the file system
// takes (255 bytes) can be written, a Polish one cut between its letters too.
TEST(MazeFiles, ANameAsLongAsTheFileSystemAllowsIsWritten) {
  const TempFolder temp;
  std::string polishName = "a";
  while (polishName.size() + 2 <= 255) polishName += "ż";  // 255 bytes; a cut at 32 splits a "ż"
  // 251 letters and ".maz" make 255 bytes. The other name is one byte and 127 letters of two
  // bytes, also 255, so any cut at an even length falls inside a letter.
  const std::vector<std::string> names = {std::string(251, 'm') + ".maz", polishName};
  for (const std::string& name : names) {
    ASSERT_EQ(name.size(), 255u);
    const fs::path path = temp.path() / name;
    // The first round makes the file and the second replaces it, as both ways need a temporary
    // with a legal name.
    for (const char* content : {"new", "replaced"}) {
      FileError error;
      ASSERT_TRUE(writeFileReplacing(path.string(), content, error)) << error.english;
      EXPECT_EQ(slurp(path), content);
    }
    // With the target removed, anything still in the folder would be a leftover of the writes.
    fs::remove(path);
    EXPECT_TRUE(fs::is_empty(temp.path())) << "no temporary is left";
  }
  // One byte more is the file system's refusal, not the temporary's.
  FileError error;
  const std::string tooLong = (temp.path() / std::string(256, 'm')).string();
  EXPECT_FALSE(writeFileReplacing(tooLong, "x", error));
  EXPECT_NE(error.english.find("File name too long"), std::string::npos) << error.english;
}

// A file replaced by root stays its owner's, in its group, with its mode (set-ID bits too, which a
// change of owner clears). Only root can give a file away, so the test needs root.
TEST(MazeFiles, AFileReplacedByRootKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to someone else";
  const TempFolder temp;
  const fs::path path = temp.path() / "theirs.maz";
  std::ofstream(path, std::ios::binary) << "old";
  ASSERT_EQ(::chown(path.c_str(), 4321, 8765), 0);
  // Set after the owner, so that giving the file away cannot alter the mode under test. 02640 is
  // set-group-ID with 0640.
  ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
  FileError error;
  ASSERT_TRUE(writeFileReplacing(path.string(), "new", error)) << error.english;
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The writer runs as root, so the replacing file would belong to root if the owner were not
  // handed on.
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 8765u);
  // The mask 07777 drops the file type and keeps the permissions together with the set-ID bits.
  EXPECT_EQ(st.st_mode & 07777, 02640u);
  EXPECT_EQ(slurp(path), "new");
  // A new file is root's own.
  ASSERT_TRUE(writeFileReplacing((temp.path() / "mine.maz").string(), "new", error));
  ASSERT_EQ(::stat((temp.path() / "mine.maz").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
}
