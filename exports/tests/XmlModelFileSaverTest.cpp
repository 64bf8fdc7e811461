#include "exports/rkx/src/DocumentSaver.h"
#include "exports/rkx/src/RKXExportDataInformation.h"
#include "exports/tests/ExportTestSupport.h"

#include "base/export/AbstractSaverFactory.h"
#include "housekeeping/AbstractDataInformationFactory.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "model/geo/NonReferencedImage.h"
#include "utilities/FileNaming.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nquarex;
using namespace nquarex::exports::rkx;

namespace {

class XmlModelFileSaverTest : public exports_test::DocumentFixture
{
protected:
    QString path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }
    std::string url(const char* name) const { return utilities::filesystem_to_url(path(name)); }

    // An entry of the archive, read with the zip tool of the system.
    static QByteArray entry(const QString& archive, const QString& name)
    {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), { QStringLiteral("-p"), archive, name });
        if (!unzip.waitForFinished(30000))
            return QByteArray();
        return unzip.readAllStandardOutput();
    }
    static QStringList entries(const QString& archive)
    {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), { QStringLiteral("-Z1"), archive });
        if (!unzip.waitForFinished(30000))
            return {};
        return QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(XmlModelFileSaverTest, ASaveWritesAZipWithTheDocumentAndItsJournal)
{
    docview::Document& document = newDocument();
    addLine(document, "Top");
    document.journal_content("field notes");
    auto saver = std::dynamic_pointer_cast<DocumentSaver>(rkBaseExport::AbstractSaverFactory::create("RKX16"));
    ASSERT_TRUE(saver);
    EXPECT_EQ(saver->currentFileFormatName(), QStringLiteral("RKX 1.6"));
    EXPECT_TRUE(saver->supported_types().count("SegySlice"));

    const auto run = exports_test::runSaveWizard(saver, url("model.rkx"), document);
    ASSERT_TRUE(run.success) << run.summary.toStdString();
    EXPECT_TRUE(run.summary.contains(QStringLiteral("Warning: some project details are not supported in .rkx files")));
    // Without choices from the export wizard the record asks for schema 1.6.
    ASSERT_TRUE(saver->dataInformation());
    EXPECT_EQ(saver->dataInformation()->version(), "1.6");

    EXPECT_EQ(entries(path("model.rkx")), (QStringList { QStringLiteral("journal.txt"), QStringLiteral("main.xml") }));
    const QByteArray xml = entry(path("model.rkx"), QStringLiteral("main.xml"));
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<GeoList schemaVersion=\"1.6\""));
    EXPECT_TRUE(xml.endsWith("</GeoList>\n\r\n"));
    EXPECT_EQ(entry(path("model.rkx"), QStringLiteral("journal.txt")), QByteArray("field notes"));
}

TEST_F(XmlModelFileSaverTest, ImageGeosTravelAsPngSideFiles)
{
    docview::Document& document = newDocument();
    model::Model& model = modelOf(document);
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path("photo.png")));
    auto image = std::make_shared<model::geo::NonReferencedImage>(
        &model.attribute_registry(), m_folder.path().toStdString(), path("photo.png"));
    model.insert(image);
    const QString side = QStringLiteral("Image_%1.png").arg(image->id().getId());

    const auto run = exports_test::runSaveWizard(std::make_shared<DocumentSaver>(), url("pictures.rkx"), document);
    ASSERT_TRUE(run.success) << run.summary.toStdString();
    EXPECT_TRUE(entries(path("pictures.rkx")).contains(side));
    const QImage back = QImage::fromData(entry(path("pictures.rkx"), side), "PNG");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(16, 8));
    EXPECT_EQ(back.pixelColor(3, 3), QColor(Qt::red));
}

TEST_F(XmlModelFileSaverTest, AnOlderFileIsKeptAsBackup)
{
    docview::Document& document = newDocument();
    {
        QFile old(path("model.rkx"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older content");
    }
    ASSERT_TRUE(exports_test::runSaveWizard(std::make_shared<DocumentSaver>(), url("model.rkx"), document).success);
    QFile backup(path("model.rkx.bak"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), QByteArray("older content"));
    EXPECT_TRUE(entries(path("model.rkx")).contains(QStringLiteral("main.xml")));

    DocumentSaver saver;
    EXPECT_TRUE(saver.restoreRKXBackup(path("model.rkx")));
    QFile restored(path("model.rkx"));
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    EXPECT_EQ(restored.readAll(), QByteArray("older content"));
    EXPECT_FALSE(QFile::exists(path("model.rkx.bak")));
    // Nothing to restore is no failure.
    EXPECT_TRUE(saver.restoreRKXBackup(path("model.rkx")));
}

TEST_F(XmlModelFileSaverTest, RefusalsAndInPlaceSaves)
{
    docview::Document& document = newDocument();
    const auto run = exports_test::runSaveWizard(
        std::make_shared<DocumentSaver>(), url("no/such/folder/model.rkx"), document);
    EXPECT_FALSE(run.success);
    EXPECT_TRUE(run.summary.contains(QStringLiteral(
        "<b>Failed to save RKX file.</b><br>Technical Details : Cannot write to this RKX file.")));
    DocumentSaver saver;
    EXPECT_FALSE(saver.save_document(std::vector<std::string> { url("a.rkx"), url("b.rkx") }, document, nullptr));
    EXPECT_FALSE(QFile::exists(path("a.rkx")));

    EXPECT_FALSE(saver.ok_to_save(document));
    document.datasource(std::make_shared<housekeeping::DataSource>(
        url("model.rkx"), std::make_shared<RKXExportDataInformation>()));
    EXPECT_FALSE(saver.ok_to_save(document));
    ASSERT_TRUE(exports_test::runSaveWizard(std::make_shared<DocumentSaver>(), url("model.rkx"), document).success);
    EXPECT_TRUE(saver.ok_to_save(document));
}
