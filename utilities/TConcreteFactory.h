#pragma once

#include <memory>
#include <string>

namespace nquarex::utilities {

// A concrete factory that makes default-constructed ConcreteProducts for the
// factory class Registry (a TAbstractFactory). Its one static object lives in
// the library that implements the product and registers it while the library
// loads:
//
//     class WinIA32HardwareImplFactory
//         : public TConcreteFactory<AbstractHardwareImplFactory, WinIA32HardwareImpl>
//     {
//     public:
//         WinIA32HardwareImplFactory() : TConcreteFactory("WinIA32HardwareImpl") { }
//     };
//     static WinIA32HardwareImplFactory s_factory;
template<class Registry, class ConcreteProduct>
class TConcreteFactory : public Registry
{
public:
    using Product = typename Registry::product_type;

    explicit TConcreteFactory(const std::string& key, bool isDefault = false)
        : Registry(key, isDefault)
    {
    }

    std::shared_ptr<Product> create_product() override { return std::make_shared<ConcreteProduct>(); }
    Product* create_unmanaged_product() override { return new ConcreteProduct(); }
};

} // namespace nquarex::utilities
