#pragma once

#include "model/inc/Geo.h"

#include <QDir>
#include <QImage>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

#include <string>

namespace rkBase {
class AbstractProgress;
class RKCoordinateSystem;
} // namespace rkBase

namespace xferlib {
class BIOStream;
}

namespace nquarex::model::geo {

// The base of every geo that shows a picture: map images, pictures pinned to
// a point, pictures without a position and the seismic images. It knows
// where the picture lives on disk (the full-resolution file, the preview
// built from it, the file the user chose), may hold the picture in memory,
// and keeps the picture file inside its document folder: joining a model
// copies the file (or saves a picture held in memory) into the document's
// working folder as a PNG under a unique name.
//
// A picture is read lazily and may be dropped again (cacheImage,
// unCacheImage), except when the keep-in-memory flag is set: then it lives
// only in memory and is written to a file only when one is needed.
//
// No lock is held; the caches (picture, preview, source size) change on
// const calls, so one thread at a time uses an image.
class AbstractImage : public Geo
{
public:
    // The kind of image; the store writes these numbers as they are.
    enum ImageType : int
    {
        NOT_REFERENCED = 0,
        POINT_REFERENCED = 1,
        HORIZONTAL = 2,
        VERTICAL = 3,
        SEGY = 4,
        SEGY_SLICE = 5
    };

    AbstractImage();
    // folder: where the picture is copied until the image joins a model (the
    // system temporary folder when empty). The kind is the subclass's.
    AbstractImage(AttributeRegistry* registry, const std::string& folder, const Geo::GeoType& type);
    ~AbstractImage() override;

    // Takes the document's working folder as document folder (making one
    // when the document has none) and moves the picture into it, unless it
    // is kept in memory.
    void setOwner(Model* model) override;
    // True when the picture is in memory as an 8-bit indexed picture.
    bool canBeColourMapped() const override;
    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;

    virtual void setKeepImageInMemory(bool keep) const;
    virtual bool imageKeptInMemory() const;
    // Writes the picture with the GDAL driver of that short name; the
    // coordinate system and vertical factor serve the referenced kinds.
    virtual bool export_image(const QString& fileName, const QString& driverName,
        const rkBase::RKCoordinateSystem& system, double verticalFactor, rkBase::AbstractProgress* progress);
    // Asks the user for a target file and GDAL driver; two empty texts when
    // the dialog is cancelled.
    virtual QPair<QString, QString> exportImageFilenameAndFilter();
    // A reduced copy of the picture, at most maxSize pixels a side; built
    // once and cached until the file changes.
    virtual const QPixmap& previewPixmap(int maxSize) const;
    // The picture becomes img (8-bit grey and alpha pictures become 8-bit
    // indexed ones); the preview is cleared.
    virtual bool setImage(const QImage& img);
    // A copy of the picture, read from the file and kept in memory when not
    // there yet; null when it cannot be read.
    virtual QImage getImage() const;
    // The pixel rectangle of the full-resolution file; null when the file
    // cannot be read or the rectangle does not lie inside it.
    virtual QImage getSubImage(const QRect& rect) const;
    // The picture as a pixmap, mirrored left to right when asked; the
    // picture is not kept in memory by this call.
    virtual QPixmap getPixmap(bool mirror) const;
    // Crops to a rectangle of the image's placement; false and nothing done
    // here (only placed images can be cropped).
    virtual bool crop(const QRectF& rect);
    virtual double aspectRatio() const;
    // Reads the file into memory / drops the picture from memory; neither
    // touches a picture kept in memory nor a seismic section.
    virtual void cacheImage();
    virtual void unCacheImage();
    virtual void flipHorizontal() = 0;
    virtual void flipVertical() = 0;

    QString fullResLocation() const { return m_fullResLocation; }
    // Hands the image its full-resolution file. A file outside the document
    // folder is copied in as a PNG under a unique name (a source in the
    // system temporary folder is removed once copied); a file inside is used
    // where it is, or copied as "forcedcopy_<name>.png" when forceCopy.
    // When the copy fails the image keeps its previous file, errorText says
    // why and the result is false.
    bool setFullResLocation(
        const QString& path, bool forceCopy, QString& errorText, rkBase::AbstractProgress* progress);
    QString originalLocation() const { return m_originalLocation; }
    void setOriginalLocation(const QString& path) { m_originalLocation = path; }
    QString pixmapLocation() const { return m_pixmapLocation; }
    void pixmapLocation(const QString& path) { m_pixmapLocation = path; }
    ImageType imageType() const { return m_imageType; }
    QString documentFolder() const { return m_documentFolder.absolutePath(); }

    // Loads the picture into memory (by content when the suffix misleads);
    // false for an empty path or an unreadable file. Locations stay.
    bool readImage(const QString& path);
    // Writes the picture as a PNG into the stream, or to target without one.
    bool writeToPng(const QString& target, xferlib::BIOStream* stream) const;
    // Passes the file on to the stream in chunks; false without a stream, on
    // an unreadable file or a short write.
    bool copyFile(const QString& path, xferlib::BIOStream* stream) const;
    // The pixel size of the full-resolution file, read once; invalid while
    // the file cannot be read.
    QSize sourceImageSize();
    void invalidateSize() { m_sourceSize = QSize(); }
    // Of the picture in memory; 0 without one.
    int imagePixelWidth() const;
    int imagePixelHeight() const;
    int imagePixelDepth() const;
    const QImage* constImagePtr() const { return m_image.isNull() ? nullptr : &m_image; }
    // The colour table of an 8-bit indexed picture in memory; empty otherwise.
    QVector<unsigned int> colorTable() const;
    // False (nothing set) unless an 8-bit indexed picture is in memory.
    bool setColorTable(const QVector<unsigned int>& table);
    // Whether the preview is the full-resolution picture itself.
    bool edittable() const;

    // path's folder and base name (characters that file systems refuse
    // replaced by "_") with suffix (path's own when empty), numbered "_1",
    // "_2", ... until no file of that name exists.
    static QString uniqueFileName(const QString& path, const QString& suffix);

protected:
    // Copies every field but the document folder, which becomes the system
    // temporary folder.
    AbstractImage(const AbstractImage& other);
    // Copies locations, source size, keep flag, kind and picture; neither the
    // preview nor the document folder.
    AbstractImage& operator=(const AbstractImage& other);

    // The full-resolution file changed: forget the preview and the size.
    virtual void fullResLocationChanged();

    void copyImageToDocumentDir();
    void saveImageToDocumentDir() const;
    // "Image_<id>.png" when no file is named yet.
    void giveDefaultFileName() const;
    void clearPreview() const { m_previewPixmap = QPixmap(); }
    // Mirrors the picture in the full-resolution file in place (left to
    // right, else top to bottom); a picture in memory stays as it is.
    void mirrorFile(bool horizontally);
    // Reads path with Qt's reader, else by content; 8-bit grey and alpha
    // pictures are not converted here.
    static QImage loadPicture(const QString& path);

    ImageType m_imageType = NOT_REFERENCED;
    mutable QImage m_image;
    mutable QString m_fullResLocation;
    mutable QString m_pixmapLocation;
    mutable QPixmap m_previewPixmap;
    QSize m_sourceSize;

private:
    QDir m_documentFolder;
    QString m_originalLocation;
    mutable bool m_keepImageInMemory = false;
};

} // namespace nquarex::model::geo
