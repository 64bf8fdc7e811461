#include "vedra/vedra3D/src/AbstractGeoView.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "docview/Document.h"
#include "docview/gui/ViewMessage.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Selection.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"
#include "vedra/render/src/RenderMessage.h"
#include "vedra/render/tests/RenderTestDocument.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using nquarex::docview::AbstractViewItem;
using nquarex::docview::GeoDocId;
using nquarex::model::GeoId;
using nquarex::vedra::render::GeoViewItem;
using nquarex::vedra::render::GeoViewItemContainer;
using nquarex::vedra::vedra3d::AbstractGeoView;

struct PlainItem : GeoViewItem
{
    PlainItem* clone() const override { return new PlainItem(*this); }
};

// Makes plain items and records what it is asked to render instead of
// rendering it, so that the view's hand-overs can be checked one by one.
class RecordingManager : public nquarex::vedra::render::AbstractRenderManager
{
public:
    std::shared_ptr<GeoViewItem> create_view_item(const nquarex::housekeeping::DocumentId&,
        const nquarex::docview::ViewId&, std::shared_ptr<nquarex::model::AbstractGeoShape>) override
    {
        return std::make_shared<PlainItem>();
    }
    std::shared_ptr<GeoViewItem> create_view_item(const nquarex::docview::GeoDocViewId& id) override
    {
        if (refuse)
            return nullptr;
        auto item = std::make_shared<PlainItem>();
        item->setup(id);
        return item;
    }
    void render_geo(const std::shared_ptr<GeoViewItem>& item, AbstractViewItem::UpdateReason reason) override
    {
        singles.push_back({item->m_geodocid.m_geo_id, reason});
    }
    void render_geos(GeoViewItemContainer& items) override
    {
        std::vector<std::pair<GeoId, int>> batch;
        for (const auto& item : items)
            batch.push_back({item->m_geodocid.m_geo_id, item->updateReason()});
        batches.push_back(batch);
    }
    void clear()
    {
        singles.clear();
        batches.clear();
    }

    bool refuse = false;
    std::vector<std::pair<GeoId, int>> singles;
    std::vector<std::vector<std::pair<GeoId, int>>> batches;

protected:
    void run(const std::shared_ptr<GeoViewItem>&) const override {}
};

// A view that shows every geo whose name does not start with "hidden".
class GeoView : public AbstractGeoView
{
public:
    explicit GeoView(nquarex::docview::Document* document)
        : AbstractGeoView(document, nullptr)
    {
        m_render_manager = &manager;
    }
    ~GeoView() override { m_render_manager = nullptr; }

    bool is_geo_displayable(const GeoId& id) override
    {
        auto geo = model_geo(id);
        return geo && geo->name().rfind("hidden", 0) != 0;
    }
    QWidget* viewport() override { return this; }
    bool print(QPrinter*, nquarex::docview::gui::PageSetupOptions&) override { return false; }
    QImage* image(float) override { return nullptr; }
    bool imageSnapshotScaleable() override { return false; }
    std::string view_type() override { return "3DViewOSG"; }
    void setZType(const nquarex::docview::ZType&) override {}
    void z_exaggeration(float) override {}
    float z_exaggeration() const override { return 1.0f; }
    void copy_to_clipboard() override {}
    bool pick(int, int, int, nquarex::vedra::PickDetail&) override { return false; }
    void displayColormapLegend(std::shared_ptr<nquarex::utilities::Colormap>, int, QString,
        std::shared_ptr<GeoViewItem>) override
    {
    }
    void clearColormapLegend() override {}
    void setDeferred(bool on) { m_render_deferred = on; }
    std::shared_ptr<GeoViewItem> item(const GeoId& id) const { return item_of(id); }

    RecordingManager manager;

protected:
    void init_view() override {}
};

class GeoViewBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view = new GeoView(&open.document());
        open.document().add_view(view);
    }
    void TearDown() override
    {
        open.document().remove_view(view->id());
        delete view;
    }
    GeoDocId geo(const GeoId& id) const { return GeoDocId(id, open.id()); }

    render_test::OpenModel open;
    GeoView* view = nullptr;
};

