#pragma once

#include "base/core/rkFactoryRegistry.h"

#include <memory>
#include <string>

namespace nquarex::utilities {

// The common form of the system's factory classes over the string-keyed
// registry of the base library. A factory class names itself for the error
// texts and passes key and default flag on:
//
//     class AbstractHardwareImplFactory
//         : public TAbstractFactory<AbstractHardwareImplFactory, AbstractHardwareImpl>
//     {
//     public:
//         static constexpr const char* factory_name = "AbstractHardwareImplFactory";
//
//     protected:
//         using TAbstractFactory::TAbstractFactory;
//     };
//
// A concrete factory (see TConcreteFactory) implements create_product and
// create_unmanaged_product; callers use the static create(key), create(),
// create_unmanaged(key), create_unmanaged() and products() of the registry.
template<class Factory, class Product>
class TAbstractFactory : public rkFactoryRegistry<Factory, Product>
{
public:
    using product_type = Product;

    // A new default-constructed product in a shared pointer that deletes it.
    virtual std::shared_ptr<Product> create_product() = 0;
    // A new product that the caller owns.
    virtual Product* create_unmanaged_product() = 0;

    // The registry's hooks.
    std::shared_ptr<Product> make_shared_product() { return create_product(); }
    Product* make_product() { return create_unmanaged_product(); }

protected:
    TAbstractFactory(const std::string& key, bool isDefault)
        : rkFactoryRegistry<Factory, Product>(key, isDefault)
    {
    }
    TAbstractFactory(const TAbstractFactory& other) = default;
    TAbstractFactory& operator=(const TAbstractFactory& other) = default;
};

} // namespace nquarex::utilities
