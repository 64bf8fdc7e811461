#pragma once

#include "base/core/gdfVertex.h"

class impGeoBuilder;

// The points of the line that a ZMap fault or point-data file is building:
// how many were added, and the first and last of them for the check that
// closes a line whose last point returns to its first.
class impZMapPointLine
{
public:
    // Forgets the points of the line.
    void reset();
    // Hands the point to the builder (pushVertex) and counts it.
    void add(impGeoBuilder& builder, double x, double y, double z);
    // Marks the builder's current line closed (setAsClosedLine) when it has
    // more than one point and its last point equals its first within 0.1 in
    // x, y and z.
    void closeIfReturned(impGeoBuilder& builder) const;

    int count() const { return m_count; }

private:
    int m_count = 0;
    gdfVertex m_first;
    gdfVertex m_last;
};
