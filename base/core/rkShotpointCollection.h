#pragma once

#include "base/core/rkShotpointLine.h"

#include <string>
#include <vector>

// Sorts the shotpoints of an import, given one at a time with their line's
// name, into named shotpoint lines.
class rkShotpointCollection
{
public:
    rkShotpointCollection() = default;
    rkShotpointCollection(const rkShotpointCollection&) = default;
    rkShotpointCollection& operator=(const rkShotpointCollection&) = default;
    ~rkShotpointCollection() = default;

    // Adds the shotpoint to the line of that name (exact, case-sensitive),
    // or starts a new line with the collection's current line type.
    void addPoint(double shotpoint, const std::string& lineName, double x, double y);

    // The line type given to lines created from now on.
    void setLineType(rkShotpointLine::type t) { lineType = t; }
    rkShotpointLine::type& LineType() { return lineType; }
    const rkShotpointLine::type& LineType() const { return lineType; }

    // The lines in the order of their first shotpoint.
    const std::vector<rkShotpointLine>& getLines() const { return lines; }

    // Reserved for deriving shotpoints; computes nothing and answers false.
    bool calculateShotpoints() { return false; }

private:
    rkShotpointLine::type lineType = rkShotpointLine::DEFAULT_TYPE;
    std::vector<rkShotpointLine> lines;
};
