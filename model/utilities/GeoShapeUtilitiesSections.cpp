// Section and map forms of shapes, and measured depths carried from a parent
// line to a child line.
#include "model/utilities/GeoShapeUtilities.h"

#include "model/geo/geo_shapes/GeoPin.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoPost.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/Section.h"

#include <cmath>

namespace nquarex::model {

using geo::geo_shapes::GeoPin;
using geo::geo_shapes::GeoPolygon;
using geo::geo_shapes::GeoPolylineCollection;
using geo::geo_shapes::GeoPost;
using geo::geo_shapes::GeoTriangleMesh;
using geo::geo_shapes::GeoVertexCloud;
using geo::geo_shapes::GeoVertexShape;
using geo::geo_shapes::GeoWell;

namespace {

// How far a guide line reaches beyond its ends in the map, so that it
// crosses everything the view can show.
constexpr double kGuideLineReach = 1000000.0;

// An empty 2D shape of the kind that shows the 3D shape in a map or a
// section; none for kinds that have no such form. Surfaces get no section
// form; their map boundary is drawn from their boundary lines.
std::shared_ptr<AbstractGeoShape> newShape2D(const AbstractGeoShape* shape3D)
{
    if (dynamic_cast<const GeoWell*>(shape3D))
        return std::make_shared<GeoWell>();
    if (dynamic_cast<const GeoPolygon*>(shape3D))
        return std::make_shared<GeoPolygon>();
    if (dynamic_cast<const GeoPost*>(shape3D))
        return std::make_shared<GeoPost>();
    if (dynamic_cast<const GeoPin*>(shape3D))
        return std::make_shared<GeoPin>();
    if (dynamic_cast<const GeoPolylineCollection*>(shape3D))
        return std::make_shared<GeoPolylineCollection>();
    if (dynamic_cast<const GeoVertexCloud*>(shape3D))
        return std::make_shared<GeoVertexCloud>();
    return {};
}

Point3<double> toMap(const Point3<double>& p, bool keepZ)
{
    return Point3<double>(p.x(), -p.y(), keepZ ? p.z() : 0.0);
}

} // namespace

void GeoShapeUtilities::updateShape2D(
    const std::shared_ptr<const AbstractGeoShape>& shape3D, std::shared_ptr<AbstractGeoShape>& shape2D)
{
    const auto vertexShape = std::dynamic_pointer_cast<const GeoVertexShape>(shape3D);
    if (!shape2D)
        shape2D = newShape2D(shape3D.get());
    if (!shape2D)
        return;
    if (std::dynamic_pointer_cast<const GeoVertexCloud>(shape3D)) {
        const auto out = std::dynamic_pointer_cast<GeoVertexShape>(shape2D);
        if (!out)
            return;
        out->clearVertices();
        for (std::uint64_t i = 0; i < vertexShape->numberVertices(); ++i)
            out->addVertex(vertexShape->getVertexKeyFromIndex(i), toMap(vertexShape->getVertexByIndex(i), false));
        return;
    }
    if (vertexShape)
        localMapLine(shape3D, shape2D);
}

void GeoShapeUtilities::localMapLine(
    const std::shared_ptr<const AbstractGeoShape>& shape3D, const std::shared_ptr<AbstractGeoShape>& shape2D)
{
    const auto line = std::dynamic_pointer_cast<const GeoPolylineCollection>(shape3D);
    const auto out = std::dynamic_pointer_cast<GeoPolylineCollection>(shape2D);
    if (!line || !out)
        return;
    out->clearVertices();
    for (int i = 0; i < line->numberPolylines(); ++i) {
        for (const std::uint64_t key : line->polylineKeys(i))
            out->addVertexEnd(key, toMap(line->getVertexByKey(key), true), i);
    }
    const std::uint64_t n = out->numberVertices();
    if (n <= 1 || !line->isGuideLine())
        return;
    // Stretch the line along its dominant map axis; the first vertex always
    // moves to the low side and the last to the high side.
    const auto& firstKeys = line->polylineKeys(0);
    const auto& lastKeys = line->polylineKeys(line->numberPolylines() - 1);
    const Point3<double> first = line->getVertexByKey(firstKeys.front());
    const Point3<double> last = line->getVertexByKey(lastKeys.empty() ? 0 : lastKeys.back());
    if (std::fabs(last.x() - first.x()) > std::fabs(last.y() - first.y())) {
        out->setVertexByIndex(0, Point3<double>(first.x() - kGuideLineReach, -first.y(), 0.0));
        out->setVertexByIndex(n - 1, Point3<double>(last.x() + kGuideLineReach, -last.y(), 0.0));
    } else {
        out->setVertexByIndex(0, Point3<double>(first.x(), -(first.y() - kGuideLineReach), 0.0));
        out->setVertexByIndex(n - 1, Point3<double>(last.x(), -(last.y() + kGuideLineReach), 0.0));
    }
}

void GeoShapeUtilities::updateShape2D(const std::shared_ptr<const AbstractGeoShape>& shape3D,
    std::shared_ptr<AbstractGeoShape>& shape2D, const std::shared_ptr<Section>& section)
{
    const auto vertexShape = std::dynamic_pointer_cast<const GeoVertexShape>(shape3D);
    if (!vertexShape || !section)
        return;
    if (!shape2D)
        shape2D = newShape2D(shape3D.get());
    if (!shape2D)
        return;
    if (const auto line = std::dynamic_pointer_cast<const GeoPolylineCollection>(shape3D)) {
        if (line == section->traceLineShape() && !section->isObliqueSection())
            section->localTraceLinePositions(shape2D);
        else
            section->localLine(shape3D, shape2D);
        return;
    }
    const auto out = std::dynamic_pointer_cast<GeoVertexShape>(shape2D);
    if (!out)
        return;
    out->clearVertices();
    for (std::uint64_t i = 0; i < vertexShape->numberVertices(); ++i) {
        double u = 0.0, v = 0.0;
        if (section->localPos(vertexShape->getVertexByIndex(i), u, v))
            out->addVertex(vertexShape->getVertexKeyFromIndex(i), Point3<double>(u, v, 0.0));
    }
}

void GeoShapeUtilities::updateShape3D(
    const std::shared_ptr<AbstractGeoShape>& shape3D, const std::shared_ptr<const AbstractGeoShape>& shape2D, double)
{
    const auto in = std::dynamic_pointer_cast<const GeoVertexShape>(shape2D);
    if (!in)
        return;
    if (std::dynamic_pointer_cast<const GeoVertexCloud>(shape2D)) {
        const auto out = std::dynamic_pointer_cast<GeoVertexShape>(shape3D);
        if (!out)
            return;
        out->clearVertices();
        for (std::uint64_t i = 0; i < in->numberVertices(); ++i) {
            const Point3<double>& p = in->getVertexByIndex(i);
            out->addVertex(Point3<double>(p.x(), -p.y(), p.z()));
        }
        return;
    }
    const auto line = std::dynamic_pointer_cast<const GeoPolylineCollection>(shape2D);
    const auto out = std::dynamic_pointer_cast<GeoPolylineCollection>(shape3D);
    if (!line || !out)
        return;
    out->clearVertices();
    for (int i = 0; i < line->numberPolylines(); ++i) {
        const std::vector<std::uint64_t> keys = line->polylineKeys(i);
        for (const std::uint64_t key : keys) {
            const Point3<double>& p = line->getVertexByKey(key);
            out->addVertexEnd(key, Point3<double>(p.x(), -p.y(), p.z()), i);
        }
    }
}

void GeoShapeUtilities::updateShape3D(const std::shared_ptr<AbstractGeoShape>& shape3D,
    const std::shared_ptr<const AbstractGeoShape>& shape2D, const std::shared_ptr<Section>& section)
{
    const auto in = std::dynamic_pointer_cast<const GeoVertexShape>(shape2D);
    if (!in || !section)
        return;
    if (std::dynamic_pointer_cast<const GeoVertexCloud>(shape2D)) {
        const auto out = std::dynamic_pointer_cast<GeoVertexShape>(shape3D);
        if (!out)
            return;
        out->clearVertices();
        const std::uint64_t n = in->numberVertices();
        for (std::uint64_t i = 0; i < n; ++i) {
            const Point3<double>& p = in->getVertexByIndex(i);
            Point3<double> global;
            if (section->globalPos(p.x(), p.y(), global))
                out->addVertex(in->getVertexKeyFromIndex(i), global);
        }
        return;
    }
    if (std::dynamic_pointer_cast<const GeoTriangleMesh>(shape2D)) {
        const auto out = std::dynamic_pointer_cast<GeoTriangleMesh>(shape3D);
        if (!out)
            return;
        for (std::uint64_t i = 0; i < in->numberVertices(); ++i) {
            const Point3<double>& p = in->getVertexByIndex(i);
            Point3<double> global;
            if (section->globalPos(p.x(), p.y(), global))
                out->setVertexByIndex(i, global);
        }
        return;
    }
    const auto line = std::dynamic_pointer_cast<const GeoPolylineCollection>(shape2D);
    const auto out = std::dynamic_pointer_cast<GeoPolylineCollection>(shape3D);
    if (!line || !out)
        return;
    out->clearVertices();
    for (int i = 0; i < line->numberPolylines(); ++i) {
        for (const std::uint64_t key : line->polylineKeys(i)) {
            const Point3<double>& p = line->getVertexByKey(key);
            Point3<double> global;
            if (section->globalPos(p.x(), p.y(), global))
                out->addVertexEnd(key, global, i);
        }
    }
}

void GeoShapeUtilities::updateSectionTrace3D(const std::shared_ptr<AbstractGeoShape>& trace3D,
    const std::shared_ptr<const AbstractGeoShape>& trace2D, const std::shared_ptr<Section>& section)
{
    const auto line = std::dynamic_pointer_cast<const GeoPolylineCollection>(trace2D);
    const auto out = std::dynamic_pointer_cast<GeoPolylineCollection>(trace3D);
    if (!line || !section || !out)
        return;
    // Convert every vertex before touching the 3D trace: the section places
    // points along that very trace.
    GeoPolylineCollection converted;
    for (std::uint64_t i = 0; i < line->numberVertices(); ++i) {
        const Point3<double>& p = line->getVertexByIndex(i);
        Point3<double> global;
        if (section->globalPos(p.x(), p.y(), global))
            converted.addVertex(global);
    }
    out->clearVertices();
    for (std::uint64_t i = 0; i < converted.numberVertices(); ++i)
        out->addVertex(converted.getVertexByIndex(i));
}

double GeoShapeUtilities::measuredDepthFromParentShape(const std::shared_ptr<GeoPolylineCollection>& parent,
    const std::shared_ptr<GeoPolylineCollection>& child, const Point3<double>& position, int index, bool flat)
{
    if (!parent || !child || index < 0)
        return 0.0;
    Point3<double> vertex = parent->getVertexByIndex(std::uint64_t(index));
    if (flat)
        vertex.setZ(0.0);
    const double d = (vertex - position).length();
    float m = float(calculateMeasuredDepth(parent, index));
    if (d > 0.5 && std::uint64_t(index) < parent->numberVertices())
        m = float(double(m) + d);

    int segment = -1;
    bool atVertex = false;
    double fraction = 0.0;
    if (!parent->alongLinePoint(double(m), segment, atVertex, fraction)) {
        // Beyond the parent's end: carry the position to the child's end
        // rather than read an undefined segment.
        segment = int(child->numberVertices()) - 2;
        fraction = 1.0;
        atVertex = false;
    }
    Point3<double> onChild(0.0, 0.0, 0.0);
    child->alongLinePoint(segment, fraction, onChild);

    const std::uint64_t n = child->numberVertices();
    double result = 0.0;
    for (std::uint64_t i = 0; i < std::uint64_t(index) && i + 1 < n; ++i)
        result += (child->getVertexByIndex(i + 1) - child->getVertexByIndex(i)).length();
    if (!atVertex && std::uint64_t(index) < n)
        result += (onChild - child->getVertexByIndex(std::uint64_t(index))).length();
    return result;
}

} // namespace nquarex::model
