#include "utilities/Win32HardwareImpl.h"

namespace nquarex::utilities::hardware {

Win32HardwareImpl::~Win32HardwareImpl() = default;

std::uint32_t Win32HardwareImpl::address_size() const
{
    return 32;
}

} // namespace nquarex::utilities::hardware
