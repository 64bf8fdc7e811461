#include "model/geo/geo_shapes/GeoShape.h"

namespace nquarex::model::geo::geo_shapes {

GeoShape::GeoShape() = default;

GeoShape::GeoShape(const GeoShape& other) = default;

GeoShape& GeoShape::operator=(const GeoShape& other) = default;

GeoShape::~GeoShape() = default;

bool GeoShape::isVertex() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_VERTEX;
}

bool GeoShape::isVertexCloud() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_VERTEX_CLOUD;
}

bool GeoShape::isPolylineCollection() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_POLYLINE_COLLECTION;
}

bool GeoShape::isPolygon() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_POLYGON;
}

bool GeoShape::isGrid() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_GRID;
}

bool GeoShape::isTriMesh() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_TRI_MESH;
}

bool GeoShape::isTetraVolume() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_TETRAVOLUME;
}

bool GeoShape::isWell() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_WELL;
}

bool GeoShape::isPin() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_PIN;
}

bool GeoShape::isPost() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_POST;
}

bool GeoShape::isSegyImage() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_SEGY_IMAGE;
}

bool GeoShape::isCornerPtVolume() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_CORNER_PT_VOLUME;
}

bool GeoShape::isSegySlice() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_SEGY_SLICE;
}

bool GeoShape::isLabel() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_LABEL;
}

bool GeoShape::isSegyVolume() const
{
    return shapeType().getType() == GeoShapeType::GEOSHAPE_SEGY_VOLUME;
}

} // namespace nquarex::model::geo::geo_shapes
