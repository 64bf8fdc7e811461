#include "model/utilities/AddGeosCommand.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Set.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/ModelTestKinds.h"

#include "housekeeping/CommandManager.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

using namespace nquarex::model;
using nquarex::housekeeping::CommandManager;
using nquarex::model::geo::geo_shapes::GeoVertexCloud;

namespace {

class AddGeosCommandTest : public ::testing::Test
{
protected:
    void SetUp() override { mdl_test::registerModelTestKinds(); }

    std::shared_ptr<Geo> cloud(const std::string& name, int points = 1)
    {
        auto shape = std::make_shared<GeoVertexCloud>();
        for (int i = 0; i < points; ++i)
            shape->addVertex(Point3<double>(i, 2.0 * i, -i));
        auto geo
            = std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
        geo->setName(name);
        return geo;
    }

    // Everything an add, undo or redo may change: the geos with their names
    // and points, and the members of every set.
    std::string dump() const
    {
        std::ostringstream out;
        for (const auto& [id, geo] : model) {
            out << id << ' ' << geo->name();
            if (auto shape = std::dynamic_pointer_cast<const GeoVertexCloud>(geo->shape()))
                out << " v" << shape->numberVertices();
            out << '\n';
        }
        for (const auto& [setId, set] : model.geosets()) {
            out << "set " << setId << ":";
            for (const GeoId& member : *set)
                out << ' ' << member;
            out << '\n';
        }
        return out.str();
    }

    void run(std::shared_ptr<AddGeosCommand> command) { CommandManager::instance().insert(command, false); }

    Model model;
    attr_test::OpenDocument document {model};
};

} // namespace

TEST_F(AddGeosCommandTest, OneMessagePerRunAndUndoRedoRestoreSets)
{
    auto fault = model.geosets().create("F1", Set::FAULT_SET_TYPE, GeoId::null());
    auto command = std::make_shared<AddGeosCommand>(&model, "Create");
    const GeoId a = command->insertGeo(cloud("alpha"), GeoId::null());
    const GeoId b = command->insertGeo(cloud("beta"), GeoId::null());
    const GeoId c = command->insertGeo(cloud("gamma", 3), GeoId::null());
    ASSERT_FALSE(a.isNull());
    fault->insert(b, nullptr);
    const std::string before = dump();

    mdl_test::ModelMessageRecorder recorder;
    run(command);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].geo_change_map(),
        (ModelMessage::GeoChangeMap {{a, ModelMessage::GeoInserted}, {b, ModelMessage::GeoInserted},
            {c, ModelMessage::GeoInserted}}));
    EXPECT_EQ(recorder.messages[0].document_id(), document.id());
    EXPECT_EQ(command->details().description(),
        "insert " + model.findGeo(a)->displayName() + ", " + model.findGeo(b)->displayName() + ", "
            + model.findGeo(c)->displayName());
    EXPECT_EQ(command->size(), 3u);

    CommandManager::instance().undo(document.id());
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[1].geo_change_map(),
        (ModelMessage::GeoChangeMap {{a, ModelMessage::GeoErased}, {b, ModelMessage::GeoErased},
            {c, ModelMessage::GeoErased}}));
    EXPECT_EQ(model.find(a), model.end());
    EXPECT_FALSE(fault->isMember(b));

    CommandManager::instance().redo(document.id());
    ASSERT_EQ(recorder.messages.size(), 3u);
    EXPECT_EQ(recorder.messages[2].geo_change_map().at(b), ModelMessage::GeoInserted);
    EXPECT_TRUE(fault->isMember(b));
    EXPECT_EQ(dump(), before);
}

TEST_F(AddGeosCommandTest, DerivedLinksAreAnnouncedInEveryDoRun)
{
    auto source = cloud("source");
    ASSERT_TRUE(model.insert(source).second);
    auto command = std::make_shared<AddGeosCommand>(&model, "Convert");
    const GeoId derived = command->insertGeo(cloud("derived"), source->id());
    const GeoId plain = command->insertGeo(cloud("plain"), QSet<GeoId>());

    mdl_test::ModelMessageRecorder recorder;
    run(command);
    CommandManager::instance().undo(document.id());
    CommandManager::instance().redo(document.id());
    ASSERT_EQ(recorder.messages.size(), 3u);
    for (std::size_t run : {0u, 2u}) {
        EXPECT_EQ(recorder.messages[run].geo_derived_from(derived), QSet<GeoId>({source->id()}));
        EXPECT_FALSE(recorder.messages[run].geo_derived(plain));
    }
}

