#include "model/builder/MeshBuilder.h"

#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/builder/DelaunayTriangles.h"
#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/Polygon.h"
#include "model/geo/geo_shapes/PolygonTriangulate.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace nquarex::model::builder {

using geo::geo_shapes::GeoTriangleMesh;

std::shared_ptr<MeshBuilder> MeshBuilder::create(const housekeeping::DocumentId& document, const BoundingBox<double>& box)
{
    auto builder = create(document);
    builder->start(GeoId());
    const Point3<double>& m = box.min;
    const Point3<double>& M = box.max;
    // Corner 4X + 2Y + Z, each of X, Y, Z 1 at the maximum of its axis.
    for (int corner = 0; corner < 8; ++corner)
        builder->insert_vertex(corner & 4 ? M.x() : m.x(), corner & 2 ? M.y() : m.y(), corner & 1 ? M.z() : m.z());
    const int faces[6][4] = {{4, 5, 1, 0}, {5, 7, 3, 1}, {7, 6, 2, 3}, {6, 4, 0, 2}, {6, 7, 5, 4}, {0, 1, 3, 2}};
    for (const auto& f : faces) {
        builder->insert_triangle(f[0], f[1], f[2]);
        builder->insert_triangle(f[0], f[2], f[3]);
    }
    return builder;
}

std::shared_ptr<MeshBuilder> MeshBuilder::create(
    const housekeeping::DocumentId& document, const BoundingBox<double>& box, double z)
{
    auto builder = create(document);
    builder->start(GeoId());
    builder->insert_vertex(box.min.x(), box.min.y(), z);
    builder->insert_vertex(box.min.x(), box.max.y(), z);
    builder->insert_vertex(box.max.x(), box.min.y(), z);
    builder->insert_vertex(box.max.x(), box.max.y(), z);
    builder->insert_triangle(0, 3, 1);
    builder->insert_triangle(0, 2, 3);
    return builder;
}

std::shared_ptr<MeshBuilder> MeshBuilder::create(
    const housekeeping::DocumentId& document, std::shared_ptr<geo::geo_shapes::ConstructionGrid2D> grid)
{
    if (!grid)
        return nullptr;
    auto builder = create(document);
    builder->start(GeoId());
    const int I = grid->getISize();
    const int J = grid->getJSize();
    std::vector<std::uint64_t> keys(std::size_t(I) * std::size_t(J), NULL_KEY);
    std::vector<double> heights(keys.size(), 0.0);
    for (int i = 0; i < I; ++i) {
        for (int j = 0; j < J; ++j) {
            // A node without a value holds the grid's null height; a NaN
            // height is a value (and splits its cells along C-E below).
            if (geo::geo_shapes::BaseGrid::isGridNan(grid->z(i, j)))
                continue;
            const Point3<double> p = grid->localToModel().transform(grid->v(i, j));
            keys[std::size_t(i) * J + j] = builder->insert_vertex(p.x(), p.y(), p.z());
            heights[std::size_t(i) * J + j] = p.z();
        }
    }
    auto at = [&](int i, int j) { return std::size_t(i) * J + j; };
    for (int i = 0; i + 1 < I; ++i) {
        for (int j = 1; j < J; ++j) {
            // Counterclockwise in the grid's frame.
            const std::size_t B = at(i, j - 1), C = at(i + 1, j - 1), D = at(i + 1, j), E = at(i, j);
            const bool b = keys[B] != NULL_KEY, c = keys[C] != NULL_KEY, d = keys[D] != NULL_KEY,
                       e = keys[E] != NULL_KEY;
            const int filled = int(b) + int(c) + int(d) + int(e);
            if (filled == 4) {
                // A NaN height fails the comparison: the cell splits along C-E.
                if (std::abs(heights[B] - heights[D]) <= std::abs(heights[C] - heights[E])) {
                    builder->insert_triangle_by_key(keys[B], keys[C], keys[D]);
                    builder->insert_triangle_by_key(keys[B], keys[D], keys[E]);
                } else {
                    builder->insert_triangle_by_key(keys[C], keys[D], keys[E]);
                    builder->insert_triangle_by_key(keys[C], keys[E], keys[B]);
                }
            } else if (filled == 3) {
                if (!b)
                    builder->insert_triangle_by_key(keys[C], keys[D], keys[E]);
                else if (!c)
                    builder->insert_triangle_by_key(keys[B], keys[D], keys[E]);
                else if (!d)
                    builder->insert_triangle_by_key(keys[B], keys[C], keys[E]);
                else
                    builder->insert_triangle_by_key(keys[B], keys[C], keys[D]);
            }
        }
    }
    return builder;
}

