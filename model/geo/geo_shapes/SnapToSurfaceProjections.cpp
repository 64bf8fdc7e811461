#include "model/geo/geo_shapes/Ray3D.h"
#include "model/geo/geo_shapes/SnapGeo.h"
#include "model/geo/geo_shapes/SnapMesh.h"
#include "model/geo/geo_shapes/SnapMeshBuilder.h"
#include "model/geo/geo_shapes/SnapPolygonBuilder.h"
#include "model/geo/geo_shapes/SnapPolylineBuilder.h"
#include "model/geo/geo_shapes/SnapPolylines.h"
#include "model/geo/geo_shapes/SnapServices.h"
#include "model/geo/geo_shapes/SnapToSurface.h"
#include "model/inc/Matrix4x4.h"
#include "model/maths/Invert4x4.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {
constexpr double kPlaneTolerance = 0.01;
constexpr double kDrapeTolerance = 0.001;
const Point3<double> kUp(0.0, 0.0, 1.0);

// normal × up; a vertical normal has no strike, and the x axis serves, so
// that a horizontal target is laid out as in map view.
Point3<double> strikeOf(const Point3<double>& normal)
{
    const Point3<double> strike = normal.crossProduct(kUp);
    if (strike.length() > 1e-12)
        return strike;
    return Point3<double>(1.0, 0.0, 0.0);
}

// Moves the origin to (0, 0, 0) and turns the plane's normal onto +z, so
// that the plane lies horizontal and a vertical drape runs along the normal.
// The turn is about normal × up: a turn about the x axis alone levels only
// planes whose normal has no x component.
Matrix4x4<double> levellingTransform(const Point3<double>& origin, const Point3<double>& normal)
{
    const Matrix4x4<double> shift = Matrix4x4<double>::translation(-origin.x(), -origin.y(), -origin.z());
    Matrix4x4<double> turn;
    Point3<double> n(normal);
    n.normalise(1e-6);
    const Point3<double> axis = n.crossProduct(kUp);
    if (axis.length() > 1e-12) {
        const double c = std::max(-1.0, std::min(1.0, n.z()));
        turn.setRotation(axis, -std::acos(c));
    } else if (n.z() < 0.0) {
        turn.setRotation(Point3<double>(1.0, 0.0, 0.0), 3.141592653589793);
    }
    return turn * shift;
}
} // namespace

Plane3D SnapToSurface::getAngledSurfacePlane(std::shared_ptr<const SnapGeo> geo, Point3<double>& origin,
    Point3<double>& strike, Point3<double>& dip, Point3<double>& normal)
{
    const std::shared_ptr<SnapMesh> mesh = geo ? geo->mesh() : nullptr;
    if (!mesh)
        return Plane3D();
    origin = mesh->centroid();
    normal = mesh->averageNormal();
    strike = strikeOf(normal);
    dip = strike.crossProduct(normal);
    return Plane3D(normal, origin);
}

Plane3D SnapToSurface::getVerticalSurfacePlane(std::shared_ptr<const SnapGeo> geo, Point3<double>& origin,
    Point3<double>& strike, Point3<double>& horizontalNormal, bool useCentroid)
{
    const std::shared_ptr<SnapMesh> mesh = geo ? geo->mesh() : nullptr;
    if (!mesh)
        return Plane3D();
    if (useCentroid)
        origin = mesh->centroid();
    strike = strikeOf(mesh->averageNormal());
    horizontalNormal = strike.crossProduct(kUp);
    return Plane3D(horizontalNormal, origin);
}

void SnapToSurface::projectTargetLineOntoPlane(std::shared_ptr<const SnapPolylines> line,
    const Plane3D& plane, const Point3<double>& origin, const Point3<double>& direction,
    const Point3<double>& xAxis, const Point3<double>& yAxis, SnapPolylines& out)
{
    out.clearVertices();
    if (!line)
        return;
    for (std::size_t p = 0; p < line->numberPolylines(); ++p) {
        for (std::uint64_t key : line->polyline(p)) {
            Point3<double> meet;
            if (!plane.intersectRay(Ray3D(line->getVertexByKey(key), direction), meet))
                continue;
            Point2D uv;
            // A point the plane cannot convert (an axis off the plane, the
            // origin off it) is left out rather than put at (0, 0).
            if (plane.planeCoordinates(meet, origin, xAxis, yAxis, direction, kPlaneTolerance, true, uv) < 0)
                continue;
            out.addVertex(Point3<double>(uv.x, uv.y, 0.0));
        }
    }
}

