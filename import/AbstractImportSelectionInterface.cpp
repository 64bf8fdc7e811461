#include "import/AbstractImportSelectionInterface.h"

namespace nquarex::import {

AbstractImportSelectionInterface::AbstractImportSelectionInterface() = default;

AbstractImportSelectionInterface::~AbstractImportSelectionInterface() = default;

} // namespace nquarex::import
