#pragma once

#include "utilities/WindowsHardwareImpl.h"

namespace nquarex::utilities::hardware {

// The 32-bit member of the family: it reports an address size of 32 bits,
// whatever the pointer width of the build. Still abstract.
class Win32HardwareImpl : public WindowsHardwareImpl
{
public:
    ~Win32HardwareImpl() override;
    std::uint32_t address_size() const override;
};

} // namespace nquarex::utilities::hardware
