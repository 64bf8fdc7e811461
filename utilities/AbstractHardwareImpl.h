#pragma once

#include <cstdint>

namespace nquarex::utilities {

// The platform queries behind Hardware.
class AbstractHardwareImpl
{
public:
    enum Endianness
    {
        BigEndian = 0,
        LittleEndian = 1
    };

    virtual ~AbstractHardwareImpl();
    // The address width in bits.
    virtual std::uint32_t address_size() const = 0;
    virtual Endianness endianness() const = 0;
    virtual std::uint32_t installed_physical_processors() = 0;
    virtual std::uint32_t installed_logical_processors() = 0;
    // Free physical memory in bytes.
    virtual std::uint64_t available_physical_memory() const = 0;

protected:
    AbstractHardwareImpl() = default;
};

} // namespace nquarex::utilities
