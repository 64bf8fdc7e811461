#include "base/qt/widgets/JoypadDialog.h"

#include "base/qt/widgets/Joypad.h"

#include <QGridLayout>

JoypadDialog::JoypadDialog(QWidget* parent)
    : QDialog(parent, Qt::Popup)
    , m_joypad(new Joypad(this))
{
    setFocusPolicy(Qt::StrongFocus);
    m_joypad->setMinimumSize(38, 38);
    m_joypad->setMode(Joypad::Default);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_joypad);
}

void JoypadDialog::leaveEvent(QEvent* event)
{
    hide();
    QDialog::leaveEvent(event);
}
