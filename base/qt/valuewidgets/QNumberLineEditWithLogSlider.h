#pragma once

#include <QString>
#include <QWidget>

#include "base/qt/ui_QNumberLineEditWithLogSlider.h"

// A positive real value set through its exponent: the edit and the slider hold
// the exponent e, the value is base^e, shown after the edit as "=" value and units.
// The base (10 unless set) must be positive and other than 1; values of zero or
// below, which have no logarithm, give the lowest exponent. Like the linear number
// edits, only the user's slider actions write back into the edit, and
// valueChanged carries the exponent.
class QNumberLineEditWithLogSlider : public QWidget, public Ui::QNumberLineEditWithLogSlider
{
    Q_OBJECT

public:
    explicit QNumberLineEditWithLogSlider(QWidget* parent = nullptr);

    double base() const { return m_base; }
    double minimumExponent() const { return m_minimumExponent; }
    double maximumExponent() const { return m_maximumExponent; }
    const QString& units() const { return m_units; }

    virtual void set_format(int precision, int upper, int lower);
    virtual void set_format(int upper, int lower);
    virtual void set_format(int precision);
    // Whole exponents from a to the larger of a and b, one slider step each; the
    // value is kept where the new range allows it.
    virtual void set_int_range(int a, int b);
    // Exponents from a to the larger of a and b over 100 slider steps; the value
    // is kept where the new range allows it.
    virtual void set_float_range(double a, double b);
    // A new base that keeps the value; a base of zero or below, or of 1, is refused.
    virtual void set_power(double base);
    virtual void set_power(int base);
    // The exponent of the value, clamped to the exponent range; no signal.
    virtual void set_value(double value);
    virtual void set_value(float value);
    virtual void set_value(int value);
    virtual int int_value();
    virtual float float_value();
    // base^(the edit's exponent)
    virtual double double_value();
    virtual void set_units(const QString& units);

signals:
    void valueChanged(double exponent);
    void editingFinished();

private slots:
    void slot_editingFinished();
    void slot_actionTriggered(int action);
    void slot_valueChanged(int value);
    void slot_sliderReleased();
    void slot_wheelMove();

private:
    void followValue();
    void editFromSlider(int position);
    void renewPowerLabel();
    void renewValueLabel();
    // Keeps the value while the exponent range changes.
    void applyRange();

    bool m_integerBase = false;
    bool m_integerRange = false;
    int m_pendingAction = 0; // what the slider's next position change means
    double m_base = 10.0;
    double m_maximumExponent = 1.0;
    double m_minimumExponent = 0.0;
    QString m_units;
};
