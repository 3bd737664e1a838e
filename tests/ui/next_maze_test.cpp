// "Dalej": the next maze in name order within the folder, and after a set's last maze the first
// maze of the next set (a folder with titles.txt) beside it.
#include "testphase/maze_sets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct NextCase {
  const char* name;
  const char* current;  // relative to the top folder
  const char* next;     // "" for none
};
void PrintTo(const NextCase& c, std::ostream* os) { *os << c.name; }

class NextMazeAfter : public ::testing::TestWithParam<NextCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(top.isValid());
    // 1-a and 2-b and 4-d are sets; 3-c (no titles.txt) is a plain folder; 5-e is a set without
    // mazes; "loose" holds mazes but is no set.
    for (const char* file : {"1-a/titles.txt", "1-a/01-x.maz", "1-a/02-y.maz", "2-b/titles.txt",
                             "2-b/03-z.maz", "3-c/01-plain.maz", "4-d/titles.txt",
                             "4-d/01-last.maz", "5-e/titles.txt", "5-e/notes.txt",
                             "loose/01-m.maz", "loose/02-n.maz"})
      write(file);
  }
  void write(const QString& relative) {
    const QString path = top.filePath(relative);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  QTemporaryDir top;
};

TEST_P(NextMazeAfter, RunsThroughTheFolderThenIntoTheNextSet) {
  const QString next = QString::fromLatin1(GetParam().next);
  EXPECT_EQ(nextMazeAfter(top.filePath(QString::fromLatin1(GetParam().current))),
            next.isEmpty() ? QString() : QDir(top.path()).absoluteFilePath(next));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, NextMazeAfter,
    ::testing::Values(NextCase{"withinASet", "1-a/01-x.maz", "1-a/02-y.maz"},
                      NextCase{"lastOfASetLeadsToTheNextSet", "1-a/02-y.maz", "2-b/03-z.maz"},
                      NextCase{"skipsFoldersThatAreNoSet", "2-b/03-z.maz", "4-d/01-last.maz"},
                      NextCase{"afterTheLastSetNothing", "4-d/01-last.maz", ""},
                      NextCase{"aDeletedLastMazeStillLeadsOn", "1-a/09-gone.maz", "2-b/03-z.maz"},
                      NextCase{"aPlainFolderEndsWithItsLastMaze", "loose/02-n.maz", ""},
                      NextCase{"withinAPlainFolder", "loose/01-m.maz", "loose/02-n.maz"}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped collection: the last maze of the first set leads into the second.
TEST(NextMazeAfterShipped, TheFirstSetLeadsIntoTheSecond) {
  const QDir mazes(QStringLiteral(PEBBRIX_SOURCE_DIR "/data/Maze"));
  EXPECT_EQ(QFileInfo(nextMazeAfter(mazes.filePath(QStringLiteral("1-pierwsze-kroki/12-z.maz"))))
                .absolutePath(),
            mazes.absoluteFilePath(QStringLiteral("2-magia-i-stwory")));
}

}  // namespace
