#pragma once

#include <QDialog>

class Joypad;

// A popup that holds a navigation pad and hides when the mouse leaves it.
class JoypadDialog : public QDialog
{
    Q_OBJECT

public:
    explicit JoypadDialog(QWidget* parent = nullptr);

    Joypad* joypad() const { return m_joypad; }

protected:
    void leaveEvent(QEvent* event) override;

private:
    Joypad* m_joypad;
};
