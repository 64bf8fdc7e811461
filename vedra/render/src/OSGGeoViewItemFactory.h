#pragma once

#include "utilities/TAbstractFactory.h"
#include "vedra/render/src/OSGGeoViewItem.h"

namespace nquarex::vedra::render {

// The 3D render items by shape type. Each geometry renderer library enters
// one concrete factory per shape class while it loads, keyed by the shape
// class's run-time type name (AbstractGeoShape::key); none registers as the
// default. The 3D render manager asks with the shape's own key.
class OSGGeoViewItemFactory : public utilities::TAbstractFactory<OSGGeoViewItemFactory, OSGGeoViewItem>
{
public:
    static constexpr const char* factory_name = "OSGGeoViewItemFactory";

protected:
    using TAbstractFactory::TAbstractFactory;
};

} // namespace nquarex::vedra::render
