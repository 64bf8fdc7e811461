#include "model/builder/PolylinesToSurfaceBuilder.h"

#include "base/core/rk3DTools.h"
#include "base/core/rkCordinateConversion.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/builder/DelaunayTriangles.h"
#include "model/builder/MeshBuilder.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/inc/Geo.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>

namespace nquarex::model::builder {

PolylinesToSurfaceBuilder::PolylinesToSurfaceBuilder(const housekeeping::DocumentId& document)
    : algorithms::SurfaceCreation(nullptr, nullptr)
{
    attach_to_document(document);
    static_cast<algorithms::SurfaceCreation&>(*this) = algorithms::SurfaceCreation(&AbstractGeoBuilder::model(), nullptr);
    m_meshBuilder = MeshBuilder::create(document);
}

PolylinesToSurfaceBuilder::~PolylinesToSurfaceBuilder()
{
    PolylinesToSurfaceBuilder::clear();
}

std::shared_ptr<PolylinesToSurfaceBuilder> PolylinesToSurfaceBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<PolylinesToSurfaceBuilder>(document);
}

GeoId PolylinesToSurfaceBuilder::start(const GeoId& id)
{
    NQUAREX_CHECK(m_status == prestart);
    m_status = started;
    m_meshBuilder->z_units(m_zUnits);
    m_meshBuilder->xy_units(m_xyUnits);
    m_meshBuilder->z_sign(m_zSign);
    // A mesh builder left started by a build that was never finished starts
    // afresh rather than logging a wrong status.
    if (m_meshBuilder->is_started())
        m_meshBuilder->clear();
    m_startId = m_meshBuilder->start(id);
    m_vertexCount = 0;
    m_lineStarts.clear();
    m_atLineStart = true;
    return m_startId;
}

void PolylinesToSurfaceBuilder::clear()
{
    AbstractGeoBuilder::clear();
    m_vertexCount = 0;
    m_atLineStart = false;
}

std::shared_ptr<ModelEntity> PolylinesToSurfaceBuilder::entity()
{
    return m_meshBuilder ? m_meshBuilder->entity() : nullptr;
}

std::shared_ptr<const ModelEntity> PolylinesToSurfaceBuilder::entity() const
{
    return m_meshBuilder ? std::const_pointer_cast<const MeshBuilder>(m_meshBuilder)->entity() : nullptr;
}

std::uint64_t PolylinesToSurfaceBuilder::insert_vertex(double x, double y, double z)
{
    ++m_vertexCount;
    m_atLineStart = false;
    return m_meshBuilder->insert_vertex(x, y, z);
}

std::uint64_t PolylinesToSurfaceBuilder::insert_vertex(std::uint64_t key, double x, double y, double z)
{
    ++m_vertexCount;
    m_atLineStart = false;
    return m_meshBuilder->insert_vertex(key, x, y, z);
}

void PolylinesToSurfaceBuilder::new_line()
{
    m_lineStarts.push_back(m_vertexCount);
    m_linesGiven = true;
    m_atLineStart = true;
}

void PolylinesToSurfaceBuilder::attach_attribute_to_vertex(
    std::uint64_t vertex_id, int property, double x, double y, double z)
{
    m_meshBuilder->attach_attribute_to_vertex(vertex_id, property, x, y, z);
}

void PolylinesToSurfaceBuilder::attach_attribute_to_vertex(std::uint64_t vertex_id, int property, double x, double y)
{
    m_meshBuilder->attach_attribute_to_vertex(vertex_id, property, x, y);
}

void PolylinesToSurfaceBuilder::attach_attribute_to_vertex(
    std::uint64_t vertex_id, int property, const std::string& value)
{
    m_meshBuilder->attach_attribute_to_vertex(vertex_id, property, value);
}

void PolylinesToSurfaceBuilder::attach_attribute_to_vertex(std::uint64_t vertex_id, int property, bool value)
{
    m_meshBuilder->attach_attribute_to_vertex(vertex_id, property, value);
}

