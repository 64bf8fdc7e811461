// The survey grid of a cube: checking it, survey numbers to cube indices, and
// the cube's place in the world.

#include "readers/segy/SegyFileInfo.h"
#include "readers/tests/SegyTestFile.h"

#include "base/core/gdfTransMatrix.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A survey whose grid (inline, crossline) = (i, j) lies at world
// (25 j, 25 i): point one (0, 0) at the origin, two (0, 50), three (50, 0).
rkSurveyCoordinates squareSurvey()
{
    rkSurveyCoordinates s;
    s.SetOne(0, 0, 0.0, 0.0);
    s.SetTwo(0, 50, 1250.0, 0.0);
    s.SetThree(50, 0, 0.0, 1250.0);
    EXPECT_TRUE(s.CalculateTransMatrices());
    return s;
}

std::vector<int> numbers(int first, int step, int count)
{
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back(first + i * step);
    return v;
}

} // namespace

TEST(SegySurvey, FreshObjectHasNoUsableSurvey)
{
    SegyFileInfo info;
    EXPECT_FALSE(info.validActiveSurvey());
    EXPECT_FALSE(info.activeSurvey().Valid());
    EXPECT_FALSE(info.activeSurvey().One().IsSet());
    double x0, y0, z0, x1, y1, z1, x2, y2, z2;
    EXPECT_FALSE(info.calculateCubeWorldPosition(x0, y0, z0, x1, y1, z1, x2, y2, z2));
    gdfTransMatrix m;
    m(0, 0) = 7.0;
    EXPECT_FALSE(info.getVolumeCoordToWorldMatrix(m));
    EXPECT_EQ(m(0, 0), 7.0);
    double minX, minY, minZ, maxX, maxY, maxZ;
    EXPECT_FALSE(info.calculateCubeBoundingRect(minX, minY, minZ, maxX, maxY, maxZ));
    EXPECT_EQ(minX, 3.4028234663852886e38);
    EXPECT_EQ(maxZ, -3.4028234663852886e38);
}

TEST(SegySurvey, GivenSurveyIsUsedAsItIs)
{
    SegyFileInfo info;
    info.setActiveSurvey(squareSurvey());
    EXPECT_TRUE(info.usingExistingSurvey());
    EXPECT_DOUBLE_EQ(info.m_surveyTwo.x, 1250.0);
    info.m_surveyTwo.clear();
    EXPECT_TRUE(info.validActiveSurvey());
    EXPECT_FALSE(info.m_surveyTwo.IsSet());

    info.clearActiveSurvey();
    EXPECT_FALSE(info.usingExistingSurvey());
    EXPECT_TRUE(info.activeSurvey().DefaultsSet());
}

TEST(SegySurvey, FallsBackToTheFilesOwnSurveyPoints)
{
    SegyFileInfo info;
    const rkSurveyCoordinates s = squareSurvey();
    info.m_surveyOne = s.One();
    info.m_surveyTwo = s.Two();
    info.m_surveyThree = s.Three();
    EXPECT_TRUE(info.validActiveSurvey());
    EXPECT_FALSE(info.usingExistingSurvey());
}

TEST(SegySurvey, SurveyNumbersToCubeIndices)
{
    SegyFileInfo info;
    info.m_inlines = numbers(100, 10, 11);
    info.m_xlines = numbers(1000, 10, 51);
    info.m_positionPoints = {gdfVertex(1, 1, 1)};
    std::vector<std::pair<int, int>> ij;
    ASSERT_TRUE(info.convertSurveyToIJ({{150, 1250}, {100, 1000}, {90, 1000}, {154, 1000}}, ij));
    EXPECT_EQ(ij, (std::vector<std::pair<int, int>> {{5, 25}, {0, 0}, {-1, 0}, {5, 0}}));
    EXPECT_TRUE(info.m_positionPoints.empty());

    SegyFileInfo empty;
    std::vector<std::pair<int, int>> none;
    EXPECT_FALSE(empty.convertSurveyToIJ({{1, 1}}, none));
    EXPECT_TRUE(none.empty());
}

