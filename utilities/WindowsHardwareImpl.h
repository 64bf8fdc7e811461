#pragma once

#include "utilities/AbstractHardwareImpl.h"

namespace nquarex::utilities::hardware {

// The desktop family of the hardware queries; still abstract.
class WindowsHardwareImpl : public AbstractHardwareImpl
{
public:
    ~WindowsHardwareImpl() override;
};

} // namespace nquarex::utilities::hardware
