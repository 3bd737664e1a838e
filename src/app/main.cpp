// Program start: the application, its title, and the start window.
#include <QApplication>

#include "app/start_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  app.setApplicationDisplayName(QStringLiteral("Pebbrix pracki domowe"));
  TF1 F1;
  F1.show();
  return app.exec();
}
