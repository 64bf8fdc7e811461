#include "model/inc/SegyCube.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"
#include "utilities/Colormap.h"

#include <gtest/gtest.h>

#include <memory>

using namespace nquarex::model;

namespace {

class SegyCubeTest : public ::testing::Test
{
protected:
    void SetUp() override { cube.setRegistry(&model.attribute_registry()); }

    Model model;
    SegyCube cube;
};

std::vector<double> stopValues(const RKColormap& colours)
{
    std::vector<double> values;
    for (const auto& stop : colours)
        values.push_back(stop.first);
    return values;
}

} // namespace

TEST_F(SegyCubeTest, KindsComeFromTheTypeAttribute)
{
    EXPECT_EQ(cube.type(), "Segy File");
    EXPECT_FALSE(cube.isZGY());
    EXPECT_FALSE(cube.fromOpenWorks());
    cube.setIsZGYType(true);
    EXPECT_EQ(cube.type(), "ZGY");
    EXPECT_TRUE(cube.isZGY());
    EXPECT_TRUE(cube.isZGYStoredInternally());
    cube.setIsZGYType(false);
    EXPECT_EQ(cube.type(), "ZGYInternal");
    EXPECT_TRUE(cube.isZGY());
    EXPECT_FALSE(cube.isZGYStoredInternally());
    cube.setType("zgy");
    EXPECT_FALSE(cube.isZGY());
    cube.setType("OpenWorks");
    EXPECT_TRUE(cube.fromOpenWorks());
}

TEST_F(SegyCubeTest, NumbersFallToTheEntryAtOrBeforeThemInListOrder)
{
    cube.segyFileInfo().m_inlines = {100, 110, 120};
    cube.segyFileInfo().m_xlines = {120, 110, 100};
    const struct
    {
        int number, rising, falling;
    } cases[] = {{95, 0, 2}, {100, 0, 2}, {105, 0, 1}, {110, 1, 1}, {115, 1, 0}, {125, 2, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(cube.inlineIndexFromVal(c.number), c.rising) << c.number;
        EXPECT_EQ(cube.crosslineIndexFromVal(c.number), c.falling) << c.number;
    }
    EXPECT_EQ(cube.inline_index(1), 110);
    EXPECT_EQ(cube.inline_index(5), 5);
    EXPECT_EQ(cube.timeslices(), 0);
    EXPECT_EQ(cube.timesliceIndexFromVal(3.0), -1);
    EXPECT_EQ(cube.timeslice_val(4), 4.0);
}

TEST_F(SegyCubeTest, DefaultColourMapCentresWhiteOnZeroForBalancedRanges)
{
    SegyFileInfo& info = cube.segyFileInfo();
    info.m_dP10 = info.m_dP50 = info.m_dP90 = 0.0;
    info.m_dMin = -80;
    info.m_dMax = 100;
    auto balanced = cube.defaultColorMap();
    ASSERT_EQ(balanced->size(), 9u);
    EXPECT_EQ(stopValues(*balanced).front(), -100.0);
    EXPECT_EQ(stopValues(*balanced).back(), 100.0);
    EXPECT_EQ(balanced->at(0.0).first, QColor(255, 255, 255));

    info.m_dMin = -10;
    auto lopsided = cube.defaultColorMap();
    EXPECT_EQ(stopValues(*lopsided).front(), -10.0);
    EXPECT_EQ(lopsided->at(45.0).first, QColor(255, 255, 255));

    // Percentiles win when they span a range.
    info.m_dP10 = 1;
    info.m_dP50 = 5;
    info.m_dP90 = 9;
    EXPECT_EQ(stopValues(*cube.defaultColorMap()), (std::vector<double> {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(cube.colormapped());
    EXPECT_EQ(cube.colorMap()->size(), 9u);
    EXPECT_FALSE(cube.colormapped());
}

TEST_F(SegyCubeTest, MemoryAndTimeState)
{
    std::uint64_t ni = 7, nj = 7, nk = 7;
    EXPECT_FALSE(cube.cubeSize(ni, nj, nk));
    EXPECT_EQ(ni, 7u);
    cube.updateTimeDepth(false);
    EXPECT_FALSE(cube.inTime());
    EXPECT_TRUE(cube.segyFileInfo().m_bInDepth);
    cube.updateTimeDepth(true);
    EXPECT_TRUE(cube.inTime());
    EXPECT_FALSE(cube.segyFileInfo().m_bInDepth);
    const SegyCube copy(cube);
    EXPECT_FALSE(copy.inMemory());
    EXPECT_EQ(copy.maxTextureK(), 2048u);
}

TEST_F(SegyCubeTest, TopShiftMovesTopAndBaseTogether)
{
    cube.segyFileInfo().m_nTop = 100;
    cube.segyFileInfo().m_dBase = -900;
    cube.setTopPosition(model, 500, true);
    EXPECT_EQ(cube.top(), 500.0);
    EXPECT_EQ(cube.bottom(), -500.0);
    float height = 0;
    EXPECT_TRUE(cube.object_attribute(AttributeName::HEIGHT, height));
    EXPECT_EQ(height, 500.0f);
}

TEST_F(SegyCubeTest, ACubeWithoutSurveyOrIndexAnswersNeutrally)
{
    Point3<double> p0, p1, p2, p3;
    EXPECT_FALSE(cube.world_positions(p0, p1, p2, p3));
    EXPECT_EQ(cube.idealUpsampleInterval(), 0.0);
    EXPECT_TRUE(cube.bounding_box().invalid());
    EXPECT_FALSE(SegyCube::loadSeismicIntoMemory(std::make_shared<SegyCube>(), false));
    EXPECT_FALSE(cube.createSampledVolume());
    // An empty name forgets the configuration file and reads nothing.
    cube.setFileName(QString());
    EXPECT_TRUE(cube.configFileName().isEmpty());
    EXPECT_TRUE(cube.fileName().isEmpty());
}
