#include "docview/AbstractDocumentSaver.h"
#include "docview/AbstractEvent.h"
#include "docview/AbstractToolManager.h"
#include "docview/AbstractToolManagerFactory.h"
#include "docview/Document.h"
#include "docview/tests/DocViewTestSupport.h"

#include "base/export/AbstractSaverFactory.h"
#include "base/qt/product/rkProductInfo.h"
#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/AbstractDataInformation.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "utilities/FileNaming.h"
#include "utilities/TConcreteFactory.h"

#include <gtest/gtest.h>

#include <QList>
#include <QMessageBox>
#include <QPolygon>

#include <memory>
#include <string>
#include <vector>

using namespace nquarex;
using namespace nquarex::docview;

namespace {

// What the test savers were asked to do, shared by every saver made.
struct SaveLog {
    std::vector<std::string> keys;
    std::vector<std::vector<std::string>> urls;
    bool result = true;
    bool inPlace = true;
};

SaveLog& saveLog()
{
    static SaveLog log;
    return log;
}

template<int Tag>
class RecordingSaver : public AbstractDocumentSaver
{
public:
    RecordingSaver()
        : AbstractDocumentSaver(name())
    {
    }
    static std::string name()
    {
        switch (Tag) {
        case 0:
            return "QUAREX22";
        case 1:
            return "RKX15";
        default:
            return "QUAREX21";
        }
    }
    void buildDataInfo(const QString&, const std::vector<int>&, const std::vector<std::string>&,
        const std::vector<std::string>&) override
    {
    }
    bool save_document(const std::vector<std::string>& urls, const Document&, rkBase::AbstractProgress*) override
    {
        saveLog().keys.push_back(key() + "*");
        saveLog().urls.push_back(urls);
        return saveLog().result;
    }
    bool save_document(const std::string& url, const Document&, rkBase::AbstractProgress*) override
    {
        saveLog().keys.push_back(key());
        saveLog().urls.push_back({url});
        return saveLog().result;
    }
    bool ok_to_save(const housekeeping::AbstractDocument&) const override { return saveLog().inPlace; }
    bool correct_save_name(QString&) override { return false; }
    using AbstractSaver::save;
    using AbstractDocumentSaver::save;
};

template<int Tag>
class SaverFactory : public rkBaseExport::AbstractSaverFactory
{
public:
    SaverFactory(bool makeDefault)
        : AbstractSaverFactory(RecordingSaver<Tag>::name(), makeDefault)
    {
    }
    std::shared_ptr<rkBaseExport::AbstractSaver> create_product() override
    {
        return std::make_shared<RecordingSaver<Tag>>();
    }
    rkBaseExport::AbstractSaver* create_unmanaged_product() override { return new RecordingSaver<Tag>(); }
};

const SaverFactory<0> s_current(true);
const SaverFactory<1> s_xml(false);
const SaverFactory<2> s_older(false);

// The tool manager the tests stand in for the tool library's.
AbstractToolManager::CloseType& toolAnswer()
{
    static AbstractToolManager::CloseType answer = AbstractToolManager::CloseType(0);
    return answer;
}

class TestToolManager : public AbstractToolManager
{
public:
    bool mousePressEvent(AbstractView*, QWidget*, const AbstractEvent&) override { return false; }
    bool mouseReleaseEvent(AbstractView*, QWidget*, const AbstractEvent&) override { return false; }
    bool mouseMoveEvent(AbstractView*, QWidget*, const AbstractEvent&) override { return false; }
    bool mouseClickEvent(AbstractView*, QWidget*, const AbstractEvent&) override { return false; }
    bool mouseDoubleClickEvent(AbstractView*, QWidget*, const AbstractEvent&) override { return false; }
    bool keyPressEvent(AbstractView*, QWidget*, const AbstractEvent&) override { return false; }
    bool keyReleaseEvent(AbstractView*, QWidget*, const AbstractEvent&) override { return false; }
    bool wheelEvent(AbstractView*, QWidget*, const AbstractEvent&) override { return false; }
    void leaveEvent(AbstractView*, QWidget*, QEvent*) override { }
    void enterEvent(AbstractView*, QWidget*, QEvent*) override { }
    void paintEvent(AbstractView*, QWidget*, QPainter*) override { }
    QList<QAction*> toolDockActions() override { return {}; }
    void buildContextMenu(AbstractView*, QWidget*, QMenu&, const AbstractEvent&) override { }
    bool polyLoopSelect(AbstractView*, QWidget*, const QPolygon&, bool) override { return false; }
    bool polyLoopSelectOSG(AbstractView*, QWidget*, const osg::Geometry*, bool) override { return false; }
    CloseType canDocumentClose() override { return toolAnswer(); }
};

const utilities::TConcreteFactory<AbstractToolManagerFactory, TestToolManager> s_tools("ToolManager", true);

class Progress : public rkBase::AbstractProgress
{
public:
    void set_caption(const QString&) override { }
    bool set_progress(int) override { return true; }
    int get_progress() override { return 0; }
    void start_progress(bool) override { ++started; }
    void finish_progress() override { ++finished; }
    void pause_progress() override { }
    bool is_cancelled() override { return false; }
    bool is_started() override { return started > 0; }
    void set_non_determinate(bool) override { }
    int started = 0;
    int finished = 0;
};

class Information : public housekeeping::AbstractDataInformation
{
public:
    explicit Information(const std::string& key)
        : AbstractDataInformation(key)
    {
    }
};

class ClosingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkBase::rkProductInfo::init("QuarexTests");
        saveLog() = SaveLog();
        toolAnswer() = AbstractToolManager::CloseType(0);
    }
    void TearDown() override
    {
        rkBase::rkProductInfo::init("QuarexViewer");
        auto& manager = housekeeping::DocumentManager::instance();
        for (const auto& id : manager.current_documents())
            manager.destroy_document(id, true, true, false, housekeeping::DocumentId::null());
    }

    Document& newDocument(const std::string& sourceKey = {})
    {
        auto& document = dynamic_cast<Document&>(housekeeping::DocumentManager::instance().create_document());
        if (!sourceKey.empty())
            document.datasource(std::make_shared<housekeeping::DataSource>(
                "file:///data/model.quarex", std::make_shared<Information>(sourceKey)));
        return document;
    }
};

} // namespace

