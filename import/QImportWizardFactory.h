#pragma once

#include "import/QImportWizard.h"
#include "import/TImportAbstractFactory.h"

namespace nquarex::import {

// The registry of import wizards by importer key. The native-format importer
// library registers its wizards; there is no default product, so that the
// import manager falls back to QCatchAllImportWizard for other keys.
class QImportWizardFactory : public TImportAbstractFactory<QImportWizardFactory, QImportWizard>
{
public:
    static constexpr const char* factory_name = "QImportWizardFactory";

protected:
    using TImportAbstractFactory::TImportAbstractFactory;
};

} // namespace nquarex::import
