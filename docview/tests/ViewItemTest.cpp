#include "docview/AbstractViewItem.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "utilities/Colormap.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace nquarex::docview;
using nquarex::housekeeping::DocumentId;
using nquarex::model::GeoId;
using nquarex::utilities::ColormapKey;
using nquarex::utilities::Colormap;

namespace {

class Item : public AbstractViewItem
{
public:
    AbstractViewItem* clone() const override { return new Item(*this); }
};

} // namespace

TEST(ViewItem, StartsVisibleWithoutOverlayAsATemporaryItem)
{
    const Item item;
    EXPECT_TRUE(item.visible());
    EXPECT_EQ(item.transparency(), 0.0f);
    EXPECT_EQ(item.textureObjectId(), -1);
    EXPECT_EQ(item.textureProperty(), "None");
    EXPECT_EQ(item.overlay_mode(), AbstractViewItem::OVERLAY_NONE);
    EXPECT_TRUE(item.colormaps().empty());
    EXPECT_TRUE(item.isTempViewItem());
    EXPECT_EQ(item.m_colour, QColor(Qt::white));
    EXPECT_EQ(item.m_point_size, 2.0f);
    EXPECT_FALSE(item.contoursOn());
}

TEST(ViewItem, ReadsTheBackgroundRenderingSwitchForEachItem)
{
    qputenv("QUAREX_NO_BACKGROUND_RENDERING", "");
    EXPECT_FALSE(Item().m_render_immediately);
    qputenv("QUAREX_NO_BACKGROUND_RENDERING", "1");
    EXPECT_TRUE(Item().m_render_immediately);
    qunsetenv("QUAREX_NO_BACKGROUND_RENDERING");
    EXPECT_FALSE(Item().m_render_immediately);
}

TEST(ViewItem, OverlayModeFollowsIdentifierThenName)
{
    struct Case
    {
        int id;
        std::string name;
        int expectedId;
        AbstractViewItem::OverlayMode mode;
    };
    const Case cases[] = {
        {0, "", -1, AbstractViewItem::OVERLAY_NONE},
        {0, "photo.png", 0, AbstractViewItem::OVERLAY_IMAGE},
        {7, "None", 7, AbstractViewItem::OVERLAY_NONE},
        {-3, "", -3, AbstractViewItem::OVERLAY_ACTIVE_TEXTURE},
        {-2, "anything", -2, AbstractViewItem::OVERLAY_COLORMAP},
    };
    for (const Case& c : cases) {
        Item item;
        item.setImageOverlay(c.id, c.name);
        EXPECT_EQ(item.textureObjectId(), c.expectedId) << c.id << " " << c.name;
        EXPECT_EQ(item.overlay_mode(), c.mode) << c.id << " " << c.name;
    }
    Item item;
    EXPECT_TRUE(item.setActiveColormapOverlay());
    EXPECT_EQ(item.textureProperty(), "Active Colour Map");
    item.setActiveTextureMapOverlay();
    EXPECT_EQ(item.textureObjectId(), -3);
    EXPECT_EQ(item.textureProperty(), "Active Texture Map");
    item.setNoOverlay();
    EXPECT_EQ(item.overlay_mode(), AbstractViewItem::OVERLAY_NONE);
}

TEST(ViewItem, ColormapEntriesAreKeyedByAllThreeParts)
{
    Item item;
    const auto first = std::make_shared<Colormap>();
    const auto second = std::make_shared<Colormap>();
    item.insert_colormap(ColormapKey(-1, 0), first);
    item.insert_colormap(ColormapKey(-1, 0), second); // taken: the old map stays
    EXPECT_EQ(item.colormaps().at(ColormapKey(-1, 0)), first);
    item.insert_colormap(ColormapKey(3, 0), second); // another attribute: a second entry
    EXPECT_EQ(item.colormaps().size(), 2u);
    const QString name = QStringLiteral("Gamma");
    item.insert_colormap(ColormapKey(3, 4, name), first);
    EXPECT_EQ(item.colormaps().count(ColormapKey(3, 4, QString("Gam") + "ma")), 1u);

    EXPECT_FALSE(item.replace_colormap(ColormapKey(9, 9), first));
    EXPECT_EQ(item.colormaps().size(), 3u);
    EXPECT_TRUE(item.replace_colormap(ColormapKey(-1, 0), second));
    EXPECT_EQ(item.colormaps().at(ColormapKey(-1, 0)), second);
    EXPECT_FALSE(item.erase_colormap(ColormapKey(9, 9)));
    EXPECT_TRUE(item.erase_colormap(ColormapKey(-1, 0)));
    EXPECT_EQ(item.colormaps().size(), 2u);

    item.active_colormap_key(ColormapKey(42, 2, "not known"));
    EXPECT_EQ(item.active_colormap_key(), ColormapKey(42, 2, "not known"));
}

TEST(ViewItem, CopiesKeepBareShapesOnlyAndStartTheirOwnState)
{
    const auto shape = std::make_shared<nquarex::model::geo::geo_shapes::GeoVertexCloud>();
    Item bare;
    bare.m_shape = shape;
    EXPECT_EQ(Item(bare).m_shape, shape);

    Item geoItem;
    geoItem.m_geodocid = GeoDocViewId(GeoId::build(5), DocumentId::build(1), ViewId::build(2));
    geoItem.m_shape = shape;
    geoItem.m_update_reason = AbstractViewItem::UPDATE_SELECTION;
    geoItem.m_transient_list.append(boost::any(1));
    geoItem.setTransparency(0.5f);
    EXPECT_FALSE(geoItem.isTempViewItem());

    const Item copy(geoItem);
    EXPECT_EQ(copy.m_update_reason, AbstractViewItem::UPDATE_NONE);
    EXPECT_TRUE(copy.m_transient_list.isEmpty());
    EXPECT_EQ(copy.transparency(), 0.5f);
    EXPECT_EQ(copy.m_geodocid, geoItem.m_geodocid);
    EXPECT_EQ(copy.m_shape, nullptr);

    Item target;
    target.m_update_reason = AbstractViewItem::UPDATE_REDRAW;
    target.m_transient_list.append(boost::any(2));
    target.m_render_immediately = true;
    target = geoItem;
    EXPECT_EQ(target.m_update_reason, AbstractViewItem::UPDATE_REDRAW);
    EXPECT_EQ(target.m_transient_list.size(), 1);
    EXPECT_TRUE(target.m_render_immediately);
    EXPECT_EQ(target.m_geodocid, geoItem.m_geodocid);
    EXPECT_EQ(target.m_shape, shape);

    target.setTempGeo(nullptr);
    EXPECT_TRUE(target.isTempViewItem());
    EXPECT_EQ(target.m_geodocid.m_geo_id, GeoId::null());
    EXPECT_EQ(target.m_geodocid.m_view_id, ViewId::build(2));
}
