#include "vedra/render/src/GeoCellMessage.h"
#include "vedra/render/src/RenderMessage.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

namespace {

using nquarex::docview::GeoDocId;
using nquarex::docview::GeoDocViewId;
using nquarex::docview::ViewIdFromInteger;
using nquarex::housekeeping::DocumentId;
using nquarex::model::GeoId;
using nquarex::vedra::render::GeoCellMessage;
using nquarex::vedra::render::RenderMessage;

GeoId geoId(std::uint64_t n)
{
    return GeoId::build(n);
}

TEST(RenderMessageTest, FirstIdAndAllIdsAfterTwoInserts)
{
    RenderMessage message;
    const GeoDocViewId first(geoId(5), DocumentId::build(1), ViewIdFromInteger(2));
    message.insert_render_geo_invalidated(first);
    message.insert_render_geo_invalidated(GeoDocId(geoId(6), DocumentId::build(1)), ViewIdFromInteger(3));
    EXPECT_EQ(message.geo_doc_id(), first);
    ASSERT_EQ(message.geo_doc_ids().size(), 2u);
    EXPECT_EQ(message.geo_doc_ids()[1].m_view_id, ViewIdFromInteger(3));
    EXPECT_EQ(message.geo_change_type(), RenderMessage::RENDER_GEO_INVALIDATED);
}

TEST(RenderMessageTest, EmptyMessageAnswersWithoutReadingPastItsList)
{
    RenderMessage message;
    EXPECT_TRUE(message.geo_doc_ids().empty());
    EXPECT_EQ(message.geo_doc_id().m_geo_id, GeoId::null());
}

} // namespace

// In the system's namespace, so that the slots name the message types as
// the subscriptions spell them.
namespace nquarex::render_test {

class Receiver : public QObject
{
    Q_OBJECT

public:
    std::vector<GeoDocViewId> render;
    std::vector<int> cellKinds;

public slots:
    void handle_message(vedra::render::RenderMessage& message) { render.push_back(message.geo_doc_id()); }
    void handle_message(vedra::render::GeoCellMessage& message) { cellKinds.push_back(message.m_type); }
};

} // namespace nquarex::render_test

namespace {

using nquarex::render_test::Receiver;

TEST(RenderMessageTest, DispatchAndPostReachSubscribers)
{
    Receiver receiver;
    EXPECT_FALSE(RenderMessage::unsubscribe(&receiver));
    ASSERT_TRUE(RenderMessage::subscribe(&receiver));
    ASSERT_TRUE(GeoCellMessage::subscribe(&receiver));

    auto* now = RenderMessage::instance();
    now->insert_render_geo_invalidated(GeoDocViewId(geoId(9), DocumentId::build(1), ViewIdFromInteger(1)));
    nquarex::housekeeping::Message::dispatch(now);
    ASSERT_EQ(receiver.render.size(), 1u);
    EXPECT_EQ(receiver.render[0].m_geo_id, geoId(9));

    auto* later = GeoCellMessage::instance();
    later->m_type = GeoCellMessage::STEPPED;
    later->post();
    EXPECT_TRUE(receiver.cellKinds.empty());
    for (int i = 0; i < 10 && receiver.cellKinds.empty(); ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(receiver.cellKinds, std::vector<int>{GeoCellMessage::STEPPED});

    EXPECT_TRUE(RenderMessage::unsubscribe(&receiver));
    EXPECT_TRUE(GeoCellMessage::unsubscribe(&receiver));
}

TEST(GeoCellMessageTest, NewMessageColoursByElevationAndSliceCopiesStartUncached)
{
    GeoCellMessage message;
    EXPECT_EQ(message.m_property, "elevation");
    EXPECT_EQ(message.m_type, 0);
    EXPECT_EQ(message.m_direction, 0);

    GeoCellMessage::SliceDef slice;
    slice.m_indices[0] = 4;
    slice.m_cached = 1;
    slice.m_name = "K 4";
    slice.m_extra[2] = 7;
    message.m_slices.push_back(slice);
    GeoCellMessage copy(message);
    const auto& copied = copy.m_slices.front();
    EXPECT_EQ(copied.m_indices[0], 4u);
    EXPECT_EQ(copied.m_extra[2], 7);
    EXPECT_EQ(copied.m_cached, 0);
    EXPECT_TRUE(copied.m_name.empty());
    GeoCellMessage::SliceDef assigned;
    assigned = slice;
    EXPECT_EQ(assigned.m_name, "K 4");
}

} // namespace

#include "RenderMessageTest.moc"
