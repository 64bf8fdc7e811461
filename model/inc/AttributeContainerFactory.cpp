#include "model/inc/AttributeContainerFactory.h"

namespace nquarex::model {

AttributeContainerFactory::AttributeContainerFactory(const std::string& key, bool is_default)
    : rkFactoryRegistry(key, is_default)
{
}

AttributeContainerFactory::~AttributeContainerFactory() = default;

} // namespace nquarex::model
