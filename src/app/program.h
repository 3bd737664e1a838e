// The program's five windows, created once in a fixed order, and what they share.
#pragma once
#include <QString>
#include <memory>

#include "desktop/app_context.h"

class StartWindow;
class DesignerWindow;
class TilePalette;
class TestWindow;
class BoardWindow;

class PebbrixProgram {
 public:
  // Creates the windows for a program living in `programFolder`. Nothing is shown yet.
  PebbrixProgram(const QString& programFolder, Dialogs& dialogs);
  ~PebbrixProgram();

  AppContext app;
  // The start window is the main window; the others are its children and go with it.
  std::unique_ptr<StartWindow> startWindow;
  DesignerWindow* designerWindow = nullptr;
  TilePalette* tilePalette = nullptr;
  TestWindow* testWindow = nullptr;
  BoardWindow* boardWindow = nullptr;
};
