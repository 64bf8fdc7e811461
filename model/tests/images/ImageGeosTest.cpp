#include "model/tests/images/ImageTestSupport.h"

#include "model/builder/tests/BuilderTestSupport.h"
#include "model/geo/AbstractImageVisitor.h"
#include "model/geo/AbstractRenderableImageVisitor.h"
#include "model/geo/HorizontalImage.h"
#include "model/geo/HorizontalImageVisitor.h"
#include "model/geo/NonReferencedImage.h"
#include "model/geo/PointReferencedImage.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/Model.h"
#include "platform/xferlib/BIOStream.h"
#include "utilities/Colormap.h"
#include "utilities/TemporaryDirectory.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

using namespace nquarex::model;
using namespace nquarex::model::geo;
using image_test::pixelAt;
using image_test::writePicture;

class ImageGeos : public image_test::PictureFolder
{
protected:
    std::shared_ptr<HorizontalImage> mapImage(const QString& file, const QRectF& extents)
    {
        auto image = std::make_shared<HorizontalImage>(&model.attribute_registry(), folder());
        QString error;
        EXPECT_TRUE(image->setFullResLocation(file, false, error, nullptr)) << error.toStdString();
        image->location(extents, 5.0f);
        return image;
    }

    Model model;
};

// --- File names -------------------------------------------------------------

struct UniqueNameCase
{
    const char* file;
    const char* suffix;
    const char* expected;
};

