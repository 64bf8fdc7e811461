#include "base/qt/images/GDALImageUtilities.h"

#include "base/qt/progress/AbstractProgress.h"
#include "base/qt/images/GDALErrorHandler.h"
#include "base/qt/images/GDALErrorScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointF>
#include <QTemporaryFile>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <algorithm>

QMutex GDALImageUtilities::m_access_lock;
rkBase::AbstractProgress* GDALImageUtilities::p_local_progress = nullptr;
int GDALImageUtilities::warp_percent = 90;

namespace {

GDALDataset* openDataset(const QByteArray& path, GDALAccess access)
{
    GDALErrorHandler::instance().reset();
    try {
        GDALErrorScope scope;
        return GDALDataset::FromHandle(GDALOpen(path.constData(), access));
    } catch (...) {
        return nullptr;
    }
}

} // namespace

GDALImageUtilities::ProgressBinding::ProgressBinding(rkBase::AbstractProgress* progress, int percent)
    : m_previousProgress(p_local_progress)
    , m_previousPercent(warp_percent)
{
    p_local_progress = progress;
    warp_percent = percent;
}

GDALImageUtilities::ProgressBinding::~ProgressBinding()
{
    p_local_progress = m_previousProgress;
    warp_percent = m_previousPercent;
}

QByteArray GDALImageUtilities::gdal_path(const QString& path)
{
    return QFile::encodeName(path);
}

GDALDriver* GDALImageUtilities::creating_driver(const char* name)
{
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(name);
    if (!driver || !CPLFetchBool(driver->GetMetadata(), GDAL_DCAP_CREATE, false))
        return nullptr;
    return driver;
}

void GDALImageUtilities::discard_output(GDALDataset* output, const QString& outPath)
{
    close_dataset(output);
    remove_written_file(outPath);
}

bool GDALImageUtilities::writes_over(GDALDataset* source, const QString& outPath)
{
    if (!source || outPath.isEmpty())
        return false;
    const QFileInfo target(outPath);
    const QFileInfo input(QFile::decodeName(source->GetDescription()));
    return target.exists() && input.exists() && target.canonicalFilePath() == input.canonicalFilePath();
}

void GDALImageUtilities::remove_written_file(const QString& path)
{
    if (path.isEmpty())
        return;
    QFile::remove(path);
    QFile::remove(path + ".aux.xml");
}

GDALDataset* GDALImageUtilities::try_get_gdal_dataset_readonly(const QString& path)
{
    return openDataset(gdal_path(path), GA_ReadOnly);
}

GDALDataset* GDALImageUtilities::try_get_gdal_dataset_update(const QString& path)
{
    return openDataset(gdal_path(path), GA_Update);
}

bool GDALImageUtilities::close_dataset(GDALDataset* dataset)
{
    if (!dataset)
        return true;
    GDALErrorScope scope;
    GDALClose(GDALDataset::ToHandle(dataset));
    return !scope.failed();
}

bool GDALImageUtilities::is_gdal_dataset(const QString& path)
{
    GDALDataset* dataset = try_get_gdal_dataset_readonly(path);
    if (!dataset)
        return false;
    close_dataset(dataset);
    return true;
}

bool GDALImageUtilities::is_ogr_dataset(const QString& driverName)
{
    GDALErrorScope scope;
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName.toUtf8().constData());
    return driver && driver->GetMetadataItem(GDAL_DCAP_VECTOR) != nullptr;
}

QSize GDALImageUtilities::imageSize(const QString& path)
{
    GDALDataset* dataset = try_get_gdal_dataset_readonly(path);
    if (!dataset)
        return QSize();
    const QSize size(dataset->GetRasterXSize(), dataset->GetRasterYSize());
    close_dataset(dataset);
    return size;
}

bool GDALImageUtilities::isInverted(const QString& path)
{
    GDALDataset* dataset = try_get_gdal_dataset_readonly(path);
    if (!dataset)
        return false;
    bool inverted = false;
    {
        GDALErrorScope scope;
        double gt[6];
        inverted = dataset->GetGeoTransform(gt) == CE_None && gt[5] < 0.0;
    }
    close_dataset(dataset);
    return inverted;
}

