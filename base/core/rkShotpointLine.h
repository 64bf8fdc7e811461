#pragma once

#include "base/core/gdfVertex.h"

#include <map>
#include <string>
#include <vector>

// One named 2D seismic line located by its shotpoints: positions by shotpoint
// number, kept in ascending order, each number once.
class rkShotpointLine
{
public:
    // Carried with the line, not interpreted here.
    enum type : int
    {
        DEFAULT_TYPE = 0
    };

    explicit rkShotpointLine(const std::string& name);
    rkShotpointLine(const rkShotpointLine&) = default;
    rkShotpointLine& operator=(const rkShotpointLine&) = default;

    // Copies the name and the shotpoints but keeps this line's type.
    void copy(const rkShotpointLine& other);

    // Inserts (x, y, 0) under the shotpoint number; a number already present
    // keeps its first position.
    void addPoint(double shotpoint, double x, double y);
    // Appends the positions and their shotpoint numbers in ascending order
    // (nothing is cleared first); true when positions then holds more than one.
    bool getLine(std::vector<gdfVertex>& positions, std::vector<double>& numbers) const;
    // The line has more than one shotpoint.
    bool valid() const { return shotpoints.size() > 1; }

    const std::string& getName() const { return lineName; }
    type& LineType() { return lineType; }
    const type& LineType() const { return lineType; }
    void setLineType(type t) { lineType = t; }

private:
    std::string lineName;
    type lineType = DEFAULT_TYPE;
    std::map<double, gdfVertex> shotpoints;
};
