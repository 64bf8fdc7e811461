#include "model/utilities/SetAddCommand.h"
#include "model/utilities/SetChangeParentCommand.h"
#include "model/utilities/SetMoveChildrenCommand.h"

#include "housekeeping/CommandManager.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Set.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/edit/EditTestSupport.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::mdl_utilities;
using nquarex::housekeeping::CommandManager;

namespace {

std::vector<GeoId> idsOf(const std::vector<std::shared_ptr<Set>>& sets)
{
    std::vector<GeoId> ids;
    for (const auto& set : sets)
        ids.push_back(set->id());
    return ids;
}

int orderOf(const Set& set)
{
    int order = -1;
    set.getChildIndexOrder(order);
    return order;
}

} // namespace

TEST(SectionTreeCommandsTest, ReParentingAndMovingChildrenUndo)
{
    edit_test::ModelDocument document;
    Model& model = document.model();
    auto parent = model.geosets().create("P", Set::SECTION_SET_TYPE, GeoId::null());
    std::vector<std::shared_ptr<Set>> children;
    for (int i = 0; i < 3; ++i) {
        auto child = model.geosets().create("C" + std::to_string(i), Set::SECTION_SET_TYPE, parent->id());
        child->setChildIndexOrder(i);
        children.push_back(child);
    }
    auto loose = model.geosets().create("L", Set::SECTION_SET_TYPE, GeoId::null());
    parent->setChildIndexOrder(0);
    loose->setChildIndexOrder(1);
    ASSERT_EQ(idsOf(model.topLevelSectionSets()), (std::vector<GeoId> {parent->id(), loose->id()}));

    // Up swaps C2 with the sibling of order 1 and renumbers by position.
    CommandManager::instance().insert(
        std::make_shared<SetMoveChildrenCommand>(model, parent->id(), children[2]->id(), true));
    EXPECT_EQ(idsOf(parent->childSets()), (std::vector<GeoId> {children[0]->id(), children[2]->id(), children[1]->id()}));
    EXPECT_EQ(orderOf(*children[2]), 1);
    EXPECT_EQ(orderOf(*children[1]), 2);
    document.undo();
    EXPECT_EQ(idsOf(parent->childSets()), (std::vector<GeoId> {children[0]->id(), children[1]->id(), children[2]->id()}));

    // The loose top-level section goes under P as its last child, and back.
    mdl_test::ModelMessageRecorder recorder;
    auto move = std::make_shared<SetChangeParentCommand>(model, loose->id(), parent->id(), -1, false);
    EXPECT_EQ(move->details().description(), "\"n/a\" to \"P\" for \"L\"");
    CommandManager::instance().insert(move);
    EXPECT_EQ(loose->parentSetId(), parent->id());
    EXPECT_EQ(parent->childSets().back()->id(), loose->id());
    EXPECT_EQ(orderOf(*loose), 3);
    EXPECT_EQ(idsOf(model.topLevelSectionSets()), (std::vector<GeoId> {parent->id()}));
    ASSERT_FALSE(recorder.messages.empty());
    EXPECT_EQ(recorder.messages.back().set_change_map().at(loose->id()), ModelMessage::SetChanged);
    document.undo();
    EXPECT_EQ(loose->parentSetId(), GeoId::null());
    EXPECT_EQ(idsOf(model.topLevelSectionSets()), (std::vector<GeoId> {parent->id(), loose->id()}));
    EXPECT_EQ(orderOf(*loose), 1);
    EXPECT_EQ(parent->childSets().size(), 3u);
}

TEST(SectionTreeCommandsTest, ACreatedTopLevelSectionComesBackToItsPlace)
{
    edit_test::ModelDocument document;
    Model& model = document.model();
    auto first = model.geosets().create("A", Set::SECTION_SET_TYPE, GeoId::null());
    auto second = model.geosets().create("B", Set::SECTION_SET_TYPE, GeoId::null());
    first->setChildIndexOrder(0);
    second->setChildIndexOrder(1);
    auto add = std::make_shared<SetAddCommand>(model, "N", Set::SECTION_SET_TYPE);
    CommandManager::instance().insert(add);
    const std::shared_ptr<Set> created = add->createdSet();
    ASSERT_TRUE(created);
    // Where the product's handler links a new section is its own affair; the
    // command must give it the same place again after undo and redo.
    const std::vector<GeoId> placed = idsOf(model.topLevelSectionSets());
    document.undo();
    EXPECT_EQ(idsOf(model.topLevelSectionSets()), (std::vector<GeoId> {first->id(), second->id()}));
    document.redo();
    EXPECT_EQ(idsOf(model.topLevelSectionSets()), placed);
    EXPECT_EQ(orderOf(*first), 0);
    EXPECT_EQ(orderOf(*second), 1);
}
