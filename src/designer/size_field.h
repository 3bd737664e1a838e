// SizeField: an integer field with up and down arrows and no limits of its own. Typed characters
// other than digits, "+" and "-" are refused with a beep; the owner checks the value.
#pragma once
#include <QAbstractSpinBox>
#include <functional>

class SizeField : public QAbstractSpinBox {
  Q_OBJECT
 public:
  explicit SizeField(QWidget* parent = nullptr);

  // The field's value; a text that is not an integer counts as 0.
  int value() const;
  void setValue(int value);
  QString text() const;
  void setText(const QString& text);

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;

  // Called for every refused key.
  std::function<void()> beep;
  // True while a typed key is changing the text (not the arrows or setValue).
  bool typing() const { return typing_; }

 signals:
  void changed();  // the text has changed, by typing, by the arrows or by setValue
  void exited();   // the field has lost the focus

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool typing_ = false;
};
