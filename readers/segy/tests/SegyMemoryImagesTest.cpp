// Images and bricks cut from a cube in memory, and the line image read from
// a SEG-Y file.

#include "readers/segy/SegyFileInfo.h"
#include "readers/segy/SimpleDataCube.h"
#include "readers/tests/SegyTestFile.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A byte cube whose sample (i, j, k) holds (i × J + j) × K + k modulo 250.
void fillCube(SimpleDataCube& cube, int ni, int nj, int nk)
{
    cube.m_nISize = ni;
    cube.m_nJSize = nj;
    cube.m_nKSize = nk;
    cube.m_nNullByte = 255;
    const std::size_t size = std::size_t(ni) * nj * nk;
    cube.assignBinnedData(size, 255);
    for (std::size_t n = 0; n < size; ++n)
        cube.m_byteData[n] = std::uint8_t(n % 250);
}

int linear(const SimpleDataCube& cube, int i, int j, int k)
{
    return ((i * cube.m_nJSize + j) * cube.m_nKSize + k) % 250;
}

using Image = std::unique_ptr<QImage>;

class SegyMemoryImagesTest : public ::testing::Test
{
protected:
    // The 3 × 4 × 10 test cube written, indexed and loaded.
    void loaded(SegyFileInfo& info, SimpleDataCube& cube, const segytest::CubeSpec& spec)
    {
        const QString path = dir.filePath(QStringLiteral("cube.sgy"));
        ASSERT_TRUE(segytest::makeCube(spec).write(path));
        ASSERT_TRUE(segytest::describeCube(info, path, spec));
        ASSERT_TRUE(info.IndexCube());
        info.m_dMin = info.m_dMinRange = 0.0;
        info.m_dMax = info.m_dMaxRange = 254.0;
        ASSERT_TRUE(info.ReadCubeIntoMemory(cube));
    }

    QTemporaryDir dir;
};

} // namespace

TEST(SimpleDataCubeImages, SlicesThroughTheCube)
{
    SimpleDataCube cube;
    fillCube(cube, 3, 4, 10);
    Image k(cube.createImageFromKSlice(0));
    ASSERT_TRUE(SimpleDataCube::validImage(k.get()));
    EXPECT_EQ(k->width(), 4);
    EXPECT_EQ(k->height(), 3);
    EXPECT_EQ(k->pixelIndex(2, 1), 60);
    ASSERT_EQ(k->colorCount(), 256);
    EXPECT_EQ(k->color(0), QColor(Qt::blue).rgb());
    EXPECT_EQ(k->color(254), QColor(Qt::red).rgb());
    EXPECT_EQ(qAlpha(k->color(255)), 0);

    Image i(cube.createImageFromISlice(2));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->width(), 4);
    EXPECT_EQ(i->height(), 10);
    EXPECT_EQ(i->pixelIndex(3, 7), linear(cube, 2, 3, 7));

    Image j(cube.createImageFromJSlice(1));
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->width(), 3);
    EXPECT_EQ(j->pixelIndex(2, 4), linear(cube, 2, 1, 4));

    // Outside the cube: null pixels, not memory beyond the store.
    Image beyond(cube.createImageFromISlice(5));
    ASSERT_NE(beyond, nullptr);
    EXPECT_EQ(beyond->pixelIndex(0, 0), 255);

    SimpleDataCube empty;
    EXPECT_EQ(empty.createImageFromKSlice(0), nullptr);
    EXPECT_FALSE(SimpleDataCube::validImage(nullptr));
}

TEST(SimpleDataCubeImages, StraightSliceOfConstantWidth)
{
    SimpleDataCube cube;
    fillCube(cube, 10, 10, 3);
    Image image(cube.createImageFromStraightSlice(0, 0, 9, 0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 20);
    EXPECT_EQ(image->pixelIndex(0, 1), linear(cube, 0, 0, 1));
    EXPECT_EQ(image->pixelIndex(1, 1), linear(cube, 1, 0, 1));
    EXPECT_EQ(image->pixelIndex(18, 0), linear(cube, 9, 1, 0)); // the line runs to (10, 1)
    EXPECT_EQ(image->pixelIndex(19, 0), 255);

    // A crossline beyond the cube is a null column too, not the next inline.
    Image across(cube.createImageFromStraightSlice(0, 0, 0, 9));
    ASSERT_NE(across, nullptr);
    EXPECT_EQ(across->pixelIndex(19, 0), 255);
    EXPECT_EQ(cube.createImageFromObliqueSlice(0, 0, 9, 9, 3.0), nullptr);
}

TEST(SimpleDataCubeImages, IndexPairsOutsideTheCubeAreNull)
{
    SimpleDataCube cube;
    fillCube(cube, 3, 4, 5);
    Image image(cube.createImageFromIJValues({{0, 0}, {-1, 5}, {2, 99}, {2, 3}}));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 4);
    EXPECT_EQ(image->pixelIndex(0, 2), linear(cube, 0, 0, 2));
    EXPECT_EQ(image->pixelIndex(1, 2), 255);
    EXPECT_EQ(image->pixelIndex(2, 2), 255);
    EXPECT_EQ(image->pixelIndex(3, 4), linear(cube, 2, 3, 4));
    EXPECT_EQ(cube.createImageFromIJValues({}), nullptr);
}

