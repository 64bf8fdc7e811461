#include "vedra/render/src/GeoViewItem.h"

#include "docview/Document.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "utilities/Exception.h"
#include "vedra/render/tests/RenderTestDocument.h"

#include <gtest/gtest.h>

namespace {

using nquarex::docview::GeoDocViewId;
using nquarex::docview::ViewIdFromInteger;
using nquarex::model::AttributeHandler;
using nquarex::model::AttributeName;
using nquarex::model::Selection;
using nquarex::vedra::NodeAppearanceMask;
using nquarex::vedra::render::GeoViewItem;

struct TestItem : GeoViewItem
{
    TestItem* clone() const override { return new TestItem(*this); }
};

NodeAppearanceMask bits(std::initializer_list<int> set)
{
    NodeAppearanceMask mask;
    for (int b : set)
        mask.set(b);
    return mask;
}

TEST(GeoViewItemTest, NewItemDrawsItsDefaultAndWaitsForItsFirstRender)
{
    TestItem item;
    EXPECT_EQ(item.appearanceMask(), bits({4}));
    EXPECT_TRUE(item.appearanceAutoMask().none());
    EXPECT_TRUE(item.appearanceRestrictionMask().none());
    EXPECT_FALSE(item.selected());
    EXPECT_FALSE(item.selected_part());
    EXPECT_TRUE(item.m_needs_rebuild);
    EXPECT_TRUE(item.m_never_rendered);
    EXPECT_EQ(item.m_root_group_index, 1);
    EXPECT_EQ(nquarex::vedra::g_trimesh_mask, bits({9}));
}

TEST(GeoViewItemTest, DefaultNeedsNearlyZeroTransparencyAndTheAutoMask)
{
    TestItem item;
    item.setAppearanceMaskAuto();
    item.setTransparency(0.0002f);
    EXPECT_FALSE(item.is_default());
    item.setTransparency(0.00005f);
    EXPECT_TRUE(item.is_default());
    item.setAppearanceMask(bits({3}));
    EXPECT_FALSE(item.is_default());
    item.setAppearanceMaskAuto();
    item.setVisible(false);
    EXPECT_FALSE(item.is_default());
}

TEST(GeoViewItemTest, CopyKeepsAppearanceButStartsUnrenderedAndUnselected)
{
    TestItem item;
    item.m_needs_rebuild = false;
    item.m_never_rendered = false;
    item.m_highjacked = true;
    item.m_root_group_index = 2;
    item.setAppearanceMask(bits({0, 3}));
    item.selected(true);
    item.selected_part(8, 7);

    TestItem copy(item);
    EXPECT_FALSE(copy.m_needs_rebuild);
    EXPECT_TRUE(copy.m_never_rendered);
    EXPECT_FALSE(copy.m_highjacked);
    EXPECT_EQ(copy.m_root_group_index, 2);
    EXPECT_EQ(copy.appearanceMask(), bits({0, 3}));
    EXPECT_FALSE(copy.selected());
    EXPECT_FALSE(copy.selected_part());
}

TEST(GeoViewItemTest, SelectedPartOfAnUnknownKindLeavesTheGivenSetAlone)
{
    TestItem item;
    item.selected_part(2, 5);
    QSet<quint64> parts{42};
    EXPECT_FALSE(item.selected_part(8, parts));
    EXPECT_EQ(parts, QSet<quint64>{42});
    EXPECT_TRUE(item.selected_part(2, parts));
    EXPECT_EQ(parts, QSet<quint64>{5});
    item.set_selected_part(2, {});
    EXPECT_FALSE(item.selected_part(2));
    EXPECT_FALSE(item.selected_part());
}

// Display settings travel through the geo's object attributes, with the
// production attribute catalogue of a real model.
class DisplayAttributesTest : public ::testing::Test
{
protected:
    render_test::OpenModel open;
    TestItem item;

