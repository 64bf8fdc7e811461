#include "base/qt/valuewidgets/LineEdit.h"

namespace rkBase {

LineEdit::LineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setUp();
}

LineEdit::LineEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    setUp();
}

void LineEdit::setUp()
{
    set_clear_focus_when_return_pressed(false);
    set_is_modified(false);
    connect(this, &QLineEdit::textEdited, this, &LineEdit::SetModifiedToTrue);
    connect(this, &QLineEdit::returnPressed, this, &LineEdit::ClearFocusWhenReturnPressed);
}

void LineEdit::SetHint(const QString& hint)
{
    set_hint(hint);
    if (!hasFocus())
        setText(hint);
}

void LineEdit::SetModifiedToTrue()
{
    set_is_modified(true);
}

void LineEdit::ClearFocusWhenReturnPressed()
{
    if (clear_focus_when_return_pressed())
        clearFocus();
}

void LineEdit::focusInEvent(QFocusEvent* event)
{
    if (!m_hint.isNull())
        setText(QString());
    QLineEdit::focusInEvent(event);
}

void LineEdit::focusOutEvent(QFocusEvent* event)
{
    emit FocusOut();
    if (!m_hint.isNull())
        setText(m_hint);
    QLineEdit::focusOutEvent(event);
}

} // namespace rkBase
