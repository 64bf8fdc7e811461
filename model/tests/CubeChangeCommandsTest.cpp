#include "model/utilities/CubeChangeCommands.h"

#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/SegyCube.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/ModelTestKinds.h"

#include "housekeeping/CommandManager.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using nquarex::housekeeping::CommandManager;
using nquarex::model::mdl_utilities::CubeChangeTimeDepthCommand;
using nquarex::model::mdl_utilities::CubeChangeTopCommand;

namespace {

class CubeChangeCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mdl_test::registerModelTestKinds();
        cube = std::make_shared<SegyCube>();
        cube->setId(model.createUniqueId());
        ASSERT_TRUE(model.seismic_cubes().addSegyCube(cube, nullptr));
        cube->setName("Survey A");
    }

    Model model;
    attr_test::OpenDocument document {model};
    std::shared_ptr<SegyCube> cube;
};

} // namespace

TEST_F(CubeChangeCommandsTest, TimeAndDepthSwitchAndComeBack)
{
    cube->setInTime(false);
    auto command = std::make_shared<CubeChangeTimeDepthCommand>(model, cube->id(), true);
    EXPECT_EQ(command->details().description(), "'depth' to 'time' for \"Survey A\"");
    CommandManager::instance().insert(command, false);
    EXPECT_TRUE(cube->inTime());
    CommandManager::instance().undo(document.id());
    EXPECT_FALSE(cube->inTime());
    CommandManager::instance().redo(document.id());
    EXPECT_TRUE(cube->inTime());
}

TEST_F(CubeChangeCommandsTest, TheTopMovesAndComesBack)
{
    cube->setTopPosition(model, 1500.0, false);
    auto command = std::make_shared<CubeChangeTopCommand>(model, cube->id(), 1250.5);
    EXPECT_EQ(command->details().description(), "1500 to 1250.5 for \"Survey A\"");
    CommandManager::instance().insert(command, false);
    EXPECT_DOUBLE_EQ(cube->top(), 1250.5);
    CommandManager::instance().undo(document.id());
    EXPECT_DOUBLE_EQ(cube->top(), 1500.0);
}

TEST_F(CubeChangeCommandsTest, AMissingCubeIsNamedNotAvailableAndLeftAlone)
{
    const GeoId gone = GeoId::build(424242);
    const CubeChangeTimeDepthCommand timeDepth(model, gone, false);
    EXPECT_EQ(timeDepth.details().description(), "'time' to 'depth' for \"n/a\"");
    const CubeChangeTopCommand top(model, gone, 10.0);
    EXPECT_EQ(top.details().description(), "0 to 10 for \"n/a\"");
}
