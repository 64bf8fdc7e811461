#include "base/qt/valuewidgets/QRKAngleDialGraphicsItem.h"

#include "base/core/gdfVertex.h"
#include "base/core/rkUtils.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace rkBase {

namespace {

using Mode = QRKAngleDialGraphicsItem::Mode;

// Marks the end of a quadrant that the mode does not use.
constexpr double Unused = 99999.0;
// Interpolations that reach this far come from an unused end.
constexpr double ValueLimit = 1000.0;

// Values at the start and at the end of the quadrants [0, 90], [90, 180],
// [180, 270] and [270, 360] of the needle angle. An unused quadrant that meets a
// used one keeps the used one's value at their common angle, because that angle
// belongs to the lower quadrant.
struct Quadrant
{
    double start;
    double end;
};
using QuadrantTable = std::array<Quadrant, 4>;

const QuadrantTable& quadrants(Mode mode)
{
    static const QuadrantTable rightDip {{{0, -90}, {Unused, Unused}, {Unused, 90}, {90, 0}}};
    static const QuadrantTable leftDip {{{Unused, 90}, {90, 0}, {0, -90}, {Unused, Unused}}};
    static const QuadrantTable leftDipPositive {{{Unused, Unused}, {Unused, 0}, {0, 90}, {Unused, Unused}}};
    static const QuadrantTable rightDipPositive {{{Unused, Unused}, {Unused, Unused}, {Unused, 90}, {90, 0}}};
    static const QuadrantTable dip {{{Unused, Unused}, {Unused, 0}, {0, 90}, {90, 0}}};
    static const QuadrantTable azimuth {{{90, 0}, {360, 270}, {270, 180}, {180, 90}}};
    static const QuadrantTable shearVector {{{0, 90}, {-90, 0}, {Unused, Unused}, {Unused, Unused}}};
    static const QuadrantTable shearAngle {{{90, 0}, {0, -90}, {Unused, Unused}, {Unused, Unused}}};
    static const QuadrantTable qtDial {{{270, 180}, {180, 90}, {90, 0}, {360, 270}}};
    static const QuadrantTable deviation {{{90, 180}, {-180, -90}, {-90, 0}, {0, 90}}};
    static const QuadrantTable rake {{{Unused, Unused}, {Unused, 180}, {180, 90}, {90, 0}}};

    switch (mode) {
    case QRKAngleDialGraphicsItem::RightDipMode:
    case QRKAngleDialGraphicsItem::RightApexMode:
        return rightDip;
    case QRKAngleDialGraphicsItem::LeftDipMode:
    case QRKAngleDialGraphicsItem::LeftApexMode:
        return leftDip;
    case QRKAngleDialGraphicsItem::LeftDipModePosRange:
        return leftDipPositive;
    case QRKAngleDialGraphicsItem::RightDipModePosRange:
        return rightDipPositive;
    case QRKAngleDialGraphicsItem::DipMode:
        return dip;
    case QRKAngleDialGraphicsItem::ShearVectorMode:
        return shearVector;
    case QRKAngleDialGraphicsItem::ShearAngleMode:
        return shearAngle;
    case QRKAngleDialGraphicsItem::QtDialMode:
        return qtDial;
    case QRKAngleDialGraphicsItem::Deviation2DMode:
    case QRKAngleDialGraphicsItem::Deviation3DMode:
        return deviation;
    case QRKAngleDialGraphicsItem::RakeMode:
        return rake;
    case QRKAngleDialGraphicsItem::AzimuthMode:
    case QRKAngleDialGraphicsItem::TrigMode:
    case QRKAngleDialGraphicsItem::ToleranceMode:
    case QRKAngleDialGraphicsItem::AnisotropyMode:
        break;
    }
    return azimuth;
}

// The needle angle at which setMode puts each mode.
double startAngle(Mode mode)
{
    switch (mode) {
    case QRKAngleDialGraphicsItem::LeftDipMode:
    case QRKAngleDialGraphicsItem::LeftApexMode:
    case QRKAngleDialGraphicsItem::LeftDipModePosRange:
    case QRKAngleDialGraphicsItem::Deviation2DMode:
    case QRKAngleDialGraphicsItem::Deviation3DMode:
        return 180.0;
    case QRKAngleDialGraphicsItem::ShearVectorMode:
    case QRKAngleDialGraphicsItem::ShearAngleMode:
    case QRKAngleDialGraphicsItem::TrigMode:
        return 90.0;
    case QRKAngleDialGraphicsItem::QtDialMode:
        return 270.0;
    default:
        return 0.0;
    }
}

bool within(double angle, double low, double high)
{
    return angle >= low && angle <= high;
}

// Moves an angle inside [low, high] (bounds inclusive) to `to`.
void snapRange(double& angle, double low, double high, double to)
{
    if (within(angle, low, high))
        angle = to;
}

// The part of the face that the mode allows.
enum class Face
{
    Full,
    RightHalf,
    LeftHalf,
    UpperHalf,
    LowerHalf,
    UpperRightQuarter,
    UpperLeftQuarter,
    LowerLeftQuarter,
    LowerRightQuarter
};

Face activeFace(Mode mode)
{
    switch (mode) {
    case QRKAngleDialGraphicsItem::RightDipMode:
    case QRKAngleDialGraphicsItem::Deviation3DMode:
        return Face::RightHalf;
    case QRKAngleDialGraphicsItem::LeftDipMode:
        return Face::LeftHalf;
    case QRKAngleDialGraphicsItem::RightApexMode:
        return Face::UpperRightQuarter;
    case QRKAngleDialGraphicsItem::LeftApexMode:
        return Face::UpperLeftQuarter;
    case QRKAngleDialGraphicsItem::LeftDipModePosRange:
        return Face::LowerLeftQuarter;
    case QRKAngleDialGraphicsItem::RightDipModePosRange:
        return Face::LowerRightQuarter;
    case QRKAngleDialGraphicsItem::DipMode:
    case QRKAngleDialGraphicsItem::RakeMode:
        return Face::LowerHalf;
    case QRKAngleDialGraphicsItem::ShearVectorMode:
    case QRKAngleDialGraphicsItem::ShearAngleMode:
        return Face::UpperHalf;
    default:
        return Face::Full;
    }
}

// A filled sector of radius `radius` from `start` over `span` (radians, item
// coordinates with y downwards).
void drawWedge(QPainter& painter, double radius, double start, double span)
{
    QPolygonF polygon;
    polygon << QPointF(0, 0);
    for (int k = 0; k <= 16; ++k) {
        const double a = start + k * span / 16.0;
        polygon << QPointF(std::cos(a) * radius, std::sin(a) * radius);
    }
    polygon << QPointF(0, 0);
    painter.drawPolygon(polygon, Qt::OddEvenFill);
}

const QColor WedgeColour(112, 162, 255);

} // namespace

