#pragma once

#include "base/core/rkFactoryRegistry.h"

#include <memory>
#include <string>

namespace nquarex::import {

// The factory form of the import framework's extension points: readers,
// insert-command implementations, import wizards and importer selection
// interfaces are found by importer key in a registry of this kind. A factory
// class names itself for the error texts:
//
//     class AbstractFileReaderFactory
//         : public TImportAbstractFactory<AbstractFileReaderFactory, AbstractFileReader>
//     {
//     public:
//         static constexpr const char* factory_name = "AbstractFileReaderFactory";
//
//     protected:
//         using TImportAbstractFactory::TImportAbstractFactory;
//     };
//
// A concrete factory is one static object of the library that defines the
// product (see TImportConcreteFactory); it implements make_product and
// make_unmanaged_product, each of which returns a new product. Lookups
// (create, create_unmanaged, products) are the registry's; the texts of its
// errors end with a request for a bug report.
template<class Factory, class Product>
class TImportAbstractFactory : public rkFactoryRegistry<Factory, Product>
{
    using Registry = rkFactoryRegistry<Factory, Product>;

public:
    using product_type = Product;

    // A new product in a shared pointer that deletes it.
    virtual std::shared_ptr<Product> make_product() = 0;
    // A new product that the caller owns.
    virtual Product* make_unmanaged_product() = 0;

    // The product registered under key, else the default product; throws
    // std::runtime_error when there is neither or when nothing is registered.
    static std::shared_ptr<Product> create(const std::string& key)
    {
        return Registry::find_factory(key).make_product();
    }
    // The default product, else the product whose key is smallest.
    static std::shared_ptr<Product> create() { return Registry::find_factory().make_product(); }
    static Product* create_unmanaged(const std::string& key)
    {
        return Registry::find_factory(key).make_unmanaged_product();
    }
    static Product* create_unmanaged() { return Registry::find_factory().make_unmanaged_product(); }

protected:
    TImportAbstractFactory(const std::string& key, bool is_default)
        : Registry(key, is_default)
    {
    }
    TImportAbstractFactory(const TImportAbstractFactory& other) = default;
    TImportAbstractFactory& operator=(const TImportAbstractFactory& other) = default;
};

} // namespace nquarex::import
