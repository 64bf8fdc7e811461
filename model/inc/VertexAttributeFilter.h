#pragma once

#include "model/inc/AbstractAttributeFilter.h"

namespace nquarex::model {

// Filters the vertices of a geo by its vertex attributes.
class VertexAttributeFilter : public AbstractAttributeFilter
{
public:
    explicit VertexAttributeFilter(std::shared_ptr<const Geo> geo);

protected:
    std::shared_ptr<const AttributeSet> attributeSet() const override;
    // Every vertex key of the geo's main shape when it is a vertex shape.
    QSet<quint64> allPartKeys() const override;
};

} // namespace nquarex::model
