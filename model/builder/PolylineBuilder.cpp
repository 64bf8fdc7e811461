#include "model/builder/PolylineBuilder.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

#include <cmath>

namespace nquarex::model::builder {

using geo::geo_shapes::GeoPolylineCollection;

PolylineBuilder::PolylineBuilder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

PolylineBuilder::PolylineBuilder(Model* model)
{
    setModel(model);
}

PolylineBuilder::~PolylineBuilder() = default;

std::shared_ptr<PolylineBuilder> PolylineBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<PolylineBuilder>(document);
}

std::shared_ptr<PolylineBuilder> PolylineBuilder::create(Model* model)
{
    return std::make_shared<PolylineBuilder>(model);
}

std::shared_ptr<PolylineBuilder> PolylineBuilder::create(
    const housekeeping::DocumentId& document, const BoundingBox<double>& box)
{
    auto builder = create(document);
    builder->start(GeoId());
    builder->reserveVertices(18);
    const Point3<double>& m = box.min;
    const Point3<double>& M = box.max;
    const double corners[5][2] = {{m.x(), m.y()}, {m.x(), M.y()}, {M.x(), M.y()}, {M.x(), m.y()}, {m.x(), m.y()}};
    for (double z : {M.z(), m.z()}) {
        for (const auto& c : corners)
            builder->insert_vertex(c[0], c[1], z);
        builder->newLine();
    }
    for (int i = 0; i < 4; ++i) {
        builder->insert_vertex(corners[i][0], corners[i][1], m.z());
        builder->insert_vertex(corners[i][0], corners[i][1], M.z());
        if (i < 3)
            builder->newLine();
    }
    return builder;
}

bool PolylineBuilder::checkShape() const
{
    NQUAREX_CHECK_TEXT(m_polyline_shape != nullptr, "utilities::valid_pointer( m_polyline_shape )");
    return m_polyline_shape != nullptr;
}

GeoId PolylineBuilder::start(const GeoId& id)
{
    m_polyline_shape = std::make_shared<GeoPolylineCollection>();
    begin_geo(m_polyline_shape);
    m_vertexIndexToKey.clear();
    m_currentLine = 0;
    return setValidId(id);
}

void PolylineBuilder::clear()
{
    AbstractGeoBuilder::clear();
    m_polyline_shape.reset();
}

bool PolylineBuilder::valid() const
{
    return m_polyline_shape && m_polyline_shape->numberVertices() > 1;
}

double PolylineBuilder::objLength()
{
    return m_polyline_shape ? m_polyline_shape->length() : 0.0;
}

std::uint64_t PolylineBuilder::insert_vertex(double x, double y, double z)
{
    if (!checkShape())
        return NULL_KEY;
    const std::uint64_t key = m_polyline_shape->addVertexEnd(
        Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping), m_currentLine);
    m_vertexIndexToKey.push_back(key);
    return key;
}

std::uint64_t PolylineBuilder::insert_vertex(std::uint64_t key, double x, double y, double z)
{
    if (!checkShape())
        return NULL_KEY;
    const std::uint64_t stored = m_polyline_shape->addVertexEnd(
        key, Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping), m_currentLine);
    m_vertexIndexToKey.push_back(stored);
    return stored;
}

std::uint64_t PolylineBuilder::insert_unique_vertex(double x, double y, double z, double tolerance)
{
    if (!checkShape())
        return NULL_KEY;
    const Point3<double> point(x * m_xyMapping, y * m_xyMapping, z * m_zMapping);
    std::uint64_t found = NULL_KEY;
    m_polyline_shape->visitVertices([&](quint64, quint64 key, const Point3<double>& p) {
        if (std::abs(p.x() - point.x()) <= tolerance && std::abs(p.y() - point.y()) <= tolerance
            && std::abs(p.z() - point.z()) <= tolerance) {
            found = key;
            return true;
        }
        return false;
    });
    if (found != NULL_KEY)
        return found;
    const std::uint64_t key = m_polyline_shape->addVertexEnd(point);
    m_vertexIndexToKey.push_back(key);
    return key;
}

void PolylineBuilder::setShape(std::shared_ptr<GeoPolylineCollection> shape)
{
    m_polyline_shape = std::move(shape);
    if (m_geo)
        m_geo->setShape(m_polyline_shape);
}

void PolylineBuilder::newLine()
{
    if (!checkShape() || m_polyline_shape->numberVertices() == 0)
        return;
    const int lines = m_polyline_shape->numberPolylines();
    if (m_currentLine == lines)
        return;
    if (!m_polyline_shape->polylineKeys(lines - 1).empty())
        ++m_currentLine;
}

void PolylineBuilder::setClosed()
{
    if (!checkShape())
        return;
    m_polyline_shape->setClosed(true);
    set_object_attribute(AttributeName::CLOSED, true);
}

void PolylineBuilder::setGuideLine(bool direction)
{
    if (!checkShape())
        return;
    m_polyline_shape->setGuideLine(true);
    create_property(AttributeName::GUIDE_LINE_FLAG);
    set_object_attribute(AttributeName::GUIDE_LINE_FLAG, true);
    set_object_attribute(AttributeName::GUIDE_LINE_DIRECTION, int(direction));
}

std::uint64_t PolylineBuilder::setVertexByIndex(int index, double x, double y, double z)
{
    if (!checkShape() || index < 0 || std::uint64_t(index) >= m_polyline_shape->numberVertices())
        return NULL_KEY;
    m_polyline_shape->setVertexByIndex(index, Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping));
    return m_polyline_shape->getVertexKeyFromIndex(index);
}

std::uint64_t PolylineBuilder::numberVertices() const
{
    return m_polyline_shape ? m_polyline_shape->numberVertices() : 0;
}

void PolylineBuilder::addMeshBoundary(std::shared_ptr<const geo::geo_shapes::GeoTriangleMesh> mesh,
    const std::vector<std::uint64_t>& boundary, bool new_line)
{
    if (!mesh)
        return;
    if (new_line)
        newLine();
    for (std::uint64_t key : boundary) {
        const Point3<double>& p = mesh->getVertexByKey(key);
        insert_vertex(p.x(), p.y(), p.z());
    }
}

std::shared_ptr<Geo> PolylineBuilder::complete(bool attach)
{
    if (!m_geo || !m_polyline_shape)
        return AbstractGeoBuilder::complete(attach);
    if (m_geo->isTraceLine())
        m_polyline_shape->removeDuplicateAdjacentVertices(0.005);
    bool closed = false;
    if (m_geo->object_attribute(AttributeName::CLOSED, closed))
        m_polyline_shape->setClosed(closed);
    if (!attach)
        return AbstractGeoBuilder::complete(false);
    m_currentLine = 0;
    if (std::shared_ptr<Geo> parent = appendToParent(*m_polyline_shape, &Geo::isPolyLine))
        return parent;
    return AbstractGeoBuilder::complete(true);
}

} // namespace nquarex::model::builder
