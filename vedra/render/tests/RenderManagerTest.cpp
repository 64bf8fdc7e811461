#include "vedra/render/src/AbstractRenderManager.h"

#include "housekeeping/ApplicationManager.h"
#include "model/inc/Model.h"
#include "utilities/Exception.h"
#include "vedra/render/src/RenderException.h"
#include "vedra/render/tests/RenderTestDocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QSet>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using nquarex::docview::AbstractViewItem;
using nquarex::vedra::render::AbstractRenderManager;
using nquarex::vedra::render::GeoViewItem;
using nquarex::vedra::render::GeoViewItemContainer;

struct CountingItem : GeoViewItem
{
    explicit CountingItem(int n = 0)
        : number(n)
    {
    }
    CountingItem* clone() const override { return new CountingItem(number); }

    int number;
    bool fails = false;
    std::atomic<int> renders{0};
    std::atomic<QThread*> renderedOn{nullptr};
    // Milliseconds each render takes.
    int cost = 0;
};

// Renders by counting and remembering the thread; an item marked to fail
// throws the render library's exception.
class TestRenderManager : public AbstractRenderManager
{
public:
    ~TestRenderManager() override { complete_manager(); }

    std::shared_ptr<GeoViewItem> create_view_item(const nquarex::housekeeping::DocumentId&,
        const nquarex::docview::ViewId&, std::shared_ptr<nquarex::model::AbstractGeoShape>) override
    {
        return std::make_shared<CountingItem>();
    }
    std::shared_ptr<GeoViewItem> create_view_item(const nquarex::docview::GeoDocViewId&) override
    {
        return std::make_shared<CountingItem>();
    }
    using AbstractRenderManager::geo_iter_from_geo_doc_id;

    QThread* renderThread() const { return const_cast<TestRenderManager*>(this); }

protected:
    void run(const std::shared_ptr<GeoViewItem>& item) const override
    {
        auto* counted = static_cast<CountingItem*>(item.get());
        QWriteLocker locker(&counted->m_lock);
        if (counted->cost > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(counted->cost));
        counted->renderedOn = QThread::currentThread();
        ++counted->renders;
        if (counted->fails)
            throw nquarex::vedra::render::RenderException(1, "cannot draw", __FILE__, __LINE__);
    }
};

// Collects delivered batches on the GUI thread.
struct Receiver
{
    explicit Receiver(AbstractRenderManager& manager)
    {
        QObject::connect(&manager, &AbstractRenderManager::items_rendered, &manager,
            [this](const GeoViewItemContainer& items) {
                batches.push_back(items);
                for (const auto& item : items)
                    delivered.push_back(static_cast<CountingItem*>(item.get())->number);
                deliveredOnGui = deliveredOnGui && QThread::currentThread() == qApp->thread();
            });
        QObject::connect(&manager, &AbstractRenderManager::finished_rendering, &manager, [this] { ++finished; });
        QObject::connect(&manager, &AbstractRenderManager::started_rendering, &manager, [this] { ++started; });
    }