    void SetUp() override
    {
        item.m_attribute_handler = std::make_shared<AttributeHandler>(&open.model().attribute_registry());
    }
    int storedFlags(const std::string& name)
    {
        int value = -1;
        EXPECT_TRUE(item.m_attribute_handler->object_attribute(name, value));
        return value;
    }
};

TEST_F(DisplayAttributesTest, FlagsRoundTripInA3DViewWithoutTheContoursBit)
{
    item.setAppearanceMask(bits({0, 3}));
    item.setTransparency(0.25f);
    item.saveDisplayToAttributes(GeoViewItem::VIEW_3D);
    EXPECT_EQ(storedFlags(AttributeName::DISPLAY_FLAGS_3D), 9);

    TestItem loaded;
    loaded.m_attribute_handler = item.m_attribute_handler;
    loaded.setupDisplayFromAttributes(GeoViewItem::VIEW_3D);
    EXPECT_EQ(loaded.appearanceMask(), bits({0, 3}));
    EXPECT_FLOAT_EQ(loaded.transparency(), 0.25f);

    item.m_attribute_handler->set_object_attribute(AttributeName::DISPLAY_FLAGS_3D, 265);
    loaded.setupDisplayFromAttributes(GeoViewItem::VIEW_3D);
    EXPECT_EQ(loaded.appearanceMask(), bits({0, 3}));
    loaded.setupContoursFromAttributes(GeoViewItem::VIEW_3D);
    EXPECT_EQ(loaded.appearanceMask(), bits({0, 3, 8}));

    // Bits above the tenth are lost.
    item.m_attribute_handler->set_object_attribute(AttributeName::DISPLAY_FLAGS_3D, 1024);
    loaded.setupDisplayFromAttributes(GeoViewItem::VIEW_3D);
    EXPECT_TRUE(loaded.appearanceMask().none());
}

TEST_F(DisplayAttributesTest, MapViewReadsOnlyItsContoursBit)
{
    item.m_attribute_handler->set_object_attribute(AttributeName::DISPLAY_FLAGS_MAP, 256 + 2);
    item.setupDisplayFromAttributes(GeoViewItem::VIEW_MAP);
    EXPECT_EQ(item.appearanceMask(), bits({4}));
    item.setupContoursFromAttributes(GeoViewItem::VIEW_MAP);
    EXPECT_EQ(item.appearanceMask(), bits({4, 8}));
}

TEST_F(DisplayAttributesTest, SectionViewReadsVisibilityAndSavesPerViewKind)
{
    item.setVisible(false);
    item.setAppearanceMask(bits({1}));
    item.saveDisplayToAttributes(GeoViewItem::VIEW_SECTION);
    EXPECT_EQ(storedFlags(AttributeName::DISPLAY_FLAGS_SECTION), 2);
    int unused = 0;
    EXPECT_FALSE(item.m_attribute_handler->object_attribute(AttributeName::DISPLAY_FLAGS_3D, unused));

    TestItem loaded;
    loaded.m_attribute_handler = item.m_attribute_handler;
    loaded.setupDisplayFromAttributes(GeoViewItem::VIEW_SECTION);
    EXPECT_FALSE(loaded.visible());
    EXPECT_EQ(loaded.appearanceMask(), bits({1}));
}

TEST_F(DisplayAttributesTest, WithoutAttributeHandlerNothingIsStoredOrRead)
{
    TestItem bare;
    bare.setAppearanceMask(bits({0}));
    bare.saveDisplayToAttributes(GeoViewItem::VIEW_3D);
    bare.setupDisplayFromAttributes(GeoViewItem::VIEW_3D);
    EXPECT_EQ(bare.appearanceMask(), bits({0}));
}

// The item finds its view in its document and stores its settings for that
// kind of view; saving in a section view marks the geo for the store.
TEST(GeoViewItemViewTest, DisplaySettingsFollowTheKindOfTheItemsView)
{
    render_test::OpenModel open;
    const auto id = open.addCloud("shown");
    auto* section = new render_test::KindView(&open.document(), "2DSectionView");
    open.document().add_view(section);

    TestItem item;
    item.setup(GeoDocViewId(id, open.id(), section->id()));
    EXPECT_EQ(item.view(), section);
    item.setAppearanceMask(bits({0, 3}));
    item.saveDisplayToAttributes();
    int flags = 0;
    EXPECT_TRUE(item.m_attribute_handler->object_attribute(AttributeName::DISPLAY_FLAGS_SECTION, flags));
    EXPECT_EQ(flags, 9);
    EXPECT_FALSE(item.m_attribute_handler->object_attribute(AttributeName::DISPLAY_FLAGS_3D, flags));

    TestItem loaded;
    loaded.setup(GeoDocViewId(id, open.id(), section->id()));
    loaded.setupDisplayFromAttributes();
    EXPECT_EQ(loaded.appearanceMask(), bits({0, 3}));

    // An item of a view that is gone stores nothing.
    TestItem orphan;
    orphan.setup(GeoDocViewId(id, open.id(), ViewIdFromInteger(999999)));
    EXPECT_EQ(orphan.view(), nullptr);
    orphan.setAppearanceMask(bits({1}));
    orphan.saveDisplayToAttributes();
    EXPECT_TRUE(item.m_attribute_handler->object_attribute(AttributeName::DISPLAY_FLAGS_SECTION, flags));
    EXPECT_EQ(flags, 9);
    open.document().remove_view(section->id());
    delete section;
}

TEST(GeoViewItemSetupTest, EachItemTakesItsOwnGeosSelectedFaces)
{
    render_test::OpenModel open;
    const auto first = open.addCloud("first");
    const auto second = open.addCloud("second");
    auto selection = open.model().selection();
    selection->select(first);
    selection->replace_selection(first, Selection::PART_FACE, {1, 2}, false, false);
    selection->replace_selection(second, Selection::PART_FACE, {7}, false, false);

    const auto view = ViewIdFromInteger(3);
    TestItem a;
    a.setup(GeoDocViewId(first, open.id(), view));
    TestItem b;
    b.setup(GeoDocViewId(second, open.id(), view));

    QSet<quint64> faces;
    EXPECT_TRUE(a.selected());
    EXPECT_TRUE(a.selected_part(Selection::PART_FACE, faces));
    EXPECT_EQ(faces, (QSet<quint64>{1, 2}));
    EXPECT_FALSE(b.selected());
    EXPECT_TRUE(b.selected_part(Selection::PART_FACE, faces));
    EXPECT_EQ(faces, QSet<quint64>{7});
    EXPECT_EQ(a.getShape(), open.model().find(first)->second->shape());
    EXPECT_EQ(a.m_attribute_handler, open.model().find(first)->second->attributes());
    EXPECT_EQ(a.variableName(), QStringLiteral("GeoId_%1").arg(first.getId()));
}

TEST(GeoViewItemSetupTest, AGeoMissingFromTheModelIsError9000)
{
    render_test::OpenModel open;
    const auto id = open.addCloud("gone");
    open.model().erase(id, nullptr);
    TestItem item;
    try {
        item.setup(GeoDocViewId(id, open.id(), ViewIdFromInteger(1)));
        FAIL() << "no exception";
    } catch (const nquarex::Exception& e) {
        EXPECT_EQ(e.number(), 9000u);
    }
}

TEST(GeoViewItemSetupTest, FreeShapeSetupKeepsTheGeoIdAndUsesTheDefaultLayer)
{
    render_test::OpenModel open;
    TestItem item;
    item.m_root_group_index = 0;
    item.setup(open.id(), ViewIdFromInteger(4), nullptr, nullptr);
    EXPECT_EQ(item.m_geodocid.m_document_id, open.id());
    EXPECT_EQ(item.m_geodocid.m_view_id, ViewIdFromInteger(4));
    EXPECT_EQ(item.m_geodocid.m_geo_id, nquarex::model::GeoId::null());
    EXPECT_EQ(item.m_root_group_index, 1);
}

TEST(GeoViewItemColormapTest, FaceColouringNeedsAFaceAttribute)
{
    render_test::OpenModel open;
    TestItem item;
    item.m_attribute_handler = std::make_shared<AttributeHandler>(&open.model().attribute_registry());
    // Elevation (-1) cannot colour faces.
    item.active_colormap_key(nquarex::utilities::ColormapKey(-1, 2, QStringLiteral("Elevation")));
    EXPECT_FALSE(item.setActiveColormapOverlay());
    // An attribute the geo lacks.
    item.active_colormap_key(nquarex::utilities::ColormapKey(5, 2, QStringLiteral("Age")));
    EXPECT_FALSE(item.setActiveColormapOverlay());
    // Edges are not checked: the base decides.
    item.active_colormap_key(nquarex::utilities::ColormapKey(5, 1, QStringLiteral("Age")));
    TestItem plain;
    plain.active_colormap_key(item.active_colormap_key());
    EXPECT_EQ(item.setActiveColormapOverlay(), plain.nquarex::docview::AbstractViewItem::setActiveColormapOverlay());
    // Vertex elevation is always there.
    item.active_colormap_key(nquarex::utilities::ColormapKey(-1, 0, QStringLiteral("Elevation")));
    EXPECT_EQ(item.setActiveColormapOverlay(), plain.nquarex::docview::AbstractViewItem::setActiveColormapOverlay());
}

} // namespace