TEST_F(ImageGeos, UniqueFileNamesCleanTheBaseNameAndCountPastExistingFiles)
{
    const UniqueNameCase cases[] = {
        {"site|a.b.tif", "png", "site_a.png"},
        {"map:1*?.tif", "png", "map_1__.png"},
        {"scan.v2.jpeg", "", "scan.jpeg"},
        {"plain", "", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AbstractImage::uniqueFileName(source(c.file), c.suffix), source(c.expected)) << c.file;

    QFile(source("site_a.png")).open(QIODevice::WriteOnly);
    EXPECT_EQ(AbstractImage::uniqueFileName(source("site|a.b.tif"), "png"), source("site_a_1.png"));
    QFile(source("site_a_1.png")).open(QIODevice::WriteOnly);
    EXPECT_EQ(AbstractImage::uniqueFileName(source("site|a.b.tif"), "png"), source("site_a_2.png"));
}

// --- The full-resolution file -------------------------------------------------

TEST_F(ImageGeos, AFileFromElsewhereIsCopiedInAsPngAndTheSourceKept)
{
    struct Case
    {
        const char* name;
        const char* format;
    } cases[] = {{"photo.jpg", "JPEG"}, {"scan.png", "PNG"}, {"map.bmp", "BMP"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(writePicture(source(c.name), 40, 30, c.format));
        NonReferencedImage image(&model.attribute_registry(), folder(), QString());
        QString error;
        ASSERT_TRUE(image.setFullResLocation(source(c.name), false, error, nullptr)) << error.toStdString();
        const QFileInfo stored(image.fullResLocation());
        EXPECT_EQ(stored.absolutePath(), QFileInfo(documentFolder.path()).absoluteFilePath()) << c.name;
        EXPECT_EQ(stored.suffix(), "png");
        EXPECT_TRUE(QFileInfo::exists(source(c.name)));
        QImageReader reader(stored.absoluteFilePath());
        EXPECT_EQ(QByteArray(reader.format()), QByteArray("png")) << c.name;
        EXPECT_EQ(reader.size(), QSize(40, 30));
    }
}

TEST_F(ImageGeos, AFileInTheDocumentFolderIsUsedInPlaceUnlessACopyIsForced)
{
    ASSERT_TRUE(writePicture(inDocument("a.png"), 8, 8));
    NonReferencedImage image(&model.attribute_registry(), folder(), QString());
    QString error;
    EXPECT_TRUE(image.setFullResLocation(inDocument("a.png"), false, error, nullptr));
    EXPECT_EQ(QFileInfo(image.fullResLocation()).fileName(), "a.png");
    EXPECT_EQ(QDir(documentFolder.path()).entryList(QDir::Files).size(), 1);

    EXPECT_TRUE(image.setFullResLocation(inDocument("a.png"), true, error, nullptr));
    EXPECT_EQ(QFileInfo(image.fullResLocation()).fileName(), "forcedcopy_a.png");
    EXPECT_TRUE(QFileInfo::exists(inDocument("a.png")));
}

TEST_F(ImageGeos, AHandOverFromTheTemporaryFolderIsRemovedOnceCopied)
{
    QTemporaryFile handOver(QDir::tempPath() + "/handover_XXXXXX.png");
    handOver.setAutoRemove(false);
    ASSERT_TRUE(handOver.open());
    handOver.close();
    ASSERT_TRUE(writePicture(handOver.fileName(), 10, 10, "PNG"));
    NonReferencedImage image(&model.attribute_registry(), folder(), QString());
    QString error;
    ASSERT_TRUE(image.setFullResLocation(handOver.fileName(), false, error, nullptr));
    EXPECT_FALSE(QFileInfo::exists(handOver.fileName()));
    EXPECT_TRUE(QFileInfo::exists(image.fullResLocation()));
}

TEST_F(ImageGeos, AFileThatIsNoPictureIsRefusedAndTheImageKeepsItsFile)
{
    ASSERT_TRUE(writePicture(source("good.png"), 12, 12, "PNG"));
    ASSERT_TRUE(writePicture(source("cut.png"), 64, 64, "PNG"));
    QFile cut(source("cut.png"));
    ASSERT_TRUE(cut.resize(40)); // a truncated PNG
    QFile text(source("notes.tif"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture\n");
    text.close();
    // A broken file handed over from the temporary folder must survive too.
    QTemporaryFile broken(QDir::tempPath() + "/broken_XXXXXX.tif");
    ASSERT_TRUE(broken.open());
    broken.write("II*\0garbage", 11);
    broken.close();

    NonReferencedImage image(&model.attribute_registry(), folder(), QString());
    QString error;
    ASSERT_TRUE(image.setFullResLocation(source("good.png"), false, error, nullptr));
    const QString stored = image.fullResLocation();
    for (const QString& bad : {source("cut.png"), source("notes.tif"), broken.fileName()}) {
        error.clear();
        EXPECT_FALSE(image.setFullResLocation(bad, false, error, nullptr)) << bad.toStdString();
        EXPECT_FALSE(error.isEmpty()) << bad.toStdString();
        EXPECT_EQ(image.fullResLocation(), stored);
        EXPECT_EQ(image.getImage().size(), QSize(12, 12));
    }
    EXPECT_TRUE(QFileInfo::exists(broken.fileName()));
}

// --- Joining a model ------------------------------------------------------------

TEST_F(ImageGeos, JoiningADocumentModelMovesThePictureIntoItsWorkingFolder)
{
    builder_test::OpenModel open;
    const QString work = QFileInfo(open.document().work_dir()->path()).absoluteFilePath();
    ASSERT_TRUE(writePicture(source("outcrop.png"), 16, 16, "PNG"));

    NonReferencedImage fileBacked(&open.model().attribute_registry(), folder(), source("outcrop.png"));
    fileBacked.setOwner(&open.model());
    EXPECT_EQ(QFileInfo(fileBacked.fullResLocation()).absolutePath(), work);
    EXPECT_EQ(fileBacked.getImage().size(), QSize(16, 16));

    NonReferencedImage inMemory(&open.model().attribute_registry(), folder(), QString());
    inMemory.setId(GeoId::build(77));
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    inMemory.setImage(picture);
    inMemory.setOwner(&open.model());
    EXPECT_EQ(inMemory.fullResLocation(), QDir(work).filePath("Image_77.png"));
    EXPECT_EQ(inMemory.constImagePtr(), nullptr) << "saved to its file and dropped from memory";
    EXPECT_EQ(QImage(inMemory.fullResLocation()).size(), QSize(6, 4));

    NonReferencedImage kept(&open.model().attribute_registry(), folder(), QString());
    kept.setKeepImageInMemory(true);
    kept.setImage(picture);
    kept.setOwner(&open.model());
    EXPECT_TRUE(kept.fullResLocation().isEmpty());
    EXPECT_NE(kept.constImagePtr(), nullptr);

    NonReferencedImage nothing(&open.model().attribute_registry(), folder(), QString());
    nothing.setId(GeoId::build(78));
    nothing.setOwner(&open.model());
    EXPECT_EQ(nothing.fullResLocation(), "Image_78.png");
}

TEST_F(ImageGeos, AModelWithoutDocumentLeavesTheFilesWhereTheyAre)
{
    ASSERT_TRUE(writePicture(inDocument("a.png"), 4, 4));
    NonReferencedImage image(&model.attribute_registry(), folder(), inDocument("a.png"));
    image.setOwner(&model);
    EXPECT_EQ(image.fullResLocation(), inDocument("a.png"));
}

// --- Reading the picture ------------------------------------------------------------

TEST_F(ImageGeos, APictureReadOnDemandStaysInMemoryUntilDropped)
{
    ASSERT_TRUE(writePicture(source("p.png"), 20, 10, "PNG"));
    auto image = mapImage(source("p.png"), QRectF(0, 0, 20, 10));
    EXPECT_EQ(image->constImagePtr(), nullptr);
    EXPECT_EQ(image->getImage().pixel(3, 4), pixelAt(3, 4));
    EXPECT_NE(image->constImagePtr(), nullptr);
    EXPECT_EQ(image->sourceImageSize(), QSize(20, 10));
    image->unCacheImage();
    EXPECT_EQ(image->constImagePtr(), nullptr);
    image->cacheImage();
    EXPECT_EQ(image->imagePixelWidth(), 20);
    EXPECT_EQ(image->getPixmap(true).toImage().pixel(0, 0), pixelAt(19, 0));

    NonReferencedImage missing(&model.attribute_registry(), folder(), source("none.png"));
    EXPECT_TRUE(missing.getImage().isNull());
    EXPECT_TRUE(missing.getPixmap(false).isNull());
    EXPECT_FALSE(missing.sourceImageSize().isValid());
}

TEST_F(ImageGeos, APictureThatLivesOnlyInMemoryIsNeverDropped)
{
    NonReferencedImage image(&model.attribute_registry(), folder(), QString());
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    image.setImage(picture);
    image.unCacheImage();
    ASSERT_NE(image.constImagePtr(), nullptr) << "no file to read it back from";
    image.cacheImage();
    ASSERT_NE(image.constImagePtr(), nullptr) << "no file to replace it with";
    EXPECT_EQ(image.getImage().pixel(0, 0), QColor(Qt::blue).rgb());
}

TEST_F(ImageGeos, RepeatedMapPreviewsKeepOneReducedCopy)
{
    ASSERT_TRUE(writePicture(source("p.png"), 64, 32, "PNG"));
    auto image = mapImage(source("p.png"), QRectF(0, 0, 64, 32));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(image->previewPixmap(16).isNull());
    image->flipHorizontal();
    EXPECT_FALSE(image->previewPixmap(16).isNull());
    EXPECT_EQ(QDir(documentFolder.path()).entryList(QDir::Files).size(), 2)
        << QDir(documentFolder.path()).entryList(QDir::Files).join(" ").toStdString();
}

TEST_F(ImageGeos, PicturesAreReadByContentAndGreyOnesBecomeIndexed)
{
    ASSERT_TRUE(writePicture(source("photo.png"), 9, 7, "JPEG")); // a JPEG under a PNG name
    QImage grey(5, 5, QImage::Format_Grayscale8);
    grey.fill(128);
    ASSERT_TRUE(grey.save(source("grey.png"), "PNG"));
    NonReferencedImage image(&model.attribute_registry(), folder(), QString());
    EXPECT_TRUE(image.readImage(source("photo.png")));
    EXPECT_EQ(image.imagePixelWidth(), 9);
    EXPECT_TRUE(image.fullResLocation().isEmpty()) << "reading does not move the image";
    EXPECT_TRUE(image.readImage(source("grey.png")));
    EXPECT_EQ(image.imagePixelDepth(), 8);
    EXPECT_TRUE(image.canBeColourMapped());
    EXPECT_FALSE(image.readImage(QString()));
    EXPECT_FALSE(image.readImage(source("none.png")));
    EXPECT_EQ(image.imagePixelWidth(), 5) << "a failed read keeps the picture";
}

// A seismic section keeps its picture however it is asked to drop it.
class SectionLikeImage : public HorizontalImage
{
public:
    using HorizontalImage::HorizontalImage;
    void makeSection() { m_imageType = SEGY; }
};

TEST_F(ImageGeos, SeismicSectionsAreNeverDroppedFromMemory)
{
    SectionLikeImage image(&model.attribute_registry(), folder());
    image.makeSection();
    image.setImage(QImage(3, 3, QImage::Format_RGB32));
    image.unCacheImage();
    EXPECT_NE(image.constImagePtr(), nullptr);
}

TEST_F(ImageGeos, SubImagesCutThePixelRectangleOfTheFile)
{
    ASSERT_TRUE(writePicture(source("p.png"), 50, 40, "PNG"));
    auto image = mapImage(source("p.png"), QRectF(0, 0, 50, 40));
    const QImage part = image->getSubImage(QRect(10, 5, 20, 15));
    ASSERT_EQ(part.size(), QSize(20, 15));
    EXPECT_EQ(part.pixel(0, 0), pixelAt(10, 5));
    EXPECT_EQ(part.pixel(19, 14), pixelAt(29, 19));
    EXPECT_TRUE(image->getSubImage(QRect(45, 35, 20, 20)).isNull());
}

TEST_F(ImageGeos, PreviewsAreTheFileItselfOnlyWhenSmallEnough)
{
    ASSERT_TRUE(writePicture(source("p.png"), 64, 32, "PNG"));
    NonReferencedImage small(&model.attribute_registry(), folder(), QString());
    QString error;
    ASSERT_TRUE(small.setFullResLocation(source("p.png"), false, error, nullptr));
    EXPECT_FALSE(small.edittable());
    EXPECT_EQ(small.previewPixmap(2048).size(), QSize(64, 32));
    EXPECT_TRUE(small.edittable());

    NonReferencedImage large(&model.attribute_registry(), folder(), QString());
    ASSERT_TRUE(large.setFullResLocation(source("p.png"), false, error, nullptr));
    const QPixmap& preview = large.previewPixmap(16);
    EXPECT_LE(std::max(preview.width(), preview.height()), 16);
    EXPECT_FALSE(large.edittable());
}

// --- Colour maps and textures ---------------------------------------------------------

TEST_F(ImageGeos, GreyPicturesTakeColourMapsAndAnEmptyMapReappliesTheStoredOne)
{
    HorizontalImage image(&model.attribute_registry(), folder());
    QImage grey(4, 1, QImage::Format_Grayscale8);
    grey.fill(0);
    ASSERT_TRUE(image.setImage(grey));
    EXPECT_EQ(image.getImage().format(), QImage::Format_Indexed8);
    EXPECT_TRUE(image.canBeColourMapped());

    auto map = std::make_shared<nquarex::utilities::Colormap>();
    (*map)[0.0] = {QColor(Qt::red), QColor(Qt::red)};
    (*map)[1.0] = {QColor(Qt::blue), QColor(Qt::blue)};
    image.colorMap(map);
    EXPECT_EQ(image.colorMap(), map);
    ASSERT_EQ(image.colorTable().size(), 256);
    EXPECT_EQ(QColor(image.colorTable().front()), QColor(Qt::red));

    image.setColorTable(QVector<unsigned int>(256, 0xff00ff00u));
    image.colorMap(nullptr);
    EXPECT_EQ(QColor(image.colorTable().front()), QColor(Qt::red));
    EXPECT_TRUE(image.colormapped());

    image.setImage(QImage(2, 2, QImage::Format_RGB32));
    EXPECT_TRUE(image.colorTable().isEmpty());
    EXPECT_FALSE(image.setColorTable(QVector<unsigned int>(256, 0)));
}

TEST_F(ImageGeos, TexturesRunBottomUpWithRedAndBlueExchanged)
{
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.setPixel(0, 0, 0xff010203u);
    picture.setPixel(1, 0, 0xff040506u);
    picture.setPixel(0, 1, 0x80070809u);
    picture.setPixel(1, 1, 0xff0a0b0cu);
    const QImage texture = AbstractRenderableImage::convertToGLFormat(picture);
    ASSERT_EQ(texture.size(), QSize(2, 2));
    EXPECT_EQ(texture.pixel(0, 0), 0x80090807u);
    EXPECT_EQ(texture.pixel(1, 0), 0xff0c0b0au);
    EXPECT_EQ(texture.pixel(0, 1), 0xff030201u);
    EXPECT_EQ(texture.pixel(1, 1), 0xff060504u);
    EXPECT_TRUE(AbstractRenderableImage::convertToGLFormat(QImage()).isNull());

    QImage scaled(4, 4, QImage::Format_ARGB32);
    AbstractRenderableImage::convertToGLFormatHelper(scaled, picture, 0x1908);
    EXPECT_EQ(scaled.pixel(0, 0), 0x80090807u);
    EXPECT_EQ(scaled.pixel(3, 3), 0xff060504u);
}

TEST_F(ImageGeos, TextureConversionRefusesPicturesThatAreNot32BitsDeep)
{
    QImage narrow(8, 8, QImage::Format_Grayscale8);
    narrow.fill(7);
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(0xff112233u);
    AbstractRenderableImage::convertToGLFormatHelper(narrow, picture, 0x1908);
    EXPECT_EQ(qGray(narrow.pixel(7, 7)), 7) << "a narrow target is left as it was, not overrun";
}

// --- Streams ------------------------------------------------------------------------

TEST_F(ImageGeos, PicturesArePassedOnToStreamsByteForByte)
{
    ASSERT_TRUE(writePicture(source("p.png"), 300, 300, "PNG"));
    auto image = mapImage(source("p.png"), QRectF(0, 0, 1, 1));
    xferlib::BIOStream out(xferlib::BIOStream::Create | xferlib::BIOStream::Write);
    ASSERT_TRUE(out.open(source("streamed.png")));
    EXPECT_TRUE(image->writeToPng(QString(), &out));
    out.close();
    QFile a(image->fullResLocation());
    QFile b(source("streamed.png"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_FALSE(image->copyFile(image->fullResLocation(), nullptr));
    EXPECT_FALSE(image->copyFile(source("none.png"), &out));
}

// --- Map images ---------------------------------------------------------------------

TEST_F(ImageGeos, MapImagesAreHorizontalImagesOfTheirOwnKey)
{
    HorizontalImage image(&model.attribute_registry(), folder());
    EXPECT_EQ(image.key(), "HorizontalImage");
    EXPECT_EQ(image.imageType(), AbstractImage::HORIZONTAL);
    EXPECT_EQ(image.geoType(), Geo::eTypeHorizontalImage);
    EXPECT_TRUE(image.isHorizontalImage());
    EXPECT_TRUE(image.isImage());
    EXPECT_TRUE(image.extents().isEmpty()) << "not placed yet";
    std::unique_ptr<Geo> copy(image.clone());
    EXPECT_EQ(copy->key(), "HorizontalImage");
}

TEST_F(ImageGeos, FlipsMirrorTheExtentsAndKeepTheirFootprint)
{
    HorizontalImage image(&model.attribute_registry(), folder());
    const QRectF extents(10, 20, 100, 50);
    image.location(extents, 3.0f);
    image.flipHorizontal();
    EXPECT_EQ(image.extents(), QRectF(110, 20, -100, 50));
    EXPECT_EQ(image.boundingRect(), extents);
    image.setLocationUsingBoundingBox(QRectF(0, 0, 10, 10), 1.0f);
    EXPECT_EQ(image.extents(), QRectF(10, 0, -10, 10));
    image.flipHorizontal();
    image.flipVertical();
    image.flipVertical();
    EXPECT_EQ(image.extents(), QRectF(0, 0, 10, 10));
    EXPECT_DOUBLE_EQ(image.height(), 1.0);
}

TEST_F(ImageGeos, CornersAndTextureCoordinatesFollowTheExtents)
{
    HorizontalImage image(&model.attribute_registry(), folder());
    image.location(QRectF(10, 20, 100, 50), 3.0f);
    EXPECT_EQ(image.textureCoordinate(10, 20), std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(image.textureCoordinate(110, 70), std::make_pair(1.0f, 1.0f));
    EXPECT_EQ(image.textureCoordinate(60, 45), std::make_pair(0.5f, 0.5f));
    EXPECT_EQ(image.point(0, 2), Point3<double>(110, 70, 3));
    EXPECT_EQ(image.point(0, 3), Point3<double>(10, 70, 3));
    EXPECT_EQ(image.point(0, 4), Point3<double>(0, 0, 3));
    EXPECT_EQ(image.centroid(), Point3<double>(60, 45, 3));
    EXPECT_FLOAT_EQ(image.lowerTextureCoord(0), 0.0f);
    EXPECT_FLOAT_EQ(image.lowerTextureCoord(1), 1.0f);
    EXPECT_DOUBLE_EQ(image.aspectRatio(), 2.0);
    EXPECT_EQ(image.bounding_box().min, Point3<double>(10, 20, 3));
    EXPECT_EQ(image.bounding_box().max, Point3<double>(110, 70, 3));

    image.location(QRectF(10, 20, 0, 50), 3.0f);
    EXPECT_EQ(image.textureCoordinate(10, 20), std::make_pair(0.0f, 0.0f));
}

TEST_F(ImageGeos, CroppingToTheExtentsSelectsEveryPixel)
{
    ASSERT_TRUE(writePicture(source("p.png"), 100, 50, "PNG"));
    auto image = mapImage(source("p.png"), QRectF(0, 0, 100, 50));
    ASSERT_TRUE(image->crop(QRectF(0, 0, 100, 50)));
    EXPECT_EQ(image->sourceImageSize(), QSize(100, 50));
    EXPECT_EQ(QImage(image->fullResLocation()).size(), QSize(100, 50));
}

TEST_F(ImageGeos, CroppingCutsTheFileAndPlacesTheImageOnTheRectangle)
{
    ASSERT_TRUE(writePicture(source("p.png"), 100, 50, "PNG"));
    auto image = mapImage(source("p.png"), QRectF(0, 0, 100, 50));
    const QString before = image->fullResLocation();
    // The left half in x; in y the upper half of the model, which is the
    // first rows of the file (row 0 lies at the extents' bottom edge).
    ASSERT_TRUE(image->crop(QRectF(0, 25, 50, 25)));
    EXPECT_EQ(image->extents(), QRectF(0, 25, 50, 25));
    EXPECT_NE(image->fullResLocation(), before);
    EXPECT_TRUE(QFileInfo::exists(before));
    const QImage cut(image->fullResLocation());
    EXPECT_EQ(cut.width(), 50);
    EXPECT_NEAR(cut.height(), 25, 1);
    EXPECT_EQ(cut.pixel(0, 0), pixelAt(0, 0));
    EXPECT_EQ(image->sourceImageSize().width(), 50);
}

TEST_F(ImageGeos, ACropThatCannotBeMadeChangesNothing)
{
    ASSERT_TRUE(writePicture(source("p.png"), 100, 50, "PNG"));
    auto image = mapImage(source("p.png"), QRectF(0, 0, 100, 50));
    EXPECT_FALSE(image->crop(QRectF(50, 0, 100, 50))) << "outside the extents";
    QFile::remove(image->fullResLocation());
    const QString stored = image->fullResLocation();
    EXPECT_FALSE(image->crop(QRectF(0, 0, 50, 50))) << "the file is gone";
    EXPECT_EQ(image->extents(), QRectF(0, 0, 100, 50));
    EXPECT_EQ(image->fullResLocation(), stored);
}

TEST_F(ImageGeos, ATranslationMovesTheExtentsAndLeavesTheFile)
{
    ASSERT_TRUE(writePicture(source("p.png"), 10, 10, "PNG"));
    auto image = mapImage(source("p.png"), QRectF(0, 0, 10, 10));
    const QString stored = image->fullResLocation();
    image->transform(Matrix4x4<double>::translation(5.0, -2.0, 1.0));
    EXPECT_EQ(image->extents(), QRectF(5, -2, 10, 10));
    EXPECT_DOUBLE_EQ(image->height(), 6.0);
    EXPECT_EQ(image->fullResLocation(), stored);
    // A whole turn leaves the bottom edge level up to rounding.
    image->transform(Matrix4x4<double>::rotationAboutZ(2 * M_PI));
    EXPECT_EQ(image->fullResLocation(), stored);
}

TEST_F(ImageGeos, ExportsInAProjectedSystemCarryTheGeoreference)
{
    ASSERT_TRUE(writePicture(source("p.png"), 20, 10, "PNG"));
    auto image = mapImage(source("p.png"), QRectF(1000, 2000, 200, 100));
    rkBase::RKCoordinateSystem utm;
    ASSERT_TRUE(utm.set_epsg_geographic_system(32631));
    ASSERT_TRUE(image->export_image(source("out.tif"), "GTiff", utm, 1.0, nullptr));
    GDALDataset* written = static_cast<GDALDataset*>(GDALOpen(source("out.tif").toUtf8().constData(), GA_ReadOnly));
    ASSERT_NE(written, nullptr);
    double transform[6] = {};
    ASSERT_EQ(written->GetGeoTransform(transform), CE_None);
    EXPECT_DOUBLE_EQ(transform[0], 1000.0);
    EXPECT_DOUBLE_EQ(transform[1], 10.0);
    EXPECT_DOUBLE_EQ(transform[3], 2100.0);
    EXPECT_DOUBLE_EQ(transform[5], -10.0);
    EXPECT_NE(std::string(written->GetProjectionRef()).find("31N"), std::string::npos);
    GDALClose(written);

    ASSERT_TRUE(image->export_image(source("plain.png"), "PNG", rkBase::RKCoordinateSystem(), 1.0, nullptr));
    EXPECT_EQ(QImage(source("plain.png")).size(), QSize(20, 10));
}

TEST_F(ImageGeos, ANewCoordinateSystemReprojectsThePictureAndItsExtents)
{
    ASSERT_TRUE(writePicture(source("p.png"), 50, 50, "PNG"));
    auto image = mapImage(source("p.png"), QRectF(500000, 0, 1000, 1000));
    const QString before = image->fullResLocation();
    rkBase::RKCoordinateSystem utm;
    rkBase::RKCoordinateSystem wgs84;
    ASSERT_TRUE(utm.set_epsg_geographic_system(32631));
    ASSERT_TRUE(wgs84.set_epsg_geographic_system(4326));
    ASSERT_TRUE(image->transformCoordSystem(utm, wgs84, model, nullptr));
    // One kilometre east of the central meridian of zone 31 on the equator.
    EXPECT_NEAR(image->boundingRect().left(), 3.0, 1e-3);
    EXPECT_NEAR(image->boundingRect().width(), 0.009, 1e-3);
    EXPECT_NE(image->fullResLocation(), before);
    EXPECT_FALSE(QImage(image->fullResLocation()).isNull());
    EXPECT_DOUBLE_EQ(image->height(), 5.0);

    double north = 0, south = 0, west = 0, east = 0;
    const QString kml = image->transformToTempFile(wgs84, "WGS84", north, south, west, east, 512, nullptr);
    ASSERT_FALSE(kml.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(kml));
    EXPECT_NEAR(west, 3.0, 1e-3);
    EXPECT_GT(north, south);
    QFile::remove(kml);

    QFile::remove(image->fullResLocation());
    const QRectF placed = image->extents();
    EXPECT_FALSE(image->transformCoordSystem(wgs84, utm, model, nullptr)) << "the file is gone";
    EXPECT_EQ(image->extents(), placed);
}

TEST_F(ImageGeos, AQuarterTurnOfTheModelTurnsThePicture)
{
    ASSERT_TRUE(writePicture(source("p.png"), 100, 50, "PNG"));
    auto image = mapImage(source("p.png"), QRectF(0, 0, 100, 50));
    image->transform(Matrix4x4<double>::rotationAboutZ(M_PI / 2));
    EXPECT_NEAR(image->boundingRect().width(), 50.0, 1e-9);
    EXPECT_NEAR(image->boundingRect().height(), 100.0, 1e-9);
    const QSize turned = QImage(image->fullResLocation()).size();
    EXPECT_GT(turned.height(), turned.width()) << "the picture stands upright now";
}

TEST_F(ImageGeos, MBTilesLevelsAndTileCounts)
{
    const QSizeF world(78271.516, 78271.516);
    EXPECT_EQ(HorizontalImage::getClosestMBTilesZoomLevel(world, QSizeF(1, 1)), 0);
    EXPECT_EQ(HorizontalImage::getClosestMBTilesZoomLevel(QSizeF(0.1, 0.1), QSizeF(1, 1)), 20);
    EXPECT_EQ(HorizontalImage::getNumMBTiles(world, 0, 0), 1);
    EXPECT_EQ(HorizontalImage::getNumMBTiles(world, 0, 8), 12);
    EXPECT_EQ(HorizontalImage::getNumMBTiles(world, 3, 2), 0);
    // The zoom search may answer 20; counting there must not read past the
    // table of levels.
    EXPECT_EQ(HorizontalImage::getNumMBTiles(world, 0, 20), HorizontalImage::getNumMBTiles(world, 0, 19));
    EXPECT_DOUBLE_EQ(HorizontalImage::MBTiles_level_upp[19], 0.14929106903076172);
}

// --- Pictures pinned to a point and without position -------------------------------------

TEST_F(ImageGeos, PointReferencedImagesCarryTheirPointAndPage)
{
    PointReferencedImage image(&model.attribute_registry(), folder(), source("photo.jpg"));
    EXPECT_EQ(image.key(), "PointReferencedImage");
    EXPECT_EQ(image.imageType(), AbstractImage::POINT_REFERENCED);
    EXPECT_EQ(image.originalLocation(), source("photo.jpg"));
    EXPECT_TRUE(image.fullResLocation().isEmpty());
    EXPECT_EQ(image.getImagePageNumber(), -1);
    EXPECT_EQ(image.getImagePageNumberAsString(), "-1");

    image.setQName("Outcrop 7");
    image.settings(QString(), Qt::green, Point3<double>(1, 2, 3), 4, 12);
    EXPECT_EQ(image.point_label(), "Outcrop 7");
    EXPECT_EQ(image.color(), QColor(Qt::green));
    EXPECT_EQ(image.point_location(), Point3<double>(1, 2, 3));
    EXPECT_EQ(image.centroid(), Point3<double>(1, 2, 3));
    EXPECT_DOUBLE_EQ(image.text_size(), 10.0);
    EXPECT_EQ(image.geoType(), Geo::eTypePointReferencedImage);

    std::unique_ptr<Geo> fresh(image.create());
    auto* made = dynamic_cast<PointReferencedImage*>(fresh.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getImagePageNumber(), -1) << "a new image on the same registry";
    EXPECT_EQ(made->symbolId(), 0);

    std::unique_ptr<Geo> copy(image.clone());
    auto* copied = dynamic_cast<PointReferencedImage*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->symbolId(), 4);
    EXPECT_EQ(copied->getImagePageNumber(), 12);
}

TEST_F(ImageGeos, APointMovedToAnotherSystemKeepsItsHeight)
{
    PointReferencedImage image(&model.attribute_registry(), folder(), QString());
    image.settings("P", Qt::red, Point3<double>(500000, 0, -42), 0, 0);
    rkBase::RKCoordinateSystem utm;
    rkBase::RKCoordinateSystem wgs84;
    ASSERT_TRUE(utm.set_epsg_geographic_system(32631));
    ASSERT_TRUE(wgs84.set_epsg_geographic_system(4326));
    ASSERT_TRUE(image.transformCoordSystem(utm, wgs84, model, nullptr));
    EXPECT_NEAR(image.point_location().x(), 3.0, 1e-6) << "the zone's central meridian";
    EXPECT_NEAR(image.point_location().y(), 0.0, 1e-6);
    EXPECT_DOUBLE_EQ(image.point_location().z(), -42.0);
}

TEST_F(ImageGeos, FlippingTwiceRestoresThePictureFile)
{
    ASSERT_TRUE(writePicture(source("p.png"), 7, 5, "PNG"));
    PointReferencedImage image(&model.attribute_registry(), folder(), QString());
    QString error;
    ASSERT_TRUE(image.setFullResLocation(source("p.png"), false, error, nullptr));
    const QImage original(image.fullResLocation());
    image.flipHorizontal();
    EXPECT_EQ(QImage(image.fullResLocation()).pixel(0, 0), pixelAt(6, 0));
    image.flipHorizontal();
    EXPECT_EQ(QImage(image.fullResLocation()), original);
    image.flipVertical();
    EXPECT_EQ(QImage(image.fullResLocation()).pixel(0, 0), pixelAt(0, 4));
}

TEST_F(ImageGeos, PicturesWithoutPositionHaveNoExtentAndNothingToReproject)
{
    NonReferencedImage image(&model.attribute_registry(), folder(), source("scan.png"));
    EXPECT_EQ(image.key(), "NonReferencedImage");
    EXPECT_EQ(image.imageType(), AbstractImage::NOT_REFERENCED);
    EXPECT_EQ(image.geoType(), Geo::eTypeNonReferencedImage);
    EXPECT_EQ(image.fullResLocation(), source("scan.png"));
    EXPECT_EQ(image.centroid(), Point3<double>(0, 0, 0));
    EXPECT_FALSE(image.bounding_box().valid());
    EXPECT_TRUE(image.transformCoordSystem(rkBase::RKCoordinateSystem(), rkBase::RKCoordinateSystem("EPSG:4326"),
        model, nullptr));
    EXPECT_FALSE(image.crop(QRectF(0, 0, 1, 1)));
    EXPECT_DOUBLE_EQ(image.aspectRatio(), 1.0);
}

// --- Visitors -------------------------------------------------------------------------

class KindVisitor : public GeoVisitor, public AbstractImageVisitor, public HorizontalImageVisitor
{
public:
    bool visit(AbstractImage&) override
    {
        seen = "image";
        return true;
    }
    bool visit(HorizontalImage&) override
    {
        seen = "map";
        return true;
    }
    using GeoVisitor::visit;
    std::string seen;
};

TEST_F(ImageGeos, TheMostSpecificVisitorAnImageFindsWins)
{
    HorizontalImage map(&model.attribute_registry(), folder());
    NonReferencedImage scan(&model.attribute_registry(), folder(), QString());
    KindVisitor visitor;
    EXPECT_TRUE(map.accept(visitor));
    EXPECT_EQ(visitor.seen, "map");
    EXPECT_TRUE(scan.accept(visitor));
    EXPECT_EQ(visitor.seen, "image");
}

} // namespace
