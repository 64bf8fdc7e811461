#pragma once

#include "base/core/gdfVertex.h"

#include <iosfwd>

// A direction with a length: compass azimuth (radians, clockwise from +y),
// tilt (radians from +z) and length. The arithmetic is fieldwise on the
// three values; it does not combine directions geometrically.
class gdfSpherical
{
public:
    gdfSpherical() = default;
    // Note the order: length first.
    gdfSpherical(double length, double azimuth, double tilt)
        : m_azimuth(azimuth)
        , m_tilt(tilt)
        , m_length(length)
    {
    }

    void setSpherical(double length, double azimuth, double tilt)
    {
        m_length = length;
        m_azimuth = azimuth;
        m_tilt = tilt;
    }
    void setAzimuth(double a) { m_azimuth = a; }
    void setTilt(double t) { m_tilt = t; }
    void setLength(double l) { m_length = l; }

    double azimuth() const { return m_azimuth; }
    double getAzimuth() const { return m_azimuth; }
    double tilt() const { return m_tilt; }
    double getTilt() const { return m_tilt; }
    double length() const { return m_length; }
    double getLength() const { return m_length; }

    double x() const { return std::sin(m_tilt) * m_length * std::sin(m_azimuth); }
    double y() const { return std::sin(m_tilt) * m_length * std::cos(m_azimuth); }
    double z() const { return std::cos(m_tilt) * m_length; }
    operator gdfVertex() const { return {x(), y(), z()}; }

    void free() { setSpherical(0.0, 0.0, 0.0); }

    gdfSpherical operator+(const gdfSpherical& o) const
    {
        return {m_length + o.m_length, m_azimuth + o.m_azimuth, m_tilt + o.m_tilt};
    }
    gdfSpherical operator-(const gdfSpherical& o) const
    {
        return {m_length - o.m_length, m_azimuth - o.m_azimuth, m_tilt - o.m_tilt};
    }
    gdfSpherical& operator+=(const gdfSpherical& o) { return *this = *this + o; }
    gdfSpherical& operator-=(const gdfSpherical& o) { return *this = *this - o; }

private:
    double m_azimuth = 0.0;
    double m_tilt = 0.0;
    double m_length = 0.0;
};

// Azimuth, tilt and length separated by blanks, in the stream's number format.
std::ostream& operator<<(std::ostream& os, const gdfSpherical& s);
std::istream& operator>>(std::istream& is, gdfSpherical& s);