bool SnapToSurface::getTargetLineOnAngledSurfacePlane(std::shared_ptr<const SnapPolylines> line,
    SnapPolylines& out, std::shared_ptr<const Plane3D> plane, const Point3<double>& origin)
{
    if (!plane)
        return false;
    const Point3<double> n = plane->normal(true);
    const Point3<double> x = strikeOf(n);
    const Point3<double> y = x.crossProduct(n);
    projectTargetLineOntoPlane(line, *plane, origin, n, x, y, out);
    return out.numberVertices() > 0;
}

bool SnapToSurface::getTargetLineOnAngledSurfacePlane(std::shared_ptr<const SnapPolylines> line,
    std::shared_ptr<const SnapGeo> geo, SnapPolylines& out, Plane3D& plane)
{
    Point3<double> origin, strike, dip, normal;
    plane = getAngledSurfacePlane(geo, origin, strike, dip, normal);
    if (plane.isInvalid()) {
        out.clearVertices();
        return false;
    }
    projectTargetLineOntoPlane(line, plane, origin, normal, strike, dip, out);
    return out.numberVertices() > 0;
}

bool SnapToSurface::getTargetLineOnVerticalSurfacePlane(std::shared_ptr<const SnapPolylines> line,
    SnapPolylines& out, std::shared_ptr<const Plane3D> plane, const Point3<double>& origin)
{
    if (!plane)
        return false;
    const Point3<double> n = plane->normal(true);
    const Point3<double> x = strikeOf(n);
    projectTargetLineOntoPlane(line, *plane, origin, n, x, kUp, out);
    return out.numberVertices() > 0;
}

bool SnapToSurface::getTargetLineOnVerticalSurfacePlane(std::shared_ptr<const SnapPolylines> line,
    std::shared_ptr<const SnapGeo> geo, SnapPolylines& out, Plane3D& plane)
{
    Point3<double> origin, strike, horizontalNormal;
    plane = getVerticalSurfacePlane(geo, origin, strike, horizontalNormal, true);
    if (plane.isInvalid()) {
        out.clearVertices();
        return false;
    }
    projectTargetLineOntoPlane(line, plane, origin, horizontalNormal, strike, kUp, out);
    return out.numberVertices() > 0;
}

bool SnapToSurface::getTargetLineOnHorizontalSurfacePlane(std::shared_ptr<const SnapPolylines> line,
    const Point3<double>& origin, SnapPolylines& out, const Plane3D&)
{
    out.clearVertices();
    if (!line)
        return false;
    for (std::size_t p = 0; p < line->numberPolylines(); ++p) {
        for (std::uint64_t key : line->polyline(p)) {
            const Point3<double> v = line->getVertexByKey(key);
            out.addVertex(Point3<double>(v.x() - origin.x(), v.y() - origin.y(), 0.0));
        }
    }
    return out.numberVertices() > 0;
}

bool SnapToSurface::project2DLineOntoTargetSurface(const SnapPolylines& line, const Plane3D& plane,
    const Point3<double>& xAxis, const Point3<double>& yAxis, const Point3<double>& origin,
    const Point3<double>& normal, std::shared_ptr<const SnapMesh> mesh,
    std::shared_ptr<SnapPolylineBuilder>& result)
{
    if (!m_services || !mesh || !result)
        return false;
    std::shared_ptr<SnapPolylineBuilder> lifted = m_services->createPolylineBuilder();
    if (!lifted)
        return false;
    lifted->start(GeoId::null());
    lifted->newLine();
    for (std::uint64_t i = 0; i < line.numberVertices(); ++i) {
        const Point3<double> v = line.getVertexByIndex(i);
        Point3<double> global;
        // A vertex the plane cannot place is left out.
        if (plane.globalCoordinates(Point2D(v.x(), v.y()), xAxis, yAxis, origin, kPlaneTolerance, global) < 0)
            continue;
        lifted->insert_vertex(global.x(), global.y(), global.z());
    }

    const Matrix4x4<double> levelling = levellingTransform(origin, normal);
    const std::shared_ptr<SnapMesh> levelledTarget = mesh->clone();
    levelledTarget->transform(levelling);
    const std::shared_ptr<SnapGeo> liftedGeo = lifted->finish_unattached();
    if (!liftedGeo || !liftedGeo->lines())
        return false;
    liftedGeo->lines()->transform(levelling);

    const std::shared_ptr<SnapPolylineBuilder> draped
        = m_services->project_line_to_surface(liftedGeo, *levelledTarget, kDrapeTolerance);
    if (!draped)
        return false;
    const std::shared_ptr<SnapGeo> drapedGeo = draped->finish_unattached();
    const std::shared_ptr<SnapPolylines> shape = drapedGeo ? drapedGeo->lines() : draped->polylineShape();
    if (!shape)
        return false;
    shape->transform(math::invert4x4(levelling));
    result->setShape(shape);
    return true;
}

