#include "model/builder/ImageBuilder.h"
#include "model/builder/tests/BuilderTestSupport.h"
#include "model/tests/images/ImageTestSupport.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "model/geo/HorizontalImage.h"
#include "model/geo/NonReferencedImage.h"
#include "model/geo/PointReferencedImage.h"
#include "model/inc/Model.h"
#include "utilities/TemporaryDirectory.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace nquarex::model;
using namespace nquarex::model::builder;
using namespace nquarex::model::geo;
using image_test::writePicture;

class ImageBuilders : public image_test::PictureFolder
{
protected:
    QString workFolder() const { return QFileInfo(open.document().work_dir()->path()).absoluteFilePath(); }
    static bool inFolder(const QString& file, const QString& folder)
    {
        return QFileInfo(file).absolutePath() == folder;
    }

    builder_test::OpenModel open;
    Model& model = open.model();
    rkBase::RKCoordinateSystem undefined;
};

TEST_F(ImageBuilders, EachKindIsMadeAndEntersTheModelWithItsPictureInTheWorkingFolder)
{
    ASSERT_TRUE(writePicture(source("map.png"), 40, 20, "PNG"));
    ASSERT_TRUE(writePicture(source("photo.jpg"), 30, 30, "JPEG"));
    ASSERT_TRUE(writePicture(source("scan.bmp"), 10, 10, "BMP"));
    auto builder = ImageBuilder::create(open.id());
    QString error;

    builder->start(GeoId());
    builder->typeAndLocation("Horizontal", source("map.png"), documentFolder.path());
    ASSERT_TRUE(builder->referenced_by_extents_image(
        QRectF(0, 0, 400, 200), false, QRectF(), 12.0, error, false, undefined, undefined, nullptr, true))
        << error.toStdString();
    const auto map = std::dynamic_pointer_cast<HorizontalImage>(model.findGeo(builder->finish()));

    builder->start(GeoId());
    builder->typeAndLocation("Point", source("photo.jpg"), documentFolder.path());
    ASSERT_TRUE(builder->referenced_by_point_image(
        5, 6, 7, "Outcrop", Qt::yellow, error, nullptr, 0.0, 3, 21))
        << error.toStdString();
    const auto photo = std::dynamic_pointer_cast<PointReferencedImage>(model.findGeo(builder->finish()));

    builder->start(GeoId());
    builder->typeAndLocation("NotReferenced", source("scan.bmp"), documentFolder.path());
    ASSERT_TRUE(builder->nonReferencedImage(error)) << error.toStdString();
    const auto scan = std::dynamic_pointer_cast<NonReferencedImage>(model.findGeo(builder->finish()));

    ASSERT_TRUE(map && photo && scan);
    EXPECT_EQ(map->geoType(), Geo::eTypeHorizontalImage);
    EXPECT_EQ(map->extents(), QRectF(0, 0, 400, 200));
    EXPECT_DOUBLE_EQ(map->height(), 12.0);
    EXPECT_TRUE(map->hideInViews());
    EXPECT_EQ(photo->geoType(), Geo::eTypePointReferencedImage);
    EXPECT_EQ(photo->point_location(), Point3<double>(5, 6, 7));
    EXPECT_EQ(photo->qName(), "Outcrop");
    EXPECT_EQ(photo->getImagePageNumber(), 21);
    EXPECT_EQ(photo->symbolId(), 3);
    EXPECT_EQ(scan->geoType(), Geo::eTypeNonReferencedImage);
    const struct
    {
        std::shared_ptr<AbstractImage> image;
        QSize size;
    } made[] = {{map, QSize(40, 20)}, {photo, QSize(30, 30)}, {scan, QSize(10, 10)}};
    for (const auto& m : made) {
        EXPECT_TRUE(inFolder(m.image->fullResLocation(), workFolder())) << m.image->fullResLocation().toStdString();
        EXPECT_EQ(QImage(m.image->fullResLocation()).size(), m.size);
    }
    for (const char* name : {"map.png", "photo.jpg", "scan.bmp"})
        EXPECT_TRUE(QFileInfo::exists(source(name))) << "the user's file stays";
}

