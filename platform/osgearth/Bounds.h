#pragma once

namespace osgEarth {

// A plan-view rectangle in the units of its coordinate system.
struct Bounds
{
    Bounds() = default;
    Bounds(double xmin, double ymin, double xmax, double ymax)
        : xMin(xmin)
        , yMin(ymin)
        , xMax(xmax)
        , yMax(ymax)
    {
    }
    bool valid() const { return xMin <= xMax && yMin <= yMax; }

    double xMin = 1.0;
    double yMin = 1.0;
    double xMax = 0.0;
    double yMax = 0.0;
};

} // namespace osgEarth
