#include "housekeeping/DocumentManager.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentMessage.h"
#include "housekeeping/HousekeepingException.h"
#include "housekeeping/UndoRedoController.h"
#include "housekeeping/tests/HkTestSupport.h"
#include "housekeeping/tests/MessageRecorder.h"
#include "housekeeping/tests/TestDocuments.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace nquarex {

// Destroys a document again from a receiver of its Closing message, as a
// view that closes its document might.
class ClosingReentry : public QObject
{
    Q_OBJECT

public:
    ClosingReentry() { housekeeping::DocumentMessage::subscribe(this); }
    ~ClosingReentry() override { housekeeping::DocumentMessage::unsubscribe(this); }

    int closings = 0;
    bool secondAnswer = false;
    bool busyWhileClosing = true;

public slots:
    void handle_message(housekeeping::DocumentMessage& msg)
    {
        if (msg.doc_change_type() != housekeeping::DocumentMessage::Closing)
            return;
        ++closings;
        auto& manager = housekeeping::DocumentManager::instance();
        secondAnswer
            = manager.destroy_document(msg.id(), false, true, false, housekeeping::DocumentId::null());
        busyWhileClosing = manager.document_busy(msg.id());
    }
};

} // namespace nquarex

using namespace nquarex::housekeeping;
using hk_test::TestDocument;
using nquarex::MessageRecorder;

namespace {

using Type = DocumentMessage::DocChangeType;

class DocumentManagement : public ::testing::Test
{
protected:
    void SetUp() override { hk_test::closeAllDocuments(); }
    void TearDown() override { hk_test::closeAllDocuments(); }

