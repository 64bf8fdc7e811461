#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoVertexShapeHashMapStorage.h"
#include "model/geo/geo_shapes/GeoVertexShapeVectorStorage.h"
#include "model/geo/geo_shapes/Plane3D.h"

#include "base/qt/progress/AbstractProgress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

using P = Point3<double>;

namespace {

// A vertex shape with the storage of a given type.
class Shape : public GeoVertexShape
{
public:
    Shape() = default;
    explicit Shape(const VertexStorageType& type)
        : GeoVertexShape(type)
    {
    }
    AbstractGeoShape* clone() const override { return new Shape(*this); }
    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_VERTEX); }
    using GeoVertexShape::operator=;
};

Shape shapeOf(const std::vector<P>& points)
{
    Shape shape;
    for (const P& p : points)
        shape.addVertex(p);
    return shape;
}

// Records the progress values reported.
class RecordingProgress : public rkBase::AbstractProgress
{
public:
    void set_caption(const QString& caption) override { captions << caption; }
    bool set_progress(int value) override
    {
        values.push_back(value);
        return false;
    }
    int get_progress() override { return values.empty() ? 0 : values.back(); }
    void start_progress(bool) override {}
    void finish_progress() override {}
    void pause_progress() override {}
    bool is_cancelled() override { return false; }
    bool is_started() override { return true; }
    void set_non_determinate(bool) override {}

    QStringList captions;
    std::vector<int> values;
};

} // namespace

TEST(GeoVertexShapeTest, StorageTypeChoosesTheStorage)
{
    EXPECT_EQ(Shape().getVertices()->vertexStorageType(), VertexStorageType::VECTOR_STORAGE);
    EXPECT_EQ(Shape(VertexStorageType()).getVertices()->vertexStorageType(), VertexStorageType::VECTOR_STORAGE);
    EXPECT_EQ(Shape(VertexStorageType::GRID_MAP_STORAGE).getVertices()->vertexStorageType(),
        VertexStorageType::VECTOR_STORAGE);
    EXPECT_EQ(Shape(VertexStorageType::HASH_MAP_STORAGE).getVertices()->vertexStorageType(),
        VertexStorageType::HASH_MAP_STORAGE);
}

TEST(GeoVertexShapeTest, CopiesCloneTheStorageAndAssignmentSharesIt)
{
    Shape a = shapeOf({P(0, 0, 0), P(1, 1, 1)});
    Shape copy(a);
    copy.setVertexByKey(0, P(5, 5, 5));
    EXPECT_EQ(a.getVertexByKey(0), P(0, 0, 0));
    Shape shared;
    shared = a;
    shared.setVertexByKey(1, P(7, 7, 7));
    EXPECT_EQ(a.getVertexByKey(1), P(7, 7, 7));
    EXPECT_EQ(a.getVertices(), shared.getVertices());
}

TEST(GeoVertexShapeTest, CentroidIsTheMeanOfTheVertices)
{
    EXPECT_EQ(shapeOf({P(0, 0, 0), P(3, 0, 0), P(0, 3, 3)}).centroid(), P(1, 1, 1));
    EXPECT_EQ(Shape().centroid(), P(0, 0, 0));
}

TEST(GeoVertexShapeTest, ConstantAndAverageZ)
{
    double z = -1;
    EXPECT_TRUE(shapeOf({P(0, 0, 5), P(1, 0, 5), P(0, 1, 5)}).constantZ(z));
    EXPECT_EQ(z, 5.0);
    EXPECT_FALSE(shapeOf({P(0, 0, 5), P(1, 0, 5), P(0, 1, 5.000001)}).constantZ(z));
    double average = -1;
    EXPECT_FALSE(Shape().averageZ(average));
    EXPECT_EQ(average, -1);
    EXPECT_TRUE(shapeOf({P(0, 0, 1), P(1, 0, 3)}).averageZ(average));
    EXPECT_EQ(average, 2.0);
    Shape flat = shapeOf({P(0, 0, 1), P(1, 0, 3)});
    flat.setConstantZForAllVertices(9);
    EXPECT_EQ(flat.getBoundingBox().max.z(), 9.0);
}

