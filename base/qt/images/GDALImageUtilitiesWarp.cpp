// Reprojecting and re-georeferencing raster files.

#include "base/qt/images/GDALImageUtilities.h"

#include "base/qt/progress/AbstractProgress.h"
#include "base/qt/images/GDALErrorScope.h"

#include <QFile>
#include <QImage>
#include <QTemporaryFile>
#include <QTransform>

#include <cpl_conv.h>
#include <gdal_priv.h>
#include <gdalwarper.h>
#include <ogr_spatialref.h>

#include <string>

namespace {

// The value that marks pixels without data in every warped output; it also
// fills what the source does not cover.
constexpr double warpNoData = -32000.0;
// Source bands without a no-data value of their own, among bands that have
// one: a value that no sample holds.
constexpr double noSourceNoData = -1.1e20;
// The largest side of a reprojected file, in pixels.
constexpr int largestWarpSide = 16384;

// The geotransform as adfMatrix lays it out, in the data set's own units, so
// that a changed matrix can be written back as a geotransform.
QMatrix geoTransformMatrix(GDALDataset* dataset)
{
    double gt[6];
    if (dataset->GetGeoTransform(gt) != CE_None)
        return QMatrix(1.0, 0.0, 0.0, -1.0, 0.0, 0.0);
    return QMatrix(gt[1], gt[2], gt[4], gt[5], gt[0], gt[3]);
}

std::string exportedWkt(const OGRSpatialReference& reference)
{
    char* text = nullptr;
    reference.exportToWkt(&text);
    const std::string wkt = text ? text : "";
    CPLFree(text);
    return wkt;
}

} // namespace

bool GDALImageUtilities::determineDatasetOutputParams(GDALDataset* source, const char* fromWkt,
    const char* toWkt, double geoTransform[6], int& width, int& height, double extent[4])
{
    try {
        GDALErrorScope scope;
        // Ground control points take part when the source has no
        // geotransform, so that an image georeferenced by them alone gets a
        // suggestion too; a geotransform always comes first.
        void* transformer = rkBase::RKCoordinateSystem::gdalCreateGenImgProjTransformerThreadSafely(
            source, fromWkt, nullptr, toWkt, TRUE);
        if (!transformer)
            return false;
        const CPLErr suggested = GDALSuggestedWarpOutput2(GDALDataset::ToHandle(source),
            GDALGenImgProjTransform, transformer, geoTransform, &width, &height, extent, 0);
        GDALDestroyGenImgProjTransformer(transformer);
        return suggested == CE_None && !scope.failed() && width > 0 && height > 0;
    } catch (...) {
        return false;
    }
}

GDALDataset* GDALImageUtilities::createOutputDataSet(GDALDataset* source, const QString& outPath, int width,
    int height, double[4], double geoTransform[6], const char* wkt)
{
    if (!source || source->GetRasterCount() < 1)
        return nullptr;
    GDALDataset* output = nullptr;
    try {
        GDALErrorScope scope;
        GDALRasterBand* first = source->GetRasterBand(1);
        const GDALDataType type = first->GetRasterDataType();
        const int bands = source->GetRasterCount();
        GDALDriver* driver = creating_driver("GTiff");
        if (!driver)
            return nullptr;
        output = driver->Create(
            gdal_path(outPath).constData(), width, height, bands == 3 ? 4 : bands, type, nullptr);
        if (!output || scope.failed()) {
            discard_output(output, outPath);
            return nullptr;
        }
        if (bands == 3)
            output->GetRasterBand(4)->SetColorInterpretation(GCI_AlphaBand);
        output->SetProjection(wkt ? wkt : "");
        output->SetGeoTransform(geoTransform);
        if ((first->GetColorTable()
                && output->GetRasterBand(1)->SetColorTable(first->GetColorTable()) != CE_None)
            || scope.failed()) {
            discard_output(output, outPath);
            return nullptr;
        }
        return output;
    } catch (...) {
        discard_output(output, outPath);
        return nullptr;
    }
}

