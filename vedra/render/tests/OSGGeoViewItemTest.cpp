#include "vedra/render/src/OSGGeoViewItem.h"

#include "housekeeping/ApplicationManager.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Point3.h"
#include "model/inc/Selection.h"
#include "vedra/render/src/osgViewItemGroup.h"
#include "vedra/render/src/texturedGeometryOpacityVisitor.h"
#include "vedra/render/tests/RenderTestDocument.h"

#include <osg/BlendFunc>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/PositionAttitudeTransform>
#include <osg/Texture2D>

#include <gtest/gtest.h>

namespace {

using nquarex::docview::GeoDocViewId;
using nquarex::docview::ViewIdFromInteger;
using nquarex::housekeeping::ApplicationManager;
using nquarex::model::geo::geo_shapes::GeoVertexCloud;
using nquarex::vedra::render::OSGGeoViewItem;
using nquarex::vedra::render::osgViewItemGroup;

// Builds a body of one geode with a point per vertex, and the selection
// display when asked.
struct BoxItem : OSGGeoViewItem
{
    BoxItem* clone() const override { return new BoxItem(*this); }
    const std::string type() const override { return "Vertex"; }
    int shapeRenders = 0;

protected:
    void render_shape() override
    {
        ++shapeRenders;
        if (m_needs_rebuild) {
            osg::ref_ptr<osg::Group> body = new osg::Group;
            body->addChild(new osg::Geode);
            m_p_body_new = body;
            m_needs_rebuild = false;
        }
        if (m_render_selection)
            render_selection();
    }
};

// A cloud that can be made invalid.
struct SwitchableCloud : GeoVertexCloud
{
    bool isValid() const override { return valid; }
    bool valid = true;
};

class OSGGeoViewItemTest : public ::testing::Test
{
protected:
    render_test::OpenModel open;
    std::shared_ptr<BoxItem> item = std::make_shared<BoxItem>();

