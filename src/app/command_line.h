// The desktop program's command line: `pebbrix [MAZE.maz]`, `--design MAZE.maz`,
// `--watch REPLAY MAZE.maz`, `--help`, `--version`. Reading the arguments is a pure function, so
// that it runs before any window system is reached (--help works on a text console); opening the
// named files is left to the windows, as if the user had chosen them after "Test" or "Projekt".
#pragma once
#include <string>
#include <vector>

class PebbrixProgram;

struct CommandLine {
  enum class Action {
    Start,    // no file: the start window only
    Play,     // MAZE: the test window plays it
    Design,   // --design MAZE: the designer opens it
    Watch,    // --watch REPLAY MAZE: the test window watches the replay on it
    Help,     // --help, -h: print the help
    Version,  // --version: print the version
    Error,    // a usage error, told in `error`
  };
  Action action = Action::Start;
  std::string maze;    // Play, Design, Watch: as given, in the file system's encoding
  std::string replay;  // Watch
  std::string error;   // Error: one line, without the program's name
};

// Reads the arguments that follow the program's name. "--" ends the options; an argument after
// it is a file name even when it starts with "-". --help or --version anywhere before "--" wins
// over everything else, usage errors included.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// What --help and --version print, each ending with a line break.
std::string commandLineHelp();
std::string commandLineVersion();

// Play, Design and Watch: once the event loop runs, opens the test window or the designer as
// "Test" and "Projekt" do and has it open the file as "Otwórz" does; a file that cannot be read
// is reported in the error box. Start, and everything else, leaves the start window alone.
void openFromCommandLine(PebbrixProgram& program, const CommandLine& command);
