#pragma once

#include <QSlider>

// The slider of the number edits: a QSlider that also reports wheel turns (before
// it moves) and focus changes, and maps its positions onto a range of real values.
class QNumberLineSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QNumberLineSlider(QWidget* parent = nullptr);
    QNumberLineSlider(Qt::Orientation orientation, QWidget* parent);

    // The value at slider position `position` when the slider's range spans
    // [a, b], clamped to [a, b]; a when the slider has a single position.
    double valueAtPosition(int position, double a, double b) const;
    // The slider position of value v in [a, b], truncated toward zero and clamped
    // to the slider's range; the first position when [a, b] has no width.
    int positionForValue(double v, double a, double b) const;

signals:
    void wheelMove();
    void focus(bool flag);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
