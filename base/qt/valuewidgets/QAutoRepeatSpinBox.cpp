#include "base/qt/valuewidgets/QAutoRepeatSpinBox.h"

#include <QTimerEvent>

namespace rkBase {

QAutoRepeatSpinBox::QAutoRepeatSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
}

void QAutoRepeatSpinBox::setAllowAutoRepeat(bool allow)
{
    m_allowAutoRepeat = allow;
    emit allowAutoRepeatChanged(allow);
}

void QAutoRepeatSpinBox::timerEvent(QTimerEvent* event)
{
    if (m_allowAutoRepeat)
        QAbstractSpinBox::timerEvent(event);
    else
        event->accept();
}

} // namespace rkBase
