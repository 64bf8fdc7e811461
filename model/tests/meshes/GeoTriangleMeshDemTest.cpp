// A surface made by GDAL: a tilted-plane DEM written as an ASCII grid,
// turned into a GeoTIFF and then into XYZ text by gdal_translate, read back
// and triangulated cell by cell into a mesh.

#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

namespace {

constexpr int kColumns = 9;
constexpr int kRows = 7;
constexpr double kCell = 25.0;
constexpr double kWest = 500000.0;
constexpr double kSouth = 4100000.0;
// The plane z = kDipX * (x - kWest) + kDipY * (y - kSouth) + 1000.
constexpr double kDipX = 0.5;
constexpr double kDipY = -0.25;

double planeZ(double x, double y)
{
    return kDipX * (x - kWest) + kDipY * (y - kSouth) + 1000.0;
}

bool run(const std::string& command)
{
    return std::system((command + " > /dev/null 2>&1").c_str()) == 0;
}

// Writes the DEM and lets GDAL turn it into XYZ; empty text when it failed.
std::string demAsXyz(const QString& folder)
{
    const std::string asc = (folder + "/dem.asc").toStdString();
    const std::string tif = (folder + "/dem.tif").toStdString();
    const std::string xyz = (folder + "/dem.xyz").toStdString();
    {
        std::ofstream out(asc);
        out.precision(17);
        out << "ncols " << kColumns << "\nnrows " << kRows << "\nxllcorner " << kWest << "\nyllcorner " << kSouth
            << "\ncellsize " << kCell << "\nNODATA_value -9999\n";
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                const double x = kWest + (c + 0.5) * kCell;
                const double y = kSouth + (kRows - r - 0.5) * kCell;
                out << (c ? " " : "") << planeZ(x, y);
            }
            out << "\n";
        }
    }
    if (!run("gdal_translate -q -of GTiff -ot Float64 '" + asc + "' '" + tif + "'")
        || !run("gdal_translate -q -of XYZ '" + tif + "' '" + xyz + "'"))
        return {};
    std::ifstream in(xyz);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The grid nodes of the XYZ text as mesh vertices, two triangles per cell.
void triangulate(const std::string& xyz, GeoTriangleMesh& mesh, std::map<std::pair<int, int>, std::uint64_t>& nodes)
{
    std::istringstream in(xyz);
    std::vector<Point3<double>> points;
    std::set<double> xs, ys;
    double x, y, z;
    while (in >> x >> y >> z) {
        points.emplace_back(x, y, z);
        xs.insert(x);
        ys.insert(y);
    }
    const std::vector<double> xv(xs.begin(), xs.end()), yv(ys.begin(), ys.end());
    for (const Point3<double>& p : points) {
        const int i = int(std::lower_bound(xv.begin(), xv.end(), p.x()) - xv.begin());
        const int j = int(std::lower_bound(yv.begin(), yv.end(), p.y()) - yv.begin());
        nodes[{i, j}] = mesh.addVertex(p);
    }
    for (int j = 0; j + 1 < int(yv.size()); ++j)
        for (int i = 0; i + 1 < int(xv.size()); ++i) {
            const auto k = [&](int a, int b) { return nodes.at({a, b}); };
            mesh.addTriangle(k(i, j), k(i + 1, j), k(i + 1, j + 1));
            mesh.addTriangle(k(i, j), k(i + 1, j + 1), k(i, j + 1));
        }
}

long eulerCharacteristic(const GeoTriangleMesh& mesh)
{
    std::set<std::pair<std::uint64_t, std::uint64_t>> edges;
    QSet<quint64> used;
    for (auto it = mesh.beginTriangles(); it != mesh.endTriangles(); ++it) {
        const auto& t = it->second;
        for (auto [a, b] : {std::make_pair(t.mV0, t.mV1), std::make_pair(t.mV1, t.mV2), std::make_pair(t.mV2, t.mV0)})
            edges.insert({std::min(a, b), std::max(a, b)});
        used << t.mV0 << t.mV1 << t.mV2;
    }
    return long(used.size()) - long(edges.size()) + long(mesh.numberMeshTriangles());
}

} // namespace