TEST_F(ImageBuilders, TheImageFolderIsThatOfTheFileWhenNoneIsGiven)
{
    auto builder = ImageBuilder::create(open.id());
    builder->start(GeoId());
    builder->typeAndLocation("Horizontal", source("map.tif"));
    ASSERT_TRUE(builder->horizontal_image());
    EXPECT_EQ(builder->horizontal_image()->documentFolder(), QFileInfo(sources.path()).absoluteFilePath());
    EXPECT_EQ(builder->originalLocation(), source("map.tif"));
    EXPECT_TRUE(builder->referenced_from_file_image(true, "anything", nullptr));
}

TEST_F(ImageBuilders, AnUnknownKindMakesNothing)
{
    auto builder = ImageBuilder::create(open.id());
    builder->start(GeoId());
    builder->typeAndLocation("Oblique", source("x.png"), documentFolder.path());
    EXPECT_EQ(builder->geo(), nullptr);
    EXPECT_TRUE(builder->finish().isNull());
    EXPECT_EQ(model.size(), 0u);
}

TEST_F(ImageBuilders, ClearingKeepsTheOriginalLocationForTheNextImage)
{
    ASSERT_TRUE(writePicture(source("scan.png"), 8, 8, "PNG"));
    auto builder = ImageBuilder::create(open.id());
    builder->start(GeoId());
    builder->typeAndLocation("Point", source("scan.png"), documentFolder.path());
    builder->clear();
    EXPECT_EQ(builder->point_referenced_image(), nullptr);
    EXPECT_EQ(builder->originalLocation(), source("scan.png"));
    QString error;
    EXPECT_FALSE(builder->referenced_by_point_image(0, 0, 0, "", Qt::red, error, nullptr, 0, 0, 0))
        << "no point-referenced image after clear";
}

