// The start window and its creation: place, shared names, and the picture lists.
#include "app/start_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <exception>

#include "desktop/app_context.h"
#include "desktop/failure_text.h"
#include "desktop/quit_icon.h"
#include "desktop/widget_style.h"
#include "designer/designer_window.h"
#include "designer/palette_window.h"
#include "testphase/test_window.h"

StartWindow::StartWindow(AppContext& app, const QString& programFolder, QWidget* parent)
    : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("F1"));
  setWindowTitle(QStringLiteral("Pebbrix - free ver.0.15"));
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  quitButton = new QToolButton(this);
  quitButton->setObjectName(QStringLiteral("SpButt_quitt"));
  makeQuitButton(quitButton, 8, 8);
  quitButton->setToolTip(QStringLiteral("Zakończ program"));

  titleLabel = new QLabel(QStringLiteral("Projektowanie i testowanie labiryntu"), this);
  titleLabel->setObjectName(QStringLiteral("Label1"));
  titleLabel->setFont(pixelFont(titleLabel, 11, true));
  fitText(titleLabel, titleLabel->text(), 290 - 64 - 4);
  setTextColour(titleLabel, Qt::yellow);
  titleLabel->move(64, 8);
  titleLabel->adjustSize();

  designerButton = new QPushButton(QStringLiteral("Projekt"), this);
  designerButton->setObjectName(QStringLiteral("Btt_proj"));
  designerButton->setGeometry(64, 32, 97, 25);
  testButton = new QPushButton(QStringLiteral("Test"), this);
  testButton->setObjectName(QStringLiteral("Btt_game"));
  testButton->setGeometry(168, 32, 105, 25);
  mazesButton = new QPushButton(QStringLiteral("Labirynty"), this);
  mazesButton->setObjectName(QStringLiteral("mazesButton"));
  mazesButton->setGeometry(64, 61, 209, 25);
  for (QPushButton* button : {designerButton, testButton, mazesButton}) {
    button->setFont(pixelFont(button, 16, false));
    setTextColour(button, Qt::yellow);
    QPalette face = button->palette();
    face.setColor(QPalette::Button, kButtonFace);
    button->setPalette(face);
    button->setFocusPolicy(Qt::StrongFocus);
  }
  setTabOrder(designerButton, testButton);
  setTabOrder(testButton, mazesButton);

  connect(quitButton, &QToolButton::clicked, this, &StartWindow::quit);
  connect(designerButton, &QPushButton::clicked, this, &StartWindow::openDesigner);
  connect(testButton, &QPushButton::clicked, this, &StartWindow::openTestWindow);

  // A failure in the creation is reported and the program goes on with what was set up.
  try {
    loadNamesAndPictures(programFolder);
  } catch (...) {
    if (app_.dialogs) app_.dialogs->error(this, currentFailure());
  }
}

void StartWindow::setWindows(DesignerWindow* designer, TilePalette* palette,
                             TestWindow* testWindow) {
  designer_ = designer;
  palette_ = palette;
  testWindow_ = testWindow;
  // The palette goes with the designer, however it was closed.
  if (designer_ && palette_) connect(designer_, &QDialog::finished, palette_, &QWidget::close);
}

void StartWindow::loadNamesAndPictures(const QString& programFolder) {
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

// The designer and the test window are modal, as they always were, but shown without an event
// loop of their own: this window's handler returns at once.
void StartWindow::openDesigner() {
  if (!designer_) return;
  openModal(designer_);
}

void StartWindow::openTestWindow() {
  if (!testWindow_) return;
  openModal(testWindow_);
}

void StartWindow::openModal(QDialog* dialog) {
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void StartWindow::quit() { close(); }

void StartWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit closed();
}
