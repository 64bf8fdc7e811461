#include "model/utilities/GuideLineSetAddCommand.h"
#include "model/utilities/GuideLineSetDeleteCommand.h"
#include "model/utilities/GuideLineSetEditItemAddCommand.h"
#include "model/utilities/GuideLineSetEditItemRemoveCommand.h"
#include "model/utilities/GuideLineSetEditItemReplaceCommand.h"
#include "model/utilities/GuideLineSetEditRenameCommand.h"
#include "model/utilities/SetAddCommand.h"
#include "model/utilities/SetDeleteCommand.h"
#include "model/utilities/SetEditColorCommand.h"
#include "model/utilities/SetEditItemAddCommand.h"
#include "model/utilities/SetEditItemReplaceCommand.h"
#include "model/utilities/SetEditRenameCommand.h"

#include "housekeeping/CommandManager.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/GuideLineHandler.h"
#include "model/inc/Set.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/edit/EditTestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::mdl_utilities;
using nquarex::housekeeping::CommandManager;

namespace {

class SetCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i) {
            auto geo = edit_test::cloudGeo(model(), "g" + std::to_string(i), 1);
            ASSERT_TRUE(model().insert(geo).second);
            ids.push_back(geo->id());
        }
    }
    Model& model() { return document.model(); }
    void run(std::shared_ptr<nquarex::housekeeping::AbstractCommand> command)
    {
        CommandManager::instance().insert(command, false);
    }
    std::shared_ptr<Set> makeSet(const std::string& name, const std::string& type, std::vector<GeoId> members)
    {
        auto set = model().geosets().create(name, type, GeoId::null());
        for (const GeoId& id : members)
            set->insert(id, nullptr);
        return set;
    }

    edit_test::ModelDocument document;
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

TEST_F(SetCommandsTest, AddingToAnExistingSetReusesItAndUndoTakesOutOnlyTheAdded)
{
    auto existing = makeSet("H1", Set::HORIZON_SET_TYPE, {ids[0]});
    const std::size_t sets = model().geosets().size();
    auto add = std::make_shared<SetAddCommand>(
        model(), "H1", Set::HORIZON_SET_TYPE, QColor(Qt::red), std::vector<GeoId> {ids[0], ids[1]});
    run(add);
    EXPECT_EQ(model().geosets().size(), sets);
    EXPECT_EQ(add->createdSet(), existing);
    EXPECT_EQ(existing->getMembers(), (std::set<GeoId> {ids[0], ids[1]}));
    document.undo();
    EXPECT_EQ(model().geosets().find(existing->id()), existing);
    EXPECT_EQ(existing->getMembers(), (std::set<GeoId> {ids[0]}));
    document.redo();
    EXPECT_EQ(existing->getMembers(), (std::set<GeoId> {ids[0], ids[1]}));
}

TEST_F(SetCommandsTest, ACreatedSetGetsAUniqueNameAndComesBackAsTheSameObject)
{
    makeSet("Top", Set::SECTION_SET_TYPE, {});
    int calls = 0;
    GeoId called;
    auto add = std::make_shared<SetAddCommand>(
        model(), "Top", Set::HORIZON_SET_TYPE, QColor(), std::vector<GeoId> {ids[2], ids[3]});
    add->addCallBack([&](const GeoId& id) {
        ++calls;
        called = id;
    });
    run(add);
    const std::shared_ptr<Set> created = add->createdSet();
    ASSERT_TRUE(created);
    EXPECT_NE(created->name(), "Top");
    EXPECT_EQ(called, created->id());
    EXPECT_EQ(created->color(), model().findGeo(ids[2])->color());
    document.undo();
    EXPECT_FALSE(model().geosets().find(created->id()));
    document.redo();
    EXPECT_EQ(model().geosets().find(created->id()), created);
    EXPECT_EQ(created->getMembers(), (std::set<GeoId> {ids[2], ids[3]}));
    EXPECT_EQ(calls, 1);
}

