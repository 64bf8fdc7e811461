#include "import/QCatchAllImportWizard.h"

namespace nquarex::import {

QCatchAllImportWizard::QCatchAllImportWizard(const std::string& key)
    : QImportWizard(key, nullptr, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
}

QCatchAllImportWizard::~QCatchAllImportWizard() = default;

} // namespace nquarex::import
