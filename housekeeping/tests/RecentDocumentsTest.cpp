#include "housekeeping/AbstractDataInformation.h"
#include "housekeeping/AbstractDataInformationFactory.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/RecentDocumentsQueue.h"

#include "base/qt/product/rkProductInfo.h"
#include "utilities/FileNaming.h"
#include "utilities/TConcreteFactory.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace nquarex::housekeeping;

namespace {

class ProjectInformation : public AbstractDataInformation
{
public:
    ProjectInformation()
        : AbstractDataInformation("TestProjectInformation")
    {
    }
};

class ProjectInformationFactory
    : public nquarex::utilities::TConcreteFactory<AbstractDataInformationFactory, ProjectInformation>
{
public:
    ProjectInformationFactory()
        : TConcreteFactory("TestProjectInformation")
    {
    }
};

const ProjectInformationFactory s_projectFactory;

// A queue of its own, beside the process-wide one.
class Queue : public RecentDocumentsQueue
{
public:
    Queue() = default;
    ~Queue() override = default;
};

std::shared_ptr<DataSource> source(const std::string& url)
{
    return std::make_shared<DataSource>(url, std::make_shared<ProjectInformation>());
}

std::vector<std::string> urls(const RecentDocumentsQueue& queue)
{
    std::vector<std::string> result;
    for (const auto& entry : queue)
        result.push_back(entry->url());
    return result;
}

QSettings storedList()
{
    return QSettings(QString::fromStdString(rkBase::rkProductInfo::const_instance().organization_name()),
        QStringLiteral("QuarexAllVersions"));
}

class RecentDocuments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QSettings settings = storedList();
        settings.remove(QStringLiteral("RecentFileList"));
    }

    // A file that exists, as a file URL.
    std::string existing(const QString& name)
    {
        const QString path = QDir(m_folder.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return nquarex::utilities::filesystem_to_url(path);
    }

    QTemporaryDir m_folder;
};

TEST_F(RecentDocuments, KeepTheNewestTwenty)
{
    Queue queue;
    for (int n = 1; n <= 21; ++n)
        EXPECT_TRUE(queue.push(source("file:///doc" + std::to_string(n))));
    EXPECT_EQ(queue.size(), 20u);
    EXPECT_EQ(queue.at(0)->url(), "file:///doc2");
    EXPECT_EQ(queue.at(19)->url(), "file:///doc21");
    EXPECT_THROW(queue.at(20), std::out_of_range);
}

TEST_F(RecentDocuments, MoveADocumentOpenedAgainToTheNewestEnd)
{
    Queue queue;
    queue.push(source("file:///a"));
    queue.push(source("file:///b"));
    // Another data source of the same url is the same document.
    auto again = std::make_shared<DataSource>("file:///a", nullptr);
    EXPECT_FALSE(queue.push(again));
    EXPECT_EQ(urls(queue), (std::vector<std::string> {"file:///b", "file:///a"}));
    EXPECT_EQ(queue.at(1), again);
    EXPECT_FALSE(queue.push(std::make_shared<DataSource>()));
    EXPECT_EQ(queue.size(), 2u);
}

TEST_F(RecentDocuments, ApplyALowerMaximumOneDocumentAtATime)
{
    Queue queue;
    for (int n = 1; n <= 20; ++n)
        queue.push(source("file:///doc" + std::to_string(n)));
    queue.max_size(5);
    EXPECT_EQ(queue.size(), 20u);
    queue.push(source("file:///new"));
    EXPECT_EQ(queue.size(), 20u);
    queue.push(source("file:///new"));
    EXPECT_EQ(queue.size(), 20u);
}

TEST_F(RecentDocuments, RoundTripThroughTheSettings)
{
    const std::string first = existing("first.quarex");
    const std::string second = existing("second.quarex");
    {
        Queue queue;
        auto deep = source(first);
        deep->z_sign(DataSource::Depth);
        queue.push(deep);
        queue.push(source(second));
        queue.save();
    }
    QSettings settings = storedList();
    settings.beginGroup("RecentFileList");
    EXPECT_EQ(settings.value("recently_viewed_doc0").toStringList().value(0), QString::fromStdString(first));
    EXPECT_EQ(settings.value("recently_viewed_doc1").toStringList().value(1), "TestProjectInformation");
    settings.endGroup();

    Queue restored;
    restored.load();
    EXPECT_EQ(urls(restored), (std::vector<std::string> {first, second}));
    EXPECT_EQ(restored.at(0)->z_sign(), DataSource::Depth);
    EXPECT_EQ(restored.at(0)->key(), "TestProjectInformation");
}

TEST_F(RecentDocuments, StopAtTheFirstMissingPosition)
{
    QSettings settings = storedList();
    settings.beginGroup("RecentFileList");
    settings.setValue("recently_viewed_doc0", QStringList {QString::fromStdString(existing("zero.quarex"))});
    settings.setValue("recently_viewed_doc2", QStringList {QString::fromStdString(existing("two.quarex"))});
    settings.endGroup();
    settings.sync();
    Queue queue;
    queue.load();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_NE(queue.at(0)->url().find("zero.quarex"), std::string::npos);
}

TEST_F(RecentDocuments, DropDocumentsWhoseFilesAreGoneAndCloseTheGap)
{
    const std::string kept = existing("kept.quarex");
    const std::string gone = existing("gone.quarex");
    const std::string last = existing("last.quarex");
    {
        Queue queue;
        queue.push(source(kept));
        queue.push(source(gone));
        queue.push(source(last));
        queue.save();
    }
    ASSERT_TRUE(QFile::remove(nquarex::utilities::url_to_filesystem(gone)));
    Queue queue;
    queue.load();
    EXPECT_EQ(urls(queue), (std::vector<std::string> {kept, last}));
    queue.save();
    QSettings settings = storedList();
    settings.beginGroup("RecentFileList");
    EXPECT_EQ(settings.value("recently_viewed_doc1").toStringList().value(0), QString::fromStdString(last));
}

TEST_F(RecentDocuments, SaveThemselvesWhenTheyGo)
{
    const std::string file = existing("saved.quarex");
    {
        Queue queue;
        queue.push(source(file));
    }
    Queue restored;
    restored.load();
    EXPECT_EQ(urls(restored), std::vector<std::string> {file});
}

} // namespace