TEST_F(GeoViewBaseTest, AddedGeosGetOneItemAndOnlyTheFirstAsksForAFit)
{
    view->setDeferred(false);
    const GeoId first = open.addCloud("first");
    const GeoId second = open.addCloud("second");
    const GeoId rejected = open.addCloud("hidden one");

    view->handle_geo_added(geo(first));
    EXPECT_TRUE(view->viewAllPending());
    view->handle_geo_added(geo(first));
    view->handle_geo_added(geo(rejected));
    EXPECT_EQ(view->items_in_view(), 1u);
    ASSERT_EQ(view->manager.singles.size(), 1u);
    EXPECT_EQ(view->manager.singles[0], std::make_pair(first, 2));

    // The first item only raises the flag; views consume it.
    view->init_view_reps();
    view->handle_geo_added(geo(second));
    EXPECT_EQ(view->items_in_view(), 2u);
    EXPECT_EQ(view->get_view_item(view->items_in_view()), nullptr);
    EXPECT_EQ(view->get_view_item(std::uint64_t(0))->m_geodocid.m_geo_id, first);

    // A render manager that makes no item leaves the geo without one.
    view->manager.refuse = true;
    const GeoId third = open.addCloud("third");
    view->handle_geo_added(geo(third));
    EXPECT_EQ(view->get_view_item(third), nullptr);
}

TEST_F(GeoViewBaseTest, DeferredChangesWaitForTheFirstFullRenderThenOnlyMarkedItemsGo)
{
    const GeoId a = open.addCloud("a");
    const GeoId b = open.addCloud("b");
    view->init_view_reps();
    EXPECT_TRUE(view->viewAllPending());
    ASSERT_EQ(view->items_in_view(), 2u);

    view->handle_geo_changed(geo(a));
    view->handle_geo_attribute_changed(geo(a));
    EXPECT_EQ(view->item(a)->updateReason(), 2);
    EXPECT_TRUE(view->manager.singles.empty());
    EXPECT_TRUE(view->manager.batches.empty());

    view->render_defered();
    ASSERT_EQ(view->manager.batches.size(), 1u);
    EXPECT_EQ(view->manager.batches[0], (std::vector<std::pair<GeoId, int>>{{a, 2}, {b, 2}}));

    // Later rounds hand over the marked items with their own reasons.
    view->manager.clear();
    view->setDeferred(true);
    view->item(a)->setUpdateReason(AbstractViewItem::UPDATE_NONE);
    view->item(b)->setUpdateReason(AbstractViewItem::UPDATE_NONE);
    view->handle_geo_texture_added(geo(b), "texture", false);
    view->render_defered();
    ASSERT_EQ(view->manager.batches.size(), 1u);
    EXPECT_EQ(view->manager.batches[0], (std::vector<std::pair<GeoId, int>>{{b, 7}}));
}

TEST_F(GeoViewBaseTest, HandlersIgnoreGeosWithoutItems)
{
    view->setDeferred(false);
    const GeoId loose = open.addCloud("loose");
    view->handle_geo_changed(geo(loose));
    view->handle_geo_attribute_changed(geo(loose));
    view->handle_geo_texture_added(geo(loose), "t", false);
    view->handle_geo_invalidated(geo(loose), AbstractViewItem::UPDATE_REBUILD);
    view->handle_geo_replaced(geo(loose), geo(loose));
    view->handle_geo_deleted(geo(loose));
    EXPECT_EQ(view->items_in_view(), 0u);
    EXPECT_TRUE(view->manager.singles.empty());
    EXPECT_TRUE(view->manager.batches.empty());
}

TEST_F(GeoViewBaseTest, ReplacementTakesOverTheColourMapOverlayAndIsRebuilt)
{
    view->setDeferred(false);
    const GeoId old_geo = open.addCloud("old");
    const GeoId new_geo = open.addCloud("new");
    view->init_view_reps();
    auto old_item = view->item(old_geo);
    old_item->setNoOverlay();
    view->handle_geo_replaced(geo(old_geo), geo(new_geo));
    ASSERT_EQ(view->manager.batches.size(), 1u);
    EXPECT_EQ(view->manager.batches[0], (std::vector<std::pair<GeoId, int>>{{new_geo, 6}}));
    EXPECT_TRUE(view->item(new_geo)->m_needs_rebuild);
    EXPECT_NE(view->item(old_geo), nullptr);
}

