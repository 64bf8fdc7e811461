#include "exports/rkx/src/AbstractGeoExporterFactory.h"

#include "exports/rkx/src/AbstractGeoExporter.h"

#include <algorithm>
#include <stdexcept>

namespace nquarex::exports::rkx {

namespace {

const char* const factoryName = "AbstractGeoExporterFactory";

[[noreturn]] void throwEmpty()
{
    throw std::runtime_error(
        "Abstract factory has no registered concrete factory classes. Please contact Kestrane with a bug-report.");
}

} // namespace

AbstractGeoExporterFactory::AbstractGeoExporterFactory(const std::string& key, bool isDefault)
{
    if (!registry().emplace(key, this).second) {
        throw std::runtime_error("Two products with name '" + key + "' are attempting to register with abstract factory '"
            + factoryName + "'. Please contact Kestrane with a bug-report.");
    }
    registry_str().push_back(key);
    if (isDefault)
        default_product() = key;
}

// The registry outlives the factories; a factory that goes takes its entry
// with it, so that a late look-up fails with an error instead of reaching a
// destroyed factory.
AbstractGeoExporterFactory::~AbstractGeoExporterFactory()
{
    auto& factories = registry();
    for (auto it = factories.begin(); it != factories.end(); ++it) {
        if (it->second == this) {
            auto& keys = registry_str();
            keys.erase(std::remove(keys.begin(), keys.end(), it->first), keys.end());
            factories.erase(it);
            break;
        }
    }
}

std::map<std::string, AbstractGeoExporterFactory*>& AbstractGeoExporterFactory::registry()
{
    static auto* factories = new std::map<std::string, AbstractGeoExporterFactory*>;
    return *factories;
}

std::vector<std::string>& AbstractGeoExporterFactory::registry_str()
{
    static auto* keys = new std::vector<std::string>;
    return *keys;
}

std::string& AbstractGeoExporterFactory::default_product()
{
    static auto* key = new std::string;
    return *key;
}

AbstractGeoExporterFactory& AbstractGeoExporterFactory::find(const std::string& key)
{
    const auto& factories = registry();
    if (factories.empty())
        throwEmpty();
    auto it = factories.find(key);
    if (it == factories.end() && !default_product().empty())
        it = factories.find(default_product());
    if (it == factories.end()) {
        throw std::runtime_error(std::string("Abstract factory '") + factoryName
            + "' does not have the required product name '" + key
            + "' registered. Please contact Kestrane with a bug-report");
    }
    return *it->second;
}

AbstractGeoExporterFactory& AbstractGeoExporterFactory::find()
{
    const auto& factories = registry();
    if (factories.empty())
        throwEmpty();
    const auto it = default_product().empty() ? factories.begin() : factories.find(default_product());
    if (it == factories.end())
        throwEmpty();
    return *it->second;
}

std::shared_ptr<AbstractGeoExporter> AbstractGeoExporterFactory::create(const std::string& key)
{
    return find(key).create_product();
}

std::shared_ptr<AbstractGeoExporter> AbstractGeoExporterFactory::create()
{
    return find().create_product();
}

AbstractGeoExporter* AbstractGeoExporterFactory::create_unmanaged(const std::string& key)
{
    return find(key).create_unmanaged_product();
}

AbstractGeoExporter* AbstractGeoExporterFactory::create_unmanaged()
{
    return find().create_unmanaged_product();
}

} // namespace nquarex::exports::rkx