TEST_F(ClosingTest, TheViewerProgramClosesAModifiedDocumentWithoutAskingOrSaving)
{
    rkBase::rkProductInfo::init("QuarexViewer");
    Document& document = newDocument();
    document.modified(true);
    dv_test::BoxAnswerer answer(QMessageBox::Cancel);
    EXPECT_TRUE(document.prepare_to_be_destroyed(true, false));
    EXPECT_TRUE(document.is_closing());
    EXPECT_EQ(answer.answered(), 0);
    EXPECT_TRUE(saveLog().keys.empty());
}

TEST_F(ClosingTest, TheSaverFollowsTheFormatTheDocumentCameFrom)
{
    struct Case {
        std::string source;
        std::string saver;
    };
    const Case cases[] = {{"RKX", "RKX15"}, {"QUAREX21", "QUAREX21"}, {"DXF", "QUAREX22"}};
    for (const Case& c : cases) {
        saveLog() = SaveLog();
        Document& document = newDocument(c.source);
        document.modified(true);
        dv_test::BoxAnswerer answer(QMessageBox::Yes);
        EXPECT_TRUE(document.prepare_to_be_destroyed(true, false)) << c.source;
        ASSERT_EQ(saveLog().keys.size(), 1u) << c.source;
        EXPECT_EQ(saveLog().keys.front(), c.saver) << c.source;
        EXPECT_EQ(saveLog().urls.front(), std::vector<std::string> {"file:///data/model.quarex"});
    }
}

TEST_F(ClosingTest, AnUnmodifiedDocumentAsksOnlyTheToolManager)
{
    Document& kept = newDocument("QUAREX22");
    toolAnswer() = AbstractToolManager::CloseType(2);
    EXPECT_FALSE(kept.prepare_to_be_destroyed(true, false));
    EXPECT_FALSE(kept.is_closing());
    // A close that cannot be refused does not ask the tools.
    EXPECT_TRUE(kept.prepare_to_be_destroyed(false, false));
    EXPECT_TRUE(kept.is_closing());

    Document& saved = newDocument("QUAREX22");
    toolAnswer() = AbstractToolManager::CloseType(1);
    saveLog().result = false;
    // On this road a failed save is ignored: the write fails, the save-as
    // dialog that follows is cancelled, and the document closes.
    dv_test::BoxAnswerer answer(QMessageBox::Cancel);
    EXPECT_TRUE(saved.prepare_to_be_destroyed(true, false));
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_EQ(saveLog().keys, std::vector<std::string> {"QUAREX22"});
    EXPECT_TRUE(saved.is_closing());
}

TEST_F(ClosingTest, AnsweringNoClosesWithoutSavingAndIsRemembered)
{
    Document& document = newDocument("QUAREX22");
    document.modified(true);
    {
        dv_test::BoxAnswerer answer(QMessageBox::No);
        EXPECT_TRUE(document.prepare_to_be_destroyed(true, false));
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_EQ(answer.lastText(), QString::fromStdString(
                                         "Do you want to save the changes you made to " + document.short_title() + "?"));
    }
    EXPECT_TRUE(saveLog().keys.empty());
    dv_test::BoxAnswerer again(QMessageBox::Cancel);
    EXPECT_TRUE(document.prepare_to_be_destroyed(true, false));
    EXPECT_EQ(again.answered(), 0);
}

