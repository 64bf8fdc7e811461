#include "model/utilities/ObjectAttributeCommand.h"

#include "housekeeping/CommandExceptions.h"
#include "housekeeping/CommandManager.h"
#include "model/attribute/Integer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/edit/EditTestSupport.h"

#include <QObject>

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::mdl_utilities;
using nquarex::housekeeping::CommandManager;

namespace {

class ObjectAttributeCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            auto geo = edit_test::cloudGeo(model(), "g" + std::to_string(i), 2);
            ASSERT_TRUE(model().insert(geo).second);
            ids.push_back(geo->id());
        }
    }
    Model& model() { return document.model(); }
    std::shared_ptr<Geo> geo(std::size_t i) { return model().findGeo(ids[i]); }
    void run(std::shared_ptr<nquarex::housekeeping::AbstractCommand> command)
    {
        CommandManager::instance().insert(command, false);
    }
    std::vector<ModelMessage::GeoChangedType> changes(const ModelMessage& message, const std::vector<GeoId>& of)
    {
        std::vector<ModelMessage::GeoChangedType> types;
        for (const GeoId& id : of) {
            const auto it = message.geo_change_map().find(id);
            if (it != message.geo_change_map().end())
                types.push_back(it->second);
        }
        return types;
    }

    edit_test::ModelDocument document;
    std::vector<GeoId> ids;
};

// Cancels its run at the second target, after the first was changed.
class CancellingRealCommand : public ChangeObjectRealAttributeCommand
{
public:
    using ChangeObjectRealAttributeCommand::ChangeObjectRealAttributeCommand;

protected:
    void process_geo(const GeoId& id) override
    {
        if (++m_seen == 2)
            throw nquarex::housekeeping::CancelCommandException(1028, QObject::tr("cancelled"), __FILE__, __LINE__);
        ChangeObjectRealAttributeCommand::process_geo(id);
    }

private:
    int m_seen = 0;
};

} // namespace

TEST_F(ObjectAttributeCommandTest, ABooleanTheGeoLackedComesAndGoesWithOneMessageEach)
{
    const std::string before = edit_test::dump(model());
    mdl_test::ModelMessageRecorder recorder;
    run(std::make_shared<ChangeObjectBooleanAttributeCommand>(document.id(), AttributeName::ACTIVE, ids[1], true));
    bool active = false;
    ASSERT_TRUE(geo(1)->object_attribute(AttributeName::ACTIVE, active));
    EXPECT_TRUE(active);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(changes(recorder.messages[0], ids), (std::vector {ModelMessage::GeoPropertiesChanged}));

    document.undo();
    EXPECT_EQ(edit_test::dump(model()), before);
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(changes(recorder.messages[1], ids), (std::vector {ModelMessage::GeoPropertiesChanged}));
    document.redo();
    EXPECT_TRUE(geo(1)->object_attribute(AttributeName::ACTIVE, active) && active);
    EXPECT_EQ(recorder.messages.size(), 3u);
}

TEST_F(ObjectAttributeCommandTest, RenamingEmptiesTheSurfaceNameAndUndoGivesItBack)
{
    geo(0)->setSurfaceName("Top Reservoir");
    run(std::make_shared<ChangeObjectTextAttributeCommand>(document.id(), AttributeName::NAME, ids[0], "Horizon A"));
    EXPECT_EQ(geo(0)->name(), "Horizon A");
    EXPECT_EQ(geo(0)->surfaceName(), "");
    document.undo();
    EXPECT_EQ(geo(0)->name(), "g0");
    EXPECT_EQ(geo(0)->surfaceName(), "Top Reservoir");
    document.redo();
    EXPECT_EQ(geo(0)->surfaceName(), "");
}

TEST_F(ObjectAttributeCommandTest, NamesAndDescriptionsOfTheKinds)
{
    const ChangeObjectRealAttributeCommand real(document.id(), AttributeName::POROSITY, ids[0], 0.1, false);
    EXPECT_EQ(real.name(), "Edit " + AttributeRegistry::displayName(AttributeName::POROSITY));
    const std::string g0 = geo(0)->displayName();
    const std::string g1 = geo(1)->displayName();
    const std::string g2 = geo(2)->displayName();
    EXPECT_EQ(real.details().description(), "Change attribute 'Porosity' to 0.1, " + g0);
    const ChangeObjectRealAttributeCommand large(document.id(), AttributeName::POROSITY, ids[0], 1234567.0, false);
    EXPECT_EQ(large.details().description(), "Change attribute 'Porosity' to 1.23457e+06, " + g0);
    const ChangeObjectColorAttributeCommand colour(
        document.id(), AttributeName::COLOUR, ids.begin(), ids.end(), QColor(255, 0, 0));
    EXPECT_EQ(colour.details().description(), "Change attribute 'Colour' to #ff0000, " + g0 + ", " + g1 + ", " + g2);
    const ChangeObjectPatternAttributeCommand pattern(document.id(), AttributeName::PATTERN, ids[2], 12);
    EXPECT_EQ(pattern.details().description(), "Change attribute '" + AttributeName::PATTERN + "' to #12, " + g2);
    const ChangeObjectTextAttributeCommand text(document.id(), AttributeName::NAME, ids[1], "A");
    EXPECT_EQ(text.details().description(), "Change attribute 'Name' to \"A\", " + g1);
    const ChangeObjectTextAttributeCommand multi(document.id(), AttributeName::NAME);
    EXPECT_EQ(multi.details().description(), "Change 'Name' on multiple objects");
    EXPECT_TRUE(multi.empty());
    const ChangeObjectBooleanAttributeCommand boolean(document.id(), AttributeName::ACTIVE, GeoId::build(999), false);
    EXPECT_EQ(boolean.details().description(), "Change attribute 'Active' to false");
}

