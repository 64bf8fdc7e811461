#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <gtest/gtest.h>

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, CGAL::Default, CGAL::Exact_predicates_tag>;

} // namespace

TEST(Cgal, ConstraintForcesTheLongDiagonal)
{
    // A flat rhombus: unconstrained, the triangulation takes the short
    // vertical diagonal; the constraint must force the long horizontal one.
    Cdt cdt;
    const Cdt::Vertex_handle west = cdt.insert(Cdt::Point(0.0, 0.0));
    const Cdt::Vertex_handle east = cdt.insert(Cdt::Point(10.0, 0.0));
    const Cdt::Vertex_handle north = cdt.insert(Cdt::Point(5.0, 1.0));
    const Cdt::Vertex_handle south = cdt.insert(Cdt::Point(5.0, -1.0));
    ASSERT_TRUE(cdt.is_edge(north, south));
    ASSERT_FALSE(cdt.is_edge(west, east));

    cdt.insert_constraint(west, east);

    EXPECT_TRUE(cdt.is_valid());
    EXPECT_EQ(cdt.number_of_vertices(), 4u);
    EXPECT_EQ(cdt.number_of_faces(), 2u);
    Cdt::Face_handle face;
    int index = -1;
    ASSERT_TRUE(cdt.is_edge(west, east, face, index));
    EXPECT_TRUE(cdt.is_constrained(Cdt::Edge(face, index)));
    EXPECT_FALSE(cdt.is_edge(north, south));
}
