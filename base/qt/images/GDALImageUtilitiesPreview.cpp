// Preview images and pixmaps of raster data sets.

#include "base/qt/images/GDALImageUtilities.h"

#include "base/qt/images/GDALErrorScope.h"
#include "base/qt/matrixdata/RKColormap.h"

#include <QColor>
#include <QFile>
#include <QImageReader>
#include <QTransform>

#include <gdal_priv.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace {

// Values above this magnitude are taken for no-data markers of value grids.
constexpr float largestValidValue = 30000.0f;
// The longest side of a preview image, in pixels.
constexpr int largestPreviewSide = 2000;

int toByte(double value)
{
    if (!(value > 0.0))
        return 0;
    return value >= 255.0 ? 255 : static_cast<int>(value);
}

// Reads a window of a band into a buffer of bufWidth x bufHeight samples;
// false when the buffer cannot be had or the read fails.
template<typename T>
bool readWindow(GDALRasterBand* band, int xoff, int yoff, int xsize, int ysize, int bufWidth, int bufHeight,
    GDALDataType type, std::vector<T>& buffer)
{
    if (!band || bufWidth < 1 || bufHeight < 1)
        return false;
    try {
        GDALErrorScope scope;
        buffer.resize(static_cast<size_t>(bufWidth) * bufHeight);
        return band->RasterIO(
                   GF_Read, xoff, yoff, xsize, ysize, buffer.data(), bufWidth, bufHeight, type, 0, 0, nullptr)
            == CE_None
            && !scope.failed();
    } catch (...) {
        return false;
    }
}

// The scan line of the image that shows raster row `row` of the buffer: the
// first raster row is the image's last line.
QRgb* lineOf(QImage& image, int row)
{
    return reinterpret_cast<QRgb*>(image.scanLine(image.height() - 1 - row));
}

} // namespace

