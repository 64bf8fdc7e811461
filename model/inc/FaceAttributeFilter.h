#pragma once

#include "model/inc/AbstractAttributeFilter.h"

namespace nquarex::model {

// Filters the triangles of a geo by its face attributes.
class FaceAttributeFilter : public AbstractAttributeFilter
{
public:
    explicit FaceAttributeFilter(std::shared_ptr<const Geo> geo);

protected:
    std::shared_ptr<const AttributeSet> attributeSet() const override;
    // Every triangle key of the geo's main shape when it is a triangle mesh.
    QSet<quint64> allPartKeys() const override;
};

} // namespace nquarex::model
