#pragma once

#include "model/builder/AbstractGeoBuilder.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

// GDAL_GCP is a typedef of an unnamed C struct and cannot be declared ahead;
// the C header is light.
#include <gdal.h>

#include <memory>
#include <string>
#include <vector>

namespace rkBase {
class AbstractProgress;
class RKCoordinateSystem;
} // namespace rkBase

namespace nquarex::model::geo {
class HorizontalImage;
class NonReferencedImage;
class PointReferencedImage;
} // namespace nquarex::model::geo

namespace nquarex::model::builder {

// Makes the image geos: map images placed by their extents, pictures pinned
// to a point and pictures without a position. Unlike the other geo builders
// it makes its geo only once the kind is known: start fixes the identifier,
// typeAndLocation makes the image under it, a referencing operation places
// it and hands it its file, and a finish operation enters it into the model,
// which copies the picture into the document's working folder.
//
//   builder->start(GeoId());
//   builder->typeAndLocation("Horizontal", "/data/map.tif");
//   builder->referenced_by_extents_image(extents, false, {}, 0, error, false, system, system, nullptr, false);
//   builder->finish();
//
// Reprojection and resampling run through GDALImageUtilities on the caller's
// thread, reporting through the given progress object.
class ImageBuilder : public AbstractGeoBuilder
{
public:
    explicit ImageBuilder(const housekeeping::DocumentId& document);
    explicit ImageBuilder(Model* model);
    ~ImageBuilder() override;

    static std::shared_ptr<ImageBuilder> create(const housekeeping::DocumentId& document);
    static std::shared_ptr<ImageBuilder> create(Model* model);

    // Releases the images; the original location stays.
    void clear() override;
    // Fixes the identifier; makes no geo.
    GeoId start(const GeoId& id) override;

    // Kept for builders of other image kinds; nothing here.
    virtual void locationAndDownSampling(const std::string& file, bool downSample, int width, int height,
        const std::string& format, const QString& folder, bool keep);
    // Copies the picture file into the image's folder; errors come back in
    // error.
    virtual bool nonReferencedImage(QString& error);
    // Places a map image on extents at elevation. When source and target
    // systems are both defined and differ, the picture is reprojected first
    // (null extents: the file's own georeference; else the extents in the
    // source system) and placed on the reprojected extents. convert stores
    // band 1 of the picture as a flipped TIFF copy; hide keeps the image out
    // of the views. The second and third arguments are not used.
    virtual bool referenced_by_extents_image(const QRectF& extents, bool unused, const QRectF& unusedRect,
        double elevation, QString& error, bool convert, const rkBase::RKCoordinateSystem& source,
        const rkBase::RKCoordinateSystem& target, rkBase::AbstractProgress* progress, bool hide);
    // Pins the picture to (x, y, z) with its label, colour, symbol id and
    // page number; false without a point-referenced image.
    virtual bool referenced_by_point_image(double x, double y, double z, const QString& text, const QColor& colour,
        QString& error, rkBase::AbstractProgress* progress, double unused, int symbolId, int pageNumber);
    // True and nothing done here.
    virtual bool referenced_from_file_image(bool flag, const std::string& file, rkBase::AbstractProgress* progress);
    // Whether the picture can be warped by the control points; the image is
    // not changed.
    virtual bool gcp_referenced_image(const rkBase::RKCoordinateSystem& source,
        const rkBase::RKCoordinateSystem& target, const std::vector<GDAL_GCP>& points,
        rkBase::AbstractProgress* progress);
    // Hands the picture to the map image; false without one.
    virtual bool setImage(QImage* image);

    // Makes the image of the kind "Horizontal", "Point" or "NotReferenced"
    // whose files live in directory (the folder of location when not given).
    void typeAndLocation(const QString& type, const QString& location, const QString& directory);
    void typeAndLocation(const QString& type, const QString& location);
    void setOriginalLocation(const QString& path);
    // Marks the map image's heights as times; nothing for the other kinds.
    void setInTime(bool inTime);
    // Fills the map image from a picture; see HorizontalImage::fromQImage.
    void fromQImage(const QString& name, const QImage& picture, const QRectF& extents, const QString& sourceSystem,
        const QString& targetSystem, double factor, rkBase::AbstractProgress* progress);

    std::shared_ptr<geo::HorizontalImage> horizontal_image() const { return m_horizontal_image; }
    std::shared_ptr<geo::PointReferencedImage> point_referenced_image() const { return m_point_referenced_image; }
    std::shared_ptr<geo::NonReferencedImage> non_referenced_image() const { return m_non_referenced_image; }
    const QString& originalLocation() const { return m_original_location; }

protected:
    std::shared_ptr<Geo> complete(bool attach) override;

private:
    // Band 1 of the file, flipped top to bottom, becomes the map image's file
    // as a TIFF copy.
    bool convertToSingleBand(const QString& file, QString& error);

    std::shared_ptr<geo::HorizontalImage> m_horizontal_image;
    std::shared_ptr<geo::PointReferencedImage> m_point_referenced_image;
    std::shared_ptr<geo::NonReferencedImage> m_non_referenced_image;
    QString m_original_location;
};

} // namespace nquarex::model::builder
