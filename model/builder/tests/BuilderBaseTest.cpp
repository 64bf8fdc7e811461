// The builder chain: entity attributes, identifiers, units, completion into
// the model, and vertex attributes by insertion index.
#include "model/builder/PolylineBuilder.h"
#include "model/builder/VertexCloudBuilder.h"
#include "model/builder/tests/BuilderTestSupport.h"

#include "housekeeping/ApplicationManager.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/ModelExceptions.h"
#include "model/inc/Set.h"
#include "model/inc/SetFactory.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace nquarex::model;
using namespace nquarex::model::builder;
using nquarex::housekeeping::DataSource;

class BuilderBase : public ::testing::Test
{
protected:
    builder_test::OpenModel open;
    Model& model = open.model();
    std::shared_ptr<VertexCloudBuilder> builder = VertexCloudBuilder::create(open.id());
};

TEST_F(BuilderBase, NamesLoseTheirLineFeedsButAreReturnedAsGiven)
{
    builder->start(GeoId());
    EXPECT_EQ(builder->setName(std::string("Top\nsand\n"), true), "Top\nsand\n");
    EXPECT_EQ(builder->geo()->name(), "Topsand");
    EXPECT_EQ(builder->setName("", true), "");
    EXPECT_EQ(builder->geo()->name(), "Topsand");
}

TEST_F(BuilderBase, ObjectAttributesNarrowRealsAndConvertByTheRegisteredType)
{
    EXPECT_FALSE(builder->set_object_attribute(AttributeName::SIZE, 2.7));
    mdl_test::LogWatch log;
    builder->setColor(Qt::red);
    EXPECT_TRUE(log.contains("res"));

    builder->start(GeoId());
    ASSERT_TRUE(builder->set_object_attribute(AttributeName::SIZE, 2.7));
    float size = 0;
    ASSERT_TRUE(builder->object_attribute(AttributeName::SIZE, size));
    EXPECT_EQ(size, 2.7f);

    const int count = builder->create_property("Sample count", "Integer", 4);
    ASSERT_GE(count, 0);
    EXPECT_EQ(builder->create_property("Sample count", "Integer", 4), count);
    EXPECT_EQ(builder->create_property("Sample count", "Real", 4), -1);
    EXPECT_EQ(model.attribute_registry().property_to_system_type(count), "Integer");
    builder->attach_attribute_to_object("Integer", count, std::any(2.7));
    int stored = 0;
    ASSERT_TRUE(builder->geo()->object_attribute(count, stored));
    EXPECT_EQ(stored, 2);
    const int name = builder->property_to_id(AttributeName::NAME);
    EXPECT_THROW(builder->attach_attribute_to_object("Text", name, std::any(3)), std::bad_any_cast);
}

TEST_F(BuilderBase, DocumentOfAModelWithoutDocumentIsNull)
{
    Model alone;
    VertexCloudBuilder unbound(&alone);
    EXPECT_EQ(unbound.document_id(), nquarex::housekeeping::DocumentId::null());
    EXPECT_EQ(builder->document_id(), open.id());
}

// A builder bound to no model stops with an error instead of writing
// through a null model.
TEST_F(BuilderBase, AnUnboundBuilderStopsWithAnError)
{
    VertexCloudBuilder unbound(static_cast<Model*>(nullptr));
    mdl_test::LogWatch log;
    EXPECT_THROW(unbound.start(GeoId()), ModelException);
    EXPECT_TRUE(log.contains("m_model"));
    EXPECT_FALSE(unbound.is_started());
    EXPECT_EQ(unbound.document_id(), nquarex::housekeeping::DocumentId::null());
}

struct UnitCase
{
    DataSource::Units xy;
    DataSource::Units z;
    DataSource::Sign sign;
    double x, zStored;
    bool inTime;
};

class BuilderUnits : public BuilderBase, public ::testing::WithParamInterface<UnitCase>
{
};

// Exact factors: a file in feet read today must land where it landed in
// stored projects, so the comparison is exact, not within a tolerance.
TEST_P(BuilderUnits, ScaleIncomingCoordinates)
{
    const UnitCase& c = GetParam();
    builder->xy_units(c.xy);
    builder->z_units(c.z);
    builder->z_sign(c.sign);
    builder->start(GeoId());
    const auto key = builder->insert_vertex(10, 20, 100);
    const Point3<double> p = builder->vertexCloudShape()->getVertexByKey(key);
    EXPECT_DOUBLE_EQ(p.x(), c.x);
    EXPECT_DOUBLE_EQ(p.y(), 2 * c.x);
    EXPECT_DOUBLE_EQ(p.z(), c.zStored);
    auto geo = builder->finish_attached();
    ASSERT_TRUE(geo);
    EXPECT_EQ(geo->inTime(), c.inTime);
}

INSTANTIATE_TEST_SUITE_P(Table, BuilderUnits,
    ::testing::Values(UnitCase {DataSource::Metres, DataSource::Metres, DataSource::Elevation, 10, 100, false},
        UnitCase {DataSource::Feet, DataSource::Feet, DataSource::Elevation, 3.04799999536704, 30.4799999536704, false},
        UnitCase {DataSource::Metres, DataSource::Feet, DataSource::Depth, 10, -30.4799999536704, false},
        UnitCase {DataSource::Seconds, DataSource::Seconds, DataSource::Elevation, 10, 100000, true},
        UnitCase {DataSource::Metres, DataSource::Milliseconds, DataSource::Depth, 10, -100, true},
        UnitCase {DataSource::Kilometres, DataSource::Decimetres, DataSource::Elevation, 10000, 10, false}));

