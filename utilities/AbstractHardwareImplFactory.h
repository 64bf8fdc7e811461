#pragma once

#include "utilities/AbstractHardwareImpl.h"
#include "utilities/TAbstractFactory.h"

namespace nquarex::utilities {

// The registry of the platform queries behind Hardware.
class AbstractHardwareImplFactory : public TAbstractFactory<AbstractHardwareImplFactory, AbstractHardwareImpl>
{
public:
    static constexpr const char* factory_name = "AbstractHardwareImplFactory";

protected:
    using TAbstractFactory::TAbstractFactory;
};

} // namespace nquarex::utilities
