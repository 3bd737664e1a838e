// Program start: the application and its title, the five windows, and the event loop until the
// start window closes.
#include <QApplication>

#include "app/program.h"
#include "app/start_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  application.setApplicationDisplayName(QStringLiteral("Pebbrix pracki domowe"));
  PebbrixProgram program(QCoreApplication::applicationDirPath(), systemDialogs());
  if (program.F1->endRequested()) return 1;
  program.F1->show();
  return application.exec();
}
