#include "base/core/rkAbstractFactory.h"

#include "base/core/rkFactoryManager.h"

#include <stdexcept>

rkAbstractFactory::rkAbstractFactory()
{
    rkFactoryManager::get_instance();
}

rkAbstractFactory::~rkAbstractFactory() = default;

void rkAbstractFactory::throwDuplicateProduct(const std::string& name, const char* factoryName)
{
    throw std::runtime_error("Two products with name '" + name
        + "' are attempting to register with abstract factory '" + factoryName
        + "'. Please contact Kestrane with a bug-report.");
}

void rkAbstractFactory::throwUnknownProduct(const std::string& name, const char* factoryName)
{
    throw std::runtime_error(std::string("Abstract factory '") + factoryName
        + "' does not have the required product name '" + name
        + "' registered. Please contact Kestrane with a bug-report");
}

void rkAbstractFactory::throwNoFactories()
{
    throw std::runtime_error("Abstract factory has no registered concrete factory classes. Please contact "
                             "Kestrane with a bug-report.");
}
