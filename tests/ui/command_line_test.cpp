// The desktop program's command line: reading the arguments, and opening what they name in the
// windows, as a double click on a maze file in a file manager does.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <functional>

#include "app/command_line.h"
#include "app/start_window.h"
#include "designer/designer_window.h"
#include "ui/app_fake_dialogs.h"

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

// `name` becomes part of the test's name, so it may hold letters, digits and underscores only.
struct ParseCase {
  const char* name;
  std::vector<std::string> args;
  Action action;
  std::string maze, replay;
  std::string error;  // a part of the message, for Error
};

// Empty, since parsing needs no set-up; TEST_P just needs a class that carries the parameter.
class ParseCommandLine : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLine, Reads) {
  const ParseCase& c = GetParam();
  const CommandLine got = parseCommandLine(c.args);
  EXPECT_EQ(got.action, c.action) << got.error;
  EXPECT_EQ(got.maze, c.maze);
  EXPECT_EQ(got.replay, c.replay);
  // For an error a fragment of the message is enough, so its wording can grow. For any other
  // action the message must be empty.
  if (c.action == Action::Error)
    EXPECT_NE(got.error.find(c.error), std::string::npos) << got.error;
  else
    EXPECT_EQ(got.error, "");
}

// The cases also fix which argument wins. "--help" beats an unknown option before it and drops the
// maze already read, while "--version" followed by "--help" stays Version. After "--" even
// "--help" is a file name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandLine,
    ::testing::Values(
        ParseCase{"nothing", {}, Action::Start, "", "", ""},
        ParseCase{"maze", {"a b.maz"}, Action::Play, "a b.maz", "", ""},
        ParseCase{"design", {"--design", "a.maz"}, Action::Design, "a.maz", "", ""},
        ParseCase{"designAfter", {"a.maz", "--design"}, Action::Design, "a.maz", "", ""},
        ParseCase{"watch", {"--watch", "w.in", "a.maz"}, Action::Watch, "a.maz", "w.in", ""},
        ParseCase{"watchJoined", {"a.maz", "--watch=w.in"}, Action::Watch, "a.maz", "w.in", ""},
        // After "--" a name that looks like an option is a file, and a replay name may too.
        ParseCase{"dashedFile", {"--", "--design"}, Action::Play, "--design", "", ""},
        ParseCase{"dashedReplay", {"--watch", "-w.in", "a.maz"}, Action::Watch, "a.maz", "-w.in",
                  ""},
        ParseCase{"stdinLike", {"-"}, Action::Play, "-", "", ""},
        ParseCase{"help", {"a.maz", "--bogus", "--help"}, Action::Help, "", "", ""},
        ParseCase{"shortHelp", {"-h"}, Action::Help, "", "", ""},
        ParseCase{"version", {"--version", "--help"}, Action::Version, "", "", ""},
        ParseCase{"helpAfterDashes", {"--", "--help"}, Action::Play, "--help", "", ""},
        ParseCase{"unknown", {"--play", "a.maz"}, Action::Error, "", "", "\"--play\""},
        ParseCase{"qtOption", {"-platform", "offscreen"}, Action::Error, "", "", "\"-platform\""},
        ParseCase{"twoMazes", {"a.maz", "b.maz"}, Action::Error, "", "", "więcej niż jeden"},
        ParseCase{"designNoMaze", {"--design"}, Action::Error, "", "", "--design wymaga"},
        ParseCase{"watchNoReplay", {"a.maz", "--watch"}, Action::Error, "", "", "--watch wymaga"},
        ParseCase{"watchEmpty", {"--watch=", "a.maz"}, Action::Error, "", "", "--watch wymaga"},
        ParseCase{"watchNoMaze", {"--watch", "w.in"}, Action::Error, "", "", "labiryntu"},
        ParseCase{"watchTwice", {"--watch", "a.in", "--watch", "b.in", "a.maz"}, Action::Error,
                  "", "", "więcej niż raz"},
        ParseCase{"designAndWatch", {"--design", "--watch", "w.in", "a.maz"}, Action::Error, "",
                  "", "wykluczają"},
        ParseCase{"emptyName", {""}, Action::Error, "", "", "pusta"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineHelp, NamesEveryOptionTheReaderTakes) {
  const std::string help = commandLineHelp();
  for (const char* option : {"--design", "--watch", "--help", "-h", "--version", "--"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  // rfind with position 0 can match only at the very start, so this tests a prefix.
  EXPECT_EQ(commandLineVersion().rfind("pebbrix ", 0), 0u);
  EXPECT_EQ(commandLineVersion().back(), '\n');
}

// A program in a temporary folder whose command line is carried out: the event loop runs until
// `done` holds (or ten seconds pass), then the window it opened is closed as the user would.
class OpenFromCommandLine : public ::testing::Test {
 protected:
  // `p` borrows the program that `folder` owns. The start window is shown first, because the tests
  // check what is left on the screen when the opened window has closed.
  void SetUp() override {
    folder.create();
    p = folder.program.get();
    p->startWindow->show();
  }

  // Works in two phases: until `finished`, the timer watches for the condition or the time limit;
  // afterwards it closes the windows. A timer is used because it also fires inside nested event
  // loops, such as that of a modal dialog.
  void run(const CommandLine& command, const std::function<bool()>& done) {
    openFromCommandLine(*p, command);
    bool finished = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // The test window is left alone while a game runs and is closed at a later poll, when the
      // game has ended.
      if (finished) {
        // Closed once the game is over; the window may need a second turn.
        if (p->testWindow->isVisible() && !p->boardWindow->gameRunning()) p->testWindow->quit();
        if (p->designerWindow->isVisible()) p->designerWindow->reject();
        return;
      }
      // Remembers the last modal window seen. The branch above returns first once the run has
      // finished, so windows met while closing are not recorded.
      if (QWidget* modal = QApplication::activeModalWidget()) modalSeen = modal;
      // `done` may be called twice in one poll, so it must be repeatable. The second call
      // separates a condition that holds from an expired limit: at 10 seconds with `done` still
      // false, `timedOut` becomes true.
      if (done() || clock.elapsed() > 10000) {
        finished = true;
        timedOut = !done();
        if (p->boardWindow->gameRunning()) p->testWindow->quit();
      }
    });
    poll.start();
    // Waits for the closing as well as the condition, so a test checks the windows after they have
    // gone.
    while (!finished || p->testWindow->isVisible() || p->designerWindow->isVisible()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      // A second limit, for a window that refuses to close; without it the loop would hang.
      if (clock.elapsed() > 20000) break;
    }
    poll.stop();
  }

  // The names are turned into the bytes the file system uses, which is how a real command line
  // delivers them.
  static CommandLine command(Action action, const QString& maze, const QString& replay = {}) {
    CommandLine c;
    c.action = action;
    c.maze = QFile::encodeName(maze).toStdString();
    c.replay = QFile::encodeName(replay).toStdString();
    return c;
  }

  // "Koniec" is the message that ends a game, so it serves as the sign that the maze was played to
  // its end.
  bool messagesEnd() const { return folder.dialogs.messages.contains(QStringLiteral("Koniec")); }

  ProgramFolder folder;
  PebbrixProgram* p = nullptr;
  QWidget* modalSeen = nullptr;
  bool timedOut = false;
};

TEST_F(OpenFromCommandLine, AMazePlaysInTheTestWindowAndBecomesTheLastMaze) {
  // Without a player the game ends by itself, so no keys are needed. The space in the name checks
  // that it is not split.
  const QString maze = folder.writeMaze(QStringLiteral("bez gracza.maz"),
                                        {"=====", "=..E=", "====="}, 1);
  run(command(Action::Play, maze), [&] { return messagesEnd(); });
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(modalSeen, p->testWindow);
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Nie ma mnie :("), QStringLiteral("Koniec")}));
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join("\n").toStdString();
  EXPECT_EQ(p->app.names.lastFileName, maze);
  EXPECT_EQ(p->testWindow->lastMazeLabel->text(), maze);
  // Closing the test window leaves the start window, as after "Test".
  EXPECT_FALSE(p->testWindow->isVisible());
  EXPECT_TRUE(p->startWindow->isVisible());
}

TEST_F(OpenFromCommandLine, AMazeNamedFromTheCurrentFolderIsRecordedByItsFullName) {
  const QString maze = folder.writeMaze(QStringLiteral("tutaj.maz"), {"=====", "=..E=", "====="}, 1);
  // The current folder belongs to the whole process. It is put back straight after the run, before
  // any check, so later tests do not inherit it.
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path() + QStringLiteral("/Maze")));
  run(command(Action::Play, QStringLiteral("tutaj.maz")), [&] { return messagesEnd(); });
  QDir::setCurrent(before);
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join("\n").toStdString();
  EXPECT_EQ(p->app.names.lastFileName, QFileInfo(maze).absoluteFilePath());
}

