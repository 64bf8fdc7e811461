#pragma once

#include "import/AbstractImportSelectionInterface.h"
#include "import/TImportAbstractFactory.h"

namespace nquarex::import {

// The registry of importer selection interfaces; the import framework
// registers "ConsoleImportSelectionInterface", not as the default.
class AbstractImportSelectionInterfaceFactory
    : public TImportAbstractFactory<AbstractImportSelectionInterfaceFactory, AbstractImportSelectionInterface>
{
public:
    static constexpr const char* factory_name = "AbstractImportSelectionInterfaceFactory";

protected:
    using TImportAbstractFactory::TImportAbstractFactory;
};

} // namespace nquarex::import
