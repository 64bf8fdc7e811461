// New geos made from the pieces of split lines and polygons, in a model with
// the product's own registrations only.
#include "model/builder/PolygonBuilder.h"
#include "model/builder/PolylineBuilder.h"
#include "model/builder/SectionBuilder.h"
#include "model/builder/Post2Builder.h"
#include "model/builder/SetBuilder.h"
#include "model/builder/tests/BuilderTestSupport.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"
#include "model/inc/Section.h"
#include "model/inc/Set.h"
#include "model/utilities/GeoShapeUtilities.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace nquarex::model;
using namespace nquarex::model::builder;
using geo::geo_shapes::GeoPolygon;
using geo::geo_shapes::GeoPolylineCollection;
using geo::geo_shapes::GeoWell;
using P = Point3<double>;

class SplitGeos : public ::testing::Test
{
protected:
    // A geo of the builder's kind along the points, attached to the model,
    // named and in the set "Top".
    template<class Builder>
    std::shared_ptr<Geo> attachedGeo(const std::vector<P>& points)
    {
        Builder builder(open.id());
        builder.start(GeoId());
        for (const P& p : points)
            builder.insert_vertex(p.x(), p.y(), p.z());
        const auto geo = builder.finish_attached();
        geo->set_object_attribute(AttributeName::NAME, std::string("Source"));
        auto sets = SetBuilder::create(open.id());
        sets->start("Top", "Horizon", false);
        sets->insert_object(geo->id());
        topSet = sets->finish();
        return geo;
    }

    static std::shared_ptr<GeoPolylineCollection> piece(const std::vector<std::pair<std::uint64_t, P>>& vertices)
    {
        auto line = std::make_shared<GeoPolylineCollection>();
        for (const auto& [key, p] : vertices)
            line->addVertexEnd(key, p);
        return line;
    }

    std::shared_ptr<AttributeContainer> porosity(const std::shared_ptr<Geo>& geo)
    {
        return geo->attributes()->create_vertex_attribute_container(
            AttributeName::POROSITY, "Real", QColor(), std::string());
    }

    bool inTopSet(const std::shared_ptr<Geo>& geo) const
    {
        std::vector<GeoId> sets;
        model.geosets().find(geo->id(), sets);
        return std::find(sets.begin(), sets.end(), topSet) != sets.end();
    }

    builder_test::OpenModel open;
    Model& model = open.model();
    GeoId topSet;
};

TEST_F(SplitGeos, LinePiecesBecomeGeosWithTheSourcesAttributesSetsAndVertexValues)
{
    const auto source = attachedGeo<PolylineBuilder>({ { 0, 0, 0 }, { 10, 0, 0 }, { 20, 0, 0 } });
    source->set_object_attribute(AttributeName::CLOSED, true);
    const auto& keys = source->typedShape<GeoPolylineCollection>()->polylineKeys(0);
    const std::uint64_t a = keys[0], b = keys[1], c = keys[2];
    auto values = porosity(source);
    ASSERT_TRUE(values);
    values->setValue(quint64(a), 0.25);
    values->setValue(quint64(b), 0.5);
    values->setValue(quint64(c), 0.75);

    // Cut at x = 5: the crossing vertex has no source key.
    std::vector<std::shared_ptr<GeoPolylineCollection>> pieces {
        piece({ { 100, { 0, 0, 0 } }, { 101, { 5, 0, 0 } } }),
        piece({ { 102, { 5, 0, 0 } }, { 103, { 10, 0, 0 } }, { 104, { 20, 0, 0 } } }),
    };
    std::vector<std::vector<std::uint64_t>> pieceKeys { { a, NULL_KEY }, { NULL_KEY, b, c } };
    const std::uint64_t before = model.size();
    const auto made
        = GeoShapeUtilities::createNewGeos(source, nullptr, false, pieces, pieceKeys, open.document(), false);

    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(model.size(), before + 2);
    bool closed = true;
    ASSERT_TRUE(source->object_attribute(AttributeName::CLOSED, closed));
    EXPECT_FALSE(closed);
    for (const auto& geo : made) {
        EXPECT_TRUE(geo->isPolyLine());
        EXPECT_NE(geo->id(), source->id());
        EXPECT_EQ(model.findGeo(geo->id()), geo);
        EXPECT_EQ(geo->name(), "Source");
        ASSERT_TRUE(geo->object_attribute(AttributeName::CLOSED, closed));
        EXPECT_FALSE(closed);
        EXPECT_TRUE(inTopSet(geo));
    }
    const auto second = made[1]->typedShape<GeoPolylineCollection>();
    ASSERT_EQ(second->numberVertices(), 3u);
    EXPECT_DOUBLE_EQ(second->getVertexByIndex(2).x(), 20.0);
    const auto copied = made[1]->attributes()->get_attribute_container(
        AttributeHandler::VERTEX_ATTACHMENT, AttributeName::POROSITY);
    ASSERT_TRUE(copied);
    EXPECT_FALSE(copied->value(quint64(second->getVertexKeyFromIndex(0))).isValid());
    EXPECT_FLOAT_EQ(copied->value(quint64(second->getVertexKeyFromIndex(1))).toFloat(), 0.5f);
    EXPECT_FLOAT_EQ(copied->value(quint64(second->getVertexKeyFromIndex(2))).toFloat(), 0.75f);
}

