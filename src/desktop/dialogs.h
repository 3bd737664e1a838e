// File dialogs, message boxes, the beep and the clock, behind one interface so that every window
// can be driven by a test without a person pressing OK.
#pragma once
#include <QString>
#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>
#include <optional>

class QFileDialog;
class QMessageBox;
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
  // Modal question with "Tak" / "Nie" where "Tak" is the risky answer (it throws work away, or
  // goes on with what looks like a mistake): "Nie" is the default, so Enter keeps to the safe
  // side. True for "Tak".
  virtual bool questionLosingWork(QWidget* parent, const QString& text) = 0;
  // A line of text to type, offered with `value`; nothing when the user cancels.
  virtual std::optional<QString> askText(QWidget* parent, const QString& label,
                                         const QString& value) = 0;
  virtual void beep() = 0;
  // Seed for the random generator, from the clock.
  virtual std::uint32_t clockSeed() = 0;
};

// The real dialogs: QFileDialog, QMessageBox, QApplication::beep, the system clock.
Dialogs& systemDialogs();

// A file's size as the file dialogs show it, in Polish: "1 bajt", "2 bajty", "5 bajtów",
// "22 bajty", "112 bajtów"; from a kibibyte on as Qt writes it, "1,46 KiB".
QString polishDataSize(qint64 bytes);

// How the file dialogs show their files: sizes and dates in the program's Polish, not in the
// system's locale that Qt's file model uses.
class FileDialogLook : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  static constexpr int kSizeColumn = 1, kTypeColumn = 2, kDateColumn = 3;
  // The text the dialog shows for `index`.
  QString shownText(const QModelIndex& index) const;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Qt's own file dialog with the details view, Polish sizes and dates, and columns wide enough
// for them.
void prepareFileDialog(QFileDialog& dialog);

// Pixels of a title bar besides its title: the window icon and the buttons.
constexpr int kTitleBarExtras = 140;
// Makes a message box wide enough that the window manager shows its title whole.
void fitTitle(QMessageBox& box);

// The program's title, the caption of its message boxes. It is kept out of the application's
// display name, which Qt would append to every window caption.
QString programTitle();
