#include "vedra/render/src/OSGRenderManager.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "utilities/Exception.h"
#include "utilities/TConcreteFactory.h"
#include "vedra/render/src/OSGGeoViewItemFactory.h"
#include "vedra/render/tests/RenderTestDocument.h"

#include <osg/Group>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using nquarex::docview::AbstractViewItem;
using nquarex::docview::GeoDocViewId;
using nquarex::docview::ViewIdFromInteger;
using nquarex::model::geo::geo_shapes::GeoVertexCloud;
using nquarex::vedra::render::GeoViewItem;
using nquarex::vedra::render::GeoViewItemContainer;
using nquarex::vedra::render::OSGGeoViewItem;
using nquarex::vedra::render::OSGGeoViewItemFactory;
using nquarex::vedra::render::OSGRenderManager;

struct CloudItem : OSGGeoViewItem
{
    CloudItem* clone() const override { return new CloudItem(*this); }
    const std::string type() const override { return "Vertex"; }
    static inline bool throwOnRender = false;

protected:
    void render_shape() override
    {
        if (throwOnRender)
            throw std::runtime_error("cannot draw");
        m_p_body_new = new osg::Group;
        m_needs_rebuild = false;
    }
};

// Registered as a renderer library registers its items, under the shape
// class's key.
const std::string& cloudKey()
{
    static const std::string key = nquarex::model::AbstractGeoShape::keyOf(typeid(GeoVertexCloud));
    return key;
}

class CloudItemFactory : public nquarex::utilities::TConcreteFactory<OSGGeoViewItemFactory, CloudItem>
{
public:
    explicit CloudItemFactory(const std::string& key)
        : TConcreteFactory(key)
    {
    }
};

// A shape kind no renderer registered.
struct UnknownShape : GeoVertexCloud
{
};

TEST(OSGGeoViewItemFactoryTest, RegistryRefusesDuplicatesAndUnknownKeys)
{
    CloudItemFactory cloud(cloudKey());
    CloudItemFactory other("zzz-other");
    try {
        CloudItemFactory twice(cloudKey());
        FAIL() << "second registration accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Two products with name '" + cloudKey()), std::string::npos);
    }
    EXPECT_TRUE(OSGGeoViewItemFactory::create(cloudKey()));
    try {
        OSGGeoViewItemFactory::create("nobody");
        FAIL() << "unknown key accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("does not have the required product name 'nobody'"), std::string::npos);
    }
    // Registration order, not key order.
    const auto products = OSGGeoViewItemFactory::products();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products.front(), cloudKey());
}

class OSGRenderManagerTest : public ::testing::Test
{
protected:
    render_test::OpenModel open;
    CloudItemFactory factory{cloudKey()};
    OSGRenderManager manager;

    GeoDocViewId idOf(nquarex::model::GeoId geo) const { return GeoDocViewId(geo, open.id(), ViewIdFromInteger(2)); }
};

TEST_F(OSGRenderManagerTest, ItemFitsTheGeosShapeAndIsSetUp)
{
    const auto id = open.addCloud("cloud");
    auto item = std::dynamic_pointer_cast<CloudItem>(manager.create_view_item(idOf(id)));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->m_geodocid.m_geo_id, id);
    EXPECT_TRUE(item->m_p_root.valid());
    EXPECT_EQ(item->getShape(), open.model().find(id)->second->shape());

    // A free shape of the same kind.
    auto free = manager.create_view_item(open.id(), ViewIdFromInteger(2), std::make_shared<GeoVertexCloud>());
    ASSERT_TRUE(free);
    EXPECT_TRUE(free->isTempViewItem());
}

TEST_F(OSGRenderManagerTest, ShapeWithoutRendererGivesNoItem)
{
    auto geo = std::make_shared<nquarex::model::Geo>(std::make_shared<UnknownShape>(), nullptr);
    const auto id = open.model().insert(geo).first->first;
    EXPECT_FALSE(manager.create_view_item(idOf(id)));
    EXPECT_FALSE(manager.create_view_item(open.id(), ViewIdFromInteger(2), std::make_shared<UnknownShape>()));
}

TEST_F(OSGRenderManagerTest, MissingGeoReachesTheCaller)
{
    const auto id = open.addCloud("gone");
    open.model().erase(id, nullptr);
    EXPECT_THROW(manager.create_view_item(idOf(id)), nquarex::Exception);
}

TEST_F(OSGRenderManagerTest, QueuedItemsComeBackRenderedOnTheGuiThread)
{
    GeoViewItemContainer items;
    for (int i = 0; i < 8; ++i)
        items.push_back(manager.create_view_item(idOf(open.addCloud("c" + std::to_string(i)))));
    GeoViewItemContainer delivered;
    QObject::connect(&manager, &OSGRenderManager::items_rendered, &manager, [&](const GeoViewItemContainer& batch) {
        for (const auto& item : batch) {
            auto* osgItem = static_cast<OSGGeoViewItem*>(item.get());
            osgItem->postRender(false);
            osgItem->m_never_rendered = false;
            delivered.push_back(item);
        }
    });
    manager.render_geos(items);
    QElapsedTimer clock;
    clock.start();
    while (delivered.size() < items.size() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(delivered.size(), items.size());
    for (const auto& item : delivered)
        EXPECT_TRUE(static_cast<OSGGeoViewItem*>(item.get())->m_p_body.valid());
}

TEST_F(OSGRenderManagerTest, FailingRenderLeavesTheItemLockFree)
{
    const auto id = open.addCloud("bad");
    auto item = manager.create_view_item(idOf(id));
    ASSERT_TRUE(item);
    CloudItem::throwOnRender = true;
    EXPECT_THROW(manager.render_geo(item, AbstractViewItem::UPDATE_SELECTION), std::runtime_error);
    CloudItem::throwOnRender = false;
    EXPECT_TRUE(item->m_lock.tryLockForWrite());
    item->m_lock.unlock();
    // The geo and its shape can be edited again.
    const auto& geo = open.model().find(id)->second;
    EXPECT_TRUE(geo->m_lock.tryLockForWrite());
    geo->m_lock.unlock();
    EXPECT_TRUE(geo->shape()->lock().tryLockForWrite());
    geo->shape()->lock().unlock();
}

TEST_F(OSGRenderManagerTest, PlainItemsArePassedOver)
{
    struct PlainItem : GeoViewItem
    {
        PlainItem* clone() const override { return new PlainItem; }
    };
    auto plain = std::make_shared<PlainItem>();
    int batches = 0;
    QObject::connect(&manager, &OSGRenderManager::items_rendered, &manager, [&] { ++batches; });
    manager.render_geo(plain, AbstractViewItem::UPDATE_SELECTION);
    EXPECT_EQ(batches, 1);
}

} // namespace