TEST(GeoVertexShapeTest, DuplicateDetectionUsesAnInclusiveBoxPerAxis)
{
    struct Case
    {
        P second;
        bool duplicate;
    };
    for (const Case& c : {Case {P(0.1, 0, 0), true}, Case {P(0.1, 0.1, 0.1), true}, Case {P(0.1, 0.2, 0), false}}) {
        const Shape shape = shapeOf({P(0, 0, 0), c.second});
        QSet<quint64> duplicates;
        std::map<quint64, quint64> replacements;
        EXPECT_EQ(shape.containsDuplicateVertices(0.1, duplicates, replacements, nullptr), c.duplicate)
            << c.second.x() << " " << c.second.y();
        if (c.duplicate) {
            EXPECT_EQ(duplicates, QSet<quint64> {0});
            EXPECT_EQ(replacements.at(0), 1u);
        }
    }
}

TEST(GeoVertexShapeTest, DuplicateProgressStaysWithinAHundredPercent)
{
    // The comparison pass used to go on counting from the end of the first
    // pass and reported up to 199 %.
    std::vector<P> points;
    for (int i = 0; i < 40; ++i)
        points.emplace_back(i % 7, i / 7, 0);
    points.emplace_back(0, 0, 0);
    Shape shape = shapeOf(points);
    RecordingProgress progress;
    EXPECT_TRUE(shape.removeDuplicateVertices(0.01, &progress));
    EXPECT_EQ(shape.numberVertices(), 40u);
    ASSERT_FALSE(progress.values.empty());
    EXPECT_THAT(progress.values, ::testing::Each(::testing::AllOf(::testing::Ge(0), ::testing::Le(100))));
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
    EXPECT_EQ(progress.values.back(), 100);
    EXPECT_TRUE(progress.captions.contains("Removing Duplicate Vertices"));
}

TEST(GeoVertexShapeTest, RemovingDuplicatePositionsHasASmallMargin)
{
    Shape near = shapeOf({P(0, 0, 0), P(0.005, 0, 0), P(0.02, 0, 0)});
    EXPECT_TRUE(near.removeDuplicateVertexPositions(0.0, nullptr));
    EXPECT_EQ(near.numberVertices(), 2u);
    EXPECT_FALSE(near.isVertexKey(1));
    Shape chain = shapeOf({P(1, 1, 1), P(1, 1, 1), P(1, 1, 1)});
    EXPECT_TRUE(chain.removeDuplicateVertexPositions(0.0, nullptr));
    EXPECT_EQ(chain.numberVertices(), 1u);
    EXPECT_EQ(chain.getVertexKeyFromIndex(0), 0u);
}

TEST(GeoVertexShapeTest, WalksAndIndexLookups)
{
    Shape shape(VertexStorageType::HASH_MAP_STORAGE);
    shape.addVertex(7, P(0, 0, 0));
    shape.addVertex(3, P(1, 0, 0));
    shape.addVertex(P(2, 0, 0)); // key 8
    int visited = 0;
    shape.visitVertices([&visited](quint64, quint64, const P&) {
        ++visited;
        return true;
    });
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(shape.getVertexIndexFromKey(3), 1u);
    EXPECT_EQ(shape.getVertexIndexFromKey(8), 2u);
    EXPECT_EQ(shape.getVertexIndexFromKey(999), 0u);
    EXPECT_EQ(shape.getVertexIndexFromKey(QSet<quint64> {8, 7, 42}), (QSet<quint64> {0, 2}));
    EXPECT_TRUE(shape.removeVertexByKey(3));
    EXPECT_FALSE(shape.removeVertexByKey(3));
    EXPECT_EQ(shape.getVertexKeyFromIndex(1), 8u);
    EXPECT_THROW(shape.visitVertices(GeoVertexShape::VertexVisitor()), std::bad_function_call);
}