QImage GDALImageUtilities::single_raster_image(GDALRasterBand* band, int xoff, int yoff, int xsize, int ysize,
    int bufWidth, int bufHeight, bool colormapped, double& minimum, double& maximum)
{
    std::vector<float> buffer;
    if (!readWindow(band, xoff, yoff, xsize, ysize, bufWidth, bufHeight, GDT_Float32, buffer))
        return QImage();
    // Some drivers answer 0 for a band without no-data value; only a value
    // that is set marks samples.
    int hasNodata = FALSE;
    const float nodata = static_cast<float>(band->GetNoDataValue(&hasNodata));
    const auto valid = [nodata, hasNodata](float value) {
        return (!hasNodata || value != nodata) && std::fabs(value) < largestValidValue;
    };

    float low = FLT_MAX;
    float high = -FLT_MAX;
    size_t count = 0;
    for (float value : buffer)
        if (valid(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
            ++count;
        }
    minimum = low;
    maximum = high;

    QImage image(bufWidth, bufHeight, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::black);
    if (count == 0)
        return image;
    RKColormap colours;
    colours.fill_spectrum_color_list(low, high, 8, true);
    const QRgb black = qRgb(0, 0, 0);
    // A preview colours whole rows through the map's colour table.
    std::vector<double> rowValues(colormapped ? static_cast<size_t>(bufWidth) : 0);
    std::vector<unsigned int> rowColours(rowValues.size());
    for (int row = 0; row < bufHeight; ++row) {
        QRgb* line = lineOf(image, row);
        const float* values = buffer.data() + static_cast<size_t>(row) * bufWidth;
        if (colormapped) {
            std::copy(values, values + bufWidth, rowValues.begin());
            colours.values_to_colors(rowValues.data(), rowValues.size(), rowColours.data());
        }
        for (int column = 0; column < bufWidth; ++column) {
            const float value = values[column];
            if (!valid(value)) {
                line[column] = black;
            } else if (colormapped) {
                line[column] = rowColours[static_cast<size_t>(column)] | 0xff000000u;
            } else {
                // Grey from black at 0 to white at the largest value; values
                // below 0 stay black.
                const int level = high > 0.0f ? toByte(std::trunc(value * 255.0 / high)) : 0;
                line[column] = qRgb(level, level, level);
            }
        }
    }
    return image;
}

QImage GDALImageUtilities::color_image_from_pallette(
    GDALRasterBand* band, int xoff, int yoff, int xsize, int ysize, int bufWidth, int bufHeight)
{
    std::vector<GUInt32> buffer;
    if (!readWindow(band, xoff, yoff, xsize, ysize, bufWidth, bufHeight, GDT_UInt32, buffer))
        return QImage();
    QImage image(bufWidth, bufHeight, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    GDALColorTable* table = band->GetColorTable();
    const GUInt32 entries = table ? static_cast<GUInt32>(std::max(0, table->GetColorEntryCount())) : 0;
    for (int row = 0; row < bufHeight; ++row) {
        QRgb* line = lineOf(image, row);
        for (int column = 0; column < bufWidth; ++column) {
            const GUInt32 index = buffer[static_cast<size_t>(row) * bufWidth + column];
            GDALColorEntry entry {0, 0, 0, 255};
            if (!table) {
                // Without a colour table the indices show as grey levels.
                const int level = toByte(index);
                line[column] = qRgb(level, level, level);
            } else if (index < entries && table->GetColorEntryAsRGB(static_cast<int>(index), &entry)) {
                line[column] = qRgb(entry.c1, entry.c2, entry.c3);
            } else {
                line[column] = qRgb(0, 0, 0);
            }
        }
    }
    return image;
}

QImage GDALImageUtilities::color_image_from_red_green_blue(GDALRasterBand* red, GDALRasterBand* green,
    GDALRasterBand* blue, int xoff, int yoff, int xsize, int ysize, int bufWidth, int bufHeight)
{
    std::vector<float> reds, greens, blues;
    if (!readWindow(red, xoff, yoff, xsize, ysize, bufWidth, bufHeight, GDT_Float32, reds)
        || !readWindow(green, xoff, yoff, xsize, ysize, bufWidth, bufHeight, GDT_Float32, greens)
        || !readWindow(blue, xoff, yoff, xsize, ysize, bufWidth, bufHeight, GDT_Float32, blues))
        return QImage();
    double top = 255.0;
    {
        GDALErrorScope scope;
        top = red->GetMaximum();
    }
    // A band whose reported maximum is of no use is taken for 8 bits.
    if (!(top > 0.0) || !std::isfinite(top))
        top = 255.0;
    int hasNodata = FALSE;
    const float nodata = static_cast<float>(red->GetNoDataValue(&hasNodata));
    // A no-data value of 0 would black out every pixel without red.
    const bool nodataCounts = hasNodata && !(std::fabs(nodata) < 5e-6f);

    QImage image(bufWidth, bufHeight, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (int row = 0; row < bufHeight; ++row) {
        QRgb* line = lineOf(image, row);
        for (int column = 0; column < bufWidth; ++column) {
            const size_t i = static_cast<size_t>(row) * bufWidth + column;
            if (nodataCounts && reds[i] == nodata) {
                line[column] = qRgb(0, 0, 0);
                continue;
            }
            line[column] = qRgb(toByte(std::trunc(reds[i] * 255.0 / top)),
                toByte(std::trunc(greens[i] * 255.0 / top)), toByte(std::trunc(blues[i] * 255.0 / top)));
        }
    }
    return image;
}

QImage GDALImageUtilities::color_image(GDALDataset* dataset, int xoff, int yoff, int xsize, int ysize,
    int bufWidth, int bufHeight, GDALColorInterp interpretation)
{
    if (!dataset || dataset->GetRasterCount() < 1)
        return QImage();
    const int bands = dataset->GetRasterCount();
    if (bands < 3) {
        if (interpretation != GCI_PaletteIndex && interpretation != GCI_Undefined)
            return QImage();
        return color_image_from_pallette(
            dataset->GetRasterBand(1), xoff, yoff, xsize, ysize, bufWidth, bufHeight);
    }
    GDALRasterBand* red = nullptr;
    GDALRasterBand* green = nullptr;
    GDALRasterBand* blue = nullptr;
    for (int b = 1; b <= bands; ++b) {
        GDALRasterBand* band = dataset->GetRasterBand(b);
        switch (band->GetColorInterpretation()) {
        case GCI_RedBand:
            red = band;
            break;
        case GCI_GreenBand:
            green = band;
            break;
        case GCI_BlueBand:
            blue = band;
            break;
        default:
            break;
        }
    }
    if (!red || !green || !blue) {
        red = dataset->GetRasterBand(1);
        green = dataset->GetRasterBand(2);
        blue = dataset->GetRasterBand(3);
    }
    if (!red || !green || !blue)
        return QImage();
    return color_image_from_red_green_blue(red, green, blue, xoff, yoff, xsize, ysize, bufWidth, bufHeight);
}

bool GDALImageUtilities::calculate_preview_image_io_parameters(GDALDataset* dataset, const QSize& size,
    const QRectF& region, int& xoff, int& yoff, int& xsize, int& ysize, int& bufWidth, int& bufHeight)
{
    bufWidth = size.width();
    bufHeight = size.height();
    if (bufWidth > largestPreviewSide || bufHeight > largestPreviewSide) {
        const double factor = static_cast<double>(largestPreviewSide) / std::max(bufWidth, bufHeight);
        bufWidth = static_cast<int>(bufWidth * factor);
        bufHeight = static_cast<int>(bufHeight * factor);
    }
    xoff = 0;
    yoff = 0;
    xsize = dataset->GetRasterXSize();
    ysize = dataset->GetRasterYSize();
    if (!region.isNull()) {
        xoff = static_cast<int>(region.left());
        yoff = static_cast<int>(region.top());
        xsize = static_cast<int>(region.width());
        ysize = static_cast<int>(region.height());
    }
    return true;
}

QImage GDALImageUtilities::preview_image(GDALDataset* dataset, QSize size, double& minimum, double& maximum,
    const QRectF& region, GDALColorInterp interpretation, bool colormapped)
{
    if (!dataset || dataset->GetRasterCount() < 1)
        return QImage();
    int xoff = 0, yoff = 0, xsize = 0, ysize = 0, bufWidth = 0, bufHeight = 0;
    calculate_preview_image_io_parameters(
        dataset, size, region, xoff, yoff, xsize, ysize, bufWidth, bufHeight);
    if (xsize < 1 || ysize < 1 || bufWidth < 1 || bufHeight < 1)
        return QImage();
    GDALRasterBand* first = dataset->GetRasterBand(1);
    if (interpretation == GCI_Undefined)
        interpretation = first->GetColorInterpretation();

    const int bands = dataset->GetRasterCount();
    QImage image;
    if (bands == 3)
        image = color_image(dataset, xoff, yoff, xsize, ysize, bufWidth, bufHeight, interpretation);
    else if (bands == 1 && interpretation != GCI_PaletteIndex)
        image = single_raster_image(
            first, xoff, yoff, xsize, ysize, bufWidth, bufHeight, colormapped, minimum, maximum);
    else
        image = color_image(dataset, xoff, yoff, xsize, ysize, bufWidth, bufHeight, interpretation);
    if (image.isNull())
        return image;

    // The image keeps the signs and shear of the geotransform, at one image
    // pixel per buffer sample; without geotransform it is turned top-up and
    // stretched by the window's shape.
    QMatrix measure;
    QMatrix turn;
    double gt[6];
    bool georeferenced = false;
    {
        GDALErrorScope scope;
        georeferenced = dataset->GetGeoTransform(gt) == CE_None;
    }
    if (georeferenced) {
        measure = QMatrix(gt[1], gt[2], gt[4], -gt[5], gt[0], gt[3]);
        turn = measure;
    } else {
        measure = QMatrix(static_cast<float>(ysize) / static_cast<float>(xsize), 0.0, 0.0, 1.0, 0.0, 0.0);
        turn = QMatrix(1.0, 0.0, 0.0, -1.0, 0.0, 0.0);
    }
    const double xScale = measure.m11() != 0.0 ? 1.0 / std::fabs(measure.m11()) : 1.0;
    const double yScale = measure.m22() != 0.0 ? 1.0 / std::fabs(measure.m22()) : 1.0;
    turn.scale(xScale, yScale);
    return image.transformed(QTransform(turn), Qt::FastTransformation);
}

QPixmap GDALImageUtilities::preview_pixmap(GDALDataset* dataset, const QSize& size, double& minimum,
    double& maximum, bool colormapped, const QRectF& region, GDALColorInterp interpretation)
{
    return QPixmap::fromImage(
        preview_image(dataset, size, minimum, maximum, region, interpretation, colormapped));
}

QPixmap GDALImageUtilities::preview_pixmap(GDALDataset* dataset, const QString& cacheFile, const QSize& size)
{
    if (!dataset)
        return QPixmap();
    perform_downsample(dataset, cacheFile, size, true, nullptr);
    QImage image;
    {
        QImageReader reader(cacheFile, "tif");
        image = reader.read();
    }
    if (image.isNull()) {
        double minimum = 0.0, maximum = 0.0;
        image = preview_image(dataset, QSize(dataset->GetRasterXSize(), dataset->GetRasterYSize()), minimum,
            maximum, QRectF(), GCI_Undefined, false)
                    .mirrored(false, true);
    }
    return QPixmap::fromImage(image);
}

QPixmap GDALImageUtilities::preview_pixmap(
    GDALDataset* dataset, const QString& cacheFile, int maxSize, double&, double&)
{
    if (!dataset)
        return QPixmap();
    const qint64 width = dataset->GetRasterXSize();
    const qint64 height = dataset->GetRasterYSize();
    const qint64 longer = std::max(width, height);
    QSize size(static_cast<int>(width), static_cast<int>(height));
    if (maxSize < longer)
        size = QSize(static_cast<int>(maxSize * width / longer), static_cast<int>(maxSize * height / longer));
    QPixmap pixmap = preview_pixmap(dataset, cacheFile, size);
    while (pixmap.isNull() && size.width() >= 1024) {
        size = QSize(size.width() / 2, size.height() / 2);
        pixmap = preview_pixmap(dataset, cacheFile, size);
    }
    return pixmap;
}

QPixmap GDALImageUtilities::preview_pixmap(
    const QString& path, QString& file, int maxSize, bool mirrorHorizontally, bool mirrorVertically)
{
    const QSize size = imageSize(path);
    if (maxSize < std::max(size.width(), size.height())) {
        GDALDataset* dataset = try_get_gdal_dataset_readonly(path);
        if (!dataset)
            return QPixmap();
        double minimum = 0.0, maximum = 0.0;
        const QPixmap pixmap = preview_pixmap(dataset, file, maxSize, minimum, maximum);
        close_dataset(dataset);
        return pixmap;
    }
    QImage image = imageFromContentRegardlessOfExtension(path);
    if (mirrorHorizontally || mirrorVertically)
        image = image.mirrored(mirrorHorizontally, mirrorVertically);
    file = path;
    return QPixmap::fromImage(image);
}

QPixmap GDALImageUtilities::colormappedPixmap(
    GDALDataset* dataset, bool grey, const QString&, int maxSize, double& minimum, double& maximum)
{
    if (!dataset || dataset->GetRasterCount() < 1)
        return QPixmap();
    GDALRasterBand* band = dataset->GetRasterBand(1);
    const int width = band->GetXSize();
    const int height = band->GetYSize();
    const int longer = std::max(width, height);
    const double scale = (longer > 0 && maxSize < longer) ? static_cast<double>(maxSize) / longer : 1.0;
    const QImage image = single_raster_image(band, 0, 0, width, height, static_cast<int>(width * scale),
        static_cast<int>(height * scale), !grey, minimum, maximum);
    return QPixmap::fromImage(image.mirrored(false, true));
}

QImage GDALImageUtilities::imageFromContentRegardlessOfExtension(const QString& path)
{
    {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    const QString converted = temporaryFileName();
    if (converted.isEmpty())
        return QImage();
    QString errorText;
    QImage image;
    if (copyAsPng(path, converted, errorText, nullptr)) {
        QImageReader reader(converted, "png");
        if (reader.canRead())
            image = reader.read();
    }
    remove_written_file(converted);
    return image;
}
