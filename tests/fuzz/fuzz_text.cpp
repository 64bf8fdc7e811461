// Fuzzing harness of the text and interpretation readers. The first byte of
// an input picks the reader (and its options), the rest is the file it
// reads. Every reader must come back with a result, whatever the bytes: no
// read outside a buffer, no undefined behaviour, no endless loop.

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/impOptions.h"
#include "readers/interpretation/impCharismaFaultReader.h"
#include "readers/interpretation/impCharismaHorReader.h"
#include "readers/interpretation/impGeoquestReader.h"
#include "readers/interpretation/impGocadReader.h"
#include "readers/interpretation/impLandmarkReader.h"
#include "readers/text/imp3DStressReader.h"
#include "readers/text/impGeodesReader.h"
#include "readers/text/impGeosecReader.h"
#include "readers/text/impLineOptions.h"
#include "readers/text/impLocaceReader.h"
#include "readers/text/impSegpReader.h"
#include "readers/text/impUkooaReader.h"
#include "readers/text/impVulcanReader.h"
#include "readers/text/impXyzReader.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

namespace {

impOptions optionsFor(int importType, int mode)
{
    impOptions options;
    options.importType = importType;
    options.mode = mode;
    options.nullValue = "-999";
    return options;
}

impAttribute column(const char* name, const char* type, int order)
{
    impAttribute record;
    record.name = name;
    record.type = type;
    record.order = order;
    return record;
}

// The reader of a selector byte and the file extension it expects.
std::unique_ptr<impDataReader> readerFor(std::uint8_t selector, std::string& extension)
{
    extension = ".dat";
    switch (selector % 20) {
    case 0:
        extension = ".p190";
        return std::make_unique<impUkooaReader>();
    case 1:
        extension = ".sp1";
        return std::make_unique<impSegpReader>();
    case 2:
        extension = ".db";
        return std::make_unique<impGeosecReader>();
    case 3:
        extension = ".ihf";
        return std::make_unique<impGeosecReader>();
    case 4:
        extension = ".idf";
        return std::make_unique<impGeosecReader>();
    case 5:
        return std::make_unique<impVulcanReader>();
    case 6:
        extension = ".loc";
        return std::make_unique<impLocaceReader>();
    case 7:
        return std::make_unique<impGeodesReader>();
    case 8:
        extension = ".flt";
        return std::make_unique<imp3DStressReader>();
    case 9:
        extension = ".ts";
        return std::make_unique<impGocadReader>();
    case 10:
        extension = ".so";
        return std::make_unique<impGocadReader>();
    case 11:
        return std::make_unique<impCharismaFaultReader>();
    case 12:
        return std::make_unique<impCharismaHorReader>();
    case 13:
    case 14: {
        auto reader = std::make_unique<impGeoquestReader>();
        reader->setOptions(optionsFor(selector % 20 == 13 ? 4 : 1, 2));
        return reader;
    }
    case 15:
    case 16:
    case 17:
    case 18: {
        static const int types[] = {1, 3, 10, 6};
        const int type = types[selector % 20 - 15];
        auto reader = std::make_unique<impLandmarkReader>();
        reader->setOptions(optionsFor(type, type == 6 ? 3 : 2));
        return reader;
    }
    default: {
        extension = ".xyz";
        auto reader = std::make_unique<impXyzReader>();
        reader->setOptions(optionsFor(0, selector < 128 ? 2 : 1));
        impLineOptions lines;
        lines.delimiters = selector & 1 ? " \t" : ",";
        lines.multiple_delimiters = (selector & 2) != 0;
        lines.line_attributes = {column("x", "double", 1), column("y", "double", 2), column("z", "double", 3),
            column("Name", "string", 4), column("Colour Id", "int", 5)};
        reader->setOptions(lines);
        return reader;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::string extension;
    std::unique_ptr<impDataReader> reader = readerFor(data[0], extension);
    const std::string path = "/tmp/fuzz_text_" + std::to_string(getpid()) + extension;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
    }
    reader->attachFile(path);
    impGeoBuilder builder;
    builder.setZNullValue("-999");
    reader->readWithCancel(&builder, nullptr);
    return 0;
}
