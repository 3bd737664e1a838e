// QuotaField: text placement, focus colour and Enter-as-Tab on top of QLineEdit.
#include "designer/quota_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

QuotaField::QuotaField(QWidget* parent) : QLineEdit(parent) {
  focusColour_ = colour();
  setTextPlacement(PlaceLeft);
}

void QuotaField::setTextPlacement(TextPlacement placement) {
  placement_ = placement;
  switch (placement) {
    case PlaceLeft: QLineEdit::setAlignment(Qt::AlignLeft | Qt::AlignVCenter); break;
    case PlaceRight: QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter); break;
    case PlaceCentre: QLineEdit::setAlignment(Qt::AlignHCenter | Qt::AlignVCenter); break;
  }
}

QColor QuotaField::colour() const { return palette().color(QPalette::Base); }

void QuotaField::setColour(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Base, colour);
  setPalette(p);
}

void QuotaField::focusInEvent(QFocusEvent* event) {
  // A context menu closing gives the focus back without the field ever having been left.
  if (event->reason() != Qt::PopupFocusReason && !focused_) {
    focused_ = true;
    savedColour_ = colour();
    setColour(focusColour_);
    QLineEdit::focusInEvent(event);
    emit entered();
    return;
  }
  QLineEdit::focusInEvent(event);
}

void QuotaField::focusOutEvent(QFocusEvent* event) {
  if (event->reason() != Qt::PopupFocusReason && focused_) {
    focused_ = false;
    setColour(savedColour_);
    QLineEdit::focusOutEvent(event);
    emit exited();
    return;
  }
  QLineEdit::focusOutEvent(event);
}

void QuotaField::keyPressEvent(QKeyEvent* event) {
  QLineEdit::keyPressEvent(event);
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enterActsAsTab_ || !enter || !parentWidget()) return;
  // Posted, as a Tab would be, so that the key's own handling has finished first.
  const bool forward = !(event->modifiers() & Qt::ShiftModifier);
  QPointer<QuotaField> self(this);
  QTimer::singleShot(0, this, [self, forward] {
    if (self) self->focusNextPrevChild(forward);
  });
  event->accept();  // the Enter key itself goes no further
}
