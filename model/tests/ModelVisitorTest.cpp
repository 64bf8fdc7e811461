#include "model/inc/ModelVisitor.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/tests/ModelTestKinds.h"
#include "model/tests/ModelTestSupport.h"
#include "base/qt/progress/AbstractProgress.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

using namespace nquarex::model;

namespace {

// Records every value reported, from whichever thread reports it.
class RecordingProgress : public rkBase::AbstractProgress
{
public:
    void set_caption(const QString&) override {}
    bool set_progress(int value) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_values.push_back(value);
        return false;
    }
    int get_progress() override { return m_values.empty() ? 0 : m_values.back(); }
    void start_progress(bool) override {}
    void finish_progress() override {}
    void pause_progress() override {}
    bool is_cancelled() override { return false; }
    bool is_started() override { return true; }
    void set_non_determinate(bool) override {}

    std::vector<int> values()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_values;
    }

private:
    std::mutex m_mutex;
    std::vector<int> m_values;
};

// Counts the geos it is handed; succeeds for the geos named in `succeed`
// (all when empty), throws for the one named in `thrower`, and stops doing
// work once cancelled, as the algorithm visitors do.
class CountingVisitor : public ModelVisitor
{
public:
    using ModelVisitor::ModelVisitor;
    using ModelVisitor::visit;

    bool visit(Geo& geo) override
    {
        if (cancelled.load())
            return false;
        ++visits;
        if (geo.id() == thrower)
            throw std::runtime_error("broken geo");
        {
            std::lock_guard<std::mutex> lock(mutex);
            seen.insert(geo.id());
        }
        return succeed.empty() || succeed.count(geo.id()) != 0;
    }

    std::atomic<int> visits {0};
    std::atomic<bool> cancelled {false};
    std::set<GeoId> succeed;
    GeoId thrower = GeoId::null();
    std::mutex mutex;
    std::set<GeoId> seen;
};

class ModelVisitorTest : public ::testing::Test
{
protected:
    void SetUp() override { mdl_test::registerModelTestKinds(); }

    std::vector<GeoId> addGeos(int count)
    {
        std::vector<GeoId> ids;
        for (int i = 0; i < count; ++i) {
            auto cloud = std::make_shared<geo::geo_shapes::GeoVertexCloud>();
            cloud->addVertex(Point3<double>(i, 2.0 * i, -i));
            auto geo = std::make_shared<Geo>(cloud, std::make_shared<AttributeHandler>(&model.attribute_registry()));
            EXPECT_TRUE(model.insert(geo).second);
            ids.push_back(geo->id());
        }
        return ids;
    }

    Model model;
};

} // namespace

TEST_F(ModelVisitorTest, AnEmptyModelAnswersFalseEverywhere)
{
    CountingVisitor visitor(model);
    RecordingProgress progress;
    EXPECT_FALSE(visitor.visit(&progress));
    EXPECT_FALSE(visitor.visitConcurrent(&progress));
    const std::vector<GeoId> none;
    EXPECT_FALSE(visitor.visitIdsConcurrently(none.begin(), none.end(), &progress));
    EXPECT_FALSE(visitor.visitIdsSequentially(none.begin(), none.end(), &progress));
    EXPECT_TRUE(progress.values().empty());
    EXPECT_FALSE(visitor.success());
}

TEST_F(ModelVisitorTest, WalksReportProgressInOrderAndKeepTheirAnswer)
{
    const std::vector<GeoId> ids = addGeos(4);
    CountingVisitor visitor(model);
    visitor.succeed = {ids[2]};

    RecordingProgress sequential;
    EXPECT_TRUE(visitor.visit(&sequential));
    EXPECT_EQ(sequential.values(), (std::vector<int> {25, 50, 75, 100}));
    EXPECT_TRUE(visitor.success());
    EXPECT_EQ(visitor.visits.load(), 4);

    RecordingProgress parallel;
    EXPECT_TRUE(visitor.visitConcurrent(&parallel));
    EXPECT_EQ(parallel.values(), (std::vector<int> {25, 50, 75, 100}));

    RecordingProgress byIds;
    EXPECT_TRUE(visitor.visitIdsConcurrently(ids.begin(), ids.end(), &byIds));
    EXPECT_EQ(byIds.values(), (std::vector<int> {25, 50, 75, 100}));
    RecordingProgress byIdsInTurn;
    EXPECT_TRUE(visitor.visitIdsSequentially(ids.begin(), ids.end(), &byIdsInTurn));
    EXPECT_EQ(byIdsInTurn.values(), (std::vector<int> {25, 50, 75, 100}));

    visitor.succeed = {GeoId::build(999999)};
    EXPECT_FALSE(visitor.visitConcurrent(nullptr));
    EXPECT_FALSE(visitor.success());
    EXPECT_FALSE(visitor.visit(nullptr));
}

TEST_F(ModelVisitorTest, AnUnknownIdIsNotVisited)
{
    addGeos(2);
    CountingVisitor visitor(model);
    EXPECT_FALSE(visitor.visit(GeoId::build(424242)));
    EXPECT_EQ(visitor.visits.load(), 0);
    EXPECT_FALSE(visitor.visit(std::shared_ptr<Geo>()));
}

TEST_F(ModelVisitorTest, AThrowingVisitIsLoggedAndTheOthersGoOn)
{
    const std::vector<GeoId> ids = addGeos(6);
    CountingVisitor visitor(model);
    visitor.thrower = ids[3];
    mdl_test::LogWatch log;
    log.mark();
    EXPECT_TRUE(visitor.visitConcurrent(nullptr));
    EXPECT_EQ(log.count("ModelVisitor exception exception"), 1);
    EXPECT_EQ(visitor.seen.size(), 5u);
    EXPECT_EQ(visitor.seen.count(ids[3]), 0u);
    // Outside the parallel walk the exception reaches the caller.
    EXPECT_THROW(visitor.visit(ids[3]), std::runtime_error);
}

// The parallel walk over many geos visits each once and answers as the
// sequential one; a visitor that is cancelled part-way stops its work and
// the walk still ends normally.
TEST_F(ModelVisitorTest, AParallelWalkOverManyGeosMatchesTheSequentialOne)
{
    const std::vector<GeoId> ids = addGeos(100000);
    CountingVisitor sequential(model);
    CountingVisitor parallel(model);
    RecordingProgress progress;
    EXPECT_EQ(sequential.visit(nullptr), parallel.visitConcurrent(&progress));
    EXPECT_EQ(sequential.visits.load(), 100000);
    EXPECT_EQ(parallel.visits.load(), 100000);
    EXPECT_EQ(parallel.seen, sequential.seen);
    const std::vector<int> values = progress.values();
    ASSERT_EQ(values.size(), 100000u);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values.back(), 100);

    CountingVisitor cancelled(model);
    cancelled.cancelled = true;
    EXPECT_FALSE(cancelled.visitConcurrent(nullptr));
    EXPECT_EQ(cancelled.visits.load(), 0);
}
