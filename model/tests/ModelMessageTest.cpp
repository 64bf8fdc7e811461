#include "model/inc/ModelMessage.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/ModelTestSupport.h"

#include "housekeeping/DocumentId.h"
#include "housekeeping/Message.h"

#include <gtest/gtest.h>

using nquarex::model::GeoId;
using nquarex::model::ModelMessage;

namespace {

GeoId id(std::uint64_t value)
{
    return GeoId::build(value);
}

} // namespace

TEST(ModelMessageTest, GeosKeepTheirFirstChangeAndSetsTheirLast)
{
    ModelMessage message;
    message.insert_geo_change(id(1), ModelMessage::GeoModified);
    message.insert_geo_change(id(1), ModelMessage::GeoErased);
    message.insert_set_change(id(9), ModelMessage::SetAdded);
    message.insert_set_change(id(9), ModelMessage::SetChanged);
    EXPECT_EQ(message.geo_change_map().at(id(1)), ModelMessage::GeoModified);
    EXPECT_EQ(message.set_change_map().at(id(9)), ModelMessage::SetChanged);
}

TEST(ModelMessageTest, ReplacedAndDerivedLinksKeepTheFirstSet)
{
    ModelMessage message;
    message.insert_geo_replace(id(1), id(2));
    message.insert_geo_replace(id(1), id(4));
    EXPECT_TRUE(message.geo_replaced(id(1)));
    EXPECT_EQ(message.geo_replaced_by(id(1)), QSet<GeoId>({id(2)}));
    EXPECT_EQ(message.geo_change_map().at(id(1)), ModelMessage::GeoErased);
    EXPECT_TRUE(message.geo_replaced_by(id(7)).isEmpty());

    message.insert_geo_derived(id(5), id(3));
    message.insert_geo_derived(id(5), QSet<GeoId>({id(8)}));
    EXPECT_EQ(message.geo_change_map().at(id(5)), ModelMessage::GeoInserted);
    EXPECT_EQ(message.geo_derived_from(id(5)), QSet<GeoId>({id(3)}));

    // A derived link is recorded even when the geo already had a change, and
    // an empty set is kept as given.
    message.insert_geo_change(id(6), ModelMessage::GeoModified);
    message.insert_geo_derived(id(6), QSet<GeoId>());
    EXPECT_EQ(message.geo_change_map().at(id(6)), ModelMessage::GeoModified);
    EXPECT_TRUE(message.geo_derived(id(6)));
    EXPECT_FALSE(message.geo_derived(id(7)));
}

TEST(ModelMessageTest, AMissingDocumentIsReportedAndNullReturned)
{
    mdl_test::LogWatch log;
    ModelMessage message;
    EXPECT_EQ(message.document_id(), nquarex::housekeeping::DocumentId::null());
    EXPECT_TRUE(log.contains("m_document_id_set"));
}

TEST(ModelMessageTest, CopiesAndDeliveriesCarryEveryField)
{
    auto* message = ModelMessage::instance();
    message->document_id(nquarex::housekeeping::DocumentId::null());
    message->insert_geo_derived(id(2), id(1));
    message->insert_geo_replace(id(3), QSet<GeoId>({id(4), id(5)}));
    message->insert_set_change(id(10), ModelMessage::CubeAdded);
    message->insert_invalidate_texture(id(2));
    message->insert_model_offset_update();
    message->added_texture_name("Porosity");

    const ModelMessage copy(*message);
    EXPECT_TRUE(copy.model_offset_updated());
    EXPECT_EQ(copy.added_texture_name(), "Porosity");
    EXPECT_EQ(copy.invalidatedSet(), QSet<GeoId>({id(2)}));
    EXPECT_EQ(copy.derivedMap(), message->derivedMap());
    EXPECT_EQ(copy.geoReplacedMap(), message->geoReplacedMap());
    EXPECT_EQ(copy.set_change_map(), message->set_change_map());

    mdl_test::ModelMessageRecorder direct;
    nquarex::housekeeping::Message::dispatch(message);
    ASSERT_EQ(direct.messages.size(), 1u);
    const ModelMessage& seen = direct.messages[0];
    EXPECT_EQ(seen.geo_change_map(), copy.geo_change_map());
    EXPECT_EQ(seen.derivedMap(), copy.derivedMap());
    EXPECT_EQ(seen.invalidatedSet(), copy.invalidatedSet());
    EXPECT_TRUE(seen.model_offset_updated());
}

TEST(ModelMessageTest, UnsubscribingAStrangerAnswersFalse)
{
    QObject stranger;
    EXPECT_FALSE(ModelMessage::unsubscribe(&stranger));
}
