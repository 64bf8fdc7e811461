#include "utilities/Hardware.h"
#include "utilities/AbstractHardwareImplFactory.h"
#include "utilities/WinIA32HardwareImpl.h"

#include <gtest/gtest.h>

#include <sstream>

#include <sched.h>

using nquarex::utilities::AbstractHardwareImpl;
using nquarex::utilities::Hardware;
using nquarex::utilities::hardware::WinIA32HardwareImpl;

namespace {

class TestHardware : public Hardware
{
public:
    explicit TestHardware(std::shared_ptr<AbstractHardwareImpl> implementation)
        : Hardware(std::move(implementation))
    {
    }
};

} // namespace

TEST(Hardware, EveryAllowedProcessorIsAnEntryWithItsOwnBit)
{
    WinIA32HardwareImpl four(0x0F);
    EXPECT_EQ(four.installed_physical_processors(), 4u);
    EXPECT_EQ(four.installed_logical_processors(), 4u);

    WinIA32HardwareImpl gapped(0x5);
    const std::map<std::uint8_t, std::uint32_t> expected {{0, 0x1}, {2, 0x4}};
    EXPECT_EQ(gapped.processor_masks(), expected);
    EXPECT_EQ(gapped.installed_physical_processors(), 2u);
    EXPECT_EQ(gapped.installed_logical_processors(), 2u);

    WinIA32HardwareImpl high(0xF00000000ull);
    EXPECT_TRUE(high.processor_masks().empty());
    EXPECT_EQ(high.installed_physical_processors(), 0u);
    EXPECT_EQ(high.installed_logical_processors(), 0u);
    EXPECT_EQ(high.installed_logical_processors(), 0u);
}

TEST(Hardware, ReportListsAddressSizeByteOrderAndProcessors)
{
    TestHardware hardware(std::make_shared<WinIA32HardwareImpl>(0x0F));
    std::ostringstream out;
    hardware.write_to_log(out);
    EXPECT_EQ(out.str(),
        "\n"
        "******************************************\n"
        "**                                      **\n"
        "**           Hardware Configs           **\n"
        "**                                      **\n"
        "******************************************\n"
        "Address Size = 32\n"
        "Platform Endianness = Little Endian\n"
        "Installed physical processors = 4\n"
        "Installed logical processors  = 4\n");
}

TEST(Hardware, TheProcessSeesItsOwnProcessorsAndMemory)
{
    const auto products = nquarex::utilities::AbstractHardwareImplFactory::products();
    EXPECT_NE(std::find(products.begin(), products.end(), "WinIA32HardwareImpl"), products.end());

    cpu_set_t set;
    ASSERT_EQ(::sched_getaffinity(0, sizeof set, &set), 0);
    std::uint32_t allowed = 0;
    for (int i = 0; i < 32; ++i)
        allowed += CPU_ISSET(i, &set) ? 1 : 0;

    Hardware& hardware = Hardware::instance();
    EXPECT_EQ(&hardware, &Hardware::const_instance());
    EXPECT_EQ(hardware.address_size(), 32u);
    EXPECT_EQ(hardware.endianness(), AbstractHardwareImpl::LittleEndian);
    EXPECT_EQ(hardware.installed_physical_processors(), allowed);
    EXPECT_EQ(hardware.installed_logical_processors(), allowed);
    EXPECT_GT(hardware.available_physical_memory(), 0u);
}

TEST(Hardware, TextureSizeWithoutAnOpenGLContextIsTheFallback)
{
    EXPECT_EQ(Hardware::const_instance().maximum_texture_size(), 4096u);
}
