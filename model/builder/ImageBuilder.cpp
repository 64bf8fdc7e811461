#include "model/builder/ImageBuilder.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "base/qt/images/GDALImageUtilities.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/HorizontalImage.h"
#include "model/geo/NonReferencedImage.h"
#include "model/geo/PointReferencedImage.h"
#include "model/inc/Model.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <gdal_priv.h>

namespace nquarex::model::builder {

using geo::HorizontalImage;
using geo::NonReferencedImage;
using geo::PointReferencedImage;

namespace {

// Reprojected pictures stay within this many pixels a side.
constexpr int kMaxWarpPixels = 16384;

// A view of the picture file that carries a georeference (and, when given,
// a projection) without touching the file: an in-memory VRT over the open
// file, which must stay open while the view is used. Both close with the
// object; release() hands the view to a function that closes it.
class PlacedRaster
{
public:
    PlacedRaster(const QString& path, const QRectF& rect, const std::string& wkt)
        : m_file(GDALImageUtilities::try_get_gdal_dataset_readonly(path))
    {
        GDALDriver* vrt = GetGDALDriverManager()->GetDriverByName("VRT");
        if (!m_file || !vrt)
            return;
        m_view = vrt->CreateCopy("", m_file, FALSE, nullptr, nullptr, nullptr);
        if (!m_view)
            return;
        double transform[6] = {rect.left(), rect.width() / m_view->GetRasterXSize(), 0.0,
            rect.top() + rect.height(), 0.0, -rect.height() / m_view->GetRasterYSize()};
        m_view->SetGeoTransform(transform);
        if (!wkt.empty())
            m_view->SetProjection(wkt.c_str());
    }
    ~PlacedRaster()
    {
        GDALImageUtilities::close_dataset(m_view);
        GDALImageUtilities::close_dataset(m_file);
    }
    PlacedRaster(const PlacedRaster&) = delete;
    PlacedRaster& operator=(const PlacedRaster&) = delete;

    GDALDataset* view() const { return m_view; }
    void release() { m_view = nullptr; }

private:
    GDALDataset* m_file = nullptr;
    GDALDataset* m_view = nullptr;
};

} // namespace

ImageBuilder::ImageBuilder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

ImageBuilder::ImageBuilder(Model* model)
{
    setModel(model);
}

ImageBuilder::~ImageBuilder() = default;

std::shared_ptr<ImageBuilder> ImageBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<ImageBuilder>(document);
}

std::shared_ptr<ImageBuilder> ImageBuilder::create(Model* model)
{
    return std::make_shared<ImageBuilder>(model);
}

void ImageBuilder::clear()
{
    m_horizontal_image.reset();
    m_point_referenced_image.reset();
    m_non_referenced_image.reset();
    AbstractGeoBuilder::clear();
}

GeoId ImageBuilder::start(const GeoId& id)
{
    NQUAREX_CHECK(m_status == prestart);
    m_status = started;
    return setValidId(id);
}

void ImageBuilder::typeAndLocation(const QString& type, const QString& location, const QString& directory)
{
    AttributeRegistry* registry = &model().attribute_registry();
    const std::string folder = directory.toStdString();
    std::shared_ptr<geo::AbstractImage> image;
    if (type == QLatin1String("Horizontal")) {
        m_horizontal_image = std::make_shared<HorizontalImage>(registry, folder);
        image = m_horizontal_image;
    } else if (type == QLatin1String("Point")) {
        m_point_referenced_image = std::make_shared<PointReferencedImage>(registry, folder, location);
        image = m_point_referenced_image;
    } else if (type == QLatin1String("NotReferenced")) {
        m_non_referenced_image = std::make_shared<NonReferencedImage>(registry, folder, location);
        image = m_non_referenced_image;
    } else {
        NQUAREX_CHECK(false);
        return;
    }
    m_original_location = location;
    image->setId(m_startId);
    m_geo = image;
}

void ImageBuilder::typeAndLocation(const QString& type, const QString& location)
{
    typeAndLocation(type, location, QFileInfo(location).absoluteDir().absolutePath());
}

void ImageBuilder::setOriginalLocation(const QString& path)
{
    if (m_horizontal_image) {
        m_horizontal_image->setOriginalLocation(path);
        return;
    }
    if (m_point_referenced_image)
        m_point_referenced_image->setOriginalLocation(path);
    if (m_non_referenced_image)
        m_non_referenced_image->setOriginalLocation(path);
}

void ImageBuilder::setInTime(bool inTime)
{
    if (m_horizontal_image)
        m_horizontal_image->setInTime(inTime);
}

bool ImageBuilder::setImage(QImage* image)
{
    if (!m_horizontal_image || !image)
        return false;
    return m_horizontal_image->setImage(*image);
}

void ImageBuilder::fromQImage(const QString& name, const QImage& picture, const QRectF& extents,
    const QString& sourceSystem, const QString& targetSystem, double factor, rkBase::AbstractProgress* progress)
{
    NQUAREX_CHECK_TEXT(m_horizontal_image != nullptr, "utilities::valid_pointer(m_horizontal_image)");
    if (m_horizontal_image)
        m_horizontal_image->fromQImage(name, picture, extents, sourceSystem, targetSystem, factor, progress);
}

