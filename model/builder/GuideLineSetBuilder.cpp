#include "model/builder/GuideLineSetBuilder.h"

#include "model/inc/GuideLineHandler.h"
#include "model/inc/Model.h"

namespace nquarex::model::builder {

GuideLineSetBuilder::GuideLineSetBuilder(const housekeeping::DocumentId& document)
    : SetBuilder(document)
{
}

GuideLineSetBuilder::~GuideLineSetBuilder() = default;

std::shared_ptr<GuideLineSetBuilder> GuideLineSetBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<GuideLineSetBuilder>(document);
}

GeoSetHandler& GuideLineSetBuilder::setHandler()
{
    return model().guideLines();
}

} // namespace nquarex::model::builder
