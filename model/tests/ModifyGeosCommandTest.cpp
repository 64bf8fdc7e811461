#include "model/utilities/ModifyGeosCommand.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/inc/Set.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/AttributeTestKinds.h"
#include "model/tests/ModelCommandSoakSupport.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/ModelTestKinds.h"
#include "model/utilities/AddGeosCommand.h"
#include "model/utilities/SetSectionCommand.h"

#include "housekeeping/CommandManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/AbstractDocument.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>

using namespace nquarex::model;
using nquarex::housekeeping::CommandManager;
using nquarex::model::geo::geo_shapes::GeoVertexCloud;

namespace {

class ModifyGeosCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mdl_test::registerModelTestKinds();
        porosity = model.attribute_registry().property_index(AttributeName::POROSITY);
        for (int i = 0; i < 3; ++i) {
            auto geo = mdl_test::cloudGeo(model, "g" + std::to_string(i), 2);
            ASSERT_TRUE(model.insert(geo).second);
            ids.push_back(geo->id());
        }
    }

    std::shared_ptr<GeoVertexCloud> cloud(const GeoId& id)
    {
        return std::dynamic_pointer_cast<GeoVertexCloud>(model.findGeo(id)->shape());
    }
    void setPorosity(const GeoId& id, float value)
    {
        model.findGeo(id)->attributes()->set_object_attribute(
            porosity, std::make_shared<attr_test::TestReal>(value));
    }
    void run(std::shared_ptr<nquarex::housekeeping::AbstractCommand> command)
    {
        CommandManager::instance().insert(command, false);
    }
    std::size_t undoSize() const
    {
        return nquarex::housekeeping::DocumentManager::instance()
            .document_from_id(document.id())
            .document_history()
            .undoSize();
    }
    void undo() { CommandManager::instance().undo(document.id()); }
    void redo() { CommandManager::instance().redo(document.id()); }

    Model model;
    attr_test::OpenDocument document {model};
    int porosity = -1;
    std::vector<GeoId> ids;
};

// Answers Ok to the error box of a failed run and keeps its text.
class ErrorBoxAnswer
{
public:
    ErrorBoxAnswer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().toStdString());
                box->accept();
            }
        });
        m_timer.start(5);
    }

    std::vector<std::string> texts;

private:
    QTimer m_timer;
};

} // namespace

TEST_F(ModifyGeosCommandTest, UndoAndRedoAlternateBetweenTheTwoShapes)
{
    const std::string before = mdl_test::canonicalDump(model);
    auto command = std::make_shared<ModifyGeosCommand>(
        model, ids.begin(), ids.begin() + 2, true, false, false, "Move", false);
    EXPECT_EQ(command->size(), 2u);
    cloud(ids[0])->addVertex(Point3<double>(9, 9, 9));
    cloud(ids[1])->clearVertices();
    model.selection()->replace_selection(ids[0], Selection::PART_VERTEX, {1, 2, 3}, true, false);
    const std::string after = mdl_test::canonicalDump(model);

    mdl_test::ModelMessageRecorder recorder;
    run(command);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].geo_change_map(),
        (ModelMessage::GeoChangeMap {{ids[0], ModelMessage::GeoModified}, {ids[1], ModelMessage::GeoModified}}));

    undo();
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[1].geo_change_map().at(ids[1]), ModelMessage::GeoModified);
    // The undone edit added a vertex to ids[0]: its vertex picks are gone.
    EXPECT_EQ(mdl_test::canonicalDump(model), before);

    redo();
    EXPECT_EQ(recorder.messages.size(), 3u);
    EXPECT_EQ(cloud(ids[0])->numberVertices(), 3u);
    EXPECT_EQ(cloud(ids[1])->numberVertices(), 0u);
    undo();
    EXPECT_EQ(mdl_test::canonicalDump(model), before);
    (void)after;
}

