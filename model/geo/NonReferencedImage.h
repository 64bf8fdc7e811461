#pragma once

#include "model/geo/AbstractImage.h"

#include <QString>

#include <string>

namespace nquarex::model::geo {

// A picture that belongs to the model without any position, such as a
// scanned document or a section drawing kept with the project. It has no
// shape and no extent.
class NonReferencedImage : public AbstractImage
{
public:
    static const std::string m_key;

    NonReferencedImage();
    // path becomes the full-resolution file as it is; the copy into the
    // document folder is made when the image joins a model.
    NonReferencedImage(AttributeRegistry* registry, const std::string& folder, QString path);
    ~NonReferencedImage() override;

    const std::string& key() const override { return m_key; }
    bool empty() const override { return false; }
    Geo* create() const override;
    Geo* clone() const override;
    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;
    // (0, 0, 0): the picture has no position.
    Point3<double> centroid() override;
    housekeeping::AbstractModel::Transformability transformable() override;
    // Nothing to move: true.
    bool transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
        const Model& model, rkBase::AbstractProgress* progress) override;
    // Mirror the picture file itself.
    void flipHorizontal() override;
    void flipVertical() override;

protected:
    NonReferencedImage(const NonReferencedImage& other);
    // An empty box.
    BoundingBox<double> updated_bounding_box() const override;
};

} // namespace nquarex::model::geo
