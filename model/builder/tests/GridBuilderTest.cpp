// The grid builder: node-by-node grids, scattered points sampled into the
// nodes, and grids taken from construction grids.
#include "model/builder/Grid2Builder.h"
#include "model/builder/PropertyAttributeBuilder.h"
#include "model/builder/tests/BuilderTestSupport.h"

#include "housekeeping/DataSource.h"
#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace nquarex;
using namespace nquarex::model;
using namespace nquarex::model::builder;
using namespace nquarex::model::geo::geo_shapes;
using housekeeping::DataSource;

class GridBuilder : public ::testing::Test
{
protected:
    builder_test::OpenModel open;
    Model& model = open.model();

    // A started builder on a 4 x 3 lattice at the origin, 10 m apart.
    std::shared_ptr<Grid2Builder> started()
    {
        auto builder = Grid2Builder::create(open.id());
        builder->start(GeoId());
        builder->grid_size(4, 3);
        builder->grid_origin(0, 0, 0);
        builder->grid_spacing(10, 10);
        return builder;
    }
};

TEST_F(GridBuilder, RefusesLatticesTooSmallOrTooLargeToHold)
{
    const struct
    {
        int ni, nj;
        bool ok;
    } cases[] = {{2, 500, false}, {500, 2, false}, {3, 3, true}, {-4, 10, false}, {1000, 1000, true},
        // More nodes than node keys can address; the product overflows int.
        {1 << 20, 1 << 20, false}, {65536, 65536, false}};
    auto builder = Grid2Builder::create(open.id());
    for (const auto& c : cases)
        EXPECT_EQ(builder->canAllocateGrid(c.ni, c.nj), c.ok) << c.ni << " x " << c.nj;
}

TEST_F(GridBuilder, NodesByIndexTakeTheZFactorAndKeysOfTheLattice)
{
    auto builder = Grid2Builder::create(open.id());
    builder->start(GeoId());
    builder->xy_units(DataSource::Feet);
    builder->z_units(DataSource::Feet);
    builder->z_sign(DataSource::Depth);
    builder->grid_size(10, 5);
    builder->grid_origin(1, 2, 3);
    builder->grid_spacing(100, 200);
    auto grid = builder->gripShape();
    EXPECT_NEAR(grid->getOrigin().x(), 0.304799999536704, 1e-12);
    EXPECT_NEAR(grid->getOrigin().y(), 0.609599999073408, 1e-12);
    EXPECT_NEAR(grid->getOrigin().z(), -0.914399998610112, 1e-12);
    EXPECT_NEAR(grid->getISpacing(), 30.48, 1e-6);

    EXPECT_EQ(builder->insert_vertex(std::uint64_t(2), std::uint64_t(3), 10.0), 32u);
    EXPECT_NEAR(grid->z(2, 3), -3.048, 1e-6);
    EXPECT_EQ(builder->insert_vertex(std::uint64_t(10), std::uint64_t(0), 1.0), NULL_KEY) << "off the lattice";
    // The same node again: the last height, listed once.
    EXPECT_EQ(builder->insert_vertex(std::uint64_t(2), std::uint64_t(3), 20.0), 32u);
    EXPECT_NEAR(grid->z(2, 3), -6.096, 1e-6);
    EXPECT_EQ(grid->numberVertices(), 1u);
    EXPECT_EQ(builder->numberVertices(), 1u);

    const int p = PropertyAttributeBuilder::create(open.id())->create_property("Porosity", "Real", 4);
    builder->attach_attribute_to_vertex(2, 3, "Real", p, std::any(0.3));
    auto geo = builder->finish_unattached();
    ASSERT_TRUE(geo);
    float value = 0;
    EXPECT_TRUE(geo->attributes()->attribute(AttributeHandler::VERTEX_ATTACHMENT, 32, "Porosity", value));
    EXPECT_FLOAT_EQ(value, 0.3f);
}

