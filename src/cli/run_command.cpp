// pebbrix-cli run: reads the options, plays the maze frame by frame and prints what it shows.
#include "cli/run_command.h"

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "cli/arguments.h"
#include "cli/frame_picture.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/state_text.h"
#include "game/replay.h"
#include "game/session.h"
#include "maze/maze_file.h"

namespace {

constexpr int kExitGameFailed = kExitOutputLost;  // the help gives both the one status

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

// What a run without a window shows after each frame: the frame's line, the states, the events,
// and the quit after the last tick asked for.
class RunPrinter {
 public:
  RunPrinter(GameSession& session, std::ostream& out, std::uint32_t lastTick, bool trace,
             bool layers, EventLog* log, FramePicture* picture)
      : session_(session), g_(session.state()), out_(out), lastTick_(lastTick), trace_(trace),
        layers_(layers), log_(log), picture_(picture) {}

  void afterFrame() {
    if (picture_) printFrame();
    lastFrameTicked_ = g_.ticksRun != ticksSeen_;
    ticksSeen_ = g_.ticksRun;
    if (!lastFrameTicked_) return;
    if (trace_) printState();
    if (log_) log_->flush(out_, g_.ticksRun);
    if (!g_.gameOver && g_.ticksRun >= lastTick_) {
      // The state shown is the game's own, before the tool quits it.
      if (!trace_) printState();
      printed_ = true;
      session_.quit();  // as the quit button would: no closing message
    }
  }

  // After the game: the final state, unless it was printed already. A game that ended in a frame
  // without a tick (a quit, a request after a click on the corner) has changed since the last
  // tick's state.
  void finish() {
    if (trace_ ? !lastFrameTicked_ : !printed_) printState();
  }

  void printMessage(const std::string& text) { out_ << "message " << text << '\n'; }

 private:
  void printFrame() {
    static constexpr char kDigits[] = "0123456789abcdef";
    char hex[17] = {};
    std::uint64_t h = picture_->hash();
    for (int i = 15; i >= 0; --i, h >>= 4) hex[i] = kDigits[h & 15];
    out_ << "frame " << ++framesShown_ << " tick " << g_.ticksRun << ' ' << hex << '\n';
  }

  void printState() {
    out_ << (layers_ ? formatLayers(g_) : formatBoard(g_));
    // A run whose states cannot be written has failed, and must not end as a success.
    if (!out_) throw std::runtime_error(lostOutput(out_));
  }

  GameSession& session_;
  const World& g_;
  std::ostream& out_;
  std::uint32_t lastTick_;
  std::uint32_t ticksSeen_ = 0;
  bool lastFrameTicked_ = true;
  bool trace_;
  bool layers_;
  EventLog* log_;
  FramePicture* picture_;
  std::uint64_t framesShown_ = 0;
  bool printed_ = false;
};

// What the command line asks of a run; the seed and the last tick may come from the replay too.
struct RunOptions {
  std::string mazePath, inputPath, format = "board";
  unsigned long long ticks = 1000, seed = 0;
  bool haveTicks = false, haveSeed = false, trace = false, listEvents = false, frames = false;
};

// Reads the command line into `o`; the usage message, or nothing.
std::optional<std::string> readRunOptions(const std::vector<std::string>& args, RunOptions& o) {
  const Option options[] = {
      {"--ticks", Whole{&o.ticks, 1, 0xFFFFFFFFULL},
       "--ticks takes a whole number from 1 to 4294967295", &o.haveTicks},
      seedOption(o.seed, &o.haveSeed),
      // An empty name plays no replay, as no --input does.
      {"--input", Text{&o.inputPath}, "--input takes a file name"},
      {"--trace", Flag{&o.trace}},
      {"--events", Flag{&o.listEvents}},
      {"--frames", Flag{&o.frames}},
      {"--format", Word{&o.format, {"layers", "board"}}, "--format takes \"layers\" or \"board\""},
  };
  if (auto problem = readOneMazeCommandLine(args, options, o.mazePath, "run needs a maze file"))
    return problem;
  return std::nullopt;
}

// Reads the replay and the maze and loads the maze into `session`, as the test window's "Otwórz"
// does. A status other than 0 when either cannot be read or the replay does not fit the maze.
int loadGame(const RunOptions& o, GameSession& session, Replay& input, std::ostream& err) {
  FileError error;
  if (!o.inputPath.empty() && !readReplayFile(o.inputPath, input, error)) {
    err << error.english << '\n';
    return 2;
  }
  // The maze is read here for the reader's English message; the session then loads the same
  // text.
  std::string mazeText, polish;
  if (!readMazeText(o.mazePath, mazeText, err)) return 1;
  if (!session.loadMazeText(mazeText, o.mazePath, polish)) {
    err << "pebbrix-cli: the maze was read but cannot be loaded\n";  // never: it was just read
    return 1;
  }
  const World& g = session.state();
  if (!replayFitsMaze(input, o.inputPath, g.maxX, g.maxY, kTileSize, error)) {
    err << error.english << '\n';
    return 2;
  }
  return 0;
}

// The seed and the last tick: the command line wins over the input file; without either the
// seed comes from the clock and is printed, so that the run can be repeated.
void settleLimits(RunOptions& o, const Replay& input, std::ostream& err) {
  if (!o.haveSeed && input.seed) {
    o.seed = *input.seed;
    o.haveSeed = true;
  }
  if (!o.haveTicks && input.ticks) o.ticks = *input.ticks;
  if (!o.haveSeed) {
    o.seed =
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    err << "seed " << o.seed << '\n';
  }
}

// Runs the frames until the game ends, printing as it goes. kExitGameFailed, with the reason on
// `err`, when the game stops inside its loop or its output cannot be written.
int play(GameSession& session, RunPrinter& printer, std::ostream& err) {
  try {
    while (session.running()) {
      const GameSession::Frame frame = session.runFrame();
      for (const std::string& text : frame.messages) printer.printMessage(text);
      if (!frame.failure.empty()) throw std::runtime_error(frame.failure);
      printer.afterFrame();
      if (!frame.closing.empty()) printer.printMessage(frame.closing);
    }
    printer.finish();
  } catch (const std::exception& e) {
    err << "pebbrix-cli: the game stopped at tick " << session.state().ticksRun << ": " << e.what()
        << '\n';
    return kExitGameFailed;
  }
  return 0;
}

}  // namespace

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  RunOptions o;
  if (const auto problem = readRunOptions(args, o)) return usage(err, *problem);
  World g;
  GameSession session(g);
  Replay input;
  if (const int status = loadGame(o, session, input, err)) return status;
  settleLimits(o, input, err);
  std::unique_ptr<FramePicture> picture;
  if (o.frames) {
    std::string pictureError;
    picture = makeFramePicture(g, pictureError);
    if (!picture) {
      err << pictureError << '\n';
      return 1;
    }
    session.setCanvas(&picture->canvas());
  }
  const bool layers = o.format == "layers";
  EventLog log;
  RunPrinter printer(session, out, static_cast<std::uint32_t>(o.ticks), o.trace, layers,
                     o.listEvents ? &log : nullptr, picture.get());
  if (o.listEvents) session.setListener(&log);
  if (!layers) out << boardLegend();
  session.startWatching(input, static_cast<std::uint32_t>(o.seed));
  // Whether the output was written is checked for every command alike.
  return play(session, printer, err);
}
