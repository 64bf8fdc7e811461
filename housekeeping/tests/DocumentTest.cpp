#include "housekeeping/AbstractDataInformation.h"
#include "housekeeping/AbstractState.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/HousekeepingException.h"
#include "housekeeping/UndoRedoController.h"
#include "housekeeping/WorkFolderOwner.h"
#include "housekeeping/tests/HkTestSupport.h"
#include "housekeeping/tests/TestDocuments.h"

#include "base/qt/product/rkProductInfo.h"
#include "utilities/TemporaryDirectory.h"
#include "utilities/Utilities.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace nquarex::housekeeping;
using hk_test::TestDocument;

namespace {

class Documents : public ::testing::Test
{
protected:
    void SetUp() override { hk_test::closeAllDocuments(); }
    void TearDown() override { hk_test::closeAllDocuments(); }

    static DocumentManager& manager() { return DocumentManager::instance(); }
};

// A data source with a data information, as readers make them.
std::shared_ptr<DataSource> fileSource(const std::string& url)
{
    class Plain : public AbstractDataInformation
    {
    public:
        Plain()
            : AbstractDataInformation("Plain")
        {
        }
    };
    return std::make_shared<DataSource>(url, std::make_shared<Plain>());
}

int titleNumber(const std::string& title)
{
    const auto match = QRegularExpression("^Document (\\d+)$").match(QString::fromStdString(title));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

TEST_F(Documents, AreTitledByARunWideCounter)
{
    TestDocument& first = hk_test::createDocument();
    const int number = titleNumber(first.title());
    ASSERT_GT(number, 0);
    const DocumentId firstId = first.id();
    manager().destroy_document(firstId, true, true, false, DocumentId::null());
    TestDocument& second = hk_test::createDocument();
    TestDocument& third = hk_test::createDocument();
    EXPECT_EQ(titleNumber(second.title()), number + 1);
    EXPECT_EQ(titleNumber(third.title()), number + 2) << "the counter never goes down";
    EXPECT_GT(third.id(), second.id());
}

TEST_F(Documents, TakeTheirTitleFromTheirDataSource)
{
    TestDocument& first = hk_test::createDocument();
    const std::string before = first.title();
    first.datasource(std::make_shared<DataSource>("file:///data/no_information.quarex", nullptr));
    EXPECT_EQ(first.title(), before) << "a source without data information titles nothing";

    first.datasource(fileSource("file:///data/North%20Sea.quarex"));
    EXPECT_EQ(first.title(), "North Sea.quarex");
    EXPECT_EQ(first.title_updates, 1);

    TestDocument& second = hk_test::createDocument();
    second.datasource(fileSource("file:///other/North%20Sea.quarex"));
    EXPECT_EQ(second.title(), "North Sea.quarex 2");
    EXPECT_EQ(first.title(), "North Sea.quarex");

    // The ds key, when set, names the document.
    auto keyed = fileSource("file:///data/file.dat");
    keyed->ds_key("file:///data/Survey.sgy");
    TestDocument& third = hk_test::createDocument();
    third.datasource(keyed);
    EXPECT_EQ(third.title(), "Survey.sgy");
}

TEST_F(Documents, ShortenTheirTitle)
{
    TestDocument& document = hk_test::createDocument();
    const std::string plain = document.title();
    EXPECT_EQ(document.short_title(), plain);
    document.datasource(fileSource("file:///data/Field.model.quarex"));
    EXPECT_EQ(document.short_title(), "Field.model");
    document.linked_to_petrel(true);
    EXPECT_EQ(document.short_title(), "Field.model (Linked to Petrel)");
}

TEST_F(Documents, KeepTheirFirstWorkFolderMarkedAsTheirOwn)
{
    TestDocument& document = hk_test::createDocument();
    auto folder = document.work_dir();
    ASSERT_TRUE(folder);
    EXPECT_EQ(document.work_dir(), folder);
    EXPECT_TRUE(QFileInfo(folder->path()).fileName().startsWith("vedra"));
    EXPECT_TRUE(WorkFolderOwner::owner_alive(folder->path()));

    auto other = std::make_shared<nquarex::utilities::TemporaryDirectory>("vedra");
    document.work_dir(other);
    EXPECT_EQ(document.work_dir(), folder);
    EXPECT_EQ(document.work_directories().size(), 2u);

    const QString path = folder->path();
    const QString otherPath = other->path();
    folder.reset();
    other.reset();
    manager().destroy_document(document.id(), true, true, false, DocumentId::null());
    EXPECT_FALSE(QDir(path).exists()) << "the folder goes with its last holder";
    EXPECT_FALSE(QDir(otherPath).exists());
}

TEST_F(Documents, AnswerAnUnknownControllerWithNoState)
{
    TestDocument& document = hk_test::createDocument();
    EXPECT_TRUE(document.state("UndoRedoController"));
    EXPECT_EQ(document.state("UndoRedoController")->document_id(), document.id());
    EXPECT_EQ(&document.state("UndoRedoController")->owner(), &document);
    hk_test::LogWatch log;
    EXPECT_FALSE(document.state("NoSuchController"));
    EXPECT_EQ(log.count(": iter != m_states.end()\n"), 1);
}

TEST_F(Documents, ForwardToTheirModelAndCheckForIt)
{
    TestDocument& document = hk_test::createDocument();
    hk_test::LogWatch log;
    EXPECT_TRUE(document.empty());
    EXPECT_TRUE(log.contains(": !utilities::null_pointer(m_model)\n"));
    try {
        document.model();
        FAIL() << "no model, no answer";
    } catch (const HousekeepingException& error) {
        EXPECT_EQ(error.number(), 7006u);
        EXPECT_STREQ(error.what(), "Attempt to get invalid model from document");
    }

    hk_test::TestModel& model = document.give_model(3);
    EXPECT_FALSE(document.empty());
    EXPECT_EQ(document.size(), 3u);
    EXPECT_EQ(document.document_type(), "TestModel");
    document.setupDatabase("/db/path");
    EXPECT_EQ(document.getDatabasePath(), "/db/path");
    document.clear();
    EXPECT_EQ(model.objects, 0u);
    EXPECT_EQ(&model.parent_document(), &document);
    EXPECT_TRUE(model.parent_document_exists());
}

TEST_F(Documents, LeaveANeverAttachedModelWithoutParent)
{
    hk_test::TestModel model;
    EXPECT_NE(model.id(), DocumentId::null()) << "a placeholder identifier";
    EXPECT_FALSE(model.parent_document_exists());
    EXPECT_THROW(model.parent_document(), HousekeepingException);
}

TEST_F(Documents, KeepSimpleFlags)
{
    TestDocument& document = hk_test::createDocument();
    EXPECT_FALSE(document.is_closing());
    document.set_closing();
    EXPECT_TRUE(document.is_closing());
    document.set_transforming(true);
    EXPECT_TRUE(document.is_transforming());
    EXPECT_FALSE(document.beingRendered());
    EXPECT_FALSE(document.inTime());
    auto timed = fileSource("file:///t.sgy");
    timed->z_units(DataSource::Milliseconds);
    document.datasource(timed);
    EXPECT_TRUE(document.inTime());

    hk_test::LogWatch log;
    document.dataExport(nullptr);
    EXPECT_TRUE(log.contains(": utilities::valid_pointer(ds)\n"));
}

TEST_F(Documents, RecordTheirEditHistory)
{
    TestDocument& document = hk_test::createDocument();
    const std::string description = document.add_history();
    ASSERT_NE(document.history_begin(), document.history_end());
    const DocumentHistory& record = *document.history_begin();
    const auto& product = rkBase::rkProductInfo::const_instance();
    EXPECT_EQ(record.program(), product.marketing_name());
    EXPECT_EQ(record.version(), product.build_number());
    EXPECT_EQ(record.user(), nquarex::utilities::user_name());
    EXPECT_EQ(record.name(), record.user());
    EXPECT_TRUE(QRegularExpression("^\\d{4}-[1-9]\\d?-[1-9]\\d? \\d{1,2}:\\d{1,2}:\\d{1,2}$")
                    .match(QString::fromStdString(record.date()))
                    .hasMatch())
        << record.date();
    EXPECT_EQ(description,
        record.program() + " " + record.version() + " on " + record.date() + " by " + record.user());
    EXPECT_EQ(DocumentHistory("Viewer", "100", "ann", "ann", "2016-3-7 9:5:0").description(),
        "Viewer 100 on 2016-3-7 9:5:0 by ann");
}

TEST_F(Documents, KeepTheFirstAndTheNewestRecordsWhenBuilt)
{
    TestDocument& document = hk_test::createDocument();
    for (int n = 1; n <= 60; ++n)
        document.add_history("P", std::to_string(n), "u", "u", "d");
    document.buildModel();
    std::vector<std::string> versions;
    for (auto record = document.history_begin(); record != document.history_end(); ++record)
        versions.push_back(record->version());
    ASSERT_EQ(versions.size(), 50u);
    EXPECT_EQ(versions.front(), "1");
    EXPECT_EQ(versions[1], "12");
    EXPECT_EQ(versions.back(), "60");
}

} // namespace