bool MeshBuilder::defaultTessalation(rkBase::AbstractProgress* progress, bool fittedPlane)
{
    if (!m_mesh || m_mesh->numberVertices() < 3 || m_vertexIndexToKey.empty())
        return false;
    // The plane's frame: u and v span it, u x v is its normal, so that the
    // counterclockwise triangles of (u, v) face along the normal.
    Point3<double> u(1, 0, 0);
    Point3<double> v(0, 1, 0);
    if (fittedPlane) {
        Point3<double> centre;
        Point3<double> normal;
        m_mesh->lsOrthogonalPlaneFit(true, centre, normal);
        if (normal.length2() > 0) {
            normal = normal / std::sqrt(normal.length2());
            const Point3<double> helper = std::abs(normal.z()) < 0.9 ? Point3<double>(0, 0, 1) : Point3<double>(1, 0, 0);
            u = helper.crossProduct(normal);
            u = u / std::sqrt(u.length2());
            v = normal.crossProduct(u);
        }
    }
    std::vector<std::uint64_t> order = m_vertexIndexToKey;
    std::shuffle(order.begin(), order.end(), std::minstd_rand(unsigned(std::rand())));
    const Point3<double>& origin = m_mesh->getVertexByKey(order.front());
    const double x0 = origin * u;
    const double y0 = origin * v;
    std::vector<KeyedPoint2> points;
    points.reserve(order.size());
    for (std::uint64_t key : order) {
        const Point3<double>& p = m_mesh->getVertexByKey(key);
        points.push_back({p * u - x0, p * v - y0, key});
    }
    if (progress)
        progress->set_caption(QStringLiteral("Building Mesh"));
    std::vector<std::array<std::uint64_t, 3>> triangles;
    TriangulationProgress report;
    if (progress)
        report = [progress](int percent) { return !progress->set_progress(percent) && !progress->is_cancelled(); };
    const bool finished = delaunayTriangles(points, triangles, report);
    for (const auto& t : triangles)
        m_mesh->addTriangle(t[0], t[1], t[2]);
    m_triangles = m_triangles || !triangles.empty();
    if (!finished)
        return false;
    m_mesh->updateAdjacencyData(false);
    return m_mesh->numberMeshTriangles() > 0;
}

MeshBuilder::MeshBuilder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

MeshBuilder::MeshBuilder(Model* model)
{
    setModel(model);
}

MeshBuilder::~MeshBuilder() = default;

std::shared_ptr<MeshBuilder> MeshBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<MeshBuilder>(document);
}

std::shared_ptr<MeshBuilder> MeshBuilder::create(Model* model)
{
    return std::make_shared<MeshBuilder>(model);
}

std::shared_ptr<MeshBuilder> MeshBuilder::create(
    const housekeeping::DocumentId& document, std::shared_ptr<GeoTriangleMesh> mesh)
{
    return create(document, std::move(mesh), nullptr);
}

std::shared_ptr<MeshBuilder> MeshBuilder::create(const housekeeping::DocumentId& document,
    std::shared_ptr<GeoTriangleMesh> mesh, std::shared_ptr<AttributeHandler> handler)
{
    auto builder = create(document);
    if (!builder->hasModel())
        return nullptr;
    if (!mesh) {
        builder->start(GeoId());
        return builder;
    }
    AttributeRegistry* registry = handler ? &handler->registry() : &builder->model().attribute_registry();
    builder->m_geo = std::make_shared<Geo>(registry, Geo::eTypeUnknown);
    builder->m_mesh = std::move(mesh);
    builder->m_geo->setShape(builder->m_mesh);
    if (handler)
        builder->m_geo->setAttributes(std::move(handler));
    builder->m_triangles = builder->m_mesh->numberMeshTriangles() > 0;
    builder->m_status = started;
    builder->setValidId(GeoId());
    return builder;
}

GeoId MeshBuilder::start(const GeoId& id)
{
    m_mesh = std::make_shared<GeoTriangleMesh>();
    begin_geo(m_mesh);
    m_vertexIndexToKey.clear();
    return setValidId(id);
}

void MeshBuilder::clear()
{
    AbstractGeoBuilder::clear();
    m_mesh.reset();
    m_triangles = false;
}

bool MeshBuilder::valid() const
{
    return m_mesh && m_mesh->numberMeshTriangles() > 0;
}

