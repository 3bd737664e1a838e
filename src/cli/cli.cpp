// pebbrix-cli: run, check and render.
#include "cli/cli.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "cli/input_script.h"
#include "cli/state_text.h"
#include "game/frame_loop.h"
#include "game/game_setup.h"
#include "game/player.h"
#include "maze/maze_check.h"
#include "maze/maze_file.h"
#include "maze/tiles.h"

namespace {

const char* const kHelp = R"(pebbrix-cli - the Pebbrix game rules without a window

Usage:
  pebbrix-cli run MAZE [--ticks N] [--seed S] [--input FILE] [--trace] [--format layers|board]
                   [--events]
  pebbrix-cli check MAZE...
  pebbrix-cli render MAZE OUT.png|OUT.bmp
  pebbrix-cli --help | --version

run
  Loads MAZE as the test window's "Otwórz" does, prepares a game and runs the frame loop with no
  pause between frames and no picture. The first frame runs tick 1, every 16th frame after it the
  next tick. The run stops at the end of the frame that ran tick N (default 1000), as if the user
  had quit, or earlier when the game ends; then the game's closing message "Koniec" is shown
  unless the game was quit.
  --ticks N        the last tick to run (1 or more; default 1000)
  --seed S         seed of the lava's random generator (0..4294967295); without it the seed comes
                   from the clock and is printed on standard error as "seed S"
  --input FILE     keys and clicks, one event per line:
                       T left|right|up|down|escape
                       T click X Y
                   T (1 or more) is the tick before which the event is handled; X, Y are pixel
                   positions on the board picture (32 pixels per cell). Events of the same tick
                   are handled in file order. Blank lines and lines starting with # are skipped.
  --trace          print the state after every tick instead of once at the end
  --format F       "board" (default): one line per row, one character per tile, with a legend;
                   "layers": the cells, motion and claims layers as numbers, column by column
  --events         after every tick that had any, print what the desktop plays a sound for, in
                   the order it happened, as "events T NAME X,Y NAME X,Y ..." (T the tick, X,Y
                   the cell); an Escape before a tick counts toward that tick. Names:
                   stone-lands diamond-lands diamond-collected door-opens blast butterfly-bursts
                   lava-grows push win death
  Every message the game shows is printed when it is shown, as "message TEXT".

check
  Reads MAZE and prints its size, quota, Player and Exit door positions, a count per tile kind
  and warnings (Player or Exit door missing or repeated, quota 0, quota out of reach, unknown
  codes). With several mazes, prints one line per maze instead: "MAZE: no warnings" or
  "MAZE: warnings: W1; W2"; a maze that cannot be read is reported on standard error.

render
  Draws MAZE as the test window's first drawing does, from the pictures in the pct32 folder
  beside this program, and saves it as PNG or BMP by OUT's extension.

Files: a maze file may have at most 1 MiB, an input file 16 MiB; only regular files are read.

Exit status:
  0  success; for check: every maze read and no warning printed
  1  a maze cannot be read, or the picture of render cannot be written
  2  a usage or input-file error
  3  check: every maze read, and at least one warning was printed
  4  an internal error: for run, the game stopped inside its loop or its output could not be
     written (the reason is on standard error)
)";

constexpr int kExitWarnings = 3;
constexpr int kExitGameFailed = 4;

int usage(std::ostream& err, const std::string& what) {
  err << "pebbrix-cli: " << what << "\nTry 'pebbrix-cli --help'.\n";
  return 2;
}

bool parseUnsigned(const std::string& text, unsigned long long max, unsigned long long& value) {
  if (text.empty() || text.size() > 20) return false;
  unsigned long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<unsigned>(c - '0');
    if (v > max) return false;
  }
  value = v;
  return true;
}

// Collects what a tick reports, for the "events" lines.
class EventLog : public GameEvents {
 public:
  void report(GameEvent event, int x, int y) override {
    line_ += ' ';
    line_ += gameEventName(event);
    line_ += ' ' + std::to_string(x) + ',' + std::to_string(y);
  }
  // Prints the line of `tick` if anything was reported since the last one.
  void flush(std::ostream& out, std::uint32_t tick) {
    if (!line_.empty()) out << "events " << tick << line_ << '\n';
    line_.clear();
  }

