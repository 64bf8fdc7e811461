#include "base/qt/valuewidgets/QNumberLineEditWithSliderLabels.h"

#include <QAbstractSlider>

#include <algorithm>

QNumberLineEditWithSliderLabels::QNumberLineEditWithSliderLabels(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    connect(m_slider, &QAbstractSlider::actionTriggered, this,
        &QNumberLineEditWithSliderLabels::slot_actionTriggered);
    connect(
        m_slider, &QAbstractSlider::valueChanged, this, &QNumberLineEditWithSliderLabels::slot_valueChanged);
    connect(m_slider, &QAbstractSlider::sliderReleased, this,
        &QNumberLineEditWithSliderLabels::slot_sliderReleased);
    connect(m_slider, &QNumberLineSlider::wheelMove, this, &QNumberLineEditWithSliderLabels::slot_wheelMove);
    connect(
        m_edit, &QLineEdit::editingFinished, this, &QNumberLineEditWithSliderLabels::slot_editingFinished);
}

void QNumberLineEditWithSliderLabels::set_format(int precision, int upper, int lower)
{
    m_edit->set_format(precision, upper, lower);
}

void QNumberLineEditWithSliderLabels::set_format(int upper, int lower)
{
    m_edit->set_format(upper, lower);
}

void QNumberLineEditWithSliderLabels::set_format(int precision)
{
    m_edit->set_format(precision);
}

void QNumberLineEditWithSliderLabels::set_range(double a, double b)
{
    m_minimum = a;
    m_maximum = std::max(a, b);
    set_value(m_edit->double_value());
}

void QNumberLineEditWithSliderLabels::set_value(double value)
{
    m_edit->set_value(std::clamp(value, m_minimum, m_maximum));
    followValue();
}

void QNumberLineEditWithSliderLabels::set_value(float value)
{
    set_value(static_cast<double>(value));
}

void QNumberLineEditWithSliderLabels::set_value(int value)
{
    set_value(static_cast<double>(value));
}

int QNumberLineEditWithSliderLabels::int_value()
{
    return m_edit->int_value();
}

float QNumberLineEditWithSliderLabels::float_value()
{
    return m_edit->float_value();
}

double QNumberLineEditWithSliderLabels::double_value()
{
    return m_edit->double_value();
}

void QNumberLineEditWithSliderLabels::setReadOnly(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
}

void QNumberLineEditWithSliderLabels::set_left_label(const QString& text)
{
    m_left_label->setText(text);
}

void QNumberLineEditWithSliderLabels::set_right_label(const QString& text)
{
    m_right_label->setText(text);
}

void QNumberLineEditWithSliderLabels::followValue()
{
    m_slider->setValue(m_slider->positionForValue(m_edit->double_value(), m_minimum, m_maximum));
}

void QNumberLineEditWithSliderLabels::editFromSlider(int position)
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

void QNumberLineEditWithSliderLabels::slot_actionTriggered(int action)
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

void QNumberLineEditWithSliderLabels::slot_valueChanged(int value)
{
    editFromSlider(value);
}

void QNumberLineEditWithSliderLabels::slot_sliderReleased()
{
    m_pendingAction = 2;
    editFromSlider(m_slider->value());
    emit editingFinished();
}

void QNumberLineEditWithSliderLabels::slot_wheelMove()
{
    m_pendingAction = 5;
    editFromSlider(m_slider->value());
    emit editingFinished();
}

void QNumberLineEditWithSliderLabels::slot_editingFinished()
{
    const double value = m_edit->double_value();
    if (value < m_minimum)
        m_edit->set_value(m_minimum);
    else if (value > m_maximum)
        m_edit->set_value(m_maximum);
    followValue();
    emit editingFinished();
}