TEST_F(ObjectAttributeCommandTest, ARealStoresTheNearestFloat)
{
    run(std::make_shared<ChangeObjectRealAttributeCommand>(document.id(), AttributeName::POROSITY, ids[0], 0.1, false));
    float value = 0;
    ASSERT_TRUE(geo(0)->object_attribute(AttributeName::POROSITY, value));
    EXPECT_EQ(value, 0.1f);
}

// The integer value stored under "Age", as text; empty without one.
std::string integerAge(const Model& model, const GeoId& id)
{
    const auto handler = model.findGeo(id)->attributes();
    const int index = handler->registry().property_index(AttributeName::AGE);
    const auto value = std::dynamic_pointer_cast<const attribute::Integer>(handler->object_attribute_ptr(index));
    return value ? value->scalar() : std::string();
}

TEST_F(ObjectAttributeCommandTest, IdenticalStackableEditsMergeIntoOneUndoStep)
{
    struct Case
    {
        const char* what;
        bool firstStacks;
        bool secondStacks;
        bool sameOrder;
        std::size_t entries;
    };
    const Case cases[] = {
        {"same targets, both stack", true, true, true, 1},
        {"other order", true, true, false, 2},
        {"first does not stack", false, true, true, 2},
        {"second does not stack", true, false, true, 2},
    };
    for (const Case& c : cases) {
        edit_test::ModelDocument fresh;
        std::vector<GeoId> targets;
        for (int i = 0; i < 2; ++i) {
            auto g = edit_test::cloudGeo(fresh.model(), "t" + std::to_string(i), 1);
            fresh.model().insert(g);
            targets.push_back(g->id());
        }
        const std::string before = edit_test::dump(fresh.model());
        std::vector<GeoId> second = targets;
        if (!c.sameOrder)
            std::swap(second[0], second[1]);
        CommandManager::instance().insert(std::make_shared<ChangeObjectIntegerAttributeCommand>(
            fresh.id(), AttributeName::AGE, targets.begin(), targets.end(), 5, c.firstStacks));
        auto next = std::make_shared<ChangeObjectIntegerAttributeCommand>(
            fresh.id(), AttributeName::AGE, second.begin(), second.end(), 9, c.secondStacks);
        CommandManager::instance().insert(next);
        EXPECT_EQ(fresh.undoSize(), c.entries) << c.what;
        EXPECT_EQ(integerAge(fresh.model(), targets[0]), "9") << c.what;
        for (std::size_t i = 0; i < c.entries; ++i)
            fresh.undo();
        EXPECT_EQ(edit_test::dump(fresh.model()), before) << c.what;
        if (c.entries == 1) {
            fresh.redo();
            EXPECT_EQ(integerAge(fresh.model(), targets[1]), "9");
        }
    }
}

TEST_F(ObjectAttributeCommandTest, MultiObjectTextGivesEachGeoItsFirstText)
{
    auto command = std::make_shared<ChangeObjectTextAttributeCommand>(document.id(), AttributeName::NAME);
    command->changeGeoAttribute(ids[0], "first");
    command->changeGeoAttribute(ids[1], "second");
    command->changeGeoAttribute(ids[0], "ignored");
    EXPECT_EQ(command->size(), 3u);
    const std::string before = edit_test::dump(model());
    run(command);
    EXPECT_EQ(geo(0)->name(), "first");
    EXPECT_EQ(geo(1)->name(), "second");
    document.undo();
    EXPECT_EQ(edit_test::dump(model()), before);
}

TEST_F(ObjectAttributeCommandTest, AnErasedTargetIsSkippedButAnnounced)
{
    auto command = std::make_shared<ChangeObjectRealAttributeCommand>(
        document.id(), AttributeName::POROSITY, ids.begin(), ids.end(), 0.5, false);
    model().erase(ids[1], nullptr);
    mdl_test::ModelMessageRecorder recorder;
    run(command);
    float value = 0;
    EXPECT_TRUE(geo(0)->object_attribute(AttributeName::POROSITY, value));
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].geo_change_map().size(), 3u);
    document.undo();
    EXPECT_FALSE(geo(0)->object_attribute(AttributeName::POROSITY, value));
}

TEST_F(ObjectAttributeCommandTest, ACancelledRunIsRolledBackUnannouncedAndNotKept)
{
    const std::string before = edit_test::dump(model());
    const std::size_t entries = document.undoSize();
    mdl_test::ModelMessageRecorder recorder;
    run(std::make_shared<CancellingRealCommand>(
        document.id(), AttributeName::POROSITY, ids.begin(), ids.end(), 0.5, false));
    EXPECT_EQ(edit_test::dump(model()), before);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(document.undoSize(), entries);
}
