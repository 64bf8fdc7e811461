#include "model/utilities/ReplaceGeosCommand.h"

#include "model/utilities/AddGeosCommand.h"

#include "housekeeping/CommandManager.h"
#include "model/inc/AttributeName.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Set.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/edit/EditTestSupport.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using nquarex::housekeeping::CommandManager;

TEST(ReplaceGeosCommandTest, OneByTwoIsAnnouncedOnceAndSwapsBackAndForth)
{
    edit_test::ModelDocument document;
    Model& model = document.model();
    auto old = edit_test::cloudGeo(model, "old", 2);
    ASSERT_TRUE(model.insert(old).second);
    const GeoId oldId = old->id();
    auto set = model.geosets().create("S", Set::USER_DEFINED_SET_TYPE, GeoId::null());
    set->insert(oldId, nullptr);
    const std::string before = edit_test::dump(model);

    auto command = std::make_shared<ReplaceGeosCommand>(&model, "Split");
    const std::set<GeoId> parts = command->replaceOneWithMany(
        oldId, {edit_test::cloudGeo(model, "left", 1), edit_test::cloudGeo(model, "right", 1)});
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(command->size(), 3u);
    EXPECT_TRUE(model.findGeo(oldId));

    mdl_test::ModelMessageRecorder recorder;
    CommandManager::instance().insert(command);
    EXPECT_FALSE(model.findGeo(oldId));
    const std::string left = model.findGeo(*parts.begin())->displayName();
    const std::string right = model.findGeo(*parts.rbegin())->displayName();
    EXPECT_EQ(command->details().description(), "insert " + left + ", " + right + "; remove " + old->displayName());
    ASSERT_EQ(recorder.messages.size(), 1u);
    const ModelMessage& message = recorder.messages[0];
    EXPECT_EQ(message.geo_change_map().at(oldId), ModelMessage::GeoErased);
    for (const GeoId& id : parts)
        EXPECT_EQ(message.geo_change_map().at(id), ModelMessage::GeoInserted);
    EXPECT_EQ(message.geoReplacedMap().at(oldId), (QSet<GeoId> {*parts.begin(), *parts.rbegin()}));
    const std::string after = edit_test::dump(model);

    document.undo();
    EXPECT_EQ(edit_test::dump(model), before);
    EXPECT_TRUE(set->isMember(oldId));
    document.redo();
    EXPECT_EQ(edit_test::dump(model), after);
    EXPECT_EQ(recorder.messages.size(), 3u);

    // A set deleted since is not re-created by undo.
    model.geosets().erase(set->id(), nullptr);
    document.undo();
    EXPECT_TRUE(model.findGeo(oldId));
    EXPECT_FALSE(model.geosets().find(set->id()));
}

TEST(ReplaceGeosCommandTest, PairsAreRecordedOnceAndEmptyCommandsStaySilent)
{
    edit_test::ModelDocument document;
    Model& model = document.model();
    ReplaceGeosCommand pairs(&model, "Pairs");
    pairs.addPair(GeoId::build(1), GeoId::build(2));
    pairs.addPair(GeoId::build(1), GeoId::build(2));
    EXPECT_EQ(pairs.size(), 2u);
    ReplaceGeosCommand removal(&model, "Remove");
    removal.replaceOneWithMany(GeoId::build(3), {});
    EXPECT_EQ(removal.size(), 1u);

    auto nothing = std::make_shared<ReplaceGeosCommand>(&model, "Nothing");
    EXPECT_EQ(nothing->replaceWithInsertedGeo(GeoId::build(4), nullptr), GeoId::null());
    mdl_test::ModelMessageRecorder recorder;
    nothing->addPair(GeoId::null(), GeoId::null());
    CommandManager::instance().insert(nothing);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(nothing->details().description(), "");
}

// Inserting a geo drops its "Section" attribute once it has filed the geo
// under that section; a replaced geo that undo puts back keeps it.
TEST(ReplaceGeosCommandTest, UndoGivesAReplacedGeoItsSectionAttributeBack)
{
    edit_test::ModelDocument document;
    Model& model = document.model();
    auto old = edit_test::cloudGeo(model, "old", 1);
    ASSERT_TRUE(model.insert(old).second);
    auto section = model.geosets().create("S1", Set::SECTION_SET_TYPE, GeoId::null());
    section->insert(old->id(), nullptr);
    ASSERT_TRUE(old->set_object_attribute(AttributeName::SECTION, std::string("S1")));
    const std::string before = edit_test::dump(model);

    auto command = std::make_shared<ReplaceGeosCommand>(&model, "Replace");
    command->replaceWithInsertedGeo(old->id(), edit_test::cloudGeo(model, "new", 2));
    CommandManager::instance().insert(command);
    document.undo();
    EXPECT_EQ(edit_test::dump(model), before);
    std::string name;
    EXPECT_TRUE(model.findGeo(old->id())->object_attribute(AttributeName::SECTION, name));
    EXPECT_EQ(name, "S1");
}

// The model drops a "Surface" set that erasing its last member empties;
// a redo of an addition brings the set back with the geo.
TEST(ReplaceGeosCommandTest, RedoOfAnAdditionBringsBackTheSurfaceSetItEmptied)
{
    edit_test::ModelDocument document;
    Model& model = document.model();
    auto add = std::make_shared<AddGeosCommand>(&model, "Create");
    const GeoId id = add->insertGeo(edit_test::cloudGeo(model, "g", 1), GeoId::null());
    auto surface = model.geosets().create("Base", "Surface", GeoId::null());
    surface->insert(id, nullptr);
    CommandManager::instance().insert(add);
    const std::string after = edit_test::dump(model);
    document.undo();
    EXPECT_FALSE(model.geosets().find(surface->id()));
    document.redo();
    EXPECT_EQ(model.geosets().find(surface->id()), surface);
    EXPECT_EQ(edit_test::dump(model), after);
}
