#include "vedra/vedra3D/src/DBViewKeys.h"
#include "vedra/vedra3D/src/DBViewMetaDetailsValue.h"

#include "DBViewUtilities.pb.h"

#include "docview/AbstractViewItem.h"
#include "docview/Document.h"
#include "model/db/DBKeyValue.h"
#include "vedra/render/tests/RenderTestDocument.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

namespace {

using nquarex::docview::ViewIdFromInteger;
using nquarex::vedra::vedra3d::DBViewItemKey;
using nquarex::vedra::vedra3d::DBViewKey;
using nquarex::vedra::vedra3d::DBViewMetaDetailsValue;

struct Item : nquarex::docview::AbstractViewItem
{
    Item* clone() const override { return new Item(*this); }
};

std::shared_ptr<Item> itemOf(std::uint64_t view, std::uint64_t geo)
{
    auto item = std::make_shared<Item>();
    item->m_geodocid.m_view_id = ViewIdFromInteger(view);
    item->m_geodocid.m_geo_id = nquarex::model::GeoIdFromInteger(geo);
    return item;
}

bool inRange(const std::string& key, const std::string& from, const std::string& to)
{
    return from < key && key < to;
}

TEST(SavedViewKeys, IdsArePaddedToFiveDigitsAtLeast)
{
    EXPECT_EQ(DBViewKey(ViewIdFromInteger(7), "").data(), "view|00007");
    EXPECT_EQ(DBViewKey(ViewIdFromInteger(123456), "").data(), "view|123456");
    EXPECT_EQ(DBViewItemKey(itemOf(7, 42)).data(), "itemview|00007|00042");
    // Keys sort by text, not by number, once ids outgrow the padding.
    EXPECT_LT(DBViewKey(ViewIdFromInteger(100000), "").data(), DBViewKey(ViewIdFromInteger(20000), "").data());
}

TEST(SavedViewKeys, RangesEncloseTheirFamilyOnly)
{
    std::string from, to;
    ASSERT_TRUE(DBViewItemKey::range(ViewIdFromInteger(7), from, to));
    EXPECT_TRUE(inRange("itemview|00007|00001", from, to));
    EXPECT_TRUE(inRange("itemview|00007|99999", from, to));
    EXPECT_FALSE(inRange("itemview|00070|00001", from, to));
    EXPECT_FALSE(inRange("view|00007", from, to));

    ASSERT_TRUE(DBViewKey::range(from, to));
    EXPECT_TRUE(inRange("view|00007", from, to));
    EXPECT_FALSE(inRange("viewdetails", from, to));
    EXPECT_FALSE(inRange("itemview|00007|00001", from, to));
    ASSERT_TRUE(DBViewItemKey::range(from, to));
    EXPECT_TRUE(inRange("itemview|123456|00001", from, to));
    EXPECT_FALSE(inRange("view|00001", from, to));
}

TEST(SavedViewRecords, RequiredFieldsDecideWhetherARecordParses)
{
    RKXProtoBuffers::GeoView partial;
    partial.set_viewkey("3DView");
    std::string bytes = partial.SerializePartialAsString();
    RKXProtoBuffers::GeoView back;
    EXPECT_FALSE(back.ParseFromString(bytes));
    ASSERT_TRUE(back.ParsePartialFromString(bytes));
    EXPECT_FALSE(back.has_viewtype());

    RKXProtoBuffers::GeoView whole;
    whole.set_viewtype(RKXProtoBuffers::GeoView::VIEWMAP);
    whole.set_viewkey("2DMapView");
    whole.mutable_viewport()->set_centrex(1.0f);
    bytes = whole.SerializePartialAsString();
    ASSERT_TRUE(back.ParsePartialFromString(bytes));
    EXPECT_TRUE(back.has_viewtype() && back.has_viewkey()) << "a partial view port is no reason to drop the view";
    EXPECT_FALSE(back.viewport().IsInitialized());
    EXPECT_TRUE(back.showprojectionlines());
    EXPECT_EQ(back.sectionspacing(), 30u);
    EXPECT_FLOAT_EQ(RKXProtoBuffers::GeoViewItem().transparency(), 1.0f);
}

TEST(SavedViewRecords, MetaDetailsCountViewsAndRoundTripThroughTheValueRegistry)
{
    render_test::OpenModel open;
    DBViewMetaDetailsValue counts(&open.document());
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        ASSERT_TRUE(counts.save(out));
    }
    auto value = nquarex::model::db::DBValue::unserialize(&bytes, QDataStream::Qt_5_15);
    auto back = std::dynamic_pointer_cast<DBViewMetaDetailsValue>(value);
    ASSERT_TRUE(back) << "the library registers the value under ViewMetaDetails";
    EXPECT_EQ(back->numberOfViews(), 0u);
    EXPECT_EQ(back->numberOfViewItems(), 0u);
}

} // namespace
