#pragma once

#include "base/core/rkFactoryRegistry.h"

#include <memory>
#include <string>

namespace nquarex::housekeeping::gui {

// The common form of the frame's user-interface registries (presentations,
// preference pages, help launchers) over the string-keyed registry of the
// base library. A registry class names itself for the error texts:
//
//     class AbstractPresentationFactory
//         : public TAbstractUiFactory<AbstractPresentationFactory, AbstractPresentation>
//     {
//     public:
//         static constexpr const char* factory_name = "AbstractPresentationFactory";
//
//     protected:
//         using TAbstractUiFactory::TAbstractUiFactory;
//     };
//
// A concrete factory (a static object of the library that defines its
// product, see TConcreteUiFactory) implements create_product and
// create_product_unmanaged; callers use the static create(key), create(),
// create_unmanaged(key), create_unmanaged() and products(), which lists the
// keys in registration order. Copying a factory registers nothing.
template<class Factory, class Product>
class TAbstractUiFactory : public rkFactoryRegistry<Factory, Product>
{
public:
    using product_type = Product;

    // A new product in a shared pointer that deletes it.
    virtual std::shared_ptr<Product> create_product() = 0;
    // A new product that the caller owns.
    virtual Product* create_product_unmanaged() = 0;

    // The registry's hooks.
    std::shared_ptr<Product> make_shared_product() { return create_product(); }
    Product* make_product() { return create_product_unmanaged(); }

protected:
    TAbstractUiFactory(const std::string& key, bool is_default)
        : rkFactoryRegistry<Factory, Product>(key, is_default)
    {
    }
    TAbstractUiFactory(const TAbstractUiFactory& other) = default;
    TAbstractUiFactory& operator=(const TAbstractUiFactory& other) = default;
};

} // namespace nquarex::housekeeping::gui
