#include "model/geo/geo_shapes/GeoDFN.h"
#include "model/geo/geo_shapes/GeoEdgeIterator.h"
#include "model/geo/geo_shapes/GeoHorizontalImage.h"
#include "model/geo/geo_shapes/GeoPointReferencedImage.h"
#include "model/geo/geo_shapes/ConstGeoHorizontalImageVisitor.h"
#include "model/geo/geo_shapes/ConstGeoSegySliceVisitor.h"
#include "model/geo/geo_shapes/ConstGeoVertexShapeVisitor.h"
#include "model/geo/geo_shapes/GeoSegySlice.h"
#include "model/geo/geo_shapes/GeoVertexIterator.h"
#include "model/inc/GeoVisitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using nquarex::model::Matrix4x4;
using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::GeoDFN;
using nquarex::model::geo::geo_shapes::GeoEdgeIterator;
using nquarex::model::geo::geo_shapes::GeoEdgeIteratorImpl;
using nquarex::model::geo::geo_shapes::GeoHorizontalImage;
using nquarex::model::geo::geo_shapes::GeoPointReferencedImage;
using nquarex::model::geo::geo_shapes::GeoVertexCloud;
using nquarex::model::geo::geo_shapes::KeyStraightLine;

TEST(GeoImageShapesTest, HorizontalImageCornersLieAtItsSinglePrecisionHeight)
{
    GeoHorizontalImage image(QRectF(10, 20, 100, 50), 5.0);
    ASSERT_EQ(image.numberVertices(), 4u);
    EXPECT_EQ(image.getVertexByIndex(0), Point3<double>(10, 20, 5));
    EXPECT_EQ(image.getVertexByIndex(1), Point3<double>(110, 20, 5));
    EXPECT_EQ(image.getVertexByIndex(2), Point3<double>(110, 70, 5));
    EXPECT_EQ(image.getVertexByIndex(3), Point3<double>(10, 70, 5));
    EXPECT_EQ(image.getVertexByIndex(7), Point3<double>(0, 0, 5));
    EXPECT_FALSE(image.isVertexKey(4));
    EXPECT_EQ(image.getBoundingBox().min, Point3<double>(10, 20, 5));
    EXPECT_EQ(image.getBoundingBox().max, Point3<double>(110, 70, 5));
    image.setZ(0.1);
    EXPECT_EQ(image.getVertexByIndex(0).z(), 0.10000000149011612);
    image.transform(Matrix4x4<double>::translation(3, 3, 3));
    EXPECT_EQ(image.getVertexByIndex(0).x(), 10.0) << "a map image is placed, not moved";
    EXPECT_FALSE(image.removeVertexByKey(0));
}

TEST(GeoImageShapesTest, PointReferencedImageIsOnePointWhateverTheKey)
{
    GeoPointReferencedImage image(1, 2, 3, 50);
    EXPECT_EQ(image.getVertexByKey(9), Point3<double>(1, 2, 3));
    EXPECT_EQ(image.getVertexByIndex(4), Point3<double>(1, 2, 3));
    EXPECT_EQ(image.getBoundingBox().min, image.getBoundingBox().max);
    image.radius(80);
    EXPECT_EQ(image.getBoundingBox().max, Point3<double>(1, 2, 3));
    image.transform(Matrix4x4<double>::translation(1, 1, 1));
    EXPECT_EQ(image.getLocation(), Point3<double>(2, 3, 4));
    EXPECT_EQ(image.getBoundingBox().min, Point3<double>(2, 3, 4));
}

TEST(GeoDFNTest, FractureNetworkIsACloudOfItsOwnKind)
{
    auto dfn = std::make_shared<GeoDFN>();
    for (int k = 0; k < 3; ++k)
        dfn->addVertex(Point3<double>(k, 0, 0));
    EXPECT_EQ(dfn->numberFractures(), 3u);
    std::unique_ptr<nquarex::model::AbstractGeoShape> copy(dfn->clone());
    EXPECT_NE(dynamic_cast<GeoDFN*>(copy.get()), nullptr);
    EXPECT_TRUE(dfn->removeVertexByKey(1));
    EXPECT_FALSE(dfn->removeVertexByKey(1)) << "no longer listed";
    EXPECT_EQ(dfn->numberFractures(), 2u);
    EXPECT_EQ(dfn->addVertexShape(std::make_shared<GeoDFN>()), 2u) << "an empty shape adds nothing";
    EXPECT_EQ(dfn->addVertexShape(nullptr), 2u) << "no shape adds nothing";
    GeoDFN shared;
    shared = *dfn;
    EXPECT_EQ(shared.getVertices(), dfn->getVertices()) << "assignment shares the storage";
}

namespace {

// Walks n edges (k, k + 1) and counts the implementation objects alive.
class CountingEdges : public GeoEdgeIteratorImpl
{
public:
    CountingEdges(int n, int& alive)
        : m_n(n)
        , m_alive(alive)
    {
        ++m_alive;
    }
    CountingEdges(const CountingEdges& other)
        : GeoEdgeIteratorImpl(other)
        , m_n(other.m_n)
        , m_position(other.m_position)
        , m_alive(other.m_alive)
    {
        ++m_alive;
    }
    ~CountingEdges() override { --m_alive; }

