#include "model/utilities/SetHorizonCommand.h"

#include "housekeeping/CommandManager.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Set.h"
#include "model/tests/edit/EditTestSupport.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::mdl_utilities;
using nquarex::housekeeping::CommandManager;

namespace {

class SetHorizonCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"A1", "B1"}) {
            auto geo = edit_test::cloudGeo(model(), name, 2);
            geo->setColor(Qt::gray);
            ASSERT_TRUE(model().insert(geo).second);
            ids.push_back(geo->id());
        }
    }
    Model& model() { return document.model(); }
    std::string horizonOf(const GeoId& id)
    {
        std::string name;
        model().findGeo(id)->object_attribute(AttributeName::HORIZON, name);
        return name;
    }

    edit_test::ModelDocument document;
    std::vector<GeoId> ids;
};

} // namespace

TEST_F(SetHorizonCommandTest, MovesGeosBetweenHorizonsAndBack)
{
    auto a = model().geosets().create("A", Set::HORIZON_SET_TYPE, GeoId::null());
    a->setColor(Qt::red);
    a->insert(ids[0], nullptr);
    model().findGeo(ids[0])->setColor(Qt::red);
    model().findGeo(ids[0])->set_object_attribute(AttributeName::HORIZON, std::string("A"));
    const std::string before = edit_test::dump(model());

    auto command = std::make_shared<SetHorizonCommand>(model(), "B", QColor(Qt::blue), ids[0]);
    command->rememberGeo(ids[1]);
    command->rememberGeo(ids[1]);
    EXPECT_EQ(command->size(), 2u);
    EXPECT_EQ(command->details().description(), "\"B\", " + model().findGeo(ids[0])->displayName() + ", "
            + model().findGeo(ids[1])->displayName());
    CommandManager::instance().insert(command);
    const auto b = model().geosets().findByTypeAndName(Set::HORIZON_SET_TYPE, "B");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->getMembers(), (std::set<GeoId> {ids[0], ids[1]}));
    EXPECT_FALSE(a->isMember(ids[0]));
    EXPECT_EQ(model().findGeo(ids[1])->color(), QColor(Qt::blue));
    EXPECT_EQ(horizonOf(ids[0]), "B");
    // Every vertex of a point cloud is marked.
    const auto cloud = std::dynamic_pointer_cast<geo::geo_shapes::GeoVertexShape>(model().findGeo(ids[1])->shape());
    std::string mark;
    EXPECT_TRUE(model().findGeo(ids[1])->attributes()->attribute(
        AttributeHandler::VERTEX_ATTACHMENT, cloud->getVertexKeyFromIndex(1), AttributeName::HORIZON, mark));
    EXPECT_EQ(mark, "B");

    document.undo();
    EXPECT_FALSE(model().geosets().findByTypeAndName(Set::HORIZON_SET_TYPE, "B"));
    EXPECT_EQ(edit_test::dump(model()), before);
    document.redo();
    EXPECT_EQ(horizonOf(ids[1]), "B");
}

TEST_F(SetHorizonCommandTest, AnEmptyNameTakesGeosOutOfTheirHorizons)
{
    auto a = model().geosets().create("A", Set::HORIZON_SET_TYPE, GeoId::null());
    a->insert(ids[0], nullptr);
    model().findGeo(ids[0])->set_object_attribute(AttributeName::HORIZON, std::string("A"));
    const std::string before = edit_test::dump(model());
    CommandManager::instance().insert(std::make_shared<SetHorizonCommand>(model(), "", ids[0]));
    EXPECT_FALSE(a->isMember(ids[0]));
    EXPECT_EQ(horizonOf(ids[0]), "");
    document.undo();
    EXPECT_EQ(edit_test::dump(model()), before);
}
