#pragma once

#include <QGraphicsObject>
#include <QPointF>

#include <vector>

namespace rkBase {

// A round dial drawn in a graphics scene: a needle that the user turns with the
// mouse, the arrow and page keys or the step slots, over a face whose white part
// shows the directions the current mode allows. The needle's direction (the
// angle) is held in degrees counter-clockwise as seen on screen: 0 right, 90 up,
// 180 left, 270 down. Each mode turns it into a geological value through a
// piecewise-linear table over the four quadrants of the circle: azimuths run
// clockwise from north (up), dips and plunges are positive downwards, and a
// needle turned into a direction the mode does not use snaps back to the
// nearest allowed one. The item keeps its pixel size whatever the view's scale.
class QRKAngleDialGraphicsItem : public QGraphicsObject
{
    Q_OBJECT

public:
    enum Mode
    {
        RightDipMode = 0,
        LeftDipMode = 1,
        RightApexMode = 2,
        LeftApexMode = 3,
        LeftDipModePosRange = 4,
        RightDipModePosRange = 5,
        DipMode = 6,
        AzimuthMode = 7,
        ShearVectorMode = 8,
        ShearAngleMode = 9,
        TrigMode = 10,
        QtDialMode = 11,
        Deviation2DMode = 12,
        Deviation3DMode = 13,
        ToleranceMode = 14,
        AnisotropyMode = 15,
        RakeMode = 16,
        NormalMode = TrigMode
    };
    Q_ENUM(Mode)

    explicit QRKAngleDialGraphicsItem(QGraphicsItem* parent = nullptr);

    // The value of the needle's direction in the current mode; 0 where the mode
    // has none.
    double value() const;
    // Puts the needle on the value (no signal). A value the mode cannot show puts
    // the needle at angle 0.
    void setValue(const double& value);

    Mode mode() const { return m_mode; }
    // Stores the mode and puts the needle at the mode's start angle, without
    // snapping and without a signal.
    void setMode(Mode mode);

    // The needle's direction on screen in degrees, counter-clockwise from the right.
    double angle() const { return m_angle; }

    // In DipMode: whether the needle lies on the left (lower left) half.
    bool leftDipDirection() const { return m_leftDipDirection; }
    void setLeftDipDirection(bool left) { m_leftDipDirection = left; }

    // Degrees per arrow key and per step slot, and per page key.
    double singleStep() const { return m_singleStep; }
    void setSingleStep(double step) { m_singleStep = step; }
    double pageStep() const { return m_pageStep; }
    void setPageStep(double step) { m_pageStep = step; }

    // Radius of the dial in pixels.
    int pixelSize() const { return m_pixelSize; }
    void setPixelSize(int pixels);

    // Half-angle in degrees of the two wedges drawn in ToleranceMode.
    double toleranceValue() const { return m_toleranceValue; }
    void setToleranceValue(const double& degrees);
    // The height-to-width ratio of the ellipse drawn in AnisotropyMode and its
    // direction as a value of the mode.
    void setAnisotropyRatioAndAngle(double ratio, double value);
    // Samples drawn as diameters in AnisotropyMode: x a length, y a direction in
    // degrees. Lengths are scaled so that the longest reaches nine tenths of the radius.
    void setAnisotropySamples(const std::vector<QPointF>& samples, double ratio);
    double anisotropyRatio() const { return m_anisotropyRatio; }
    const std::vector<QPointF>& anisotropySamples() const { return m_anisotropySamples; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    // One single step clockwise.
    void nextStep();
    // One single step counter-clockwise.
    void previousStep();

signals:
    // A change made by the user (mouse, keys, steps), with the new value.
    void valueChanged(double value);
    // The mouse button was released on the dial.
    void chordReleased();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Folds the angle into [0, 360] and moves it out of the directions the mode
    // does not use.
    void snap();
    // Snaps, redraws every view of the scene and reports the new value.
    void finishUserChange();
    void pointNeedleAt(const QPointF& itemPosition);

    int m_pixelSize = 10;
    double m_angle = 90.0;
    bool m_leftDipDirection = false;
    double m_singleStep = 1.0;
    double m_pageStep = 10.0;
    double m_toleranceValue = 20.0;
    std::vector<QPointF> m_anisotropySamples;
    double m_anisotropyRatio = 0.8;
    Mode m_mode = AzimuthMode;
};

} // namespace rkBase