TEST_F(ModifyGeosCommandTest, AttributesOnlyLeaveTheShapeAlone)
{
    setPorosity(ids[2], 0.25f);
    auto command = std::make_shared<ModifyGeosCommand>(model, ids[2], false, true, false, "Edit", false);
    setPorosity(ids[2], 0.5f);
    const auto shape = model.findGeo(ids[2])->shape();
    mdl_test::ModelMessageRecorder recorder;
    run(command);
    undo();
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[1].geo_change_map().at(ids[2]), ModelMessage::GeoPropertiesChanged);
    EXPECT_EQ(model.findGeo(ids[2])->shape(), shape);
    EXPECT_FLOAT_EQ(model.findGeo(ids[2])->attributes()->object_attribute<attr_test::TestReal>(porosity).value,
        0.25f);
}

TEST_F(ModifyGeosCommandTest, IdenticalEditsMergeIntoOneUndoStep)
{
    struct Case
    {
        const char* name;
        std::vector<GeoId> geos;
        bool shape;
        bool attributes;
        bool merges;
    };
    const std::vector<Case> cases {
        {"Move", {ids[0], ids[1]}, true, false, true},
        {"Move", {ids[0], ids[1]}, true, true, true},
        {"Move", {ids[1], ids[0]}, true, false, false},
        {"Shift", {ids[0], ids[1]}, true, false, false},
        {"Move", {ids[0], ids[1]}, false, true, false},
    };
    for (const Case& c : cases) {
        const std::string before = mdl_test::canonicalDump(model);
        // Remembered one by one, as editing tools do.
        auto first = std::make_shared<ModifyGeosCommand>(model, true, false, false, "Move", true);
        first->rememberGeo(ids[0]);
        first->rememberGeo(ids[1]);
        cloud(ids[0])->addVertex(Point3<double>(1, 1, 1));
        run(first);
        const std::size_t entries = undoSize();
        auto second = std::make_shared<ModifyGeosCommand>(
            model, c.geos.begin(), c.geos.end(), c.shape, c.attributes, false, c.name, true);
        cloud(ids[0])->addVertex(Point3<double>(2, 2, 2));
        setPorosity(ids[1], 0.75f);
        run(second);
        EXPECT_EQ(undoSize(), c.merges ? entries : entries + 1) << c.name;
        undo();
        if (!c.merges)
            undo();
        // One undo step covers both edits when merged (shape edits only are
        // remembered by a shape-only command: porosity is left to compare).
        EXPECT_EQ(cloud(ids[0])->numberVertices(), 2u) << c.name;
        model.findGeo(ids[1])->attributes()->remove_object_attribute(porosity);
        EXPECT_EQ(mdl_test::canonicalDump(model), before) << c.name;
    }
}

TEST_F(ModifyGeosCommandTest, RollBackRestoresTheNewestSnapshotSilently)
{
    ModifyGeosCommand command(model, true, false, false, "Edit", false);
    EXPECT_FALSE(command.rollBackChangesToGeo(model.findGeo(ids[0])));
    command.rememberGeo(ids[0]);
    cloud(ids[0])->addVertex(Point3<double>(5, 5, 5));
    command.rememberGeo(ids[0]);
    cloud(ids[0])->addVertex(Point3<double>(6, 6, 6));
    mdl_test::ModelMessageRecorder recorder;
    EXPECT_TRUE(command.rollBackChangesToGeo(model.findGeo(ids[0])));
    EXPECT_EQ(cloud(ids[0])->numberVertices(), 3u);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(command.modifiedGeoIDs(), (std::vector<GeoId> {ids[0], ids[0]}));

    std::vector<GeoId> none;
    EXPECT_TRUE(ModifyGeosCommand(model, none.cbegin(), none.cend(), true, true, true, "E", false).empty());
}

