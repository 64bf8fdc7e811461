#include "utilities/AbstractSystemPathsImpl.h"

namespace nquarex::utilities {

AbstractSystemPathsImpl::~AbstractSystemPathsImpl() = default;

} // namespace nquarex::utilities