 private:
  std::string line_;
};

// The frame loop's platform for a run without a window: delivers the scripted events, prints
// messages and states, and quits after the last tick asked for.
class ScriptPlatform : public Platform {
 public:
  ScriptPlatform(GameState& g, std::ostream& out, std::vector<InputEvent> events,
                 std::uint32_t lastTick, bool trace, bool layers, EventLog* log)
      : g_(g), out_(out), events_(std::move(events)), lastTick_(lastTick), trace_(trace),
        layers_(layers), log_(log) {}

  void deliverEvents() override {
    // Events of tick T arrive in the frame that runs tick T, before it.
    if (g_.frameCounter + g_.frameStep != g_.framesPerTick) return;
    const std::uint32_t tick = g_.ticksRun + 1;
    while (next_ < events_.size() && events_[next_].tick <= tick) {
      const InputEvent& e = events_[next_++];
      if (e.tick != tick) continue;
      if (e.click)
        ImageMouseDown(g_, e.x, e.y);
      else
        FormKeyDown(g_, e.key);
    }
  }

  void present() override {
    const bool tickRan = g_.ticksRun != ticksSeen_;
    ticksSeen_ = g_.ticksRun;
    if (!tickRan) return;
    if (trace_) printState();
    if (log_) log_->flush(out_, g_.ticksRun);
    if (!g_.gameOver && g_.ticksRun >= lastTick_) {
      // The state shown is the game's own, before the tool quits it.
      if (!trace_) printState();
      printed_ = true;
      g_.gameOver = true;  // as the quit button would: no closing message
      g_.quietEnd = true;
    }
  }

  // After the loop: the last tick's state, unless it was printed already.
  void finish() {
    if (!trace_ && !printed_) printState();
  }

  void sleep(int) override {}

  void showMessage(const std::string& text) override { out_ << "message " << text << '\n'; }

  void printState() {
    out_ << (layers_ ? formatLayers(g_) : formatBoard(g_));
    // A run whose states cannot be written has failed, and must not end as a success.
    if (!out_) throw std::runtime_error("the output cannot be written");
  }

 private:
  GameState& g_;
  std::ostream& out_;
  std::vector<InputEvent> events_;
  std::size_t next_ = 0;
  std::uint32_t lastTick_;
  std::uint32_t ticksSeen_ = 0;
  bool trace_;
  bool layers_;
  EventLog* log_;
  bool printed_ = false;
};

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string mazePath, inputPath, format = "board";
  unsigned long long ticks = 1000, seed = 0;
  bool haveSeed = false, trace = false, listEvents = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--ticks") {
      if (!value(v) || !parseUnsigned(v, 0xFFFFFFFFULL, ticks) || ticks == 0)
        return usage(err, "--ticks takes a whole number from 1 to 4294967295");
    } else if (a == "--seed") {
      if (!value(v) || !parseUnsigned(v, 0xFFFFFFFFULL, seed))
        return usage(err, "--seed takes a whole number from 0 to 4294967295");
      haveSeed = true;
    } else if (a == "--input") {
      if (!value(inputPath)) return usage(err, "--input takes a file name");
    } else if (a == "--trace") {
      trace = true;
    } else if (a == "--events") {
      listEvents = true;
    } else if (a == "--format") {
      if (!value(format) || (format != "layers" && format != "board"))
        return usage(err, "--format takes \"layers\" or \"board\"");
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      return usage(err, "unknown option \"" + a + "\"");
    } else if (mazePath.empty()) {
      mazePath = a;
    } else {
      return usage(err, "more than one maze given");
    }
  }
  if (mazePath.empty()) return usage(err, "run needs a maze file");

  std::vector<InputEvent> events;
  if (!inputPath.empty()) {
    std::string text, error;
    if (!readWholeFile(inputPath, text, error)) {
      err << error << '\n';
      return 2;
    }
    if (!parseInputScript(text, inputPath, events, error)) {
      err << error << '\n';
      return 2;
    }
  }

  GameState g;
  std::string error;
  if (!loadMazeIntoGame(g, mazePath, error)) {
    err << error << '\n';
    return 1;
  }
  if (!haveSeed) {
    seed = static_cast<std::uint32_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    err << "seed " << seed << '\n';
  }
  g.random.seed(static_cast<std::uint32_t>(seed));
  g.frameDelay = 0;
  prepareGame(g);
  startGame(g);

  const bool layers = format == "layers";
  EventLog log;
  ScriptPlatform platform(g, out, std::move(events), static_cast<std::uint32_t>(ticks), trace,
                          layers, listEvents ? &log : nullptr);
  g.platform = &platform;
  if (listEvents) g.events = &log;
  if (!layers) out << boardLegend();
  const std::string failure = FormActivate(g);
  if (!failure.empty()) {
    err << "pebbrix-cli: the game stopped at tick " << g.ticksRun << ": " << failure << '\n';
    return kExitGameFailed;
  }
  platform.finish();
  if (!out.flush()) {
    err << "pebbrix-cli: the output cannot be written\n";
    return kExitGameFailed;
  }
  return 0;
}