TEST(SimpleDataCubeImages, FloatCubesMapOntoTheFullTable)
{
    SimpleDataCube cube;
    cube.setUseFloatData(true);
    cube.m_nISize = 1;
    cube.m_nJSize = 1;
    cube.m_nKSize = 4;
    cube.m_nNullByte = 255;
    cube.m_fRangeMin = -1.0f;
    cube.m_fRangeMax = 1.0f;
    cube.m_floatData = {0.0f, 1.0f, cube.m_fNullValue, -3.0f};
    Image image(cube.createImageFromISlice(0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelIndex(0, 0), 127);
    EXPECT_EQ(image->pixelIndex(0, 1), 255);
    EXPECT_EQ(image->pixelIndex(0, 2), 255);
    EXPECT_EQ(image->pixelIndex(0, 3), 0);
}

TEST(SimpleDataCubeImages, BrickWallsAndFaces)
{
    SimpleDataCube cube;
    fillCube(cube, 3, 4, 12);
    std::vector<QImage*> images;
    ASSERT_TRUE(cube.createBrick(0, 0, 1, 2, 5, 9, images));
    ASSERT_EQ(images.size(), 3u);
    std::vector<Image> owned(images.begin(), images.end());
    EXPECT_EQ(images[0]->width(), 10);
    EXPECT_EQ(images[0]->height(), 5);
    EXPECT_EQ(images[1]->width(), 3);
    EXPECT_EQ(images[1]->height(), 2);
    EXPECT_EQ(images[2]->width(), 3);
    // The walls walk the rim: (0, 0..2), (0..1, 2), (1, 2..0), (1..0, 0).
    const int rim[10][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 2}, {1, 2}, {1, 2}, {1, 1}, {1, 0}, {1, 0}, {0, 0}};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(images[0]->pixelIndex(c, 1), linear(cube, rim[c][0], rim[c][1], 6)) << c;
    // Faces: inline i0 is the bottom row.
    EXPECT_EQ(images[1]->pixelIndex(2, 1), linear(cube, 0, 2, 5));
    EXPECT_EQ(images[1]->pixelIndex(0, 0), linear(cube, 1, 0, 5));
    EXPECT_EQ(images[2]->pixelIndex(1, 0), linear(cube, 1, 1, 9));

    // Samples beyond the traces are null; a brick without extent is refused.
    std::vector<QImage*> deep;
    ASSERT_TRUE(cube.createBrick(0, 0, 0, 0, 10, 13, deep));
    std::vector<Image> ownedDeep(deep.begin(), deep.end());
    EXPECT_EQ(deep[0]->pixelIndex(0, 1), linear(cube, 0, 0, 11));
    EXPECT_EQ(deep[0]->pixelIndex(0, 2), 255);
    std::vector<QImage*> none;
    EXPECT_FALSE(cube.createBrick(1, 0, 0, 2, 5, 9, none));
    EXPECT_TRUE(none.empty());
}

TEST_F(SegyMemoryImagesTest, SectionsAndSlicesWithTheirPlaces)
{
    segytest::CubeSpec spec;
    SegyFileInfo info;
    SimpleDataCube cube;
    loaded(info, cube, spec);

    Image inline1(info.readInLineFromMemory(cube, 1));
    ASSERT_NE(inline1, nullptr);
    EXPECT_EQ(inline1->pixelIndex(2, 3), int(segytest::cubeValue(1, 2, 3)));
    ASSERT_EQ(info.m_positionPoints.size(), 2u);
    EXPECT_NEAR(info.m_positionPoints[1].x(), 1075.0, 1e-6);
    EXPECT_NEAR(info.m_positionPoints[1].y(), 2025.0, 1e-6);

    Image xline(info.readXLineFromMemory(cube, 3));
    ASSERT_NE(xline, nullptr);
    EXPECT_EQ(xline->pixelIndex(2, 0), int(segytest::cubeValue(2, 3, 0)));
    ASSERT_EQ(info.m_positionPoints.size(), 2u);
    EXPECT_NEAR(info.m_positionPoints[1].y(), 2050.0, 1e-6);

    info.m_nTop = 0.0;
    Image slice(info.readTimeSliceFromMemory(cube, 10));
    ASSERT_NE(slice, nullptr);
    ASSERT_EQ(info.m_sliceCorners.size(), 4u);
    EXPECT_DOUBLE_EQ(info.m_sliceCorners[0].z(), -40.0);
    EXPECT_NEAR(info.m_sliceCorners[2].x(), 1075.0, 1e-6);
    EXPECT_EQ(slice->pixelIndex(0, 0), 255); // sample 10 is beyond the 10 samples

    Image line(info.readLineFromMemory(cube, {{100, 10}, {102, 13}, {105, 11}}));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->width(), 3);
    EXPECT_EQ(line->pixelIndex(1, 2), int(segytest::cubeValue(2, 3, 2)));
    EXPECT_EQ(line->pixelIndex(2, 2), 255);

    EXPECT_EQ(info.readInLineFromMemory(cube, 3), nullptr);

    SegyFileInfo noSurvey;
    noSurvey.m_inlines = info.m_inlines;
    noSurvey.m_xlines = info.m_xlines;
    EXPECT_EQ(noSurvey.readInLineFromMemory(cube, 0), nullptr);
    EXPECT_EQ(noSurvey.readXLineFromMemory(cube, 0), nullptr);
}

