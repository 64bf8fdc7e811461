#pragma once

#include <QLineEdit>
#include <QString>

namespace rkBase {

// A line edit that shows a hint in place of its text while it has no focus,
// reports the loss of focus with FocusOut() (the owner reads the typed text
// there, before the hint is put back), remembers whether the user has edited
// it, and can give up the focus when Return is pressed.
//
// A null hint means no hint; an empty but not null hint empties the field on
// every focus loss.
class LineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LineEdit(QWidget* parent = nullptr);
    LineEdit(const QString& text, QWidget* parent);

    // Shown at once when the edit has no focus, else at the next focus loss.
    void SetHint(const QString& hint);

    bool is_modified() const { return m_isModified; }
    void set_clear_focus_when_return_pressed(bool on) { m_clearFocusWhenReturnPressed = on; }

signals:
    void FocusOut();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void SetModifiedToTrue();
    void ClearFocusWhenReturnPressed();

private:
    void setUp();
    const QString& hint() const { return m_hint; }
    void set_hint(const QString& hint) { m_hint = hint; }
    void set_is_modified(bool on) { m_isModified = on; }
    bool clear_focus_when_return_pressed() const { return m_clearFocusWhenReturnPressed; }

    bool m_clearFocusWhenReturnPressed = false;
    bool m_isModified = false;
    QString m_hint;
};

} // namespace rkBase