TEST(GeoTriangleMeshDemTest, AGdalSurfaceHasTheCountsBoundaryAreaAndTopologyOfADisc)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string xyz = demAsXyz(folder.path());
    ASSERT_FALSE(xyz.empty()) << "gdal_translate (package gdal-bin) did not make the XYZ file";

    GeoTriangleMesh mesh;
    std::map<std::pair<int, int>, std::uint64_t> nodes;
    triangulate(xyz, mesh, nodes);
    ASSERT_EQ(mesh.numberVertices(), std::uint64_t(kColumns * kRows));
    ASSERT_EQ(mesh.numberMeshTriangles(), std::uint64_t(2 * (kColumns - 1) * (kRows - 1)));

    // GDAL writes the values it read: the heights lie on the plane.
    for (std::uint64_t i = 0; i < mesh.numberVertices(); ++i) {
        const Point3<double>& p = mesh.getVertexByIndex(i);
        ASSERT_NEAR(p.z(), planeZ(p.x(), p.y()), 1e-6);
    }

    // One outer boundary through every rim node, no holes; a disc.
    const auto boundaries = mesh.boundaryLines(false, nullptr);
    ASSERT_EQ(boundaries.size(), 1u);
    EXPECT_TRUE(boundaries[0].mChildren.empty());
    EXPECT_EQ(boundaries[0].mLine.numberVertices(), std::uint64_t(2 * (kColumns - 1) + 2 * (kRows - 1) + 1));
    EXPECT_EQ(eulerCharacteristic(mesh), 1);
    EXPECT_FALSE(mesh.containsCorruptEdges());
    const double width = (kColumns - 1) * kCell, height = (kRows - 1) * kCell;
    EXPECT_NEAR(mesh.boundaryLineLength(), 2.0 * (width * std::sqrt(1 + kDipX * kDipX)
                                                  + height * std::sqrt(1 + kDipY * kDipY)),
        1e-6);

    // The tilted plane's area is its map area over the cosine of its dip.
    // Heron's formula on 25 m cells loses about 1e-12 relative per triangle.
    const double slope = std::sqrt(1 + kDipX * kDipX + kDipY * kDipY);
    const double cellArea = kCell * kCell * slope;
    EXPECT_NEAR(mesh.area(), width * height * slope, 1e-6);

    // Cutting out an interior node takes its six triangles (three cells'
    // worth) and leaves a hexagonal hole: an annulus.
    const std::uint64_t centre = nodes.at({kColumns / 2, kRows / 2});
    ASSERT_TRUE(mesh.removeVerticesByKey(QSet<quint64> {centre}));
    EXPECT_EQ(mesh.numberVertices(), std::uint64_t(kColumns * kRows - 1));
    EXPECT_EQ(mesh.numberMeshTriangles(), std::uint64_t(2 * (kColumns - 1) * (kRows - 1) - 6));
    EXPECT_NEAR(mesh.area(), width * height * slope - 3 * cellArea, 1e-6);
    EXPECT_EQ(eulerCharacteristic(mesh), 0);

    const auto holed = mesh.boundaryLines(false, nullptr);
    ASSERT_EQ(holed.size(), 1u);
    ASSERT_EQ(holed[0].mChildren.size(), 1u);
    EXPECT_EQ(holed[0].mChildren[0].mLine.numberVertices(), 7u);
    EXPECT_FALSE(holed[0].mChildren[0].mLine.isVertexKey(centre));
}

TEST(GeoTriangleMeshDemTest, APatchCutFromAGdalSurfaceIsRepairedToADisc)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string xyz = demAsXyz(folder.path());
    ASSERT_FALSE(xyz.empty()) << "gdal_translate (package gdal-bin) did not make the XYZ file";
    GeoTriangleMesh mesh;
    std::map<std::pair<int, int>, std::uint64_t> nodes;
    triangulate(xyz, mesh, nodes);
    const double width = (kColumns - 1) * kCell, height = (kRows - 1) * kCell;
    const double slope = std::sqrt(1 + kDipX * kDipX + kDipY * kDipY);

    // A two by two block of interior nodes goes with its triangles; the
    // hole it leaves is closed again with triangles on the plane.
    QSet<quint64> patch;
    for (int i = 3; i <= 4; ++i)
        for (int j = 2; j <= 3; ++j)
            patch.insert(nodes.at({i, j}));
    ASSERT_TRUE(mesh.removeVerticesByKeyAndFillHole(patch));
    EXPECT_EQ(mesh.numberVertices(), std::uint64_t(kColumns * kRows - 4));
    for (const quint64 key : patch)
        EXPECT_FALSE(mesh.isVertexKey(key));
    mesh.updateAdjacencyData(false);
    EXPECT_FALSE(mesh.containsCorruptEdges());
    EXPECT_NEAR(mesh.area(), width * height * slope, 1e-6);
    EXPECT_EQ(eulerCharacteristic(mesh), 1);
    const auto boundaries = mesh.boundaryLines(false, nullptr);
    ASSERT_EQ(boundaries.size(), 1u);
    EXPECT_TRUE(boundaries[0].mChildren.empty());
    // The new triangles are wound like the surface around them.
    QSet<quint64> flipped;
    EXPECT_FALSE(mesh.isOverturned(nullptr));
    EXPECT_FALSE(mesh.findComplexOrientations(flipped, nullptr));
    // 16 triangles touch the block; the rim of 10 edges closes with 8.
    EXPECT_EQ(mesh.numberMeshTriangles(), std::uint64_t(2 * (kColumns - 1) * (kRows - 1) - 16 + 8));
}