TEST_F(GridBuilder, ScatteredPointsReachTheNodesOnlyThroughAnAttachedFinish)
{
    auto builder = started();
    EXPECT_EQ(builder->insert_vertex(10.0, 10.0, 5.0), NULL_KEY) << "no sampling grid yet";
    EXPECT_EQ(builder->numberVertices(), 0u);
    ASSERT_TRUE(builder->initialize());
    builder->insert_vertex(std::uint64_t(0), std::uint64_t(0), 1.0);
    EXPECT_EQ(builder->insert_vertex(20.0, 10.0, 5.0), NULL_KEY);
    EXPECT_EQ(builder->insert_vertex(20.0, 10.0, 7.0), NULL_KEY);
    // A point on node (0, 0), which was set by index: it is replaced, not
    // listed a second time.
    builder->insert_vertex(0.0, 0.0, 3.0);
    const GeoId id = builder->finish();
    auto geo = model.findGeo(id);
    ASSERT_TRUE(geo);
    auto grid = geo->typedShape<GeoGrid>();
    EXPECT_EQ(grid->numberVertices(), 2u) << "nodes without weight stay missing";
    EXPECT_DOUBLE_EQ(grid->z(2, 1), 6.0);
    EXPECT_DOUBLE_EQ(grid->z(0, 0), 3.0);

    auto unattached = started();
    unattached->initialize();
    unattached->insert_vertex(20.0, 10.0, 5.0);
    auto kept = unattached->finish_unattached();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->typedShape<GeoGrid>()->numberVertices(), 0u);
}

TEST_F(GridBuilder, RotationInDegreesTurnsGridAndSamplingGridAlike)
{
    auto builder = started();
    builder->initialize();
    builder->rotate(90, 0, 0);
    EXPECT_EQ(builder->gripShape()->getOrientation(), 1.5707963705062866);
    EXPECT_EQ(builder->samplingGrid()->getOrientation(), 1.5707963705062866);
}

TEST_F(GridBuilder, OperationsWithoutAGridChangeNothing)
{
    auto builder = Grid2Builder::create(open.id());
    EXPECT_EQ(builder->insert_vertex(std::uint64_t(1), std::uint64_t(1), 1.0), NULL_KEY);
    builder->grid_size(3, 3);
    builder->grid_orientation(1.0);
    builder->rotate(10, 0, 0);
    EXPECT_TRUE(builder->initialize());
    EXPECT_FALSE(builder->samplingGrid());
    EXPECT_FALSE(builder->gripShape());
}

TEST_F(GridBuilder, ConstructionGridsGiveTheirWeightedNodes)
{
    auto source = std::make_shared<ConstructionGrid2D>(Point3<double>(100, 200, 0), 5, 5, 4, 3, 0.0);
    source->addVertex(1, 1, 7.0, 1.0f);
    source->addVertex(3, 2, 9.0, 1.0f);

    auto copied = Grid2Builder::create(open.id(), source, 2);
    ASSERT_TRUE(copied->is_started());
    auto grid = copied->gripShape();
    EXPECT_EQ(grid->getISize(), 4);
    EXPECT_EQ(grid->getJSize(), 3);
    EXPECT_EQ(grid->getOrigin(), Point3<double>(100, 200, 0));
    EXPECT_EQ(grid->numberVertices(), 2u);
    EXPECT_EQ(grid->z(1, 1), 7.0);
    EXPECT_EQ(grid->z(3, 2), 9.0);
    EXPECT_FALSE(grid->isVertex(0, 0));
    EXPECT_FALSE(copied->finish().isNull());
    EXPECT_EQ(model.size(), 1u);

    auto byIndex = Grid2Builder::create(open.id(), source, 1);
    EXPECT_EQ(byIndex->gripShape()->numberVertices(), 2u);
    EXPECT_EQ(byIndex->gripShape()->z(3, 2), 9.0);

    auto sourceGeo = std::make_shared<Geo>(&model.attribute_registry(), Geo::eTypeUnknown);
    sourceGeo->setShape(source);
    sourceGeo->setColor(QColor(10, 20, 30));
    // Same geometry: nodes come over.
    auto same = Grid2Builder::create(open.id());
    same->start(GeoId());
    same->initialize(Point3<double>(100, 200, 0), 5, 5, 4, 3, 0.0, true);
    same->addConstructionGrid2D(sourceGeo, false);
    EXPECT_EQ(same->gripShape()->numberVertices(), 2u);
    // An origin that differs in z alone: no node, but the colour.
    auto other = Grid2Builder::create(open.id());
    other->start(GeoId());
    other->initialize(Point3<double>(100, 200, 1), 5, 5, 4, 3, 0.0, true);
    other->addConstructionGrid2D(sourceGeo, false);
    EXPECT_EQ(other->gripShape()->numberVertices(), 0u);
    EXPECT_EQ(other->geo()->color(), QColor(10, 20, 30));
}

} // namespace
