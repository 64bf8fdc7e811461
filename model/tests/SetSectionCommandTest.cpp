#include "model/utilities/SetSectionCommand.h"

#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/ModelCommandSoakSupport.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/ModelTestKinds.h"

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/DocumentManager.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace nquarex::model;
using nquarex::housekeeping::CommandManager;
using nquarex::model::mdl_utilities::SetSectionCommand;

namespace {

class SetSectionCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mdl_test::registerModelTestKinds();
        a = model.geosets().create("A", Set::SECTION_SET_TYPE, GeoId::null());
        b = model.geosets().create("B", Set::SECTION_SET_TYPE, GeoId::null());
        auto geo = mdl_test::cloudGeo(model, "G1", 1);
        ASSERT_TRUE(model.insert(geo).second);
        g1 = geo->id();
        geo = mdl_test::cloudGeo(model, "G2", 1);
        ASSERT_TRUE(model.insert(geo).second);
        g2 = geo->id();
        a->insert(g1, nullptr);
        model.findGeo(g1)->set_object_attribute(AttributeName::SECTION, std::string("A"));
    }

    std::string sectionOf(const GeoId& id)
    {
        std::string name;
        return model.findGeo(id)->object_attribute(AttributeName::SECTION, name) ? name : "<none>";
    }
    void run(std::shared_ptr<SetSectionCommand> command) { CommandManager::instance().insert(command, false); }
    void undo() { CommandManager::instance().undo(document.id()); }
    std::size_t undoSize()
    {
        return nquarex::housekeeping::DocumentManager::instance()
            .document_from_id(document.id())
            .document_history()
            .undoSize();
    }

    Model model;
    attr_test::OpenDocument document {model};
    std::shared_ptr<Set> a;
    std::shared_ptr<Set> b;
    GeoId g1;
    GeoId g2;
};

} // namespace

TEST_F(SetSectionCommandTest, MovesGeosBetweenSectionsAndBack)
{
    auto command = std::make_shared<SetSectionCommand>(model, b->id(), g1);
    command->rememberGeo(g2);
    command->rememberGeo(g1);
    EXPECT_EQ(command->size(), 2u);
    EXPECT_EQ(command->details().description(),
        "\"B\", " + model.findGeo(g1)->displayName() + ", " + model.findGeo(g2)->displayName());

    mdl_test::ModelMessageRecorder recorder;
    run(command);
    EXPECT_TRUE(b->isMember(g1));
    EXPECT_FALSE(a->isMember(g1));
    EXPECT_EQ(sectionOf(g1), "B");
    EXPECT_EQ(sectionOf(g2), "B");
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].geo_change_map().at(g2), ModelMessage::GeoPropertiesChanged);
    EXPECT_EQ(recorder.messages[0].set_change_map().count(b->id()), 1u);

    undo();
    EXPECT_TRUE(a->isMember(g1));
    EXPECT_FALSE(b->isMember(g1));
    EXPECT_FALSE(b->isMember(g2));
    EXPECT_EQ(sectionOf(g1), "A");
    EXPECT_EQ(sectionOf(g2), "<none>");
    EXPECT_EQ(recorder.messages.size(), 2u);
}

TEST_F(SetSectionCommandTest, TheNullSectionTakesGeosOutOfTheirSection)
{
    run(std::make_shared<SetSectionCommand>(model, GeoId::null(), g1));
    EXPECT_FALSE(a->isMember(g1));
    EXPECT_EQ(sectionOf(g1), "<none>");
    undo();
    EXPECT_TRUE(a->isMember(g1));
    EXPECT_EQ(sectionOf(g1), "A");
}

TEST_F(SetSectionCommandTest, ATargetThatNamesNoSetIsRefusedBeforeAnyChange)
{
    auto command = std::make_shared<SetSectionCommand>(model, GeoId::build(9999), g1);
    const std::string before = mdl_test::canonicalDump(model);
    const std::size_t entries = undoSize();
    std::vector<std::string> boxes;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.push_back(box->text().toStdString());
            box->accept();
        }
    });
    answer.start(5);
    mdl_test::ModelMessageRecorder recorder;
    run(command);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(a->isMember(g1));
    EXPECT_EQ(sectionOf(g1), "A");
    EXPECT_EQ(mdl_test::canonicalDump(model), before);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(undoSize(), entries);
}
