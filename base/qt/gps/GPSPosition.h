#pragma once

#include <QDateTime>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <memory>

// One snapshot of what a GPS receiver reports: the fix and its time, the WGS84
// position as NMEA-style text and as decimal degrees, height, speed, course,
// the dilutions of precision, the satellites in view, and the same position on
// the British National Grid. A plain copyable value without locking; copies
// travel between threads through GPSPositionPtr.
class GPSPosition
{
public:
    // One satellite in view; angles in degrees, signal-to-noise ratio in dB.
    struct Satellite
    {
        int prn = -1;
        int elevation = 0;
        int azimuth = 0;
        int snr = -1;
    };

    enum State
    {
        Connected = 0, // the serial connection is open and the position live
        Disconnected = 1 // no connection (the initial state)
    };

    GPSPosition();
    GPSPosition(const GPSPosition& other);
    GPSPosition& operator=(const GPSPosition& other);

    // Back to the defaults: empty texts, zeros, no satellites, counts and DOPs not reported, state 1.
    void reset();

    const QString& latitudeNMEA() const { return m_latitudeNMEA; }
    const double& latitude() const { return m_latitude; }
    const QString& longitudeNMEA() const { return m_longitudeNMEA; }
    const double& longitude() const { return m_longitude; }
    const double& height() const { return m_height; }
    const double& speed() const { return m_speed; } // km/h
    const double& direction() const { return m_direction; } // degrees, as received
    const double& easting() const { return m_easting; } // National Grid, whole metres
    const double& northing() const { return m_northing; }
    const QString& gridReference() const { return m_gridReference; }
    const QMap<int, Satellite>& satellites() const { return m_satellites; }
    const int& satellitesInView() const { return m_satellitesInView; }
    const int& satellitesInUse() const { return m_satellitesInUse; }
    const double& HDOP() const { return m_HDOP; }
    const double& VDOP() const { return m_VDOP; }
    const double& PDOP() const { return m_PDOP; }
    const bool& fix() const { return m_fix; }
    const QDateTime& time() const { return m_time; }

    void setHeight(double height);
    void setSpeed(double speed);
    void setDirection(double direction);
    void setSatellitesInView(int count);
    void setSatellitesInUse(int count);
    void setHDOP(double dop);
    void setVDOP(double dop);
    void setPDOP(double dop);
    void setFix(bool fix);
    void setTime(const QDateTime& time);
    void setState(State state);

    // Takes latitude and longitude texts of the form degrees, degree sign,
    // decimal minutes, double quote, hemisphere (48°07.038"N), stores them and
    // their decimal degrees, and recomputes the National Grid position.
    void setLatLong(const QString& latitude, const QString& longitude);
    // Inserts or updates one satellite; elevation modulo 90, azimuth modulo 360,
    // ratio clamped to 0..99.
    void setSatellite(int prn, int elevation, int azimuth, int snr);

    // 1 unless the connection is open and both position texts are set.
    int state() const;
    // Fix quality from 0 (no usable fix) through 1 poor, 2 fair, 3 moderate, 4 good to 5 ideal.
    int quality() const;

protected:
    void copy(const GPSPosition& other);
    // WGS84 latitude and longitude (degrees) and height (metres) to OSGB36, then to the grid.
    void transform(double latitude, double longitude, double height);
    // OSGB36 latitude and longitude in degrees to easting and northing.
    void LL2NE(double latitude, double longitude);
    // Meridional arc in metres.
    double Marc(double bF0, double n, double phi0, double phi);
    void NE2NGR(double easting, double northing);

private:
    QString m_latitudeNMEA;
    double m_latitude = 0;
    QString m_longitudeNMEA;
    double m_longitude = 0;
    double m_height = 0;
    double m_speed = 0;
    double m_direction = 0;
    double m_easting = 0;
    double m_northing = 0;
    QString m_gridReference;
    QMap<int, Satellite> m_satellites;
    int m_satellitesInView = -1;
    int m_satellitesInUse = -1;
    double m_HDOP = -1.0;
    double m_VDOP = -1.0;
    double m_PDOP = -1.0;
    bool m_fix = false;
    QDateTime m_time;
    State m_state = Disconnected;
};

using GPSPositionPtr = std::shared_ptr<GPSPosition>;

Q_DECLARE_METATYPE(GPSPositionPtr)
