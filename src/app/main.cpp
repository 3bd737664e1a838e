// Program start: the application, the five windows, and the event loop until the start window
// closes. The program's title goes on its message boxes (programTitle), not on its windows.
#include <QApplication>

#include "app/program.h"
#include "desktop/qt_translations.h"
#include "app/start_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const auto polish = installQtPolish();
  PebbrixProgram program(QCoreApplication::applicationDirPath(), systemDialogs());
  if (program.startWindow->endRequested()) return 1;
  program.startWindow->show();
  return application.exec();
}
