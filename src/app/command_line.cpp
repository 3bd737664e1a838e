// The desktop program's command line: reading it, its help, and opening what it names.
#include "app/command_line.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "desktop/app_context.h"
#include "desktop/dialogs.h"
#include "app/program.h"
#include "app/start_window.h"
#include "designer/designer_window.h"
#include "maze/maze_file.h"
#include "testphase/test_window.h"

#ifndef PEBBRIX_VERSION
// Used only when the build does not define the version itself. It must stay a string literal, as
// commandLineVersion joins it to its neighbours by writing them side by side.
#define PEBBRIX_VERSION "unknown"
#endif

namespace {

// Leaves `maze` and `replay` empty, so a refused command line carries nothing but its message,
// even when some files had already been read.
CommandLine usageError(std::string text) {
  CommandLine command;
  command.action = CommandLine::Action::Error;
  command.error = std::move(text);
  return command;
}

}  // namespace

// Works in two passes: the first looks only for help and version, the second sorts the arguments
// into flags, a replay and file names. Combinations are checked only after the second pass, so the
// order of options and files does not matter, and an unknown option is reported before a wrong
// combination.
CommandLine parseCommandLine(const std::vector<std::string>& args) {
  // --help and --version first, so that they answer even beside a mistake.
  for (const std::string& a : args) {
    if (a == "--") break;
    if (a == "--help" || a == "-h") return CommandLine{CommandLine::Action::Help, {}, {}, {}};
    if (a == "--version") return CommandLine{CommandLine::Action::Version, {}, {}, {}};
  }
  bool design = false, watch = false, optionsEnded = false;
  std::string replay;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A lone "-" counts as a file name, not as an option. Empty arguments come in here too, to be
    // refused with their own message.
    if (optionsEnded || a.empty() || a == "-" || a[0] != '-') {
      if (a.empty()) return usageError("pusta nazwa pliku");
      files.push_back(a);
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "--design") {
      design = true;
    } else if (a == "--watch" || a.rfind("--watch=", 0) == 0) {
      // A second --watch is refused because it would name another replay; a repeated --design
      // changes nothing and is let through.
      if (watch) return usageError("--watch podano więcej niż raz");
      watch = true;
      if (a == "--watch") {
        if (i + 1 >= args.size() || args[i + 1].empty())
          return usageError("--watch wymaga pliku przebiegu (.in)");
        // Takes the next argument whatever it starts with and skips it in the loop: in `--watch
        // --design M.maz` the replay is "--design" and no design flag is set.
        replay = args[++i];
      } else {
        // 8 is the length of "--watch=", so "--watch=run.in" gives "run.in".
        replay = a.substr(8);
        if (replay.empty()) return usageError("--watch wymaga pliku przebiegu (.in)");
      }
    } else {
      return usageError("nieznana opcja \"" + a + "\"");
    }
  }
  if (design && watch) return usageError("--design i --watch wykluczają się");
  if (files.size() > 1) return usageError("podano więcej niż jeden labirynt");
  if ((design || watch) && files.empty())
    return usageError(std::string(design ? "--design" : "--watch") + " wymaga pliku labiryntu");
  CommandLine command;
  // With no file the action keeps its default, Start. Past this line there is exactly one file.
  if (files.empty()) return command;
  command.action = design  ? CommandLine::Action::Design
                   : watch ? CommandLine::Action::Watch
                           : CommandLine::Action::Play;
  command.maze = files.front();
  command.replay = replay;
  return command;
}

// A raw string: quotes and line breaks print as they stand, but a closing parenthesis followed
// directly by a double quote would end it. Options are listed here by hand, so a change in
// parseCommandLine needs one here too.
std::string commandLineHelp() {
  return R"(pebbrix - gra w labirynty z kamieniami i diamentami, z projektantem labiryntów

Użycie:
  pebbrix                          okno startowe ("Projekt" i "Test")
  pebbrix LABIRYNT.maz             gra w labirynt w oknie testu, jak po "Otwórz"
  pebbrix --design LABIRYNT.maz    otwiera labirynt w projektancie
  pebbrix --watch PRZEBIEG LABIRYNT.maz
                                   odtwarza zapisany przebieg gry (plik .in) na labiryncie
  pebbrix --help                   ten opis
  pebbrix --version                wersja programu

Opcje:
  --design         otwiera LABIRYNT w projektancie zamiast w nim grać
  --watch PRZEBIEG odtwarza PRZEBIEG (także --watch=PRZEBIEG) na labiryncie
  -h, --help       wypisuje ten opis i kończy
  --version        wypisuje wersję i kończy
  --               dalsze argumenty to nazwy plików, nawet gdy zaczynają się od "-"

Plik, którego nie da się otworzyć, program zgłasza w oknie błędu, jak "Otwórz". Okno startowe
zostaje otwarte: zamknięcie okna testu lub projektanta wraca do niego. Ustawienia biblioteki
Qt podaje się w zmiennych środowiska (na przykład QT_QPA_PLATFORM), nie w argumentach.

Kod wyjścia: 0 po zamknięciu programu, 1 gdy brakuje obrazków programu, 2 przy błędnym
wywołaniu.
)";
}

std::string commandLineVersion() { return "pebbrix " PEBBRIX_VERSION "\n"; }

namespace {

// Runs inside the modal window's own event loop, once the window is on the screen.
void openInWindow(PebbrixProgram& program, const CommandLine& command) {
  // Absolute, as the file dialogs give it: the last-file record must name it from anywhere.
  const QString maze = QFileInfo(QFile::decodeName(command.maze.c_str())).absoluteFilePath();
  TestWindow* test = program.testWindow;
  switch (command.action) {
    case CommandLine::Action::Play:
      test->openMazeFile(maze);
      break;
    case CommandLine::Action::Design:
      program.designerWindow->openMazeFile(maze);
      break;
    case CommandLine::Action::Watch: {
      std::string mazeText, replayText, error;
      // The maze is read first, and a failure there skips the replay, so `error` tells of the
      // first file that failed.
      if (!readWholeFile(command.maze, mazeText, error, kMaxMazeFileBytes) ||
          !readWholeFile(command.replay, replayText, error, kMaxInputFileBytes)) {
        if (program.app.dialogs) program.app.dialogs->error(test, QString::fromStdString(error));
        return;
      }
      test->watchReplay(mazeText, maze, replayText);
      break;
    }
    default:
      break;
  }
}

}  // namespace

// Returns at once; the work is done by two nested zero timers, so `program` must outlive the event
// loop, while `command` is copied into them.
void openFromCommandLine(PebbrixProgram& program, const CommandLine& command) {
  const bool design = command.action == CommandLine::Action::Design;
  if (command.action != CommandLine::Action::Play && !design &&
      command.action != CommandLine::Action::Watch)
    return;
  if (!program.startWindow || !program.testWindow || !program.designerWindow) return;
  StartWindow* start = program.startWindow.get();
  // `start` is the timer's context: if that window is destroyed first, the call is dropped.
  QTimer::singleShot(0, start, [&program, command, design, start] {
    // Queued before the window opens: it runs in the window's loop, the window already shown.
    QObject* window = design ? static_cast<QObject*>(program.designerWindow)
                             : static_cast<QObject*>(program.testWindow);
    QTimer::singleShot(0, window, [&program, command] { openInWindow(program, command); });
    if (design)
      start->openDesigner();
    else
      start->openTestWindow();
  });
}
