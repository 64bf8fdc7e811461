#include "utilities/AbstractProgress.h"

namespace nquarex::utilities {

AbstractProgress::AbstractProgress() = default;

AbstractProgress::~AbstractProgress() = default;

} // namespace nquarex::utilities
