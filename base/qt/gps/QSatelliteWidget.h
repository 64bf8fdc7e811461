#pragma once

#include "base/qt/gps/GPSPosition.h"

#include <QVector>
#include <QWidget>

// A sky plot of the satellites of a GPS position: an ellipse for the sky with
// the compass directions around it, each satellite a disc placed by azimuth
// (clockwise from north, which is up) and elevation (the zenith in the centre,
// the horizon on the ellipse) and coloured by its signal-to-noise ratio.
// Disabled, it shows the rose in grey and no satellites.
class QSatelliteWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QSatelliteWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Takes a copy of the position's satellites and repaints.
    void updateSatellites(const GPSPosition& position);
    const QVector<GPSPosition::Satellite>& satellites() const { return m_satellites; }

    // The fill colour of a satellite with this signal-to-noise ratio (dB).
    static QColor signalColour(int snr);
    // Where a satellite appears, for a rose with this centre and radii.
    static QPointF skyPosition(
        const QPointF& centre, double radiusX, double radiusY, int azimuthDegrees, int elevationDegrees);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The rose's centre and radii; false when the labels do not fit, in which
    // case the rose fills the widget.
    bool compassPosition(QPointF& centre, double& radiusX, double& radiusY);
    void drawCompass(QPainter& painter);
    void drawSatellites(QPainter& painter);

private:
    QVector<GPSPosition::Satellite> m_satellites;
};
