#include "base/qt/valuewidgets/QNumberLineEditWithLogSlider.h"

#include <QAbstractSlider>

#include <algorithm>
#include <cmath>
#include <limits>

QNumberLineEditWithLogSlider::QNumberLineEditWithLogSlider(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    renewPowerLabel();
    connect(m_slider, &QAbstractSlider::actionTriggered, this,
        &QNumberLineEditWithLogSlider::slot_actionTriggered);
    connect(m_slider, &QAbstractSlider::valueChanged, this, &QNumberLineEditWithLogSlider::slot_valueChanged);
    connect(
        m_slider, &QAbstractSlider::sliderReleased, this, &QNumberLineEditWithLogSlider::slot_sliderReleased);
    connect(m_slider, &QNumberLineSlider::wheelMove, this, &QNumberLineEditWithLogSlider::slot_wheelMove);
    connect(m_edit, &QLineEdit::editingFinished, this, &QNumberLineEditWithLogSlider::slot_editingFinished);
}

void QNumberLineEditWithLogSlider::set_format(int precision, int upper, int lower)
{
    m_edit->set_format(precision, upper, lower);
}

void QNumberLineEditWithLogSlider::set_format(int upper, int lower)
{
    m_edit->set_format(upper, lower);
}

void QNumberLineEditWithLogSlider::set_format(int precision)
{
    m_edit->set_format(precision);
}

void QNumberLineEditWithLogSlider::set_int_range(int a, int b)
{
    m_integerRange = true;
    m_minimumExponent = a;
    m_maximumExponent = std::max(a, b);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setRange(a, std::max(a, b));
    m_slider->setSingleStep(1);
    applyRange();
}

void QNumberLineEditWithLogSlider::set_float_range(double a, double b)
{
    m_integerRange = false;
    m_minimumExponent = a;
    m_maximumExponent = std::max(a, b);
    m_slider->setTickPosition(QSlider::NoTicks);
    m_slider->setRange(0, 100);
    applyRange();
}

void QNumberLineEditWithLogSlider::applyRange()
{
    // The value as it stood; the edit takes its new range first, so that its old
    // one cannot cut the exponent that the new range allows.
    const double value = double_value();
    m_edit->set_range(m_minimumExponent, m_maximumExponent);
    set_value(value);
}

void QNumberLineEditWithLogSlider::set_power(double base)
{
    // Only a positive base other than 1 has logarithms to divide by.
    if (!std::isfinite(base) || base <= 0.0 || base == 1.0)
        return;
    const double value = double_value();
    m_integerBase = false;
    m_base = base;
    renewPowerLabel();
    set_value(value);
}

void QNumberLineEditWithLogSlider::set_power(int base)
{
    if (base <= 0 || base == 1)
        return;
    const double value = double_value();
    m_integerBase = true;
    m_base = base;
    renewPowerLabel();
    set_value(value);
}

void QNumberLineEditWithLogSlider::set_value(double value)
{
    // Zero and negative values have no logarithm; they take the lowest exponent.
    double exponent = m_minimumExponent;
    if (value > 0.0)
        exponent = std::clamp(std::log10(value) / std::log10(m_base), m_minimumExponent, m_maximumExponent);
    m_edit->set_value(exponent);
    followValue();
    renewValueLabel();
}

void QNumberLineEditWithLogSlider::set_value(float value)
{
    set_value(static_cast<double>(value));
}

void QNumberLineEditWithLogSlider::set_value(int value)
{
    set_value(static_cast<double>(value));
}

double QNumberLineEditWithLogSlider::double_value()
{
    return std::pow(m_base, m_edit->double_value());
}

float QNumberLineEditWithLogSlider::float_value()
{
    return static_cast<float>(double_value());
}

int QNumberLineEditWithLogSlider::int_value()
{
    // Kept within int, where the conversion is defined.
    return static_cast<int>(std::clamp(double_value(), static_cast<double>(std::numeric_limits<int>::min()),
        static_cast<double>(std::numeric_limits<int>::max())));
}

void QNumberLineEditWithLogSlider::set_units(const QString& units)
{
    m_units = units;
}

void QNumberLineEditWithLogSlider::renewPowerLabel()
{
    const QString base
        = m_integerBase ? QString::number(static_cast<int>(m_base)) : QString::number(m_base, 'g', 6);
    m_power_label->setText(base + "^");
}

void QNumberLineEditWithLogSlider::renewValueLabel()
{
    m_value_label->setText("=" + QString::number(double_value(), 'g', 6) + m_units);
}

void QNumberLineEditWithLogSlider::followValue()
{
    m_slider->setValue(
        m_slider->positionForValue(m_edit->double_value(), m_minimumExponent, m_maximumExponent));
}

void QNumberLineEditWithLogSlider::editFromSlider(int position)
{
    if (m_pendingAction < 1)
        return; // a position set by program
    const double exponent = m_slider->valueAtPosition(position, m_minimumExponent, m_maximumExponent);
    m_edit->set_value(exponent);
    if (m_pendingAction == 1)
        emit valueChanged(exponent);
    else if (m_pendingAction == 3)
        emit editingFinished();
    m_pendingAction = 0;
}

void QNumberLineEditWithLogSlider::slot_actionTriggered(int action)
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

void QNumberLineEditWithLogSlider::slot_valueChanged(int value)
{
    editFromSlider(value);
    renewValueLabel();
}

void QNumberLineEditWithLogSlider::slot_sliderReleased()
{
    m_pendingAction = 2;
    editFromSlider(m_slider->value());
    renewValueLabel();
    emit editingFinished();
}

void QNumberLineEditWithLogSlider::slot_wheelMove()
{
    m_pendingAction = 5;
    editFromSlider(m_slider->value());
    emit editingFinished();
}

void QNumberLineEditWithLogSlider::slot_editingFinished()
{
    const double exponent = m_edit->double_value();
    if (exponent < m_minimumExponent)
        m_edit->set_value(m_minimumExponent);
    else if (exponent > m_maximumExponent)
        m_edit->set_value(m_maximumExponent);
    followValue();
    renewValueLabel();
    emit editingFinished();
}
