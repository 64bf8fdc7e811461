#include "housekeeping/ApplicationManager.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/geo/geo_shapes/GeoVertexShapeVectorStorage.h"
#include "model/geo/geo_shapes/Tetrahedron.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

using nquarex::housekeeping::ApplicationManager;
using nquarex::model::NULL_KEY;
using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::GeoTetraVolume;
using nquarex::model::geo::geo_shapes::GeoVertexShapeVectorStorage;
using nquarex::model::geo::geo_shapes::KeyStraightLine;
using Record = GeoTetraVolume::Tetrahedron;
using Face = GeoTetraVolume::TetrahedronFace;

namespace {

// Switches the multithreading option for one test and back.
class MultiThreading
{
public:
    explicit MultiThreading(bool on)
        : m_before(ApplicationManager::instance().useMultiThreading())
    {
        ApplicationManager::instance().setUseMultiThreading(on);
    }
    ~MultiThreading() { ApplicationManager::instance().setUseMultiThreading(m_before); }

private:
    bool m_before;
};

// Two tetrahedra on the unit corner sharing the face (1, 2, 3).
GeoTetraVolume twoTetrahedra()
{
    GeoTetraVolume volume;
    volume.addVertex(Point3<double>(0, 0, 0));
    volume.addVertex(Point3<double>(1, 0, 0));
    volume.addVertex(Point3<double>(0, 1, 0));
    volume.addVertex(Point3<double>(0, 0, 1));
    volume.addVertex(Point3<double>(1, 1, 1));
    volume.addTetrahedron(0, 1, 2, 3);
    volume.addTetrahedron(4, 1, 2, 3);
    return volume;
}

// A block of nx x ny x nz cubes, each cut into six tetrahedra, with jittered
// corners so that the cells differ in size.
GeoTetraVolume block(int nx, int ny, int nz)
{
    GeoTetraVolume volume;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-0.2, 0.2);
    const auto id = [&](int i, int j, int k) { return std::uint64_t((k * (ny + 1) + j) * (nx + 1) + i); };
    for (int k = 0; k <= nz; ++k)
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i)
                volume.addVertex(Point3<double>(i + jitter(random), j + jitter(random), k + jitter(random)));
    for (int k = 0; k < nz; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const std::uint64_t c[8] = {id(i, j, k), id(i + 1, j, k), id(i + 1, j + 1, k), id(i, j + 1, k),
                    id(i, j, k + 1), id(i + 1, j, k + 1), id(i + 1, j + 1, k + 1), id(i, j + 1, k + 1)};
                const int tets[6][4] = {
                    {0, 1, 2, 6}, {0, 2, 3, 6}, {0, 3, 7, 6}, {0, 7, 4, 6}, {0, 4, 5, 6}, {0, 5, 1, 6}};
                for (const auto& t : tets)
                    volume.addTetrahedron(c[t[0]], c[t[1]], c[t[2]], c[t[3]]);
            }
    return volume;
}

} // namespace

TEST(GeoTetraVolumeTest, RecordsAndFacesAreKeyedIndependentlyOfCornerOrder)
{
    const Record blank;
    EXPECT_EQ(blank.getV0Key(), 0u);
    EXPECT_EQ(blank.getT3Key(), NULL_KEY);
    const Record sorted(9, 4, 7, 2, true);
    EXPECT_EQ(sorted.getV0Key(), 2u);
    EXPECT_EQ(sorted.getV3Key(), 9u);

    std::vector<KeyStraightLine> edges;
    Record(9, 4, 7, 2).getEdges(edges);
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> expected {{4, 9}, {4, 7}, {7, 9}, {2, 9}, {2, 4}, {2, 7}};
    ASSERT_EQ(edges.size(), 6u);
    for (std::size_t n = 0; n < 6; ++n) {
        EXPECT_EQ(edges[n].getP0Key(), expected[n].first) << n;
        EXPECT_EQ(edges[n].getP1Key(), expected[n].second) << n;
    }

    const Record r(10, 20, 30, 40);
    EXPECT_EQ(r.face321(), r.face123());
    const Face f(3, 9, 5);
    EXPECT_EQ(f.key(0), 9u);
    EXPECT_EQ(f.key(2), 3u);
    EXPECT_TRUE(f < Face(9, 6, 1));
}

