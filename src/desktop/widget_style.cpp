// Fonts and text colours of the windows.
#include "desktop/widget_style.h"

#include <QFontMetrics>
#include <QFrame>
#include <QPalette>
#include <algorithm>
#include <QWidget>

QFont pixelFont(const QWidget* widget, int pixels, bool bold) {
  QFont font = widget->font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont sansFont(int pixels, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Changes a copy of the palette and sets it back, so the other colours stay. Buttons take their
// text from ButtonText, labels from WindowText.
void setTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::ButtonText, colour);
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

void fitText(QWidget* widget, const QString& text, int width) {
  QFont font = widget->font();
  const int natural = QFontMetrics(font).horizontalAdvance(text);
  if (natural > width) {
    // The stretch is a percentage, rounded down: text 200 pixels wide in a width of 150 gets 75.
    // It stops at 50, so text more than about twice too wide still overflows.
    font.setStretch(std::max(50, 100 * width / natural));
    widget->setFont(font);
  }
}

QFrame* makeDarkPanel(QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::StyledPanel);
  // A child widget does not fill its background by default; without this the Window colour set
  // below would not show.
  panel->setAutoFillBackground(true);
  QPalette colours = panel->palette();
  colours.setColor(QPalette::Window, kPanelColour);
  colours.setColor(QPalette::WindowText, kPanelText);
  panel->setPalette(colours);
  return panel;
}