TEST_F(SetCommandsTest, DeletingSurfaceSetsClearsAndUndoRestoresSurfaceNames)
{
    auto surface = makeSet("Base", "Surface", {ids[0], ids[1]});
    for (const GeoId& id : {ids[0], ids[1]})
        model().findGeo(id)->setSurfaceName("Base");
    auto remove = std::make_shared<SetDeleteCommand>(model(), std::vector<GeoId> {surface->id(), GeoId::build(777)});
    EXPECT_EQ(remove->details().description(), "\"Base\"");
    run(remove);
    EXPECT_FALSE(model().geosets().find(surface->id()));
    EXPECT_EQ(model().findGeo(ids[0])->surfaceName(), "");
    document.undo();
    EXPECT_EQ(model().geosets().find(surface->id()), surface);
    EXPECT_EQ(model().findGeo(ids[1])->surfaceName(), "Base");
    EXPECT_EQ(SetDeleteCommand(model(), std::vector<GeoId> {}).size(), 0u);
}

TEST_F(SetCommandsTest, RecolourAndRename)
{
    auto surface = makeSet("Old", "Surface", {ids[0], ids[1]});
    surface->setColor(Qt::green);
    model().findGeo(ids[0])->setSurfaceName("Old");
    // A member of several surface sets may show another set's name.
    model().findGeo(ids[1])->setSurfaceName("Other");
    mdl_test::ModelMessageRecorder recorder;
    run(std::make_shared<SetEditColorCommand>(model(), surface->id(), QColor()));
    EXPECT_EQ(surface->color(), QColor(Qt::green));
    EXPECT_TRUE(recorder.messages.empty());

    auto recolour = std::make_shared<SetEditColorCommand>(model(), surface->id(), QColor(Qt::blue));
    EXPECT_EQ(recolour->details().description(), "#00ff00 to #0000ff for \"Old\"");
    run(recolour);
    EXPECT_EQ(surface->color(), QColor(Qt::blue));
    document.undo();
    EXPECT_EQ(surface->color(), QColor(Qt::green));

    run(std::make_shared<SetEditRenameCommand>(model(), surface->id(), "New"));
    EXPECT_EQ(surface->name(), "New");
    EXPECT_EQ(model().findGeo(ids[0])->surfaceName(), "New");
    EXPECT_EQ(model().findGeo(ids[1])->surfaceName(), "New");
    document.undo();
    EXPECT_EQ(surface->name(), "Old");
    EXPECT_EQ(model().findGeo(ids[0])->surfaceName(), "Old");
    EXPECT_EQ(model().findGeo(ids[1])->surfaceName(), "Other");
}

TEST_F(SetCommandsTest, ReplacingMembers)
{
    auto set = makeSet("U", Set::USER_DEFINED_SET_TYPE, {ids[0], ids[1]});
    EXPECT_EQ(SetEditItemReplaceCommand(model(), set->id(), std::set<GeoId> {ids[1], ids[0]}).size(), 0u);
    set->setColor(Qt::black);
    auto replace
        = std::make_shared<SetEditItemReplaceCommand>(model(), set->id(), std::vector<GeoId> {ids[3], ids[2]});
    EXPECT_EQ(replace->details().description(), "replace 2 with 2 members in \"U\"");
    run(replace);
    EXPECT_EQ(set->getMembers(), (std::set<GeoId> {ids[2], ids[3]}));
    EXPECT_EQ(set->color(), model().findGeo(ids[2])->color());
    document.undo();
    EXPECT_EQ(set->getMembers(), (std::set<GeoId> {ids[0], ids[1]}));
    document.redo();
    EXPECT_EQ(set->getMembers(), (std::set<GeoId> {ids[2], ids[3]}));
}

TEST_F(SetCommandsTest, AnEditOfASetThatHasGoneFailsAndIsNotKept)
{
    auto set = makeSet("Gone", Set::USER_DEFINED_SET_TYPE, {ids[0]});
    auto replace = std::make_shared<SetEditItemReplaceCommand>(model(), set->id(), std::vector<GeoId> {ids[1]});
    model().geosets().erase(set->id(), nullptr);
    const std::size_t entries = document.undoSize();
    ErrorBoxAnswer answer;
    run(replace);
    EXPECT_EQ(answer.texts.size(), 1u);
    EXPECT_EQ(document.undoSize(), entries);
    EXPECT_EQ(set->getMembers(), (std::set<GeoId> {ids[0]}));
}

