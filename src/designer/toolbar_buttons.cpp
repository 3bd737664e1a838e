// The designer's buttons: the toolbar's dark face with coloured letters, and the style sheet of
// the buttons that stay down.
#include "designer/toolbar_buttons.h"

#include <QPushButton>
#include <QToolButton>

#include "desktop/widget_style.h"

// Gives the designer's buttons their colours in two ways: push buttons through their palette,
// toggle buttons through a style sheet, which can tell the hover, checked and pressed states
// apart.
QPushButton* toolbarButton(QWidget* parent, const QString& text, const QColor& colour,
                           int pixels) {
  auto* button = new QPushButton(text, parent);
  button->setFont(sansFont(pixels));
  QPalette p = button->palette();
  p.setColor(QPalette::ButtonText, colour);
  p.setColor(QPalette::Button, kButtonFace);
  button->setPalette(p);
  return button;
}

void setToggleLook(QToolButton* button) {
  const QColor face = kButtonFace;
  // Among rules of equal weight the later one wins, so the order matters: a checked button stays
  // yellow under the mouse, and pressing darkens it.
  button->setStyleSheet(
      QStringLiteral("QToolButton { color: rgb(255, 255, 0); background: %1;"
                     " border: 1px solid rgb(100, 114, 136); border-radius: 3px; padding: 0px; }"
                     "QToolButton:hover { background: %2; }"
                     "QToolButton:checked { color: rgb(16, 16, 16); background: rgb(255, 214, 0);"
                     " border: 2px solid rgb(255, 255, 255); }"
                     "QToolButton:pressed { color: rgb(16, 16, 16); background: rgb(214, 178, 0); }")
          .arg(face.name(), face.lighter(125).name()));
}
