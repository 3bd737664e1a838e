// TAlignEdit: a one-line edit whose text can be centred or right-aligned, that takes another
// background colour while it has the focus, and that can let Enter move the focus like Tab.
#pragma once
#include <QColor>
#include <QLineEdit>

class TAlignEdit : public QLineEdit {
  Q_OBJECT
 public:
  enum TAlignment { taLeftJustify, taRightJustify, taCenter };

  explicit TAlignEdit(QWidget* parent = nullptr);

  TAlignment Alignment() const { return alignment_; }
  void setAlignment(TAlignment alignment);
  using QLineEdit::setAlignment;

  // The background colour of the field.
  QColor Color() const;
  void setColor(const QColor& colour);

  QColor ColorOnEnter() const { return colorOnEnter_; }
  void setColorOnEnter(const QColor& colour) { colorOnEnter_ = colour; }

  bool TabOnEnter() const { return tabOnEnter_; }
  void setTabOnEnter(bool on) { tabOnEnter_ = on; }

 signals:
  void entered();  // the field has gained the focus (after taking its focus colour)
  void exited();   // the field has lost the focus (after getting its colour back)

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TAlignment alignment_ = taLeftJustify;
  QColor colorOnEnter_;
  QColor savedColor_;  // the colour before the field gained the focus
  bool tabOnEnter_ = false;
  bool focused_ = false;
};
