// TAlignEdit: alignment, focus colour and Enter-as-Tab on top of QLineEdit.
#include "designer/align_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

TAlignEdit::TAlignEdit(QWidget* parent) : QLineEdit(parent) {
  colorOnEnter_ = Color();
  setAlignment(taLeftJustify);
}

void TAlignEdit::setAlignment(TAlignment alignment) {
  alignment_ = alignment;
  switch (alignment) {
    case taLeftJustify: QLineEdit::setAlignment(Qt::AlignLeft | Qt::AlignVCenter); break;
    case taRightJustify: QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter); break;
    case taCenter: QLineEdit::setAlignment(Qt::AlignHCenter | Qt::AlignVCenter); break;
  }
}

QColor TAlignEdit::Color() const { return palette().color(QPalette::Base); }

void TAlignEdit::setColor(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Base, colour);
  setPalette(p);
}

void TAlignEdit::focusInEvent(QFocusEvent* event) {
  // A context menu closing gives the focus back without the field ever having been left.
  if (event->reason() != Qt::PopupFocusReason && !focused_) {
    focused_ = true;
    savedColor_ = Color();
    setColor(colorOnEnter_);
    QLineEdit::focusInEvent(event);
    emit entered();
    return;
  }
  QLineEdit::focusInEvent(event);
}

void TAlignEdit::focusOutEvent(QFocusEvent* event) {
  if (event->reason() != Qt::PopupFocusReason && focused_) {
    focused_ = false;
    setColor(savedColor_);
    QLineEdit::focusOutEvent(event);
    emit exited();
    return;
  }
  QLineEdit::focusOutEvent(event);
}

void TAlignEdit::keyPressEvent(QKeyEvent* event) {
  QLineEdit::keyPressEvent(event);
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!tabOnEnter_ || !enter || !parentWidget()) return;
  // Posted, as a Tab would be, so that the key's own handling has finished first.
  const bool forward = !(event->modifiers() & Qt::ShiftModifier);
  QPointer<TAlignEdit> self(this);
  QTimer::singleShot(0, this, [self, forward] {
    if (self) self->focusNextPrevChild(forward);
  });
  event->accept();  // the Enter key itself goes no further
}