GDALWarpOptions* GDALImageUtilities::createWarpOptions(
    GDALDataset* source, GDALDataset* destination, const char* fromWkt)
{
    GDALWarpOptions* options = nullptr;
    try {
        GDALErrorScope scope;
        options = GDALCreateWarpOptions();
        options->pfnProgress = warp_progress_l;
        options->hSrcDS = GDALDataset::ToHandle(source);
        options->hDstDS = GDALDataset::ToHandle(destination);
        options->dfWarpMemoryLimit = static_cast<double>(GDALGetCacheMax64());

        const int bands = source->GetRasterCount();
        options->nBandCount = bands;
        options->panSrcBands = static_cast<int*>(CPLMalloc(sizeof(int) * bands));
        options->panDstBands = static_cast<int*>(CPLMalloc(sizeof(int) * bands));
        for (int b = 0; b < bands; ++b) {
            options->panSrcBands[b] = b + 1;
            options->panDstBands[b] = b + 1;
        }
        // The band added to a colour image marks what the source covers.
        if (destination->GetRasterCount() == 4 && bands == 3)
            options->nDstAlphaBand = 4;

        bool anySourceNoData = false;
        for (int b = 1; b <= bands; ++b) {
            int has = FALSE;
            source->GetRasterBand(b)->GetNoDataValue(&has);
            anySourceNoData = anySourceNoData || has;
        }
        if (anySourceNoData) {
            options->padfSrcNoDataReal = static_cast<double*>(CPLMalloc(sizeof(double) * bands));
            options->padfSrcNoDataImag = static_cast<double*>(CPLMalloc(sizeof(double) * bands));
            for (int b = 0; b < bands; ++b) {
                int has = FALSE;
                const double value = source->GetRasterBand(b + 1)->GetNoDataValue(&has);
                options->padfSrcNoDataReal[b] = has ? value : noSourceNoData;
                options->padfSrcNoDataImag[b] = 0.0;
            }
        }
        options->padfDstNoDataReal = static_cast<double*>(CPLMalloc(sizeof(double) * bands));
        options->padfDstNoDataImag = static_cast<double*>(CPLMalloc(sizeof(double) * bands));
        for (int b = 0; b < bands; ++b) {
            options->padfDstNoDataReal[b] = warpNoData;
            options->padfDstNoDataImag[b] = 0.0;
        }
        for (int b = 1; b <= destination->GetRasterCount(); ++b)
            destination->GetRasterBand(b)->SetNoDataValue(warpNoData);
        options->papszWarpOptions = CSLSetNameValue(options->papszWarpOptions, "INIT_DEST", "NO_DATA");

        const char* sourceWkt = fromWkt ? fromWkt : source->GetProjectionRef();
        options->pTransformerArg = rkBase::RKCoordinateSystem::gdalCreateGenImgProjTransformerThreadSafely(
            source, sourceWkt, destination, destination->GetProjectionRef(), TRUE);
        options->pfnTransformer = GDALGenImgProjTransform;
        if (!options->pTransformerArg || scope.failed()) {
            destroyWarpOptions(options);
            return nullptr;
        }
        return options;
    } catch (...) {
        destroyWarpOptions(options);
        return nullptr;
    }
}

void GDALImageUtilities::destroyWarpOptions(GDALWarpOptions* options)
{
    if (!options)
        return;
    if (options->pTransformerArg)
        GDALDestroyGenImgProjTransformer(options->pTransformerArg);
    GDALDestroyWarpOptions(options);
}

bool GDALImageUtilities::warp_dataset(GDALDataset* source, const QString& outPath,
    const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to, QRectF& bounds, int maxSize,
    rkBase::AbstractProgress* progress, GDALResampleAlg resampling)
{
    const std::string fromWkt = from.wkt();
    const std::string toWkt = to.wkt();
    if (!source || maxSize < 1 || writes_over(source, outPath))
        return false;
    ProgressBinding binding(progress, 0);
    GDALDataset* output = nullptr;
    GDALWarpOptions* options = nullptr;
    try {
        GDALErrorScope scope;
        if (!creating_driver("GTiff"))
            return false;
        double gt[6];
        double extent[4];
        int width = 0, height = 0;
        if (!determineDatasetOutputParams(source, fromWkt.c_str(), toWkt.c_str(), gt, width, height, extent))
            return false;
        // Each side separately: the pixels may lose their shape.
        if (width > maxSize) {
            gt[1] = width * gt[1] / maxSize;
            width = maxSize;
        }
        if (height > maxSize) {
            gt[5] = height * gt[5] / maxSize;
            height = maxSize;
        }
        output = createOutputDataSet(source, outPath, width, height, extent, gt, toWkt.c_str());
        if (!output)
            return false;

        const int remembered = progress ? progress->get_progress() : 0;
        warp_percent = 100;
        options = createWarpOptions(source, output, nullptr);
        CPLErr warped = CE_Failure;
        if (options)
            warped = GDALReprojectImage(GDALDataset::ToHandle(source), fromWkt.c_str(),
                GDALDataset::ToHandle(output), toWkt.c_str(), resampling, 0.0, 0.0, warp_progress_l, nullptr,
                options);
        if (progress)
            progress->set_progress(remembered);
        destroyWarpOptions(options);
        options = nullptr;
        if (warped != CE_None || scope.failed()) {
            discard_output(output, outPath);
            return false;
        }
        const QRectF footprint = bounding_rectangle(output);
        GDALDataset* done = output;
        output = nullptr;
        if (!close_dataset(done)) {
            remove_written_file(outPath);
            return false;
        }
        bounds = footprint;
        return true;
    } catch (...) {
        destroyWarpOptions(options);
        discard_output(output, outPath);
        return false;
    }
}

