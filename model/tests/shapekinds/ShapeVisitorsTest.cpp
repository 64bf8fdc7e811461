#include "model/geo/geo_shapes/ConstGeoLabelVisitor.h"
#include "model/geo/geo_shapes/ConstGeoVertexShapeVisitor.h"
#include "model/geo/geo_shapes/GeoLabel.h"
#include "model/geo/geo_shapes/GeoPin.h"
#include "model/geo/geo_shapes/GeoPinVisitor.h"
#include "model/geo/geo_shapes/GeoPost.h"
#include "model/geo/geo_shapes/GeoPostVisitor.h"
#include "model/geo/geo_shapes/GeoShapeBackgroundGrid3D.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoTriangleMeshVisitor.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoVertexCloudVisitor.h"
#include "model/geo/geo_shapes/GeoVertexShapeVisitor.h"
#include "model/geo/geo_shapes/GeoVertexSurfaceVisitor.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/GeoVisitor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

namespace {

// Remembers which typed interface took the visit.
struct Recorder : GeoVisitor,
                  GeoVertexShapeVisitor,
                  GeoVertexCloudVisitor,
                  GeoVertexSurfaceVisitor,
                  GeoTriangleMeshVisitor,
                  GeoPinVisitor,
                  GeoPostVisitor
{
    using GeoVisitor::visit;
    std::string taken;
    bool visit(std::shared_ptr<GeoVertexShape>, std::shared_ptr<Geo>) override
    {
        return note("vertex shape");
    }
    bool visit(std::shared_ptr<GeoVertexCloud>, std::shared_ptr<Geo>) override { return note("cloud"); }
    bool visit(std::shared_ptr<GeoVertexSurface>, std::shared_ptr<Geo>) override { return note("surface"); }
    bool visit(std::shared_ptr<GeoTriangleMesh>, std::shared_ptr<Geo>) override { return note("mesh"); }
    bool visit(std::shared_ptr<GeoPin>, std::shared_ptr<Geo>) override { return note("pin"); }
    bool visit(std::shared_ptr<GeoPost>, std::shared_ptr<Geo>) override { return note("post"); }
    bool note(const char* what)
    {
        taken = what;
        return true;
    }
};

// Knows only the most general vertex-shape interfaces.
struct GeneralRecorder : GeoVisitor, GeoVertexShapeVisitor, ConstGeoVertexShapeVisitor, ConstGeoLabelVisitor
{
    using GeoVisitor::visit;
    std::string taken;
    bool visit(std::shared_ptr<GeoVertexShape>, std::shared_ptr<Geo>) override
    {
        return note("vertex shape");
    }
    bool visit(std::shared_ptr<const GeoVertexShape>, std::shared_ptr<const Geo>) override
    {
        return note("const vertex shape");
    }
    bool visit(std::shared_ptr<const GeoLabel>, std::shared_ptr<const Geo>) override
    {
        return note("const label");
    }
    bool note(const char* what)
    {
        taken = what;
        return true;
    }
};

struct VisitCase
{
    const char* name;
    std::function<std::shared_ptr<GeoVertexShape>()> make;
    const char* typed;
    const char* general;
    const char* generalConst;
};

class ShapeVisitorsTest : public ::testing::TestWithParam<VisitCase>
{
};

} // namespace

TEST_P(ShapeVisitorsTest, TheMostSpecificInterfaceTakesTheVisit)
{
    const VisitCase& c = GetParam();
    auto shape = c.make();
    Recorder typed;
    EXPECT_TRUE(shape->accept(typed, std::shared_ptr<Geo>()));
    EXPECT_EQ(typed.taken, c.typed);
    GeneralRecorder general;
    EXPECT_TRUE(shape->accept(general, std::shared_ptr<Geo>()));
    EXPECT_EQ(general.taken, c.general);
    EXPECT_TRUE(
        std::const_pointer_cast<const GeoVertexShape>(shape)->accept(general, std::shared_ptr<const Geo>()));
    EXPECT_EQ(general.taken, c.generalConst);
    struct Plain : GeoVisitor
    {
    } plain;
    EXPECT_FALSE(shape->accept(plain, std::shared_ptr<Geo>()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeVisitorsTest,
    ::testing::Values(VisitCase {"Cloud", [] { return std::make_shared<GeoVertexCloud>(); }, "cloud",
                          "vertex shape", "const vertex shape"},
        VisitCase {"Mesh", [] { return std::make_shared<GeoTriangleMesh>(); }, "mesh", "vertex shape",
            "const vertex shape"},
        VisitCase {
            "Pin", [] { return std::make_shared<GeoPin>(); }, "pin", "vertex shape", "const vertex shape"},
        VisitCase {
            "Post", [] { return std::make_shared<GeoPost>(); }, "post", "vertex shape", "const vertex shape"},
        VisitCase {"Well", [] { return std::make_shared<GeoWell>(); }, "vertex shape", "vertex shape",
            "const vertex shape"},
        VisitCase {"Label", [] { return std::make_shared<GeoLabel>(); }, "vertex shape", "vertex shape",
            "const label"}),
    [](const ::testing::TestParamInfo<VisitCase>& info) { return std::string(info.param.name); });

TEST(GeoVertexShapeGridTest, TheBackgroundGridHoldsEachVertexInItsCell)
{
    GeoVertexCloud cloud;
    std::vector<quint64> keys;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
                keys.push_back(cloud.addVertex(Point3<double>(i * 10.0, j * 10.0, k * 10.0)));

    // Counts are grid points: three a side make two cells a side.
    auto grid = cloud.geoShapeBGrid(3, 3, 3);
    ASSERT_TRUE(grid);
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const auto held = grid->cellVertexKeys(cloud.getVertexByKey(keys[n]));
        ASSERT_EQ(held.size(), 1u) << n;
        EXPECT_EQ(held.front(), keys[n]);
    }

    // Placed by hand: a grid over one corner only holds that corner.
    auto corner = cloud.geoShapeBGrid(2, 2, 2, Point3<double>(0, 0, 0), 2.0, 2.0, 2.0);
    EXPECT_EQ(corner->cellVertexKeys(Point3<double>(0, 0, 0)).size(), 1u);
}
