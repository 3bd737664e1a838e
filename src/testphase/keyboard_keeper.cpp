// Keys are passed on and the activation is handed back only while a game runs, and never while a
// pop-up (the zoom chooser's list) is open: that one takes the keys until it closes.
#include "testphase/keyboard_keeper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "testphase/board_window.h"

KeyboardKeeper::KeyboardKeeper(QWidget& testWindow, BoardWindow& board)
    : testWindow_(testWindow), board_(board) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

KeyboardKeeper::~KeyboardKeeper() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void KeyboardKeeper::returnKeyboard() {
  if (returnQueued_) return;
  returnQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    returnQueued_ = false;
    if (!board_.gameRunning() || !board_.isVisible() || QApplication::activePopupWidget()) return;
    board_.activateWindow();
    board_.setFocus(Qt::OtherFocusReason);
  });
}

bool KeyboardKeeper::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::WindowActivate:
    case QEvent::FocusIn:
      break;
    default:
      return false;
  }
  if (!board_.gameRunning() || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != &testWindow_) return false;
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    if (QApplication::activePopupWidget()) return false;
    QCoreApplication::sendEvent(&board_, event);
    return true;
  }
  returnKeyboard();
  return false;
}
