#pragma once

#include "utilities/AbstractCommandLineOptions.h"
#include "utilities/TAbstractFactory.h"

namespace nquarex::utilities {

// The registry of the command-line option descriptors, keyed by option name.
class AbstractCommandLineOptionsFactory
    : public TAbstractFactory<AbstractCommandLineOptionsFactory, AbstractCommandLineOptions>
{
public:
    static constexpr const char* factory_name = "AbstractCommandLineOptionsFactory";

protected:
    using TAbstractFactory::TAbstractFactory;
};

} // namespace nquarex::utilities
