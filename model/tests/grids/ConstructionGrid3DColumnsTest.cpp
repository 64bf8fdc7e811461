#include "model/geo/geo_shapes/ConstructionGrid3D.h"

#include <gtest/gtest.h>

using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::ConstructionGrid3D;

namespace {

using P = ConstructionGrid3D::Point;

struct Spec
{
    double z;
    int kind;
    bool fault;
};

void fill(ConstructionGrid3D& grid, int i, int j, std::initializer_list<Spec> specs)
{
    for (const Spec& s : specs) {
        P p;
        p.z = s.z;
        p.kind = s.kind;
        p.fault = s.fault;
        grid.addPoint(i, j, p);
    }
}

std::vector<std::pair<double, int>> column(const ConstructionGrid3D& grid, int i, int j)
{
    std::vector<std::pair<double, int>> out;
    for (const auto& p : grid.column(i, j).m_points)
        out.emplace_back(p.z, p.kind);
    return out;
}

ConstructionGrid3D grid(int ni, int nj)
{
    return ConstructionGrid3D(Point3<double>(0, 0, 0), 1.0, 1.0, ni, nj, 0.0);
}

} // namespace

TEST(ConstructionGrid3DColumnsTest, UniqueTopAndBase)
{
    using Column = std::vector<std::pair<double, int>>;
    ConstructionGrid3D g = grid(7, 1);
    fill(g, 0, 0, {{10, P::Top, false}, {5, P::Intermediate, false}, {0, P::Base, false}});
    fill(g, 1, 0, {{10, P::Top, true}, {5, P::Intermediate, false}, {0, P::Base, false}});
    fill(g, 2, 0, {{10, P::Top, false}, {5, P::Intermediate, false}, {0, P::Base, true}});
    fill(g, 3, 0, {{10, P::Top, false}});
    fill(g, 4, 0, {{10, P::Top, false}, {5, P::Intermediate, false}});
    fill(g, 5, 0, {{10, P::Top, true}, {0, P::Base, true}});
    // Equal heights: the upper one carries the fault flag and goes.
    fill(g, 6, 0, {{10, P::Top, false}, {4, P::Intermediate, true}, {4, P::Base, false}});
    g.createUniqueTopBase();
    EXPECT_EQ(column(g, 0, 0), (Column {{10, P::Top}, {0, P::Base}}));
    EXPECT_EQ(column(g, 1, 0), (Column {{5, P::Top}, {0, P::Base}}));
    EXPECT_EQ(column(g, 2, 0), (Column {{10, P::Top}, {5, P::Base}}));
    EXPECT_TRUE(column(g, 3, 0).empty());
    EXPECT_TRUE(column(g, 4, 0).empty());
    EXPECT_TRUE(column(g, 5, 0).empty());
    EXPECT_EQ(column(g, 6, 0), (Column {{10, P::Top}, {4, P::Base}}));
}

TEST(ConstructionGrid3DColumnsTest, RegularFilling)
{
    ConstructionGrid3D g = grid(3, 1);
    fill(g, 0, 0, {{10, P::Top, false}, {0, P::Base, false}});
    fill(g, 1, 0, {{10, P::Top, false}, {0.3, P::Base, false}});
    fill(g, 2, 0, {{10, P::Top, false}, {-0.6, P::Base, false}});
    EXPECT_EQ(g.simpleUpsampleGrid(1.0), 12);
    EXPECT_EQ(g.size(0, 0), 11u);
    EXPECT_EQ(g.size(1, 0), 11u);
    EXPECT_EQ(g.size(2, 0), 12u);
    EXPECT_EQ(g.z(0, 0, 1), 9.0);
    EXPECT_EQ(g.z(2, 0, 10), 0.0);
    // Copies of the top, with their own keys.
    EXPECT_EQ(g.point(0, 0, 5).kind, P::Top);
    EXPECT_NE(g.key(0, 0, 5), g.key(0, 0, 0));
    EXPECT_EQ(grid(2, 2).simpleUpsampleGrid(1.0), 0);
}

TEST(ConstructionGrid3DColumnsTest, ExtensionGrowsOneRing)
{
    ConstructionGrid3D g = grid(5, 5);
    fill(g, 2, 2, {{10, P::Top, false}, {0, P::Base, false}});
    EXPECT_FALSE(g.extendGrid(2, false, true, true));
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            const bool ring = std::abs(i - 2) <= 1 && std::abs(j - 2) <= 1;
            EXPECT_EQ(g.size(i, j), ring ? 2u : 0u) << i << " " << j;
        }
    }
    EXPECT_EQ(g.column(1, 1).extensionCount, 1);
    EXPECT_EQ(g.column(2, 2).extensionCount, 0);

    // Single row: column 0 is replaced by column 1 when both hold points.
    ConstructionGrid3D row = grid(4, 1);
    fill(row, 0, 0, {{1, P::Top, false}, {0, P::Base, false}});
    fill(row, 1, 0, {{7, P::Top, false}, {3, P::Base, false}});
    EXPECT_TRUE(row.extendGrid(2, true, true, true));
    EXPECT_EQ(row.z(0, 0, 0), 7.0);
    EXPECT_EQ(row.z(2, 0, 0), 7.0);
    EXPECT_EQ(row.column(2, 0).extensionCount, 1);
}

TEST(ConstructionGrid3DColumnsTest, TrimmingShrinksOneRing)
{
    ConstructionGrid3D g = grid(5, 5);
    for (int i = 1; i < 4; ++i)
        for (int j = 1; j < 4; ++j)
            fill(g, i, j, {{10, P::Top, false}, {0, P::Base, false}});
    EXPECT_TRUE(g.trimGrid(2, false, true, true));
    EXPECT_EQ(g.numberVertices(), 2u);
    EXPECT_TRUE(g.column(1, 1).trimmed);
    EXPECT_FALSE(g.column(2, 2).trimmed);

    // Nearly every column short of 3 points: nothing changes.
    ConstructionGrid3D sparse = grid(5, 5);
    fill(sparse, 2, 2, {{10, P::Top, false}, {0, P::Base, false}});
    EXPECT_FALSE(sparse.trimGrid(3, false, true, true));
    EXPECT_EQ(sparse.numberVertices(), 2u);

    ConstructionGrid3D row = grid(4, 1);
    fill(row, 1, 0, {{10, P::Top, false}});
    fill(row, 2, 0, {{10, P::Top, false}, {0, P::Base, false}});
    EXPECT_TRUE(row.trimGrid(2, true, true, true));
    EXPECT_TRUE(row.isEmpty(1, 0));
    EXPECT_FALSE(row.isEmpty(2, 0));
}
