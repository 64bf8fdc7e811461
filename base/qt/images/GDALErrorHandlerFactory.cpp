#include "base/qt/images/GDALErrorHandlerFactory.h"

GDALErrorHandlerFactory::GDALErrorHandlerFactory(const std::string& name, bool isDefault)
    : rkFactoryRegistry(name, isDefault)
{
}

GDALErrorHandlerFactory::~GDALErrorHandlerFactory() = default;
