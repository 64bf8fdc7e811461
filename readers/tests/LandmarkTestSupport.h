#pragma once

#include "readers/interpretation/impLandmarkReader.h"
#include "readers/tests/ReaderTestSupport.h"
#include "readers/tests/ShapeRecordingBuilder.h"
#include "tests/support/TestData.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace readertest {

inline std::string fixture(const char* name)
{
    return quarex_test::dataPath(QString::fromLatin1(name)).toStdString();
}

inline std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// A fixed-column record: each text written from its 1-based column on.
inline std::string record(std::initializer_list<std::pair<int, std::string>> fields)
{
    std::string line;
    for (const auto& field : fields) {
        const std::size_t at = static_cast<std::size_t>(field.first - 1);
        if (line.size() < at + field.second.size())
            line.resize(at + field.second.size(), ' ');
        line.replace(at, field.second.size(), field.second);
    }
    return line;
}

inline std::string fixed(double value, int width, int decimals = 2)
{
    char text[64];
    std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
    return text;
}

// A point of the default fault layout: x 1-12, y 13-24, z 25-36, colour
// 37-39, fault type 40-41, point type 42-43, name 44-93.
inline std::string faultPoint(
    double x, double y, const std::string& z, int pointType, const std::string& name)
{
    char text[128];
    std::snprintf(text, sizeof text, "%12.3f%12.3f%12s  1 0%2d%s", x, y, z.c_str(), pointType, name.c_str());
    return text;
}

// A line of the default 3D layout: line 21-30, trace 31-40, x 41-52, y 53-64,
// z 65-76, fault flag 77-80.
inline std::string point3D(double line, double trace, double x, double y, const std::string& z,
    const std::string& flag = std::string())
{
    char text[128];
    std::snprintf(text, sizeof text, "%20s%10.2f%10.2f%12.2f%12.2f%12s%4s", "", line, trace, x, y, z.c_str(),
        flag.c_str());
    return text;
}

// A line of the default 2D layout: line id 1-30, shot point 31-40, x 41-52,
// y 53-64, z 65-76, fault flag in 80.
inline std::string point2D(const std::string& lineId, double shot, double x, double y, const std::string& z,
    const std::string& flag = std::string())
{
    char text[128];
    std::snprintf(text, sizeof text, "%-30s%10.2f%12.2f%12.2f%12s   %1s", lineId.c_str(), shot, x, y,
        z.c_str(), flag.c_str());
    return text;
}

// Runs a Landmark read of a file with the given options on a fresh builder.
struct LandmarkRun
{
    TempFiles files;
    ShapeRecordingBuilder builder;
    impLandmarkReader reader;
    bool result = false;

    bool read(const std::string& path, const impOptions& options, CancelHook* hook = nullptr)
    {
        reader.setOptions(options);
        reader.attachFile(path);
        result = reader.readWithCancel(&builder, hook);
        return result;
    }
    bool readText(const std::string& name, const std::string& text, const impOptions& options,
        CancelHook* hook = nullptr)
    {
        return read(files.write(name, text), options, hook);
    }
};

inline impOptions landmarkOptions(int importType, int mode)
{
    impOptions options;
    options.importType = importType;
    options.mode = mode;
    return options;
}

} // namespace readertest