QRKAngleDialGraphicsItem::QRKAngleDialGraphicsItem(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    setFlags(ItemIsFocusable | ItemIgnoresTransformations);
}

double QRKAngleDialGraphicsItem::value() const
{
    const QuadrantTable& table = quadrants(m_mode);
    for (int i = 0; i < 4; ++i) {
        const double a = 90.0 * i;
        const double b = a + 90.0;
        if (!within(m_angle, a, b))
            continue;
        const double v = ((m_angle - a) / 90.0) * table[i].end - ((m_angle - b) / 90.0) * table[i].start;
        return (v < -ValueLimit || v > ValueLimit) ? 0.0 : v;
    }
    return 0.0;
}

void QRKAngleDialGraphicsItem::setValue(const double& value)
{
    double v = value;
    if ((m_mode == TrigMode || m_mode == QtDialMode) && v < 0.0)
        v += 360.0;
    if (v >= 360.0 || v <= -360.0)
        v = 0.0;

    m_angle = 0.0;
    const QuadrantTable& table = quadrants(m_mode);
    for (int i = 0; i < 4; ++i) {
        const Quadrant& q = table[i];
        if (q.start == Unused || q.end == Unused)
            continue;
        if (within(v, std::min(q.start, q.end), std::max(q.start, q.end))) {
            m_angle = 90.0 * i + 90.0 * (v - q.start) / (q.end - q.start);
            break;
        }
    }
    // Both lower quarters hold the same dips; the flag tells which side is meant.
    if (m_mode == DipMode && !m_leftDipDirection && within(m_angle, 180.0, 270.0))
        m_angle = 540.0 - m_angle;
    snap();
    update();
}

