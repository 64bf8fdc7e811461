#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <gdal_priv.h>

#include <gtest/gtest.h>

namespace image_test {

// The colour of pixel (x, y) in every picture the tests make, so that a cut
// or mirrored picture shows where its pixels came from.
inline QRgb pixelAt(int x, int y)
{
    return qRgb(x % 256, y % 256, 100);
}

// Writes a w x h RGB picture with Qt in the format of the suffix.
inline bool writePicture(const QString& path, int w, int h, const char* format = nullptr)
{
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.setPixel(x, y, pixelAt(x, y));
    return picture.save(path, format);
}

// Pictures are read and written through GDAL as in the viewer, which
// registers the drivers at start.
class PictureFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GDALAllRegister();
        ASSERT_TRUE(sources.isValid());
        ASSERT_TRUE(documentFolder.isValid());
    }
    QString source(const QString& name) const { return sources.filePath(name); }
    QString inDocument(const QString& name) const { return documentFolder.filePath(name); }
    std::string folder() const { return documentFolder.path().toStdString(); }

    QTemporaryDir sources;
    QTemporaryDir documentFolder;
};

} // namespace image_test
