#pragma once

#include "utilities/AbstractSystemPathsImpl.h"
#include "utilities/TAbstractFactory.h"

namespace nquarex::utilities {

// The registry of the platform look-ups behind SystemPaths.
class AbstractSystemPathsImplFactory
    : public TAbstractFactory<AbstractSystemPathsImplFactory, AbstractSystemPathsImpl>
{
public:
    static constexpr const char* factory_name = "AbstractSystemPathsImplFactory";

protected:
    using TAbstractFactory::TAbstractFactory;
};

} // namespace nquarex::utilities
