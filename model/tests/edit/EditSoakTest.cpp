#include "model/tests/edit/EditTestSupport.h"

#include "housekeeping/CommandManager.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeName.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Set.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/utilities/AddGeosCommand.h"
#include "model/utilities/ModifyGeosCommand.h"
#include "model/utilities/ObjectAttributeCommand.h"
#include "model/utilities/ReplaceGeosCommand.h"
#include "model/utilities/SetAddCommand.h"
#include "model/utilities/SetDeleteCommand.h"
#include "model/utilities/SetEditItemReplaceCommand.h"
#include "model/utilities/SetEditRenameCommand.h"
#include "model/utilities/SetSectionCommand.h"

#include <gtest/gtest.h>

#include <random>

using namespace nquarex::model;
using namespace nquarex::model::mdl_utilities;
using nquarex::housekeeping::AbstractCommand;
using nquarex::housekeeping::CommandManager;

// Random adds, replacements, in-place edits, section assignments, attribute
// edits and set edits, with undo and redo interleaved: every run announces exactly one model message,
// every undo gives back the state from before the matching do and every
// redo the state after it, and repeated stackable edits merge.
class EditSoakTest : public ::testing::TestWithParam<unsigned>
{
};

TEST_P(EditSoakTest, MixedCommandsUndoAndRedoToTheSameStates)
{
    edit_test::ModelDocument document;
    Model& model = document.model();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(model.insert(edit_test::cloudGeo(model, "g" + std::to_string(i), 2)).second);
    const std::vector<GeoId> sections {model.geosets().create("S1", Set::SECTION_SET_TYPE, GeoId::null())->id(),
        model.geosets().create("S2", Set::SECTION_SET_TYPE, GeoId::null())->id(), GeoId::null()};

    std::mt19937 random(GetParam());
    mdl_test::ModelMessageRecorder recorder;
    std::vector<std::string> beforeDone;
    std::vector<std::string> afterDone;
    std::vector<std::string> names;
    std::vector<GeoId> lastRealTargets;
    std::size_t undone = 0;
    int merges = 0;
    int undos = 0;
    int redos = 0;
    for (int round = 0; round < 1000; ++round) {
        const int choice = static_cast<int>(random() % 13);
        if (choice <= 9 || beforeDone.empty()) {
            const std::string before = edit_test::dump(model);
            std::vector<GeoId> all(model.id_begin(), model.id_end());
            std::vector<GeoId> picked;
            for (const GeoId& id : all)
                if (random() % 3 == 0)
                    picked.push_back(id);
            if (picked.empty() && !all.empty())
                picked.push_back(all[random() % all.size()]);
            std::shared_ptr<AbstractCommand> command;
            bool stackableReal = false;
            if (choice == 0 || all.empty()) {
                if (all.empty() || random() % 2) {
                    auto add = std::make_shared<AddGeosCommand>(&model, "Create");
                    add->insertGeo(
                        edit_test::cloudGeo(model, "n" + std::to_string(round), 1 + round % 3), GeoId::null());
                    command = add;
                } else {
                    auto replace = std::make_shared<ReplaceGeosCommand>(&model, "Split");
                    replace->replaceOneWithMany(picked.front(),
                        {edit_test::cloudGeo(model, "p" + std::to_string(round), 1),
                            edit_test::cloudGeo(model, "q" + std::to_string(round), 2)});
                    command = replace;
                }
            } else if (choice == 1) {
                auto modify = std::make_shared<ModifyGeosCommand>(
                    model, picked.begin(), picked.end(), true, true, false, "Edit", false);
                for (const GeoId& id : picked) {
                    auto shape
                        = std::dynamic_pointer_cast<geo::geo_shapes::GeoVertexCloud>(model.findGeo(id)->shape());
                    if (random() % 2)
                        shape->addVertex(Point3<double>(round, static_cast<double>(id.getId()), 1));
                    else
                        model.findGeo(id)->set_object_attribute(AttributeName::POROSITY, static_cast<float>(round));
                }
                command = modify;
            } else if (choice == 2) {
                auto assign = std::make_shared<SetSectionCommand>(model, sections[random() % sections.size()]);
                for (const GeoId& id : picked)
                    assign->rememberGeo(id);
                command = assign;
            } else if (choice == 3 || choice == 4) {
                // Often the same targets as the last real edit, so that runs
                // of edits merge.
                const std::vector<GeoId>& targets
                    = !lastRealTargets.empty() && random() % 4 != 0 ? lastRealTargets : picked;
                command = std::make_shared<ChangeObjectRealAttributeCommand>(
                    document.id(), AttributeName::POROSITY, targets.begin(), targets.end(), round / 8.0, true);
                lastRealTargets = targets;
                stackableReal = true;
            } else if (choice == 5) {
                command = std::make_shared<ChangeObjectBooleanAttributeCommand>(
                    document.id(), AttributeName::ACTIVE, picked.begin(), picked.end(), round % 2 == 0);
            } else if (choice == 6) {
                const std::string& attribute = random() % 3 ? AttributeName::NAME : AttributeName::HORIZON;
                auto rename = std::make_shared<ChangeObjectTextAttributeCommand>(document.id(), attribute);
                for (const GeoId& id : picked)
                    rename->changeGeoAttribute(id, "r" + std::to_string(round));
                command = rename;
            } else {
                std::vector<GeoId> editable;
                for (const auto& [setId, set] : model.geosets())
                    if (set->type() != Set::SECTION_SET_TYPE)
                        editable.push_back(setId);
                if (choice == 7 || editable.empty()) {
                    command = std::make_shared<SetAddCommand>(model, "H" + std::to_string(random() % 4),
                        random() % 2 ? Set::HORIZON_SET_TYPE : std::string("Surface"), QColor(), picked);
                } else {
                    const GeoId set = editable[random() % editable.size()];
                    if (choice == 9)
                        command = std::make_shared<SetEditRenameCommand>(model, set, "R" + std::to_string(round));
                    else if (random() % 2)
                        command = std::make_shared<SetDeleteCommand>(model, set);
                    else
                        command = std::make_shared<SetEditItemReplaceCommand>(model, set, picked);
                }
            }
            if (!stackableReal)
                lastRealTargets.clear();
            const std::size_t seen = recorder.messages.size();
            const std::size_t entries = document.undoSize();
            CommandManager::instance().insert(command, false);
            ASSERT_EQ(recorder.messages.size(), seen + 1) << round;
            beforeDone.resize(beforeDone.size() - undone);
            afterDone.resize(afterDone.size() - undone);
            names.resize(names.size() - undone);
            undone = 0;
            if (document.undoSize() == entries) {
                // Merged into the command on top: its undo goes back to the
                // state before the first of the run.
                ++merges;
                afterDone.back() = edit_test::dump(model);
            } else {
                ASSERT_EQ(document.undoSize(), entries + 1) << round;
                beforeDone.push_back(before);
                afterDone.push_back(edit_test::dump(model));
                names.push_back(command->name() + " " + command->details().description());
            }
        } else if ((choice == 10 || undone == 0) && beforeDone.size() > undone) {
            const std::size_t seen = recorder.messages.size();
            document.undo();
            ++undone;
            ++undos;
            lastRealTargets.clear();
            ASSERT_EQ(recorder.messages.size(), seen + 1) << round;
            ASSERT_EQ(edit_test::dump(model), beforeDone[beforeDone.size() - undone])
                << round << ' ' << names[names.size() - undone];
        } else if (choice >= 11 && undone > 0) {
            const std::size_t seen = recorder.messages.size();
            document.redo();
            ++redos;
            lastRealTargets.clear();
            ASSERT_EQ(recorder.messages.size(), seen + 1) << round;
            ASSERT_EQ(edit_test::dump(model), afterDone[afterDone.size() - undone])
                << round << ' ' << names[names.size() - undone];
            --undone;
        }
    }
    EXPECT_GT(merges, 10);
    EXPECT_GT(undos, 100);
    EXPECT_GT(redos, 15);
    EXPECT_EQ(document.undoSize(), beforeDone.size() - undone);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditSoakTest, ::testing::Values(20261218u, 1u, 7u, 4242u, 99991u));
