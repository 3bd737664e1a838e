// Creating the five windows. Each creation may rely on what the earlier ones set up: the start
// window builds the names and pictures, the test window the game's frame values and maze size,
// which the board window's creation uses.
#include "app/program.h"

#include "app/start_window.h"
#include "chooser/maze_chooser.h"
#include "desktop/help_window.h"
#include "designer/designer_window.h"
#include "designer/palette_window.h"
#include "testphase/board_window.h"
#include "testphase/test_window.h"

#include <QApplication>
#include <QPushButton>

PebbrixProgram::PebbrixProgram(const QString& programFolder, Dialogs& dialogs) {
  app.dialogs = &dialogs;
  startWindow = std::make_unique<StartWindow>(app, programFolder);
  designerWindow = new DesignerWindow(app, startWindow.get());
  // The palette belongs to the designer, so the designer's modality leaves it usable.
  tilePalette = new TilePalette(app, *designerWindow, designerWindow);
  designerWindow->setTilePalette(tilePalette);
  testWindow = new TestWindow(app, startWindow.get());
  // The board belongs to the test window for the same reason.
  boardWindow = new BoardWindow(app, testWindow, testWindow);
  testWindow->setBoardWindow(boardWindow);
  designerWindow->setTestGames(testWindow);
  startWindow->setWindows(designerWindow, tilePalette, testWindow);
  mazeChooser = new MazeChooser(app, *testWindow, startWindow.get());
  QObject::connect(startWindow->mazesButton, &QPushButton::clicked, mazeChooser,
                   &MazeChooser::open);
  QObject::connect(testWindow, &TestWindow::mazesRequested, mazeChooser, &MazeChooser::open);
  // F1 in any window opens the help; the palette's belongs to the designer, the board's to the
  // test window, so that their modality leaves the help usable.
  addHelpKey(app.pictures, startWindow.get());
  addHelpKey(app.pictures, designerWindow);
  addHelpKey(app.pictures, tilePalette, designerWindow);
  addHelpKey(app.pictures, testWindow);
  addHelpKey(app.pictures, boardWindow, testWindow);
  // The help, a hint's window or the chooser may still be open: the program ends all the same.
  QObject::connect(startWindow.get(), &StartWindow::closed, qApp, &QCoreApplication::quit,
                   Qt::QueuedConnection);
}

PebbrixProgram::~PebbrixProgram() = default;
