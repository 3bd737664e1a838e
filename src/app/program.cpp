// Creating the five windows. Each creation may rely on what the earlier ones set up: the start
// window builds the names and pictures, the test window the game's frame values and maze size,
// which the board window's creation uses.
#include "app/program.h"

#include "app/start_window.h"
#include "designer/designer_window.h"
#include "designer/palette_window.h"
#include "testphase/board_window.h"
#include "testphase/test_window.h"

PebbrixProgram::PebbrixProgram(const QString& programFolder, Dialogs& dialogs) {
  app.dialogs = &dialogs;
  F1 = std::make_unique<TF1>(app, programFolder);
  Form1proj = new TForm1proj(app, F1.get());
  // The palette belongs to the designer, so the designer's modality leaves it usable.
  Form_proj_paleta = new TForm_proj_paleta(app, *Form1proj, Form1proj);
  Form1proj->setPalette(Form_proj_paleta);
  Form1 = new TForm1(app, F1.get());
  // The board belongs to the test window for the same reason.
  Form_pct = new TForm_pct(app, *Form1, Form1);
  Form1->setBoardWindow(Form_pct);
  F1->setWindows(Form1proj, Form_proj_paleta, Form1);
}

PebbrixProgram::~PebbrixProgram() = default;
