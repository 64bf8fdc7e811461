#pragma once

#include "import/QImportWizard.h"

namespace nquarex::import {

// The generic import wizard, for an importer key without a wizard of its
// own: the loader and summary sheets only, so loading starts as soon as the
// dialog shows.
class QCatchAllImportWizard : public QImportWizard
{
    Q_OBJECT

public:
    explicit QCatchAllImportWizard(const std::string& key);
    ~QCatchAllImportWizard() override;
};

} // namespace nquarex::import
