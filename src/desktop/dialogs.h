// File dialogs, message boxes, the beep and the clock, behind one interface so that every window
// can be driven by a test without a person pressing OK.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Empty when the user cancels. `filter` is e.g. "Maze (*.maz)", `defaultSuffix` "maz".
  virtual QString getOpenFileName(QWidget* parent, const QString& folder, const QString& filter,
                                  const QString& defaultSuffix) = 0;
  virtual QString getSaveFileName(QWidget* parent, const QString& folder, const QString& filter,
                                  const QString& defaultSuffix) = 0;
  // Modal information message with one OK button.
  virtual void information(QWidget* parent, const QString& text) = 0;
  // The same message without waiting: it is shown, and `closed` runs once it has been closed.
  // A running game shows its messages this way, so that it never waits inside a handler.
  virtual void inform(QWidget* parent, const QString& text, std::function<void()> closed) = 0;
  // Modal error message with one OK button.
  virtual void error(QWidget* parent, const QString& text) = 0;
  // Modal question with "Tak" / "Nie"; true for "Tak".
  virtual bool question(QWidget* parent, const QString& text) = 0;
  virtual void beep() = 0;
  // Seed for the random generator, from the clock.
  virtual std::uint32_t clockSeed() = 0;
};

// The real dialogs: QFileDialog, QMessageBox, QApplication::beep, the system clock.
Dialogs& systemDialogs();

// The program's title, the caption of its message boxes. It is kept out of the application's
// display name, which Qt would append to every window caption.
QString programTitle();
