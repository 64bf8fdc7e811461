#include "model/inc/SetFactory.h"

namespace nquarex::model {

SetFactory::SetFactory(const std::string& key, bool isDefault)
    : rkFactoryRegistry(key, isDefault)
{
}

SetFactory::~SetFactory() = default;

SetDefaultFactory::SetDefaultFactory()
    : SetFactory("Set", true)
{
}

std::shared_ptr<Set> SetDefaultFactory::create_instance()
{
    return std::make_shared<Set>();
}

Set* SetDefaultFactory::create_unmanaged_instance()
{
    return new Set();
}

} // namespace nquarex::model
