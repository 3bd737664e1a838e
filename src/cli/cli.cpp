// pebbrix-cli: the help, check, and the choice of command.
#include "cli/cli.h"

#include <map>
#include <optional>
#include <ostream>
#include <sstream>

#include "cli/arguments.h"
#include "cli/generate_command.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/run_command.h"
#include "cli/solve_command.h"
#include "maze/maze_check.h"
#include "maze/maze_file.h"
#include "maze/tiles.h"

namespace {

// Turns a command line, already split into words, into one command's work and one exit status.
// runCli hands the words to runAnyCommand, which answers help and version itself and passes the
// other commands on with the streams they need. For check, checkOne reads a maze, reports on it
// and returns a status, and checkCommand either returns that status or folds those of several
// mazes into one. Nothing is kept between calls: results travel through the streams and the
// returned status. The flush comes last, in runCli, after the command has written everything,
// because lost output overrides the status the command chose. The help text states the same exit
// numbers as the code, so the two must change together.
const char* const kHelp = R"(pebbrix-cli - the Pebbrix game rules without a window

Usage:
  pebbrix-cli run MAZE [--ticks N] [--seed S] [--input FILE] [--trace] [--format layers|board]
                   [--events] [--frames]
  pebbrix-cli check MAZE...
  pebbrix-cli render MAZE OUT.png|OUT.bmp
  pebbrix-cli solve MAZE [--seed S] [--time-limit SEC] [--max-ticks N] [--memory MB] [--out FILE]
                     [--shortest | --after REPLAY]
  pebbrix-cli generate [--seed S] [--size WxH] [--difficulty 1..5] [--out F.maz]
  pebbrix-cli --help | --version

run
  Loads MAZE as the test window's "Otwórz" does, prepares a game and runs the frame loop with no
  pause between frames and no picture. The first frame runs tick 1, every 16th frame after it the
  next tick. The run stops at the end of the frame that ran tick N (see --ticks), as if the user
  had quit, or earlier when the game ends; then the game's closing message "Koniec" is shown
  unless the game was quit.
  --ticks N        the last tick to run (1 or more; default: the input file's "ticks" line,
                   otherwise 1000)
  --seed S         seed of the lava's random generator (0..4294967295); default: the input
                   file's "seed" line; without either the seed comes from the clock and is
                   printed on standard error as "seed S"
  --input FILE     a replay: what the player did, one event per line:
                       T left|right|up|down|escape
                       T click X Y
                       T quit
                   T (1 or more) is the tick before which the event is taken, in the frame that
                   runs that tick; "T:F" takes it in frame F (1..16) of the sixteen that lead to
                   tick T instead, where frame 16 runs the tick (tick 1 has only frame 16). X, Y
                   are pixel positions on the board picture (32 pixels per cell), inside the
                   board. "quit" ends the game quietly at the end of its frame, as the test
                   window's quit button does. Events of the same frame are taken in file order.
                   "seed S" and "ticks N" lines give the defaults above. Blank lines and lines
                   starting with # are skipped; a UTF-8 byte order mark at the start too.
  --trace          print the state after every tick instead of once at the end
  --format F       "board" (default): one line per row, one character per tile, with a legend;
                   "layers": the cells, motion and claims layers as numbers, column by column
  --events         after every tick that had any, print what the desktop plays a sound for, in
                   the order it happened, as "events T NAME X,Y NAME X,Y ..." (T the tick, X,Y
                   the cell); an Escape before a tick counts toward that tick. Names:
                   stone-lands diamond-lands diamond-collected door-opens blast butterfly-bursts
                   lava-grows push win death
  --frames         after every frame, print "frame N tick T HASH": N counts the frames from 1,
                   T is the last tick run, HASH (16 hex digits) is a 64-bit hash of the board
                   picture as the board window draws it (the pictures in the pct32 folder of
                   this program, 32 pixels a cell), so that two runs can be compared frame by
                   frame
  Every message the game shows is printed when it is shown, as "message TEXT". With --trace,
  a game that ends in a frame without a tick (a quit between ticks) prints its end state too.

check
  Reads MAZE and prints its size, quota, Player and Exit door positions, a count per tile kind
  and warnings (Player or Exit door missing or repeated, quota 0, quota out of reach, unknown
  codes). With several mazes, prints one line per maze instead: "MAZE: no warnings" or
  "MAZE: warnings: W1; W2"; a maze that cannot be read is reported on standard error.

render
  Draws MAZE as the test window's first drawing does, from the pictures in the pct32 folder
  of this program, and saves it as PNG or BMP by OUT's extension.

solve
  Searches the game's own rules for keys that win MAZE and writes them as an input file for
  "run --input" (with a "seed S" line) to FILE or standard output. One line on standard error
  tells the answer, the states explored and the time; while it searches, progress is shown there
  when it is a terminal. "not winnable" is said only when every state the keys can reach has
  been explored (or the maze shows it at once); with lava that holds for the seed used.
  --seed S         seed of the lava's random generator; without it the seed comes from the clock
  --time-limit SEC give up after SEC seconds (default 60)
  --max-ticks N    consider no game longer than N ticks (default 5000)
  --memory MB      keep the whole process within MB megabytes at its peak (default 2048)
  --threads N      1 or 2 threads (default 2)
  --out FILE       write the input file to FILE (replaced whole, or left as it was); never
                   the maze itself
  --shortest       keep looking for a win in fewer ticks until the time limit; the answer is the
                   shortest win when every shorter game was tried (exit 0), else the shortest
                   found (exit 7)
  --after REPLAY   search from where the replay REPLAY (an input file, as for run) leaves the
                   game: it is played from the maze's start up to its "ticks" line or its last
                   event, whichever is later, as the board window's hint searches from a paused
                   game; the answer is the whole winning replay, REPLAY's events and then the
                   keys found, checked from the maze's start. The replay's "seed" line is used
                   unless --seed is given. A replay that has already won, lost (the player dead)
                   or quit the game leaves nothing to search (exit 8)

generate
  Builds a fresh maze from the seed: candidates one after another, shaped as the seed chooses
  (rooms joined by corridors, shafts, a cave, a dense field of stones and diamonds, or a
  scatter), each laid around a way from the player to the door with diamonds along it, each
  searched by the solver (one thread, counted states rather than time: at most 9000 each at
  difficulty 1 up to 21000 at 5, and 60000 for all of them together), and keeps the first one
  won whose measured difficulty is the one asked for, or else the won one nearest to it. What a
  maze may hold: at difficulty 1 only grass to dig, walls, stones and diamonds; 2 adds
  butterflies; 3 devils and bombs; 4 magic walls; 5 lava. The
  same options give the same maze byte for byte on any machine. The difficulty is measured from
  the win: the solver's effort, the win's length against the maze's size, and the mechanics
  the win uses (pushes, bursts, blasts, lava). One line on standard error tells the candidate, its difficulty and its win.
  --seed S         the seed (default 1)
  --size WxH       the maze's size in cells, border included, 8x6 to 81x61 (default 20x12)
  --difficulty D   1 (a walk) to 5 (hard) (default 1)
  --out F.maz      write the maze to F.maz and its winning replay to F.in (both replaced
                   whole, or, when either cannot be written, both left as they were); without
                   it the maze goes to standard output

Files: a maze file may have at most 1 MiB, an input file 16 MiB; only regular files are read.
Every message is in English; the game's own messages ("message Gratulacje !") are its own.

Exit status:
  0  success; for check: every maze read and no warning printed; for solve: a win was found
  1  a maze cannot be read, or the picture of render cannot be written
  2  a usage or input-file error
  3  check: every maze read, and at least one warning was printed
  4  the output cannot be written (standard output for every command, solve's --out file), or
     an internal error: for run, the game stopped inside its loop; the reason is on standard
     error
  5  solve: no win found within the limits (time, ticks or memory); generate: no candidate won
     within its budget
  6  solve: the maze cannot be won
  7  solve --shortest: a win was found and written, but not every shorter game was tried
  8  solve --after: the replay has already ended the game (won, the player dead, or quit)
)";

// Distinct from 1 (unreadable), 2 (usage) and 4 (lost output), so a script can tell a readable
// maze with warnings from a failure.
constexpr int kExitWarnings = 3;

// Checks one maze. The full report goes to `out`; with `summary`, one line naming the maze and
// its warnings goes there as well.
int checkOne(const std::string& path, std::ostream& out, std::ostream& err,
             std::ostream* summary) {
  MazeFile maze;
  FileError error;
  // An unreadable maze ends here with 1 before anything reaches `out` or `summary`, so its only
  // trace is the message on `err`. With several mazes, the list of summary lines therefore has no
  // line for it.
  if (!readMazeFile(path, maze, error)) {
    err << error.english << '\n';
    return 1;
  }
  // A sorted map, so the tile lines come out in ascending code order whatever the layout of the
  // maze. Only codes that occur get an entry; a kind that is absent is not listed with a zero.
  std::map<int, int> counts;
  // maxX and maxY are the last valid indexes, not sizes, hence `<=` here and the `+ 1` in the size
  // line. With maxX 19 and maxY 11 this visits 20 * 12 = 240 cells and the report says "size 20 x
  // 12". Using `<` would leave the last column and row uncounted.
  for (int x = 0; x <= maze.maxX; ++x)
    for (int y = 0; y <= maze.maxY; ++y) ++counts[maze.grid.at(x, y)];

  out << "size " << maze.maxX + 1 << " x " << maze.maxY + 1 << " (columns x rows)\n";
  out << "quota " << maze.quota << '\n';
  // Shared by both searches below. It is read only in the branch where locateLast returned true,
  // so a failed search cannot print a position left over from the one before.
  Position p;
  // The casts to int make the coordinates print as numbers; a stream would write a byte-sized
  // integer as a character.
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

  // Computed once and used three times: for the report, for the summary line and for the exit
  // status, so the three cannot disagree about whether the maze has warnings.
  const std::vector<MazeProblem> warnings =
      checkMaze(maze.grid, maze.maxX, maze.maxY, maze.quota);
  for (const MazeProblem& w : warnings) out << "warning: " << w.english << '\n';
  if (warnings.empty()) out << "no warnings\n";
  if (summary) {
    *summary << escapeForMessage(path) << (warnings.empty() ? ": no warnings" : ": warnings: ");
    // The separator goes before each warning but the first, so two warnings give "W1; W2" with
    // nothing trailing. With no warnings the loop does not run and the line ends after "no
    // warnings".
    for (std::size_t i = 0; i < warnings.size(); ++i)
      *summary << (i ? "; " : "") << warnings[i].english;
    *summary << '\n';
  }
  // Warnings do not count as a failure to read: the result is 0 or 3 here, and 1 comes only from
  // the early return above. checkCommand relies on 1 meaning unreadable and nothing else.
  return warnings.empty() ? 0 : kExitWarnings;
}

int checkCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // No options: every word names a maze, whatever it starts with.
  std::vector<std::string> mazes;
  // The empty first part declares no options; the second asks for at least one word, with no upper
  // limit. Past this point `mazes` has at least one entry, which the call to front() below needs.
  if (const auto problem = readCommandLine(
          wordsAfterCommand(args), {{}, {&mazes, 1, kAnyNumber, "check needs a maze file"}}))
    return usage(err, *problem);
  // A single maze gets the full report on `out` and no summary line, so the null pointer is
  // passed. Its status is returned as it is.
  if (mazes.size() == 1) return checkOne(mazes.front(), out, err, nullptr);
  // Several mazes: a line each. An unreadable maze outweighs a warning in the exit status.
  int status = 0;
  // The loop does not stop at an unreadable maze; the mazes after it are still checked and get
  // their lines.
  for (const std::string& maze : mazes) {
    // Takes the full report in place of `out` and is dropped at the end of the turn, so that only
    // the summary line is seen. It is made anew for each maze.
    std::ostringstream report;
    const int one = checkOne(maze, report, err, &out);
    // A 1 always replaces the status, and any other result does so only while the status is still
    // 0. Results 0, 3, 0 end as 3, since the last 0 finds 3 and leaves it; results 3, 1, 3 end as
    // 1, since the last 3 cannot displace the 1. A further non-zero result added to checkOne would
    // be ranked by which came first, unless this line is changed too.
    if (one == 1 || status == 0) status = one;
  }
  return status;
}