TEST_F(ModifyGeosCommandTest, ARefusedWholeGeoExchangeFailsTheRunBeforeChangingAnything)
{
    // A geo without a shape is remembered whole.
    auto bare = std::make_shared<Geo>(&model.attribute_registry());
    bare->setName("bare");
    ASSERT_TRUE(model.insert(bare).second);
    auto command = std::make_shared<ModifyGeosCommand>(model, bare->id(), true, false, false, "Edit", false);
    // The geo is then replaced by one of another kind under the same id.
    std::shared_ptr<Geo> other = mdl_test::cloudGeo(model, "other", 1);
    model.erase(bare->id(), nullptr);
    other->setId(bare->id());
    ASSERT_TRUE(model.insert(other, nullptr, true).second);

    const std::size_t entries = undoSize();
    const std::string before = mdl_test::canonicalDump(model);
    ErrorBoxAnswer answer;
    run(command);
    ASSERT_EQ(answer.texts.size(), 1u);
    EXPECT_NE(answer.texts[0].find("cannot be restored"), std::string::npos);
    EXPECT_EQ(undoSize(), entries);
    EXPECT_EQ(mdl_test::canonicalDump(model), before);
    EXPECT_EQ(model.findGeo(bare->id()), other);
}

TEST_F(ModifyGeosCommandTest, SoakOfAddsEditsSectionsUndoAndRedo)
{
    const std::vector<GeoId> sections {model.geosets().create("S1", Set::SECTION_SET_TYPE, GeoId::null())->id(),
        model.geosets().create("S2", Set::SECTION_SET_TYPE, GeoId::null())->id(), GeoId::null()};
    std::mt19937 random(4242);
    mdl_test::ModelMessageRecorder recorder;
    std::vector<std::string> beforeDone;
    std::vector<std::string> afterDone;
    int undone = 0;
    int step = 0;
    for (int round = 0; round < 400; ++round) {
        const int choice = static_cast<int>(random() % 6);
        if (choice <= 2 || beforeDone.empty()) {
            const std::string before = mdl_test::canonicalDump(model);
            std::shared_ptr<nquarex::housekeeping::AbstractCommand> command;
            if (choice == 0) {
                auto add = std::make_shared<AddGeosCommand>(&model, "Create");
                add->insertGeo(mdl_test::cloudGeo(model, "n" + std::to_string(round), 1 + round % 3), GeoId::null());
                command = add;
            } else {
                std::vector<GeoId> all(model.id_begin(), model.id_end());
                std::vector<GeoId> picked;
                for (const GeoId& id : all)
                    if (random() % 3 == 0)
                        picked.push_back(id);
                if (picked.empty())
                    picked.push_back(all[random() % all.size()]);
                if (choice == 2) {
                    auto assign = std::make_shared<mdl_utilities::SetSectionCommand>(
                        model, sections[random() % sections.size()]);
                    for (const GeoId& id : picked)
                        assign->rememberGeo(id);
                    command = assign;
                } else {
                    auto modify = std::make_shared<ModifyGeosCommand>(
                        model, picked.begin(), picked.end(), true, true, false, "Edit", false);
                    for (const GeoId& id : picked) {
                        if (random() % 2)
                            cloud(id)->addVertex(Point3<double>(round, id.getId(), 1));
                        else
                            setPorosity(id, static_cast<float>(round) / 10.0f);
                    }
                    command = modify;
                }
            }
            const std::size_t seen = recorder.messages.size();
            run(command);
            ASSERT_EQ(recorder.messages.size(), seen + 1) << round;
            beforeDone.resize(beforeDone.size() - static_cast<std::size_t>(undone));
            afterDone.resize(afterDone.size() - static_cast<std::size_t>(undone));
            undone = 0;
            beforeDone.push_back(before);
            afterDone.push_back(mdl_test::canonicalDump(model));
        } else if ((choice == 3 || choice == 4) && static_cast<int>(beforeDone.size()) > undone) {
            const std::size_t seen = recorder.messages.size();
            undo();
            ++undone;
            ASSERT_EQ(recorder.messages.size(), seen + 1) << round;
            ASSERT_EQ(mdl_test::canonicalDump(model), beforeDone[beforeDone.size() - undone]) << round;
        } else if (choice == 5 && undone > 0) {
            const std::size_t seen = recorder.messages.size();
            redo();
            ASSERT_EQ(recorder.messages.size(), seen + 1) << round;
            ASSERT_EQ(mdl_test::canonicalDump(model), afterDone[afterDone.size() - undone]) << round;
            --undone;
        }
        ++step;
    }
    EXPECT_GT(step, 0);
}