TEST(SegySurvey, BoundingBoxOfTheCorners)
{
    SegyFileInfo info;
    info.setActiveSurvey(squareSurvey());
    info.m_inlines = numbers(10, 1, 5);
    info.m_xlines = numbers(20, 2, 4);
    info.m_nTop = 0.0;
    info.m_dBase = -4000.0;
    double minX, minY, minZ, maxX, maxY, maxZ;
    ASSERT_TRUE(info.calculateCubeBoundingRect(minX, minY, minZ, maxX, maxY, maxZ));
    EXPECT_NEAR(minX, 25.0 * 20, 1e-6);
    EXPECT_NEAR(maxX, 25.0 * 26, 1e-6);
    EXPECT_NEAR(minY, 25.0 * 10, 1e-6);
    EXPECT_NEAR(maxY, 25.0 * 14, 1e-6);
    EXPECT_DOUBLE_EQ(minZ, -4000.0);
    EXPECT_DOUBLE_EQ(maxZ, 0.0);

    // Without number lists the survey's own points, and the fourth corner.
    info.m_inlines.clear();
    info.m_xlines.clear();
    ASSERT_TRUE(info.calculateCubeBoundingRect(minX, minY, minZ, maxX, maxY, maxZ));
    EXPECT_NEAR(minX, -1250.0, 1e-6);
    EXPECT_NEAR(maxX, 1250.0, 1e-6);
    EXPECT_NEAR(minY, 0.0, 1e-6);
    EXPECT_NEAR(maxY, 1250.0, 1e-6);
}

TEST(SegySurvey, CornerPositionsAndVolumeMatrix)
{
    SegyFileInfo info;
    info.setActiveSurvey(squareSurvey());
    info.m_inlines = numbers(10, 1, 5);
    info.m_xlines = numbers(20, 2, 4);
    info.m_nTop = 100.0;
    info.m_dBase = -300.0;
    double x0, y0, z0, x1, y1, z1, x2, y2, z2;
    ASSERT_TRUE(info.calculateCubeWorldPosition(x0, y0, z0, x1, y1, z1, x2, y2, z2));
    EXPECT_NEAR(x0, 500.0, 1e-6);
    EXPECT_NEAR(y0, 250.0, 1e-6);
    EXPECT_NEAR(x1, 650.0, 1e-6);
    EXPECT_NEAR(y1, 250.0, 1e-6);
    EXPECT_NEAR(x2, 500.0, 1e-6);
    EXPECT_NEAR(y2, 350.0, 1e-6);
    EXPECT_DOUBLE_EQ(z2, 100.0);

    gdfTransMatrix m;
    ASSERT_TRUE(info.getVolumeCoordToWorldMatrix(m));
    // Volume coordinates run over the spans of the numbers from grid (0, 0).
    const gdfVertex corner = m.preMult(gdfVertex(1.0, 1.0, 1.0));
    EXPECT_NEAR(corner.x(), 25.0 * 6, 1e-6);
    EXPECT_NEAR(corner.y(), 25.0 * 4, 1e-6);
    EXPECT_NEAR(corner.z(), -400.0, 1e-6);

    info.m_inlines = {10};
    gdfTransMatrix flat;
    ASSERT_TRUE(info.getVolumeCoordToWorldMatrix(flat));
    const gdfVertex a = flat.preMult(gdfVertex(0.0, 0.0, 0.0));
    const gdfVertex b = flat.preMult(gdfVertex(1.0, 0.0, 0.0));
    EXPECT_NEAR(a.x(), b.x(), 1e-9);
    EXPECT_NEAR(a.y(), b.y(), 1e-9);
}

TEST(SegySurvey, WhatTheObjectStandsFor)
{
    SegyFileInfo info;
    EXPECT_EQ(info.xmlType(), 0);
    EXPECT_EQ(info.xmlIndex(), -1);
    EXPECT_FALSE(info.isCube());
    info.m_nXlineIndex = 7;
    EXPECT_EQ(info.xmlType(), 2);
    EXPECT_EQ(info.xmlIndex(), 7);
    EXPECT_TRUE(info.isCube());
    EXPECT_TRUE(info.isXline());
    info.m_nXlineIndex = -1;
    info.m_nTimeSliceIndex = 0;
    EXPECT_EQ(info.xmlType(), 3);
    EXPECT_EQ(info.xmlIndex(), 0);
    info.setIsZGY(true);
    EXPECT_TRUE(info.isZGY());
}