TEST(GeoVertexShapeTest, PlanarityAndTrees)
{
    Shape shape = shapeOf({P(0, 0, 0), P(1, 0, 1), P(0, 1, 0), P(1, 1, 1)});
    Plane3D plane;
    EXPECT_TRUE(shape.isPlanar(1e-9, plane));
    shape.addVertex(P(0.5, 0.5, 0.2));
    EXPECT_FALSE(shape.isPlanar(1e-3, plane));

    shape.addVertex(P(1, 1, 1)); // the same position as key 3
    GeoVertexShape::KDTree3 tree;
    shape.geoShapeKDTree(tree);
    EXPECT_EQ(tree.size(), 5);
    std::set<quint64> inside;
    BoundingBox<double> box;
    box.expandBy(P(0.9, 0.9, 0.9));
    box.expandBy(P(1.1, 1.1, 1.1));
    GeoVertexShape::vertexKeysInsideBBox(tree, box, inside);
    EXPECT_EQ(inside, std::set<quint64> {5});
}

TEST(GeoVertexShapeTest, GridRotationOfAnAlignedSquareIsZero)
{
    std::vector<P> points;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            points.emplace_back(i, j, 0);
    const Shape shape = shapeOf(points);
    Shape work(shape);
    P normal(0, 0, 1);
    RecordingProgress progress;
    EXPECT_EQ(shape.optimal_grid_rotation(false, &work, false, normal, &progress), 0.0);
    EXPECT_EQ(progress.values.size(), 17u);
    EXPECT_EQ(progress.values.back(), 94);

    // A square turned by 30 degrees is best gridded turned back by 30.
    Shape turned = shapeOf(points);
    Matrix4x4<double> m;
    m.rotate(P(0, 0, 1), 30.0 * M_PI / 180.0);
    turned.transform(m);
    Shape scratch(turned);
    const double angle = turned.optimal_grid_rotation(false, &scratch, false, normal, nullptr);
    EXPECT_TRUE(angle == 30.0 || angle == 60.0) << angle;
}

#include "platform/mba/SplineSurface.h"
#include "utilities/Exception.h"

TEST(GeoVertexShapeTest, SplineThroughPointsChecksItsArgumentsFirst)
{
    Shape empty;
    UCBspl::SplineSurface surface;
    struct Case
    {
        int m0, n0, h, smoothing;
        const char* text;
    };
    for (const Case& c : {Case {0, 1, 1, 0, "GeoVertexShape.splineThroughPoints(...,m0,...); m0<1"},
             Case {1, 0, 1, 0, "GeoVertexShape.splineThroughPoints(...,n0,...); n0<1"},
             Case {1, 1, 0, 0, "GeoVertexShape.splineThroughPoints(...,h,...); h<1"},
             Case {1, 1, 1, -1, "GeoVertexShape.splineThroughPoints(...,smoothing_steps,...); smoothing_steps<0"}}) {
        try {
            empty.splineThroughPoints(c.m0, c.n0, c.h, c.smoothing, surface);
            ADD_FAILURE() << c.text;
        } catch (const nquarex::Exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(empty.splineThroughPoints(1, 1, 1, 0, surface));
    EXPECT_TRUE(surface.isEmpty());
}

TEST(GeoVertexShapeTest, SplineThroughPointsFollowsTheVertices)
{
    std::vector<P> points;
    for (int j = 0; j <= 20; ++j)
        for (int i = 0; i <= 20; ++i)
            points.emplace_back(100.0 + i * 5.0, 200.0 + j * 5.0, std::sin(i * 0.2) * std::cos(j * 0.15) * 10.0);
    const Shape shape = shapeOf(points);
    UCBspl::SplineSurface surface;
    ASSERT_TRUE(shape.splineThroughPoints(1, 1, 6, 0, surface));
    double worst = 0.0;
    for (const P& p : points)
        worst = std::max(worst, std::fabs(surface.f(p.x(), p.y()) - p.z()));
    // 32 by 32 cells over 21 by 21 vertices of a surface of amplitude 10:
    // within 1 % of the amplitude at every vertex.
    EXPECT_LT(worst, 0.1);
}
