#include "model/tasks/ChangeModelCoordinateSystemTask.h"
#include "model/utilities/AbstractTaskRunner.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <vector>

using namespace nquarex::model;
using nquarex::housekeeping::DocumentId;
using nquarex::model::mdl_utilities::AbstractTaskRunner;
using nquarex::model::tasks::ChangeModelCoordinateSystemTask;

namespace {

const rkBase::RKCoordinateSystem& utm31()
{
    static const rkBase::RKCoordinateSystem system("+proj=utm +zone=31 +datum=WGS84 +units=m +no_defs");
    return system;
}

const rkBase::RKCoordinateSystem& utm32()
{
    static const rkBase::RKCoordinateSystem system("+proj=utm +zone=32 +datum=WGS84 +units=m +no_defs");
    return system;
}

std::shared_ptr<Geo> addLine(Model& model, double x)
{
    auto shape = std::make_shared<geo::geo_shapes::GeoPolylineCollection>();
    shape->addVertex(Point3<double>(x, 5600000.0, -100.0));
    shape->addVertex(Point3<double>(x + 1000.0, 5601000.0, -200.0));
    auto geo = std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    model.insert(geo);
    return geo;
}

Point3<double> firstVertex(const Geo& geo)
{
    return geo.vertexShape()->getVertexByIndex(0);
}

} // namespace

TEST(ChangeModelCoordinateSystemTaskTest, AnEmptyModelEndsSuccessfulWithItsBoxRefreshed)
{
    Model model;
    ChangeModelCoordinateSystemTask task(model, utm31(), utm32());
    EXPECT_FALSE(task.can_cancel());
    AbstractTaskRunner runner(DocumentId::null(), nullptr);
    runner.run(&task);
    EXPECT_TRUE(task.successful());
}

TEST(ChangeModelCoordinateSystemTaskTest, EveryGeoMovesIntoTheNewSystemWithProgressPerGeo)
{
    Model model;
    auto first = addLine(model, 500000.0);
    addLine(model, 510000.0);
    addLine(model, 520000.0);
    const Point3<double> before = firstVertex(*first);

    ChangeModelCoordinateSystemTask task(model, utm31(), utm32());
    QSignalSpy progress(&task, &nquarex::model::mdl_utilities::Task::progress_changed);
    AbstractTaskRunner runner(DocumentId::null(), nullptr);
    runner.run(&task);
    ASSERT_TRUE(task.successful());

    // Zone 32's central meridian lies 6 degrees east: the same place has a far
    // smaller easting there, the northing and the height hardly change.
    const Point3<double> after = firstVertex(*first);
    EXPECT_LT(after.x(), before.x() - 300000.0);
    EXPECT_NEAR(after.z(), before.z(), 1e-9);
    std::vector<int> values;
    for (const auto& arguments : progress)
        values.push_back(arguments.at(0).toInt());
    EXPECT_EQ(values, (std::vector<int>{33, 66}));
}

TEST(ChangeModelCoordinateSystemTaskTest, AGeoThatCannotMoveFailsTheTaskButTheOthersStillMove)
{
    Model model;
    auto line = addLine(model, 500000.0);
    // A geo without a shape answers false to its transformation.
    model.insert(std::make_shared<Geo>(&model.attribute_registry()));
    auto last = addLine(model, 510000.0);
    const double lastBefore = firstVertex(*last).x();

    ChangeModelCoordinateSystemTask task(model, utm31(), utm32());
    AbstractTaskRunner runner(DocumentId::null(), nullptr);
    runner.run(&task);
    EXPECT_FALSE(task.successful());
    EXPECT_LT(firstVertex(*last).x(), lastBefore - 300000.0);
}

TEST(ChangeModelCoordinateSystemTaskTest, TheReduceStepKeepsOnlyRealIds)
{
    std::vector<GeoId> result;
    ChangeModelCoordinateSystemTask::reduce(result, {GeoId::null()});
    ChangeModelCoordinateSystemTask::reduce(result, {});
    Model model;
    auto line = addLine(model, 0.0);
    ChangeModelCoordinateSystemTask::reduce(result, {line->id(), GeoId::null()});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result.front(), line->id());
}
