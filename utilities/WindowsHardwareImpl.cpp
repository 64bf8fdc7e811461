#include "utilities/WindowsHardwareImpl.h"

namespace nquarex::utilities::hardware {

WindowsHardwareImpl::~WindowsHardwareImpl() = default;

} // namespace nquarex::utilities::hardware
