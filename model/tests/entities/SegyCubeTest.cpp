#include "model/inc/SegyCube.h"
#include "model/inc/SegyCubeLoader.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"
#include "utilities/Colormap.h"

#include <gtest/gtest.h>

#include <QImage>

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

namespace {

// Hands out small images and, while loading, tries a second load.
class FakeLoader : public SegyCubeLoader
{
public:
    QImage* readSlice(SegyCube*, geo::SegySlice::SliceType&, int index) override
    {
        ++reads;
        return new QImage(4, 3 + index, QImage::Format_Indexed8);
    }
    bool readCubeIntoMemory(SegyCube*) override
    {
        nestedLoad = SegyCube::loadSeismicIntoMemory(other, false);
        return true;
    }
    bool supportsInlines() const override { return true; }

    int reads = 0;
    bool nestedLoad = true;
    std::shared_ptr<SegyCube> other = std::make_shared<SegyCube>();
};

} // namespace

TEST_F(SegyCubeTest, LoadersReadSlicesAndOneLoadRunsAtATime)
{
    auto loaded = std::make_shared<SegyCube>();
    auto loader = std::make_shared<FakeLoader>();
    loaded->setSegyCubeLoader(loader);
    EXPECT_TRUE(loaded->connectedToDatabase());
    EXPECT_TRUE(loaded->supportsInlines());
    EXPECT_FALSE(loaded->supportsXlines());
    EXPECT_TRUE(SegyCube::loadSeismicIntoMemory(loaded, false));
    EXPECT_FALSE(loader->nestedLoad);
    // The lock is free again afterwards.
    EXPECT_TRUE(SegyCube::loadSeismicIntoMemory(loaded, false));

    loaded->segyFileInfo().m_inlines = {100, 110};
    Point3<double> p0, p1, p2, p3;
    QString name;
    QVector<double> numbers, untouched;
    QVector<QPointF> positions;
    std::unique_ptr<QImage> image(loaded->create_image(
        geo::SegySlice::IN_LINE, 1, p0, p1, p2, p3, name, numbers, positions, untouched, 0.0));
    ASSERT_TRUE(image);
    EXPECT_EQ(name, "inline_110");
    EXPECT_EQ(image->height(), 4);
    EXPECT_EQ(loaded->create_image(
                  geo::SegySlice::IN_LINE, 2, p0, p1, p2, p3, name, numbers, positions, untouched, 0.0),
        nullptr);
    EXPECT_EQ(loader->reads, 1);
    // Strike lines come from memory only.
    EXPECT_EQ(loaded->create_image(
                  geo::SegySlice::STRAIGHT_LINE, 0, p0, p1, p2, p3, name, numbers, positions, untouched, 30.0),
        nullptr);
    EXPECT_EQ(name, "line_strike_30");
}

TEST(SegySliceTypes, KeysAreExactAndEverythingElseIsAStraightLine)
{
    using geo::SegySlice;
    const struct
    {
        const char* key;
        SegySlice::SliceType type;
    } cases[] = {{"in_line", SegySlice::IN_LINE}, {"x_line", SegySlice::X_LINE},
        {"time_slice", SegySlice::TIME_SLICE}, {"line", SegySlice::STRAIGHT_LINE}, {"brick", SegySlice::BRICK},
        {"In_Line", SegySlice::STRAIGHT_LINE}, {"", SegySlice::STRAIGHT_LINE}, {"oblique", SegySlice::STRAIGHT_LINE}};
    for (const auto& c : cases)
        EXPECT_EQ(SegySlice::slice_type(c.key), c.type) << c.key;
    EXPECT_EQ(SegySlice::descriptiveString(SegySlice::TIME_SLICE, false), "Depth Slice");
    EXPECT_EQ(SegySlice::descriptiveString(SegySlice::TIME_SLICE, true), "Time slice");
    EXPECT_EQ(SegySlice::descriptiveString(SegySlice::OBLIQUE_LINE, true), "Inline");
}