TEST_F(SplitGeos, KeepSourceGivesTheLastLinePieceToTheSource)
{
    const auto source = attachedGeo<PolylineBuilder>({ { 0, 0, 0 }, { 30, 0, 0 } });
    std::vector<std::shared_ptr<GeoPolylineCollection>> pieces {
        piece({ { 1, { 0, 0, 0 } }, { 2, { 10, 0, 0 } } }),
        piece({ { 3, { 10, 0, 0 } }, { 4, { 20, 0, 0 } } }),
        piece({ { 5, { 20, 0, 0 } }, { 6, { 30, 0, 0 } } }),
    };
    std::vector<std::vector<std::uint64_t>> keys(3);
    const std::uint64_t before = model.size();
    const auto made = GeoShapeUtilities::createNewGeos(source, nullptr, false, pieces, keys, open.document(), true);

    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(model.size(), before + 2);
    const auto kept = source->typedShape<GeoPolylineCollection>();
    ASSERT_EQ(kept->numberVertices(), 2u);
    EXPECT_DOUBLE_EQ(kept->getVertexByIndex(0).x(), 20.0);
    EXPECT_DOUBLE_EQ(kept->getVertexByIndex(1).x(), 30.0);
    EXPECT_EQ(model.findGeo(source->id()), source);
}

TEST_F(SplitGeos, PostPiecesAreBuiltAsPosts)
{
    const auto source = attachedGeo<Post2Builder>({ { 0, 0, 10 }, { 0, 0, -10 } });
    ASSERT_TRUE(source->isPost());
    std::vector<std::shared_ptr<GeoPolylineCollection>> pieces {
        piece({ { 1, { 0, 0, 10 } }, { 2, { 0, 0, 0 } } }),
        piece({ { 3, { 0, 0, 0 } }, { 4, { 0, 0, -10 } } }),
    };
    std::vector<std::vector<std::uint64_t>> keys(2);
    const auto made = GeoShapeUtilities::createNewGeos(source, nullptr, false, pieces, keys, open.document(), false);
    ASSERT_EQ(made.size(), 2u);
    for (const auto& geo : made) {
        EXPECT_TRUE(geo->isPost());
        EXPECT_EQ(geo->vertexShape()->numberVertices(), 2u);
    }
}