std::uint64_t MeshBuilder::insert_vertex(double x, double y, double z)
{
    NQUAREX_CHECK_TEXT(m_mesh != nullptr, "utilities::valid_pointer( m_mesh )");
    if (!m_mesh)
        return NULL_KEY;
    const std::uint64_t key = m_mesh->addVertex(Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping));
    m_vertexIndexToKey.push_back(key);
    return key;
}

std::uint64_t MeshBuilder::insert_vertex(std::uint64_t key, double x, double y, double z)
{
    NQUAREX_CHECK_TEXT(m_mesh != nullptr, "utilities::valid_pointer( m_mesh )");
    if (!m_mesh)
        return NULL_KEY;
    const std::uint64_t stored
        = m_mesh->addVertex(key, Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping));
    m_vertexIndexToKey.push_back(stored);
    return stored;
}

std::uint64_t MeshBuilder::insert_unique_vertex(double x, double y, double z, double tolerance)
{
    NQUAREX_CHECK_TEXT(m_mesh != nullptr, "utilities::valid_pointer( m_mesh )");
    if (!m_mesh)
        return NULL_KEY;
    const std::uint64_t before = m_mesh->numberVertices();
    const std::uint64_t key
        = m_mesh->addUniqueVertex(Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping), tolerance);
    if (m_mesh->numberVertices() > before)
        m_vertexIndexToKey.push_back(key);
    return key;
}

std::uint64_t MeshBuilder::insert_triangle(std::uint64_t i, std::uint64_t j, std::uint64_t k)
{
    m_triangles = true;
    const std::uint64_t count = m_vertexIndexToKey.size();
    // Indices come from files: one beyond the vertices read is bad input,
    // not a reason to read past the table.
    if (!m_mesh || i >= count || j >= count || k >= count)
        return NULL_KEY;
    return m_mesh->addTriangle(m_vertexIndexToKey[i], m_vertexIndexToKey[j], m_vertexIndexToKey[k]);
}

std::uint64_t MeshBuilder::insert_triangle_by_key(std::uint64_t triangleKey, std::uint64_t a, std::uint64_t b, std::uint64_t c)
{
    m_triangles = true;
    return m_mesh ? m_mesh->addTriangle(triangleKey, a, b, c) : NULL_KEY;
}

std::uint64_t MeshBuilder::insert_triangle_by_key(std::uint64_t a, std::uint64_t b, std::uint64_t c)
{
    m_triangles = true;
    return m_mesh ? m_mesh->addTriangle(a, b, c) : NULL_KEY;
}

void MeshBuilder::insert_facet(const std::vector<std::uint64_t>& indices)
{
    m_triangles = true;
    if (indices.size() == 3) {
        insert_triangle(indices[0], indices[1], indices[2]);
        return;
    }
    if (indices.empty() || !m_mesh)
        return;
    std::vector<std::uint64_t> keys;
    for (std::uint64_t index : indices) {
        if (index >= m_vertexIndexToKey.size())
            return;
        keys.push_back(m_vertexIndexToKey[index]);
    }
    const geo::geo_shapes::Polygon polygon(*m_mesh, keys);
    geo::geo_shapes::PolygonTriangulate triangulation(polygon, 0.001);
    std::vector<geo::geo_shapes::Triangle> triangles;
    std::vector<rkx::rkUtils::rkMath::TripleInteger> corners;
    if (!triangulation.triangulate(triangles, corners)) {
        triangles.clear();
        corners.clear();
        triangulation.triangulateConvex(triangles, corners);
    }
    for (const auto& corner : corners)
        insert_triangle(indices[corner.getP()], indices[corner.getQ()], indices[corner.getR()]);
}

void MeshBuilder::setShape(std::shared_ptr<geo::geo_shapes::GeoVertexSurface> surface)
{
    m_mesh = std::dynamic_pointer_cast<GeoTriangleMesh>(surface);
    if (m_mesh && m_geo)
        m_geo->setShape(m_mesh);
}

void MeshBuilder::updateAdjacencyData()
{
    if (m_mesh)
        m_mesh->updateAdjacencyData(false);
}

bool MeshBuilder::updateConnectivity(rkBase::AbstractProgress*)
{
    if (!m_mesh || m_mesh->numberVertices() < 4)
        return false;
    m_mesh->fixComplexOrientations(nullptr);
    return true;
}

std::shared_ptr<Geo> MeshBuilder::complete(bool attach)
{
    if (m_mesh)
        m_mesh->updateAdjacencyData(false);
    return AbstractGeoBuilder::complete(attach);
}

} // namespace nquarex::model::builder
