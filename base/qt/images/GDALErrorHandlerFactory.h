#pragma once

#include "base/core/rkFactoryRegistry.h"
#include "base/qt/images/GDALErrorHandler.h"

#include <memory>
#include <string>

// The abstract factory of GDAL error handlers, in the system's factory
// pattern. Nothing registers a concrete factory for it: the handler is
// obtained through GDALErrorHandler::instance(), so create() reports an empty
// registry unless a library adds its own handler type.
class GDALErrorHandlerFactory : public rkFactoryRegistry<GDALErrorHandlerFactory, GDALErrorHandler>
{
public:
    static constexpr const char* factory_name = "GDALErrorHandlerFactory";

    ~GDALErrorHandlerFactory() override;

    virtual std::shared_ptr<GDALErrorHandler> make_shared_product() = 0;
    virtual GDALErrorHandler* make_product() = 0;

protected:
    GDALErrorHandlerFactory(const std::string& name, bool isDefault);
};