bool SnapToSurface::projectAngledLineOntoTargetSurface(std::shared_ptr<const SnapGeo> geo,
    std::shared_ptr<const SnapPolylines> line, std::shared_ptr<SnapPolylineBuilder>& result)
{
    Point3<double> origin, strike, dip, normal;
    const Plane3D plane = getAngledSurfacePlane(geo, origin, strike, dip, normal);
    if (plane.isInvalid() || !line)
        return false;
    return project2DLineOntoTargetSurface(*line, plane, strike, dip, origin, normal, geo->mesh(), result);
}

bool SnapToSurface::projectVerticalLineOntoTargetSurface(std::shared_ptr<const SnapGeo> geo,
    std::shared_ptr<const SnapPolylines> line, std::shared_ptr<SnapPolylineBuilder>& result)
{
    Point3<double> origin, strike, horizontalNormal;
    const Plane3D plane = getVerticalSurfacePlane(geo, origin, strike, horizontalNormal, true);
    if (plane.isInvalid() || !line)
        return false;
    return project2DLineOntoTargetSurface(
        *line, plane, strike, kUp, origin, horizontalNormal, geo->mesh(), result);
}

bool SnapToSurface::projectHorizontalLineOntoTargetSurface(std::shared_ptr<const SnapMesh> mesh,
    const Point3<double>& origin, std::shared_ptr<const SnapPolylines> line,
    std::shared_ptr<SnapPolylineBuilder>& result)
{
    if (!m_services || !mesh || !line || !result)
        return false;
    std::shared_ptr<SnapPolylineBuilder> lifted = m_services->createPolylineBuilder();
    if (!lifted)
        return false;
    lifted->start(GeoId::null());
    lifted->newLine();
    for (std::uint64_t i = 0; i < line->numberVertices(); ++i) {
        const Point3<double> v = line->getVertexByIndex(i);
        lifted->insert_vertex(v.x() + origin.x(), v.y() + origin.y(), 0.0);
    }
    const std::shared_ptr<SnapGeo> liftedGeo = lifted->finish_unattached();
    if (!liftedGeo)
        return false;
    const std::shared_ptr<SnapPolylineBuilder> draped
        = m_services->project_line_to_surface(liftedGeo, *mesh, kDrapeTolerance);
    if (!draped)
        return false;
    result->setShape(draped->polylineShape());
    return true;
}

bool SnapToSurface::projectLineOntoSurface(std::shared_ptr<const SnapMesh> mesh,
    std::shared_ptr<const SnapPolylines> line, std::shared_ptr<SnapPolylineBuilder>& result,
    std::shared_ptr<const Plane3D> plane, const Point3<double>& origin)
{
    if (!plane || !line)
        return false;
    const Point3<double> n = plane->normal(true);
    Point3<double> x = n.crossProduct(kUp);
    // A horizontal plane (also one facing down, which has no strike either)
    // is map view.
    if (n == kUp || x.length() <= 1e-12)
        return projectHorizontalLineOntoTargetSurface(mesh, origin, line, result);
    Point3<double> y = n.crossProduct(x);
    if (y.z() < 0.0)
        y = -y; // the dip axis points up the plane
    return project2DLineOntoTargetSurface(*line, *plane, x, y, origin, n, mesh, result);
}

