#pragma once

#include <QWidget>

#include "base/qt/ui_QNumberLineEditWithSlider.h"

// A real value that can be typed into a number edit or dragged with the slider
// beside it. The slider spans [minimum, maximum] over its positions (0 to 99);
// only the user's slider actions write back into the edit: a drag or a single
// step reports valueChanged on every position, a page step, a release and a wheel
// turn report editingFinished. Values set by program never signal.
class QNumberLineEditWithSlider : public QWidget, public Ui::QNumberLineEditWithSlider
{
    Q_OBJECT

public:
    explicit QNumberLineEditWithSlider(QWidget* parent = nullptr);

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }

    virtual void set_format(int precision, int upper, int lower);
    virtual void set_format(int upper, int lower);
    virtual void set_format(int precision);
    // The minimum is a, the maximum the larger of a and b; a value outside the new
    // range is moved into it.
    virtual void set_range(double a, double b);
    // The value clamped to the range; no signal.
    virtual void set_value(double value);
    virtual void set_value(float value);
    virtual void set_value(int value);
    virtual int int_value();
    virtual float float_value();
    virtual double double_value();
    virtual void setReadOnly(bool readOnly);

signals:
    void valueChanged(double value);
    void editingFinished();
    void focus(bool flag);

private slots:
    void slot_editingFinished();
    void slot_actionTriggered(int action);
    void slot_valueChanged(int value);
    void slot_sliderReleased();
    void slot_wheelMove();
    void slot_focus(bool flag);

private:
    void followValue();
    void editFromSlider(int position);

    int m_pendingAction = 0; // what the slider's next position change means
    double m_maximum = 1.0;
    double m_minimum = 0.0;
};