TEST(GeoTetraVolumeTest, AutomaticKeysCountFromZeroAndRestartAfterClear)
{
    GeoTetraVolume volume;
    EXPECT_EQ(volume.addTetrahedron(0, 1, 2, 3), 0u);
    EXPECT_EQ(volume.addTetrahedron(0, 1, 2, 3), 1u);
    EXPECT_EQ(volume.addTetrahedron(0, 1, 2, 3), 2u);
    volume.clear();
    EXPECT_EQ(volume.addTetrahedron(0, 1, 2, 3), 0u);
}

TEST(GeoTetraVolumeTest, ExplicitKeysNeverLetAnAutomaticInsertionReplaceATetrahedron)
{
    GeoTetraVolume volume;
    ASSERT_EQ(volume.addTetrahedron(1, Record(10, 11, 12, 13)), 1u);
    EXPECT_EQ(volume.addTetrahedron(1, Record(20, 21, 22, 23)), NULL_KEY) << "a taken key is refused";
    EXPECT_EQ(volume.addTetrahedron(NULL_KEY, Record(20, 21, 22, 23)), NULL_KEY);
    EXPECT_EQ(volume.addTetrahedron(Record(0, 1, 2, 3)), 0u);
    EXPECT_EQ(volume.addTetrahedron(Record(4, 5, 6, 7)), 2u) << "key 1 is taken by the explicit insertion";
    EXPECT_EQ(volume.keyTetrahedron(1).getV0Key(), 10u) << "the explicitly keyed tetrahedron survives";
    EXPECT_EQ(volume.numberTetrahedra(), 3u);

    GeoTetraVolume::TetrahedronMap map {{0, Record(0, 1, 2, 3)}, {1, Record(0, 1, 2, 4)}};
    GeoTetraVolume filled;
    filled.setTetrahedra(map);
    EXPECT_EQ(filled.addTetrahedron(Record(5, 6, 7, 8)), 2u);
    EXPECT_EQ(filled.keyTetrahedron(0).getV3Key(), 3u);
}

TEST(GeoTetraVolumeTest, UsedVertexSetGrowsOnInsertionOnly)
{
    GeoTetraVolume volume;
    for (int n = 0; n < 3; ++n)
        volume.addVertex(Point3<double>(n, 0, 0));
    EXPECT_TRUE(volume.isVertexKey(2));
    EXPECT_EQ(volume.numberVertices(), 0u) << "no tetrahedron uses them yet";
    volume.addTetrahedron(0, 1, 2, 3);
    const std::uint64_t second = volume.addTetrahedron(0, 1, 2, 4);
    EXPECT_EQ(volume.numberVertices(), 5u);
    EXPECT_TRUE(volume.removeTetrahedron(second));
    EXPECT_FALSE(volume.removeTetrahedron(second));
    EXPECT_EQ(volume.numberVertices(), 5u);
    EXPECT_FALSE(volume.removeVertexByKey(0));

    int visits = 0;
    volume.visitVertices([&visits](quint64, quint64, const Point3<double>&) { return ++visits > 0; });
    EXPECT_EQ(visits, 1);
}

TEST(GeoTetraVolumeTest, CellIndicesFollowKeyOrder)
{
    GeoTetraVolume volume;
    volume.addTetrahedron(5, Record(0, 1, 2, 3));
    volume.addTetrahedron(2, Record(0, 1, 2, 3));
    volume.addTetrahedron(9, Record(0, 1, 2, 3));
    EXPECT_EQ(volume.getCellIndexFromKey(9), 2u);
    EXPECT_EQ(volume.getCellIndexFromKey(4), 3u) << "an absent key counts all";
    EXPECT_EQ(volume.getCellKeyFromIndex(1), 5u);
    EXPECT_EQ(volume.getTetrahedraKeyFromIndex(3), NULL_KEY);
}

TEST(GeoTetraVolumeTest, BoundingBoxIgnoresVerticesNoTetrahedronUses)
{
    GeoTetraVolume volume = twoTetrahedra();
    volume.addVertex(Point3<double>(100, 100, 100));
    const auto box = volume.getBoundingBox();
    EXPECT_EQ(box.max, Point3<double>(1, 1, 1));
    EXPECT_EQ(box.min, Point3<double>(0, 0, 0));
}

