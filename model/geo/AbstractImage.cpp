#include "model/geo/AbstractImage.h"

#include "base/qt/images/GDALImageUtilities.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/ModelDatabase.h"
#include "model/geo/AbstractImageVisitor.h"
#include "model/geo/ConstAbstractImageVisitor.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/Model.h"
#include "platform/xferlib/BIOStream.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryFile>


#include <vector>

namespace nquarex::model::geo {

namespace {

// Files are passed on to streams in pieces of this size.
constexpr int kChunkSize = 65536;

QDir folderOrTemp(const std::string& folder)
{
    // An empty folder text would mean the process's current folder, which is
    // no place to drop picture files in.
    return folder.empty() ? QDir(QDir::tempPath()) : QDir(QString::fromStdString(folder));
}

bool sameFolder(const QString& path, const QDir& folder)
{
    return QFileInfo(path).absoluteDir() == folder;
}

// 8-bit grey and alpha-only pictures are kept as 8-bit indexed ones, so that
// a colour map can be laid on them.
QImage indexedWhereGrey(const QImage& image)
{
    if (image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Alpha8)
        return image.convertToFormat(QImage::Format_Indexed8);
    return image;
}

} // namespace

AbstractImage::AbstractImage()
    : Geo(nullptr, eTypeUnknown)
    , m_fullResLocation(QLatin1String(""))
    , m_pixmapLocation(QLatin1String(""))
    , m_documentFolder(QDir::tempPath())
    , m_originalLocation(QLatin1String(""))
{
}

AbstractImage::AbstractImage(AttributeRegistry* registry, const std::string& folder, const Geo::GeoType& type)
    : Geo(registry, type)
    , m_fullResLocation(QLatin1String(""))
    , m_pixmapLocation(QLatin1String(""))
    , m_documentFolder(folderOrTemp(folder))
    , m_originalLocation(QLatin1String(""))
{
}

AbstractImage::AbstractImage(const AbstractImage& other)
    : Geo(other)
    , m_imageType(other.m_imageType)
    , m_image(other.m_image)
    , m_fullResLocation(other.m_fullResLocation)
    , m_pixmapLocation(other.m_pixmapLocation)
    , m_previewPixmap(other.m_previewPixmap)
    , m_sourceSize(other.m_sourceSize)
    , m_documentFolder(QDir::tempPath())
    , m_originalLocation(other.m_originalLocation)
    , m_keepImageInMemory(other.m_keepImageInMemory)
{
}

AbstractImage& AbstractImage::operator=(const AbstractImage& other)
{
    if (this == &other)
        return *this;
    Geo::operator=(other);
    m_fullResLocation = other.m_fullResLocation;
    m_pixmapLocation = other.m_pixmapLocation;
    m_originalLocation = other.m_originalLocation;
    m_sourceSize = other.m_sourceSize;
    m_keepImageInMemory = other.m_keepImageInMemory;
    m_imageType = other.m_imageType;
    m_image = other.m_image;
    return *this;
}

AbstractImage::~AbstractImage() = default;

// Ownership and the document folder ------------------------------------------

void AbstractImage::setOwner(Model* model)
{
    Geo::setOwner(model);
    if (!model || !model->parent_document_exists())
        return;
    const std::shared_ptr<utilities::TemporaryDirectory> folder = model->parent_document().work_dir();
    m_documentFolder = QDir(utilities::url_to_filesystem(folder->url()));
    if (imageKeptInMemory())
        return;
    if (m_image.isNull())
        copyImageToDocumentDir();
    else
        saveImageToDocumentDir();
}

void AbstractImage::giveDefaultFileName() const
{
    if (m_fullResLocation.isEmpty())
        m_fullResLocation = QStringLiteral("Image_%1.png").arg(id().getId());
}

void AbstractImage::copyImageToDocumentDir()
{
    QString error;
    if (m_fullResLocation.isEmpty() || imageKeptInMemory()) {
        giveDefaultFileName();
        if (m_image.isNull())
            return;
        const QString target = m_documentFolder.filePath(QFileInfo(m_fullResLocation).fileName());
        if (m_image.save(target, "png"))
            setFullResLocation(target, false, error, nullptr);
        return;
    }
    // A document read from its store finds its pictures in place already.
    if (isOwnerValid() && owner().modelDatabase().projectDB())
        return;
    if (sameFolder(m_fullResLocation, m_documentFolder))
        return;
    const QString target
        = uniqueFileName(m_documentFolder.filePath(QFileInfo(m_fullResLocation).fileName()), QString());
    if (QFileInfo::exists(m_fullResLocation) && !QFileInfo::exists(target)
        && QFile::copy(m_fullResLocation, target))
        setFullResLocation(target, false, error, nullptr);
}

void AbstractImage::saveImageToDocumentDir() const
{
    giveDefaultFileName();
    QString target = m_documentFolder.filePath(QFileInfo(m_fullResLocation).fileName());
    if (QFileInfo::exists(target))
        target = uniqueFileName(target, QStringLiteral("png"));
    // The picture leaves memory only once it is safe on disk.
    if (!m_image.save(target, "png"))
        return;
    if (!imageKeptInMemory())
        m_image = QImage();
    m_fullResLocation = target;
}

QString AbstractImage::uniqueFileName(const QString& path, const QString& suffix)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    QString base = info.fileName();
    const int dot = base.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        base.truncate(dot);
    for (const QChar c : {'|', '"', ':', '*', '>', '<', '?', '/', '\\'})
        base.replace(c, QLatin1Char('_'));
    QString ending = suffix;
    if (ending.isEmpty()) {
        const int lastDot = path.lastIndexOf(QLatin1Char('.'));
        if (lastDot > path.lastIndexOf(QLatin1Char('/')))
            ending = path.mid(lastDot + 1);
    }
    const QString dottedEnding = ending.isEmpty() ? QString() : QLatin1Char('.') + ending;
    QString candidate = folder + QLatin1Char('/') + base + dottedEnding;
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = folder + QLatin1Char('/') + base + QLatin1Char('_') + QString::number(n) + dottedEnding;
    return candidate;
}

