#include "model/inc/SectionFactory.h"

#include "model/inc/Section.h"

namespace nquarex::model {

SectionFactory::SectionFactory()
    : SetFactory("Section", false)
{
}

std::shared_ptr<Set> SectionFactory::create_instance()
{
    return std::make_shared<Section>();
}

Set* SectionFactory::create_unmanaged_instance()
{
    return new Section();
}

} // namespace nquarex::model
