#pragma once

#include <QString>

namespace nquarex::utilities {

// Which colour map of an object: an attribute (a property index of the
// registry, or a negative built-in colouring: -1 elevation, -2 dip,
// -3 azimuth, -4 area, -5 curvature, -6 cylindricity, -7 thickness), the
// part it is attached to (0 vertex, 1 edge, 2 face, 3 cell, 4 well log,
// 5 marker data, 6 textured vertex) and a name (the data set of a well log).
struct ColormapKey
{
    ColormapKey() = default;
    ColormapKey(int attributeId, int attachment, const QString& name = QString())
        : m_attribute_id(attributeId)
        , m_attachment(attachment)
        , m_name(name)
    {
    }

    bool operator==(const ColormapKey& other) const
    {
        return m_attribute_id == other.m_attribute_id && m_attachment == other.m_attachment && m_name == other.m_name;
    }
    bool operator!=(const ColormapKey& other) const { return !(*this == other); }

    int m_attribute_id = 0;
    int m_attachment = 0;
    QString m_name;
};

// Orders keys by name, then attachment, then attribute.
struct ColorMapKeySort
{
    bool operator()(const ColormapKey& a, const ColormapKey& b) const
    {
        const int byName = QString::compare(a.m_name, b.m_name);
        if (byName != 0)
            return byName < 0;
        if (a.m_attachment != b.m_attachment)
            return a.m_attachment < b.m_attachment;
        return a.m_attribute_id < b.m_attribute_id;
    }
};

} // namespace nquarex::utilities
