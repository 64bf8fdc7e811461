#pragma once

#include <QWidget>

class QTimer;

// A small spinning busy indicator: twelve spokes whose brightness runs round
// while it animates. The thickness is the side of the square it draws in.
class QProgressIndicatorSpinning : public QWidget
{
    Q_OBJECT

public:
    enum Thickness
    {
        Small = 10,
        Aqua = 12,
        Default = 16,
        Large = 32
    };

    explicit QProgressIndicatorSpinning(QWidget* parent, int thickness = Default);

    bool isAnimating() const;
    int thickness() const { return m_thickness; }
    // The spoke that is drawn brightest, 0 .. 11.
    int step() const { return m_step; }

    QSize sizeHint() const override;

public slots:
    void animate(bool animate = true);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* m_timer;
    int m_thickness;
    int m_step = 0;
};
