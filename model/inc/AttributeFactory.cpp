#include "model/inc/AttributeFactory.h"

namespace nquarex::model {

AttributeFactory::AttributeFactory(const std::string& key, bool is_default)
    : rkFactoryRegistry(key, is_default)
{
}

AttributeFactory::~AttributeFactory() = default;

} // namespace nquarex::model
