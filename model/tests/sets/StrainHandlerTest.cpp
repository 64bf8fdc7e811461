#include "model/utilities/StrainHandler.h"

#include "model/geo/geo_shapes/GeoVertexShapeVectorStorage.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/TriangleMeasures.h"
#include "model/tests/ModelTestSupport.h"
#include "base/qt/progress/AbstractProgress.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace nquarex::model;
using nquarex::model::mdl_utilities::StrainHandler;
using nquarex::model::mdl_utilities::StrainHandlerStepId;
using P = Point3<double>;

namespace {

class ValueProgress : public rkBase::AbstractProgress
{
public:
    void set_caption(const QString&) override {}
    bool set_progress(int value) override
    {
        values.push_back(value);
        return false;
    }
    int get_progress() override { return values.empty() ? 0 : values.back(); }
    void start_progress(bool) override {}
    void finish_progress() override {}
    void pause_progress() override {}
    bool is_cancelled() override { return false; }
    bool is_started() override { return true; }
    void set_non_determinate(bool) override {}
    std::vector<int> values;
};

// Three vertices (keys 0, 1, 2) in two steps: the second moves vertex 1 up.
class StrainHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using Storage = geo::geo_shapes::GeoVertexShapeVectorStorage;
        handler.saveState(StrainHandlerStepId::create(), "initial",
            std::make_shared<Storage>(std::vector<P> {P(0, 0, 0), P(2, 0, 0), P(0, 2, 0)}));
        handler.saveState(StrainHandlerStepId::create(), "moved",
            std::make_shared<Storage>(std::vector<P> {P(0, 0, 0), P(2, 0, 3), P(0, 2, 0)}));
    }

    Model model;
    Geo geo {&model.attribute_registry()};
    StrainHandler handler {&geo};
};

} // namespace

TEST_F(StrainHandlerTest, PositionsAndDisplacementsOfSavedSteps)
{
    EXPECT_EQ(handler.initialPosition(1), P(2, 0, 0));
    EXPECT_EQ(handler.currentPosition(1), P(2, 0, 3));
    EXPECT_EQ(handler.previousPosition(1, 1, false), P(2, 0, 0));
    EXPECT_EQ(handler.displacement(0, 1, 1), P(0, 0, 3));
    EXPECT_EQ(handler.positionWithOffset(0, 2, P(1, 0, 0), 0.5), P(0.5, 2, 0));
    EXPECT_DOUBLE_EQ(handler.triangleArea(0, {0, 1, 2}), 2.0);
    EXPECT_EQ(handler.triangleNormal(0, 0, 1, 2), P(0, 0, 1));
    EXPECT_EQ(handler.lastStep().name, "moved");
}

TEST_F(StrainHandlerTest, StepsAndKeysThatWereNotSavedAnswerNothing)
{
    mdl_test::LogWatch log;
    EXPECT_EQ(handler.position(2, 0), P::null()) << "past the last step";
    EXPECT_EQ(handler.previousPosition(0, 0, false), P::null()) << "before the first step";
    EXPECT_EQ(handler.position(0, 99), P::null()) << "a key of no vertex";
    EXPECT_EQ(handler.displacement(0, 5, 1), P(0, 0, 0));
    EXPECT_EQ(handler.triangleArea(7, {0, 1, 2}), 0.0);
    EXPECT_EQ(handler.triangleNormal(0, 0, 1, 99), P(0, 0, 1));
    EXPECT_TRUE(log.contains("ASSERT FAILED"));

    StrainHandler bare(&geo);
    bare.saveState(StrainHandlerStepId::create(), "no snapshot");
    EXPECT_EQ(bare.currentPosition(0), P::null());
    StrainHandler none(&geo);
    EXPECT_EQ(none.currentPosition(0), P::null()) << "no step at all";
}

TEST_F(StrainHandlerTest, ProgressAccumulatesAndReportsWholePercents)
{
    ValueProgress progress;
    handler.incrementProgress(); // no reporter: nothing
    handler.setProgressPointer(&progress);
    handler.setProgressIncrement(0.6);
    for (int i = 0; i < 4; ++i)
        handler.incrementProgress();
    EXPECT_EQ(progress.values, (std::vector<int> {0, 1, 1, 2}));
    handler.resetProgressPointer();
    handler.incrementProgress();
    EXPECT_EQ(progress.values.size(), 4u);
}

TEST(TriangleMeasures, HeronAndShapeRatio)
{
    EXPECT_DOUBLE_EQ(triangleAreaHeron(P(0, 0, 0), P(3, 0, 0), P(0, 4, 0)), 6.0);
    EXPECT_EQ(triangleAreaHeron(P(0, 0, 0), P(1, 0, 0), P(2, 0, 0)), 0.0) << "collinear";
    EXPECT_EQ(triangleAreaHeron(P(0, 0, 0), P(1e-4, 0, 0), P(0, 1e-4, 0)), 0.0) << "below the tolerance";
    // Longest edge 5 (opposite p0): 2·6 / 25.
    EXPECT_DOUBLE_EQ(triangleShapeRatio(P(0, 0, 0), P(3, 0, 0), P(0, 4, 0)), 12.0 / 25.0);
    EXPECT_EQ(triangleShapeRatio(P(0, 0, 0), P(1, 0, 0), P(0.5, 10, 0)), 1.0) << "two longest edges";
}
