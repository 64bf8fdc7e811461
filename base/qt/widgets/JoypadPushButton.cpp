#include "base/qt/widgets/JoypadPushButton.h"

#include "base/qt/widgets/Joypad.h"
#include "base/qt/widgets/JoypadDialog.h"

JoypadPushButton::JoypadPushButton(QWidget* parent)
    : QPushButton(parent)
    , m_dialog(new JoypadDialog(parent))
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setText(QString());
    setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/joypad.png")));
    Joypad* pad = m_dialog->joypad();
    connect(pad, &Joypad::rotate_north, this, &JoypadPushButton::rotate_north);
    connect(pad, &Joypad::rotate_east, this, &JoypadPushButton::rotate_east);
    connect(pad, &Joypad::rotate_south, this, &JoypadPushButton::rotate_south);
    connect(pad, &Joypad::rotate_west, this, &JoypadPushButton::rotate_west);
    connect(pad, &Joypad::north, this, &JoypadPushButton::north);
    connect(pad, &Joypad::east, this, &JoypadPushButton::east);
    connect(pad, &Joypad::south, this, &JoypadPushButton::south);
    connect(pad, &Joypad::west, this, &JoypadPushButton::west);
    connect(pad, &Joypad::map_view, this, &JoypadPushButton::map_view);
}

JoypadPushButton::~JoypadPushButton()
{
    if (!m_dialog->parent())
        delete m_dialog;
}

void JoypadPushButton::enterEvent(QEvent* event)
{
    m_dialog->show();
    const QPoint centre = mapToGlobal(QPoint(10, 10));
    m_dialog->move(centre - QRect(0, 0, m_dialog->width(), m_dialog->height()).center());
    QPushButton::enterEvent(event);
}
