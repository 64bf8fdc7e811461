#include "utilities/AbstractHardwareImpl.h"

namespace nquarex::utilities {

AbstractHardwareImpl::~AbstractHardwareImpl() = default;

} // namespace nquarex::utilities
