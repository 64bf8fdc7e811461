// Geos and shapes are read from worker threads (coordinate-system changes,
// kinematic and strain algorithms, view items) while their caches are still
// empty, and insertions may come from several threads. These tests run those
// first uses and insertions at once; run them under load and under
// ThreadSanitizer when the caches or the model's locks change.

#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/tests/ModelTestKinds.h"
#include "model/utilities/DipDataProxy.h"
#include "model/utilities/StrainHandler.h"

#include <gtest/gtest.h>

#include <QReadLocker>
#include <QWriteLocker>

#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using P = Point3<double>;

namespace {

constexpr int kThreads = 8;

// Starts all workers together so that their first uses overlap.
template<class Work>
void runTogether(int threads, Work work)
{
    std::atomic<int> ready {0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            ++ready;
            while (ready.load() < threads) { }
            work(t);
        });
    }
    for (auto& worker : workers)
        worker.join();
}

class ModelConcurrencyTest : public ::testing::Test
{
protected:
    void SetUp() override { mdl_test::registerModelTestKinds(); }

    std::shared_ptr<Geo> cloudGeo(double offset)
    {
        auto shape = std::make_shared<GeoVertexCloud>();
        shape->addVertex(P(offset, 0, -1));
        shape->addVertex(P(offset + 10, 20, 5));
        return std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    }

    Model model;
};

} // namespace

TEST_F(ModelConcurrencyTest, FirstUsesOfAGeoFromManyThreadsFillEachCacheOnce)
{
    std::vector<std::shared_ptr<Geo>> geos;
    for (int i = 0; i < 200; ++i)
        geos.push_back(cloudGeo(i));

    std::vector<std::vector<mdl_utilities::StrainHandler*>> handlers(kThreads);
    std::vector<std::vector<mdl_utilities::DipDataProxy*>> proxies(kThreads);
    std::atomic<int> wrongBoxes {0};
    std::atomic<int> wrongKinds {0};
    runTogether(kThreads, [&](int t) {
        for (const auto& geo : geos) {
            QReadLocker lock(&geo->m_lock);
            if (geo->geoType() != Geo::eTypeVertexCloud)
                ++wrongKinds;
            const BoundingBox<double>& box = geo->bounding_box();
            if (box.max.y() != 20 || box.min.z() != -1)
                ++wrongBoxes;
            handlers[t].push_back(geo->strainHandler().get());
            proxies[t].push_back(geo->dipDataProxy().get());
        }
    });
    EXPECT_EQ(wrongBoxes.load(), 0);
    EXPECT_EQ(wrongKinds.load(), 0);
    // Every thread got the one handler and the one proxy of each geo.
    for (int t = 1; t < kThreads; ++t) {
        EXPECT_EQ(handlers[t], handlers[0]);
        EXPECT_EQ(proxies[t], proxies[0]);
    }
    for (std::size_t i = 0; i < geos.size(); ++i) {
        EXPECT_EQ(geos[i]->strainHandler().get(), handlers[0][i]);
        EXPECT_NE(handlers[0][i], nullptr);
    }
}

TEST_F(ModelConcurrencyTest, ReadersSeeTheBoxOfTheGeometryTheWriterLeft)
{
    auto geo = cloudGeo(0);
    auto shape = geo->typedShape<GeoVertexCloud>();
    std::atomic<bool> writing {true};
    std::atomic<int> badBoxes {0};
    std::thread writer([&] {
        for (int i = 1; i <= 500; ++i) {
            QWriteLocker lock(&geo->m_lock);
            shape->addVertex(P(0, 0, 100.0 + i));
            geo->bounding_box_invalid();
        }
        writing = false;
    });
    runTogether(kThreads - 1, [&](int) {
        double last = 0;
        while (writing.load()) {
            QReadLocker lock(&geo->m_lock);
            const double top = geo->bounding_box().max.z();
            // Under the read lock the box matches the geometry: it never
            // goes back to an earlier, lower top.
            if (top < last)
                ++badBoxes;
            last = top;
        }
    });
    writer.join();
    EXPECT_EQ(badBoxes.load(), 0);
    EXPECT_EQ(geo->bounding_box().max.z(), 600.0);
}

TEST_F(ModelConcurrencyTest, InsertionsFromManyThreadsGetDistinctIdentifiers)
{
    constexpr int perThread = 250;
    std::vector<std::vector<std::shared_ptr<Geo>>> made(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < perThread; ++i)
            made[t].push_back(cloudGeo(t * perThread + i));
    }
    std::atomic<int> refused {0};
    runTogether(kThreads, [&](int t) {
        for (const auto& geo : made[t]) {
            ModelMessage message;
            if (!model.insert(geo, &message).second)
                ++refused;
        }
    });
    EXPECT_EQ(refused.load(), 0);
    EXPECT_EQ(model.size(), std::uint64_t(kThreads * perThread));
    std::set<GeoId> ids;
    for (const auto& entry : model) {
        EXPECT_EQ(entry.first, entry.second->id());
        ids.insert(entry.first);
    }
    EXPECT_EQ(ids.size(), std::size_t(kThreads * perThread));
    EXPECT_EQ(ids.rbegin()->getId(), std::uint64_t(kThreads * perThread));
}
