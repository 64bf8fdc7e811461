#include "base/export/AbstractSaverFactory.h"

namespace rkBaseExport {

AbstractSaverFactory::AbstractSaverFactory(const std::string& key, bool makeDefault)
    : rkFactoryRegistry(key, makeDefault)
{
}

AbstractSaverFactory::~AbstractSaverFactory() = default;

} // namespace rkBaseExport
