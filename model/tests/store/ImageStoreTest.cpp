#include "model/db/DBReader.h"
#include "model/db/DBWriter.h"
#include "model/geo/HorizontalImage.h"
#include "model/geo/NonReferencedImage.h"
#include "model/geo/PointReferencedImage.h"
#include "model/inc/Model.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/store/StoreTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace nquarex::model;
using namespace nquarex::model::db;

namespace {

bool saveDocument(Model& model, const QString& folder)
{
    DBWriter writer(model, folder, nullptr);
    const bool ok = writer.configure(false) && writer.saveDocumentSettings() && writer.saveAllGeos()
        && writer.saveSets() && writer.saveGuideLineSets() && writer.saveCubes() && writer.saveConnections();
    if (!ok) {
        writer.rollBack();
        ADD_FAILURE() << writer.context().summary().toStdString();
        return false;
    }
    return writer.finalize(false);
}

bool openDocument(Model& model, const QString& folder, QString* report)
{
    DBReader reader(model, folder, 2, 0, false);
    const bool ok = reader.configure(false) && reader.loadDocumentSettings(nullptr) && reader.loadGeos()
        && reader.loadSets() && reader.loadConnections() && reader.finalize(true, nullptr);
    *report = reader.context().summary();
    return ok;
}

QString pictureFile(const QString& name)
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 200, 30, 255));
    picture.setPixel(2, 1, qRgba(250, 0, 5, 255));
    const QString path = geo::AbstractImage::uniqueFileName(QDir::temp().filePath(name), "png");
    picture.save(path);
    return path;
}

std::shared_ptr<geo::HorizontalImage> findMap(const Model& model)
{
    for (auto it = model.begin(); it != model.end(); ++it)
        if (const auto map = std::dynamic_pointer_cast<geo::HorizontalImage>(it->second))
            return map;
    return nullptr;
}

class ImageStore : public ::testing::Test
{
protected:
    ImageStore() : m_document(m_model) { m_model.setupDatabase(QString()); }
    ~ImageStore() override { m_model.close(); }

    QString folder() const { return m_folder.filePath("images.quarexd") + QLatin1Char('/'); }

    QTemporaryDir m_folder;
    Model m_model;
    attr_test::OpenDocument m_document;
};

} // namespace

// The picture is written to the geo folder under the image's kind, and the
// map comes back with its placement and its pixels.
TEST_F(ImageStore, AMapImageIsWrittenToItsGeoFolderAndComesBackWithItsPixels)
{
    store_test::fillModel(m_model);
    const auto map = findMap(m_model);
    ASSERT_TRUE(map);
    const GeoId id = map->id();
    ASSERT_TRUE(saveDocument(m_model, folder()));
    const std::string expected = store_test::canonicalDump(m_model);
    ASSERT_NE(expected.find("pixels 4x3"), std::string::npos) << expected;
    m_model.close();
    const QString idText = QStringLiteral("%1").arg(qulonglong(id.getId()), 15, 10, QLatin1Char('0'));
    const QString file = folder() + "geos/HorizontalImage/" + QStringLiteral("%1").arg(id.getId() % 100, 2, 10, QLatin1Char('0'))
        + "/" + idText + ".png";
    EXPECT_EQ(QImage(file).size(), QSize(4, 3)) << file.toStdString();

    Model reread;
    attr_test::OpenDocument document(reread);
    reread.setupDatabase(QString());
    QString report;
    ASSERT_TRUE(openDocument(reread, folder(), &report)) << report.toStdString();
    EXPECT_EQ(store_test::canonicalDump(reread), expected);
    // The reopened map reads its picture from the saved file itself; saving
    // over the same project must keep that file, not remove it to copy it.
    ASSERT_TRUE(saveDocument(reread, folder()));
    reread.close();
    Model again;
    attr_test::OpenDocument againDocument(again);
    again.setupDatabase(QString());
    ASSERT_TRUE(openDocument(again, folder(), &report)) << report.toStdString();
    EXPECT_EQ(store_test::canonicalDump(again), expected);
    again.close();
}

