#include "base/qt/gps/QSatelliteWidget.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr double kHalfSqrt2 = 0.7071067811865476;
constexpr double kDegreesToRadians = 0.017453292519943295;
const QColor kEnabledRose(36, 25, 255);
const QColor kDisabledRose(175, 175, 175);

} // namespace

QSatelliteWidget::QSatelliteWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

void QSatelliteWidget::updateSatellites(const GPSPosition& position)
{
    m_satellites.clear();
    for (const GPSPosition::Satellite& satellite : position.satellites())
        m_satellites.append(satellite);
    update();
}

QColor QSatelliteWidget::signalColour(int snr)
{
    if (snr < 0)
        return QColor(128, 128, 128);
    if (snr <= 7)
        return QColor(255, 2, 32);
    if (snr <= 16)
        return QColor(255, 106, 0);
    if (snr <= 25)
        return QColor(255, 216, 0);
    if (snr <= 34)
        return QColor(182, 255, 0);
    return QColor(0, 255, 33);
}

QPointF QSatelliteWidget::skyPosition(
    const QPointF& centre, double radiusX, double radiusY, int azimuthDegrees, int elevationDegrees)
{
    // A sky plot looks up: the zenith (90 degrees) is the centre and the
    // horizon (0 degrees) the outer ellipse.
    const double alpha = azimuthDegrees * kDegreesToRadians;
    const double distance = (90.0 - elevationDegrees) / 90.0;
    return QPointF(
        centre.x() + std::sin(alpha) * radiusX * distance, centre.y() - std::cos(alpha) * radiusY * distance);
}

void QSatelliteWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawCompass(painter);
    if (isEnabled())
        drawSatellites(painter);
}

bool QSatelliteWidget::compassPosition(QPointF& centre, double& radiusX, double& radiusY)
{
    const QFontMetrics metrics(font());
    const int wW = metrics.horizontalAdvance(QStringLiteral("W"));
    const int wE = metrics.horizontalAdvance(QStringLiteral("E"));
    const int lineHeight = metrics.height();
    radiusX = (width() - (wE + wW + 4)) / 2.0;
    radiusY = (height() - (2 * lineHeight + 4)) / 2.0;
    if (radiusX >= 0 && radiusY >= 0) {
        centre = QPointF(wW + 2 + radiusX, lineHeight + 2 + radiusY);
        return true;
    }
    radiusX = width() / 2.0;
    radiusY = height() / 2.0;
    centre = QPointF(radiusX, radiusY);
    return false;
}

void QSatelliteWidget::drawCompass(QPainter& painter)
{
    QPointF c;
    double rx = 0;
    double ry = 0;
    const bool labels = compassPosition(c, rx, ry);
    const QColor colour = isEnabled() ? kEnabledRose : kDisabledRose;

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 2));
    painter.drawEllipse(c, rx, ry);
    painter.setPen(QPen(colour, 1));
    painter.drawEllipse(c, rx / 2, ry / 2);

    const QPointF w(c.x() - rx, c.y());
    const QPointF e(c.x() + rx, c.y());
    const QPointF n(c.x(), c.y() - ry);
    const QPointF s(c.x(), c.y() + ry);
    const double dx = rx * kHalfSqrt2;
    const double dy = ry * kHalfSqrt2;
    const QPointF ne(c.x() + dx, c.y() - dy);
    const QPointF nw(c.x() - dx, c.y() - dy);
    const QPointF se(c.x() + dx, c.y() + dy);
    const QPointF sw(c.x() - dx, c.y() + dy);
    painter.drawLine(w, e);
    painter.drawLine(n, s);
    painter.drawLine(sw, ne);
    painter.drawLine(nw, se);
    if (!labels)
        return;

    painter.setPen(isEnabled() ? QColor(Qt::black) : kDisabledRose);
    const QFontMetrics metrics(painter.font());
    const int ascent = metrics.ascent();
    auto text = [&](const QString& label, const QPointF& base) { painter.drawText(base, label); };
    auto width = [&](const QString& label) { return metrics.horizontalAdvance(label); };
    text(QStringLiteral("N"), QPointF(n.x() - width(QStringLiteral("N")) / 2.0, n.y() - 2));
    text(QStringLiteral("S"), QPointF(s.x() - width(QStringLiteral("S")) / 2.0, s.y() + ascent + 2));
    text(QStringLiteral("W"), QPointF(w.x() - width(QStringLiteral("W")) - 2, w.y() + ascent / 2.0));
    text(QStringLiteral("E"), QPointF(e.x() + 2, e.y() + ascent / 2.0));
    text(QStringLiteral("NE"), QPointF(ne.x() + 2, ne.y() - 2));
    text(QStringLiteral("SE"), QPointF(se.x() + 2, se.y() + ascent + 2));
    text(QStringLiteral("NW"), QPointF(nw.x() - width(QStringLiteral("NW")) - 2, nw.y() - 2));
    text(QStringLiteral("SW"), QPointF(sw.x() - width(QStringLiteral("SW")) - 2, sw.y() + ascent + 2));
}

void QSatelliteWidget::drawSatellites(QPainter& painter)
{
    QFont small = font();
    small.setPointSize(8);
    painter.setFont(small);
    const QFontMetrics metrics(small);
    QPointF c;
    double rx = 0;
    double ry = 0;
    compassPosition(c, rx, ry);
    for (const GPSPosition::Satellite& satellite : qAsConst(m_satellites)) {
        painter.setBrush(QBrush(signalColour(satellite.snr), Qt::SolidPattern));
        painter.setPen(QPen(Qt::black, 1));
        const QPointF at = skyPosition(c, rx, ry, satellite.azimuth, satellite.elevation);
        painter.drawEllipse(at, 10, 10);
        const QString number = QString::number(satellite.prn);
        painter.drawText(
            QPointF(at.x() - metrics.horizontalAdvance(number) / 2.0, at.y() + metrics.ascent() / 2.0),
            number);
    }
}