TEST_F(SegyMemoryImagesTest, StraightAndObliqueLinesSnapToTheCube)
{
    segytest::CubeSpec spec;
    SegyFileInfo info;
    SimpleDataCube cube;
    loaded(info, cube, spec);

    Image straight(info.readStraightLineFromMemory(cube, 95.0, 11.0, 101.0, 40.0));
    ASSERT_NE(straight, nullptr);
    EXPECT_EQ(straight->width(), 7);
    ASSERT_EQ(info.m_positionPoints.size(), 2u);
    // Start at the first inline, end at the last crossline.
    EXPECT_NEAR(info.m_positionPoints[0].x(), 1025.0, 1e-6);
    EXPECT_NEAR(info.m_positionPoints[0].y(), 2000.0, 1e-6);
    EXPECT_NEAR(info.m_positionPoints[1].x(), 1075.0, 1e-6);
    EXPECT_NEAR(info.m_positionPoints[1].y(), 2025.0, 1e-6);

    EXPECT_EQ(info.readObliqueLineFromMemory(cube, 100, 10, 102, 13, 5.0), nullptr);
    EXPECT_EQ(info.m_positionPoints.size(), 2u);
}

TEST_F(SegyMemoryImagesTest, BrickFromSurveyNumbers)
{
    segytest::CubeSpec spec;
    SegyFileInfo info;
    SimpleDataCube cube;
    loaded(info, cube, spec);
    info.m_nTop = 0.0;
    info.m_dBase = -40.0;
    std::vector<QImage*> images;
    ASSERT_TRUE(info.readBrickFromMemory(cube, images, 100, 10, 101, 12, 2, 6));
    std::vector<Image> owned(images.begin(), images.end());
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0]->width(), 10);
    EXPECT_EQ(images[0]->height(), 5);
    ASSERT_EQ(info.m_positionPoints.size(), 4u);
    EXPECT_NEAR(info.m_positionPoints[0].x(), 1000.0, 1e-6);
    EXPECT_NEAR(info.m_positionPoints[0].y(), 2025.0, 1e-6);
    EXPECT_DOUBLE_EQ(info.m_positionPoints[0].z(), -8.0);
    EXPECT_DOUBLE_EQ(info.m_positionPoints[3].z(), -24.0);

    SegyFileInfo unindexed;
    std::vector<QImage*> none;
    EXPECT_FALSE(unindexed.readBrickFromMemory(cube, none, 100, 10, 101, 12, 2, 6));
}

TEST_F(SegyMemoryImagesTest, LineImageFromTheFile)
{
    segytest::CubeSpec spec;
    spec.missing = {{1, 1}};
    SegyFileInfo info;
    SimpleDataCube cube;
    loaded(info, cube, spec);

    QImage* image = info.createImageFromLine({{100, 10}, {101, 11}, {102, 13}, {150, 10}});
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image, info.GetImage());
    EXPECT_EQ(image->width(), 4);
    EXPECT_EQ(image->height(), 10);
    EXPECT_EQ(image->pixelIndex(0, 5), int(segytest::cubeValue(0, 0, 5)));
    EXPECT_EQ(image->pixelIndex(1, 5), 255);
    EXPECT_EQ(image->pixelIndex(2, 5), int(segytest::cubeValue(2, 3, 5)));
    EXPECT_EQ(image->pixelIndex(3, 5), 255);
    EXPECT_EQ(info.m_positionPoints.size(), 1u); // the missing trace's place holder
    EXPECT_FALSE(info.isCube());

    EXPECT_EQ(info.createImageFromLine({{500, 500}, {600, 600}}), nullptr);
    EXPECT_EQ(info.GetImage(), nullptr);

    info.m_dMaxRange = info.m_dMinRange;
    info.m_bConfigurationFileNeedsUpdated = false;
    EXPECT_EQ(info.createImageFromLine({{100, 10}}), nullptr);
    EXPECT_TRUE(info.configurationFileNeedsUpdated());
}
