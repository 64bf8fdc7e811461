// Damaged files for the 3D tracker, 3DI and plain polyline readers: an empty
// file, bytes that are no text, and a good file cut off at every byte. Each
// read ends with a result, and a read that fails says why in the builder's
// error string.
#include "readers/text/imp3DIReader.h"
#include "readers/text/imp3DTrackerReader.h"
#include "readers/text/impLasReader.h"

#include "readers/tests/TextReaderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

using readertest::FullRecordingBuilder;
using readertest::TempFiles;

namespace {

const char* const trackerFile = "Model name Survey\nUnits: FEET FEET Depth\nTracked line no Fault1\n"
                                "Line colour FF0000\nNumber of points 2\nskip\n1 2 3\n4 5 6\n";
const char* const sectionFile = "Horizon Top Chalk depth 100 50 0 1\n1250.5 2000 1\n1300 2010 0\n"
                                "fault F1 time 0 100 0 1\n10 -5 0.5 1 0 0 0\n";
const char* const polylineFile = "title\n1 2\n3 4\nEND\nsecond\n5 6\nEND\nEND\n";

void expectResultOrMessage(impDataReader& reader, TempFiles& files, const std::string& text, const std::string& what)
{
    SCOPED_TRACE(what);
    FullRecordingBuilder builder;
    reader.attachFile(files.write("input.txt", text));
    const bool result = reader.readWithCancel(&builder, nullptr);
    if (!result)
        EXPECT_NE(builder.getErrorString(), "");
}

TEST(LineReadersCutFiles, EveryReaderAnswersDamagedInput)
{
    TempFiles files;
    struct Case
    {
        std::unique_ptr<impDataReader> reader;
        std::string good;
    };
    Case cases[] = {
        {std::make_unique<imp3DTrackerReader>(), trackerFile},
        {std::make_unique<imp3DIReader>(), sectionFile},
        {std::make_unique<impLasReader>(), polylineFile},
    };
    std::mt19937 random(11);
    for (Case& c : cases) {
        const std::string name = c.reader->className();
        expectResultOrMessage(*c.reader, files, "", name + " empty");
        for (int i = 0; i < 10; ++i) {
            std::string bytes(std::size_t(1 + random() % 3000), '\0');
            for (char& b : bytes)
                b = char(random() % 256);
            expectResultOrMessage(*c.reader, files, bytes, name + " random " + std::to_string(i));
        }
        for (std::size_t cut = 0; cut <= c.good.size(); ++cut)
            expectResultOrMessage(*c.reader, files, c.good.substr(0, cut), name + " cut at " + std::to_string(cut));
    }
}

} // namespace
