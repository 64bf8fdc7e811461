#include "model/utilities/ModifyVertexCloudCommand.h"

#include "housekeeping/CommandManager.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Selection.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/edit/EditTestSupport.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using nquarex::housekeeping::CommandManager;
using nquarex::model::geo::geo_shapes::GeoVertexCloud;

namespace {

class ModifyVertexCloudCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        geo = edit_test::cloudGeo(model(), "dips", 2);
        ASSERT_TRUE(model().insert(geo).second);
        porosity = model().attribute_registry().property_index(AttributeName::POROSITY);
        for (std::uint64_t i = 0; i < 2; ++i)
            ASSERT_TRUE(geo->attributes()->set_attribute(
                AttributeHandler::VERTEX_ATTACHMENT, cloud()->getVertexKeyFromIndex(i), porosity, 0.1f * (i + 1)));
    }
    Model& model() { return document.model(); }
    std::shared_ptr<GeoVertexCloud> cloud() { return std::dynamic_pointer_cast<GeoVertexCloud>(geo->shape()); }

    edit_test::ModelDocument document;
    std::shared_ptr<Geo> geo;
    int porosity = -1;
};

} // namespace

TEST_F(ModifyVertexCloudCommandTest, ProjectedPointsComeAndGoWithTheirValues)
{
    QSet<unsigned long long> added;
    for (int i = 0; i < 3; ++i) {
        const auto key = cloud()->addVertex(Point3<double>(10 + i, 20, 30));
        geo->attributes()->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key, porosity, 0.5f + i);
        added.insert(key);
    }
    const std::string after = edit_test::dump(model());
    auto command = std::make_shared<ModifyVertexCloudCommand>(model(), geo->id(), added,
        ModifyVertexCloudCommand::eVerticesAdded, true, true, "Project Dip Data in Existing Group");
    mdl_test::ModelMessageRecorder recorder;
    CommandManager::instance().insert(command);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].geo_change_map().at(geo->id()), ModelMessage::GeoModified);
    EXPECT_EQ(edit_test::dump(model()), after);

    document.undo();
    EXPECT_EQ(cloud()->numberVertices(), 2u);
    float value = 0;
    for (const auto key : added)
        EXPECT_FALSE(geo->attributes()->attribute(AttributeHandler::VERTEX_ATTACHMENT, key, porosity, value));
    document.redo();
    EXPECT_EQ(cloud()->numberVertices(), 5u);
    for (const auto key : added) {
        ASSERT_TRUE(geo->attributes()->attribute(AttributeHandler::VERTEX_ATTACHMENT, key, porosity, value));
        EXPECT_FLOAT_EQ(value, 0.5f + static_cast<float>(cloud()->getVertexByKey(key).x() - 10));
    }
    document.undo();
    EXPECT_EQ(cloud()->numberVertices(), 2u);
}

TEST_F(ModifyVertexCloudCommandTest, EditedValuesSwapWithoutTouchingPositions)
{
    const auto key = cloud()->getVertexKeyFromIndex(1);
    auto command = std::make_shared<ModifyVertexCloudCommand>(model(), geo->id(), QSet<unsigned long long> {key},
        ModifyVertexCloudCommand::eVerticesModified, false, true, "Edit Dip Data");
    geo->attributes()->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key, porosity, 0.9f);
    model().selection()->select(geo->id());
    mdl_test::ModelMessageRecorder recorder;
    CommandManager::instance().insert(command);
    EXPECT_EQ(recorder.messages.back().geo_change_map().at(geo->id()), ModelMessage::GeoPropertiesChanged);
    EXPECT_TRUE(model().selection()->selected(geo->id()));
    const std::string edited = edit_test::dump(model());

    document.undo();
    float value = 0;
    ASSERT_TRUE(geo->attributes()->attribute(AttributeHandler::VERTEX_ATTACHMENT, key, porosity, value));
    EXPECT_FLOAT_EQ(value, 0.2f);
    EXPECT_EQ(cloud()->getVertexByKey(key), Point3<double>(1, 2, -1));
    EXPECT_FALSE(model().selection()->selected(geo->id()));
    document.redo();
    EXPECT_EQ(edit_test::dump(model()), edited);
}
