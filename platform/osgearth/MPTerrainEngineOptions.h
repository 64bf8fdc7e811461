#pragma once

#include "platform/osgearth/TerrainOptions.h"

namespace osgEarth::Drivers::MPTerrainEngine {

// The options of the multi-pass terrain engine.
class MPTerrainEngineOptions : public TerrainOptions
{
public:
    MPTerrainEngineOptions() = default;
    explicit MPTerrainEngineOptions(const Config& config)
        : TerrainOptions(config)
    {
    }

    // "DISTANCE_FROM_EYE_POINT" (the default) or "PIXEL_SIZE_ON_SCREEN".
    std::string rangeMode() const
    {
        const std::string mode = value("range_mode");
        return mode.empty() ? "DISTANCE_FROM_EYE_POINT" : mode;
    }
    void rangeMode(const std::string& mode) { value("range_mode", mode); }
    int tilePixelSize() const
    {
        const std::string size = value("tile_pixel_size");
        return size.empty() ? 256 : std::stoi(size);
    }
    void tilePixelSize(int pixels) { value("tile_pixel_size", std::to_string(pixels)); }
    bool quickReleaseGLObjects() const { return value("quick_release_gl_objects") != "false"; }
    void quickReleaseGLObjects(bool on) { value("quick_release_gl_objects", on ? "true" : "false"); }
};

} // namespace osgEarth::Drivers::MPTerrainEngine