    // Runs the event loop until n items have arrived; false after 20 s.
    bool waitFor(std::size_t n)
    {
        return waitUntil([&] { return delivered.size() >= n; });
    }
    template<class Predicate>
    bool waitUntil(Predicate done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    std::vector<GeoViewItemContainer> batches;
    std::vector<int> delivered;
    bool deliveredOnGui = true;
    int finished = 0;
    int started = 0;
};

void setParallel(bool on)
{
    nquarex::housekeeping::ApplicationManager::instance().setUseMultiThreadedRendering(on);
}

std::vector<std::shared_ptr<CountingItem>> makeItems(int n, int cost = 0)
{
    std::vector<std::shared_ptr<CountingItem>> items;
    for (int i = 0; i < n; ++i) {
        items.push_back(std::make_shared<CountingItem>(i));
        items.back()->cost = cost;
        items.back()->setUpdateReason(AbstractViewItem::UPDATE_REBUILD);
    }
    return items;
}

GeoViewItemContainer asContainer(const std::vector<std::shared_ptr<CountingItem>>& items)
{
    return GeoViewItemContainer(items.begin(), items.end());
}

TEST(RenderManagerTest, InvisibleItemIsQueuedOnlyForARedraw)
{
    TestRenderManager manager;
    Receiver receiver(manager);
    auto item = std::make_shared<CountingItem>(1);
    item->setVisible(false);
    item->m_needs_rebuild = false;

    manager.render_geo(item, AbstractViewItem::UPDATE_REBUILD);
    EXPECT_EQ(item->updateReason(), AbstractViewItem::UPDATE_REBUILD);
    EXPECT_TRUE(item->m_needs_rebuild);
    EXPECT_FALSE(manager.isRunning());
    EXPECT_EQ(receiver.started, 0);

    manager.render_geo(item, AbstractViewItem::UPDATE_REDRAW);
    ASSERT_TRUE(receiver.waitFor(1));
    EXPECT_EQ(item->renderedOn.load(), manager.renderThread());
    EXPECT_EQ(item->updateReason(), AbstractViewItem::UPDATE_NONE);
    EXPECT_TRUE(receiver.deliveredOnGui);
}

TEST(RenderManagerTest, SelectionUpdateAndForegroundItemsRenderOnTheCallingThread)
{
    TestRenderManager manager;
    Receiver receiver(manager);
    auto item = std::make_shared<CountingItem>(1);
    manager.render_geo(item, AbstractViewItem::UPDATE_SELECTION);
    ASSERT_EQ(receiver.delivered.size(), 1u); // synchronously
    EXPECT_EQ(item->renderedOn.load(), QThread::currentThread());
    EXPECT_EQ(item->updateReason(), AbstractViewItem::UPDATE_NONE);
    EXPECT_FALSE(manager.isRunning());

    auto foreground = makeItems(3);
    foreground[1]->m_render_immediately = true;
    auto list = asContainer(foreground);
    manager.render_geos(list);
    EXPECT_EQ(foreground[1]->renderedOn.load(), QThread::currentThread());
    ASSERT_TRUE(receiver.waitFor(4));
    EXPECT_EQ(foreground[0]->renderedOn.load(), manager.renderThread());
    EXPECT_EQ(foreground[2]->renderedOn.load(), manager.renderThread());
}

TEST(RenderManagerTest, ForegroundFailureReachesTheCaller)
{
    TestRenderManager manager;
    auto item = std::make_shared<CountingItem>(1);
    item->fails = true;
    EXPECT_THROW(manager.render_geo(item, AbstractViewItem::UPDATE_SELECTION), nquarex::Exception);
}

// Five items stay on the render thread even with parallel rendering on; six
// go to the pool and still arrive in queue order, in one batch.
class RenderBatchTest : public ::testing::TestWithParam<std::tuple<int, bool>>
{
};

TEST_P(RenderBatchTest, BatchArrivesInQueueOrder)
{
    const auto [count, parallel] = GetParam();
    setParallel(parallel);
    TestRenderManager manager;
    Receiver receiver(manager);
    auto items = makeItems(count, 20);
    auto list = asContainer(items);
    manager.render_geos(list);
    ASSERT_TRUE(receiver.waitFor(count));
    ASSERT_EQ(receiver.batches.size(), 1u);
    std::vector<int> expected(count);
    for (int i = 0; i < count; ++i)
        expected[i] = i;
    EXPECT_EQ(receiver.delivered, expected);

    bool allOnRenderThread = true;
    for (const auto& item : items)
        allOnRenderThread = allOnRenderThread && item->renderedOn.load() == manager.renderThread();
    EXPECT_EQ(allOnRenderThread, !(parallel && count >= 6));
    setParallel(true);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RenderBatchTest,
    ::testing::Values(std::make_tuple(5, true), std::make_tuple(6, true), std::make_tuple(6, false),
        std::make_tuple(12, true)));

class RenderFailureTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(RenderFailureTest, FailedItemIsLeftOutAndTheRestDelivered)
{
    setParallel(GetParam());
    TestRenderManager manager;
    Receiver receiver(manager);
    auto items = makeItems(8);
    items[3]->fails = true;
    auto list = asContainer(items);
    manager.render_geos(list);
    ASSERT_TRUE(receiver.waitFor(7));
    EXPECT_EQ(receiver.delivered, (std::vector<int>{0, 1, 2, 4, 5, 6, 7}));
    EXPECT_EQ(items[3]->renders.load(), 1);
    EXPECT_EQ(items[3]->updateReason(), AbstractViewItem::UPDATE_NONE);
    setParallel(true);
}

INSTANTIATE_TEST_SUITE_P(SerialAndParallel, RenderFailureTest, ::testing::Bool());

TEST(RenderManagerTest, CompleteManagerStopsABusyThreadAndCanRestart)
{
    TestRenderManager manager;
    manager.complete_manager(); // never started: returns at once
    Receiver receiver(manager);
    setParallel(false);
    auto items = makeItems(50, 10);
    auto list = asContainer(items);
    manager.render_geos(list);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    manager.complete_manager();
    EXPECT_FALSE(manager.isRunning());
    EXPECT_TRUE(manager.idle());
    int rendered = 0;
    for (const auto& item : items)
        rendered += item->renders.load();
    EXPECT_LT(rendered, 50);

    // A later request starts the thread again.
    auto again = std::make_shared<CountingItem>(99);
    manager.render_geo(again, AbstractViewItem::UPDATE_REBUILD);
    ASSERT_TRUE(receiver.waitFor(receiver.delivered.size() + 1));
    EXPECT_EQ(receiver.delivered.back(), 99);
    setParallel(true);
}

TEST(RenderManagerTest, StopRightAfterTheFirstRequestDoesNotHang)
{
    // The stop may come before the new thread's loop has begun.
    for (int i = 0; i < 50; ++i) {
        TestRenderManager manager;
        auto item = std::make_shared<CountingItem>(i);
        manager.render_geo(item, AbstractViewItem::UPDATE_REBUILD);
        manager.complete_manager();
        EXPECT_FALSE(manager.isRunning());
    }
}

TEST(RenderManagerTest, EveryItemQueuedDuringRenderingIsDelivered)
{
    TestRenderManager manager;
    Receiver receiver(manager);
    auto items = makeItems(200);
    for (std::size_t i = 0; i < items.size(); ++i) {
        manager.render_geo(items[i], AbstractViewItem::UPDATE_REBUILD);
        if (i % 17 == 0)
            QCoreApplication::processEvents();
    }
    ASSERT_TRUE(receiver.waitFor(items.size()));
    QSet<int> seen;
    for (int n : receiver.delivered)
        seen.insert(n);
    EXPECT_EQ(seen.size(), 200);
    EXPECT_TRUE(receiver.deliveredOnGui);
    // The end of the work is announced after the last batch.
    EXPECT_TRUE(receiver.waitUntil([&] { return receiver.finished >= 1; }));
}

TEST(RenderManagerTest, MissingGeoIsError9000)
{
    render_test::OpenModel open;
    const auto id = open.addCloud("deleted");
    TestRenderManager manager;
    const nquarex::docview::GeoDocId geo(id, open.id());
    EXPECT_EQ(manager.geo_iter_from_geo_doc_id(geo)->first, id);
    open.model().erase(id, nullptr);
    try {
        manager.geo_iter_from_geo_doc_id(geo);
        FAIL() << "no exception";
    } catch (const nquarex::Exception& e) {
        EXPECT_EQ(e.number(), 9000u);
        EXPECT_EQ(e.message(), "RenderManager - The GeoId matches no Geo in the Model");
    }
}

} // namespace
