// pebbrix-cli generate: reads the options, runs the generator, writes the maze and its win.
#include "cli/generate_command.h"

#include <optional>
#include <ostream>

#include "cli/arguments.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/solve_command.h"
#include "game/replay.h"
#include "generate/generator.h"
#include "maze/maze_file.h"

namespace {

// Reads the command line into `request` and `outPath`; the usage message, or nothing.
std::optional<std::string> readOptions(const std::vector<std::string>& args,
                                       GeneratorRequest& request, std::string& outPath) {
  // Read as whole numbers, from the request's defaults.
  unsigned long long seed = request.seed, difficulty = request.difficulty;
  unsigned long long width = request.width, height = request.height;
  const Option options[] = {
      seedOption(seed),
      // The maze's size in cells, border included.
      {"--size", Size{{&width, 8, kMaxMaxX + 1}, {&height, 6, kMaxMaxY + 1}},
       "--size takes WxH, from 8x6 to 81x61"},
      {"--difficulty", Whole{&difficulty, 1, 5}, "--difficulty takes 1 to 5"},
      {"--out", File{&outPath}, "--out takes a file name"},
  };
  // No names: a word that is no option is as wrong as an unknown option.
  const char* const unknown = "unknown option or argument \"{}\"";
  if (auto problem = readCommandLine(wordsAfterCommand(args),
                                     {options, {nullptr, 0, 0, {}, unknown}, unknown}))
    return problem;
  request.seed = static_cast<std::uint32_t>(seed);
  request.width = static_cast<int>(width);
  request.height = static_cast<int>(height);
  request.difficulty = static_cast<int>(difficulty);
  return std::nullopt;
}

}  // namespace

int generateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  GeneratorRequest request;
  std::string outPath;
  if (const auto problem = readOptions(args, request, outPath)) return usage(err, *problem);

  const GeneratedMaze made = generateMaze(request);
  if (!made.found) {
    err << "not found: " << made.why << '\n';
    return kSolveNotFound;
  }
  const std::string comment = "pebbrix-cli generate: wins at tick " +
                              std::to_string(made.win.ticks.value_or(0));
  const std::string summary = "generated: candidate " + std::to_string(made.candidate) +
                              ", difficulty " + std::to_string(made.difficulty) +
                              " (asked " + std::to_string(request.difficulty) + "), wins at tick " +
                              std::to_string(made.win.ticks.value_or(0)) + ", " +
                              std::to_string(made.states) + " states";
  if (outPath.empty()) {
    out << made.mazeText;
    if (!flushOutput(out)) {
      err << "pebbrix-cli: " << lostOutput(out, "the maze") << '\n';
      return kExitOutputLost;
    }
    err << summary << '\n';
    return 0;
  }
  // F.in beside F.maz (F.in after F when the name has no .maz).
  std::string replayPath = outPath;
  if (replayPath.size() > 4 && replayPath.compare(replayPath.size() - 4, 4, ".maz") == 0)
    replayPath.resize(replayPath.size() - 4);
  replayPath += ".in";
  // The maze and its win as a pair: both are replaced, or neither.
  const std::string replayText = formatReplay(made.win, comment);
  FileError error;
  if (!writeFilesReplacing({{outPath, made.mazeText}, {replayPath, replayText}}, error)) {
    err << error.english << '\n';
    return kExitOutputLost;
  }
  err << summary << "; " << outPath << ", " << replayPath << '\n';
  return 0;
}
