#include "base/qt/valuewidgets/QNumberLineSlider.h"

#include <QFocusEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

QNumberLineSlider::QNumberLineSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
}

QNumberLineSlider::QNumberLineSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

double QNumberLineSlider::valueAtPosition(int position, double a, double b) const
{
    const int s0 = minimum();
    const int s1 = maximum();
    if (s1 == s0)
        return a;
    const double v = a + (b - a) / (s1 - s0) * (position - s0);
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

int QNumberLineSlider::positionForValue(double v, double a, double b) const
{
    const int s0 = minimum();
    const int s1 = maximum();
    // A range without width, or a value that is not a number, has no place on the
    // slider; dividing by the width would give no position at all.
    if (!(b - a > 0.0) || std::isnan(v))
        return s0;
    const double p = s0 + (s1 - s0) / (b - a) * (v - a);
    return static_cast<int>(std::clamp(p, static_cast<double>(s0), static_cast<double>(s1)));
}

void QNumberLineSlider::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    const int turn = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    if (turn != 0 && !signalsBlocked())
        emit wheelMove();
    QAbstractSlider::wheelEvent(event);
}

void QNumberLineSlider::focusInEvent(QFocusEvent* event)
{
    if (event->gotFocus() && !signalsBlocked())
        emit focus(true);
    QWidget::focusInEvent(event);
}

void QNumberLineSlider::focusOutEvent(QFocusEvent* event)
{
    if (event->lostFocus() && !signalsBlocked())
        emit focus(false);
    QWidget::focusOutEvent(event);
}
