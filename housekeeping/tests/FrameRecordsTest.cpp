// What a copy of the frame's records carries, and the stored setting behind
// each option of the application manager.

#include "housekeeping/AbstractControllerFactory.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ApplicationMessage.h"
#include "housekeeping/CommandDetails.h"
#include "housekeeping/CommandMessage.h"
#include "housekeeping/CompositeCommand.h"
#include "housekeeping/DocumentHistoryMsg.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/FilesInsertMessage.h"
#include "housekeeping/TimerObject.h"
#include "housekeeping/UndoRedoController.h"
#include "housekeeping/gui/AbstractPresentationFactory.h"
#include "housekeeping/gui/TConcreteUiFactory.h"
#include "housekeeping/gui/UndoRedoPresentation.h"
#include "housekeeping/tests/HkTestSupport.h"
#include "housekeeping/tests/MessageRecorder.h"
#include "housekeeping/tests/TestCommands.h"
#include "housekeeping/tests/TestDocuments.h"
#include "utilities/TConcreteFactory.h"

#include <QPixmap>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>

using namespace nquarex::housekeeping;

namespace {

// A command with nothing to do, for copying.
class PlainCommand : public AbstractCommand
{
public:
    PlainCommand(DocumentId document, const std::string& name)
        : AbstractCommand(document, name)
    {
        m_stack_identical = true;
        m_valid_undo = false;
    }
    PlainCommand(const PlainCommand& other) = default;
    PlainCommand& operator=(const PlainCommand& other) = default;

