#include "utilities/Hardware.h"

#include "utilities/AbstractHardwareImplFactory.h"

#include <QOpenGLContext>

#include <GL/gl.h>

#include <atomic>

namespace nquarex::utilities {

namespace {

// The measured texture size of the process; 0 until measured.
std::atomic<std::uint32_t> textureSizeCache {0};

constexpr std::uint32_t fallbackTextureSize = 4096;

std::uint32_t measureTextureSize()
{
    for (GLsizei size = 1024;; size *= 2) {
        glTexImage2D(GL_PROXY_TEXTURE_2D, 0, 4, size, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        GLint width = 0;
        glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        if (width == 0)
            break;
        if (size >= 8192)
            return static_cast<std::uint32_t>(size);
    }
    GLint maximum = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maximum);
    if (maximum <= 0) {
        glGetError(); // discard the pending error
        return fallbackTextureSize;
    }
    return static_cast<std::uint32_t>(maximum);
}

} // namespace

Hardware::Hardware()
    : Hardware(AbstractHardwareImplFactory::create())
{
}

Hardware::Hardware(std::shared_ptr<AbstractHardwareImpl> implementation)
    : m_impl(std::move(implementation))
{
}

Hardware::~Hardware() = default;

std::unique_ptr<Hardware>& Hardware::get_instance()
{
    static std::unique_ptr<Hardware> holder;
    static bool destructorMade = false;
    if (!holder)
        holder.reset(new Hardware());
    if (!destructorMade) {
        destructorMade = true;
        new rkBase::TrkDestructor<Hardware>(holder.get(), rkBase::rkDestructionPhase(5));
    }
    return holder;
}

void Hardware::destroy_instance()
{
    get_instance().reset();
}

Hardware& Hardware::instance()
{
    return *get_instance();
}

const Hardware& Hardware::const_instance()
{
    return *get_instance();
}

std::uint32_t Hardware::address_size() const
{
    return m_impl->address_size();
}

AbstractHardwareImpl::Endianness Hardware::endianness() const
{
    return m_impl->endianness();
}

std::uint32_t Hardware::installed_physical_processors()
{
    return m_impl->installed_physical_processors();
}

std::uint32_t Hardware::installed_logical_processors()
{
    return m_impl->installed_logical_processors();
}

std::uint64_t Hardware::available_physical_memory() const
{
    return m_impl->available_physical_memory();
}

std::uint32_t Hardware::maximum_texture_size() const
{
    const std::uint32_t cached = textureSizeCache.load();
    if (cached != 0)
        return cached;
    // Without a context the OpenGL calls do nothing and would pass for a refusal.
    if (!QOpenGLContext::currentContext())
        return fallbackTextureSize;
    const std::uint32_t measured = measureTextureSize();
    textureSizeCache.store(measured);
    return measured;
}

void Hardware::write_to_log(std::ostream& out)
{
    out << std::endl;
    out << "******************************************" << std::endl;
    out << "**                                      **" << std::endl;
    out << "**           Hardware Configs           **" << std::endl;
    out << "**                                      **" << std::endl;
    out << "******************************************" << std::endl;
    out << "Address Size = " << address_size() << std::endl;
    out << "Platform Endianness = "
        << (endianness() == AbstractHardwareImpl::LittleEndian ? "Little Endian" : "Big Endian") << std::endl;
    out << "Installed physical processors = " << installed_physical_processors() << std::endl;
    out << "Installed logical processors  = " << installed_logical_processors() << std::endl;
}

} // namespace nquarex::utilities