void PolylinesToSurfaceBuilder::attach_attribute_to_vertex(std::uint64_t vertex_id, int property, double value)
{
    m_meshBuilder->attach_attribute_to_vertex(vertex_id, property, value);
}

void PolylinesToSurfaceBuilder::attach_attribute_to_vertex(std::uint64_t vertex_id, int property, int value)
{
    m_meshBuilder->attach_attribute_to_vertex(vertex_id, property, value);
}

void PolylinesToSurfaceBuilder::attach_attribute_to_vertex(
    std::uint64_t vertex_id, const std::string& attribute_type, int property, const std::any& value)
{
    m_meshBuilder->attach_attribute_to_vertex(vertex_id, attribute_type, property, value);
}

void PolylinesToSurfaceBuilder::attach_vector_attribute_to_vertex(std::uint64_t vertex_id,
    const std::string& attribute_type, int property, const std::vector<std::any>& values)
{
    m_meshBuilder->attach_vector_attribute_to_vertex(vertex_id, attribute_type, property, values);
}

void PolylinesToSurfaceBuilder::filter_on_edge(float value)
{
    m_filterOnEdge = true;
    m_edgeFilter = value;
}

void PolylinesToSurfaceBuilder::filter_on_dip(float value)
{
    m_filterOnDip = true;
    m_dipFilter = value;
}

int PolylinesToSurfaceBuilder::line_index(int vertex, const std::vector<int>& starts)
{
    int index = 0;
    for (int start : starts) {
        if (start > vertex)
            break;
        ++index;
    }
    return index;
}

bool PolylinesToSurfaceBuilder::vertices_from_same_line(
    const std::vector<int>& starts, int first, int second, int third)
{
    const int line = line_index(first, starts);
    return line_index(second, starts) == line && line_index(third, starts) == line;
}

void PolylinesToSurfaceBuilder::triangulate()
{
    auto mesh = m_meshBuilder->triangleMeshShape();
    const std::uint64_t n = mesh->numberVertices();
    std::vector<gdfVertex> points;
    points.reserve(n);
    for (std::uint64_t i = 0; i < n; ++i) {
        const Point3<double>& p = mesh->getVertexByIndex(i);
        points.emplace_back(p.x(), p.y(), p.z());
    }
    // Steep sets (a fault's sticks) are turned into their own plane first,
    // so that the map-view triangulation does not fold them.
    rkCordinateConversion frame;
    frame.setLocalCoordinates(rk3DTools::calcAverageNormal(points), false);
    frame.convertToLocalCoordinates(points);
    m_constrainToLines = false;

    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::shuffle(order.begin(), order.end(), std::minstd_rand(unsigned(std::rand())));
    std::vector<KeyedPoint2> planar;
    planar.reserve(n);
    for (std::size_t i : order)
        planar.push_back({points[i].x(), points[i].y(), std::uint64_t(i)});
    std::vector<std::array<std::uint64_t, 3>> triangles;
    delaunayTriangles(planar, triangles, nullptr);
    for (const auto& t : triangles) {
        if (m_onlyBetweenLines && vertices_from_same_line(m_lineStarts, int(t[0]), int(t[1]), int(t[2])))
            continue;
        m_meshBuilder->insert_triangle(t[0], t[1], t[2]);
    }
}

std::shared_ptr<Geo> PolylinesToSurfaceBuilder::complete(bool attach)
{
    std::shared_ptr<Geo> result;
    auto mesh = m_meshBuilder ? m_meshBuilder->triangleMeshShape() : nullptr;
    if (!mesh || mesh->numberVertices() < 3) {
        if (m_meshBuilder)
            m_meshBuilder->clear();
        m_startId = GeoId();
    } else {
        triangulate();
        result = attach ? m_meshBuilder->finish_attached() : m_meshBuilder->finish_unattached();
    }
    AbstractGeoBuilder::complete(attach);
    return result;
}

} // namespace nquarex::model::builder
