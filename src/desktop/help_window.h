// The help window (F1): what every tile does, with the game's own pictures, the goal, the keys
// and the mouse, and what the test window's controls do; in Polish, as the rest of the program.
#pragma once
#include <QString>
#include <QWidget>
#include <cstdint>

class PictureLists;
class QTextBrowser;

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  // A window of its own that belongs to `owner`: a modal owner (the test window, the designer)
  // leaves it usable.
  HelpWindow(const PictureLists& pictures, QWidget* owner);

  QTextBrowser* text;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

// The help text as HTML; each tile's picture is the image named tileImageName(code).
QString helpHtml();
QString tileImageName(std::uint8_t code);

// Shows the help window of `owner`, made at the first call, in front.
HelpWindow* showHelp(const PictureLists& pictures, QWidget* owner);

// F1 in `keyWindow` shows the help window of `owner` (the window itself when null).
void addHelpKey(const PictureLists& pictures, QWidget* keyWindow, QWidget* owner = nullptr);
