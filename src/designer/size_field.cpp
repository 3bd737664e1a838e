// SizeField: the designer's size fields.
#include "designer/size_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <climits>

#include "designer/model/design_model.h"

namespace {
// Only the digits 0 to 9: other scripts' digits would make a text that reads as no number.
bool allowed(QChar c) { return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-'; }
}  // namespace

SizeField::SizeField(QWidget* parent) : QAbstractSpinBox(parent) {
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(true);
  connect(lineEdit(), &QLineEdit::textChanged, this, &SizeField::changed);
}

int SizeField::value() const {
  std::int32_t v = 0;
  int position = 0;
  return parseQuota(text().toStdString(), v, position) ? v : 0;
}

void SizeField::setValue(int value) { setText(QString::number(value)); }

QString SizeField::text() const { return lineEdit()->text(); }

void SizeField::setText(const QString& text) {
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

void SizeField::stepBy(int steps) {
  // In 64 bits: a typed value near the 32-bit limits must not overflow; the sum is held there.
  const long long v = static_cast<long long>(value()) + steps;
  setValue(static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)));
}

QValidator::State SizeField::validate(QString& input, int&) const {
  for (QChar c : input)
    if (!allowed(c)) return QValidator::Invalid;
  return QValidator::Acceptable;
}

void SizeField::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  if (!typed.isEmpty() && typed.at(0).isPrint() && !allowed(typed.at(0))) {
    if (beep) beep();
    event->accept();
    return;
  }
  typing_ = true;
  QAbstractSpinBox::keyPressEvent(event);
  typing_ = false;
}

void SizeField::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  emit exited();
}