TEST_F(OpenFromCommandLine, DesignOpensTheMazeInTheDesigner) {
  const QString maze =
      folder.writeMaze(QStringLiteral("plan.maz"), {"=======", "=P.*.E=", "======="}, 1);
  std::uint8_t maxX = 0, maxY = 0;
  std::int32_t quota = 0;
  // The values are copied while the designer is open, since run() closes it before returning.
  run(command(Action::Design, maze), [&] {
    const DesignModel& model = p->designerWindow->model();
    maxX = model.designMaxX;
    maxY = model.designMaxY;
    quota = model.diamondQuota;
    // Seven columns give a last index of 6. The width is part of the condition, so a design of
    // another size does not end the wait.
    return model.designActive && maxX == 6;
  });
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(modalSeen, p->designerWindow);
  EXPECT_EQ(maxX, 6);
  EXPECT_EQ(maxY, 2);
  EXPECT_EQ(quota, 1);
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join("\n").toStdString();
  EXPECT_FALSE(p->boardWindow->gameRunning());
}

TEST_F(OpenFromCommandLine, WatchPlaysTheReplayOnTheMaze) {
  const QString maze =
      folder.writeMaze(QStringLiteral("krótki.maz"), {"=====", "=P*E=", "====="}, 1);
  // The player starts at column 1. Tick 1 takes the diamond at column 2, which meets the quota of
  // 1, and tick 2 enters the door at column 3.
  const QString replay = folder.writeFile(QStringLiteral("wygrana.in"), "1 right\n2 right\n");
  run(command(Action::Watch, maze, replay), [&] { return messagesEnd(); });
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(modalSeen, p->testWindow);
  EXPECT_EQ(folder.dialogs.messages,
            (QStringList{QStringLiteral("Gratulacje !"), QStringLiteral("Koniec")}));
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join("\n").toStdString();
}

