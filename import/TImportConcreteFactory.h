#pragma once

#include <memory>
#include <string>

namespace nquarex::import {

// A concrete factory that makes default-constructed ConcreteProducts for the
// factory class Registry (a TImportAbstractFactory). Its one static object
// lives in the library that defines the product and registers it while that
// library loads:
//
//     const TImportConcreteFactory<AbstractFileReaderFactory, DxfFileReader> s_dxf("DXF");
template<class Registry, class ConcreteProduct>
class TImportConcreteFactory : public Registry
{
public:
    using Product = typename Registry::product_type;

    explicit TImportConcreteFactory(const std::string& key, bool is_default = false)
        : Registry(key, is_default)
    {
    }

    std::shared_ptr<Product> make_product() override { return std::make_shared<ConcreteProduct>(); }
    Product* make_unmanaged_product() override { return new ConcreteProduct(); }
};

} // namespace nquarex::import