    void rollback() override { }

protected:
    void remember() override { }
    void do_command() override { }
    void undo_command() override { }
};

TEST(FrameRecords, CommandCopiesKeepTheirIdentifierAndEverythingElse)
{
    QPixmap red(8, 8);
    red.fill(Qt::red);
    PlainCommand command(DocumentId::build(5), "Move");
    command.setDescription("two horizons");
    command.setIcon(QIcon(red));
    hk_test::RecordingProgress progress;
    command.setProgress(&progress);

    PlainCommand copy(command);
    PlainCommand assigned(DocumentId::build(9), "Other");
    assigned = command;
    for (const PlainCommand* other : {&copy, &assigned}) {
        EXPECT_EQ(other->id(), command.id()) << "no new identifier is drawn";
        EXPECT_EQ(other->document_id(), DocumentId::build(5));
        EXPECT_EQ(other->name(), "Move");
        EXPECT_EQ(other->details().description(), "two horizons");
        EXPECT_EQ(other->details().icon().cacheKey(), command.details().icon().cacheKey());
        EXPECT_TRUE(other->stackIndenticalCommand());
        EXPECT_FALSE(other->validUndo());
        EXPECT_EQ(other->size(), 1u) << "a plain command stands for one change";
    }
}

TEST(FrameRecords, CompositeCopiesShareTheirChildren)
{
    CompositeCommand composite(DocumentId::build(5), "All", false);
    composite.push_back(std::make_shared<PlainCommand>(DocumentId::build(5), "one"));
    composite.push_back(std::make_shared<PlainCommand>(DocumentId::build(5), "two"));
    const CompositeCommand copy(composite);
    EXPECT_EQ(copy.id(), composite.id());
    EXPECT_EQ(copy.size(), 2u);
    ASSERT_EQ(copy.commands().size(), 2u);
    EXPECT_EQ(copy.commands()[0].first, composite.commands()[0].first) << "shared, not duplicated";
    EXPECT_EQ(copy.commands()[1], composite.commands()[1]);
}

TEST(FrameRecords, RunnableCopiesRunTheirCommand)
{
    hk_test::closeAllDocuments();
    hk_test::TestDocument& document = hk_test::createDocument();
    hk_test::Ledger ledger;
    {
        hk_test::AddCommand command(document.id(), "Add", ledger, 3);
        const std::unique_ptr<AbstractCommand::Execute> execute = command.execute_runnable();
        AbstractCommand::Execute copy(*execute);
        copy.run(false);
        EXPECT_EQ(ledger.value, 3);
        EXPECT_EQ(copy.outcome(), AbstractCommand::Execute::Succeeded);
        const std::unique_ptr<AbstractCommand::UnExecute> unexecute = command.unexecute_runnable();
        AbstractCommand::UnExecute undo(*unexecute);
        undo.run(false);
        EXPECT_EQ(ledger.value, 0);
    }
    hk_test::closeAllDocuments();
}

TEST(FrameRecords, CommandDetailsStartEmptyAndCopyWhole)
{
    const CommandDetails empty;
    EXPECT_EQ(empty.name(), "");
    EXPECT_EQ(empty.description(), "");
    EXPECT_TRUE(empty.icon().isNull());
    QPixmap blue(4, 4);
    blue.fill(Qt::blue);
    const CommandDetails details("Cut", "three wells", QIcon(blue));
    CommandDetails copy = empty;
    copy = details;
    EXPECT_EQ(copy.name(), "Cut");
    EXPECT_EQ(copy.description(), "three wells");
    EXPECT_EQ(copy.icon().cacheKey(), details.icon().cacheKey());
}

TEST(FrameRecords, MessageCopiesCarryTheirFieldsAndAreNotSent)
{
    nquarex::MessageRecorder recorder;
    PlainCommand command(DocumentId::build(5), "Move");

    CommandMessage commandMsg;
    commandMsg.command(&command);
    commandMsg.id(command.id());
    commandMsg.command_type(CommandMessage::Undone);
    commandMsg.document_id(DocumentId::build(5));
    commandMsg.setAsRedoCommand(true);
    CommandMessage commandCopy(commandMsg);
    CommandMessage commandAssigned;
    commandAssigned = commandMsg;
    for (const CommandMessage* msg : {&commandCopy, &commandAssigned}) {
        EXPECT_EQ(msg->id(), command.id());
        EXPECT_EQ(msg->command_type(), CommandMessage::Undone);
        EXPECT_EQ(msg->document_id(), DocumentId::build(5));
        EXPECT_TRUE(msg->isRedoCommand());
    }

    DocumentMessage documentMsg;
    documentMsg.doc_change_type(DocumentMessage::SavedAs);
    documentMsg.id(DocumentId::build(8));
    DocumentMessage documentAssigned;
    documentAssigned = documentMsg;
    EXPECT_EQ(DocumentMessage(documentMsg).doc_change_type(), DocumentMessage::SavedAs);
    EXPECT_EQ(documentAssigned.doc_change_type(), DocumentMessage::SavedAs);
    hk_test::LogWatch log;
    EXPECT_EQ(documentAssigned.id(), DocumentId::build(8));
    EXPECT_FALSE(log.contains("m_id_set")) << "the copy knows its document was set";

    ApplicationMessage applicationMsg;
    applicationMsg.opType(ApplicationMessage::PreferencesChanged);
    ApplicationMessage applicationAssigned;
    applicationAssigned = applicationMsg;
    EXPECT_EQ(ApplicationMessage(applicationMsg).opType(), ApplicationMessage::PreferencesChanged);
    EXPECT_EQ(applicationAssigned.opType(), ApplicationMessage::PreferencesChanged);

    FilesInsertMessage filesMsg;
    std::vector<std::string> files {"file:///a.rkx", "file:///b.quarex"};
    filesMsg.files(files);
    filesMsg.documentId(DocumentId::build(3));
    FilesInsertMessage filesAssigned;
    filesAssigned = filesMsg;
    EXPECT_EQ(filesAssigned.files(), files);
    EXPECT_EQ(filesAssigned.documentId(), DocumentId::build(3));

    DocumentHistoryMsg history;
    DocumentHistoryMsg historyAssigned;
    historyAssigned = history;
    const DocumentHistoryMsg historyCopy(history);
    Q_UNUSED(historyCopy);

    EXPECT_TRUE(recorder.order.empty()) << "copying sends nothing: " << recorder.order;
}

TEST(FrameRecords, TimerCopiesWriteTheirOwnReports)
{
    hk_test::LogWatch log;
    {
        TimerObject timer(QStringLiteral("Copied task"));
        timer.addStep(QStringLiteral("read"));
        TimerObject copy(timer);
        TimerObject assigned(QStringLiteral("Other task"));
        assigned = timer;
        EXPECT_EQ(copy.report().left(17), timer.report().left(17));
    }
    EXPECT_EQ(log.count("Task Copied task ("), 3);
    EXPECT_EQ(log.count("Task Other task"), 0);
}

// Copies of factories, as a library might make by mistake, register nothing
// and unregister nothing.
class CopyableControllerFactory
    : public nquarex::utilities::TConcreteFactory<AbstractControllerFactory, UndoRedoController>
{
public:
    using TConcreteFactory::TConcreteFactory;
};

class CopyablePresentationFactory
    : public gui::TConcreteUiFactory<gui::AbstractPresentationFactory, gui::UndoRedoPresentation>
{
public:
    using TConcreteUiFactory::TConcreteUiFactory;
};

TEST(FrameRecords, FactoryCopiesRegisterNothing)
{
    const CopyableControllerFactory controllers("CopiedController");
    const CopyablePresentationFactory presentations("CopiedPresentation");
    const auto controllerKeys = AbstractControllerFactory::products();
    const auto presentationKeys = gui::AbstractPresentationFactory::products();
    {
        const CopyableControllerFactory controllerCopy(controllers);
        const CopyablePresentationFactory presentationCopy(presentations);
        EXPECT_EQ(AbstractControllerFactory::products(), controllerKeys);
        EXPECT_EQ(gui::AbstractPresentationFactory::products(), presentationKeys);
    }
    EXPECT_EQ(AbstractControllerFactory::products(), controllerKeys) << "the copy's end leaves the original";
    EXPECT_TRUE(AbstractControllerFactory::create("CopiedController"));
    EXPECT_EQ(gui::AbstractPresentationFactory::products(), presentationKeys);
}

// Each option setter stores under its group and key; the getter returns it.
TEST(FrameRecords, OptionSettersStoreUnderTheirGroupAndKey)
{
    ApplicationManager& manager = ApplicationManager::instance();
    struct Case
    {
        const char* key;
        std::function<void()> set;
        std::function<QVariant()> get;
        QVariant expected;
    };
    const std::vector<Case> cases {
        {"viewer_options/animate_jumps", [&] { manager.setAnimateCameraJumps(false); },
            [&] { return manager.animateCameraJumps(); }, false},
        {"application/create_unique_object_names", [&] { manager.setCreateUniqueObjectNames(false); },
            [&] { return manager.createUniqueObjectNames(); }, false},
        {"viewer_options/hq_image_downsample", [&] { manager.setHQDownsample(false); },
            [&] { return manager.hqDownsample(); }, false},
        {"application/industry_sector", [&] { manager.setIndustrySector(2); },
            [&] { return manager.industrySector(); }, 2},
        {"animation_tool/pathToFFmpegExecutable", [&] { manager.setLinkToFFMPEG("/usr/bin/ffmpeg"); },
            [&] { return manager.linkToFFMPEG(); }, "/usr/bin/ffmpeg"},
        {"application/mouse_mode", [&] { manager.setMouseMode(MouseModeAlternative); },
            [&] { return static_cast<int>(manager.mouseMode()); }, 1},
        {"application/showEntityIds2", [&] { manager.setShowEntityIds(false); },
            [&] { return manager.showEntityIds(); }, false},
        {"viewer_options/apply_transparancy_to_highlight",
            [&] { manager.setTransparencyAffectsHighlight(false); },
            [&] { return manager.transparencyAffectsHighlight(); }, false},
        {"viewer_options/use3DViewByDefault", [&] { manager.setUse3DViewByDefault(false); },
            [&] { return manager.use3DViewByDefault(); }, false},
        {"application/useExternalHelpViewer", [&] { manager.setUseExternalHelpViewer(true); },
            [&] { return manager.useExternalHelpViewer(); }, true},
        {"application/useEyeVisibilityIndicator", [&] { manager.setUseEyeVisibilityIndicator(true); },
            [&] { return manager.useEyeVisibilityIndicator(); }, true},
        {"viewer_options/use_highlight_color_for_selection",
            [&] { manager.setUseHighlightColourForSelection(false); },
            [&] { return manager.useHighlightColourForSelection(); }, false},
        {"viewer_options/use_label_metric_size", [&] { manager.setUseMetricLabelSize(false); },
            [&] { return manager.useMetricLabelSize(); }, false},
        {"viewer_options/use_metric_symbol_size", [&] { manager.setUseMetricSymbolSize(true); },
            [&] { return manager.useMetricSymbolSize(); }, true},
        {"viewer_options/use_metric_symbol_size_3dview", [&] { manager.setUseMetricSymbolSize3d(false); },
            [&] { return manager.useMetricSymbolSize3d(); }, false},
        {"performance_options/use_multithreaded_rendering",
            [&] { manager.setUseMultiThreadedRendering(false); },
            [&] { return manager.useMultiThreadedRendering(); }, false},
        {"application/useOptimizedFlowpaths", [&] { manager.setUseOptimizedFlowpaths(true); },
            [&] { return manager.useOptimizedFlowpaths(); }, true},
        {"application/useToolboxAutoSelect", [&] { manager.setUseToolboxAutoSelect(true); },
            [&] { return manager.useToolboxAutoSelect(); }, true},
        {"viewer_options/useTriPanelViewFrame", [&] { manager.setUseTriPanelViewFrame(false); },
            [&] { return manager.useTriPanelViewFrame(); }, false},
        {"viewer_options/highlight_color", [&] { manager.setViewHighlightColour(QColor("#123456")); },
            [&] { return manager.viewHighlightColour().name(); }, "#123456"},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(c.get(), c.expected) << c.key;
        EXPECT_EQ(QSettings().value(QString::fromLatin1(c.key)).toString(), c.expected.toString()) << c.key;
        QSettings().remove(QString::fromLatin1(c.key));
    }
    // Back to the values at start for the other tests of this process.
    manager.setAnimateCameraJumps(true);
    manager.setCreateUniqueObjectNames(true);
    manager.setHQDownsample(true);
    manager.setIndustrySector(0);
    manager.setLinkToFFMPEG(QString());
    manager.setMouseMode(MouseModeStandard);
    manager.setShowEntityIds(true);
    manager.setTransparencyAffectsHighlight(true);
    manager.setUse3DViewByDefault(true);
    manager.setUseExternalHelpViewer(false);
    manager.setUseEyeVisibilityIndicator(false);
    manager.setUseHighlightColourForSelection(true);
    manager.setUseMetricLabelSize(true);
    manager.setUseMetricSymbolSize(false);
    manager.setUseMetricSymbolSize3d(true);
    manager.setUseMultiThreadedRendering(true);
    manager.setUseOptimizedFlowpaths(false);
    manager.setUseToolboxAutoSelect(false);
    manager.setUseTriPanelViewFrame(true);
    manager.setViewHighlightColour(QColor("yellow"));
}

} // namespace
