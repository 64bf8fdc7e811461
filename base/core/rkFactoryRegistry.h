#pragma once

#include "base/core/rkAbstractFactory.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// The string-keyed registry behind every factory class of the system. A
// factory class F for the product base P derives from
// rkFactoryRegistry<F, P>, names itself for the error texts and declares how
// its concrete factories make products:
//
//     class AbstractControllerFactory
//         : public rkFactoryRegistry<AbstractControllerFactory, AbstractController>
//     {
//     public:
//         static constexpr const char* factory_name = "AbstractControllerFactory";
//         virtual std::shared_ptr<AbstractController> make_shared_product() = 0;
//         virtual AbstractController* make_product() = 0;
//
//     protected:
//         AbstractControllerFactory(const std::string& name, bool isDefault)
//             : rkFactoryRegistry(name, isDefault) { }
//     };
//
// A concrete factory is one static object of the library that implements its
// product; its constructor enters it under the product name while the library
// loads. create() and create_unmanaged() call make_shared_product() and
// make_product(); a factory class whose operations carry other names defines
// its own create() and create_unmanaged() over find_factory().
//
// The registry state is per factory class, made on first use and never freed,
// so registrations from static initialisers work in any order. A factory
// leaves the registry when it is destroyed (at the latest at exit), so that a
// late lookup fails with an error instead of reaching a dead object.
// Registration happens during library loading on the main thread; there is
// no lock, and first use must not race.
template<class Factory, class Product>
class rkFactoryRegistry : public rkAbstractFactory
{
public:
    using const_iterator = std::vector<std::string>::const_iterator;

    // The product registered under name, else the default product; throws
    // std::runtime_error when there is neither or when nothing is registered.
    static std::shared_ptr<Product> create(const std::string& name)
    {
        return find_factory(name).make_shared_product();
    }
    // The default product, else the product with the smallest name.
    static std::shared_ptr<Product> create() { return find_factory().make_shared_product(); }
    // As create(), but the caller owns the plain pointer returned.
    static Product* create_unmanaged(const std::string& name) { return find_factory(name).make_product(); }
    static Product* create_unmanaged() { return find_factory().make_product(); }

    // The product names in registration order (not sorted).
    static std::vector<std::string> products() { return registry_str(); }
    // Valid until the next registration.
    static const_iterator products_begin() { return registry_str().cbegin(); }
    static const_iterator products_end() { return registry_str().cend(); }

protected:
    // Enters this factory under name. A name that is registered already
    // throws std::runtime_error and leaves the first factory in place.
    rkFactoryRegistry(const std::string& name, bool isDefault)
    {
        static_assert(std::is_base_of_v<rkFactoryRegistry, Factory>,
            "a factory class derives from rkFactoryRegistry over itself");
        if (!registry().emplace(name, this).second)
            throwDuplicateProduct(name, Factory::factory_name);
        registry_str().push_back(name);
        if (isDefault)
            default_product() = name;
    }
    // Copies register nothing and copy nothing.
    rkFactoryRegistry(const rkFactoryRegistry& other)
        : rkAbstractFactory(other)
    {
    }
    rkFactoryRegistry& operator=(const rkFactoryRegistry&) { return *this; }

    ~rkFactoryRegistry() override
    {
        auto& factories = registry();
        for (auto it = factories.begin(); it != factories.end(); ++it) {
            if (it->second == this) {
                auto& names = registry_str();
                names.erase(std::remove(names.begin(), names.end(), it->first), names.end());
                factories.erase(it);
                break;
            }
        }
    }

    // Product name (ordered byte-wise) to factory; the factories are not owned.
    static std::map<std::string, rkFactoryRegistry*>& registry()
    {
        static auto* factories = new std::map<std::string, rkFactoryRegistry*>;
        return *factories;
    }
    static std::vector<std::string>& registry_str()
    {
        static auto* names = new std::vector<std::string>;
        return *names;
    }
    // Empty until a factory registers as the default; the last one wins.
    static std::string& default_product()
    {
        static auto* name = new std::string;
        return *name;
    }

    // The factory that create(name) uses.
    static Factory& find_factory(const std::string& name)
    {
        const auto& factories = registry();
        if (factories.empty())
            throwNoFactories();
        auto it = factories.find(name);
        if (it == factories.end() && !default_product().empty())
            it = factories.find(default_product());
        if (it == factories.end())
            throwUnknownProduct(name, Factory::factory_name);
        return static_cast<Factory&>(*it->second);
    }
    // The factory that create() uses.
    static Factory& find_factory()
    {
        const auto& factories = registry();
        if (factories.empty())
            throwNoFactories();
        const auto it = default_product().empty() ? factories.begin() : factories.find(default_product());
        if (it == factories.end())
            throwNoFactories();
        return static_cast<Factory&>(*it->second);
    }
};