TEST_F(BuilderBase, IdentifiersAreKeptWhenFreeAndReplacedWhenTaken)
{
    const GeoId first = builder->start(GeoId::build(500));
    EXPECT_EQ(first, GeoId::build(500));
    builder->insert_vertex(0, 0, 0);
    EXPECT_EQ(builder->finish(), first);

    const GeoId second = builder->start(GeoId::build(500));
    EXPECT_NE(second, first);
    EXPECT_FALSE(second.isNull());
    builder->clear();
    EXPECT_TRUE(builder->startId().isNull());
    const GeoId fresh = builder->start(GeoId());
    EXPECT_FALSE(fresh.isNull());
    EXPECT_NE(fresh, first);
}

TEST_F(BuilderBase, AttachedCompletionInsertsJoinsSetsOnceAndAnnounces)
{
    auto set = SetFactory::create("Set");
    set->setName("Wells");
    ASSERT_TRUE(model.geosets().addSet(set, nullptr));

    mdl_test::ModelMessageRecorder recorder;
    builder->start(GeoId());
    builder->add2Set(set);
    builder->add2Set(set);
    builder->add2Set(nullptr);
    EXPECT_EQ(builder->sets().size(), 1u);
    builder->insert_vertex(1, 2, 3);
    const GeoId id = builder->finish();

    ASSERT_NE(model.findGeo(id), nullptr);
    EXPECT_EQ(model.findGeo(id)->geoType(), Geo::eTypeVertexCloud);
    EXPECT_TRUE(set->isMember(id));
    EXPECT_EQ(set->size(), 1u);
    ASSERT_FALSE(recorder.messages.empty());
    EXPECT_EQ(recorder.messages.front().document_id(), open.id());
    EXPECT_EQ(builder->status(), AbstractEntityBuilder::prestart);
    EXPECT_EQ(builder->geo(), nullptr);
}

TEST_F(BuilderBase, UnattachedCompletionLeavesTheModelAlone)
{
    mdl_test::ModelMessageRecorder recorder;
    builder->start(GeoId());
    builder->insert_vertex(1, 2, 3);
    auto geo = builder->finish_unattached();
    ASSERT_NE(geo, nullptr);
    EXPECT_EQ(model.size(), 0u);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(builder->startId().isNull());
}

TEST_F(BuilderBase, SecondStartLogsAndDropsTheFirstGeo)
{
    builder->start(GeoId());
    builder->insert_vertex(1, 1, 1);
    mdl_test::LogWatch log;
    builder->start(GeoId());
    EXPECT_EQ(log.count("m_status == prestart"), 1);
    builder->insert_vertex(2, 2, 2);
    builder->finish();
    EXPECT_EQ(model.size(), 1u);
    EXPECT_EQ(model.begin()->second->vertexShape()->numberVertices(), 1u);
}

TEST_F(BuilderBase, VertexAttributesGoByInsertionIndex)
{
    builder->start(GeoId());
    // Keys of the shape's own choosing: ask for 40, 7 and 12.
    builder->insert_vertex(40, 0, 0, 0);
    const auto second = builder->insert_vertex(7, 1, 0, 0);
    builder->insert_vertex(12, 2, 0, 0);
    std::vector<std::uint64_t> table;
    builder->getVertexIndexToKey(table);
    EXPECT_EQ(table, (std::vector<std::uint64_t> {40, 7, 12}));

    const int depth = builder->create_property("Depth below datum", "Real", 4);
    builder->attach_attribute_to_vertex(1, depth, 2.5);
    auto handler = builder->attributes();
    float value = 0;
    ASSERT_TRUE(handler->attribute(AttributeHandler::VERTEX_ATTACHMENT, second, depth, value));
    EXPECT_EQ(value, 2.5f);

    mdl_test::LogWatch log;
    builder->attach_attribute_to_vertex(3, depth, 7);
    EXPECT_TRUE(log.contains("vertex_id < m_vertexIndexToKey.size()"));
    log.mark();
    builder->attach_attribute_to_vertex(3, builder->property_to_id(AttributeName::VERTEX_COLOUR), QColor(Qt::red));
    EXPECT_FALSE(log.contains("ASSERT"));
    EXPECT_EQ(builder->numberVertices(), 3u);

    // Two doubles on a property that holds no pairs: nothing, no message.
    log.mark();
    builder->attach_attribute_to_vertex(0, depth, 1.0, 2.0);
    EXPECT_FALSE(log.contains("ASSERT"));
    float untouched = 0;
    EXPECT_FALSE(handler->attribute(AttributeHandler::VERTEX_ATTACHMENT, 40, depth, untouched));
}

TEST_F(BuilderBase, ResetIdentifiersOnOpenMakesEveryStartFresh)
{
    auto& application = nquarex::housekeeping::ApplicationManager::instance();
    const bool was = application.resetIdsOnOpen();
    application.setResetIdsOnOpen(true);
    const GeoId id = builder->start(GeoId::build(900));
    application.setResetIdsOnOpen(was);
    EXPECT_NE(id, GeoId::build(900));
}

} // namespace
