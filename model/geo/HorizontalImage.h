#pragma once

#include "model/geo/AbstractRenderableImage.h"
#include "model/inc/Matrix4x4.h"

#include <QRectF>
#include <QSizeF>

#include <string>
#include <utility>

namespace nquarex::model::geo {

// A map image: a picture lying flat in a horizontal rectangle of the model at
// one height, such as a georeferenced raster, a scanned map or an aerial
// photograph. The placement is the main shape, a GeoHorizontalImage: its
// extents (x, y; a negative width or height shows the picture mirrored in
// that direction) and its height.
//
// The picture file's georeference, as every GDAL operation here uses it, is
// (left, width / W, 0, top + height, 0, -height / H) for W x H pixels: pixel
// row 0 lies at the extents' bottom() edge, north for a positive height.
// Crops, rotations and changes of coordinate system replace the file by a
// new PNG in the document folder; flips and moves change only the extents.
class HorizontalImage : public AbstractRenderableImage
{
public:
    static const std::string m_key;
    // The ground size of one pixel at MBTiles zoom index i: 78271.516 / 2^i.
    static const double MBTiles_level_upp[20];

    HorizontalImage();
    HorizontalImage(AttributeRegistry* registry, const std::string& folder);
    HorizontalImage(const HorizontalImage& other);
    ~HorizontalImage() override;

    const std::string& key() const override { return m_key; }
    bool empty() const override { return false; }
    Geo* create() const override;
    Geo* clone() const override;
    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;
    // The centre of the extents at the image's height.
    Point3<double> centroid() override;
    housekeeping::AbstractModel::Transformability transformable() override;
    // Reprojects the picture into the target system (at most 16384 pixels a
    // side) and places it on the reprojected extents; false and nothing
    // changed when the file cannot be opened or warped.
    bool transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
        const Model& model, rkBase::AbstractProgress* progress) override;
    // Moves the extents with the matrix and turns the picture by the angle
    // the matrix turns the image's bottom edge.
    void transform(const Matrix4x4<double>& matrix) override;
    // With a projected system, a georeferenced copy; else as every image.
    bool export_image(const QString& fileName, const QString& driverName, const rkBase::RKCoordinateSystem& system,
        double verticalFactor, rkBase::AbstractProgress* progress) override;
    // Rebuilt on every call: its mirroring follows the current extents.
    const QPixmap& previewPixmap(int maxSize) const override;
    bool setImage(const QImage& img) override;
    // Cuts the picture to a rectangle of model x and y inside the extents
    // (grown by 1); false and nothing changed when it lies outside or the
    // file cannot be cut.
    bool crop(const QRectF& rect) override;
    // |width / height| of the extents.
    double aspectRatio() const override;
    void flipHorizontal() override;
    void flipVertical() override;
    int facesSize() const override { return 1; }
    // Corner 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left (Qt's
    // names) at the height; any other corner (0, 0, height).
    Point3<double> point(int face, int corner) const override;
    float lowerTextureCoord(int face) const override;
    // The texture coordinate (s, t) of model point (x, y): (0, 0) at the
    // extents' top-left corner, (1, 1) at the bottom-right one.
    virtual std::pair<float, float> textureCoordinate(double x, double y) const;

    // The extents; an empty rectangle before the image is placed.
    const QRectF& extents() const;
    void extents(const QRectF& rect);
    double height() const;
    // The extents with negative sizes turned positive.
    QRectF boundingRect() const;
    // Places the image (a new GeoHorizontalImage shape).
    void location(const QRectF& rect, float z);
    // Places the image on box, keeping its current mirroring.
    void setLocationUsingBoundingBox(const QRectF& box, float z);
    // Crops away the empty margin of the picture.
    void auto_crop();
    // Turns the picture by degrees (counter-clockwise) about its centre.
    void rotate(double degrees);
    // A geographic PNG copy for the KML export and the web map, with its
    // bounds in degrees; empty when the file cannot be opened or warped or
    // the user cancels.
    QString transformToTempFile(const rkBase::RKCoordinateSystem& system, const std::string& geographicSystem,
        double& north, double& south, double& west, double& east, int maxPixels,
        rkBase::AbstractProgress* progress) const;
    // Names the image, keeps the picture as its file and places it on rect,
    // reprojected when the two systems differ. The number is not used.
    void fromQImage(const QString& name, const QImage& picture, QRectF rect, const QString& sourceSystem,
        const QString& targetSystem, double factor, rkBase::AbstractProgress* progress);

    // The first zoom index whose pixel is no larger than the finer ground
    // size of one pixel of the extent; 20 when none is.
    static int getClosestMBTilesZoomLevel(const QSizeF& extentSize, const QSizeF& pixelSize);
    // The number of 256-pixel tiles over the levels firstLevel..lastLevel
    // (each 0 to 19); 0 when firstLevel > lastLevel.
    static int getNumMBTiles(const QSizeF& extentSize, int firstLevel, int lastLevel);

protected:
    BoundingBox<double> updated_bounding_box() const override;

private:
    // Makes a file written in the temporary folder the picture's file.
    void adoptWorkingFile(const QString& file);
};

} // namespace nquarex::model::geo
