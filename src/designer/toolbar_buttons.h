// How the designer's controls are put on its panels: at a fixed place under their object name,
// the dark buttons with coloured letters, and the look of a button that stays down.
#pragma once
#include <QColor>
#include <QString>

class QPushButton;
class QToolButton;
class QWidget;

// Names `widget` and puts it at (x, y): at its natural size, or w x h when a size is given.
template <typename W>
W* place(W* widget, const char* name, int x, int y, int w = -1, int h = -1) {
  widget->setObjectName(QString::fromLatin1(name));
  if (w < 0) {
    widget->adjustSize();
    widget->move(x, y);
  } else {
    widget->setGeometry(x, y, w, h);
  }
  return widget;
}

// A button of the toolbar: `text` in `colour`, `pixels` high, on the dark button face.
QPushButton* toolbarButton(QWidget* parent, const QString& text, const QColor& colour, int pixels);

// A button that stays down while its choice holds (a tool, the zoom): dark with yellow letters
// while up; yellow with dark letters and a white rim while down, so that the chosen one shows at
// a glance, not by a shade.
void setToggleLook(QToolButton* button);
