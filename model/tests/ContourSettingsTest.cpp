// The model's contour settings worked out from its surfaces or its box.
#include "base/qt/matrixdata/ContourSettings.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

namespace {

class ModelContourSettings : public ::testing::Test
{
protected:
    template<class Shape>
    std::shared_ptr<Geo> inserted()
    {
        auto geo = std::make_shared<Geo>(
            std::make_shared<Shape>(), std::make_shared<AttributeHandler>(&model.attribute_registry()));
        EXPECT_TRUE(model.insert(geo).second);
        return geo;
    }

    Model model;
};

TEST_F(ModelContourSettings, WithoutSurfacesTheBoxGivesLevelsAndBoldLineLabels)
{
    const BoundingBox<double>& box = model.bounding_box();
    ASSERT_TRUE(box.valid()) << box.min.z() << " " << box.max.z();
    model.calculate_contour_settings();
    const rkBase::ContourSettings& settings = model.contour_settings();
    EXPECT_EQ(settings.labelsOption(), rkBase::ContourSettings::BoldLineLabels);
    // The empty model's box runs from -3000 to 0 in z.
    EXPECT_GT(settings.increment(), 0.0);
    EXPECT_LE(settings.base(), 0.0);
    EXPECT_GE(settings.base(), -3000.0);
    EXPECT_LT(settings.base(), settings.top());
}

TEST_F(ModelContourSettings, TheFirstSurfaceFollowingTheModelDefaultGivesItsSettings)
{
    auto own = inserted<GeoGrid>();
    rkBase::ContourSettings individual;
    individual.model_default(false);
    individual.labelsOption(rkBase::ContourSettings::AllLineLabels);
    own->setContourSettings(individual);

    auto followsModel = inserted<GeoGrid>();
    rkBase::ContourSettings shared;
    shared.model_default(true);
    shared.increment(25.0);
    shared.labelsOption(rkBase::ContourSettings::NoLabels);
    followsModel->setContourSettings(shared);

    model.calculate_contour_settings();
    EXPECT_DOUBLE_EQ(model.contour_settings().increment(), 25.0);
    EXPECT_EQ(model.contour_settings().labelsOption(), rkBase::ContourSettings::NoLabels);
}

} // namespace

namespace {

TEST_F(ModelContourSettings, GeosWithoutVerticesLeaveTheDefaultExtentAndLevels)
{
    inserted<GeoVertexCloud>();
    const BoundingBox<double>& box = model.bounding_box();
    ASSERT_TRUE(box.valid());
    EXPECT_EQ(box.min, Point3<double>(0, 0, -3000));
    EXPECT_EQ(box.max, Point3<double>(5000, 5000, 0));
    model.calculate_contour_settings();
    EXPECT_GT(model.contour_settings().increment(), 0.0);
}

} // namespace
