#pragma once

namespace rkx {

// The side of a point against a direction, a segment or a polyline, seen in
// map view (x east, y north) along the direction of travel. The values are
// stored and compared as plain integers by the bisector code, so they stay fixed.
enum side
{
    onLine = 0, // on the line within the tolerance, or at a segment end
    leftSide = 1, // counter-clockwise of the direction
    rightSide = 2, // clockwise of the direction
    undefinedSide = 3 // no segment of the line could be found for the point
};

} // namespace rkx