int renderCommand(const std::vector<std::string>& args, std::ostream& err) {
  // No options: the two words are the maze and the picture, whatever they start with.
  std::vector<std::string> files;
  // One text for both message places in the call below, since the command takes exactly two words.
  const char* const needs = "render needs a maze file and an output file";
  // With both the least and the greatest number set to 2, `files` holds exactly two entries once
  // this passes, so the indexes 0 and 1 below are valid. Their order on the command line decides
  // their roles: maze first, picture second.
  if (const auto problem =
          readCommandLine(wordsAfterCommand(args), {{}, {&files, 2, 2, needs, needs}}))
    return usage(err, *problem);
  return renderMaze(files[0], files[1], "", err);
}

int runAnyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Must come before args[0] is touched, which does not exist in an empty list. The first word is
  // the command itself, not the program's name.
  if (args.empty()) return usage(err, "no command given");
  const std::string& command = args[0];
  // Only the first word is compared, so words after it are ignored here. Help goes to `out` with
  // status 0, unlike a usage error, which goes to `err` with 2.
  if (command == "--help" || command == "-h" || command == "help") {
    out << kHelp;
    return 0;
  }
  if (command == "--version") {
    // PEBBRIX_VERSION has to be a string literal, because it is joined to its neighbours at
    // compile time.
    out << "pebbrix-cli " PEBBRIX_VERSION "\n";
    return 0;
  }
  if (command == "run") return runCommand(args, out, err);
  if (command == "check") return checkCommand(args, out, err);
  if (command == "solve") return solveCommand(args, out, err);
  if (command == "generate") return generateCommand(args, out, err);
  // Gets no `out`: the picture goes to the file named on the command line, and messages go to
  // `err`.
  if (command == "render") return renderCommand(args, err);
  return usage(err, "unknown command \"" + command + "\"");
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The status is held back rather than returned at once, since success is not certain until the
  // output has been flushed. If check ends with 3 and the flush then fails, the caller gets 4, not
  // 3. When the status is already 4, the `||` below skips the flush and no second message is
  // printed.
  const int status = runAnyCommand(args, out, err);
  // Output that did not reach its file makes any command a failure: a script must not take a
  // cut-off report or an empty answer for the whole. (A status of 4 has said so already.)
  if (status == kExitOutputLost || flushOutput(out)) return status;
  // Goes to `err`, because `out` is the stream that has just failed.
  err << "pebbrix-cli: " << lostOutput(out) << '\n';
  return kExitOutputLost;
}
