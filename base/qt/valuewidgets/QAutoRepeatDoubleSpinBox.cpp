#include "base/qt/valuewidgets/QAutoRepeatDoubleSpinBox.h"

#include <QTimerEvent>

namespace rkBase {

QAutoRepeatDoubleSpinBox::QAutoRepeatDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
}

void QAutoRepeatDoubleSpinBox::setAllowAutoRepeat(bool allow)
{
    m_allowAutoRepeat = allow;
    emit allowAutoRepeatChanged(allow);
}

void QAutoRepeatDoubleSpinBox::timerEvent(QTimerEvent* event)
{
    if (m_allowAutoRepeat)
        QAbstractSpinBox::timerEvent(event);
    else
        event->accept();
}

} // namespace rkBase