bool AbstractImage::setFullResLocation(
    const QString& path, bool forceCopy, QString& errorText, rkBase::AbstractProgress* progress)
{
    const QFileInfo source(path);
    QString target;
    if (!sameFolder(path, m_documentFolder)) {
        target = uniqueFileName(m_documentFolder.filePath(source.baseName() + QStringLiteral(".png")), QString());
        if (!GDALImageUtilities::copyAsPng(path, target, errorText, progress))
            return false;
        // A hand-over from the temporary folder is ours to tidy, once copied.
        if (sameFolder(path, QDir(QDir::tempPath())))
            QFile::remove(path);
    } else if (forceCopy) {
        target = uniqueFileName(
            m_documentFolder.filePath(QStringLiteral("forcedcopy_") + source.baseName() + QStringLiteral(".png")),
            QString());
        if (!GDALImageUtilities::copyAsPng(path, target, errorText, progress))
            return false;
    } else {
        target = QDir::toNativeSeparators(path);
    }
    m_fullResLocation = target;
    fullResLocationChanged();
    if (!m_image.isNull()) {
        m_image = QImage();
        getImage();
    }
    return true;
}

void AbstractImage::fullResLocationChanged()
{
    clearPreview();
    m_pixmapLocation = QString();
    invalidateSize();
}

// Geo operations ---------------------------------------------------------------

bool AbstractImage::canBeColourMapped() const
{
    return !m_image.isNull() && m_image.format() == QImage::Format_Indexed8;
}

bool AbstractImage::accept(GeoVisitor& visitor) const
{
    if (auto* imageVisitor = dynamic_cast<ConstAbstractImageVisitor*>(&visitor))
        return imageVisitor->visit(*this);
    return Geo::accept(visitor);
}

bool AbstractImage::accept(GeoVisitor& visitor)
{
    if (auto* imageVisitor = dynamic_cast<AbstractImageVisitor*>(&visitor))
        return imageVisitor->visit(*this);
    return Geo::accept(visitor);
}

// The picture ------------------------------------------------------------------

void AbstractImage::setKeepImageInMemory(bool keep) const
{
    m_keepImageInMemory = keep;
}

bool AbstractImage::imageKeptInMemory() const
{
    return m_keepImageInMemory;
}

QImage AbstractImage::loadPicture(const QString& path)
{
    if (path.isEmpty())
        return QImage();
    QImage image(path);
    if (image.isNull())
        image = GDALImageUtilities::imageFromContentRegardlessOfExtension(path);
    return image;
}

bool AbstractImage::readImage(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QImage image = loadPicture(path);
    if (image.isNull())
        return false;
    m_image = indexedWhereGrey(image);
    return true;
}

bool AbstractImage::setImage(const QImage& img)
{
    m_image = indexedWhereGrey(img);
    clearPreview();
    return true;
}

QImage AbstractImage::getImage() const
{
    if (m_image.isNull())
        m_image = loadPicture(m_fullResLocation);
    return m_image;
}

QImage AbstractImage::getSubImage(const QRect& rect) const
{
    QTemporaryFile file;
    if (!file.open())
        return QImage();
    file.close();
    GDALDataset* dataset = GDALImageUtilities::try_get_gdal_dataset_readonly(m_fullResLocation);
    if (!dataset)
        return QImage();
    const bool clipped = GDALImageUtilities::perform_texture_clip(dataset, file.fileName(), rect, nullptr);
    GDALImageUtilities::close_dataset(dataset);
    return clipped ? QImage(file.fileName()) : QImage();
}

QPixmap AbstractImage::getPixmap(bool mirror) const
{
    QImage image = m_image.isNull() ? loadPicture(m_fullResLocation) : m_image;
    if (image.isNull())
        return QPixmap();
    if (mirror)
        image = image.mirrored(true, false);
    return QPixmap::fromImage(image);
}

