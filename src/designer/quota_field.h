// QuotaField: a one-line edit whose text can be centred or right-aligned, that takes another
// background colour while it has the focus, and that can let Enter move the focus like Tab.
#pragma once
#include <QColor>
#include <QLineEdit>

class QuotaField : public QLineEdit {
  Q_OBJECT
 public:
  enum TextPlacement { PlaceLeft, PlaceRight, PlaceCentre };

  explicit QuotaField(QWidget* parent = nullptr);

  TextPlacement textPlacement() const { return placement_; }
  void setTextPlacement(TextPlacement placement);

  // The background colour of the field.
  QColor colour() const;
  void setColour(const QColor& colour);

  QColor focusColour() const { return focusColour_; }
  void setFocusColour(const QColor& colour) { focusColour_ = colour; }

  bool enterActsAsTab() const { return enterActsAsTab_; }
  void setEnterActsAsTab(bool on) { enterActsAsTab_ = on; }

 signals:
  void entered();  // the field has gained the focus (after taking its focus colour)
  void exited();   // the field has lost the focus (after getting its colour back)

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TextPlacement placement_ = PlaceLeft;
  QColor focusColour_;
  QColor savedColour_;  // the colour before the field gained the focus
  bool enterActsAsTab_ = false;
  bool focused_ = false;
};