TEST_F(GeoViewBaseTest, TextureAddedKeepsAColourMappedItemWhenAsked)
{
    view->setDeferred(false);
    const GeoId mapped = open.addCloud("mapped");
    view->init_view_reps();
    view->item(mapped)->insert_colormap(nquarex::utilities::ColormapKey(), nullptr);
    view->handle_geo_texture_added(geo(mapped), "t", true);
    EXPECT_TRUE(view->manager.singles.empty());
    view->handle_geo_texture_added(geo(mapped), "t", false);
    EXPECT_EQ(view->manager.singles, (std::vector<std::pair<GeoId, int>>{{mapped, 7}}));
}

TEST_F(GeoViewBaseTest, AppearanceCodePacksFiveBitsOfTheMask)
{
    const GeoId id = open.addCloud("packed");
    view->init_view_reps();
    nquarex::vedra::NodeAppearanceMask mask;
    for (int bit : {0, 1, 2, 3, 5, 8, 9})
        mask.set(static_cast<std::size_t>(bit));
    view->item(id)->setAppearanceMask(mask);
    EXPECT_EQ(view->get_view_item(id)->m_display_mode, 1u + 2u + 4u + 8u + 16u);
    mask.reset();
    mask.set(2);
    mask.set(4);
    view->item(id)->setAppearanceMask(mask);
    EXPECT_EQ(view->get_view_item(id)->m_display_mode, 0u);
}

TEST_F(GeoViewBaseTest, ImageNamesOfTheSpecialOverlaysAndOfUnknownIds)
{
    const GeoId cloud = open.addCloud("cloud");
    EXPECT_EQ(view->image_name(0), "");
    EXPECT_EQ(view->image_name(-1), AbstractViewItem::NO_OVERLAY_STRING.toStdString());
    EXPECT_EQ(view->image_name(-2), AbstractViewItem::ACTIVE_COLORMAP_STRING.toStdString());
    EXPECT_EQ(view->image_name(-3), AbstractViewItem::ACTIVE_TEXTURE_STRING.toStdString());
    EXPECT_EQ(view->image_name(static_cast<int>(cloud.getId())), "");
    EXPECT_EQ(view->image_name(987654), "");
    EXPECT_EQ(view->image_id("no such image"), -1);
}

TEST_F(GeoViewBaseTest, VisibleBoxIsEmptyWhenAllHiddenAndGrowsByAPointGeo)
{
    const GeoId single = open.addCloud("single", 1);
    const GeoId wide = open.addCloud("wide", 3);
    view->init_view_reps();
    view->item(single)->setVisible(false);
    view->item(wide)->setVisible(false);
    const auto empty = view->visible_bounding_box();
    EXPECT_FALSE(empty.valid());
    EXPECT_EQ(empty.min[0], std::numeric_limits<double>::max());

    // A cloud of one point at the origin still counts.
    view->item(single)->setVisible(true);
    const auto point = view->visible_bounding_box();
    ASSERT_TRUE(point.valid());
    EXPECT_EQ(point.min[0], 0.0);
    EXPECT_EQ(point.max[0], 0.0);
    view->item(wide)->setVisible(true);
    EXPECT_EQ(view->visible_bounding_box().max[1], 4.0);
}

TEST_F(GeoViewBaseTest, ParametersNameGeosAndSetsAndSkipOtherValues)
{
    const GeoId a = open.addCloud("a");
    const GeoId b = open.addCloud("b");
    const GeoId hidden = open.addCloud("hidden b");
    auto set = open.model().geosets().create("Top", nquarex::model::Set::HORIZON_SET_TYPE, GeoId::null());
    set->insert(b, nullptr);
    set->insert(hidden, nullptr);
    view->processParameters({boost::any(a), boost::any(42), boost::any(std::string("x"))});
    view->processParameters({boost::any(set->id())});
    EXPECT_EQ(view->parameterGeos(), (std::set<GeoId>{a, b}));
    EXPECT_FALSE(view->is_visible_set(set->id()));
    view->init_view_reps();
    EXPECT_TRUE(view->is_visible_set(set->id()));
    EXPECT_FALSE(view->is_visible_set(a));
}

