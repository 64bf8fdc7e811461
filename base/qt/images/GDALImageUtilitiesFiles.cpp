// Clipping, downsampling and converting raster files.

#include "base/qt/images/GDALImageUtilities.h"

#include "base/qt/progress/AbstractProgress.h"
#include "base/qt/images/GDALErrorScope.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include <gdal_priv.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// About two million samples: a clip reads this much between two looks at the
// progress object.
constexpr std::int64_t clipChunkSamples = 2097152;

// What stood at an output path before an operation, so that a failed copy
// removes only a file it wrote itself and never one it did not touch.
class OutputBefore
{
public:
    explicit OutputBefore(const QString& path)
        : m_path(path)
    {
        const QFileInfo info(path);
        m_existed = info.exists();
        m_size = info.size();
        m_modified = info.lastModified();
    }

    void removeIfWritten() const
    {
        const QFileInfo now(m_path);
        if (!now.exists())
            return;
        if (!m_existed || now.size() != m_size || now.lastModified() != m_modified) {
            QFile::remove(m_path);
            QFile::remove(m_path + ".aux.xml");
        }
    }

private:
    QString m_path;
    bool m_existed = false;
    qint64 m_size = 0;
    QDateTime m_modified;
};

// Whether the window lies inside the raster and holds at least one pixel.
bool windowInside(GDALDataset* source, const QRect& window)
{
    return window.left() >= 0 && window.top() >= 0 && window.width() > 0 && window.height() > 0
        && static_cast<std::int64_t>(window.left()) + window.width() <= source->GetRasterXSize()
        && static_cast<std::int64_t>(window.top()) + window.height() <= source->GetRasterYSize();
}

struct ExportDriver
{
    QString shortName;
    QString longName;
    QString extension;
};

// The export formats on offer, in the dialog's order: those that GDAL has
// and that can write copies.
std::vector<ExportDriver> exportDrivers()
{
    std::vector<ExportDriver> drivers;
    GDALErrorScope scope;
    for (const char* name : {"GTiff", "JPEG", "PNG", "KMLSUPEROVERLAY", "NITF"}) {
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(name);
        if (!driver || !CPLFetchBool(driver->GetMetadata(), GDAL_DCAP_CREATECOPY, false))
            continue;
        ExportDriver entry;
        entry.shortName = QString::fromUtf8(driver->GetDescription());
        entry.longName = QString::fromUtf8(driver->GetMetadataItem(GDAL_DMD_LONGNAME));
        entry.extension = QString::fromUtf8(driver->GetMetadataItem(GDAL_DMD_EXTENSION));
        if (entry.shortName == "KMLSUPEROVERLAY")
            entry.extension = "kml";
        drivers.push_back(entry);
    }
    return drivers;
}

QString filterOf(const ExportDriver& driver)
{
    QString text = driver.longName;
    text.remove("(." + driver.extension + ")", Qt::CaseSensitive);
    return text + "(*." + driver.extension + ")";
}

} // namespace

QRect GDALImageUtilities::autoClipRect(GDALDataset* dataset)
{
    if (!dataset)
        return QRect();
    try {
        GDALErrorScope scope;
        const int width = dataset->GetRasterXSize();
        const int height = dataset->GetRasterYSize();
        const size_t samples = static_cast<size_t>(width) * static_cast<size_t>(height);
        // One band at a time, each pixel marked once any band is above 0.
        std::vector<float> buffer(samples);
        std::vector<char> content(samples, 0);
        for (int b = 1; b <= dataset->GetRasterCount(); ++b) {
            if (dataset->GetRasterBand(b)->RasterIO(
                    GF_Read, 0, 0, width, height, buffer.data(), width, height, GDT_Float32, 0, 0, nullptr)
                    != CE_None
                || scope.failed())
                return QRect();
            for (size_t i = 0; i < samples; ++i)
                if (buffer[i] > 0.0f)
                    content[i] = 1;
        }
        std::vector<char> columnHas(width, 0);
        std::vector<char> rowHas(height, 0);
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                if (content[static_cast<size_t>(row) * width + column]) {
                    columnHas[column] = 1;
                    rowHas[row] = 1;
                }
        int left = width, right = 0, top = height, bottom = 0;
        for (int column = 0; column < width; ++column)
            if (columnHas[column]) {
                left = column;
                break;
            }
        for (int column = width - 1; column >= 0; --column)
            if (columnHas[column]) {
                right = column;
                break;
            }
        for (int row = 0; row < height; ++row)
            if (rowHas[row]) {
                top = row;
                break;
            }
        for (int row = height - 1; row >= 0; --row)
            if (rowHas[row]) {
                bottom = row;
                break;
            }
        return QRect(QPoint(left, top), QPoint(right, bottom));
    } catch (...) {
        return QRect();
    }
}

