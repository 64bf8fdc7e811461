#pragma once

#include "model/inc/Point3.h"

namespace nquarex::model::geo::geo_shapes {

// A light view of three points it does not own: the corners of the
// triangles into which polygons are split. The caller keeps the points alive.
class Triangle
{
public:
    Triangle() = default;
    Triangle(Point3<double>* v0, Point3<double>* v1, Point3<double>* v2)
        : V0(v0)
        , V1(v1)
        , V2(v2)
    {
    }
    Triangle(const Triangle&) = default;
    Triangle& operator=(const Triangle&) = default;

    Point3<double>* V0 = nullptr;
    Point3<double>* V1 = nullptr;
    Point3<double>* V2 = nullptr;
};

} // namespace nquarex::model::geo::geo_shapes
