#include <QImage>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>

#include <gtest/gtest.h>

#include <string>

TEST(Exiv2, WritesAndReadsAnExifTagInAJpeg)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("photo.jpg");
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(path, "JPEG")) << "Qt's JPEG plug-in is missing";

    try {
        {
            auto image = Exiv2::ImageFactory::open(path.toStdString());
            ASSERT_TRUE(image.get() != nullptr);
            image->readMetadata();
            Exiv2::ExifData& exif = image->exifData();
            exif["Exif.Image.Artist"] = std::string("Field party 7");
            exif["Exif.Image.Orientation"] = uint16_t(1);
            image->writeMetadata();
        }
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        const auto artist = exif.findKey(Exiv2::ExifKey("Exif.Image.Artist"));
        ASSERT_NE(artist, exif.end());
        EXPECT_EQ(artist->toString(), "Field party 7");
        const auto orientation = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        ASSERT_NE(orientation, exif.end());
        EXPECT_EQ(orientation->toLong(), 1);
    } catch (const Exiv2::AnyError& error) {
        FAIL() << error.what();
    }
    // The image must still be a JPEG that Qt reads.
    EXPECT_EQ(QImage(path).size(), QSize(16, 16));
}