TEST_F(SplitGeos, WellsAreNotTurnedIntoPlainLines)
{
    auto path = std::make_shared<GeoWell>();
    path->addVertexEnd(1, P(0, 0, 0));
    path->addVertexEnd(2, P(0, 0, -100));
    auto well = std::make_shared<Geo>(path, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    ASSERT_TRUE(well->isWell());
    std::vector<std::shared_ptr<GeoPolylineCollection>> pieces {
        piece({ { 1, { 0, 0, 0 } }, { 2, { 0, 0, -50 } } }),
        piece({ { 3, { 0, 0, -50 } }, { 4, { 0, 0, -100 } } }),
    };
    std::vector<std::vector<std::uint64_t>> keys(2);
    const std::uint64_t before = model.size();
    EXPECT_TRUE(GeoShapeUtilities::createNewGeos(well, nullptr, false, pieces, keys, open.document(), false).empty());
    EXPECT_EQ(model.size(), before);
}

TEST_F(SplitGeos, MapPiecesInProject3DTakeTheSourcesConstantZ)
{
    const auto source = attachedGeo<PolylineBuilder>({ { 0, 0, -7 }, { 20, 0, -7 } });
    // Map frame pieces: (X, -Y) with no meaningful z.
    std::vector<std::shared_ptr<GeoPolylineCollection>> pieces {
        piece({ { 1, { 0, -3, 0 } }, { 2, { 10, -3, 0 } } }),
        piece({ { 3, { 10, -3, 0 } }, { 4, { 20, -3, 0 } } }),
    };
    std::vector<std::vector<std::uint64_t>> keys(2);
    const auto made = GeoShapeUtilities::createNewGeos(source, nullptr, true, pieces, keys, open.document(), false);
    ASSERT_EQ(made.size(), 2u);
    const auto line = made[0]->typedShape<GeoPolylineCollection>();
    ASSERT_EQ(line->numberVertices(), 2u);
    EXPECT_DOUBLE_EQ(line->getVertexByIndex(1).x(), 10.0);
    EXPECT_DOUBLE_EQ(line->getVertexByIndex(1).y(), 3.0);
    EXPECT_DOUBLE_EQ(line->getVertexByIndex(1).z(), -7.0);
}

// A 100 x 100 square cut by the line x = 40 in the map frame.
class SplitPolygonGeos : public SplitGeos
{
protected:
    void SetUp() override
    {
        source = attachedGeo<PolygonBuilder>({ { 0, 0, 5 }, { 100, 0, 5 }, { 100, 100, 5 }, { 0, 100, 5 } });
        ASSERT_TRUE(source->isPolygon());
        ASSERT_TRUE(source->updateShape2D(true));
        cutGeo = std::make_shared<Geo>();
        cut = std::make_shared<GeoPolylineCollection>();
        cut->addVertex(P(40, 10, 0));
        cut->addVertex(P(40, -110, 0));
    }

    std::vector<std::shared_ptr<Geo>> split(bool keepSource)
    {
        return GeoShapeUtilities::createSplitPolygonItems(
            source, source->shapeMap(), cut, cutGeo, nullptr, true, open.document(), keepSource, 0.05);
    }

    static std::vector<double> areas(const std::vector<std::shared_ptr<Geo>>& geos)
    {
        std::vector<double> out;
        for (const auto& geo : geos)
            out.push_back(geo->typedShape<GeoPolygon>()->area());
        std::sort(out.begin(), out.end());
        return out;
    }

    std::shared_ptr<Geo> source;
    std::shared_ptr<Geo> cutGeo;
    std::shared_ptr<GeoPolylineCollection> cut;
};

// Areas of axis-aligned pieces are exact up to rounding of the crossing.
constexpr double kAreaTol = 1e-6;

TEST_F(SplitPolygonGeos, ACutSquareBecomesTwoPolygonGeosBackIn3D)
{
    const std::uint64_t before = model.size();
    const auto made = split(false);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(model.size(), before + 2);
    const auto a = areas(made);
    EXPECT_NEAR(a[0], 4000, kAreaTol);
    EXPECT_NEAR(a[1], 6000, kAreaTol);
    for (const auto& geo : made) {
        EXPECT_TRUE(geo->isPolygon());
        EXPECT_EQ(geo->name(), "Source");
        EXPECT_TRUE(inTopSet(geo));
        const auto box = geo->shape()->getBoundingBox();
        EXPECT_DOUBLE_EQ(box.min.z(), 5.0);
        EXPECT_GE(box.min.y(), 0.0); // back from the map frame's -Y
    }
    // The source keeps its shape.
    EXPECT_NEAR(source->typedShape<GeoPolygon>()->area(), 10000, kAreaTol);
}

TEST_F(SplitPolygonGeos, KeepSourceLeavesOnePieceOnTheSource)
{
    const std::uint64_t before = model.size();
    const auto made = split(true);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(model.size(), before + 1);
    const double kept = source->typedShape<GeoPolygon>()->area();
    const double other = made[0]->typedShape<GeoPolygon>()->area();
    EXPECT_NEAR(kept + other, 10000, kAreaTol);
    EXPECT_LT(kept, 10000 - 1);
}

TEST_F(SplitPolygonGeos, ACutThatMissesMakesNothing)
{
    cut = std::make_shared<GeoPolylineCollection>();
    cut->addVertex(P(140, 10, 0));
    cut->addVertex(P(140, -110, 0));
    const std::uint64_t before = model.size();
    EXPECT_TRUE(split(false).empty());
    EXPECT_EQ(model.size(), before);
    EXPECT_NEAR(source->typedShape<GeoPolygon>()->area(), 10000, kAreaTol);
}

// Whole splits of line geos: the cut is found, filtered and made into geos.
class SplitLineGeos : public SplitGeos
{
protected:
    static std::shared_ptr<GeoPolylineCollection> cutAtX(double x)
    {
        auto cut = std::make_shared<GeoPolylineCollection>();
        cut->addVertex(P(x, 10, 0));
        cut->addVertex(P(x, -10, 0));
        return cut;
    }

    std::vector<std::shared_ptr<Geo>> splitInMap(const std::shared_ptr<Geo>& geo, double x, double minimumLength)
    {
        return GeoShapeUtilities::createSplitLineItems(geo, geo->shapeMap(), cutAtX(x), std::make_shared<Geo>(),
            nullptr, false, true, open.document(), false, minimumLength);
    }
};

TEST_F(SplitLineGeos, AMapCutMakesGeosWithTheSourcesAttributesSetsZAndVertexValues)
{
    const auto source = attachedGeo<PolylineBuilder>({ { 0, 0, -7 }, { 10, 0, -7 }, { 20, 0, -7 } });
    source->set_object_attribute(AttributeName::CLOSED, true);
    const auto keys = source->typedShape<GeoPolylineCollection>()->polylineKeys(0);
    auto values = porosity(source);
    ASSERT_TRUE(values);
    values->setValue(quint64(keys[2]), 0.75);
    ASSERT_TRUE(source->updateShape2D(true));

    const std::uint64_t before = model.size();
    const auto made = splitInMap(source, 5, 0.05);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(model.size(), before + 2);
    for (const auto& geo : made) {
        EXPECT_TRUE(geo->isPolyLine());
        EXPECT_EQ(model.findGeo(geo->id()), geo);
        EXPECT_EQ(geo->name(), "Source");
        EXPECT_TRUE(inTopSet(geo));
        bool closed = true;
        ASSERT_TRUE(geo->object_attribute(AttributeName::CLOSED, closed));
        EXPECT_FALSE(closed);
        std::string section;
        EXPECT_FALSE(geo->object_attribute(AttributeName::SECTION, section));
    }
    const auto first = made[0]->typedShape<GeoPolylineCollection>();
    const auto second = made[1]->typedShape<GeoPolylineCollection>();
    ASSERT_EQ(first->numberVertices(), 2u);
    ASSERT_EQ(second->numberVertices(), 3u);
    EXPECT_EQ(first->getVertexByIndex(0), P(0, 0, -7));
    EXPECT_EQ(first->getVertexByIndex(1), P(5, 0, -7));
    EXPECT_EQ(second->getVertexByIndex(2), P(20, 0, -7));
    const auto copied = made[1]->attributes()->get_attribute_container(
        AttributeHandler::VERTEX_ATTACHMENT, AttributeName::POROSITY);
    ASSERT_TRUE(copied);
    EXPECT_FALSE(copied->value(quint64(second->getVertexKeyFromIndex(0))).isValid());
    EXPECT_FLOAT_EQ(copied->value(quint64(second->getVertexKeyFromIndex(2))).toFloat(), 0.75f);
    // The source itself is untouched apart from losing "closed".
    EXPECT_EQ(source->vertexShape()->numberVertices(), 3u);
}

TEST_F(SplitLineGeos, PiecesBelowTheMinimumLengthOrAMissedCutMakeNothing)
{
    struct Case
    {
        double cutX;
        double minimumLength;
        std::size_t made;
    };
    // A cut 0.1 from the start leaves a 0.1 long two-vertex piece.
    const Case cases[] = { { 0.1, 0.05, 2 }, { 0.1, 0.5, 0 }, { 30, 0.05, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cutX);
        SCOPED_TRACE(c.minimumLength);
        const auto source = attachedGeo<PolylineBuilder>({ { 0, 0, 0 }, { 10, 0, 0 } });
        source->set_object_attribute(AttributeName::CLOSED, true);
        ASSERT_TRUE(source->updateShape2D(true));
        const std::uint64_t before = model.size();
        EXPECT_EQ(splitInMap(source, c.cutX, c.minimumLength).size(), c.made);
        EXPECT_EQ(model.size(), before + c.made);
        bool closed = false;
        ASSERT_TRUE(source->object_attribute(AttributeName::CLOSED, closed));
        EXPECT_EQ(closed, c.made == 0); // a failed split leaves the source as it was
    }
}

TEST_F(SplitLineGeos, WithoutProject3DTheGeosTakeTheSectionTheSourceLiesIn)
{
    // The source lies in no section: the given one leaves no tags behind.
    const auto source = attachedGeo<PolylineBuilder>({ { 0, 0, 0 }, { 10, 0, 0 } });
    source->setShapeSection(std::shared_ptr<AbstractGeoShape>(source->shape()->clone()));
    auto given = std::make_shared<Section>();
    given->setName("Given");
    given->setInTime(true);
    const auto cut = cutAtX(5);
    const auto made = GeoShapeUtilities::createSplitLineItems(source, source->shapeSection(), cut,
        std::make_shared<Geo>(), given, false, false, open.document(), false, 0.05);
    ASSERT_EQ(made.size(), 2u);
    bool inTime = false;
    for (const auto& geo : made) {
        EXPECT_FALSE(geo->object_attribute(AttributeName::IN_TIME, inTime));
        EXPECT_FALSE(geo->section());
    }
}

TEST_F(SplitLineGeos, WellsAreRefused)
{
    auto path = std::make_shared<GeoWell>();
    path->addVertexEnd(1, P(0, 0, 0));
    path->addVertexEnd(2, P(10, 0, 0));
    auto well = std::make_shared<Geo>(path, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    ASSERT_TRUE(well->isWell());
    const std::uint64_t before = model.size();
    EXPECT_TRUE(GeoShapeUtilities::createSplitLineItems(well, path, cutAtX(5), std::make_shared<Geo>(), nullptr,
        false, false, open.document(), false, 0.05)
                    .empty());
    EXPECT_EQ(model.size(), before);
    EXPECT_EQ(path->numberVertices(), 2u);
}

TEST_F(SplitLineGeos, TheBatchCutsGeosWithASectionShapeInTheirSection)
{
    const auto inSection = attachedGeo<PolylineBuilder>({ { 0, 0, 0 }, { 20, 0, 0 } });
    const auto loose = attachedGeo<PolylineBuilder>({ { 0, 5, 0 }, { 20, 5, 0 } });
    SectionBuilder sections(open.id());
    sections.start("A-A'", true, true);
    sections.insert_object(inSection->id());
    ASSERT_FALSE(sections.finish().isNull());
    ASSERT_TRUE(inSection->section());
    auto trace = std::make_shared<GeoPolylineCollection>();
    trace->addVertex(P(-10, 0, 0));
    trace->addVertex(P(30, 0, 0));
    inSection->section()->setTraceLineShape(trace);

    // Cut the section shape across the middle of its one segment.
    ASSERT_TRUE(inSection->updateShape2D(false));
    const auto local = std::dynamic_pointer_cast<GeoPolylineCollection>(inSection->shapeSection());
    ASSERT_TRUE(local);
    const P middle = (local->getVertexByIndex(0) + local->getVertexByIndex(1)) * 0.5;
    auto cut = std::make_shared<GeoPolylineCollection>();
    cut->addVertex(P(middle.x(), middle.y() + 10, 0));
    cut->addVertex(P(middle.x(), middle.y() - 10, 0));

    std::vector<std::shared_ptr<Geo>> geos { loose, inSection };
    std::vector<std::vector<std::shared_ptr<Geo>>> perGeo;
    std::vector<std::shared_ptr<Geo>> splitGeos;
    const auto ids = GeoShapeUtilities::createSplitLineItems(geos, perGeo, splitGeos, cut, std::make_shared<Geo>(),
        inSection->section(), false, true, open.document(), false, 0.05);

    ASSERT_EQ(splitGeos, std::vector<std::shared_ptr<Geo>> { inSection });
    ASSERT_EQ(perGeo.size(), 1u);
    ASSERT_EQ(perGeo[0].size(), 2u);
    EXPECT_EQ(ids, (std::vector<GeoId> { perGeo[0][0]->id(), perGeo[0][1]->id() }));
    // The section's name files each new geo under the section on insertion.
    for (const auto& geo : perGeo[0])
        EXPECT_EQ(geo->section(), inSection->section());
    // Back in 3D the pieces meet at the middle of the source line.
    const auto a = perGeo[0][0]->vertexShape();
    const auto b = perGeo[0][1]->vertexShape();
    EXPECT_NEAR(a->getVertexByIndex(0).x() + a->getVertexByIndex(1).x() + b->getVertexByIndex(0).x()
            + b->getVertexByIndex(1).x(),
        40.0, 1e-6);
}

TEST_F(SplitPolygonGeos, TheLineEntrySendsPolygonsToThePolygonPath)
{
    const auto made = GeoShapeUtilities::createSplitLineItems(
        source, source->shapeMap(), cut, cutGeo, nullptr, false, true, open.document(), false, 0.05);
    ASSERT_EQ(made.size(), 2u);
    const auto a = areas(made);
    EXPECT_NEAR(a[0], 4000, kAreaTol);
    EXPECT_NEAR(a[1], 6000, kAreaTol);
    for (const auto& geo : made)
        EXPECT_TRUE(geo->isPolygon());
}

} // namespace
