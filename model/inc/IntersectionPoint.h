#pragma once

#include "model/inc/GeoId.h"
#include "model/inc/Point3.h"

#include <QString>

#include <cstdint>

namespace nquarex::model {

// One meeting point of two lines in a section: the first line, whose segments
// were walked to find it, and the other line it met. Segment k joins
// vertices k - 1 and k of its line (indices over all its polylines); the
// closing segment of a closed line has the number of the vertex count.
// Positions are in the section frame (x along the trace, y growing
// downward). A plain value, copied member by member.
class IntersectionPoint
{
public:
    GeoId geoId;
    GeoId otherGeoId;
    Point3<double> position {0.0, 0.0, 0.0};
    std::int32_t segment = -1;
    std::int32_t otherSegment = -1;
    // Direction angles of the two lines' segments (from south, degrees).
    double angle = 0.0;
    double otherAngle = 0.0;
    // From the start vertex of the first line's segment: orders points
    // along the line.
    double distance = 0.0;
    // Of the horizon the partner line belongs to; -1 none, -2 provisional
    // at a fault's upper end.
    std::int32_t horizonIndex = -1;
    bool geoIsFault = false;
    bool otherIsFault = false;
    // When two neighbouring points of a line merge, an earlier point with
    // this flag survives.
    bool keepOnMerge = false;
    QString label;
    QString otherLabel;
};

} // namespace nquarex::model
