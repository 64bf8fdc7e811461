#include "model/geo/HorizontalImage.h"

#include "base/core/MathConstantsDouble.h"
#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "base/qt/images/GDALImageUtilities.h"
#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/ConstHorizontalImageVisitor.h"
#include "model/geo/HorizontalImageVisitor.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/GeoVisitor.h"
#include "model/geo/geo_shapes/GeoHorizontalImage.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <gdal_priv.h>

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo {

using geo_shapes::GeoHorizontalImage;

const std::string HorizontalImage::m_key = "HorizontalImage";

const double HorizontalImage::MBTiles_level_upp[20] = {78271.516, 78271.516 / 2, 78271.516 / 4, 78271.516 / 8,
    78271.516 / 16, 78271.516 / 32, 78271.516 / 64, 78271.516 / 128, 78271.516 / 256, 78271.516 / 512,
    78271.516 / 1024, 78271.516 / 2048, 78271.516 / 4096, 78271.516 / 8192, 78271.516 / 16384,
    78271.516 / 32768, 78271.516 / 65536, 78271.516 / 131072, 78271.516 / 262144, 78271.516 / 524288};

namespace {

// 2^-52: below this a direction counts as none.
constexpr double kEpsilon = 2.220446049250313e-16;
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

QString temporaryName()
{
    QTemporaryFile file;
    if (!file.open())
        return QString();
    return QDir::toNativeSeparators(file.fileName());
}

} // namespace

HorizontalImage::HorizontalImage()
{
    m_imageType = HORIZONTAL;
}

HorizontalImage::HorizontalImage(AttributeRegistry* registry, const std::string& folder)
    : AbstractRenderableImage(registry, folder, eTypeUnknown)
{
    m_imageType = HORIZONTAL;
}

HorizontalImage::HorizontalImage(const HorizontalImage& other) = default;

HorizontalImage::~HorizontalImage() = default;

Geo* HorizontalImage::create() const
{
    return new HorizontalImage(attributes()->registry_or_null(), documentFolder().toStdString());
}

Geo* HorizontalImage::clone() const
{
    return new HorizontalImage(*this);
}

bool HorizontalImage::accept(GeoVisitor& visitor) const
{
    if (auto* imageVisitor = dynamic_cast<ConstHorizontalImageVisitor*>(&visitor))
        return imageVisitor->visit(*this);
    return AbstractRenderableImage::accept(visitor);
}

bool HorizontalImage::accept(GeoVisitor& visitor)
{
    if (auto* imageVisitor = dynamic_cast<HorizontalImageVisitor*>(&visitor))
        return imageVisitor->visit(*this);
    return AbstractRenderableImage::accept(visitor);
}

// Placement ------------------------------------------------------------------

const QRectF& HorizontalImage::extents() const
{
    static const QRectF s_none;
    const auto shape = typedShape<GeoHorizontalImage>();
    return shape ? shape->extents() : s_none;
}

void HorizontalImage::extents(const QRectF& rect)
{
    if (const auto shape = typedShape<GeoHorizontalImage>())
        shape->extents(rect);
}

double HorizontalImage::height() const
{
    const auto shape = typedShape<GeoHorizontalImage>();
    return shape ? shape->z() : 0.0;
}

QRectF HorizontalImage::boundingRect() const
{
    return extents().normalized();
}

void HorizontalImage::location(const QRectF& rect, float z)
{
    setShape(std::make_shared<GeoHorizontalImage>(rect, double(z)));
}

void HorizontalImage::setLocationUsingBoundingBox(const QRectF& box, float z)
{
    QRectF placed = box;
    const QRectF& current = extents();
    if (current.width() < 0)
        placed = QRectF(placed.left() + placed.width(), placed.top(), -placed.width(), placed.height());
    if (current.height() < 0)
        placed = QRectF(placed.left(), placed.top() + placed.height(), placed.width(), -placed.height());
    location(placed, z);
}

Point3<double> HorizontalImage::centroid()
{
    const QRectF& e = extents();
    return Point3<double>(e.center().x(), e.center().y(), height());
}

Point3<double> HorizontalImage::point(int, int corner) const
{
    const QRectF& e = extents();
    switch (corner) {
    case 0: return Point3<double>(e.left(), e.top(), height());
    case 1: return Point3<double>(e.right(), e.top(), height());
    case 2: return Point3<double>(e.right(), e.bottom(), height());
    case 3: return Point3<double>(e.left(), e.bottom(), height());
    default: return Point3<double>(0.0, 0.0, height());
    }
}

float HorizontalImage::lowerTextureCoord(int face) const
{
    NQUAREX_CHECK_TEXT(face < 2, "faceIndex < 2");
    return face == 0 ? 0.0f : 1.0f;
}

std::pair<float, float> HorizontalImage::textureCoordinate(double x, double y) const
{
    const QRectF& e = extents();
    const double bx = e.left();
    const double by = e.bottom();
    const double ux = e.right() - bx;
    const double uy = 0.0;
    const double vx = 0.0;
    const double vy = e.top() - by;
    const double uu = ux * ux + uy * uy;
    const double vv = vx * vx + vy * vy;
    if (uu < kEpsilon || vv < kEpsilon)
        return {0.0f, 0.0f};
    const double s = ((x - bx) * ux + (y - by) * uy) / uu;
    const double t = 1.0 - ((x - bx) * vx + (y - by) * vy) / vv;
    return {float(s), float(t)};
}

double HorizontalImage::aspectRatio() const
{
    const QRectF& e = extents();
    return std::fabs(e.width() / e.height());
}

BoundingBox<double> HorizontalImage::updated_bounding_box() const
{
    BoundingBox<double> box;
    for (int corner = 0; corner < 4; ++corner)
        box.expandBy(point(0, corner));
    return box;
}

housekeeping::AbstractModel::Transformability HorizontalImage::transformable()
{
    return housekeeping::AbstractModel::eTransformable;
}

void HorizontalImage::flipHorizontal()
{
    const QRectF e = extents();
    extents(QRectF(e.left() + e.width(), e.top(), -e.width(), e.height()));
    bounding_box_invalid();
}

void HorizontalImage::flipVertical()
{
    const QRectF e = extents();
    extents(QRectF(e.left(), e.top() + e.height(), e.width(), -e.height()));
    bounding_box_invalid();
}

// The picture ---------------------------------------------------------------

bool HorizontalImage::setImage(const QImage& img)
{
    return AbstractRenderableImage::setImage(img);
}

const QPixmap& HorizontalImage::previewPixmap(int maxSize) const
{
    const QRectF& e = extents();
    // The previous reduced copy gives way to the new one, so that asking for
    // previews does not fill the document folder.
    if (!m_pixmapLocation.isEmpty() && m_pixmapLocation != m_fullResLocation)
        QFile::remove(m_pixmapLocation);
    QString target = uniqueFileName(m_fullResLocation, QStringLiteral("tif"));
    m_previewPixmap
        = GDALImageUtilities::preview_pixmap(m_fullResLocation, target, maxSize, e.width() < 0, e.height() < 0);
    m_pixmapLocation = target;
    return m_previewPixmap;
}

bool HorizontalImage::crop(const QRectF& rect)
{
    const QRectF e = extents();
    if (!typedShape<GeoHorizontalImage>() || e.width() == 0.0 || e.height() == 0.0
        || !e.adjusted(-1, -1, 1, 1).contains(rect))
        return false;
    const QString clipName = QDir::toNativeSeparators(GDALImageUtilities::temporaryFileName());
    if (clipName.isEmpty())
        return false;
    const QSize source = sourceImageSize();
    const double w = source.width();
    const double h = source.height();
    const int left = int(w * (rect.left() - e.left()) / e.width());
    const int right = int(w * (rect.right() - e.left()) / e.width()) - 1;
    const int top = int(h - int((h - 1) * (rect.bottom() - e.top()) / e.height()) - 1);
    const int bottom = int(h - int((h - 1) * (rect.top() - e.top()) / e.height()) - 1);
    const QRect pixels(QPoint(left, top), QPoint(right, bottom));

    // The image changes only once the cut picture is safely in place.
    GDALDataset* file = GDALImageUtilities::try_get_gdal_dataset_readonly(m_fullResLocation);
    const bool clipped = file && GDALImageUtilities::perform_clip(file, clipName, pixels, nullptr);
    GDALImageUtilities::close_dataset(file);
    QString error;
    if (!clipped || !setFullResLocation(clipName, true, error, nullptr)) {
        QFile::remove(clipName);
        return false;
    }
    extents(rect);
    bounding_box_invalid();
    invalidateTexture();
    clearPreview();
    m_sourceSize = pixels.size();
    return true;
}

void HorizontalImage::auto_crop()
{
    GDALDataset* file = GDALImageUtilities::try_get_gdal_dataset_readonly(m_fullResLocation);
    if (!file)
        return;
    const QRect clip = GDALImageUtilities::autoClipRect(file);
    GDALImageUtilities::close_dataset(file);
    const QSize source = sourceImageSize();
    if (clip.isNull() || !clip.isValid() || source.isEmpty())
        return;
    const QRectF e = extents();
    const double w = source.width();
    const double h = source.height();
    // Rows count from the extents' bottom() edge, as in crop and the
    // georeference, so that unequal margins above and below are cut where
    // they are.
    const double left = e.left() + e.width() * clip.left() / w;
    const double right = e.left() + e.width() * (clip.right() + 1) / w;
    const double top = e.bottom() - e.height() * (clip.bottom() + 1) / h;
    const double bottom = e.bottom() - e.height() * clip.top() / h;
    crop(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

void HorizontalImage::rotate(double degrees)
{
    if (std::fabs(degrees) > kEpsilon) {
        const QString name = temporaryName();
        if (!name.isEmpty() && std::fabs(360.0 - degrees) > kEpsilon
            && GDALImageUtilities::rotate_file(m_fullResLocation, name, 360.0 - degrees, nullptr)) {
            invalidateTexture();
            QString error;
            if (setFullResLocation(name, true, error, nullptr))
                auto_crop();
            QFile::remove(name);
        }
    }
    bounding_box_invalid();
}

void HorizontalImage::transform(const Matrix4x4<double>& matrix)
{
    if (!typedShape<GeoHorizontalImage>())
        return;
    const QRectF e = extents();
    const double z = height();
    const Point3<double> p0 = matrix.transform(Point3<double>(e.left(), e.bottom(), z));
    const Point3<double> p1 = matrix.transform(Point3<double>(e.right(), e.bottom(), z));
    const Point3<double> p2 = matrix.transform(Point3<double>(e.right(), e.top(), z));
    const Point3<double> p3 = matrix.transform(Point3<double>(e.left(), e.top(), z));
    const double minX = std::min({p0.x(), p1.x(), p2.x(), p3.x()});
    const double maxX = std::max({p0.x(), p1.x(), p2.x(), p3.x()});
    const double minY = std::min({p0.y(), p1.y(), p2.y(), p3.y()});
    const double maxY = std::max({p0.y(), p1.y(), p2.y(), p3.y()});
    location(QRectF(minX, minY, maxX - minX, maxY - minY), float(p0.z()));

    const double dx = p1.x() - p0.x();
    const double dy = p1.y() - p0.y();
    const double tolerance = rkx::rkUtils::rkMath::MathConstantsDouble::TOLERANCE;
    double theta = 0.0;
    if (std::fabs(dx) < tolerance) {
        theta = dy > 0 ? 90.0 : (dy < 0 ? 270.0 : 0.0);
    } else {
        const double a = std::atan(dy / dx) * 180.0 / M_PI;
        // A bottom edge that stays level within the tolerance is not turned:
        // rounding in the matrix must not rewrite the picture file.
        if (dx > 0)
            theta = std::fabs(dy) < tolerance ? 0.0 : (dy > 0 ? a : a + 360.0);
        else
            theta = a + 180.0;
    }
    if (theta != 0.0)
        rotate(theta);
}

bool HorizontalImage::transformCoordSystem(const rkBase::RKCoordinateSystem& from,
    const rkBase::RKCoordinateSystem& to, const Model&, rkBase::AbstractProgress* progress)
{
    const QString warped = GDALImageUtilities::temporaryFileName();
    if (warped.isEmpty())
        return false;
    QRectF rect = extents();
    bool result = false;
    {
        const PlacedRaster placed(m_fullResLocation, rect, std::string());
        result = placed.view()
            && GDALImageUtilities::warp_dataset(
                placed.view(), warped, from, to, rect, kMaxWarpPixels, progress, GRA_NearestNeighbour);
    }
    // The placement follows the picture only once the new file is in place.
    QString error;
    result = result && setFullResLocation(warped, true, error, nullptr);
    QFile::remove(warped);
    if (!result)
        return false;
    extents(rect);
    invalidateTexture();
    auto_crop();
    bounding_box_invalid();
    return true;
}

// Export --------------------------------------------------------------------

bool HorizontalImage::export_image(const QString& fileName, const QString& driverName,
    const rkBase::RKCoordinateSystem& system, double verticalFactor, rkBase::AbstractProgress* progress)
{
    if (system.coord_system_type() != rkBase::RKCoordinateSystem::CS_PROJECTED)
        return AbstractRenderableImage::export_image(fileName, driverName, system, verticalFactor, progress);
    PlacedRaster placed(m_fullResLocation, extents(), system.wkt());
    if (!placed.view() || !GDALImageUtilities::saveWithDriver(placed.view(), fileName, driverName, progress))
        return false;
    placed.release();
    return true;
}

QString HorizontalImage::transformToTempFile(const rkBase::RKCoordinateSystem& system,
    const std::string& geographicSystem, double& north, double& south, double& west, double& east, int maxPixels,
    rkBase::AbstractProgress* progress) const
{
    QRectF rect = extents();
    bool ok = false;
    const QString working = QStringLiteral("qt_temp.%1.png").arg(id().getId());
    // The warp goes to a name of its own: another document's image of the
    // same identifier may be warping at the same time.
    const QString warped = GDALImageUtilities::temporaryFileName();
    if (warped.isEmpty())
        return QString();
    {
        const PlacedRaster placed(m_fullResLocation, rect, system.wkt());
        if (!placed.view()) {
            QFile::remove(warped);
            return QString();
        }
        rkBase::RKCoordinateSystem target;
        target.set_well_known_geographic_system(geographicSystem);
        if (progress)
            progress->set_caption(QStringLiteral("Transforming image: %1").arg(QString::fromStdString(name())));
        ok = GDALImageUtilities::warp_dataset(
            placed.view(), warped, system, target, rect, maxPixels, progress, GRA_NearestNeighbour);
    }
    if (!ok || (progress && progress->is_cancelled())) {
        QFile::remove(warped);
        return QString();
    }
    north = std::max(rect.top(), rect.bottom());
    south = std::min(rect.top(), rect.bottom());
    west = std::min(rect.left(), rect.right());
    east = std::max(rect.left(), rect.right());

    const QDir folder = QFileInfo(m_fullResLocation).absoluteDir();
    QString final = folder.filePath(working);
    for (int n = 1; QFileInfo::exists(final); ++n)
        final = folder.filePath(QString::number(n) + QLatin1Char('_') + working);
    const bool copied = GDALImageUtilities::saveWithDriver(warped, final, QStringLiteral("PNG"), nullptr);
    QFile::remove(warped);
    return copied ? final : QString();
}

void HorizontalImage::fromQImage(const QString& name, const QImage& picture, QRectF rect,
    const QString& sourceSystem, const QString& targetSystem, double, rkBase::AbstractProgress* progress)
{
    setQName(name);
    const QString fallback = QStringLiteral("qt_temp.%1.tmp").arg(id().getId());
    QString first = temporaryName();
    if (first.isEmpty())
        first = QDir(QDir::tempPath()).filePath(fallback);
    QString second = temporaryName();
    if (second.isEmpty())
        second = QDir(QDir::tempPath()).filePath(QStringLiteral("qt_temp.2%1.tmp").arg(id().getId()));
    if (!picture.save(first, "tif", 100))
        return;
    const rkBase::RKCoordinateSystem source(sourceSystem.toStdString());
    const rkBase::RKCoordinateSystem target(targetSystem.toStdString());
    if (source == target) {
        adoptWorkingFile(first);
        location(rect, 0.0f);
        return;
    }
    QRectF out = rect;
    bool ok = false;
    {
        const PlacedRaster placed(first, rect, source.wkt());
        ok = placed.view()
            && GDALImageUtilities::warp_dataset(
                placed.view(), second, source, target, out, kMaxWarpPixels, progress, GRA_NearestNeighbour);
    }
    QFile::remove(first);
    if (!ok) {
        QFile::remove(second);
        return;
    }
    location(out, 0.0f);
    adoptWorkingFile(second);
}

void HorizontalImage::adoptWorkingFile(const QString& file)
{
    // Copied into the image's folder, which removes the working file from
    // the temporary folder; where no copy can be made the image keeps
    // the working file itself.
    QString error;
    if (setFullResLocation(file, false, error, nullptr))
        return;
    m_fullResLocation = file;
    fullResLocationChanged();
}

// MBTiles ---------------------------------------------------------------------

int HorizontalImage::getClosestMBTilesZoomLevel(const QSizeF& extentSize, const QSizeF& pixelSize)
{
    const double r
        = std::min(extentSize.width() / pixelSize.width(), extentSize.height() / pixelSize.height());
    for (int i = 0; i < 20; ++i)
        if (MBTiles_level_upp[i] <= r)
            return i;
    return 20;
}

int HorizontalImage::getNumMBTiles(const QSizeF& extentSize, int firstLevel, int lastLevel)
{
    // The levels index the table: outside it there is no level to count.
    firstLevel = std::max(firstLevel, 0);
    lastLevel = std::min(lastLevel, 19);
    int count = 0;
    for (int i = firstLevel; i <= lastLevel; ++i) {
        const long long across = static_cast<long long>(extentSize.width() / MBTiles_level_upp[i]) / 256 + 1;
        const long long down = static_cast<long long>(extentSize.height() / MBTiles_level_upp[i]) / 256 + 1;
        count += int(across * down);
    }
    return count;
}

} // namespace nquarex::model::geo