    void setUpWithCloud(const std::shared_ptr<SwitchableCloud>& cloud = nullptr)
    {
        nquarex::model::GeoId id;
        if (cloud) {
            cloud->addVertex(nquarex::model::Point3<double>(0, 0, 0));
            cloud->addVertex(nquarex::model::Point3<double>(2, 2, 1));
            auto geo = std::make_shared<nquarex::model::Geo>(
                cloud, std::make_shared<nquarex::model::AttributeHandler>(&open.model().attribute_registry()));
            id = open.model().insert(geo).first->first;
        } else {
            id = open.addCloud("cloud");
        }
        item->setup(GeoDocViewId(id, open.id(), ViewIdFromInteger(1)));
    }
    void renderLocked()
    {
        QWriteLocker locker(&item->m_lock);
        item->render();
    }
    bool transformHolds(const osg::ref_ptr<osg::Node>& node) const
    {
        return node.valid() && item->m_p_node_transform->containsNode(node.get());
    }
};

TEST_F(OSGGeoViewItemTest, FirstRenderBuildsBodyAndSelectionAndPostRenderShowsThem)
{
    setUpWithCloud();
    ASSERT_TRUE(item->m_p_root.valid());
    EXPECT_EQ(item->m_p_root->item(), item.get());
    EXPECT_EQ(item->m_p_root->getName(), "GeoId_" + std::to_string(item->m_geodocid.m_geo_id.getId()));

    item->setUpdateReason(nquarex::docview::AbstractViewItem::UPDATE_REDRAW);
    renderLocked();
    ASSERT_TRUE(item->m_p_body_new.valid());
    ASSERT_TRUE(item->m_p_selection_new.valid());
    EXPECT_FALSE(item->m_p_body.valid());

    item->postRender(false);
    const std::string id = std::to_string(item->m_geodocid.m_geo_id.getId());
    EXPECT_TRUE(transformHolds(item->m_p_body));
    EXPECT_TRUE(transformHolds(item->m_p_selection));
    EXPECT_EQ(item->m_p_body->getName(), "_GeoId_" + id + "_Body");
    EXPECT_EQ(item->m_p_selection->getStateSet()->getBinNumber(), 1);
    EXPECT_EQ(item->findNamedNode("_GeoId_" + id + "_Selection"), item->m_p_selection);

    // A missing name gives a fresh node, not null.
    osg::ref_ptr<osg::Node> none = item->findNamedNode("nothing");
    ASSERT_TRUE(none.valid());
    EXPECT_TRUE(none->getName().empty());
    EXPECT_EQ(none->referenceCount(), 1);
}

TEST_F(OSGGeoViewItemTest, InvalidShapeClearsAnExistingBodyOnly)
{
    auto cloud = std::make_shared<SwitchableCloud>();
    setUpWithCloud(cloud);
    cloud->valid = false;
    renderLocked();
    EXPECT_FALSE(item->m_p_body_new.valid());

    cloud->valid = true;
    renderLocked();
    item->postRender(false);
    ASSERT_TRUE(item->m_p_body.valid());
    cloud->valid = false;
    renderLocked();
    ASSERT_TRUE(item->m_p_body_new.valid());
    EXPECT_EQ(item->m_p_body_new->asGroup()->getNumChildren(), 0u);
}

TEST_F(OSGGeoViewItemTest, HiddenItemTakesItsBodyOutAndGetsItBackWhenShown)
{
    setUpWithCloud();
    renderLocked();
    item->postRender(false);
    const osg::ref_ptr<osg::Node> shown = item->m_p_body;

    item->setVisible(false);
    item->setUpdateReason(nquarex::docview::AbstractViewItem::UPDATE_REBUILD);
    renderLocked();
    const osg::ref_ptr<osg::Node> pending = item->m_p_body_new;
    item->postRender(false);
    EXPECT_FALSE(transformHolds(shown));
    EXPECT_FALSE(transformHolds(pending));
    EXPECT_EQ(item->m_p_body, pending);

    // Shown again by an update that builds no new body.
    item->m_never_rendered = false;
    item->setVisible(true);
    item->setUpdateReason(nquarex::docview::AbstractViewItem::UPDATE_ATTRIBUTES);
    renderLocked();
    EXPECT_FALSE(item->m_p_body_new.valid());
    item->postRender(false);
    EXPECT_TRUE(transformHolds(item->m_p_body));
}

TEST_F(OSGGeoViewItemTest, PostRenderLeavesContentPendingWhileTheItemIsBusy)
{
    setUpWithCloud();
    renderLocked();
    {
        QReadLocker busy(&item->m_lock);
        item->postRender(false);
    }
    EXPECT_TRUE(item->m_p_body_new.valid());
    EXPECT_FALSE(item->m_p_body.valid());
    // The next queueing swaps the earlier result in first.
    item->preRender();
    EXPECT_TRUE(transformHolds(item->m_p_body));
}

TEST_F(OSGGeoViewItemTest, TemporaryItemsUseTheirOwnRenderBins)
{
    auto cloud = std::make_shared<GeoVertexCloud>();
    cloud->addVertex(nquarex::model::Point3<double>(1, 1, 1));
    item->setup(open.id(), ViewIdFromInteger(1), cloud, nullptr);
    ASSERT_TRUE(item->isTempViewItem());
    renderLocked();
    item->postRender(false);
    EXPECT_EQ(item->m_p_body->getStateSet()->getBinNumber(), 2);
    EXPECT_EQ(item->m_p_body->getStateSet()->getBinName(), "RenderBin");

    item->setTransparency(0.5f);
    item->m_needs_rebuild = true;
    renderLocked();
    item->postRender(false);
    EXPECT_EQ(item->m_p_body->getStateSet()->getBinNumber(), 11);
    EXPECT_EQ(item->m_p_body->getStateSet()->getBinName(), "DepthSortedBin");
    EXPECT_TRUE(item->m_p_body->getStateSet()->getMode(GL_BLEND) & osg::StateAttribute::ON);
}

TEST_F(OSGGeoViewItemTest, SelectionBoxFollowsTheHighlightTransparencySetting)
{
    setUpWithCloud();
    item->selected(true);
    auto& app = ApplicationManager::instance();
    const bool before = app.transparencyAffectsHighlight();

    app.setTransparencyAffectsHighlight(false);
    renderLocked();
    ASSERT_TRUE(item->m_p_selection_new.valid());
    ASSERT_EQ(item->m_p_selection_new->asGroup()->getNumChildren(), 1u);
    auto* geode = item->m_p_selection_new->asGroup()->getChild(0)->asGeode();
    ASSERT_NE(geode, nullptr);
    EXPECT_EQ(geode->getNodeMask(), 0x10000u);
    auto* box = geode->getDrawable(0)->asGeometry();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getVertexArray()->getNumElements(), 8u);
    EXPECT_EQ(box->getPrimitiveSet(0)->getNumIndices(), 24u);
    item->postRender(false);
    item->m_never_rendered = false;

    // Without a new body there is nothing for the box to fade with.
    app.setTransparencyAffectsHighlight(true);
    item->setUpdateReason(nquarex::docview::AbstractViewItem::UPDATE_SELECTION);
    renderLocked();
    EXPECT_FALSE(item->m_p_body_new.valid());
    EXPECT_EQ(item->m_p_selection_new->asGroup()->getNumChildren(), 0u);
    app.setTransparencyAffectsHighlight(before);
}