TEST_F(GeoViewBaseTest, MessagesForOtherViewsOrKindsChangeNothing)
{
    view->setDeferred(false);
    const GeoId id = open.addCloud("a");
    view->init_view_reps();

    auto* other_kind = nquarex::vedra::render::RenderMessage::instance();
    other_kind->insert_render_geo_invalidated(geo(id), nquarex::docview::ViewIdFromInteger(view->id().getId() + 99));
    other_kind->dispatch();
    EXPECT_TRUE(view->manager.singles.empty());

    auto* mine = nquarex::vedra::render::RenderMessage::instance();
    mine->insert_render_geo_invalidated(geo(id), view->id());
    mine->dispatch();
    EXPECT_EQ(view->manager.singles, (std::vector<std::pair<GeoId, int>>{{id, 2}}));

    view->manager.clear();
    auto* empty = nquarex::docview::gui::ViewMessage::instance();
    empty->m_document_id = open.id();
    empty->m_view_id = view->id();
    empty->m_kind = 6;
    empty->dispatch();
    EXPECT_TRUE(view->manager.singles.empty());

    auto* rerender = nquarex::docview::gui::ViewMessage::instance();
    rerender->m_document_id = open.id();
    rerender->m_view_id = view->id();
    rerender->m_kind = 6;
    rerender->m_geos.append(id);
    rerender->dispatch();
    EXPECT_EQ(view->manager.singles, (std::vector<std::pair<GeoId, int>>{{id, 6}}));
}

TEST_F(GeoViewBaseTest, DisplayUnitChangesRenderUnitItemsEvenWhileDeferred)
{
    const GeoId units = open.addCloud("units");
    open.addCloud("plain");
    view->init_view_reps();
    view->connectToDisplayUnitManager();
    view->item(units)->m_display_unit_dependent = true;
    ASSERT_TRUE(view->renderDeferred());
    open.model().displayUnitManager()->updateAll();
    ASSERT_EQ(view->manager.batches.size(), 1u);
    EXPECT_EQ(view->manager.batches[0], (std::vector<std::pair<GeoId, int>>{{units, 9}}));
}

TEST_F(GeoViewBaseTest, VisibilityPassesHideShowAndReportOnlyChanges)
{
    const GeoId a = open.addCloud("a");
    const GeoId b = open.addCloud("b");
    view->init_view_reps();
    view->hide_all();
    EXPECT_FALSE(view->is_visible(a));
    EXPECT_FALSE(view->is_visible(b));
    ASSERT_EQ(view->manager.batches.size(), 1u);
    view->manager.clear();
    view->hide_all();
    EXPECT_TRUE(view->manager.batches.empty());

    QMap<GeoId, bool> snapshot;
    snapshot[a] = true;
    view->resetVisibility(snapshot);
    EXPECT_TRUE(view->is_visible(a));
    EXPECT_FALSE(view->is_visible(b));
}

TEST_F(GeoViewBaseTest, HidingTheUnselectedKeepsTheSelectedVerticesOfACloud)
{
    using nquarex::model::Selection;
    const GeoId cloud = open.addCloud("cloud", 10);
    const GeoId other = open.addCloud("other");
    const GeoId hidden = open.addCloud("picked");
    view->init_view_reps();
    view->item(hidden)->setVisible(false);
    auto geo = open.model().find(cloud)->second;
    auto shape = std::dynamic_pointer_cast<nquarex::model::geo::geo_shapes::GeoVertexShape>(geo->shape());
    const auto k3 = shape->getVertexKeyFromIndex(3);
    const auto k7 = shape->getVertexKeyFromIndex(7);
    auto selection = open.model().selection();
    selection->replace_selection(std::vector<GeoId> {hidden});
    selection->replace_selection(cloud, Selection::PART_VERTEX, {k3, k7}, false, false);

    view->hide_non_selected();
    EXPECT_TRUE(view->is_visible(cloud)) << "the cloud keeps its item visibility";
    EXPECT_FALSE(view->is_visible(other));
    EXPECT_TRUE(view->is_visible(hidden)) << "a selected hidden geo is shown";
    auto visibility = geo->attributes()->get_vertex_attribute_container(nquarex::model::AttributeName::VISIBILITY);
    ASSERT_TRUE(visibility);
    for (std::uint64_t i = 0; i < 10; ++i) {
        const auto key = shape->getVertexKeyFromIndex(i);
        EXPECT_EQ(visibility->value(key).toBool(), key == k3 || key == k7) << i;
    }

    view->show_all();
    for (std::uint64_t i = 0; i < 10; ++i)
        EXPECT_TRUE(visibility->value(shape->getVertexKeyFromIndex(i)).toBool()) << i;
    EXPECT_TRUE(view->is_visible(other));
}

} // namespace