std::shared_ptr<SnapPolygonBuilder> SnapToSurface::translatePolygonOnPlaneIntoGlobalCoordinates(
    std::shared_ptr<const SnapPolylines> polygon, const Plane3D& plane, const Point3<double>& xAxis,
    const Point3<double>& yAxis, const Point3<double>& origin)
{
    if (!m_services)
        return nullptr;
    std::shared_ptr<SnapPolygonBuilder> builder = m_services->createPolygonBuilder();
    if (!builder)
        return nullptr;
    builder->start(GeoId::null());
    builder->newPolygon();
    if (!polygon)
        return builder;
    for (std::uint64_t key : polygon->vertexKeys()) {
        const Point3<double> v = polygon->getVertexByKey(key);
        Point3<double> global;
        if (plane.globalCoordinates(Point2D(v.x(), v.y()), xAxis, yAxis, origin, kPlaneTolerance, global) < 0)
            continue;
        builder->insert_vertex(global.x(), global.y(), global.z());
    }
    return builder;
}

bool SnapToSurface::projectPolygonOntoTargetSurface(std::shared_ptr<const SnapPolylines> polygon,
    const Plane3D& plane, const Point3<double>& xAxis, const Point3<double>& yAxis,
    const Point3<double>& origin, const Point3<double>& normal, std::shared_ptr<const SnapGeo> geo,
    std::shared_ptr<SnapMeshBuilder>& result)
{
    const std::shared_ptr<SnapMesh> mesh = geo ? geo->mesh() : nullptr;
    if (!m_services || !mesh || !result)
        return false;
    const std::shared_ptr<SnapPolygonBuilder> lifted
        = translatePolygonOnPlaneIntoGlobalCoordinates(polygon, plane, xAxis, yAxis, origin);
    if (!lifted)
        return false;
    const Matrix4x4<double> levelling = levellingTransform(origin, normal);

    const std::shared_ptr<SnapMesh> levelledTarget = mesh->clone();
    levelledTarget->transform(levelling);
    const std::shared_ptr<SnapMeshBuilder> targetBuilder = m_services->createMeshBuilder();
    if (!targetBuilder)
        return false;
    targetBuilder->start(GeoId::null());
    targetBuilder->setShape(levelledTarget);
    const std::shared_ptr<SnapGeo> targetGeo = targetBuilder->finish_unattached();
    if (!targetGeo)
        return false;
    targetGeo->setOwner(m_model);

    const std::shared_ptr<SnapGeo> polygonGeo = lifted->finish_unattached();
    if (!polygonGeo || !polygonGeo->lines())
        return false;
    polygonGeo->lines()->transform(levelling);

    const std::shared_ptr<SnapMeshBuilder> draped
        = m_services->project_polygon_to_surfaces(polygonGeo, {targetGeo}, false);
    if (!draped)
        return false;
    const std::shared_ptr<SnapGeo> drapedGeo = draped->finish_unattached();
    const std::shared_ptr<SnapMesh> drapedMesh = drapedGeo ? drapedGeo->mesh() : draped->triangleMeshShape();
    if (!drapedMesh)
        return false;
    drapedMesh->transform(math::invert4x4(levelling));
    result->start(GeoId::null());
    result->setShape(drapedMesh);
    return result->numberVertices() >= 1;
}

bool SnapToSurface::projectAngledPolygonOntoTargetSurface(std::shared_ptr<const SnapPolylines> polygon,
    std::shared_ptr<const SnapGeo> geo, std::shared_ptr<SnapMeshBuilder>& result)
{
    Point3<double> origin, strike, dip, normal;
    const Plane3D plane = getAngledSurfacePlane(geo, origin, strike, dip, normal);
    if (plane.isInvalid())
        return false;
    return projectPolygonOntoTargetSurface(polygon, plane, strike, dip, origin, normal, geo, result);
}

bool SnapToSurface::projectVerticalPolygonOntoTargetSurface(std::shared_ptr<const SnapPolylines> polygon,
    std::shared_ptr<const SnapGeo> geo, std::shared_ptr<SnapMeshBuilder>& result)
{
    Point3<double> origin, strike, horizontalNormal;
    const Plane3D plane = getVerticalSurfacePlane(geo, origin, strike, horizontalNormal, true);
    if (plane.isInvalid())
        return false;
    return projectPolygonOntoTargetSurface(
        polygon, plane, strike, kUp, origin, horizontalNormal, geo, result);
}

} // namespace nquarex::model::geo::geo_shapes
