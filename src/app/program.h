// The program's windows, created once in a fixed order, and what they share.
#pragma once
#include <QString>
#include <memory>

#include "desktop/app_context.h"

class StartWindow;
class DesignerWindow;
class TilePalette;
class TestWindow;
class BoardWindow;
class MazeChooser;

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
  MazeChooser* mazeChooser = nullptr;  // "Labirynty", from the start and the test window
};
