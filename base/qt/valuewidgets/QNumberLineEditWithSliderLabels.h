#pragma once

#include <QWidget>

#include "base/qt/ui_QNumberLineEditWithSliderLabels.h"

// A real value that can be typed into a number edit or dragged with the slider
// above a label at each of its ends. The slider spans [minimum, maximum] over its positions (0 to 99);
// only the user's slider actions write back into the edit: a drag or a single
// step reports valueChanged on every position, a page step, a release and a wheel
// turn report editingFinished. Values set by program never signal.
class QNumberLineEditWithSliderLabels : public QWidget, public Ui::QNumberLineEditWithSliderLabels
{
    Q_OBJECT

public:
    explicit QNumberLineEditWithSliderLabels(QWidget* parent = nullptr);

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }

    virtual void set_format(int precision, int upper, int lower);
    virtual void set_format(int upper, int lower);
    virtual void set_format(int precision);
    // The minimum is a, the maximum the larger of a and b; the value is set again,
    // clamped to the new range.
    virtual void set_range(double a, double b);
    // The value clamped to the range; no signal.
    virtual void set_value(double value);
    virtual void set_value(float value);
    virtual void set_value(int value);
    virtual int int_value();
    virtual float float_value();
    virtual double double_value();
    virtual void setReadOnly(bool readOnly);
    virtual void set_left_label(const QString& text);
    virtual void set_right_label(const QString& text);

signals:
    void valueChanged(double value);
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

    int m_pendingAction = 0; // what the slider's next position change means
    double m_maximum = 1.0;
    double m_minimum = 0.0;
};