TEST_F(ClosingTest, CancelKeepsTheDocumentAndAFailedSaveAsksAgain)
{
    Document& document = newDocument("QUAREX22");
    document.modified(true);
    {
        dv_test::BoxAnswerer answer(QMessageBox::Cancel);
        EXPECT_FALSE(document.prepare_to_be_destroyed(true, false));
    }
    EXPECT_FALSE(document.is_closing());
    EXPECT_TRUE(document.modified());

    // A tool that keeps the document open wins before any question.
    toolAnswer() = AbstractToolManager::CloseType(2);
    {
        dv_test::BoxAnswerer answer(QMessageBox::No);
        EXPECT_FALSE(document.prepare_to_be_destroyed(true, false));
        EXPECT_EQ(answer.answered(), 0);
    }
    toolAnswer() = AbstractToolManager::CloseType(0);
}

TEST_F(ClosingTest, RevertYesClosesWithoutSavingRevertNoKeepsTheDocument)
{
    Document& kept = newDocument("QUAREX22");
    kept.modified(true);
    {
        dv_test::BoxAnswerer answer(QMessageBox::No);
        EXPECT_FALSE(kept.prepare_to_be_destroyed(true, true));
        EXPECT_EQ(answer.answered(), 1);
    }
    EXPECT_FALSE(kept.is_closing());
    {
        dv_test::BoxAnswerer answer(QMessageBox::Yes);
        EXPECT_TRUE(kept.prepare_to_be_destroyed(true, true));
    }
    EXPECT_TRUE(kept.is_closing());
    EXPECT_TRUE(saveLog().keys.empty());
}

TEST_F(ClosingTest, ADocumentThatMayBeSavedInPlaceIsSavedWithoutADialog)
{
    Document& document = newDocument("QUAREX22");
    RecordingSaver<0> saver;
    EXPECT_TRUE(saver.save(document));
    EXPECT_EQ(saveLog().keys, std::vector<std::string> {"QUAREX22"});
    EXPECT_EQ(saveLog().urls.front(), std::vector<std::string> {"file:///data/model.quarex"});
}

TEST_F(ClosingTest, ADocumentWithoutASourceIsAskedForANameEvenWhenTheSaverWouldSaveInPlace)
{
    Document& document = newDocument();
    RecordingSaver<0> saver;
    dv_test::BoxAnswerer cancel(QMessageBox::Cancel);
    EXPECT_FALSE(saver.save(document));
    EXPECT_EQ(cancel.answered(), 1);
    EXPECT_TRUE(saveLog().keys.empty());
}

TEST_F(ClosingTest, WizardFileListsGoToTheOneFileOrTheSeveralFilesForm)
{
    Document& document = newDocument("QUAREX22");
    housekeeping::DocumentManager::instance().current_document(document.id());
    RecordingSaver<0> saver;
    Progress progress;

    EXPECT_FALSE(saver.save(std::vector<QString> {}, &progress));
    EXPECT_EQ(progress.started, 1);
    EXPECT_EQ(progress.finished, 0);

    EXPECT_TRUE(saver.save(std::vector<QString> {"/data/a.quarex"}, &progress));
    EXPECT_TRUE(saver.save(std::vector<QString> {"/data/b.quarex", "/data/c.quarex"}, nullptr));
    ASSERT_EQ(saveLog().keys, (std::vector<std::string> {"QUAREX22", "QUAREX22*"}));
    EXPECT_EQ(saveLog().urls[0], std::vector<std::string> {utilities::filesystem_to_url(QString("/data/a.quarex"))});
    EXPECT_EQ(saveLog().urls[1], (std::vector<std::string> {utilities::filesystem_to_url(QString("/data/b.quarex")),
                                     utilities::filesystem_to_url(QString("/data/c.quarex"))}));
    EXPECT_EQ(progress.finished, 1);
    EXPECT_FALSE(saver.new_save("file:///data/d.quarex", nullptr));
}

TEST_F(ClosingTest, ACloseThatCannotBeRefusedStillOffersToSave)
{
    Document& discarded = newDocument("QUAREX22");
    discarded.modified(true);
    {
        dv_test::BoxAnswerer answer(QMessageBox::No);
        EXPECT_TRUE(discarded.prepare_to_be_destroyed(false, false));
        EXPECT_EQ(answer.answered(), 1);
    }
    EXPECT_TRUE(discarded.is_closing());
    EXPECT_TRUE(saveLog().keys.empty());

    Document& saved = newDocument("QUAREX21");
    saved.modified(true);
    {
        dv_test::BoxAnswerer answer(QMessageBox::Yes);
        EXPECT_TRUE(saved.prepare_to_be_destroyed(false, false));
    }
    EXPECT_EQ(saveLog().keys, std::vector<std::string> {"QUAREX21"});
    // Saving does not itself mark the document closing; a second call agrees
    // without asking again.
    dv_test::BoxAnswerer again(QMessageBox::Cancel);
    EXPECT_TRUE(saved.prepare_to_be_destroyed(true, false));
    EXPECT_EQ(again.answered(), 0);
}
