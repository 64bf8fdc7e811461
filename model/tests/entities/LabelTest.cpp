#include "model/geo/Label.h"
#include "model/geo/geo_shapes/GeoLabel.h"
#include "model/inc/Model.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"

#include <gtest/gtest.h>

#include <memory>

using namespace nquarex::model;
using geo::Label;

namespace {

// Direction vectors come from trigonometry in double precision.
constexpr double kTolerance = 1e-9;

void expectNear(const Point3<double>& actual, const Point3<double>& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), kTolerance);
    EXPECT_NEAR(actual.y(), expected.y(), kTolerance);
    EXPECT_NEAR(actual.z(), expected.z(), kTolerance);
}

class LabelTest : public ::testing::Test
{
protected:
    Model model;
    Label label {&model.attribute_registry()};
};

} // namespace

TEST_F(LabelTest, NewLabelHasTheDefaultSettings)
{
    EXPECT_EQ(label.key(), "Label");
    EXPECT_FLOAT_EQ(label.height(), 1.0f);
    EXPECT_EQ(label.azimuth(), 90.0);
    EXPECT_EQ(label.dip(), 0.0);
    EXPECT_EQ(label.tilt(), 0.0);
    EXPECT_FALSE(label.isLeftDip());
    EXPECT_EQ(label.alignment(), Label::eCentre);
    EXPECT_TRUE(label.text().empty());
    EXPECT_EQ(label.justification(), 0);
    EXPECT_FALSE(label.isUserDefinedLabel());
    EXPECT_FALSE(label.name().empty());
    expectNear(label.horizontal_plane(), Point3<double>(1, 0, 0));
    EXPECT_FALSE(label.empty());
    EXPECT_EQ(label.transformable(), nquarex::housekeeping::AbstractModel::eTransformable);
}

TEST_F(LabelTest, TiltKeepsOnlyZeroAndNinety)
{
    label.tilt(45);
    EXPECT_EQ(label.tilt(), 0.0);
    expectNear(label.vertical_plane(), Point3<double>(0, 0, 1));
    label.tilt(90);
    EXPECT_EQ(label.tilt(), 90.0);
    expectNear(label.vertical_plane(), Point3<double>(0, 1, 0));
    // A copy recomputes its vectors from the angles.
    const Label copy(label);
    expectNear(copy.vertical_plane(), Point3<double>(0, 1, 0));
    EXPECT_EQ(copy.azimuth(), 90.0);
}

TEST_F(LabelTest, SettingThePlaneClearsTheLeftDip)
{
    label.dip(30.0f, true);
    EXPECT_TRUE(label.isLeftDip());
    Point3<double> plane;
    plane.setPlaneNormalWithAzimDip(45.0, 100.0);
    label.horizontal_plane(plane);
    EXPECT_FALSE(label.isLeftDip());
    // The angles are those the vector stands for, stored at single precision.
    EXPECT_NEAR(label.azimuth(), plane.planeAzimuth(), 1e-4);
    EXPECT_NEAR(label.dip(), plane.planeDip() - 90.0, 1e-4);
}

TEST_F(LabelTest, AlignRectPlacesTheAnchor)
{
    struct Case
    {
        Label::Alignment alignment;
        QPointF topLeft;
    };
    // A 10 by 4 box anchored at (100, 50).
    const Case cases[] = {
        {Label::eTopLeft, {100, 50}},
        {Label::eMiddleLeft, {100, 48}},
        {Label::eBottomLeft, {100, 46}},
        {Label::eTopCentre, {95, 50}},
        {Label::eCentre, {95, 48}},
        {Label::eBottomCentre, {95, 46}},
        {Label::eTopRight, {90, 50}},
        {Label::eMiddleRight, {90, 48}},
        {Label::eBottomRight, {90, 46}},
    };
    for (const Case& c : cases) {
        label.alignment(c.alignment);
        QRectF rect(0, 0, 10, 4);
        label.alignRect(rect, 100.0f, 50.0f);
        EXPECT_EQ(rect.topLeft(), c.topLeft) << c.alignment;
        EXPECT_EQ(rect.size(), QSizeF(10, 4));
    }
}

TEST_F(LabelTest, PositionMovesTheAnchorAndFailedTransformsKeepIt)
{
    label.position(Point3<double>(1, 2, 3));
    label.position(Point3<double>(4, 5, 6));
    EXPECT_EQ(label.position(), Point3<double>(4, 5, 6));
    EXPECT_EQ(label.centroid(), Point3<double>(4, 5, 6));
    EXPECT_EQ(label.typedShape<geo::geo_shapes::GeoLabel>()->numberVertices(), 1u);
    const rkBase::RKCoordinateSystem none;
    EXPECT_FALSE(label.transformCoordSystem(none, none, model, nullptr));
    EXPECT_EQ(label.position(), Point3<double>(4, 5, 6));
}

TEST_F(LabelTest, LabelsTransformBetweenProjectedSystems)
{
    label.position(Point3<double>(500000, 0, 7));
    const rkBase::RKCoordinateSystem utm31("+proj=utm +zone=31 +datum=WGS84 +units=m +no_defs");
    const rkBase::RKCoordinateSystem geographic("+proj=longlat +datum=WGS84 +no_defs");
    ASSERT_TRUE(label.transformCoordSystem(utm31, geographic, model, nullptr));
    // UTM zone 31's central meridian is 3 degrees east, on the equator.
    EXPECT_NEAR(label.position().x(), 3.0, 1e-6);
    EXPECT_NEAR(label.position().y(), 0.0, 1e-6);
    EXPECT_EQ(label.position().z(), 7.0);
}

TEST(EntitiesProductionRegistrations, LabelsEnterTheModelAsLabels)
{
    Model model;
    auto label = std::make_shared<Label>(&model.attribute_registry());
    label->position(Point3<double>(1, 2, 3));
    ASSERT_TRUE(model.insert(label).second);
    EXPECT_TRUE(label->isLabel());
    EXPECT_EQ(label->geoType(), Geo::eTypeLabel);
    std::unique_ptr<Geo> made(label->create());
    EXPECT_EQ(made->key(), "Label");
    EXPECT_FLOAT_EQ(static_cast<Label&>(*made).height(), 1.0f);
}
