#pragma once

#include "import/AbstractImportSelectionInterfaceFactory.h"
#include "import/ConsoleImportSelectionInterface.h"

namespace nquarex::import {

// Makes console selection interfaces; registered under
// "ConsoleImportSelectionInterface" when the import library loads.
class ConsoleImportSelectionInterfaceFactory : public AbstractImportSelectionInterfaceFactory
{
public:
    ConsoleImportSelectionInterfaceFactory();

    std::shared_ptr<AbstractImportSelectionInterface> make_product() override;
    AbstractImportSelectionInterface* make_unmanaged_product() override;
};

} // namespace nquarex::import