TEST_F(AddGeosCommandTest, RefusedAndRepeatedGeosLeaveTheRecordsAlone)
{
    auto present = cloud("present");
    ASSERT_TRUE(model.insert(present).second);
    AddGeosCommand command(&model, "Create");
    EXPECT_TRUE(command.insertGeo(present, GeoId::null()).isNull());
    EXPECT_TRUE(command.insertGeo(std::shared_ptr<Geo>(), GeoId::null()).isNull());
    EXPECT_EQ(command.size(), 0u);

    command.insertGeos(QList<GeoId> {present->id(), GeoId::null(), present->id()});
    EXPECT_EQ(command.size(), 1u);
}

TEST_F(AddGeosCommandTest, AGeoGoneBeforeTheFirstRunIsSkipped)
{
    auto geo = cloud("brief");
    ASSERT_TRUE(model.insert(geo).second);
    auto kept = cloud("kept");
    auto command = std::make_shared<AddGeosCommand>(geo->id(), &model, "Create Guide Line");
    const GeoId keptId = command->insertGeo(kept, GeoId::null());
    model.erase(geo->id(), nullptr);

    mdl_test::ModelMessageRecorder recorder;
    run(command);
    CommandManager::instance().undo(document.id());
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[1].geo_change_map(),
        (ModelMessage::GeoChangeMap {{keptId, ModelMessage::GeoErased}}));
    EXPECT_EQ(command->details().description(), "insert " + kept->displayName());
}

TEST_F(AddGeosCommandTest, ACopyOwnsItsOwnPendingMessage)
{
    auto original = std::make_unique<AddGeosCommand>(&model, "Create");
    original->insertGeo(cloud("one"), GeoId::null());
    auto copy = std::make_shared<AddGeosCommand>(*original);
    // Destroying the original must not take the copy's message with it.
    original.reset();

    mdl_test::ModelMessageRecorder recorder;
    run(copy);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].geo_change_map().size(), 1u);

    AddGeosCommand assigned(&model, "Other");
    assigned = *copy;
    EXPECT_EQ(assigned.size(), 1u);
}

TEST_F(AddGeosCommandTest, RandomAddsWithUndoAndRedoRestoreTheModel)
{
    auto fault = model.geosets().create("F1", Set::FAULT_SET_TYPE, GeoId::null());
    std::mt19937 random(12345);
    // The dump before each command was done; undo must bring it back.
    std::vector<std::string> beforeDone;
    std::vector<std::string> afterDone;
    int undone = 0;
    mdl_test::ModelMessageRecorder recorder;
    for (int step = 0; step < 300; ++step) {
        const int choice = static_cast<int>(random() % 4);
        std::size_t seen = recorder.messages.size();
        if (choice <= 1 || beforeDone.empty()) {
            const std::string before = dump();
            auto command = std::make_shared<AddGeosCommand>(&model, "Create");
            const int count = 1 + static_cast<int>(random() % 3);
            for (int i = 0; i < count; ++i) {
                const GeoId id = command->insertGeo(
                    cloud("g" + std::to_string(step) + "_" + std::to_string(i), 1 + i), GeoId::null());
                if (random() % 2)
                    fault->insert(id, nullptr);
            }
            seen = recorder.messages.size();
            run(command);
            // A new command drops what could be redone.
            beforeDone.resize(beforeDone.size() - static_cast<std::size_t>(undone));
            afterDone.resize(afterDone.size() - static_cast<std::size_t>(undone));
            undone = 0;
            beforeDone.push_back(before);
            afterDone.push_back(dump());
        } else if (choice == 2 && static_cast<int>(beforeDone.size()) > undone) {
            CommandManager::instance().undo(document.id());
            ++undone;
            ASSERT_EQ(dump(), beforeDone[beforeDone.size() - static_cast<std::size_t>(undone)]) << step;
        } else if (choice == 3 && undone > 0) {
            CommandManager::instance().redo(document.id());
            ASSERT_EQ(dump(), afterDone[afterDone.size() - static_cast<std::size_t>(undone)]) << step;
            --undone;
        } else {
            continue;
        }
        EXPECT_EQ(recorder.messages.size(), seen + 1) << step;
    }
}
