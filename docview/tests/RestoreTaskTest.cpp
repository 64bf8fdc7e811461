#include "docview/tasks/RestoreTask.h"

#include "docview/Document.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/DocumentManager.h"
#include "model/utilities/AbstractTaskRunner.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

using namespace nquarex;
using nquarex::docview::Document;
using nquarex::docview::tasks::RestoreTask;

namespace {

// Runs the task the way its callers do, on a worker thread of a runner.
class CancellingRunner : public model::mdl_utilities::AbstractTaskRunner
{
public:
    explicit CancellingRunner(const housekeeping::DocumentId& id)
        : AbstractTaskRunner(id, nullptr)
    {
    }
    bool cancelAtFirstReport = false;

protected:
    void set_progress_slot(int value) override
    {
        if (cancelAtFirstReport && value > 0)
            cancel_progress_slot();
    }
};

class RestoreTaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkBase::rkProductInfo::init("QuarexViewer");
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        auto& manager = housekeeping::DocumentManager::instance();
        for (const auto& id : manager.current_documents())
            manager.destroy_document(id, true, true, false, housekeeping::DocumentId::null());
    }

    static Document& newDocument()
    {
        return dynamic_cast<Document&>(housekeeping::DocumentManager::instance().create_document());
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    static void write(const QString& file, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // A project folder with a sub-folder, zipped by the zip tool.
    QString makeArchive(int payloadBytes = 1000)
    {
        write(path("project/model.db/000001.log"), QByteArray(payloadBytes, 'x'));
        write(path("project/journal.txt"), "journal");
        write(path("project/attachments/photo.jpg"), QByteArray(payloadBytes, 'y'));
        QProcess zip;
        zip.setWorkingDirectory(path("project"));
        zip.start("zip", {"-q", "-r", path("project.quarexz"), "."});
        EXPECT_TRUE(zip.waitForFinished(30000));
        EXPECT_EQ(zip.exitCode(), 0);
        return path("project.quarexz");
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(RestoreTaskTest, AnArchiveUnpacksWithItsLayoutIntoANewVedraFolder)
{
    Document& document = newDocument();
    RestoreTask task(document);
    task.m_archive_path = makeArchive();
    model::mdl_utilities::AbstractTaskRunner runner(document.id(), nullptr);
    runner.run(&task);

    ASSERT_TRUE(task.successful()) << task.get_fail_message().toStdString();
    ASSERT_NE(task.m_p_temp_dir, nullptr);
    const QString folder = utilities::url_to_filesystem(task.m_p_temp_dir->url());
    EXPECT_TRUE(QDir(folder).dirName().startsWith("vedra")) << folder.toStdString();
    EXPECT_TRUE(QFile::exists(folder + "/journal.txt"));
    EXPECT_TRUE(QFile::exists(folder + "/model.db/000001.log"));
    EXPECT_TRUE(QFile::exists(folder + "/attachments/photo.jpg"));
    EXPECT_EQ(task.get_progress(), 100);

    // A second restore gets a folder of its own.
    RestoreTask again(document);
    again.m_archive_path = task.m_archive_path;
    runner.run(&again);
    ASSERT_TRUE(again.successful());
    EXPECT_NE(utilities::url_to_filesystem(again.m_p_temp_dir->url()), folder);
}

TEST_F(RestoreTaskTest, AFileThatIsNoArchiveFailsWithoutMakingAFolder)
{
    Document& document = newDocument();
    write(path("not.quarexz"), "this is not a zip archive");
    RestoreTask task(document);
    task.m_archive_path = path("not.quarexz");
    model::mdl_utilities::AbstractTaskRunner runner(document.id(), nullptr);
    runner.run(&task);
    EXPECT_FALSE(task.successful());
    EXPECT_EQ(task.get_fail_message(), "Failed to open .quarexz file");
    EXPECT_EQ(task.m_p_temp_dir, nullptr);

    RestoreTask missing(document);
    missing.m_archive_path = path("missing.quarexz");
    runner.run(&missing);
    EXPECT_EQ(missing.get_fail_message(), "Failed to open .quarexz file");
}

TEST_F(RestoreTaskTest, ACancelledRestoreFailsAndItsFolderGoesWithTheTask)
{
    Document& document = newDocument();
    const QString archive = makeArchive(4 * 1024 * 1024);
    QString folder;
    {
        RestoreTask task(document);
        task.m_archive_path = archive;
        CancellingRunner runner(document.id());
        runner.cancelAtFirstReport = true;
        runner.run(&task);
        EXPECT_FALSE(task.successful());
        EXPECT_TRUE(task.is_cancelled());
        EXPECT_EQ(task.get_fail_message(), "Failed to extract .quarexz file");
        ASSERT_NE(task.m_p_temp_dir, nullptr);
        folder = utilities::url_to_filesystem(task.m_p_temp_dir->url());
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}
