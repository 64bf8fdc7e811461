#pragma once

#include "base/core/rkAbstractFactory.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::exports::rkx {

class AbstractGeoExporter;

// The registry of the per-object XML exporters: one concrete factory per
// key, the key being a geo kind name or the run-time type name of a shape
// class (AbstractGeoShape::keyOf). Concrete factories are static objects of
// the libraries that define their exporters and register while the library
// loads; the registry is read without locks afterwards. Every error is a
// std::runtime_error.
class AbstractGeoExporterFactory : public rkAbstractFactory
{
public:
    using const_iterator = std::vector<std::string>::const_iterator;

    ~AbstractGeoExporterFactory() override;

    virtual std::shared_ptr<AbstractGeoExporter> create_product() = 0;
    // A new exporter that the caller owns.
    virtual AbstractGeoExporter* create_unmanaged_product() = 0;

    // The exporter of the key, else the default product; throws when the
    // registry is empty or neither is registered.
    static std::shared_ptr<AbstractGeoExporter> create(const std::string& key);
    // The default product, else the exporter of the smallest key.
    static std::shared_ptr<AbstractGeoExporter> create();
    static AbstractGeoExporter* create_unmanaged(const std::string& key);
    static AbstractGeoExporter* create_unmanaged();

    // The keys in registration order.
    static std::vector<std::string> products() { return registry_str(); }
    static const_iterator products_begin() { return registry_str().cbegin(); }
    static const_iterator products_end() { return registry_str().cend(); }

protected:
    // Enters the factory under the key; a key registered already throws.
    AbstractGeoExporterFactory(const std::string& key, bool isDefault);

    static std::string& default_product();

private:
    static std::map<std::string, AbstractGeoExporterFactory*>& registry();
    static std::vector<std::string>& registry_str();
    static AbstractGeoExporterFactory& find(const std::string& key);
    static AbstractGeoExporterFactory& find();
};

// The concrete factory of one exporter class.
template<class Exporter>
class TGeoExporterFactory : public AbstractGeoExporterFactory
{
public:
    explicit TGeoExporterFactory(const std::string& key)
        : AbstractGeoExporterFactory(key, false)
    {
    }
    std::shared_ptr<AbstractGeoExporter> create_product() override { return std::make_shared<Exporter>(); }
    AbstractGeoExporter* create_unmanaged_product() override { return new Exporter(); }
};

} // namespace nquarex::exports::rkx
