#include "model/builder/PolygonBuilder.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/Pattern.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

#include <cmath>
#include <vector>

namespace nquarex::model::builder {

using geo::geo_shapes::GeoPolygon;
using geo::geo_shapes::GeoPolylineCollection;

namespace {

double squaredDistance(const Point3<double>& a, const Point3<double>& b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    const double dz = a.z() - b.z();
    return dx * dx + dy * dy + dz * dz;
}

bool near(const Point3<double>& a, const Point3<double>& b, double tolerance)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance
        && std::abs(a.z() - b.z()) <= tolerance;
}

// The stretch [start, end) of a line that lies between the other line's
// ends: a vertex (last one excepted) at the other's first end sets start,
// one at its last end sets end.
void trim(const std::vector<Point3<double>>& line, const Point3<double>& first, const Point3<double>& last,
    std::size_t& start, std::size_t& end)
{
    start = 0;
    end = line.size();
    if (line.size() <= 1)
        return;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (start != 0 && end != line.size())
            break;
        if (near(line[i], first, 0.01))
            start = i;
        if (near(line[i], last, 0.01))
            end = i;
    }
}

std::vector<Point3<double>> pointsOf(const GeoPolylineCollection& line)
{
    std::vector<Point3<double>> points;
    for (std::uint64_t key : line.polylineKeys(0))
        points.push_back(line.getVertexByKey(key));
    return points;
}

} // namespace

PolygonBuilder::PolygonBuilder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

PolygonBuilder::PolygonBuilder(Model* model)
{
    setModel(model);
}

PolygonBuilder::~PolygonBuilder() = default;

std::shared_ptr<PolygonBuilder> PolygonBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<PolygonBuilder>(document);
}

bool PolygonBuilder::checkShape() const
{
    NQUAREX_CHECK_TEXT(m_polygon_shape != nullptr, "utilities::valid_pointer( m_polygon_shape )");
    return m_polygon_shape != nullptr;
}

GeoId PolygonBuilder::start(const GeoId& id)
{
    m_polygon_shape = std::make_shared<GeoPolygon>();
    begin_geo(m_polygon_shape);
    m_vertexIndexToKey.clear();
    m_currentPolygon = 0;
    return setValidId(id);
}

void PolygonBuilder::clear()
{
    AbstractGeoBuilder::clear();
    m_polygon_shape.reset();
}

bool PolygonBuilder::valid() const
{
    return m_polygon_shape && m_polygon_shape->numberVertices() > 2;
}

std::uint64_t PolygonBuilder::insert_vertex(double x, double y, double z)
{
    if (!checkShape())
        return NULL_KEY;
    const std::uint64_t key = m_polygon_shape->addVertexEnd(
        Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping), m_currentPolygon);
    m_vertexIndexToKey.push_back(key);
    return key;
}

std::uint64_t PolygonBuilder::insert_vertex(std::uint64_t, double x, double y, double z)
{
    return insert_vertex(x, y, z);
}

std::uint64_t PolygonBuilder::numberVertices() const
{
    return m_polygon_shape ? m_polygon_shape->numberVertices() : 0;
}

void PolygonBuilder::setShape(std::shared_ptr<GeoPolylineCollection> shape)
{
    if (auto polygon = std::dynamic_pointer_cast<GeoPolygon>(shape))
        setShape(polygon);
}

void PolygonBuilder::setShape(std::shared_ptr<GeoPolygon> shape)
{
    m_polygon_shape = std::move(shape);
    if (m_geo)
        m_geo->setShape(m_polygon_shape);
}

void PolygonBuilder::newPolygon()
{
    ++m_currentPolygon;
}

bool PolygonBuilder::polygonBetween2GeoPolylineCollections(
    std::shared_ptr<const GeoPolylineCollection> first, std::shared_ptr<const GeoPolylineCollection> second)
{
    if (!first || !second || first->numberPolylines() != 1 || second->numberPolylines() != 1)
        return false;
    if (!is_started())
        start(GeoId());
    if (numberVertices() > 0)
        return false;
    const std::vector<Point3<double>> a = pointsOf(*first);
    const std::vector<Point3<double>> b = pointsOf(*second);
    if (a.empty() || b.empty())
        return false;
    const double forward = squaredDistance(a.front(), b.back()) + squaredDistance(a.back(), b.front());
    const double reverse = squaredDistance(a.front(), b.front()) + squaredDistance(a.back(), b.back());
    std::size_t s1 = 0, e1 = 0, s2 = 0, e2 = 0;
    trim(a, b.front(), b.back(), s1, e1);
    trim(b, a.front(), a.back(), s2, e2);
    for (std::size_t i = s1; i < e1; ++i)
        insert_vertex(a[i].x(), a[i].y(), a[i].z());
    if (forward <= reverse) {
        for (std::size_t i = s2; i < e2; ++i)
            insert_vertex(b[i].x(), b[i].y(), b[i].z());
    } else {
        for (std::size_t i = e2; i > s2; --i)
            insert_vertex(b[i - 1].x(), b[i - 1].y(), b[i - 1].z());
    }
    const std::size_t expected = (e1 > s1 ? e1 - s1 : 0) + (e2 > s2 ? e2 - s2 : 0);
    return numberVertices() == expected;
}

std::uint64_t PolygonBuilder::setVertexByIndex(int index, double x, double y, double z)
{
    if (!checkShape() || index < 0 || std::uint64_t(index) >= m_polygon_shape->numberVertices())
        return NULL_KEY;
    m_polygon_shape->setVertexByIndex(index, Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping));
    return m_polygon_shape->getVertexKeyFromIndex(index);
}

double PolygonBuilder::getArea() const
{
    return m_polygon_shape ? m_polygon_shape->area() : 0.0;
}

std::shared_ptr<Geo> PolygonBuilder::complete(bool attach)
{
    if (!attach || !m_geo)
        return AbstractGeoBuilder::complete(attach);
    std::shared_ptr<AttributeHandler> handler = m_geo->attributes();
    for (const auto& [name, value] : {std::pair<std::string, int>(AttributeName::PATTERN, attribute::Pattern::defaultPatternType()),
             std::pair<std::string, int>(AttributeName::PATTERN_DISPLAY, 1)}) {
        const int index = handler->property_to_index(name);
        if (index == -1 || !handler->property_exists(index)) {
            handler->create_property(name, QColor(), std::string());
            handler->set_object_attribute(name, value);
        }
    }
    m_currentPolygon = 0;
    if (m_polygon_shape)
        if (std::shared_ptr<Geo> parent = appendToParent(*m_polygon_shape, &Geo::isPolygon))
            return parent;
    return AbstractGeoBuilder::complete(true);
}

} // namespace nquarex::model::builder