// Checks one maze. The full report goes to `out`; with `summary`, one line naming the maze and
// its warnings goes there as well.
int checkOne(const std::string& path, std::ostream& out, std::ostream& err,
             std::ostream* summary) {
  MazeFile maze;
  std::string error;
  if (!readMazeFile(path, maze, error)) {
    err << error << '\n';
    return 1;
  }
  std::map<int, int> counts;
  for (int x = 0; x <= maze.maxX; ++x)
    for (int y = 0; y <= maze.maxY; ++y) ++counts[maze.grid.at(x, y)];

  out << "size " << maze.maxX + 1 << " x " << maze.maxY + 1 << " (columns x rows)\n";
  out << "quota " << maze.quota << '\n';
  Position p;
  if (locateLast(maze.grid, maze.maxX, maze.maxY, tile::Player, p))
    out << "player " << int(p.x) << "," << int(p.y) << '\n';
  else
    out << "player none\n";
  if (locateLast(maze.grid, maze.maxX, maze.maxY, tile::ExitDoor, p))
    out << "exit door " << int(p.x) << "," << int(p.y) << '\n';
  else
    out << "exit door none\n";
  out << "tiles\n";
  for (const auto& [code, n] : counts)
    out << "  " << tile::name(static_cast<std::uint8_t>(code)) << " (" << code << "): " << n
        << '\n';

  const std::vector<MazeProblem> warnings =
      checkMaze(maze.grid, maze.maxX, maze.maxY, maze.quota);
  for (const MazeProblem& w : warnings) out << "warning: " << w.english << '\n';
  if (warnings.empty()) out << "no warnings\n";
  if (summary) {
    *summary << escapeForMessage(path) << (warnings.empty() ? ": no warnings" : ": warnings: ");
    for (std::size_t i = 0; i < warnings.size(); ++i)
      *summary << (i ? "; " : "") << warnings[i].english;
    *summary << '\n';
  }
  return warnings.empty() ? 0 : kExitWarnings;
}

int checkCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return usage(err, "check needs a maze file");
  if (args.size() == 2) return checkOne(args[1], out, err, nullptr);
  // Several mazes: a line each. An unreadable maze outweighs a warning in the exit status.
  int status = 0;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::ostringstream report;
    const int one = checkOne(args[i], report, err, &out);
    if (one == 1 || status == 0) status = one;
  }
  return status;
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return usage(err, "no command given");
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    out << kHelp;
    return 0;
  }
  if (command == "--version") {
    out << "pebbrix-cli " PEBBRIX_VERSION "\n";
    return 0;
  }
  if (command == "run") return runCommand(args, out, err);
  if (command == "check") return checkCommand(args, out, err);
  if (command == "render") {
    if (args.size() != 3) return usage(err, "render needs a maze file and an output file");
    return renderMaze(args[1], args[2], "", err);
  }
  return usage(err, "unknown command \"" + command + "\"");
}
