// The program's five windows, created once in a fixed order, and what they share.
#pragma once
#include <QString>
#include <memory>

#include "app/app_context.h"

class TF1;
class TForm1proj;
class TForm_proj_paleta;
class TForm1;
class TForm_pct;

class PebbrixProgram {
 public:
  // Creates the windows for a program living in `programFolder`. Nothing is shown yet.
  PebbrixProgram(const QString& programFolder, Dialogs& dialogs);
  ~PebbrixProgram();

  AppContext app;
  // The start window is the main window; the others are its children and go with it.
  std::unique_ptr<TF1> F1;
  TForm1proj* Form1proj = nullptr;
  TForm_proj_paleta* Form_proj_paleta = nullptr;
  TForm1* Form1 = nullptr;
  TForm_pct* Form_pct = nullptr;
};
