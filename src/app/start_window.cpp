// The start window and its creation: place, shared names, and the picture lists.
#include "app/start_window.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <exception>

#include "app/app_context.h"
#include "app/quit_icon.h"
#include "app/widget_style.h"
#include "designer/designer_window.h"
#include "designer/palette_window.h"
#include "testphase/test_window.h"

TF1::TF1(AppContext& app, const QString& programFolder, QWidget* parent)
    : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("F1"));
  setWindowTitle(QStringLiteral("Pebbrix - free ver.0.15"));
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  SpButt_quitt = new QToolButton(this);
  SpButt_quitt->setObjectName(QStringLiteral("SpButt_quitt"));
  makeQuitButton(SpButt_quitt, 8, 8);
  SpButt_quitt->setToolTip(QStringLiteral("Zakończ program"));

  Label1 = new QLabel(QStringLiteral("Projektowanie i testowanie labiryntu"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(pixelFont(Label1, 11, true));
  fitText(Label1, Label1->text(), 290 - 64 - 4);
  setTextColour(Label1, Qt::yellow);
  Label1->move(64, 8);
  Label1->adjustSize();

  Btt_proj = new QPushButton(QStringLiteral("Projekt"), this);
  Btt_proj->setObjectName(QStringLiteral("Btt_proj"));
  Btt_proj->setGeometry(64, 32, 97, 25);
  Btt_game = new QPushButton(QStringLiteral("Test"), this);
  Btt_game->setObjectName(QStringLiteral("Btt_game"));
  Btt_game->setGeometry(168, 32, 105, 25);
  for (QPushButton* button : {Btt_proj, Btt_game}) {
    button->setFont(pixelFont(button, 16, false));
    setTextColour(button, Qt::yellow);
    QPalette face = button->palette();
    face.setColor(QPalette::Button, kButtonFace);
    button->setPalette(face);
    button->setFocusPolicy(Qt::StrongFocus);
  }
  setTabOrder(Btt_proj, Btt_game);

  connect(SpButt_quitt, &QToolButton::clicked, this, &TF1::SpButt_quittClick);
  connect(Btt_proj, &QPushButton::clicked, this, &TF1::Btt_projClick);
  connect(Btt_game, &QPushButton::clicked, this, &TF1::Btt_gameClick);

  // A failure in the creation is reported and the program goes on with what was set up.
  try {
    FormCreate(programFolder);
  } catch (const std::exception& e) {
    if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(e.what()));
  } catch (...) {
  }
}

void TF1::setWindows(TForm1proj* designer, TForm_proj_paleta* palette, TForm1* testWindow) {
  designer_ = designer;
  palette_ = palette;
  testWindow_ = testWindow;
}

void TF1::FormCreate(const QString& programFolder) {
  app_.names.sizeText = QStringLiteral("32");
  move(0, 0);
  resize(290, 90);
  const QString sizeText = app_.names.sizeText;
  // An installed copy cannot write beside itself; the record and saves then go to the user.
  app_.names = buildSharedNamesForThisRun(programFolder);
  app_.names.sizeText = sizeText;

  const PictureLoadResult loaded = loadPictureLists(app_.names.pictureFolder(), app_.pictures);
  switch (loaded.outcome) {
    case PictureLoadResult::Complete:
      break;
    case PictureLoadResult::FileFailed:
      // The pictures after the failed one stay unloaded; the program goes on without them.
      if (app_.dialogs)
        app_.dialogs->error(this, loaded.message.isEmpty() ? loaded.fileName : loaded.message);
      break;
    case PictureLoadResult::Refused:
      if (app_.dialogs) app_.dialogs->information(this, QStringLiteral("XXX") + loaded.fileName);
      endRequested_ = true;
      break;
  }
}

void TF1::Btt_projClick() {
  if (!designer_) return;
  try {
    designer_->exec();
  } catch (...) {
    // Closed by a failure: the palette goes all the same.
  }
  if (palette_) palette_->close();
}

void TF1::Btt_gameClick() {
  if (!testWindow_) return;
  try {
    testWindow_->exec();
  } catch (...) {
    // The test window guards its own handlers; nothing may leave this one either.
  }
}

void TF1::SpButt_quittClick() { close(); }
