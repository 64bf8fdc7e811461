#include "model/builder/MeshBuilder.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/Polygon.h"
#include "model/geo/geo_shapes/PolygonTriangulate.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

namespace nquarex::model::builder {

using geo::geo_shapes::GeoTriangleMesh;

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
