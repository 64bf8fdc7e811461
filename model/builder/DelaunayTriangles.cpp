#include "model/builder/DelaunayTriangles.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <limits>

namespace nquarex::model::builder {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<std::uint64_t, Kernel>;
using Structure = CGAL::Triangulation_data_structure_2<VertexBase>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel, Structure>;

constexpr std::uint64_t unset = std::numeric_limits<std::uint64_t>::max();

} // namespace

bool delaunayTriangles(const std::vector<KeyedPoint2>& points, std::vector<std::array<std::uint64_t, 3>>& out,
    const TriangulationProgress& progress)
{
    Delaunay triangulation;
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0 && k % 1000 == 0 && progress && !progress(int(double(k) / double(n) * 50.0)))
            return false;
        Delaunay::Vertex_handle vertex = triangulation.insert(Delaunay::Point(points[k].x, points[k].y));
        vertex->info() = points[k].key;
    }
    const double faces = double(triangulation.number_of_faces());
    std::size_t made = 0;
    for (auto face = triangulation.finite_faces_begin(); face != triangulation.finite_faces_end(); ++face) {
        const std::array<std::uint64_t, 3> keys {
            face->vertex(0)->info(), face->vertex(1)->info(), face->vertex(2)->info()};
        if (keys[0] == unset || keys[1] == unset || keys[2] == unset)
            continue;
        out.push_back(keys);
        ++made;
        if (made % 1000 == 0 && progress && !progress(50 + int(double(made) / faces * 50.0)))
            return false;
    }
    return true;
}

} // namespace nquarex::model::builder
