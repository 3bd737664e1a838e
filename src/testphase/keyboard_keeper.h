// During a game the keyboard belongs to the board. A click on a test-window control (the speed
// arrows, "bmpSav", the zoom) activates the test window; the keeper hands the activation back to
// the board, and any key that reaches the test window meanwhile goes on to the board.
#pragma once
#include <QObject>

class BoardWindow;
class QWidget;

class KeyboardKeeper : public QObject {
 public:
  // Watches the application's events while `board` runs a game; `testWindow` is the window
  // whose keys and activations are passed on.
  KeyboardKeeper(QWidget& testWindow, BoardWindow& board);
  ~KeyboardKeeper() override;

  // Gives the board the activation and the focus back, once the current event is done.
  void returnKeyboard();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& testWindow_;
  BoardWindow& board_;
  bool returnQueued_ = false;
};
