#pragma once

#include "utilities/Win32HardwareImpl.h"

#include <cstdint>
#include <map>

namespace nquarex::utilities::hardware {

// The hardware queries that Hardware uses: the processors the process may
// run on, from the low 32 bits of its affinity mask taken at construction,
// and the free physical memory. Each processor is an entry of its own with a
// one-bit mask, so both processor counts are the number of those processors:
// neither tells packages, cores and hardware threads apart.
class WinIA32HardwareImpl : public Win32HardwareImpl
{
public:
    // Takes the affinity mask of the running process.
    WinIA32HardwareImpl();
    // Takes the given affinity mask; bits above 31 are ignored.
    explicit WinIA32HardwareImpl(std::uint64_t affinityMask);
    ~WinIA32HardwareImpl() override;

    Endianness endianness() const override;
    std::uint32_t installed_physical_processors() override;
    // The set bits of all processor masks; cached once it is not 0.
    std::uint32_t installed_logical_processors() override;
    std::uint64_t available_physical_memory() const override;

    // Processor index to its one-bit mask.
    const std::map<std::uint8_t, std::uint32_t>& processor_masks() const { return m_processorMasks; }

private:
    void build_processor_map(std::uint64_t affinityMask);

    std::map<std::uint8_t, std::uint32_t> m_processorMasks;
    std::uint32_t m_logicalProcessorCount = 0;
};

} // namespace nquarex::utilities::hardware
