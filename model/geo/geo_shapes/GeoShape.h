#pragma once

#include "model/geo/geo_shapes/GeoShapeType.h"
#include "model/inc/AbstractGeoShape.h"

namespace nquarex::model::geo::geo_shapes {

// The base of every concrete shape: it adds the kind tag. Each concrete
// shape answers shapeType() with its constant tag (a polyline collection
// looks at its guide-line flag), and the kind queries below compare that
// tag with one value only, so a polygon, well, pin or post is not a
// "polyline collection" by isPolylineCollection although it is one by class.
class GeoShape : public AbstractGeoShape
{
public:
    ~GeoShape() override;

    virtual GeoShapeType shapeType() const = 0;

    bool isVertex() const;
    bool isVertexCloud() const;
    bool isPolylineCollection() const;
    bool isPolygon() const;
    bool isGrid() const;
    bool isTriMesh() const;
    bool isTetraVolume() const;
    bool isWell() const;
    bool isPin() const;
    bool isPost() const;
    bool isSegyImage() const;
    bool isCornerPtVolume() const;
    bool isSegySlice() const;
    bool isLabel() const;
    bool isSegyVolume() const;

protected:
    GeoShape();
    GeoShape(const GeoShape& other);
    GeoShape& operator=(const GeoShape& other);
};

} // namespace nquarex::model::geo::geo_shapes