    KeyStraightLine currentEdge() override { return KeyStraightLine(m_position, m_position + 1); }
    void finalise() override { m_position = m_n; }
    bool hasNextEdge() override { return m_position < m_n; }
    void increment() override { ++m_position; }
    void initialise() override { m_position = 0; }
    bool isEqual(const GeoEdgeIteratorImpl& other) const override
    {
        return m_position == dynamic_cast<const CountingEdges&>(other).m_position;
    }
    GeoEdgeIteratorImpl* clone() const override { return new CountingEdges(*this); }

private:
    int m_n;
    int m_position = 0;
    int& m_alive;
};

} // namespace

TEST(GeoEdgeIteratorTest, CopiesWalkOnTheirOwnAndFreeTheirImplementationOnce)
{
    int alive = 0;
    {
        GeoEdgeIterator first(new CountingEdges(3, alive));
        first.initialise();
        GeoEdgeIterator second(first);
        EXPECT_EQ(alive, 2);
        ++second;
        EXPECT_EQ((*second).getP0Key(), 1u);
        EXPECT_EQ((*first).getP0Key(), 0u) << "the copy does not move the original";
        EXPECT_TRUE(first != second);
        first = second;
        EXPECT_TRUE(first == second);
        EXPECT_EQ(alive, 2);
        GeoEdgeIterator end(new CountingEdges(3, alive));
        end.finalise();
        int edges = 0;
        for (GeoEdgeIterator it = first; it != end; ++it)
            ++edges;
        EXPECT_EQ(edges, 2);
    }
    EXPECT_EQ(alive, 0);
}

namespace {

using nquarex::model::Geo;
using nquarex::model::GeoVisitor;
using namespace nquarex::model::geo::geo_shapes;

// Answers as told and records which of its interfaces was called.
class KindRecorder : public GeoVisitor,
                     public ConstGeoHorizontalImageVisitor,
                     public ConstGeoSegySliceVisitor,
                     public ConstGeoVertexShapeVisitor
{
public:
    explicit KindRecorder(bool answer)
        : m_answer(answer)
    {
    }
    bool visit(std::shared_ptr<const GeoHorizontalImage>, std::shared_ptr<const Geo>) override
    {
        last = "image";
        return m_answer;
    }
    bool visit(std::shared_ptr<const GeoSegySlice>, std::shared_ptr<const Geo>) override
    {
        last = "slice";
        return m_answer;
    }
    bool visit(std::shared_ptr<const GeoVertexShape>, std::shared_ptr<const Geo>) override
    {
        last = "vertex shape";
        return m_answer;
    }
    std::string last;

private:
    bool m_answer;
};

} // namespace

TEST(GeoImageShapesTest, ShapesMeetTheirOwnVisitorBeforeTheVertexShapeOne)
{
    const GeoHorizontalImage image(QRectF(0, 0, 10, 10), 1.0);
    const GeoPointReferencedImage photo(1, 2, 3, 4);
    const GeoSegySlice slice(Point3<double>(0, 0, 0), Point3<double>(10, 0, 0), Point3<double>(10, 0, -5),
        Point3<double>(0, 0, -5));
    KindRecorder no(false);
    EXPECT_FALSE(image.accept(no, nullptr));
    EXPECT_EQ(no.last, "image");
    EXPECT_FALSE(photo.accept(no, nullptr));
    EXPECT_EQ(no.last, "vertex shape") << "a photo has no interface of its own here";
    // A slice counts as visited whatever its visitor answers.
    EXPECT_TRUE(slice.accept(no, nullptr));
    EXPECT_EQ(no.last, "slice");
}

TEST(GeoImageShapesTest, ImageCornersAreWalkedButNotEditedThroughTheWalk)
{
    GeoHorizontalImage image(QRectF(10, 20, 100, 50), 5.0);
    std::vector<Point3<double>> corners;
    std::vector<std::uint64_t> keys;
    for (auto it = image.beginVertices(); it != image.endVertices(); ++it) {
        corners.push_back(*it);
        keys.push_back(it.currentKey());
    }
    EXPECT_EQ(keys, (std::vector<std::uint64_t>{0, 1, 2, 3}));
    EXPECT_EQ(corners[2], Point3<double>(110, 70, 5));
    auto it = image.beginVertices();
    it.advance(3);
    EXPECT_EQ(it.currentIndex(), 3u);
    it.setCurrentVertex(Point3<double>(0, 0, 0));
    EXPECT_EQ(image.getVertexByIndex(3), Point3<double>(10, 70, 5));

    GeoPointReferencedImage photo(1, 2, 3, 4);
    int count = 0;
    for (auto p = photo.beginVertices(); p != photo.endVertices(); ++p)
        ++count;
    EXPECT_EQ(count, 1);
}