const QPixmap& AbstractImage::previewPixmap(int maxSize) const
{
    if (m_previewPixmap.isNull()) {
        QString target = uniqueFileName(m_fullResLocation, QStringLiteral("tif"));
        m_previewPixmap = GDALImageUtilities::preview_pixmap(m_fullResLocation, target, maxSize, false, false);
        m_pixmapLocation = target;
    }
    return m_previewPixmap;
}

void AbstractImage::mirrorFile(bool horizontally)
{
    const QImage picture(m_fullResLocation);
    if (!picture.isNull())
        picture.mirrored(horizontally, !horizontally).save(m_fullResLocation);
    clearPreview();
}

bool AbstractImage::crop(const QRectF&)
{
    return false;
}

double AbstractImage::aspectRatio() const
{
    return 1.0;
}

void AbstractImage::cacheImage()
{
    if (imageKeptInMemory() || m_imageType == SEGY)
        return;
    // A file that cannot be read must not wipe the picture held now.
    const QImage picture(m_fullResLocation);
    if (!picture.isNull() || m_image.isNull())
        m_image = picture;
}

void AbstractImage::unCacheImage()
{
    if (imageKeptInMemory() || m_imageType == SEGY)
        return;
    // A picture without a file to come back from is the only copy there is.
    if (m_fullResLocation.isEmpty() || !QFileInfo::exists(m_fullResLocation))
        return;
    m_image = QImage();
}

QSize AbstractImage::sourceImageSize()
{
    if (!m_sourceSize.isValid() && !m_fullResLocation.isEmpty() && QFileInfo::exists(m_fullResLocation))
        m_sourceSize = GDALImageUtilities::imageSize(m_fullResLocation);
    return m_sourceSize;
}

int AbstractImage::imagePixelWidth() const
{
    return m_image.isNull() ? 0 : m_image.width();
}

int AbstractImage::imagePixelHeight() const
{
    return m_image.isNull() ? 0 : m_image.height();
}

int AbstractImage::imagePixelDepth() const
{
    return m_image.isNull() ? 0 : m_image.depth();
}

QVector<unsigned int> AbstractImage::colorTable() const
{
    if (m_image.isNull() || m_image.format() != QImage::Format_Indexed8)
        return {};
    const QVector<QRgb> table = m_image.colorTable();
    return QVector<unsigned int>(table.begin(), table.end());
}

bool AbstractImage::setColorTable(const QVector<unsigned int>& table)
{
    if (m_image.isNull() || m_image.format() != QImage::Format_Indexed8)
        return false;
    m_image.setColorTable(QVector<QRgb>(table.begin(), table.end()));
    return true;
}

bool AbstractImage::edittable() const
{
    return !m_pixmapLocation.isNull() && m_pixmapLocation == m_fullResLocation;
}

// Export and streams ---------------------------------------------------------------

bool AbstractImage::export_image(const QString& fileName, const QString& driverName,
    const rkBase::RKCoordinateSystem&, double, rkBase::AbstractProgress* progress)
{
    if (!imageKeptInMemory())
        return GDALImageUtilities::saveWithDriver(m_fullResLocation, fileName, driverName, progress);
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/export_XXXXXX.png"));
    QString source;
    if (file.open()) {
        file.close();
        if (m_image.save(file.fileName(), "PNG"))
            source = file.fileName();
    }
    return GDALImageUtilities::saveWithDriver(source, fileName, driverName, progress);
}

QPair<QString, QString> AbstractImage::exportImageFilenameAndFilter()
{
    return GDALImageUtilities::exporter_filename_and_filter(qName());
}

bool AbstractImage::writeToPng(const QString& target, xferlib::BIOStream* stream) const
{
    if (m_fullResLocation.isEmpty() || imageKeptInMemory()) {
        if (stream) {
            saveImageToDocumentDir();
            return copyFile(m_fullResLocation, stream);
        }
        if (target.isEmpty() || m_image.isNull())
            return false;
        return m_image.save(target, "png");
    }
    if (stream)
        return copyFile(m_fullResLocation, stream);
    return !target.isEmpty() && QFile::copy(m_fullResLocation, target);
}

bool AbstractImage::copyFile(const QString& path, xferlib::BIOStream* stream) const
{
    if (!stream)
        return false;
    xferlib::BIOStream input(xferlib::BIOStream::Read);
    if (!input.open(path))
        return false;
    std::vector<unsigned char> chunk(kChunkSize);
    bool ok = true;
    for (;;) {
        const int read = input.read(chunk.data(), kChunkSize);
        if (read < 0) {
            ok = false;
            break;
        }
        if (read == 0)
            break;
        if (stream->write(chunk.data(), read) < read) {
            ok = false;
            break;
        }
    }
    input.close();
    return ok;
}

} // namespace nquarex::model::geo
