#include "exports/rkx/src/DocumentSaver20.h"
#include "exports/rkx/src/DocumentSaver21.h"
#include "exports/rkx/src/DocumentSaver22.h"
#include "exports/rkx/src/QUAREXExportDataInformation.h"
#include "exports/tests/ExportTestSupport.h"

#include "base/export/AbstractSaverFactory.h"
#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/AbstractDataInformationFactory.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "model/db/DBEntityKeys.h"
#include "model/db/DBKeyValue.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/Section.h"
#include "model/inc/Selection.h"
#include "model/inc/Set.h"
#include "utilities/FileNaming.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <leveldb/db.h>

#include <gtest/gtest.h>

#include <memory>

using namespace nquarex;
using namespace nquarex::exports::rkx;

namespace {

// Every key of the LevelDB store in the folder, read with LevelDB itself.
std::set<std::string> storeKeys(const QString& storeFolder)
{
    std::set<std::string> keys;
    leveldb::DB* db = nullptr;
    leveldb::Options options;
    if (!leveldb::DB::Open(options, storeFolder.toStdString(), &db).ok())
        return keys;
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
    for (it->SeekToFirst(); it->Valid(); it->Next())
        keys.insert(it->key().ToString());
    it.reset();
    delete db;
    return keys;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ProjectSaverTest : public exports_test::DocumentFixture
{
protected:
    QString path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }
    std::string url(const char* name) const { return utilities::filesystem_to_url(path(name)); }

    void close(docview::Document& document)
    {
        housekeeping::DocumentManager::instance().destroy_document(
            document.id(), true, true, false, housekeeping::DocumentId::null());
    }

    // Makes the document a project opened from the index file.
    static void openedFrom(docview::Document& document, const std::string& indexUrl)
    {
        document.datasource(std::make_shared<housekeeping::DataSource>(
            indexUrl, housekeeping::AbstractDataInformationFactory::create("QUAREX22")));
    }

    QTemporaryDir m_folder;
};

struct VersionCase {
    std::shared_ptr<DocumentSaver20> (*make)();
    const char* key;
    int minor;
};

class ProjectVersions : public ProjectSaverTest, public ::testing::WithParamInterface<VersionCase>
{
};

} // namespace

TEST_P(ProjectVersions, ASaveWritesTheIndexFileItsCopyAndEveryGeoIntoTheStore)
{
    docview::Document& document = newDocument();
    const auto line = addLine(document, "Top");
    const auto cloud = addCloud(document, "Picks & <dips>");
    const auto saver = GetParam().make();
    EXPECT_EQ(saver->key(), GetParam().key);

    const auto run = exports_test::runSaveWizard(saver, url("demo.quarex"), document);
    ASSERT_TRUE(run.success) << run.summary.toStdString();

    const QByteArray index = fileContent(path("demo.quarex"));
    EXPECT_TRUE(index.startsWith("<!DOCTYPE RKX>\n<RKX ")) << index.toStdString();
    QDomDocument dom;
    ASSERT_TRUE(dom.setContent(index));
    const QDomElement root = dom.documentElement();
    EXPECT_EQ(dom.doctype().name(), QStringLiteral("RKX"));
    EXPECT_EQ(root.tagName(), QStringLiteral("RKX"));
    EXPECT_EQ(root.attribute(QStringLiteral("majorVersion")), QStringLiteral("2"));
    EXPECT_EQ(root.attribute(QStringLiteral("minorVersion")), QString::number(GetParam().minor));
    const auto& product = rkBase::rkProductInfo::const_instance();
    EXPECT_EQ(root.attribute(QStringLiteral("creator")),
        QStringLiteral("%1 %2 build %3")
            .arg(QString::fromStdString(product.product_name()), QString::fromStdString(product.version_number()),
                QString::fromStdString(product.build_number())));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"))
                    .match(root.attribute(QStringLiteral("date")))
                    .hasMatch());
    EXPECT_EQ(root.firstChildElement(QStringLiteral("project")).text(), QDir::cleanPath(path("demo.quarexd")));
    EXPECT_EQ(fileContent(path("demo.quarexd/index.quarex")), index);

    close(document);
    const auto keys = storeKeys(path("demo.quarexd/db"));
    EXPECT_EQ(keys.count(model::db::DBGeoKey(line->id()).data()), 1u);
    EXPECT_EQ(keys.count(model::db::DBGeoKey(cloud->id()).data()), 1u);
    // The saved views are written with the project, none here.
    EXPECT_EQ(keys.count(model::db::DBViewDetailsKey().data()), 1u);
    // A finished save leaves no mark of a save in progress.
    EXPECT_EQ(keys.count(model::db::DBSaveInProgressKey::key()), 0u);
}

