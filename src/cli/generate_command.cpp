// pebbrix-cli generate: reads the options, runs the generator, writes the maze and its win.
#include "cli/generate_command.h"

#include <ostream>

#include "cli/arguments.h"
#include "cli/output.h"
#include "cli/solve_command.h"
#include "game/replay.h"
#include "generate/generator.h"
#include "maze/maze_file.h"

namespace {

// "WxH": the maze's size in cells, border included.
bool parseSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find_first_of("xX");
  unsigned long long w = 0, h = 0;
  if (x == std::string::npos || !parseUnsigned(text.substr(0, x), kMaxMaxX + 1, w) ||
      !parseUnsigned(text.substr(x + 1), kMaxMaxY + 1, h) || w < 8 || h < 6)
    return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

int generateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  GeneratorRequest request;
  std::string outPath;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    auto value = [&] {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    unsigned long long number = 0;
    if (a == "--seed") {
      if (!value() || !parseUnsigned(v, 0xFFFFFFFFULL, number))
        return usage(err, "--seed takes a whole number from 0 to 4294967295");
      request.seed = static_cast<std::uint32_t>(number);
    } else if (a == "--size") {
      if (!value() || !parseSize(v, request.width, request.height))
        return usage(err, "--size takes WxH, from 8x6 to 81x61");
    } else if (a == "--difficulty") {
      if (!value() || !parseUnsigned(v, 5, number) || number == 0)
        return usage(err, "--difficulty takes 1 to 5");
      request.difficulty = static_cast<int>(number);
    } else if (a == "--out") {
      if (!value() || v.empty()) return usage(err, "--out takes a file name");
      outPath = v;
    } else {
      return usage(err, "unknown option or argument \"" + a + "\"");
    }
  }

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