TEST(OSGGeoViewItemColourTest, BackgroundColourIsAvoidedExactly)
{
    auto& app = ApplicationManager::instance();
    const QColor before = app.viewBackgroundColour();
    app.setViewBackgroundColour(Qt::black);
    EXPECT_EQ(OSGGeoViewItem::checkWithBackgroundColor(QColor(0, 0, 0, 100)), QColor(255, 255, 255, 100));
    EXPECT_EQ(OSGGeoViewItem::checkWithBackgroundColor(osg::Vec4f(0, 0, 0, 1)), osg::Vec4f(1, 1, 1, 1));
    EXPECT_EQ(OSGGeoViewItem::checkWithBackgroundColor(osg::Vec4f(0, 0, 0.0039f, 1)), osg::Vec4f(0, 0, 0.0039f, 1));
    EXPECT_EQ(OSGGeoViewItem::checkWithColor(osg::Vec4f(0.2f, 0.3f, 0.4f, 0.5f), osg::Vec4f(0.2f, 0.3f, 0.4f, 0.5f)),
        osg::Vec4f(0.8f, 0.7f, 0.6f, 0.5f));
    EXPECT_EQ(OSGGeoViewItem::checkWithColor(osg::Vec4f(0.2f, 0.3f, 0.4f, 0.5f), osg::Vec4f(0.2f, 0.3f, 0.4f, 1)),
        osg::Vec4f(0.2f, 0.3f, 0.4f, 0.5f));
    app.setViewBackgroundColour(before);
}

TEST(OSGItemGroupTest, CopyGivesAnEmptyGroupWithoutItem)
{
    BoxItem item;
    osg::ref_ptr<osgViewItemGroup> group = new osgViewItemGroup(&item);
    group->addChild(new osg::Node);
    osg::ref_ptr<osg::Object> copy = group->clone(osg::CopyOp::DEEP_COPY_ALL);
    auto* copied = dynamic_cast<osgViewItemGroup*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->item(), nullptr);
    EXPECT_EQ(copied->getNumChildren(), 0u);
    EXPECT_FALSE(group->isSameKindAs(new osg::Group));

    // The innermost item group of a path names the item.
    osg::NodePath path{group.get(), new osg::Group, new osg::Geode};
    EXPECT_EQ(osgViewItemGroup::itemOnPath(path), &item);
}

TEST(OSGItemGroupTest, ItemGroupOutlivingItsItemLeadsNowhere)
{
    osg::ref_ptr<osgViewItemGroup> group;
    {
        BoxItem item;
        item.setup(nquarex::housekeeping::DocumentId::null(), ViewIdFromInteger(1), nullptr, nullptr);
        group = item.m_p_root;
        EXPECT_EQ(group->item(), &item);
    }
    EXPECT_EQ(group->item(), nullptr);
}

// Counts the nodes a visitor reaches.
struct CountingVisitor : osg::NodeVisitor
{
    CountingVisitor(TraversalMode mode, unsigned mask)
        : osg::NodeVisitor(mode)
    {
        setTraversalMask(mask);
    }
    void apply(osg::Node& node) override
    {
        ++count;
        traverse(node);
    }
    int count = 0;
};

TEST(OSGItemGroupTest, CollisionGroupHidesItsChildrenFromDrawnTraversals)
{
    osg::ref_ptr<nquarex::vedra::render::OSGCollisionGroup> group = new nquarex::vedra::render::OSGCollisionGroup;
    group->addChild(new osg::Node);
    group->addChild(new osg::Node);

    CountingVisitor drawn(osg::NodeVisitor::TRAVERSE_ACTIVE_CHILDREN, 0x10000);
    group->accept(drawn);
    EXPECT_EQ(drawn.count, 1);
    CountingVisitor pick(osg::NodeVisitor::TRAVERSE_ACTIVE_CHILDREN, 0x1);
    group->accept(pick);
    EXPECT_EQ(pick.count, 3);
    CountingVisitor all(osg::NodeVisitor::TRAVERSE_ALL_CHILDREN, 0x10000);
    group->accept(all);
    EXPECT_EQ(all.count, 3);
}

TEST(OpacityVisitorTest, OnlyBlendedTexturedGeometryTakesTheOpacity)
{
    auto makeGeometry = [](bool textured, bool blended) {
        osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
        auto colours = new osg::Vec4Array;
        colours->push_back(osg::Vec4(1, 0, 0, 1));
        geometry->setColorArray(colours, osg::Array::BIND_OVERALL);
        auto* state = geometry->getOrCreateStateSet();
        if (textured)
            state->setTextureAttribute(0, new osg::Texture2D);
        if (blended)
            state->setMode(GL_BLEND, osg::StateAttribute::ON);
        return geometry;
    };
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    auto plain = makeGeometry(false, true);
    auto unblended = makeGeometry(true, false);
    auto textured = makeGeometry(true, true);
    geode->addDrawable(plain);
    geode->addDrawable(unblended);
    geode->addDrawable(textured);

    texturedGeometryOpacityVisitor opacity(0.25f);
    geode->accept(opacity);
    auto alpha = [](osg::Geometry* g) { return static_cast<osg::Vec4Array*>(g->getColorArray())->at(0).a(); };
    EXPECT_FLOAT_EQ(alpha(plain.get()), 1.0f);
    EXPECT_FLOAT_EQ(alpha(unblended.get()), 1.0f);
    EXPECT_FLOAT_EQ(alpha(textured.get()), 0.25f);
}

} // namespace
