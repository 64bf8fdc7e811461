#include "model/db/DBAbstractContext.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/ModelTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::db;

namespace {

class TestContext : public DBAbstractContext
{
public:
    TestContext(Model& model, const QString& folder)
        : DBAbstractContext(model, folder, 2, 2, nullptr)
    {
    }
};

} // namespace

TEST(DBAbstractContext, FolderPathEndsWithOneSeparatorAndVersionReads)
{
    attr_test::TestModel model;
    const TestContext plain(model, QStringLiteral("/data/proj.quarexd"));
    EXPECT_EQ(plain.folderPath(), QStringLiteral("/data/proj.quarexd/"));
    const TestContext ended(model, QStringLiteral("/data/proj.quarexd/"));
    EXPECT_EQ(ended.folderPath(), QStringLiteral("/data/proj.quarexd/"));
    EXPECT_FLOAT_EQ(plain.versionAsNumber(), 2.2f);
    EXPECT_EQ(plain.versionAsString(), QStringLiteral("2.2"));
    EXPECT_EQ(plain.dataStreamVersion(), 12);
}

TEST(DBAbstractContext, ReportKeepsCodesOnceAndDetailsWithoutRepetition)
{
    attr_test::TestModel model;
    TestContext context(model, QStringLiteral("/tmp/x"));
    EXPECT_EQ(context.summary(), QString());

    context.addError(ErrWriteDatabase, QStringLiteral("x"));
    context.addError(ErrWriteDatabase, QStringLiteral("x"));
    context.addWarning(WarnInvalidObjectsIgnored, QStringLiteral("x"));
    EXPECT_EQ(context.errors().size(), 1u);
    EXPECT_EQ(context.warnings().size(), 1u);
    EXPECT_EQ(context.details(), QStringList { QStringLiteral("x") });

    TestContext report(model, QStringLiteral("/tmp/x"));
    report.addComment(QStringLiteral("note"));
    report.addError(ErrWriteDatabase, QStringLiteral("t"));
    EXPECT_EQ(report.summary(),
        QStringLiteral("<ul><li>note</li></ul><p style='color:red'>Errors</p><ul><li>Failed to write to "
                       "database</li></ul><br /><p>Technical Details</p><ul><li>t</li></ul>"));

    TestContext general(model, QStringLiteral("/tmp/x"));
    general.addError(ErrGeneral, QStringLiteral("why"));
    mdl_test::LogWatch log;
    EXPECT_EQ(general.summary(),
        QStringLiteral("<p style='color:red'>Errors</p><ul></ul><br /><p>Technical Details</p><ul><li>why</li></ul>"));
    EXPECT_TRUE(log.contains("ASSERT FAILED"));
}

TEST(DBAbstractContext, SideFilesGoIntoTypeBucketAndIdFolders)
{
    QTemporaryDir folder;
    attr_test::TestModel model;
    auto geo = model.add_geo(123456);
    geo->setShape(nullptr);
    const QString type = QString::fromStdString(geo->geoTypeString());
    TestContext context(model, folder.path());

    const QString file = context.createGeoFile(geo, QStringLiteral("osgb"));
    EXPECT_EQ(file, QDir(folder.path()).absoluteFilePath(QStringLiteral("geos/") + type + QStringLiteral("/56/000000000123456.osgb")));
    EXPECT_TRUE(QFileInfo(file).dir().exists());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(context.getGeoFile(type, geo->id(), QStringLiteral("osgb")), file);

    const QString dir = context.createGeoDir(geo);
    EXPECT_TRUE(dir.endsWith(QStringLiteral("000000000123456") + QDir::separator()));
    EXPECT_TRUE(QDir(dir).exists());

    const QString cube = context.createCubeDir(GeoIdFromInteger(7), QStringLiteral("cube"));
    EXPECT_TRUE(cube.endsWith(QStringLiteral("cubes/000000000000007.cube")));
    EXPECT_TRUE(QDir(cube).exists());
    EXPECT_TRUE(context.createSetFile(GeoIdFromInteger(8), QStringLiteral("xml")).endsWith(QStringLiteral("sets/000000000000008.xml")));

    // A level that cannot be made is reported and gives no path.
    QTemporaryDir blocked;
    QFile blocker(blocked.filePath(QStringLiteral("geos")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TestContext failing(model, blocked.path());
    EXPECT_EQ(failing.createGeoFile(geo, QStringLiteral("osgb")), QString());
    EXPECT_EQ(failing.errors(), (std::set<int> { ErrCreateDirectory }));
}

// The save tasks create side folders and report from pool threads at once.
TEST(DBAbstractContext, ParallelTasksCreateFoldersAndReportSafely)
{
    QTemporaryDir folder;
    attr_test::TestModel model;
    struct Job
    {
        std::shared_ptr<Geo> geo;
        QString dir;
    };
    std::vector<Job> jobs;
    for (std::uint64_t id = 1; id <= 400; ++id) {
        auto geo = model.add_geo(id);
        geo->setShape(nullptr);
        jobs.push_back(Job { geo, QString() });
    }
    TestContext context(model, folder.path());
    QtConcurrent::blockingMap(jobs, [&context](Job& job) {
        context.addWarning(WarnInvalidObjectsIgnored, QStringLiteral("same"));
        context.addComment(QStringLiteral("c"));
        job.dir = context.createGeoDir(job.geo);
    });
    for (const Job& job : jobs)
        EXPECT_TRUE(!job.dir.isEmpty() && QDir(job.dir).exists()) << job.dir.toStdString();
    EXPECT_EQ(context.comments().size(), 400);
    EXPECT_EQ(context.details().size(), 1);
    EXPECT_TRUE(context.errors().empty());
}
