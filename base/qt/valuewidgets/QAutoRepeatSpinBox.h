#pragma once

#include <QSpinBox>

namespace rkBase {

// A spin box whose arrow buttons and arrow keys step once per click or press
// unless auto-repeat is allowed: holding a button then repeats the step as in
// a plain QSpinBox. Off by default, so that a held button cannot run a value
// away while a slow view redraws after each step.
class QAutoRepeatSpinBox : public QSpinBox
{
    Q_OBJECT
    Q_PROPERTY(
        bool allowAutoRepeat READ allowAutoRepeat WRITE setAllowAutoRepeat NOTIFY allowAutoRepeatChanged)

public:
    explicit QAutoRepeatSpinBox(QWidget* parent = nullptr);

    bool allowAutoRepeat() const { return m_allowAutoRepeat; }
    // Emits allowAutoRepeatChanged on every call, also when unchanged.
    void setAllowAutoRepeat(bool allow);

signals:
    void allowAutoRepeatChanged(bool allow);

protected:
    // The repetition of a held button runs on the base class's timers; without
    // permission their events are swallowed.
    void timerEvent(QTimerEvent* event) override;

private:
    bool m_allowAutoRepeat = false;
};

} // namespace rkBase