bool GDALImageUtilities::perform_clip(
    GDALDataset* source, const QString& outPath, const QRect& window, rkBase::AbstractProgress* progress)
{
    if (!source || source->GetRasterCount() < 1 || !windowInside(source, window))
        return false;
    GDALDataset* output = nullptr;
    try {
        GDALErrorScope scope;
        GDALDriver* driver = creating_driver("GTiff");
        if (!driver)
            return false;

        double gt[6] = {0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
        if (source->GetGeoTransform(gt) != CE_None) {
            const double pixels[6] = {0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
            std::copy(pixels, pixels + 6, gt);
            // Gives a raster without georeference pixel coordinates, where the
            // data set takes it; whether it does is of no matter here.
            GDALErrorScope ignored;
            source->SetGeoTransform(gt);
        }
        const int left = window.left();
        const int top = window.top();
        const int width = window.width();
        const int height = window.height();
        double outGt[6] = {gt[0] + left * gt[1], gt[1], gt[2], gt[3] + top * gt[5], gt[4], gt[5]};

        GDALRasterBand* first = source->GetRasterBand(1);
        const GDALDataType type = first->GetRasterDataType();
        const int bands = source->GetRasterCount();
        if (QFile::exists(outPath))
            QFile::remove(outPath);
        output = driver->Create(gdal_path(outPath).constData(), width, height, bands, type, nullptr);
        if (!output || scope.failed()) {
            discard_output(output, outPath);
            return false;
        }
        const char* wkt = source->GetProjectionRef();
        if (wkt && *wkt)
            output->SetProjection(wkt);
        output->SetGeoTransform(outGt);
        if (first->GetColorTable()
            && output->GetRasterBand(1)->SetColorTable(first->GetColorTable()) != CE_None) {
            discard_output(output, outPath);
            return false;
        }
        if (scope.failed()) {
            discard_output(output, outPath);
            return false;
        }

        // Samples travel in the band type of the output, so that every value
        // is written as it was read.
        const int sampleBytes = GDALGetDataTypeSizeBytes(type);
        std::vector<unsigned char> buffer(static_cast<size_t>(width) * height * sampleBytes);
        const std::int64_t windowSamples = static_cast<std::int64_t>(width) * height;
        const int chunkRows
            = std::max<int>(1, static_cast<int>(height / (windowSamples / clipChunkSamples + 1)));

        bool cancelled = false;
        for (int b = 1; b <= bands && !cancelled; ++b) {
            if (progress) {
                if (progress->is_cancelled()) {
                    cancelled = true;
                    break;
                }
                progress->set_caption(QString("Clipping Image - processing band %1 of %2").arg(b).arg(bands));
                progress->set_progress(0);
            }
            GDALRasterBand* in = source->GetRasterBand(b);
            GDALRasterBand* out = output->GetRasterBand(b);
            {
                // Not every interpretation can be stored in every file.
                GDALErrorScope ignored;
                out->SetColorInterpretation(in->GetColorInterpretation());
            }
            for (int t = 0; t < height; t += chunkRows) {
                if (progress) {
                    if (progress->is_cancelled()) {
                        cancelled = true;
                        break;
                    }
                    progress->set_progress(static_cast<int>(static_cast<std::int64_t>(t) * 80 / height));
                }
                const int rows = std::min(chunkRows, height - t);
                unsigned char* at = buffer.data() + static_cast<size_t>(t) * width * sampleBytes;
                if (in->RasterIO(GF_Read, left, top + t, width, rows, at, width, rows, type, 0, 0, nullptr)
                        != CE_None
                    || scope.failed()) {
                    discard_output(output, outPath);
                    return false;
                }
            }
            if (cancelled)
                break;
            if (out->RasterIO(
                    GF_Write, 0, 0, width, height, buffer.data(), width, height, type, 0, 0, nullptr)
                    != CE_None
                || scope.failed()) {
                discard_output(output, outPath);
                return false;
            }
            if (progress)
                progress->set_progress(99);
        }
        if (cancelled) {
            discard_output(output, outPath);
            return false;
        }
        GDALDataset* done = output;
        output = nullptr;
        if (!close_dataset(done)) {
            remove_written_file(outPath);
            return false;
        }
        return true;
    } catch (...) {
        discard_output(output, outPath);
        return false;
    }
}

bool GDALImageUtilities::perform_texture_clip(
    GDALDataset* source, const QString& outPath, const QRect& window, rkBase::AbstractProgress*)
{
    if (!source || source->GetRasterCount() < 1 || !windowInside(source, window))
        return false;
    GDALDataset* output = nullptr;
    try {
        GDALErrorScope scope;
        GDALDriver* driver = creating_driver("GTiff");
        if (!driver)
            return false;
        const GDALDataType type = source->GetRasterBand(1)->GetRasterDataType();
        const int bands = source->GetRasterCount();
        const int width = window.width();
        const int height = window.height();
        if (QFile::exists(outPath))
            QFile::remove(outPath);
        output = driver->Create(gdal_path(outPath).constData(), width, height, bands, type, nullptr);
        if (!output || scope.failed()) {
            discard_output(output, outPath);
            return false;
        }
        std::vector<unsigned char> buffer(
            static_cast<size_t>(width) * height * bands * GDALGetDataTypeSizeBytes(type));
        if (source->RasterIO(GF_Read, window.left(), window.top(), width, height, buffer.data(), width,
                height, type, bands, nullptr, 0, 0, 0, nullptr)
                != CE_None
            || output->RasterIO(GF_Write, 0, 0, width, height, buffer.data(), width, height, type, bands,
                   nullptr, 0, 0, 0, nullptr)
                != CE_None
            || scope.failed()) {
            discard_output(output, outPath);
            return false;
        }
        GDALDataset* done = output;
        output = nullptr;
        if (!close_dataset(done)) {
            remove_written_file(outPath);
            return false;
        }
        return true;
    } catch (...) {
        discard_output(output, outPath);
        return false;
    }
}

bool GDALImageUtilities::perform_downsample(GDALDataset* source, const QString& outPath, const QSize& size,
    bool writeGeoTransform, rkBase::AbstractProgress*)
{
    if (!source || size.width() < 1 || size.height() < 1 || writes_over(source, outPath))
        return false;
    GDALDataset* output = nullptr;
    try {
        GDALErrorScope scope;
        GDALDriver* driver = creating_driver("GTiff");
        if (!driver)
            return false;
        const int width = size.width();
        const int height = size.height();
        const double xScale = static_cast<double>(source->GetRasterXSize()) / width;
        const double yScale = static_cast<double>(source->GetRasterYSize()) / height;
        double gt[6] = {0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
        source->GetGeoTransform(gt);
        // Column terms grow with the pixel width, row terms with the pixel
        // height, rotation terms included.
        double outGt[6] = {gt[0], gt[1] * xScale, gt[2] * yScale, gt[3], gt[4] * xScale, gt[5] * yScale};
        scope.clear();

        const int bands = source->GetRasterCount();
        output = driver->Create(gdal_path(outPath).constData(), width, height, bands, GDT_Byte, nullptr);
        if (!output || scope.failed()) {
            discard_output(output, outPath);
            return false;
        }
        const char* wkt = source->GetProjectionRef();
        if (wkt && *wkt)
            output->SetProjection(wkt);
        if (writeGeoTransform)
            output->SetGeoTransform(outGt);
        GDALColorTable* table = bands > 0 ? source->GetRasterBand(1)->GetColorTable() : nullptr;
        if ((table && output->GetRasterBand(1)->SetColorTable(table) != CE_None) || scope.failed()) {
            discard_output(output, outPath);
            return false;
        }
        for (int b = 1; b <= bands; ++b) {
            GDALRasterBand* in = source->GetRasterBand(b);
            const GDALDataType type = in->GetRasterDataType();
            std::vector<unsigned char> buffer(
                static_cast<size_t>(width) * height * GDALGetDataTypeSizeBytes(type));
            const int sourceWidth = source->GetRasterXSize();
            const int sourceHeight = source->GetRasterYSize();
            if (in->RasterIO(GF_Read, 0, 0, sourceWidth, sourceHeight, buffer.data(), width, height, type, 0,
                    0, nullptr)
                    != CE_None
                || output->GetRasterBand(b)->RasterIO(
                       GF_Write, 0, 0, width, height, buffer.data(), width, height, type, 0, 0, nullptr)
                    != CE_None
                || scope.failed()) {
                discard_output(output, outPath);
                return false;
            }
        }
        GDALDataset* done = output;
        output = nullptr;
        if (!close_dataset(done)) {
            remove_written_file(outPath);
            return false;
        }
        return true;
    } catch (...) {
        discard_output(output, outPath);
        return false;
    }
}

bool GDALImageUtilities::perform_downsample(
    GDALDataset* source, const QString& outPath, int maxSize, rkBase::AbstractProgress* progress)
{
    if (!source)
        return false;
    const std::int64_t width = source->GetRasterXSize();
    const std::int64_t height = source->GetRasterYSize();
    const std::int64_t longer = std::max(width, height);
    if (longer < 1)
        return false;
    const QSize size(static_cast<int>(maxSize * width / longer), static_cast<int>(maxSize * height / longer));
    return perform_downsample(source, outPath, size, false, progress);
}

bool GDALImageUtilities::perform_downsample(
    const QString& path, const QString& outPath, int maxSize, rkBase::AbstractProgress* progress)
{
    GDALDataset* source = try_get_gdal_dataset_readonly(path);
    if (!source)
        return false;
    const bool done = perform_downsample(source, outPath, maxSize, progress);
    close_dataset(source);
    return done;
}

bool GDALImageUtilities::perform_downsample(
    const QString& path, const QString& outPath, const QSize& size, rkBase::AbstractProgress*)
{
    GDALDataset* source = try_get_gdal_dataset_readonly(path);
    if (!source)
        return false;
    // A reduced copy of a file keeps its place: the geotransform is written,
    // scaled to the new size.
    const bool done = perform_downsample(source, outPath, size, true, nullptr);
    close_dataset(source);
    return done;
}

bool GDALImageUtilities::copyAsPng(
    const QString& source, const QString& destination, QString& errorText, rkBase::AbstractProgress* progress)
{
    ProgressBinding binding(progress, 90);
    GDALDataset* input = try_get_gdal_dataset_readonly(source);
    if (!input) {
        errorText = "Failed to read image";
        return false;
    }
    const OutputBefore before(destination);
    GDALDataset* memory = nullptr;
    GDALDataset* copy = nullptr;
    bool done = false;
    try {
        GDALErrorScope scope;
        GDALDriver* sourceDriver = input->GetDriver();
        if (sourceDriver && QString::fromUtf8(sourceDriver->GetDescription()) == "PNG") {
            close_dataset(input);
            input = nullptr;
            if (QFileInfo(source).canonicalFilePath() == QFileInfo(destination).canonicalFilePath())
                return true;
            // The copy replaces what stood at the destination.
            if (QFile::exists(destination))
                QFile::remove(destination);
            if (!QFile::copy(source, destination)) {
                errorText = "Failed to copy image file - possibly insufficient disk space";
                return false;
            }
            return true;
        }
        if (writes_over(input, destination)) {
            close_dataset(input);
            errorText = "Failed to covert image to png format";
            return false;
        }
        GDALDriver* png = GetGDALDriverManager()->GetDriverByName("PNG");
        if (!png) {
            errorText = "Failed to find png driver - Quarex installation possibly corrupt";
            close_dataset(input);
            return false;
        }
        const QByteArray target = gdal_path(destination);
        GDALRasterBand* first = input->GetRasterCount() > 0 ? input->GetRasterBand(1) : nullptr;
        if (first && first->GetRasterDataType() != GDT_UInt16) {
            copy = png->CreateCopy(target.constData(), input, FALSE, nullptr, warp_progress_l, nullptr);
            done = copy && !scope.failed();
        } else {
            GDALDriver* memDriver = GetGDALDriverManager()->GetDriverByName("MEM");
            if (!memDriver) {
                errorText = "Failed to find mem driver - Quarex installation possibly corrupt";
                close_dataset(input);
                return false;
            }
            const int width = input->GetRasterXSize();
            const int height = input->GetRasterYSize();
            const int bands = input->GetRasterCount();
            memory = memDriver->Create("", width, height, bands, GDT_Byte, nullptr);
            if (!memory) {
                errorText = "Failed to find mem dataset - Possibly out of memory";
                close_dataset(input);
                return false;
            }
            std::vector<unsigned char> buffer;
            try {
                buffer.resize(static_cast<size_t>(width) * height);
            } catch (const std::bad_alloc&) {
                errorText = "Out of memory";
                close_dataset(memory);
                close_dataset(input);
                return false;
            }
            // GDAL clamps 16-bit values above 255 to 255.
            bool bandsCopied = bands > 0;
            for (int b = 1; b <= bands && bandsCopied; ++b) {
                GDALRasterBand* in = input->GetRasterBand(b);
                bandsCopied = in
                    && in->RasterIO(GF_Read, 0, 0, width, height, buffer.data(), width, height, GDT_Byte, 0,
                           0, nullptr)
                        == CE_None
                    && memory->GetRasterBand(b)->RasterIO(GF_Write, 0, 0, width, height, buffer.data(), width,
                           height, GDT_Byte, 0, 0, nullptr)
                        == CE_None
                    && !scope.failed();
            }
            if (bandsCopied)
                copy = png->CreateCopy(target.constData(), memory, FALSE, nullptr, warp_progress_l, nullptr);
            done = copy && bandsCopied && !scope.failed();
        }
    } catch (...) {
        done = false;
    }
    if (copy && !close_dataset(copy))
        done = false;
    close_dataset(memory);
    close_dataset(input);
    if (!done) {
        if (errorText.isEmpty())
            errorText = "Failed to covert image to png format";
        before.removeIfWritten();
    }
    return done;
}

bool GDALImageUtilities::saveWithDriver(GDALDataset* source, const QString& outPath,
    const QString& driverName, rkBase::AbstractProgress* progress)
{
    if (!source || writes_over(source, outPath))
        return false;
    ProgressBinding binding(progress, 100);
    const OutputBefore before(outPath);
    GDALDataset* copy = nullptr;
    try {
        GDALErrorScope scope;
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName.toUtf8().constData());
        if (!driver)
            return false;
        copy = driver->CreateCopy(
            gdal_path(outPath).constData(), source, FALSE, nullptr, warp_progress_l, nullptr);
        if (!copy || scope.failed()) {
            if (scope.failed())
                qDebug() << scope.message();
            close_dataset(copy);
            before.removeIfWritten();
            return false;
        }
    } catch (...) {
        close_dataset(copy);
        before.removeIfWritten();
        return false;
    }
    if (!close_dataset(copy)) {
        before.removeIfWritten();
        return false;
    }
    // The copy is complete: the function takes the source over.
    close_dataset(source);
    return true;
}

bool GDALImageUtilities::saveWithDriver(const QString& path, const QString& outPath,
    const QString& driverName, rkBase::AbstractProgress* progress)
{
    GDALDataset* source = try_get_gdal_dataset_readonly(path);
    if (!source)
        return false;
    // A failed copy leaves the source open, and it is ours.
    if (!saveWithDriver(source, outPath, driverName, progress)) {
        close_dataset(source);
        return false;
    }
    return true;
}

QStringList GDALImageUtilities::export_driver_names()
{
    QStringList names;
    for (const ExportDriver& driver : exportDrivers())
        names << driver.shortName;
    return names;
}

QStringList GDALImageUtilities::export_filters()
{
    QStringList filters;
    for (const ExportDriver& driver : exportDrivers())
        filters << filterOf(driver);
    return filters;
}

QPair<QString, QString> GDALImageUtilities::exporter_filename_and_filter(QString defaultName)
{
    const std::vector<ExportDriver> drivers = exportDrivers();
    QStringList filters;
    for (const ExportDriver& driver : drivers)
        filters << filterOf(driver);

    QSettings settings;
    settings.beginGroup("Export Image");
    // The stored text is a file name; its folder is kept. The home folder
    // ends in a separator so that it is kept whole.
    const QString stored = settings.value("location", QDir::homePath() + "/").toString();
    const QString proposed = stored.left(stored.lastIndexOf('/') + 1) + defaultName;

    QString selectedFilter;
    const QString fileName = QFileDialog::getSaveFileName(
        nullptr, "Export Image", proposed, filters.join(";;"), &selectedFilter);
    const int index = filters.indexOf(selectedFilter);
    if (selectedFilter.isEmpty() || index < 0)
        return qMakePair(QString(), QString());
    if (!fileName.isEmpty())
        settings.setValue("location", fileName);
    return qMakePair(fileName, drivers[static_cast<size_t>(index)].shortName);
}
