#pragma once

#include "platform/osgearth/Config.h"

#include <string>

namespace osgEarth {

// The options of a layer's tile source: the driver's name and its own
// settings, kept as a Config whose "driver" child names the driver.
class TileSourceOptions
{
public:
    TileSourceOptions() = default;
    explicit TileSourceOptions(const Config& config)
        : m_config(config)
    {
    }
    virtual ~TileSourceOptions() = default;

    std::string getDriver() const { return m_config.value("driver"); }
    void setDriver(const std::string& driver) { m_config.update("driver", driver); }
    virtual Config getConfig() const { return m_config; }

protected:
    Config m_config;
};

} // namespace osgEarth