TEST_F(ImageStore, PointReferencedAndNonReferencedImagesComeBack)
{
    AttributeRegistry* registry = &m_model.attribute_registry();
    const QString temp = QDir::tempPath();
    auto point = std::make_shared<geo::PointReferencedImage>(registry, temp.toStdString(), QString());
    point->settings(QStringLiteral("Outcrop 7"), QColor(12, 34, 56), Point3<double>(1.5, -2.5, 300.0), 4, 3);
    QString error;
    ASSERT_TRUE(point->setFullResLocation(pictureFile("store-test-point.png"), false, error, nullptr))
        << error.toStdString();
    point->setOriginalLocation(QStringLiteral("photos/outcrop.png"));
    m_model.insert(point);
    // A picture held in memory only is drawn into its file.
    auto loose = std::make_shared<geo::NonReferencedImage>(registry, temp.toStdString(), QString());
    loose->set_object_attribute(std::string("Name"), QStringLiteral("Sketch"));
    QImage sketch(2, 2, QImage::Format_ARGB32);
    sketch.fill(qRgba(1, 2, 3, 255));
    loose->setKeepImageInMemory(true);
    loose->setImage(sketch);
    loose->setOriginalLocation(QStringLiteral("sketch.jpg"));
    m_model.insert(loose);
    ASSERT_TRUE(saveDocument(m_model, folder()));
    m_model.close();

    Model reread;
    attr_test::OpenDocument document(reread);
    reread.setupDatabase(QString());
    QString report;
    ASSERT_TRUE(openDocument(reread, folder(), &report)) << report.toStdString();
    std::shared_ptr<geo::PointReferencedImage> pointBack;
    std::shared_ptr<geo::NonReferencedImage> looseBack;
    for (auto it = reread.begin(); it != reread.end(); ++it) {
        if (auto p = std::dynamic_pointer_cast<geo::PointReferencedImage>(it->second))
            pointBack = p;
        if (auto n = std::dynamic_pointer_cast<geo::NonReferencedImage>(it->second))
            looseBack = n;
    }
    ASSERT_TRUE(pointBack);
    EXPECT_EQ(pointBack->name(), "Outcrop 7");
    EXPECT_EQ(pointBack->color(), QColor(12, 34, 56));
    EXPECT_DOUBLE_EQ(pointBack->point_location().y(), -2.5);
    EXPECT_DOUBLE_EQ(pointBack->point_location().z(), 300.0);
    EXPECT_EQ(pointBack->symbolId(), 4);
    // Documents before 2.1 kept no page numbers that could be trusted.
    EXPECT_EQ(pointBack->getImagePageNumber(), -1);
    EXPECT_EQ(pointBack->originalLocation(), QStringLiteral("photos/outcrop.png"));
    EXPECT_EQ(pointBack->getImage().pixel(2, 1), qRgba(250, 0, 5, 255));
    ASSERT_TRUE(looseBack);
    EXPECT_EQ(looseBack->name(), "Sketch");
    EXPECT_EQ(looseBack->getImage().size(), QSize(2, 2));
    EXPECT_EQ(looseBack->originalLocation(), QStringLiteral("sketch.jpg"));
    reread.close();
}

// A picture file that is gone or damaged leaves that image out with a
// warning naming it; every other geo of the project still loads.
TEST_F(ImageStore, AMissingOrUnreadablePictureLeavesOnlyThatImageOut)
{
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        QTemporaryDir dir;
        const QString project = dir.filePath("p.quarexd") + QLatin1Char('/');
        Model model;
        attr_test::OpenDocument modelDocument(model);
        model.setupDatabase(QString());
        store_test::fillModel(model);
        const auto map = findMap(model);
        ASSERT_TRUE(map);
        const qulonglong id = map->id().getId();
        const std::size_t geos = model.size();
        ASSERT_TRUE(saveDocument(model, project));
        model.close();
        const QString file = project + "geos/HorizontalImage/" + QStringLiteral("%1").arg(id % 100, 2, 10, QLatin1Char('0'))
            + "/" + QStringLiteral("%1").arg(id, 15, 10, QLatin1Char('0')) + ".png";
        ASSERT_TRUE(QFile::exists(file));
        if (damaged) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write("not a picture");
        } else {
            ASSERT_TRUE(QFile::remove(file));
        }

        Model reread;
        attr_test::OpenDocument document(reread);
        reread.setupDatabase(QString());
        QString report;
        EXPECT_TRUE(openDocument(reread, project, &report)) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("Ignoring Horizontal Image '%1'").arg(id))) << report.toStdString();
        EXPECT_FALSE(findMap(reread));
        EXPECT_EQ(reread.size(), geos - 1);
        reread.close();
    }
}