INSTANTIATE_TEST_SUITE_P(ProjectSavers, ProjectVersions,
    ::testing::Values(VersionCase { [] { return std::shared_ptr<DocumentSaver20>(std::make_shared<DocumentSaver20>()); },
                          "QUAREX20", 0 },
        VersionCase { [] { return std::shared_ptr<DocumentSaver20>(std::make_shared<DocumentSaver21>()); }, "QUAREX21", 1 },
        VersionCase { [] { return std::shared_ptr<DocumentSaver20>(std::make_shared<DocumentSaver22>()); }, "QUAREX22", 2 }),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.key); });

TEST_F(ProjectSaverTest, TheDefaultSaverIsTheNewestProjectSaver)
{
    const auto saver = rkBaseExport::AbstractSaverFactory::create(model::ModelDatabase::defaultSaverKey());
    ASSERT_TRUE(std::dynamic_pointer_cast<DocumentSaver22>(saver));
    EXPECT_EQ(saver->currentFileFormatName(), QStringLiteral("RKX 2.2"));
    EXPECT_EQ(saver->formatDisplay(), QStringLiteral("Quarex 2015.2 (*.quarex)"));
    EXPECT_EQ(saver->currentDefaultFileFormatExt(), QStringLiteral("quarex"));
    EXPECT_TRUE(saver->supported_types().count("SegyVolume"));
    // A key nobody registered falls back to it.
    EXPECT_TRUE(std::dynamic_pointer_cast<DocumentSaver22>(rkBaseExport::AbstractSaverFactory::create("NoSuchSaver")));
    const auto record = housekeeping::AbstractDataInformationFactory::create("QUAREX21");
    ASSERT_TRUE(std::dynamic_pointer_cast<QUAREXExportDataInformation>(record));
    EXPECT_EQ(record->key(), "QUAREX");
}

TEST_F(ProjectSaverTest, SavingTwiceInPlaceAddsTheNewGeoAndDropsTheOldSideDatabase)
{
    docview::Document& document = newDocument();
    const auto first = addLine(document, "First");
    auto saver = std::make_shared<DocumentSaver22>();
    ASSERT_TRUE(exports_test::runSaveWizard(saver, url("twice.quarex"), document).success);
    openedFrom(document, url("twice.quarex"));
    EXPECT_TRUE(saver->ok_to_save(document));

    QFile stale(path("twice.quarexd/main.db3"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    const auto second = addCloud(document, "Second");
    exports_test::LogWatch log;
    const auto run = exports_test::runSaveWizard(std::make_shared<DocumentSaver22>(), url("twice.quarex"), document);
    ASSERT_TRUE(run.success) << run.summary.toStdString();
    EXPECT_FALSE(QFile::exists(path("twice.quarexd/main.db3")));
    EXPECT_EQ(log.count("Removed redundant projection database"), 1);

    close(document);
    const auto keys = storeKeys(path("twice.quarexd/db"));
    EXPECT_EQ(keys.count(model::db::DBGeoKey(first->id()).data()), 1u);
    EXPECT_EQ(keys.count(model::db::DBGeoKey(second->id()).data()), 1u);
}

// A save over another project that fails half-way must leave that project as
// it was: the old folder is set aside, not deleted, until the new one is done.
TEST_F(ProjectSaverTest, AFailedSaveOverAnExistingProjectKeepsThatProject)
{
    docview::Document& earlier = newDocument();
    const auto kept = addLine(earlier, "Kept");
    ASSERT_TRUE(exports_test::runSaveWizard(std::make_shared<DocumentSaver22>(), url("p.quarex"), earlier).success);
    close(earlier);
    const QByteArray index = fileContent(path("p.quarex"));
    const auto keysBefore = storeKeys(path("p.quarexd/db"));
    ASSERT_EQ(keysBefore.count(model::db::DBGeoKey(kept->id()).data()), 1u);

    docview::Document& later = newDocument();
    const auto other = addLine(later, "Other");
    const auto run = exports_test::runSaveWizard(
        std::make_shared<DocumentSaver22>(), url("p.quarex"), later, false, false, true);
    EXPECT_FALSE(run.success);
    EXPECT_TRUE(run.cancelled);

    EXPECT_EQ(fileContent(path("p.quarex")), index);
    close(later);
    EXPECT_EQ(storeKeys(path("p.quarexd/db")), keysBefore);
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        (QStringList { QStringLiteral("p.quarex"), QStringLiteral("p.quarexd") }));
    (void)other;
}

TEST_F(ProjectSaverTest, BadTargetsAreRefusedBeforeAnythingIsWritten)
{
    docview::Document& document = newDocument();
    addLine(document, "Line");

    const auto rkx = exports_test::runSaveWizard(std::make_shared<DocumentSaver22>(), url("model.rkx"), document);
    EXPECT_FALSE(rkx.success);
    EXPECT_TRUE(rkx.summary.contains(
        QStringLiteral("It is not possible to save a document as a Quarex file with the .rkx extension.")));

    const auto missing = exports_test::runSaveWizard(
        std::make_shared<DocumentSaver22>(), url("no/such/folder/x.quarex"), document);
    EXPECT_FALSE(missing.success);
    EXPECT_TRUE(missing.summary.contains(QStringLiteral("Cannot write to this RKX file.")));

    // A project that another store holds open is locked.
    docview::Document& holder = newDocument();
    addLine(holder, "Holder");
    ASSERT_TRUE(exports_test::runSaveWizard(std::make_shared<DocumentSaver22>(), url("held.quarex"), holder).success);
    const QByteArray heldIndex = fileContent(path("held.quarex"));
    const auto locked = exports_test::runSaveWizard(std::make_shared<DocumentSaver22>(), url("held.quarex"), document);
    EXPECT_FALSE(locked.success);
    EXPECT_TRUE(locked.summary.contains(QStringLiteral("Project is currently locked and cannot be modified")));
    EXPECT_EQ(fileContent(path("held.quarex")), heldIndex);

    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        (QStringList { QStringLiteral("held.quarex"), QStringLiteral("held.quarexd") }));
    DocumentSaver22 saver;
    EXPECT_FALSE(saver.save_document(std::vector<std::string> { url("a.quarex"), url("b.quarex") }, document, nullptr));
    EXPECT_FALSE(QFile::exists(path("a.quarex")));
}

