#include "base/qt/valuewidgets/PlainTextEdit.h"

#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>

namespace rkBase {

namespace {

// The applications may carry a style for these editors; the library has none
// of its own, and a missing resource leaves the default look.
QString editorStyleSheet()
{
    QFile file(QStringLiteral(":/ruvav/css/plain_text_edit.css"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Room around the text inside the frame, in pixels.
constexpr int textMargin = 6;

} // namespace

PlainTextEdit::PlainTextEdit(Mode mode, QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("plain_text_edit"));
    setStyleSheet(editorStyleSheet());
    set_all_selected(false);
    set_clear_focus_when_return_pressed(false);
    set_initial_cursor_width(cursorWidth());
    set_minimum_line_number(3);
    connect(this, &QPlainTextEdit::selectionChanged, this, &PlainTextEdit::UpdateAllSelected);
    connect(this, &QPlainTextEdit::modificationChanged, this, &PlainTextEdit::UpdateModified);
    connect(this, &PlainTextEdit::ModeChanged, this, &PlainTextEdit::UpdateModeState);
    set_mode(mode);
}

void PlainTextEdit::set_mode(Mode mode)
{
    m_mode = mode;
    emit ModeChanged(mode);
}

void PlainTextEdit::UpdateModeState(Mode mode)
{
    if (mode == AutoHeight) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTabChangesFocus(true);
        connect(this, &QPlainTextEdit::textChanged, this, &PlainTextEdit::UpdateHeight, Qt::UniqueConnection);
    } else {
        disconnect(this, &QPlainTextEdit::textChanged, this, &PlainTextEdit::UpdateHeight);
    }
}

void PlainTextEdit::UpdateMinimumHeight()
{
    const QString lines(std::max(0, minimum_line_number() - 1), QChar(QChar::LineSeparator));
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, width(), 0), Qt::TextWordWrap, lines);
    set_minimum_height(r.height());
}

void PlainTextEdit::UpdateHeight()
{
    const QRect r
        = fontMetrics().boundingRect(QRect(0, 0, width() - textMargin, 0), Qt::TextWordWrap, toPlainText());
    setFixedHeight(std::max(minimum_height(), r.height()) + textMargin);
}

void PlainTextEdit::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    if (mode() == AutoHeight) {
        UpdateMinimumHeight();
        UpdateHeight();
    }
}

void PlainTextEdit::focusInEvent(QFocusEvent* event)
{
    // The cursor stays hidden while the whole text is selected.
    setCursorWidth(0);
    selectAll();
    QPlainTextEdit::focusInEvent(event);
}

void PlainTextEdit::focusOutEvent(QFocusEvent* event)
{
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    emit FocusOut();
    QPlainTextEdit::focusOutEvent(event);
}

void PlainTextEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (clear_focus_when_return_pressed() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        clearFocus();
        return;
    }
    setCursorWidth(initial_cursor_width());
    if (all_selected()) {
        if (key == Qt::Key_Left || key == Qt::Key_Up)
            moveCursor(QTextCursor::Start, QTextCursor::MoveAnchor);
        else if (key == Qt::Key_Right || key == Qt::Key_Down)
            moveCursor(QTextCursor::End, QTextCursor::MoveAnchor);
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PlainTextEdit::mousePressEvent(QMouseEvent* event)
{
    setCursorWidth(initial_cursor_width());
    if (all_selected()) {
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
    }
    QPlainTextEdit::mousePressEvent(event);
}

void PlainTextEdit::UpdateAllSelected()
{
    set_all_selected(textCursor().selectedText() == toPlainText());
}

void PlainTextEdit::UpdateModified(bool changed)
{
    set_is_modified(changed);
}

void PlainTextEdit::RecoverCursorWidth()
{
    setCursorWidth(initial_cursor_width());
}

} // namespace rkBase