bool GDALImageUtilities::change_geo_transform(GDALDataset* source, const QString& outPath,
    const QMatrix& matrix, QRectF& bounds, rkBase::AbstractProgress* progress)
{
    if (!source)
        return false;
    ProgressBinding binding(progress, 90);
    double gt[6] = {matrix.dx(), matrix.m11(), matrix.m12(), matrix.dy(), matrix.m21(), matrix.m22()};
    GDALDataset* copy = nullptr;
    GDALDataset* output = nullptr;
    GDALWarpOptions* options = nullptr;
    QString copyName;
    bool done = false;
    try {
        GDALErrorScope scope;
        GDALDriver* driver = creating_driver("GTiff");
        if (!driver)
            return false;
        // A copy under the new geotransform, removed when done.
        QTemporaryFile temporary;
        if (!temporary.open())
            return false;
        copyName = temporary.fileName();
        temporary.close();
        copy = driver->CreateCopy(gdal_path(copyName).constData(), source, FALSE, nullptr, nullptr, nullptr);
        if (copy && !scope.failed() && copy->SetGeoTransform(gt) == CE_None && !scope.failed()) {
            std::string wkt;
            const char* reference = copy->GetProjectionRef();
            if (!reference) {
                OGRSpatialReference utm;
                utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
                utm.SetWellKnownGeogCS("WGS84");
                utm.SetUTM(30, TRUE);
                wkt = exportedWkt(utm);
            } else if (*reference) {
                OGRSpatialReference own;
                own.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
                own.importFromWkt(reference);
                wkt = exportedWkt(own);
            }
            double outGt[6];
            double extent[4];
            int width = 0, height = 0;
            if (determineDatasetOutputParams(copy, wkt.c_str(), wkt.c_str(), outGt, width, height, extent))
                output = createOutputDataSet(copy, outPath, width, height, extent, outGt, wkt.c_str());
            if (output)
                options = createWarpOptions(copy, output, wkt.c_str());
            if (options) {
                GDALWarpOperation operation;
                done = operation.Initialize(options) == CE_None
                    && operation.WarpRegion(0, 0, output->GetRasterXSize(), output->GetRasterYSize(), 0, 0,
                           copy->GetRasterXSize(), copy->GetRasterYSize(), 0.0, 1.0)
                        == CE_None
                    && !scope.failed();
            }
        }
    } catch (...) {
        done = false;
    }
    destroyWarpOptions(options);
    if (output && done) {
        const QRectF footprint = bounding_rectangle(output);
        done = close_dataset(output);
        if (done)
            bounds = footprint;
        else
            remove_written_file(outPath);
    } else if (output) {
        discard_output(output, outPath);
    }
    close_dataset(copy);
    remove_written_file(copyName);
    return done;
}

bool GDALImageUtilities::rotate_file(
    const QString& path, const QString& outPath, double angle, rkBase::AbstractProgress*)
{
    GDALDataset* source = try_get_gdal_dataset_readonly(path);
    if (!source)
        return false;
    QMatrix matrix = geoTransformMatrix(source);
    matrix.rotate(angle);
    QRectF bounds;
    const bool done = change_geo_transform(source, outPath, matrix, bounds, nullptr);
    close_dataset(source);
    return done;
}

bool GDALImageUtilities::flip_file(
    const QString& path, const QString& outPath, FlipOrientaion orientation, rkBase::AbstractProgress*)
{
    GDALDataset* source = try_get_gdal_dataset_readonly(path);
    if (!source)
        return false;
    QMatrix matrix = geoTransformMatrix(source);
    if (orientation == FlipHorizontal)
        matrix.scale(-1.0, 1.0);
    else
        matrix.scale(1.01, -1.01);
    QRectF bounds;
    const bool done = change_geo_transform(source, outPath, matrix, bounds, nullptr);
    close_dataset(source);
    return done;
}

