// Small helpers for the windows' fonts and text colours, set in pixels as the window tables give.
#pragma once
#include <QColor>
#include <QFont>

class QFrame;
class QWidget;

// The widget's own font at a pixel size.
QFont pixelFont(const QWidget* widget, int pixels, bool bold = false);
// DejaVu Sans at a pixel size, for the designer's panels.
QFont sansFont(int pixels, bool bold = false);
// Text colour of buttons and labels.
void setTextColour(QWidget* widget, const QColor& colour);
// Narrows the letters (never the height) where `text` in the widget's font is wider than `width`:
// the window layouts were drawn for a narrower font than DejaVu.
void fitText(QWidget* widget, const QString& text, int width);

// A dark panel named Panel1 on `parent`, as the designer and the palette have.
QFrame* makeDarkPanel(QWidget* parent);

// The designer's and the palette's dark panels.
inline const QColor kPanelColour(34, 42, 54);
inline const QColor kPanelText(225, 230, 236);
// A dark button face, so that yellow and red button texts stay readable.
inline const QColor kButtonFace(58, 70, 88);
