#pragma once

#include "model/geo/AbstractImage.h"
#include "model/inc/Matrix4x4.h"

#include <QColor>
#include <QString>

#include <memory>
#include <string>

namespace nquarex::model::geo {

namespace geo_shapes {
class GeoPointReferencedImage;
}

// A picture tied to one point of the model, such as a field photograph taken
// at an outcrop. The point is the main shape, a GeoPointReferencedImage,
// whose radius is the text size; the point's label and colour are the geo's
// name and colour; the field-notebook page is the object attribute
// "Fieldbook Page Number" (-1 when unknown). The picture itself carries no
// georeference.
class PointReferencedImage : public AbstractImage
{
public:
    static const std::string m_key;
    static const std::string m_strPageNumber;

    PointReferencedImage();
    // original becomes the original location; the builder hands the file
    // over afterwards with setFullResLocation.
    PointReferencedImage(AttributeRegistry* registry, const std::string& folder, const QString& original);
    ~PointReferencedImage() override;

    const std::string& key() const override { return m_key; }
    bool empty() const override { return false; }
    Geo* create() const override;
    Geo* clone() const override;
    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;
    // The point.
    Point3<double> centroid() override;
    housekeeping::AbstractModel::Transformability transformable() override;
    // Moves the point's x and y into the target system (z kept); false and
    // nothing changed when no transformation can be made.
    bool transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
        const Model& model, rkBase::AbstractProgress* progress) override;
    void transform(const Matrix4x4<double>& matrix) override;
    // Mirror the picture file itself.
    void flipHorizontal() override;
    void flipVertical() override;
    bool isFieldNote() const override;

    // Places the image: a non-empty label becomes the name; the colour, a new
    // point shape of text size 10, the symbol id and the page number.
    void settings(const QString& label, const QColor& colour, const Point3<double>& position, int symbolId,
        int pageNumber);
    // The point; setters do nothing and getters answer the origin or 0 before
    // the image is placed.
    void point_location(double x, double y, double z);
    Point3<double> point_location() const;
    void point_label(const QString& label) { setQName(label); }
    QString point_label() const { return qName(); }
    void text_size(double size);
    double text_size() const;
    void symbolId(int id) { m_symbolId = id; }
    int symbolId() const { return m_symbolId; }
    void setImagePageNumber(int page);
    // 0 (and a logged check) when the attribute is missing.
    int getImagePageNumber() const;
    std::string getImagePageNumberAsString() const;

protected:
    PointReferencedImage(const PointReferencedImage& other);
    PointReferencedImage& operator=(const PointReferencedImage& other);

    std::shared_ptr<geo_shapes::GeoPointReferencedImage> pointRefShape();
    std::shared_ptr<const geo_shapes::GeoPointReferencedImage> pointRefShape() const;

private:
    void createDefaultImageAttributes();

    int m_symbolId = 0;
};

} // namespace nquarex::model::geo