// A false flag means that the name given points to a file that was not written.
struct BadFile {
  const char* name;
  Action action;
  bool mazeThere, replayThere;
};

// The fixture already derives from ::testing::Test, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class OpenBadFile : public OpenFromCommandLine, public ::testing::WithParamInterface<BadFile> {};

// A file that cannot be read is told in the error box, naming it, and the window stays usable
// with no game started.
TEST_P(OpenBadFile, IsReportedInTheErrorBox) {
  const BadFile& c = GetParam();
  const QString maze = c.mazeThere ? folder.writeMaze(QStringLiteral("jest.maz"),
                                                      {"=====", "=P*E=", "====="}, 1)
                                   : folder.path() + QStringLiteral("/Maze/brak.maz");
  const QString replay = c.replayThere ? folder.writeFile(QStringLiteral("jest.in"), "1 right\n")
                                       : folder.path() + QStringLiteral("/brak.in");
  bool gameStarted = false;
  run(command(c.action, maze, replay), [&] {
    // Latched over the polls, so a game that started and ended before the error appeared is still
    // noticed.
    gameStarted = gameStarted || p->boardWindow->gameRunning();
    return !folder.dialogs.errors.isEmpty();
  });
  EXPECT_FALSE(timedOut);
  ASSERT_EQ(folder.dialogs.errors.size(), 1);
  // Both absent names begin with "brak.", so this holds whichever of the two files is the one that
  // cannot be read.
  EXPECT_TRUE(folder.dialogs.errors[0].contains(QStringLiteral("brak."))) << folder.dialogs.errors[0].toStdString();
  EXPECT_FALSE(gameStarted);
  EXPECT_TRUE(folder.dialogs.messages.isEmpty());
  // The casts give both branches of the conditional one common type.
  EXPECT_EQ(modalSeen, c.action == Action::Design ? static_cast<QWidget*>(p->designerWindow)
                                                  : static_cast<QWidget*>(p->testWindow));
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenBadFile,
                         ::testing::Values(BadFile{"play", Action::Play, false, true},
                                           BadFile{"design", Action::Design, false, true},
                                           BadFile{"watchMaze", Action::Watch, false, true},
                                           BadFile{"watchReplay", Action::Watch, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenFromCommandLine, StartOpensNothingButTheStartWindow) {
  // The condition holds at once, so the run ends at its first poll. That poll looks for a modal
  // window before it asks the condition, so one that had opened would be recorded.
  run(CommandLine{}, [] { return true; });
  EXPECT_EQ(modalSeen, nullptr);
  EXPECT_TRUE(folder.dialogs.errors.isEmpty());
  EXPECT_TRUE(p->startWindow->isVisible());
}

}  // namespace
