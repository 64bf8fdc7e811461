#include "readers/gui/SegyButtonGroup.h"

#include <QAbstractButton>

namespace CNSegyDlgPrivate {

ButtonGroup::ButtonGroup(std::initializer_list<QAbstractButton*> buttons, QObject* parent)
    : QButtonGroup(parent)
{
    int id = 0;
    for (QAbstractButton* button : buttons) {
        addButton(button, id++);
        connect(button, &QAbstractButton::toggled, this, qOverload<bool>(&ButtonGroup::buttonToggled));
    }
}

void ButtonGroup::buttonToggled(bool on)
{
    auto* button = qobject_cast<QAbstractButton*>(sender());
    if (on && button != nullptr)
        emit buttonToggled(id(button));
}

} // namespace CNSegyDlgPrivate
