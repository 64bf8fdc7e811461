#include "utilities/WinIA32HardwareImpl.h"

#include "utilities/AbstractHardwareImplFactory.h"
#include "utilities/TConcreteFactory.h"

#include <algorithm>
#include <array>
#include <thread>

#include <sched.h>
#include <sys/sysinfo.h>

namespace nquarex::utilities::hardware {

// Registers the implementation while the library loads.
class WinIA32HardwareImplFactory : public TConcreteFactory<AbstractHardwareImplFactory, WinIA32HardwareImpl>
{
public:
    WinIA32HardwareImplFactory()
        : TConcreteFactory("WinIA32HardwareImpl")
    {
    }
};

namespace {

const WinIA32HardwareImplFactory s_factory;

// The number of set bits of every byte value.
const std::array<std::uint8_t, 256> bitsInByte = [] {
    std::array<std::uint8_t, 256> table {};
    for (int i = 1; i < 256; ++i)
        table[i] = static_cast<std::uint8_t>((i & 1) + table[i / 2]);
    return table;
}();

std::uint64_t processAffinityMask()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) {
        // No mask from the system: every processor it reports, as far as the
        // mask reaches.
        const unsigned count = std::min(32u, std::max(1u, std::thread::hardware_concurrency()));
        return (std::uint64_t(1) << count) - 1;
    }
    std::uint64_t mask = 0;
    for (int i = 0; i < 64; ++i) {
        if (CPU_ISSET(i, &set))
            mask |= std::uint64_t(1) << i;
    }
    return mask;
}

} // namespace

WinIA32HardwareImpl::WinIA32HardwareImpl()
{
    build_processor_map(processAffinityMask());
}

WinIA32HardwareImpl::WinIA32HardwareImpl(std::uint64_t affinityMask)
{
    build_processor_map(affinityMask);
}

WinIA32HardwareImpl::~WinIA32HardwareImpl() = default;

void WinIA32HardwareImpl::build_processor_map(std::uint64_t affinityMask)
{
    m_processorMasks.clear();
    for (std::uint8_t i = 0; i < 32; ++i) {
        const std::uint32_t bit = std::uint32_t(1) << i;
        if (affinityMask & bit)
            m_processorMasks.emplace(i, bit);
    }
}

AbstractHardwareImpl::Endianness WinIA32HardwareImpl::endianness() const
{
    return LittleEndian;
}

std::uint32_t WinIA32HardwareImpl::installed_physical_processors()
{
    return static_cast<std::uint32_t>(m_processorMasks.size());
}

std::uint32_t WinIA32HardwareImpl::installed_logical_processors()
{
    if (m_logicalProcessorCount == 0) {
        std::uint32_t count = 0;
        for (const auto& entry : m_processorMasks) {
            for (int shift = 0; shift < 32; shift += 8)
                count += bitsInByte[(entry.second >> shift) & 0xFF];
        }
        m_logicalProcessorCount = count;
    }
    return m_logicalProcessorCount;
}

std::uint64_t WinIA32HardwareImpl::available_physical_memory() const
{
    struct sysinfo info;
    if (::sysinfo(&info) != 0)
        return 0;
    return static_cast<std::uint64_t>(info.freeram) * info.mem_unit;
}

} // namespace nquarex::utilities::hardware
