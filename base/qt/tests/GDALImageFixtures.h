#pragma once

#include "base/qt/progress/AbstractProgress.h"
#include "base/qt/images/GDALErrorHandler.h"
#include "base/qt/images/GDALImageUtilities.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cpl_conv.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace gdal_image_test {

using Samples = std::function<double(int band, int column, int row)>;
using GeoTransform = std::array<double, 6>;

// Every image test runs as the viewer does: the system's GDAL error handler
// exists (its callback sits at the bottom of this thread's stack, pushed once
// per process) and starts with no collected warnings. Rasters are made with
// GDAL itself in a temporary folder.
class GDALImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GDALErrorHandler::instance().reset();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override { GDALImageUtilities::p_local_progress = nullptr; }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Creates a raster with the driver ("GTiff" or "MEM") and fills every
    // band from samples; the caller closes it (GDALClose).
    static GDALDataset* makeRaster(const QString& path, int width, int height, int bands, GDALDataType type,
        const Samples& samples, const char* driverName = "GTiff")
    {
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName);
        EXPECT_NE(driver, nullptr) << driverName;
        GDALDataset* dataset
            = driver->Create(QFile::encodeName(path).constData(), width, height, bands, type, nullptr);
        EXPECT_NE(dataset, nullptr) << path.toStdString();
        if (!dataset)
            return nullptr;
        std::vector<double> buffer(static_cast<size_t>(width) * height);
        for (int b = 1; b <= bands; ++b) {
            for (int row = 0; row < height; ++row)
                for (int column = 0; column < width; ++column)
                    buffer[static_cast<size_t>(row) * width + column]
                        = samples ? samples(b, column, row) : 0.0;
            EXPECT_EQ(dataset->GetRasterBand(b)->RasterIO(GF_Write, 0, 0, width, height, buffer.data(), width,
                          height, GDT_Float64, 0, 0, nullptr),
                CE_None);
        }
        return dataset;
    }

    // Writes a GeoTIFF with an optional geotransform and WKT and closes it.
    static void writeRaster(const QString& path, int width, int height, int bands, GDALDataType type,
        const Samples& samples, const GeoTransform* gt = nullptr, const std::string& wkt = std::string())
    {
        GDALDataset* dataset = makeRaster(path, width, height, bands, type, samples);
        if (!dataset)
            return;
        if (gt) {
            GeoTransform copy = *gt;
            EXPECT_EQ(dataset->SetGeoTransform(copy.data()), CE_None);
        }
        if (!wkt.empty()) {
            EXPECT_EQ(dataset->SetProjection(wkt.c_str()), CE_None);
        }
        GDALClose(dataset);
    }

    // The samples of a band, row by row, as doubles.
    static std::vector<double> readBand(GDALDataset* dataset, int band)
    {
        const int width = dataset->GetRasterXSize();
        const int height = dataset->GetRasterYSize();
        std::vector<double> values(static_cast<size_t>(width) * height);
        EXPECT_EQ(dataset->GetRasterBand(band)->RasterIO(
                      GF_Read, 0, 0, width, height, values.data(), width, height, GDT_Float64, 0, 0, nullptr),
            CE_None);
        return values;
    }

    static GeoTransform geoTransformOf(GDALDataset* dataset)
    {
        GeoTransform gt {0, 1, 0, 0, 0, 1};
        dataset->GetGeoTransform(gt.data());
        return gt;
    }

    static std::string wktOfEpsg(int code)
    {
        OGRSpatialReference reference;
        reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        EXPECT_EQ(reference.importFromEPSG(code), OGRERR_NONE);
        char* text = nullptr;
        reference.exportToWkt(&text);
        const std::string result = text ? text : "";
        CPLFree(text);
        return result;
    }

    // The number of data sets GDAL holds open, to see that nothing is left open.
    static int openDatasetCount()
    {
        int count = 0;
        GDALDataset::GetOpenDatasets(&count);
        return count;
    }

    static void writeText(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray readBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

// Records what an operation reports; can be cancelled from the start or
// after a number of reports.
class RecordingProgress : public rkBase::AbstractProgress
{
public:
    void set_caption(const QString& caption) override { captions << caption; }
    bool set_progress(int value) override
    {
        values.push_back(value);
        current = value;
        if (cancelAfter >= 0 && static_cast<int>(values.size()) >= cancelAfter)
            cancelled = true;
        return cancelled;
    }
    int get_progress() override { return current; }
    void start_progress(bool canCancel) override
    {
        started = true;
        startedCancellable = canCancel;
    }
    void finish_progress() override { }
    void pause_progress() override { }
    bool is_cancelled() override { return cancelled; }
    bool is_started() override { return started; }
    void set_non_determinate(bool on) override { m_nonDeterminate = on; }

    QStringList captions;
    std::vector<int> values;
    int current = 0;
    bool started = false;
    bool startedCancellable = false;
    bool cancelled = false;
    int cancelAfter = -1;
};

} // namespace gdal_image_test