void ImageBuilder::locationAndDownSampling(
    const std::string&, bool, int, int, const std::string&, const QString&, bool)
{
}

bool ImageBuilder::nonReferencedImage(QString& error)
{
    if (!m_non_referenced_image)
        return false;
    return m_non_referenced_image->setFullResLocation(m_original_location, true, error, nullptr);
}

bool ImageBuilder::referenced_by_point_image(double x, double y, double z, const QString& text,
    const QColor& colour, QString& error, rkBase::AbstractProgress* progress, double, int symbolId, int pageNumber)
{
    if (!m_point_referenced_image)
        return false;
    m_point_referenced_image->settings(text, colour, Point3<double>(x, y, z), symbolId, pageNumber);
    if (m_original_location.isEmpty())
        return true;
    return m_point_referenced_image->setFullResLocation(m_original_location, false, error, progress);
}

bool ImageBuilder::referenced_from_file_image(bool, const std::string&, rkBase::AbstractProgress*)
{
    return true;
}

bool ImageBuilder::gcp_referenced_image(const rkBase::RKCoordinateSystem& source,
    const rkBase::RKCoordinateSystem& target, const std::vector<GDAL_GCP>& points, rkBase::AbstractProgress* progress)
{
    QTemporaryFile warped;
    if (!warped.open())
        return false;
    warped.close();
    QRectF extents;
    return GDALImageUtilities::gcpFile(m_original_location, warped.fileName(), source, target, points, extents, progress);
}

bool ImageBuilder::convertToSingleBand(const QString& file, QString& error)
{
    GDALDataset* dataset = GDALImageUtilities::try_get_gdal_dataset_readonly(file);
    if (!dataset) {
        error = QStringLiteral("The image file %1 cannot be read.").arg(file);
        return false;
    }
    QTemporaryFile converted(QDir::tempPath() + QStringLiteral("/image_XXXXXX.tif"));
    converted.setAutoRemove(false);
    if (!converted.open()) {
        GDALImageUtilities::close_dataset(dataset);
        error = QStringLiteral("No temporary file can be made for %1.").arg(file);
        return false;
    }
    converted.close();
    const int width = dataset->GetRasterXSize();
    const int height = dataset->GetRasterYSize();
    double minimum = 0.0;
    double maximum = 0.0;
    const QImage band = GDALImageUtilities::single_raster_image(
        dataset->GetRasterBand(1), 0, 0, width, height, width, height, false, minimum, maximum);
    GDALImageUtilities::close_dataset(dataset);
    bool result = false;
    if (band.isNull() || !band.mirrored(false, true).save(converted.fileName(), "TIFF"))
        error = QStringLiteral("The first band of %1 cannot be converted.").arg(file);
    else
        result = m_horizontal_image->setFullResLocation(converted.fileName(), true, error, nullptr);
    QFile::remove(converted.fileName());
    return result;
}

bool ImageBuilder::referenced_by_extents_image(const QRectF& extents, bool, const QRectF&, double elevation,
    QString& error, bool convert, const rkBase::RKCoordinateSystem& source, const rkBase::RKCoordinateSystem& target,
    rkBase::AbstractProgress* progress, bool hide)
{
    if (!m_horizontal_image)
        return false;
    bool result = true;
    QString toConvert;
    // Kept until the operation returns: the image has its own copy by then.
    QTemporaryFile warped;
    const bool reproject = source.coord_system_type() != rkBase::RKCoordinateSystem::CS_UNDEFINED
        && target.coord_system_type() != rkBase::RKCoordinateSystem::CS_UNDEFINED && !(source == target);
    if (!reproject) {
        m_horizontal_image->location(extents, float(elevation));
        if (!m_original_location.isEmpty()) {
            if (convert)
                toConvert = m_original_location;
            else
                result = m_horizontal_image->setFullResLocation(m_original_location, false, error, progress);
        }
    } else if (warped.open()) {
        warped.close();
        QRectF placed;
        if (extents.isNull()) {
            if (!GDALImageUtilities::transform_file(
                    m_original_location, warped.fileName(), source, target, placed, progress, true))
                return false;
        } else {
            const PlacedRaster raster(m_original_location, extents, std::string());
            placed = extents;
            if (!raster.view()
                || !GDALImageUtilities::warp_dataset(raster.view(), warped.fileName(), source, target, placed,
                    kMaxWarpPixels, progress, GRA_NearestNeighbour))
                return false;
        }
        m_horizontal_image->location(placed, float(elevation));
        if (convert)
            toConvert = warped.fileName();
        else
            result = m_horizontal_image->setFullResLocation(warped.fileName(), true, error, nullptr);
    }
    if (convert && !toConvert.isEmpty())
        result = convertToSingleBand(toConvert, error);
    if (hide)
        m_horizontal_image->hideInViews(true);
    return result;
}

std::shared_ptr<Geo> ImageBuilder::complete(bool attach)
{
    if (attach && m_geo && m_geo->timeAttributeSet())
        m_geo->setInTime(m_geo->inTime());
    return AbstractGeoBuilder::complete(attach);
}

} // namespace nquarex::model::builder
