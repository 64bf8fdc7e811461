#pragma once

#include <QPushButton>

class JoypadDialog;

// A tool-bar button that pops a navigation pad up while the mouse is over it
// and passes the pad's signals on.
class JoypadPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit JoypadPushButton(QWidget* parent = nullptr);
    ~JoypadPushButton() override;

    JoypadDialog* dialog() const { return m_dialog; }

signals:
    void rotate_north();
    void rotate_east();
    void rotate_south();
    void rotate_west();
    void north();
    void east();
    void south();
    void west();
    void map_view();

protected:
    void enterEvent(QEvent* event) override;

private:
    // A child of the button's parent, so that it pops up over the window;
    // without a parent the button deletes it.
    JoypadDialog* m_dialog;
};
