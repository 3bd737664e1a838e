// The start window: "Projekt" and "Test", and the quit button that ends the program.
#pragma once
#include <QWidget>

class TF1 : public QWidget {
  Q_OBJECT
 public:
  explicit TF1(QWidget* parent = nullptr);
};
