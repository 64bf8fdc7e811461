#pragma once

#include "platform/osgearth/Config.h"

#include <string>

namespace osgEarth {

// The options of a terrain engine common to all engines, with the engine's
// own settings kept as named values.
class TerrainOptions
{
public:
    TerrainOptions() = default;
    explicit TerrainOptions(const Config& config)
        : m_config(config)
    {
    }
    virtual ~TerrainOptions() = default;

    bool enableLighting() const { return m_enableLighting; }
    void enableLighting(bool on) { m_enableLighting = on; }
    bool enableBlending() const { return m_enableBlending; }
    void enableBlending(bool on) { m_enableBlending = on; }

    // The engine's own settings by name; empty when not set.
    std::string value(const std::string& key) const { return m_config.value(key); }
    void value(const std::string& key, const std::string& text) { m_config.update(key, text); }

private:
    Config m_config;
    bool m_enableLighting = false;
    bool m_enableBlending = false;
};

} // namespace osgEarth