QString GDALImageUtilities::horizontal_image(const QString& path)
{
    GDALDataset* source = try_get_gdal_dataset_readonly(path);
    const QMatrix matrix = adfMatrix(source);
    close_dataset(source);
    if (!QTransform(matrix).isRotating())
        return path;
    const QString levelled = temporaryFileName();
    if (levelled.isEmpty())
        return QString();
    if (!rotate_file(path, levelled, 0.0, nullptr)) {
        remove_written_file(levelled);
        return QString();
    }
    return levelled;
}

bool GDALImageUtilities::transform_file(const QString& path, const QString& outPath,
    const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to, QRectF& bounds,
    rkBase::AbstractProgress* progress, bool nearest)
{
    GDALDataset* source = try_get_gdal_dataset_readonly(path);
    if (!source)
        return false;
    const bool done = warp_dataset(source, outPath, from, to, bounds, largestWarpSide, progress,
        nearest ? GRA_NearestNeighbour : GRA_Lanczos);
    close_dataset(source);
    return done;
}

bool GDALImageUtilities::transformFileUsingDefinedInputRect(const QString& path, const QString& outPath,
    const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to, const QRectF& placement,
    QRectF& bounds, rkBase::AbstractProgress* progress, bool nearest)
{
    GDALDataset* dataset = try_get_gdal_dataset_update(path);
    if (!dataset)
        return false;
    bool placed = false;
    {
        GDALErrorScope scope;
        const int width = dataset->GetRasterXSize();
        const int height = dataset->GetRasterYSize();
        // The first row lies at the rectangle's larger y.
        double gt[6] = {placement.left(), placement.width() / width, 0.0, placement.bottom(), 0.0,
            -(placement.height() / height)};
        placed = width > 0 && height > 0 && dataset->SetGeoTransform(gt) == CE_None && !scope.failed();
    }
    if (!close_dataset(dataset) || !placed)
        return false;
    return transform_file(path, outPath, from, to, bounds, progress, nearest);
}

QImage* GDALImageUtilities::transformedImage(QImage* image, const QRectF& placement,
    const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to, QRectF& bounds,
    rkBase::AbstractProgress* progress)
{
    if (!image || image->isNull())
        return nullptr;
    const QString placed = temporaryFileName();
    if (placed.isEmpty())
        return nullptr;
    QImage* result = nullptr;
    QString warped;
    try {
        if (image->save(placed, "tif")) {
            warped = temporaryFileName();
            if (!warped.isEmpty()
                && transformFileUsingDefinedInputRect(
                    placed, warped, from, to, placement, bounds, progress, true)) {
                QImage loaded;
                if (loaded.load(warped, "tif"))
                    result = new QImage(loaded);
            }
        }
    } catch (...) {
        delete result;
        result = nullptr;
    }
    remove_written_file(placed);
    remove_written_file(warped);
    return result;
}

bool GDALImageUtilities::gcpFile(const QString& path, const QString& outPath,
    const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
    const std::vector<GDAL_GCP>& gcps, QRectF& bounds, rkBase::AbstractProgress* progress)
{
    GDALDataset* source = try_get_gdal_dataset_readonly(path);
    if (!source)
        return false;
    GDALDataset* copy = nullptr;
    QString copyName;
    bool attached = false;
    try {
        GDALErrorScope scope;
        GDALDriver* driver = creating_driver("GTiff");
        QTemporaryFile temporary;
        if (driver && temporary.open()) {
            copyName = temporary.fileName();
            temporary.close();
            copy = driver->CreateCopy(
                gdal_path(copyName).constData(), source, FALSE, nullptr, nullptr, nullptr);
            attached = copy && !scope.failed()
                && copy->SetGCPs(static_cast<int>(gcps.size()), gcps.data(), from.wkt().c_str()) == CE_None
                && !scope.failed();
        }
    } catch (...) {
        attached = false;
    }
    close_dataset(source);
    bool done = false;
    if (attached)
        done = warp_dataset(copy, outPath, from, to, bounds, largestWarpSide, progress, GRA_NearestNeighbour);
    close_dataset(copy);
    remove_written_file(copyName);
    return done;
}