TEST(GeoTetraVolumeTest, SingleTetrahedronHasFourIndexedOutsideFaces)
{
    GeoTetraVolume volume;
    for (int n = 0; n < 41; ++n)
        volume.addVertex(Point3<double>(n, n * n, 0));
    volume.addTetrahedron(10, 20, 30, 40);
    std::vector<std::vector<std::uint64_t>> faces;
    std::map<std::uint64_t, std::uint64_t> owners, keyToPoint, pointToKey;
    std::vector<Point3<double>> points;
    volume.getOutsideFaces(faces, owners, points, keyToPoint, pointToKey);
    ASSERT_EQ(faces.size(), 4u);
    EXPECT_EQ(pointToKey, (std::map<std::uint64_t, std::uint64_t> {{0, 40}, {1, 30}, {2, 20}, {3, 10}}));
    EXPECT_EQ(points[0], Point3<double>(40, 1600, 0));
    EXPECT_EQ(faces, (std::vector<std::vector<std::uint64_t>> {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}}));
    for (const auto& owner : owners)
        EXPECT_EQ(owner.second, 0u);

    GeoTetraVolume::FaceToTetrahedronPairMap map;
    volume.getFaceToTetrahedronPairMap(map);
    ASSERT_EQ(map.size(), 4u);
    for (const auto& entry : map)
        EXPECT_EQ(entry.second.second, NULL_KEY);
}

TEST(GeoTetraVolumeTest, SharedFaceLinksNeighboursUntilRefreshed)
{
    GeoTetraVolume volume = twoTetrahedra();
    std::vector<GeoTetraVolume::FaceRecord> list;
    volume.getOutsideFacesOpt(list, false);
    EXPECT_EQ(list.size(), 6u);
    EXPECT_EQ(volume.keyTetrahedron(0).getT0Key(), 1u);
    EXPECT_EQ(volume.keyTetrahedron(1).getT0Key(), 0u);

    volume.removeTetrahedron(1);
    volume.getOutsideFacesOpt(list, false);
    EXPECT_EQ(list.size(), 3u) << "the stored neighbour key still names the removed one";
    volume.updateAdjacencyData(true);
    volume.getOutsideFacesOpt(list, false);
    EXPECT_EQ(list.size(), 4u);

    GeoTetraVolume reset = twoTetrahedra();
    reset.updateAdjacencyData(false);
    reset.setTetrahedra({{0, Record(0, 1, 2, 3)}, {1, Record(4, 1, 2, 3)}});
    reset.getOutsideFacesOpt(list, false);
    EXPECT_EQ(list.size(), 8u);

    GeoTetraVolume empty;
    empty.getOutsideFacesOpt(list, true);
    EXPECT_TRUE(list.empty());
}

TEST(GeoTetraVolumeTest, TopAndBottomFacesByRayAndDip)
{
    // A flat-topped tetrahedron: face (1, 2, 3) horizontal at z = 1, above
    // the apex 0 and the centroid.
    GeoTetraVolume volume;
    volume.addVertex(Point3<double>(0, 0, 0));
    volume.addVertex(Point3<double>(-1, -1, 1));
    volume.addVertex(Point3<double>(2, -1, 1));
    volume.addVertex(Point3<double>(-1, 2, 1));
    volume.addTetrahedron(0, 1, 2, 3);
    std::vector<GeoTetraVolume::FaceRecord> top, bottom;
    volume.getFacesOpt(top, false);
    volume.getFacesOpt(bottom, true);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].first, Face(1, 2, 3));
    for (const auto& record : bottom)
        EXPECT_NE(record.first, Face(1, 2, 3));

    GeoTetraVolume::FaceRecord vertical(Face(0, 1, 2), 0);
    GeoTetraVolume steep;
    steep.addVertex(Point3<double>(0, 0, 0));
    steep.addVertex(Point3<double>(1, 0, 0));
    steep.addVertex(Point3<double>(0, 0, 1));
    steep.addVertex(Point3<double>(0, 1, 0));
    steep.addTetrahedron(0, 1, 2, 3);
    EXPECT_FALSE(steep.tetrahedronFaceDipsLessThanThreshold(vertical, 81.0));
    // A face whose dip is exactly 81 degrees is not below the threshold.
    GeoTetraVolume dipping;
    const double d = 81.0 * M_PI / 180.0;
    dipping.addVertex(Point3<double>(0, 0, 0));
    dipping.addVertex(Point3<double>(1, 0, 0));
    dipping.addVertex(Point3<double>(0, std::cos(d), std::sin(d)));
    EXPECT_FALSE(dipping.tetrahedronFaceDipsLessThanThreshold(vertical, 81.0));
    EXPECT_TRUE(dipping.tetrahedronFaceDipsLessThanThreshold(vertical, 81.0 + 1e-9));
    EXPECT_FALSE(volume.tetrahedronFaceIntersectsVector({Face(1, 2, 3), 77}, Point3<double>(0, 0, 1), 3.0))
        << "an unknown owner meets nothing";
}

