#include "model/utilities/CubeDeleteCommand.h"

#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"
#include "model/tests/AttributeModelFixture.h"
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
using nquarex::model::mdl_utilities::CubeDeleteCommand;

namespace {

class CubeDeleteCommandTest : public ::testing::Test
{
protected:
    void SetUp() override { mdl_test::registerModelTestKinds(); }

    std::size_t undoSize()
    {
        return nquarex::housekeeping::DocumentManager::instance()
            .document_from_id(document.id())
            .document_history()
            .undoSize();
    }

    Model model;
    attr_test::OpenDocument document {model};
};

} // namespace

TEST_F(CubeDeleteCommandTest, DeletesCubesAndGivesTheSameObjectsBack)
{
    auto first = model.seismic_cubes().create("North", "User Defined Set", GeoId::null());
    auto second = model.seismic_cubes().create("South", "User Defined Set", GeoId::null());
    auto command = std::make_shared<CubeDeleteCommand>(
        document.id(), model, std::vector<GeoId> {second->id(), GeoId::build(9999), first->id()});
    EXPECT_EQ(command->details().description(), "\"North\", \"South\"");

    mdl_test::ModelMessageRecorder recorder;
    CommandManager::instance().insert(command, false);
    EXPECT_EQ(model.seismic_cubes().find(first->id()), nullptr);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].set_change_map(),
        (ModelMessage::SetChangeMap {{first->id(), ModelMessage::CubeErased}, {second->id(), ModelMessage::CubeErased}}));

    CommandManager::instance().undo(document.id());
    EXPECT_EQ(model.seismic_cubes().find(first->id()), first);
    EXPECT_EQ(model.seismic_cubes().find(second->id()), second);
    EXPECT_EQ(recorder.messages[1].set_change_map().at(first->id()), ModelMessage::CubeAdded);

    CommandManager::instance().redo(document.id());
    EXPECT_EQ(model.seismic_cubes().find(second->id()), nullptr);
}

TEST_F(CubeDeleteCommandTest, ACommandWithNoCubeToDeleteFailsInsteadOfEnteringTheHistory)
{
    auto command = std::make_shared<CubeDeleteCommand>(document.id(), model, GeoId::build(9999));
    EXPECT_EQ(command->details().description(), "");
    std::vector<std::string> boxes;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.push_back(box->text().toStdString());
            box->accept();
        }
    });
    answer.start(5);
    const std::size_t entries = undoSize();
    mdl_test::ModelMessageRecorder recorder;
    CommandManager::instance().insert(command, false);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(undoSize(), entries);
    EXPECT_TRUE(recorder.messages.empty());
}