bool GDALImageUtilities::is_color_image(GDALDataset* dataset)
{
    if (!dataset)
        return false;
    if (dataset->GetRasterCount() != 1)
        return true;
    const GDALColorInterp interpretation = dataset->GetRasterBand(1)->GetColorInterpretation();
    return interpretation == GCI_GrayIndex || interpretation == GCI_PaletteIndex
        || interpretation == GCI_YCbCr_CrBand;
}

bool GDALImageUtilities::is_color_image(const QString& path)
{
    GDALDataset* dataset = try_get_gdal_dataset_readonly(path);
    if (!dataset)
        return false;
    const bool color = is_color_image(dataset);
    close_dataset(dataset);
    return color;
}

bool GDALImageUtilities::canBeGrid(GDALDataset* dataset)
{
    return dataset && dataset->GetRasterCount() == 1
        && dataset->GetRasterBand(1)->GetColorInterpretation() != GCI_PaletteIndex;
}

rkBase::RKCoordinateSystem GDALImageUtilities::coordinateSystem(GDALDataset* dataset)
{
    rkBase::RKCoordinateSystem system;
    if (!dataset)
        return system;
    GDALErrorScope scope;
    const char* wkt = dataset->GetProjectionRef();
    // GDAL answers an empty text for a data set without coordinate system.
    if (!wkt || !*wkt)
        return system;
    OGRSpatialReference reference;
    reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (reference.importFromWkt(wkt) == OGRERR_NONE)
        system.set_from_spatial_reference(&reference);
    return system;
}

QMatrix GDALImageUtilities::adfMatrix(GDALDataset* dataset)
{
    QMatrix matrix(1.0, 0.0, 0.0, -1.0, 0.0, 0.0);
    if (!dataset)
        return matrix;
    GDALErrorScope scope;
    double unit = 1.0;
    const char* wkt = dataset->GetProjectionRef();
    if (wkt && *wkt) {
        OGRSpatialReference reference;
        reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        if (reference.importFromWkt(wkt) == OGRERR_NONE)
            unit = reference.GetLinearUnits();
    }
    double gt[6];
    if (dataset->GetGeoTransform(gt) == CE_None)
        matrix.setMatrix(gt[1] * unit, gt[2] * unit, gt[4] * unit, gt[5] * unit, gt[0] * unit, gt[3] * unit);
    return matrix;
}

QRectF GDALImageUtilities::bounding_rectangle(GDALDataset* dataset)
{
    if (!dataset)
        return QRectF();
    QMatrix matrix;
    {
        GDALErrorScope scope;
        double gt[6];
        // (column, row) to (x, y) as GDAL reads the geotransform.
        if (dataset->GetGeoTransform(gt) == CE_None)
            matrix.setMatrix(gt[1], gt[4], gt[2], gt[5], gt[0], gt[3]);
    }
    const double width = dataset->GetRasterXSize();
    const double height = dataset->GetRasterYSize();
    // All four corners, so that a rotated raster's footprint is covered too;
    // without rotation terms this is the rectangle of two opposite corners.
    const QPointF corners[] = {matrix.map(QPointF(0.0, 0.0)), matrix.map(QPointF(0.0, height)),
        matrix.map(QPointF(width, height)), matrix.map(QPointF(width, 0.0))};
    double left = corners[0].x(), right = left, top = corners[0].y(), bottom = top;
    for (const QPointF& corner : corners) {
        left = std::min(left, corner.x());
        right = std::max(right, corner.x());
        top = std::min(top, corner.y());
        bottom = std::max(bottom, corner.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QString GDALImageUtilities::temporaryFileName()
{
    QMutexLocker lock(&m_access_lock);
    QTemporaryFile file;
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    const QString name = file.fileName();
    file.close();
    return QDir::toNativeSeparators(name);
}

int CPL_STDCALL GDALImageUtilities::warp_progress_l(double complete, const char*, void*)
{
    rkBase::AbstractProgress* progress = p_local_progress;
    if (!progress)
        return 1;
    const int percent = static_cast<int>(complete * 100.0);
    if (!progress->is_started())
        progress->start_progress(true);
    progress->set_progress(percent * warp_percent / 100);
    return progress->is_cancelled() ? 0 : 1;
}
