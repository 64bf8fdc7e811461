#include "model/builder/LabelBuilder.h"
#include "model/builder/tests/BuilderTestSupport.h"

#include "model/geo/geo_shapes/GeoLabel.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

namespace {

using namespace nquarex::model;
using namespace nquarex::model::builder;
using nquarex::housekeeping::DataSource;

class LabelBuilders : public ::testing::Test
{
protected:
    builder_test::OpenModel open;
    Model& model = open.model();
};

} // namespace

TEST_F(LabelBuilders, PlacementIsScaledAndTheRestPassedOn)
{
    auto builder = LabelBuilder::create(open.id());
    builder->xy_units(DataSource::Kilometres);
    builder->z_units(DataSource::Metres);
    builder->z_sign(DataSource::Depth);
    builder->start(GeoId());
    EXPECT_EQ(builder->numberVertices(), 1u);
    builder->text(QStringLiteral("Fault Blöck"));
    builder->position(1, 2, 3);
    builder->height(-12.5);
    builder->alignment(geo::Label::eBottomLeft);
    const GeoId id = builder->finish();
    ASSERT_FALSE(id.isNull());
    const auto label = std::dynamic_pointer_cast<geo::Label>(model.findGeo(id));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Fault Blöck");
    EXPECT_EQ(label->position(), Point3<double>(1000, 2000, -3));
    EXPECT_FLOAT_EQ(label->height(), 12.5f);
    EXPECT_EQ(label->alignment(), geo::Label::eBottomLeft);
}

TEST_F(LabelBuilders, SettersBeforeStartDoNothing)
{
    auto builder = LabelBuilder::create(open.id());
    builder->text("nothing");
    builder->position(1, 1, 1);
    EXPECT_EQ(builder->label(), nullptr);
    EXPECT_TRUE(builder->finish().isNull());
    EXPECT_EQ(model.size(), 0u);
}

TEST_F(LabelBuilders, AHorizontalPlaneAlsoSetsTheAnglesItImplies)
{
    auto builder = LabelBuilder::create(open.id());
    builder->start(GeoId());
    builder->position(0, 0, 0);
    builder->horizontal_plane(0, 1, 0);
    const auto label = builder->label();
    builder->finish();
    EXPECT_GE(label->azimuth(), 0.0) << "an azimuth is stored";
    EXPECT_GE(label->dip(), 0.0) << "a dip is stored";
}
