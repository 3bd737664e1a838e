// A maze as a link: whatever the designer packs, the link gives back byte for byte; a link packed
// by another zlib writer (as the web page's own tools would) reads too; what is not such a link,
// or is cut short, gives nothing.
#include "share/share_link.h"

#include <string>

#include <gtest/gtest.h>

#include "support/sample_maze.h"

namespace {

// A 4 x 4 maze (the miner, a diamond below it, the door), packed by Python's zlib.compress at
// level 6 and base64url without padding.
const std::string kTinyMaze =
    "  3   3   1\r\n   8   8   8   8\r\n   8  22 102   8\r\n   8  66   8   8\r\n   8   8   8   8\r\n";
const std::string kTinyPacked = "eJxTUDBWUABjQ14uIGmBjGEiRkYKhgZGyCJmZuhqkHUBAPugC8Y";

TEST(ShareLink, GivesBackTheMazeByteForByte) {
  for (const std::string name : {"01-first-steps", "12-the-great-deep"}) {
    const std::string maze = sampleMazeText(name);
    const std::string link = shareLink(maze, "https://example.org/pebbrix/");
    ASSERT_EQ(link.rfind("https://example.org/pebbrix/#m=", 0), 0u) << link;
    EXPECT_EQ(link.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_",
                                     link.find("#m=") + 3),
              std::string::npos)
        << "only base64url after the marker: " << link;
    EXPECT_EQ(mazeFromLink(link), maze) << name;
    // Packed: the largest maze's 20 kB of text make a link a browser takes whole.
    EXPECT_LT(link.size(), maze.size() / 4) << name;
  }
}

TEST(ShareLink, ReadsALinkPackedElsewhereAndDropsTheAddressOwnFragment) {
  EXPECT_EQ(mazeFromLink("http://localhost:8000/#m=" + kTinyPacked), kTinyMaze);
  EXPECT_EQ(shareLink(kTinyMaze, "http://localhost:8000/index.html#m=old").rfind(
                "http://localhost:8000/index.html#m=", 0),
            0u);
  EXPECT_EQ(mazeFromLink(shareLink(kTinyMaze, "http://localhost:8000/#m=old")), kTinyMaze);
}

TEST(ShareLink, RefusesWhatIsNoSuchLink) {
  const std::string cut = kTinyPacked.substr(0, kTinyPacked.size() - 6);
  const struct {
    const char* what;
    std::string link;
  } cases[] = {
      {"no marker", "http://localhost:8000/"},
      {"nothing after it", "http://localhost:8000/#m="},
      {"not base64url", "http://localhost:8000/#m=eJx+/="},
      {"not zlib", "http://localhost:8000/#m=QUJDREVGRw"},
      {"cut short", "http://localhost:8000/#m=" + cut},
  };
  for (const auto& c : cases) EXPECT_FALSE(mazeFromLink(c.link).has_value()) << c.what;
}

}  // namespace
