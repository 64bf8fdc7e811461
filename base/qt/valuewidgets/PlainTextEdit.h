#pragma once

#include <QPlainTextEdit>

namespace rkBase {

// A plain text edit for short notes in forms: it selects its whole text when
// it gains the focus (hiding the cursor until the user acts), drops the
// selection when it loses it, can give up the focus on Return or Enter, and in
// the AutoHeight mode grows and shrinks with its text (at least a minimum
// number of lines) instead of scrolling.
class PlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    enum Mode
    {
        Normal = 0,
        AutoHeight = 1
    };
    Q_ENUM(Mode)

    explicit PlainTextEdit(Mode mode = Normal, QWidget* parent = nullptr);

    // Applies the mode at once through ModeChanged.
    void set_mode(Mode mode);
    void set_clear_focus_when_return_pressed(bool on) { m_clearFocusWhenReturnPressed = on; }
    // Takes effect at the next resize.
    void set_minimum_line_number(int lines) { m_minimumLineNumber = lines; }
    bool is_modified() const { return m_isModified; }

signals:
    void FocusOut();
    void ModeChanged(rkBase::PlainTextEdit::Mode mode);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void RecoverCursorWidth();
    void UpdateAllSelected();
    void UpdateHeight();
    void UpdateModeState(rkBase::PlainTextEdit::Mode mode);
    void UpdateModified(bool changed);

private:
    void UpdateMinimumHeight();

    Mode mode() const { return m_mode; }
    bool clear_focus_when_return_pressed() const { return m_clearFocusWhenReturnPressed; }
    int minimum_line_number() const { return m_minimumLineNumber; }
    void set_is_modified(bool on) { m_isModified = on; }
    bool all_selected() const { return m_allSelected; }
    void set_all_selected(bool on) { m_allSelected = on; }
    int initial_cursor_width() const { return m_initialCursorWidth; }
    void set_initial_cursor_width(int width) { m_initialCursorWidth = width; }
    int minimum_height() const { return m_minimumHeight; }
    void set_minimum_height(int height) { m_minimumHeight = height; }

    bool m_allSelected = false;
    bool m_clearFocusWhenReturnPressed = false;
    int m_initialCursorWidth = 1;
    bool m_isModified = false;
    int m_minimumHeight = 0;
    int m_minimumLineNumber = 3;
    Mode m_mode = Normal;
};

} // namespace rkBase
