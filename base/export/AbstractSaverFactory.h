#pragma once

#include "base/core/rkFactoryRegistry.h"
#include "base/export/AbstractSaver.h"

#include <memory>
#include <string>

namespace rkBaseExport {

// The savers by key. The save framework and the exporter libraries register
// one concrete factory per format (the current document format as the
// default product); "Save" asks for the default product.
class AbstractSaverFactory : public rkFactoryRegistry<AbstractSaverFactory, AbstractSaver>
{
public:
    static constexpr const char* factory_name = "AbstractSaverFactory";

    ~AbstractSaverFactory() override;

    virtual std::shared_ptr<AbstractSaver> create_product() = 0;
    // A new saver that the caller owns.
    virtual AbstractSaver* create_unmanaged_product() = 0;

    // The registry's hooks.
    std::shared_ptr<AbstractSaver> make_shared_product() { return create_product(); }
    AbstractSaver* make_product() { return create_unmanaged_product(); }

protected:
    AbstractSaverFactory(const std::string& key, bool makeDefault);
};

} // namespace rkBaseExport