    static DocumentManager& manager() { return DocumentManager::instance(); }
    static std::shared_ptr<UndoRedoController> undoRedo()
    {
        return std::dynamic_pointer_cast<UndoRedoController>(
            ControllerManager::const_instance().controller("UndoRedoController"));
    }
};

std::vector<Type> types(const MessageRecorder& recorder)
{
    std::vector<Type> result;
    for (const auto& message : recorder.documents)
        result.push_back(message.type);
    return result;
}

TEST(DocumentMessage, StartsWithoutADocument)
{
    DocumentMessage message;
    EXPECT_EQ(message.doc_change_type(), DocumentMessage::DataInserted);
    hk_test::LogWatch log;
    EXPECT_EQ(message.id(), DocumentId::null());
    EXPECT_TRUE(log.contains(": m_id_set\n"));
}

TEST_F(DocumentManagement, CreatesACurrentDocumentWithItsStatesAndAnnouncesIt)
{
    MessageRecorder recorder;
    TestDocument& document = hk_test::createDocument();
    EXPECT_EQ(manager().current_document_id(), document.id());
    EXPECT_EQ(&manager().current_document(), &document);
    EXPECT_TRUE(manager().document_exists(document.id()));
    EXPECT_FALSE(document.work_directories().empty()) << "the work folder was set up";
    EXPECT_EQ(manager().current_state("UndoRedoController"), document.state("UndoRedoController"));
    EXPECT_TRUE(undoRedo()->state_exists());
    ASSERT_EQ(recorder.documents.size(), 1u);
    EXPECT_EQ(recorder.documents[0].type, DocumentMessage::Created);
    EXPECT_EQ(recorder.documents[0].id, document.id());
    EXPECT_EQ(manager().current_documents(), std::vector<DocumentId> {document.id()});
}

TEST_F(DocumentManagement, CountsBusyMarksAndAnnouncesOnlyTheFirstAndTheLast)
{
    TestDocument& document = hk_test::createDocument();
    const DocumentId id = document.id();
    MessageRecorder recorder;
    EXPECT_TRUE(manager().document_busy(id, true));
    EXPECT_TRUE(manager().document_busy(id, true));
    EXPECT_TRUE(document.is_cursor_busy());
    manager().document_busy(id, false);
    EXPECT_TRUE(manager().document_busy(id));
    EXPECT_TRUE(manager().documents_busy());
    manager().document_busy(id, false);
    EXPECT_FALSE(manager().document_busy(id));
    EXPECT_FALSE(manager().documents_busy());
    EXPECT_FALSE(document.is_cursor_busy());
    EXPECT_EQ(types(recorder), (std::vector<Type> {DocumentMessage::Busy, DocumentMessage::NotBusy}));

    // A release without a mark does nothing.
    manager().document_busy(id, false);
    EXPECT_EQ(recorder.documents.size(), 2u);
}

TEST_F(DocumentManagement, CountsAMarkOnABusyCursorWithoutAnnouncingIt)
{
    TestDocument& document = hk_test::createDocument();
    document.set_cursor_busy(true);
    MessageRecorder recorder;
    manager().document_busy(document.id(), true);
    EXPECT_TRUE(manager().document_busy(document.id()));
    EXPECT_TRUE(recorder.documents.empty());
    manager().document_busy(document.id(), false);
}

TEST_F(DocumentManagement, RefusesToMarkADocumentThatIsNotOpen)
{
    const DocumentId closed = DocumentId::build(999999);
    try {
        manager().document_busy(closed, true);
        FAIL() << "a closed document cannot be busy";
    } catch (const HousekeepingException& error) {
        EXPECT_EQ(error.number(), 1014u);
        EXPECT_STREQ(error.what(), "Document does not exist");
    }
    EXPECT_FALSE(manager().document_busy(closed));
    EXPECT_FALSE(manager().documents_busy());
    EXPECT_THROW(manager().document_from_id(closed), HousekeepingException);
    EXPECT_FALSE(manager().set_document_as_closing(closed));
    EXPECT_TRUE(manager().destroy_document(closed, false, true, false, DocumentId::null()));
}

TEST_F(DocumentManagement, MakesTheFirstRemainingDocumentCurrentAfterTheCurrentOneGoes)
{
    TestDocument& first = hk_test::createDocument();
    TestDocument& second = hk_test::createDocument();
    TestDocument& third = hk_test::createDocument();
    const DocumentId firstId = first.id(), secondId = second.id(), thirdId = third.id();
    ASSERT_EQ(manager().current_document_id(), thirdId);
    MessageRecorder recorder;
    EXPECT_TRUE(manager().destroy_document(thirdId, false, true, false, DocumentId::null()));
    EXPECT_EQ(manager().current_document_id(), firstId);
    ASSERT_EQ(recorder.documents.size(), 2u);
    EXPECT_EQ(recorder.documents[0].type, DocumentMessage::Closing);
    EXPECT_EQ(recorder.documents[0].id, thirdId);
    EXPECT_EQ(recorder.documents[1].type, DocumentMessage::CurrentChanged);
    EXPECT_EQ(recorder.documents[1].id, firstId);
    EXPECT_EQ(manager().current_state("UndoRedoController"), first.state("UndoRedoController"));

    // The successor named, when it is open; the next one when the first is
    // the one that goes.
    hk_test::createDocument();
    const DocumentId fourthId = manager().current_document_id();
    manager().destroy_document(fourthId, false, true, false, secondId);
    EXPECT_EQ(manager().current_document_id(), secondId);
    manager().current_document(firstId);
    manager().destroy_document(firstId, false, true, false, DocumentId::null());
    EXPECT_EQ(manager().current_document_id(), secondId);
}

TEST_F(DocumentManagement, LeavesNoCurrentDocumentWhenTheLastGoes)
{
    TestDocument& document = hk_test::createDocument();
    ASSERT_TRUE(undoRedo()->state_exists());
    MessageRecorder recorder;
    manager().destroy_document(document.id(), false, true, false, DocumentId::null());
    EXPECT_EQ(manager().current_document_id(), DocumentId::null());
    EXPECT_FALSE(undoRedo()->state_exists());
    EXPECT_EQ(types(recorder), std::vector<Type> {DocumentMessage::Closing});
    EXPECT_FALSE(manager().current_state("UndoRedoController"));
}

TEST_F(DocumentManagement, KeepsADocumentThatRefusesToClose)
{
    TestDocument& document = hk_test::createDocument();
    document.refuse_to_close = true;
    MessageRecorder recorder;
    EXPECT_FALSE(manager().destroy_document(document.id(), false, false, false, DocumentId::null()));
    EXPECT_TRUE(document.last_ask) << "not quiet: the document may ask the user";
    EXPECT_TRUE(manager().document_exists(document.id()));
    EXPECT_TRUE(recorder.documents.empty());
    // Forced, it goes without being asked (the id dies with the document).
    const DocumentId id = document.id();
    EXPECT_TRUE(manager().destroy_document(document.id(), true, true, false, DocumentId::null()));
    EXPECT_FALSE(manager().document_exists(id));
}

TEST_F(DocumentManagement, AnswersASecondDestructionOfTheSameDocumentAtOnce)
{
    TestDocument& document = hk_test::createDocument();
    const DocumentId id = document.id();
    manager().document_busy(id, true);
    int destroyed = 0;
    document.on_destroyed = [&destroyed] { ++destroyed; };
    nquarex::ClosingReentry reentry;
    EXPECT_TRUE(manager().destroy_document(id, false, true, false, DocumentId::null()));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(reentry.closings, 1);
    EXPECT_TRUE(reentry.secondAnswer);
    EXPECT_FALSE(reentry.busyWhileClosing) << "a document being destroyed reports itself not busy";
    manager().document_busy(id, false);
}

TEST_F(DocumentManagement, LinksOnlyTheFirstDocumentOfTheRunToPetrel)
{
    qputenv("PETREL_PORT", "4000");
    const bool firstOfRun = manager().first_id() == DocumentId::null();
    TestDocument& first = hk_test::createDocument();
    TestDocument& second = hk_test::createDocument();
    qunsetenv("PETREL_PORT");
    if (firstOfRun) {
        EXPECT_TRUE(first.linked_to_petrel());
        EXPECT_EQ(manager().first_id(), first.id());
    } else {
        EXPECT_FALSE(first.linked_to_petrel());
        EXPECT_NE(manager().first_id(), DocumentId::null());
    }
    EXPECT_FALSE(second.linked_to_petrel());
}

TEST_F(DocumentManagement, CleansUpEmptyClosingDocumentsOnceNothingIsBusy)
{
    TestDocument& keep = hk_test::createDocument();
    keep.give_model(0);
    TestDocument& empty1 = hk_test::createDocument();
    empty1.give_model(0);
    TestDocument& full = hk_test::createDocument();
    full.give_model(2);
    TestDocument& empty2 = hk_test::createDocument();
    empty2.give_model(0);
    const DocumentId keepId = keep.id(), empty1Id = empty1.id(), fullId = full.id(), empty2Id = empty2.id();
    EXPECT_TRUE(manager().set_document_as_closing(empty1Id));
    EXPECT_TRUE(manager().set_document_as_closing(fullId));
    EXPECT_TRUE(manager().set_document_as_closing(empty2Id));

    manager().document_busy(keepId, true);
    manager().cleanupInvalidDocuments();
    EXPECT_EQ(manager().current_documents().size(), 4u) << "nothing goes while a document is busy";

    // The slot runs again once the event loop is idle.
    QEventLoop loop;
    QTimer::singleShot(0, [&] { manager().document_busy(keepId, false); });
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(manager().current_documents(), (std::vector<DocumentId> {keepId, fullId}));
    EXPECT_FALSE(manager().document_exists(empty2Id));
}

TEST_F(DocumentManagement, LeavesNoCurrentDocumentForAnUnknownIdentifier)
{
    hk_test::createDocument();
    manager().current_document(DocumentId::build(123456789));
    EXPECT_EQ(manager().current_document_id(), DocumentId::null());
    hk_test::LogWatch log;
    EXPECT_THROW(manager().current_document(), HousekeepingException);
    EXPECT_TRUE(log.contains(": m_current_document\n"));
}

} // namespace

#include "DocumentManagerTest.moc"
