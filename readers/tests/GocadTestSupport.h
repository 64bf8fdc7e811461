#pragma once

#include "readers/interpretation/impGocadReader.h"
#include "readers/tests/ReaderTestSupport.h"
#include "readers/tests/ShapeRecordingBuilder.h"
#include "tests/support/TestData.h"

#include <locale>
#include <sstream>
#include <string>

namespace readertest {

inline std::string gocadFixture(const char* name)
{
    return quarex_test::dataPath(QString::fromLatin1("gocad/") + QString::fromLatin1(name)).toStdString();
}

// Runs a Gocad read of a file on a fresh builder.
struct GocadRun
{
    TempFiles files;
    ShapeRecordingBuilder builder;
    impGocadReader reader;
    bool result = false;

    bool read(const std::string& path, CancelHook* hook = nullptr)
    {
        reader.attachFile(path);
        result = reader.readWithCancel(&builder, hook);
        return result;
    }
    bool readText(const std::string& name, const std::string& text, CancelHook* hook = nullptr)
    {
        return read(files.write(name, text), hook);
    }
};

// The number an attribute value holds (the recording builder keeps texts).
inline double attributeNumber(const ShapeRecordingBuilder::Vertex& vertex, const std::string& name)
{
    const auto found = vertex.attributes.find(name);
    if (found == vertex.attributes.end())
        return -12345.0;
    std::istringstream in(found->second);
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    return value;
}

} // namespace readertest
