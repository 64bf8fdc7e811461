#pragma once

#include "utilities/AbstractHardwareImpl.h"

#include "base/core/TrkDestructor.h"

#include <cstdint>
#include <memory>
#include <ostream>

namespace nquarex::utilities {

// The machine the system runs on: address size, byte order, the processors
// the process may use, free physical memory and the largest texture the
// OpenGL driver accepts. The error protocol writes its report at the head of
// every log; the renderers size their colour-map and well-log textures by
// maximum_texture_size().
//
// The platform queries sit behind AbstractHardwareImpl, created through
// AbstractHardwareImplFactory. A singleton without locks, first made on the
// main thread, torn down in destruction phase 5.
class Hardware
{
public:
    static Hardware& instance();
    static const Hardware& const_instance();

    std::uint32_t address_size() const;
    AbstractHardwareImpl::Endianness endianness() const;
    std::uint32_t installed_physical_processors();
    std::uint32_t installed_logical_processors();
    std::uint64_t available_physical_memory() const;

    // The largest width of a 64-texel-high RGBA texture that the driver
    // accepts, tried from 1024 up to 8192: 8192 when that size is accepted,
    // otherwise the driver's GL_MAX_TEXTURE_SIZE (4096 when that reads 0).
    // Measured once per process on a thread with a current OpenGL context;
    // without one, 4096 is returned and nothing is measured or kept.
    std::uint32_t maximum_texture_size() const;

    // The banner, the address size, the byte order and both processor counts.
    void write_to_log(std::ostream& out);

protected:
    Hardware();
    // With a given implementation, for other platforms and for tests.
    explicit Hardware(std::shared_ptr<AbstractHardwareImpl> implementation);
    virtual ~Hardware();

private:
    Hardware(const Hardware&) = delete;
    Hardware& operator=(const Hardware&) = delete;

    friend class rkBase::TrkDestructor<Hardware>;
    friend struct std::default_delete<Hardware>;

    static std::unique_ptr<Hardware>& get_instance();
    static void destroy_instance();

    std::shared_ptr<AbstractHardwareImpl> m_impl;
};

} // namespace nquarex::utilities
