#include "app/start_window.h"

TF1::TF1(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Pebbrix - free ver.0.15"));
  move(0, 0);
  resize(290, 90);
  setStyleSheet(QStringLiteral("background: black;"));
}