TEST(GeoTetraVolumeTest, SignedVolumeAndCellSizeOfTheUnitCorner)
{
    const Point3<double> p0(0, 0, 0), p1(1, 0, 0), p2(0, 1, 0), p3(0, 0, 1);
    using Geometric = nquarex::model::geo::geo_shapes::Tetrahedron;
    EXPECT_NEAR(Geometric::signedVolume(p0, p1, p2, p3), 1.0 / 6.0, 1e-15);
    EXPECT_NEAR(Geometric::signedVolume(p0, p2, p1, p3), -1.0 / 6.0, 1e-15);
    for (bool parallel : {false, true}) {
        MultiThreading mode(parallel);
        GeoTetraVolume volume;
        for (const auto& p : {p0, p2, p1, p3})
            volume.addVertex(p);
        volume.addTetrahedron(0, 1, 2, 3);
        EXPECT_NEAR(volume.volume(), 1.0 / 6.0, 1e-15);
        double lo = 0, hi = 0, mean = 0;
        volume.cellSizeMinMaxAverage(lo, hi, mean);
        EXPECT_NEAR(lo, 1.4602406473293845, 1e-14);
        EXPECT_EQ(lo, hi);
        EXPECT_EQ(lo, mean);

        GeoTetraVolume point;
        point.addVertex(Point3<double>(1, 1, 1));
        point.addTetrahedron(0, 0, 0, 0);
        point.cellSizeMinMaxAverage(lo, hi, mean);
        EXPECT_EQ(mean, 0.0);
        EXPECT_EQ(point.volume(), 0.0);

        GeoTetraVolume empty;
        EXPECT_EQ(empty.volume(), 0.0);
        empty.cellSizeMinMaxAverage(lo, hi, mean);
        EXPECT_EQ(lo, std::numeric_limits<double>::max());
        EXPECT_EQ(hi, -std::numeric_limits<double>::max());
        EXPECT_EQ(mean, 0.0);
    }
}

TEST(GeoTetraVolumeTest, ParallelStatisticsAndFacesEqualSequentialOnes)
{
    GeoTetraVolume volume = block(12, 10, 8);
    ASSERT_EQ(volume.numberTetrahedra(), 12u * 10u * 8u * 6u);
    double volumeSequential = 0, lo = 0, hi = 0, mean = 0;
    std::vector<GeoTetraVolume::FaceRecord> facesSequential, topSequential;
    {
        MultiThreading off(false);
        volumeSequential = volume.volume();
        volume.cellSizeMinMaxAverage(lo, hi, mean);
        volume.getOutsideFacesOpt(facesSequential, true);
        volume.getFacesOpt(topSequential, false);
    }
    MultiThreading on(true);
    if (!ApplicationManager::instance().useMultiThreading())
        GTEST_SKIP() << "the global thread pool has fewer than two idle threads";
    for (int round = 0; round < 5; ++round) {
        // Sums differ only in the order of addition: relative 1e-12 of a
        // sum of about 6000 positive terms is far above that rounding.
        EXPECT_NEAR(volume.volume(), volumeSequential, 1e-12 * volumeSequential);
        double plo = 0, phi = 0, pmean = 0;
        volume.cellSizeMinMaxAverage(plo, phi, pmean);
        EXPECT_EQ(plo, lo);
        EXPECT_EQ(phi, hi);
        EXPECT_NEAR(pmean, mean, 1e-12 * mean);
        std::vector<GeoTetraVolume::FaceRecord> faces, top;
        volume.getOutsideFacesOpt(faces, true);
        volume.getFacesOpt(top, false);
        std::sort(faces.begin(), faces.end());
        std::sort(top.begin(), top.end());
        auto expectedFaces = facesSequential, expectedTop = topSequential;
        std::sort(expectedFaces.begin(), expectedFaces.end());
        std::sort(expectedTop.begin(), expectedTop.end());
        EXPECT_EQ(faces, expectedFaces);
        EXPECT_EQ(top, expectedTop);
    }
    // Outside faces of the block: two per cube face on the six sides.
    EXPECT_EQ(facesSequential.size(), std::size_t(2 * 2 * (12 * 10 + 10 * 8 + 12 * 8)));
    // Every top triangle is selected; with the threefold enlarged faces some
    // gently dipping side faces of the jittered rim are, too.
    EXPECT_GE(topSequential.size(), std::size_t(2 * 12 * 10));
    EXPECT_LT(topSequential.size(), facesSequential.size() / 2);
}