TEST_F(SetCommandsTest, GuideLineSetEditsWorkOnTheGuideLineHandler)
{
    auto guides = model().guideLines().create("G", Set::GUIDELINE_SET_TYPE, GeoId::null());
    ASSERT_TRUE(guides);
    guides->insert(ids[4], nullptr);
    const std::size_t ordinary = model().geosets().size();
    mdl_test::ModelMessageRecorder recorder;
    auto add = std::make_shared<GuideLineSetEditItemAddCommand>(
        model(), guides->id(), std::vector<GeoId> {ids[0], ids[1], ids[2]});
    EXPECT_EQ(add->name(), "Edit Set");
    EXPECT_EQ(add->details().description(), "add 3 members to \"G\"");
    run(add);
    EXPECT_EQ(guides->size(), 4u);
    ASSERT_FALSE(recorder.messages.empty());
    EXPECT_EQ(recorder.messages.back().set_change_map().at(guides->id()), ModelMessage::GuideLineSetChanged);
    EXPECT_EQ(model().geosets().size(), ordinary);

    guides->insert(ids[3], nullptr);
    auto remove = std::make_shared<GuideLineSetEditItemRemoveCommand>(model(), guides->id(), std::vector<GeoId> {ids[1]});
    run(remove);
    EXPECT_EQ(guides->size(), 4u);
    EXPECT_FALSE(guides->isMember(ids[1]));
    document.undo();
    EXPECT_EQ(guides->size(), 5u);

    auto empty = std::make_shared<GuideLineSetEditItemReplaceCommand>(model(), guides->id(), std::vector<GeoId> {});
    EXPECT_EQ(empty->details().description(), "replace 5 with 0 members in \"G\"");
    run(empty);
    EXPECT_TRUE(guides->empty());

    auto rename = std::make_shared<GuideLineSetEditRenameCommand>(model(), guides->id(), "H");
    EXPECT_EQ(rename->details().description(), "\"G\" to \"H\"");
    run(rename);
    EXPECT_EQ(guides->name(), "H");
    document.undo();
    EXPECT_EQ(guides->name(), "G");
}

TEST_F(SetCommandsTest, GuideLineSetsAreCreatedAndDeletedInTheGuideLineHandler)
{
    const std::size_t ordinary = model().geosets().size();
    auto add = std::make_shared<GuideLineSetAddCommand>(model(), "Guides", QColor(Qt::cyan), std::vector<GeoId> {ids[0]});
    run(add);
    const std::shared_ptr<Set> created = add->createdSet();
    ASSERT_TRUE(created);
    EXPECT_EQ(model().guideLines().find(created->id()), created);
    EXPECT_EQ(model().geosets().size(), ordinary);
    document.undo();
    EXPECT_FALSE(model().guideLines().find(created->id()));
    document.redo();
    EXPECT_EQ(model().guideLines().find(created->id()), created);

    auto remove = std::make_shared<GuideLineSetDeleteCommand>(model(), std::vector<GeoId> {created->id()});
    EXPECT_EQ(remove->details().description(), "\"Guides\"");
    run(remove);
    EXPECT_FALSE(model().guideLines().find(created->id()));
    document.undo();
    EXPECT_EQ(model().guideLines().find(created->id()), created);
    EXPECT_TRUE(created->isMember(ids[0]));
}

// A seismic cube is recoloured and renamed through the same commands; undo
// gives it its own former colour and name.
TEST_F(SetCommandsTest, RecolouringACubeUndoesToItsOwnColour)
{
    auto cube = model().seismic_cubes().create("Cube", "SegyCube", GeoId::null());
    ASSERT_TRUE(cube);
    cube->setColor(Qt::yellow);
    run(std::make_shared<SetEditColorCommand>(model(), cube->id(), QColor(Qt::magenta)));
    EXPECT_EQ(cube->color(), QColor(Qt::magenta));
    document.undo();
    EXPECT_EQ(cube->color(), QColor(Qt::yellow));
    run(std::make_shared<SetEditRenameCommand>(model(), cube->id(), "Renamed"));
    EXPECT_EQ(cube->name(), "Renamed");
    document.undo();
    EXPECT_EQ(cube->name(), "Cube");
}
