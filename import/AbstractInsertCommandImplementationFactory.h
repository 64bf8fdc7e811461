#pragma once

#include "import/AbstractInsertCommandImplementation.h"
#include "import/TImportAbstractFactory.h"

namespace nquarex::import {

// The registry of insert-command implementations. The document operations
// library registers "NQuarex" as the default product and "INQuarex";
// InsertCommand asks for a key that nobody registers and so gets the default.
class AbstractInsertCommandImplementationFactory
    : public TImportAbstractFactory<AbstractInsertCommandImplementationFactory,
          AbstractInsertCommandImplementation>
{
public:
    static constexpr const char* factory_name = "AbstractInsertCommandImplementationFactory";

protected:
    using TImportAbstractFactory::TImportAbstractFactory;
};

} // namespace nquarex::import