TEST_F(ProjectSaverTest, OnlyACurrentProjectWhoseIndexExistsIsSavedInPlace)
{
    docview::Document& document = newDocument();
    DocumentSaver22 saver;
    EXPECT_FALSE(saver.ok_to_save(document));
    openedFrom(document, url("gone.quarex"));
    EXPECT_FALSE(saver.ok_to_save(document));
    QFile index(path("gone.quarex"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.close();
    EXPECT_TRUE(saver.ok_to_save(document));
    modelOf(document).modelDatabase().setVersion(2.1f);
    EXPECT_FALSE(saver.ok_to_save(document));
    modelOf(document).modelDatabase().setVersion(2.2f);
    document.datasource(std::make_shared<housekeeping::DataSource>(
        url("gone.quarex"), housekeeping::AbstractDataInformationFactory::create("RKX16")));
    EXPECT_FALSE(saver.ok_to_save(document));
}

TEST_F(ProjectSaverTest, SelectedObjectsOnlyWritesTheSelectionAndLeavesTheDocumentAlone)
{
    docview::Document& document = newDocument();
    const auto chosen = addLine(document, "Chosen");
    const auto left = addLine(document, "Left");
    modelOf(document).selection()->select(chosen->id());
    document.modified(true);
    const auto run = exports_test::runSaveWizard(
        std::make_shared<DocumentSaver22>(), url("part.quarex"), document, true, false);
    ASSERT_TRUE(run.success) << run.summary.toStdString();
    EXPECT_TRUE(document.modified());
    // The document stays with the store it had: none.
    EXPECT_EQ(modelOf(document).modelDatabase().projectDB(), nullptr);
    const auto keys = storeKeys(path("part.quarexd/db"));
    EXPECT_EQ(keys.count(model::db::DBGeoKey(chosen->id()).data()), 1u);
    EXPECT_EQ(keys.count(model::db::DBGeoKey(left->id()).data()), 0u);
}

TEST_F(ProjectSaverTest, AChosenSectionMemberBringsTheSectionsTraceLine)
{
    docview::Document& document = newDocument();
    model::Model& model = modelOf(document);
    const auto member = addLine(document, "Member");
    const auto trace = addLine(document, "Trace");
    const auto other = addLine(document, "Other");
    const auto set = model.geosets().create("Section A", model::Set::SECTION_SET_TYPE, model::GeoId::null());
    auto section = std::dynamic_pointer_cast<model::Section>(set);
    ASSERT_TRUE(section);
    section->insert(member->id(), nullptr);
    section->setTraceLine(trace);

    DocumentSaver22 saver;
    std::set<model::GeoId> ids { member->id() };
    EXPECT_TRUE(saver.update_selected_sections(ids, model));
    EXPECT_EQ(ids, (std::set<model::GeoId> { member->id(), trace->id() }));
    std::set<model::GeoId> unrelated { other->id() };
    EXPECT_FALSE(saver.update_selected_sections(unrelated, model));
    EXPECT_EQ(unrelated.size(), 1u);
}

TEST(ProjectSaverNames, CorrectSaveNameEndsInTheProjectSuffix)
{
    DocumentSaver22 saver;
    const std::pair<QString, QString> cases[] = {
        { QStringLiteral("/tmp/none/a"), QStringLiteral("/tmp/none/a.quarex") },
        { QStringLiteral("/tmp/none/a."), QStringLiteral("/tmp/none/a.quarex") },
        { QStringLiteral("/tmp/none/a.quarex"), QStringLiteral("/tmp/none/a.quarex") },
        { QStringLiteral("/tmp/none/a.QUAREX"), QStringLiteral("/tmp/none/a.QUAREX.quarex") },
    };
    for (const auto& [given, expected] : cases) {
        QString name = given;
        EXPECT_FALSE(saver.correct_save_name(name));
        EXPECT_EQ(name, expected);
    }
}
