// Program start: the command line, the application, the five windows, and the event loop until
// the start window closes. The program's title goes on its message boxes (programTitle), not on
// its windows.
#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "app/program.h"
#include "desktop/qt_translations.h"
#include "app/start_window.h"

namespace {

// --help and --version; an output that cannot be written fails the command.
int print(const std::string& text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  return written && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const CommandLine command = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (command.action) {
    case CommandLine::Action::Help: return print(commandLineHelp());
    case CommandLine::Action::Version: return print(commandLineVersion());
    case CommandLine::Action::Error:
      std::fprintf(stderr, "pebbrix: %s\nSpróbuj: pebbrix --help\n", command.error.c_str());
      return 2;
    default: break;
  }
  QApplication application(argc, argv);
  const auto polish = installQtPolish();
  PebbrixProgram program(QCoreApplication::applicationDirPath(), systemDialogs());
  if (program.startWindow->endRequested()) return 1;
  program.startWindow->show();
  openFromCommandLine(program, command);
  return application.exec();
}
