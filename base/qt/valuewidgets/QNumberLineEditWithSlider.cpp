#include "base/qt/valuewidgets/QNumberLineEditWithSlider.h"

#include <QAbstractSlider>

#include <algorithm>

QNumberLineEditWithSlider::QNumberLineEditWithSlider(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    connect(
        m_slider, &QAbstractSlider::actionTriggered, this, &QNumberLineEditWithSlider::slot_actionTriggered);
    connect(m_slider, &QAbstractSlider::valueChanged, this, &QNumberLineEditWithSlider::slot_valueChanged);
    connect(
        m_slider, &QAbstractSlider::sliderReleased, this, &QNumberLineEditWithSlider::slot_sliderReleased);
    connect(m_slider, &QNumberLineSlider::wheelMove, this, &QNumberLineEditWithSlider::slot_wheelMove);
    connect(m_edit, &QLineEdit::editingFinished, this, &QNumberLineEditWithSlider::slot_editingFinished);
    connect(m_slider, &QNumberLineSlider::focus, this, &QNumberLineEditWithSlider::slot_focus);
    connect(m_edit, &QNumberLineEdit::focus, this, &QNumberLineEditWithSlider::slot_focus);
    setFocusPolicy(Qt::StrongFocus);
}

void QNumberLineEditWithSlider::set_format(int precision, int upper, int lower)
{
    m_edit->set_format(precision, upper, lower);
}

void QNumberLineEditWithSlider::set_format(int upper, int lower)
{
    m_edit->set_format(upper, lower);
}

void QNumberLineEditWithSlider::set_format(int precision)
{
    m_edit->set_format(precision);
}

void QNumberLineEditWithSlider::set_range(double a, double b)
{
    m_minimum = a;
    m_maximum = std::max(a, b);
    const double current = m_edit->double_value();
    if (current < m_minimum)
        set_value(m_minimum);
    else if (current > m_maximum)
        set_value(m_maximum);
}

void QNumberLineEditWithSlider::set_value(double value)
{
    m_edit->set_value(std::clamp(value, m_minimum, m_maximum));
    followValue();
}

void QNumberLineEditWithSlider::set_value(float value)
{
    set_value(static_cast<double>(value));
}

void QNumberLineEditWithSlider::set_value(int value)
{
    set_value(static_cast<double>(value));
}

int QNumberLineEditWithSlider::int_value()
{
    return m_edit->int_value();
}

float QNumberLineEditWithSlider::float_value()
{
    return m_edit->float_value();
}

double QNumberLineEditWithSlider::double_value()
{
    return m_edit->double_value();
}

void QNumberLineEditWithSlider::setReadOnly(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
}

void QNumberLineEditWithSlider::followValue()
{
    m_slider->setValue(m_slider->positionForValue(m_edit->double_value(), m_minimum, m_maximum));
}

void QNumberLineEditWithSlider::editFromSlider(int position)
{
    if (m_pendingAction < 1)
        return; // a position set by program
    const double value = m_slider->valueAtPosition(position, m_minimum, m_maximum);
    m_edit->set_value(value);
    if (m_pendingAction == 1)
        emit valueChanged(value);
    else if (m_pendingAction == 3)
        emit editingFinished();
    m_pendingAction = 0;
}

void QNumberLineEditWithSlider::slot_actionTriggered(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderMove:
        m_pendingAction = 1;
        break;
    case QAbstractSlider::SliderPageStepAdd:
    case QAbstractSlider::SliderPageStepSub:
        m_pendingAction = 3;
        break;
    default:
        break;
    }
}

void QNumberLineEditWithSlider::slot_valueChanged(int value)
{
    editFromSlider(value);
}

void QNumberLineEditWithSlider::slot_sliderReleased()
{
    m_pendingAction = 2;
    editFromSlider(m_slider->value());
    emit editingFinished();
}

void QNumberLineEditWithSlider::slot_wheelMove()
{
    m_pendingAction = 5;
    editFromSlider(m_slider->value());
    emit editingFinished();
}

void QNumberLineEditWithSlider::slot_editingFinished()
{
    const double value = m_edit->double_value();
    if (value < m_minimum)
        m_edit->set_value(m_minimum);
    else if (value > m_maximum)
        m_edit->set_value(m_maximum);
    followValue();
    emit editingFinished();
}

void QNumberLineEditWithSlider::slot_focus(bool flag)
{
    emit focus(flag);
}
