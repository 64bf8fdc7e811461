#pragma once

#include "base/core/rkAbstractFactory.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace nquarex::import::rkx {

// The registry of the XML reader's parsers, keyed by the schema version
// text ("1.2" ... "1.6"). One registry per parser family: the top-level
// readers (AbstractRKXParserFactory) and every kind of element parser
// (GeoListParserFactory, ...). A concrete factory is a static object of the
// library that enters itself while the library loads and stays registered;
// create(version) falls back to the family's default product, so a schema
// version without a parser of its own is read by the default one.
//
// Factory names the registry class for the error texts (factory_name).
// Registration runs while the library loads, on one thread; there is no lock.
template<class Factory, class Product>
class TRKXParserFactory : public rkAbstractFactory
{
public:
    using product_type = Product;
    using const_iterator = std::vector<std::string>::const_iterator;

    virtual std::shared_ptr<Product> make_product() = 0;
    virtual Product* make_unmanaged_product() = 0;

    static std::shared_ptr<Product> create(const std::string& key) { return find(key).make_product(); }
    static std::shared_ptr<Product> create() { return find().make_product(); }
    static Product* create_unmanaged(const std::string& key) { return find(key).make_unmanaged_product(); }
    static Product* create_unmanaged() { return find().make_unmanaged_product(); }
    static std::vector<std::string> products() { return registry_str(); }
    static const_iterator products_begin() { return registry_str().cbegin(); }
    static const_iterator products_end() { return registry_str().cend(); }

protected:
    TRKXParserFactory(const std::string& key, bool isDefault)
    {
        if (!registry().emplace(key, this).second)
            throw std::runtime_error("Two products with name '" + key
                + "' are attempting to register with abstract factory '" + Factory::factory_name
                + "'. Please contact Kestrane with a bug-report.");
        registry_str().push_back(key);
        if (isDefault)
            default_product() = key;
    }

    static std::map<std::string, TRKXParserFactory*>& registry()
    {
        static auto* factories = new std::map<std::string, TRKXParserFactory*>;
        return *factories;
    }
    static std::vector<std::string>& registry_str()
    {
        static auto* keys = new std::vector<std::string>;
        return *keys;
    }
    static std::string& default_product()
    {
        static auto* key = new std::string;
        return *key;
    }

private:
    [[noreturn]] static void noFactories()
    {
        throw std::runtime_error("Abstract factory has no registered concrete factory classes. Please "
                                 "contact Kestrane with a bug-report.");
    }

    static TRKXParserFactory& find(const std::string& key)
    {
        auto& factories = registry();
        if (factories.empty())
            noFactories();
        auto it = factories.find(key);
        if (it == factories.end() && !default_product().empty())
            it = factories.find(default_product());
        if (it == factories.end())
            throw std::runtime_error(std::string("Abstract factory '") + Factory::factory_name
                + "' does not have the required product name '" + key
                + "' registered. Please contact Kestrane with a bug-report");
        return *it->second;
    }

    static TRKXParserFactory& find()
    {
        auto& factories = registry();
        if (factories.empty())
            noFactories();
        const auto it = default_product().empty() ? factories.begin() : factories.find(default_product());
        if (it == factories.end())
            noFactories();
        return *it->second;
    }
};

// The concrete factory of one parser class under one schema version.
template<class Registry, class ConcreteProduct>
class TRKXConcreteParserFactory : public Registry
{
public:
    using Product = typename Registry::product_type;

    TRKXConcreteParserFactory(const std::string& key, bool isDefault)
        : Registry(key, isDefault)
    {
    }
    std::shared_ptr<Product> make_product() override { return std::make_shared<ConcreteProduct>(); }
    Product* make_unmanaged_product() override { return new ConcreteProduct(); }
};

} // namespace nquarex::import::rkx