TEST_F(ImageBuilders, AnUnreadableFileIsReportedAndTheBuildCarriesOn)
{
    QFile text(source("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is not a picture");
    text.close();
    auto builder = ImageBuilder::create(open.id());
    builder->start(GeoId());
    builder->typeAndLocation("NotReferenced", source("notes.png"), QString(documentFolder.path()) + "/sub");
    QString error;
    EXPECT_FALSE(builder->nonReferencedImage(error));
    EXPECT_FALSE(error.isEmpty());
}

// A georeferenced raster written by GDAL's own command-line tool.
QString translated(const QString& picture, const QString& target, const QStringList& options)
{
    QProcess tool;
    tool.start("gdal_translate", QStringList {"-q", "-of", "GTiff"} + options + QStringList {picture, target});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QString();
    return target;
}

TEST_F(ImageBuilders, DifferingSystemsReprojectThePictureOntoNewExtents)
{
    ASSERT_TRUE(writePicture(source("p.png"), 50, 50, "PNG"));
    const QString tif = translated(source("p.png"), source("utm.tif"),
        {"-a_srs", "EPSG:32631", "-a_ullr", "500000", "1000", "501000", "0"});
    ASSERT_FALSE(tif.isEmpty()) << "gdal_translate failed";
    rkBase::RKCoordinateSystem utm;
    rkBase::RKCoordinateSystem wgs84;
    ASSERT_TRUE(utm.set_epsg_geographic_system(32631));
    ASSERT_TRUE(wgs84.set_epsg_geographic_system(4326));

    auto builder = ImageBuilder::create(open.id());
    QString error;
    builder->start(GeoId());
    builder->typeAndLocation("Horizontal", tif, documentFolder.path());
    ASSERT_TRUE(builder->referenced_by_extents_image(
        QRectF(), false, QRectF(), 0.0, error, false, utm, wgs84, nullptr, false))
        << error.toStdString();
    const auto fromFile = builder->horizontal_image();
    builder->finish();
    // One kilometre east of the central meridian of zone 31 on the equator.
    EXPECT_NEAR(fromFile->boundingRect().left(), 3.0, 1e-3);
    EXPECT_NEAR(fromFile->boundingRect().width(), 0.009, 1e-3);
    EXPECT_NEAR(fromFile->boundingRect().height(), 0.009, 1e-3);
    EXPECT_FALSE(QImage(fromFile->fullResLocation()).isNull());

    builder->start(GeoId());
    builder->typeAndLocation("Horizontal", source("p.png"), documentFolder.path());
    ASSERT_TRUE(builder->referenced_by_extents_image(QRectF(500000, 0, 2000, 2000), false, QRectF(), 0.0, error,
        false, utm, wgs84, nullptr, false))
        << error.toStdString();
    const auto fromExtents = builder->horizontal_image();
    builder->finish();
    EXPECT_NEAR(fromExtents->boundingRect().left(), 3.0, 1e-3);
    EXPECT_NEAR(fromExtents->boundingRect().width(), 0.018, 1e-3);
}

TEST_F(ImageBuilders, ConvertingKeepsTheFirstBandUprightAsTheStoredPicture)
{
    QImage picture(6, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 6; ++x)
            picture.setPixel(x, y, qRgb(20 * y + 10, 200, 0));
    ASSERT_TRUE(picture.save(source("rows.png"), "PNG"));
    auto builder = ImageBuilder::create(open.id());
    QString error;
    builder->start(GeoId());
    builder->typeAndLocation("Horizontal", source("rows.png"), documentFolder.path());
    ASSERT_TRUE(builder->referenced_by_extents_image(
        QRectF(0, 0, 6, 10), false, QRectF(), 0.0, error, true, undefined, undefined, nullptr, false))
        << error.toStdString();
    const QImage stored(builder->horizontal_image()->fullResLocation());
    ASSERT_EQ(stored.size(), QSize(6, 10));
    EXPECT_LT(qGray(stored.pixel(0, 0)), qGray(stored.pixel(0, 9))) << "the darker first row stays on top";
    EXPECT_EQ(qRed(stored.pixel(3, 5)), qGreen(stored.pixel(3, 5))) << "a grey picture of band 1";
}

TEST_F(ImageBuilders, PicturesHandedOverInMemoryGoToTheMapImage)
{
    auto builder = ImageBuilder::create(open.id());
    QImage picture(5, 5, QImage::Format_RGB32);
    EXPECT_FALSE(builder->setImage(&picture)) << "no map image yet";
    builder->start(GeoId());
    builder->typeAndLocation("Horizontal", QString(), documentFolder.path());
    builder->setInTime(true);
    EXPECT_TRUE(builder->setImage(&picture));
    EXPECT_FALSE(builder->setImage(nullptr));
    builder->fromQImage("Capture", picture, QRectF(0, 0, 5, 5), QString(), QString(), 1.0, nullptr);
    const auto image = builder->horizontal_image();
    EXPECT_TRUE(inFolder(image->fullResLocation(), QFileInfo(documentFolder.path()).absoluteFilePath()))
        << "the working file is taken into the image's folder, not left in the temporary one";
    builder->finish();
    EXPECT_EQ(image->qName(), "Capture");
    EXPECT_TRUE(image->inTime());
    EXPECT_EQ(image->extents(), QRectF(0, 0, 5, 5));
    EXPECT_TRUE(inFolder(image->fullResLocation(), workFolder()));
}

// On the production registrations alone: a model of its own, no document.
TEST(ImageBuilderProduct, MakesAMapImageInABareModel)
{
    GDALAllRegister();
    QTemporaryDir folder;
    ASSERT_TRUE(writePicture(folder.filePath("m.png"), 4, 4, "PNG"));
    Model model;
    auto builder = ImageBuilder::create(&model);
    builder->start(GeoId());
    builder->typeAndLocation("Horizontal", folder.filePath("m.png"));
    QString error;
    rkBase::RKCoordinateSystem none;
    ASSERT_TRUE(builder->referenced_by_extents_image(
        QRectF(0, 0, 1, 1), false, QRectF(), 0.0, error, false, none, none, nullptr, false));
    const auto geo = model.findGeo(builder->finish());
    ASSERT_TRUE(geo);
    EXPECT_TRUE(geo->isHorizontalImage());
    EXPECT_TRUE(geo->isImage());
}

} // namespace
