#include "vedra/src/LightSettings.h"
#include "vedra/src/MarkerSphere.h"

#include <gtest/gtest.h>

namespace {

using namespace nquarex::vedra;

TEST(LightSettingsTest, DefaultsLightByTheHeadLight)
{
    const LightSettings settings;
    EXPECT_EQ(settings.mode, 0);
    EXPECT_DOUBLE_EQ(settings.azimuth, 180.0);
    EXPECT_DOUBLE_EQ(settings.dip, 55.0);
    EXPECT_EQ(settings.light_colour, QColor(192, 192, 192));
    EXPECT_EQ(settings.ambient_colour, QColor(0, 0, 0));
    EXPECT_FALSE(settings.indicator_visible);
    EXPECT_FALSE(settings.pos_set);
}

TEST(MarkerSphereTest, SphereIsOneStripOfBandsOnTheSurface)
{
    osg::ref_ptr<osg::Geometry> sphere = createMarkerSphere(24, 1.0f);
    EXPECT_EQ(sphere->getName(), "geometry_markers");
    const auto* vertices = static_cast<const osg::Vec3Array*>(sphere->getVertexArray());
    const auto* normals = static_cast<const osg::Vec3Array*>(sphere->getNormalArray());
    ASSERT_EQ(vertices->size(), 600u);
    ASSERT_EQ(normals->size(), 600u);
    ASSERT_EQ(sphere->getNumPrimitiveSets(), 1u);
    EXPECT_EQ(sphere->getPrimitiveSet(0)->getMode(), static_cast<GLenum>(GL_TRIANGLE_STRIP));
    EXPECT_EQ(sphere->getPrimitiveSet(0)->getNumIndices(), 600u);
    for (std::size_t i = 0; i < vertices->size(); ++i) {
        // Radius 0.5 within single-precision rounding of the trigonometry.
        EXPECT_NEAR((*vertices)[i].length(), 0.5f, 1e-5f) << i;
        EXPECT_NEAR(((*normals)[i] - (*vertices)[i] * 2.0f).length(), 0.0f, 1e-4f) << i;
    }
    // The strip starts at the south pole.
    EXPECT_NEAR((*vertices)[1].z(), -0.5f, 1e-6f);

    setOverallColour(sphere, osg::Vec4(1, 0.5f, 0, 1));
    ASSERT_EQ(sphere->getColorArray()->getNumElements(), 1u);
    EXPECT_EQ(sphere->getColorArray()->getBinding(), osg::Array::BIND_OVERALL);
}

} // namespace