void QRKAngleDialGraphicsItem::setMode(Mode mode)
{
    m_mode = mode;
    m_angle = startAngle(mode);
    update();
}

void QRKAngleDialGraphicsItem::setPixelSize(int pixels)
{
    prepareGeometryChange();
    m_pixelSize = pixels;
}

void QRKAngleDialGraphicsItem::setToleranceValue(const double& degrees)
{
    m_toleranceValue = degrees;
    update();
}

void QRKAngleDialGraphicsItem::setAnisotropyRatioAndAngle(double ratio, double value)
{
    m_anisotropyRatio = ratio;
    setValue(value);
}

void QRKAngleDialGraphicsItem::setAnisotropySamples(const std::vector<QPointF>& samples, double ratio)
{
    m_anisotropyRatio = ratio;
    m_anisotropySamples = samples;
    update();
}

void QRKAngleDialGraphicsItem::nextStep()
{
    m_angle -= m_singleStep;
    finishUserChange();
}

void QRKAngleDialGraphicsItem::previousStep()
{
    m_angle += m_singleStep;
    finishUserChange();
}

void QRKAngleDialGraphicsItem::snap()
{
    if (m_angle > 360.0)
        m_angle -= 360.0;
    if (m_angle < 0.0)
        m_angle += 360.0;

    switch (m_mode) {
    case RightDipMode:
        snapRange(m_angle, 90, 180, 90);
        snapRange(m_angle, 180, 270, 270);
        break;
    case LeftDipMode:
        snapRange(m_angle, 270, 360, 270);
        snapRange(m_angle, 0, 90, 90);
        break;
    case RightApexMode:
        snapRange(m_angle, 90, 180, 90);
        snapRange(m_angle, 180, 360, 0);
        break;
    case LeftApexMode:
        snapRange(m_angle, 0, 90, 90);
        snapRange(m_angle, 180, 360, 180);
        break;
    case LeftDipModePosRange:
        snapRange(m_angle, 0, 180, 180);
        snapRange(m_angle, 270, 360, 270);
        break;
    case RightDipModePosRange:
        snapRange(m_angle, 0, 180, 0);
        snapRange(m_angle, 180, 270, 270);
        break;
    case DipMode:
        snapRange(m_angle, 0, 90, 0);
        snapRange(m_angle, 90, 180, 180);
        m_leftDipDirection = within(m_angle, 180, 270);
        break;
    case ShearVectorMode:
    case ShearAngleMode:
        snapRange(m_angle, 180, 270, 180);
        snapRange(m_angle, 270, 360, 0);
        break;
    case RakeMode:
        snapRange(m_angle, 0, 90, 0);
        snapRange(m_angle, 90, 180, 180);
        break;
    default:
        break;
    }
}

void QRKAngleDialGraphicsItem::finishUserChange()
{
    snap();
    update();
    if (QGraphicsScene* s = scene()) {
        for (QGraphicsView* view : s->views())
            view->viewport()->update();
    }
    emit valueChanged(value());
}

void QRKAngleDialGraphicsItem::pointNeedleAt(const QPointF& p)
{
    const double d = std::hypot(p.x(), p.y());
    if (d < 5e-9)
        return;
    const double a = std::round(rkUtils::acos(p.x() / d) * GDF_RADIANStoDEGREES);
    // Item y runs downwards: a point below the centre lies clockwise of the right.
    m_angle = p.y() >= 0.0 ? 360.0 - a : a + 360.0;
    snap();
}

void QRKAngleDialGraphicsItem::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        m_angle += m_singleStep;
        break;
    case Qt::Key_Down:
        m_angle -= m_singleStep;
        break;
    case Qt::Key_PageUp:
        m_angle += m_pageStep;
        break;
    case Qt::Key_PageDown:
        m_angle -= m_pageStep;
        break;
    default:
        break;
    }
    event->accept();
    finishUserChange();
}

void QRKAngleDialGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Accepted, so that the dial receives the drag and the release.
    event->accept();
    pointNeedleAt(event->pos());
    finishUserChange();
}

void QRKAngleDialGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    pointNeedleAt(event->pos());
    finishUserChange();
}

void QRKAngleDialGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    emit chordReleased();
}

QRectF QRKAngleDialGraphicsItem::boundingRect() const
{
    const double extent = m_pixelSize + 3;
    return QRectF(-extent, -extent, 2 * extent, 2 * extent);
}

void QRKAngleDialGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    const int r = m_pixelSize;
    QPalette palette = QApplication::palette();
    if (auto* view = qobject_cast<QGraphicsView*>(widget ? widget->parentWidget() : nullptr))
        palette = view->palette();
    else if (scene())
        palette = scene()->palette();

    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);

    const QRect face(-(r + 1), -(r + 1), 2 * (r + 1) + 1, 2 * (r + 1) + 1);
    painter->setPen(QPen(palette.color(QPalette::Dark), 1, Qt::DashLine, Qt::RoundCap, Qt::BevelJoin));
    painter->setBrush(palette.color(QPalette::Window));
    painter->drawEllipse(face);

    if (isEnabled())
        painter->setBrush(Qt::white);
    painter->setPen(QPen(palette.color(QPalette::Dark), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double quarter = M_PI / 2.0;
    switch (activeFace(m_mode)) {
    case Face::Full:
        painter->drawEllipse(face);
        break;
    case Face::RightHalf:
        painter->drawChord(face, 270 * 16, 180 * 16);
        break;
    case Face::LeftHalf:
        painter->drawChord(face, 90 * 16, 180 * 16);
        break;
    case Face::LowerHalf:
        painter->drawChord(face, 180 * 16, 180 * 16);
        break;
    case Face::UpperHalf:
        painter->drawChord(face, 0, 180 * 16);
        break;
    case Face::UpperRightQuarter:
        drawWedge(*painter, r + 1, qDegreesToRadians(270.0), quarter);
        break;
    case Face::UpperLeftQuarter:
        drawWedge(*painter, r + 1, qDegreesToRadians(180.0), quarter);
        break;
    case Face::LowerLeftQuarter:
        drawWedge(*painter, r + 1, qDegreesToRadians(90.0), quarter);
        break;
    case Face::LowerRightQuarter:
        drawWedge(*painter, r + 1, qDegreesToRadians(360.0), quarter);
        break;
    }

    // The needle's direction in item coordinates, whose y runs downwards.
    const double u = qDegreesToRadians(360.0 - m_angle);

    if (m_mode == ToleranceMode) {
        painter->setPen(WedgeColour);
        painter->setBrush(WedgeColour);
        const double t = qDegreesToRadians(m_toleranceValue);
        drawWedge(*painter, r + 1, u - t, 2 * t);
        drawWedge(*painter, r + 1, u + M_PI - t, 2 * t);
    } else if (m_mode == AnisotropyMode) {
        painter->setPen(Qt::blue);
        painter->setBrush(WedgeColour);
        const double a = 0.9 * r;
        const double width = 2 * a + 1;
        const double height = width * m_anisotropyRatio;
        painter->rotate(-m_angle);
        painter->drawEllipse(QRectF(-width / 2, -height / 2, width, height));
        painter->rotate(m_angle);

        painter->setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        double longest = 0.0;
        for (const QPointF& sample : m_anisotropySamples)
            longest = std::max(longest, sample.x());
        // Without a positive length there is no scale; only the ellipse is drawn.
        if (longest > 0.0) {
            for (const QPointF& sample : m_anisotropySamples) {
                const double t = qDegreesToRadians(sample.y());
                const QPointF tip = QPointF(std::cos(t), std::sin(t)) * (a * sample.x() / longest);
                painter->drawLine(QPointF(0, 0), tip);
                painter->drawLine(QPointF(0, 0), -tip);
            }
        }
        return;
    }

    painter->setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter->drawLine(QPointF(0, 0), QPointF(std::cos(u), std::sin(u)) * (r + 4));
}

} // namespace rkBase
