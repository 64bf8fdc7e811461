#pragma once

#include "model/geo/geo_shapes/ContourEdge.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/inc/BoundingBox.h"
#include "model/inc/Point3.h"

#include <QList>
#include <QSet>
#include <QVector>

#include <memory>
#include <string>
#include <vector>

namespace rkBase {
class AbstractProgress;
class ContourSettings;
} // namespace rkBase

namespace nquarex::model {
class AbstractGeoShape;
class AttributeContainer;
class Model;
} // namespace nquarex::model

namespace nquarex::model::geo::geo_shapes {

class GeoGrid;
class GeoPolylineCollection;

// Draws the iso-lines of a triangle mesh at given levels, of its heights or
// of a numeric vertex attribute: one polyline collection per level. The
// crossing points of neighbouring triangles on their shared edge are equal
// to the bit, so the segments are joined by exact point identity and then
// chained into polylines (a closed iso-line repeats its first point). Holds
// no state; make one where needed.
class ContourGenerator
{
public:
    // One collection per level, in level order, empty ones included. With a
    // container the attribute is contoured and the points lie on the surface;
    // without one the heights, and the points lie at their level. Progress
    // goes by finished levels; a cancellation gives an empty list.
    std::vector<std::shared_ptr<GeoPolylineCollection>> contourMesh(const GeoTriangleMesh* mesh,
        const std::vector<double>& levels, std::shared_ptr<const AttributeContainer> container,
        rkBase::AbstractProgress* progress) const;
    std::vector<std::shared_ptr<GeoPolylineCollection>> contourMesh(
        const std::shared_ptr<GeoTriangleMesh>& mesh, const std::vector<double>& levels,
        std::shared_ptr<const AttributeContainer> container, rkBase::AbstractProgress* progress) const;
    std::shared_ptr<GeoPolylineCollection> contourMesh(
        const GeoTriangleMesh* mesh, double level, std::shared_ptr<const AttributeContainer> container) const;
    std::shared_ptr<GeoPolylineCollection> contourMesh(const std::shared_ptr<GeoTriangleMesh>& mesh,
        double level, std::shared_ptr<const AttributeContainer> container) const;

    // One collection per level of the grid's heights, drawn by GDAL's contour
    // generator on the grid's raster; points that fall outside the complete
    // cells are dropped. A level outside the grid's height range, or giving
    // fewer than two points, gets an empty collection. The name is shown in
    // the progress caption; a cancellation gives an empty list.
    std::vector<std::shared_ptr<GeoPolylineCollection>> contourGrid(const GeoGrid* grid,
        const std::vector<double>& levels, rkBase::AbstractProgress* progress, const std::string& name) const;

    // Levels for heights from zlow to zhigh: a round step in the model's
    // display unit of elevation giving at least ten intervals, the first
    // level on a multiple of it. Writes base, increment and top (model
    // units); false, writing nothing, when zlow > zhigh or the box is not
    // valid.
    static bool defaultContourSettings(
        double zlow, double zhigh, rkBase::ContourSettings& settings, const Model& model);
    static bool defaultContourSettings(
        const BoundingBox<double>& box, rkBase::ContourSettings& settings, const Model& model);
    static bool defaultContourSettings(
        const AbstractGeoShape* shape, rkBase::ContourSettings& settings, const Model& model);

protected:
    // The crossing of one triangle with the level: count points in xs, ys
    // (and zs with a container). A triangle with a missing or non-numeric
    // attribute value at a corner gives none.
    void calculateIsoLine(const GeoTriangleMesh* mesh, const GeoTriangleMesh::Triangle& triangle,
        double level, double* xs, double* ys, double* zs, int& count,
        const std::shared_ptr<const AttributeContainer>& container) const;
    // Chains the segments of each connected group into polylines, written
    // group by group into one new collection.
    std::shared_ptr<GeoPolylineCollection> create_contour_polyline(
        QSet<ContourEdge>& edges, const QVector<Point3<double>>& vertices) const;
    // Joins chains that share an end; consumes the list.
    QList<QList<int>> joinContourSegments(QList<QList<int>>& chains) const;
};

} // namespace nquarex::model::geo::geo_shapes
