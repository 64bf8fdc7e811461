#include "model/geo/geo_shapes/GeoTriangleMeshAABBTree.h"

#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/AABB_triangle_primitive.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <cmath>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Triangle3 = Kernel::Triangle_3;
using Primitive = CGAL::AABB_triangle_primitive<Kernel, std::vector<Triangle3>::const_iterator>;
using Tree = CGAL::AABB_tree<CGAL::AABB_traits<Kernel, Primitive>>;

Kernel::Point_3 toCgal(const Point3<double>& p)
{
    return Kernel::Point_3(p.x(), p.y(), p.z());
}

} // namespace

// The triangles in ascending key order and the tree over them. The corner
// positions are copied, so the tree never refers to a vertex that moved.
class GeoTriangleMeshAABBTreeImpl
{
public:
    explicit GeoTriangleMeshAABBTreeImpl(const GeoTriangleMesh& mesh)
    {
        m_triangles.reserve(mesh.numberMeshTriangles());
        for (auto it = mesh.beginTriangleKeys(); it != mesh.endTriangleKeys(); ++it) {
            const auto& t = it->second;
            m_triangles.emplace_back(toCgal(mesh.getVertexByKey(t.mV0)), toCgal(mesh.getVertexByKey(t.mV1)),
                toCgal(mesh.getVertexByKey(t.mV2)));
        }
        m_tree.rebuild(m_triangles.begin(), m_triangles.end());
        m_tree.accelerate_distance_queries();
    }

    std::vector<Triangle3> m_triangles;
    Tree m_tree;
};

GeoTriangleMeshAABBTree::GeoTriangleMeshAABBTree(std::shared_ptr<const GeoTriangleMesh> mesh)
    : m_impl(std::make_shared<GeoTriangleMeshAABBTreeImpl>(*mesh))
{
}

GeoTriangleMeshAABBTree::~GeoTriangleMeshAABBTree() = default;

bool GeoTriangleMeshAABBTree::intersectsBox(const BoundingBox<double>& box) const
{
    if (m_impl->m_triangles.empty())
        return false;
    const CGAL::Bbox_3 query(box.min.x(), box.min.y(), box.min.z(), box.max.x(), box.max.y(), box.max.z());
    return m_impl->m_tree.do_intersect(query);
}

bool GeoTriangleMeshAABBTree::intersectsRay(
    const Point3<double>& origin, const Point3<double>& direction, double& distance) const
{
    if (m_impl->m_triangles.empty())
        return false;
    const Kernel::Ray_3 ray(toCgal(origin), toCgal(origin + direction));
    const auto hit = m_impl->m_tree.first_intersection(ray);
    if (!hit)
        return false;
    const Kernel::Point_3* point = boost::get<Kernel::Point_3>(&hit->first);
    if (!point)
        return false;
    const double dx = point->x() - origin.x(), dy = point->y() - origin.y(), dz = point->z() - origin.z();
    if (std::fabs(dx) <= 1e-6 && std::fabs(dy) <= 1e-6 && std::fabs(dz) <= 1e-6)
        distance = 0.0;
    else
        distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
