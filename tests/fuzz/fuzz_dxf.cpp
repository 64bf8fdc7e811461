// Fuzzing harness of the DXF reader and of the small text readers of lines
// (3D tracker, 3DI sections, plain polylines) and of the text importer's
// Landmark column reading. Each input is written to a file and read by every
// one of them into the import core's own builder. Besides the sanitizers'
// findings, a reader that answers false without a message for the user is a
// finding: bad input must get a clear error.
//
// The DXF reader writes its report file "dxflog.txt" into the current
// folder: run the harness from a scratch folder, giving the corpus by its
// full path.
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/dxf/impDxfReader.h"
#include "readers/impOptions.h"
#include "readers/text/imp3DIReader.h"
#include "readers/text/imp3DTrackerReader.h"
#include "readers/text/impLasReader.h"
#include "readers/text/impXyzReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A folder of its own for the input files. The current folder stays as it
// is: libFuzzer reads the corpus by the paths it was given.
const std::string& folder()
{
    static const std::string path = [] {
        char pattern[] = "/tmp/fuzz_dxf_XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr)
            std::abort();
        const std::string layout = std::string(made) + "/layout.fmt";
        std::ofstream(layout) << "NAME 1 10\nX 11 20\nY 21 30\nZ 31 40\nCOLOR 41 44\nDIP 45 50\n"
                                 "ATTRIBUTE Amp double 51 60 2\n";
        return std::string(made);
    }();
    return path;
}

void expectMessageOnFailure(bool result, const impGeoBuilder& builder, const char* reader)
{
    if (!result && builder.getErrorString().empty()) {
        std::fprintf(stderr, "%s answered false without a message\n", reader);
        std::abort();
    }
}

template <typename Reader>
void readWith(Reader& reader, const std::string& file, const char* name)
{
    impGeoBuilder builder;
    builder.newGroup();
    reader.attachFile(file);
    const bool result = reader.readWithCancel(&builder, nullptr);
    expectMessageOnFailure(result, builder, name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file = folder() + "/input.txt";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }

    impDxfReader dxf;
    dxf.setUseLayers(size % 2 == 0);
    readWith(dxf, file, "impDxfReader");

    imp3DTrackerReader tracker;
    readWith(tracker, file, "imp3DTrackerReader");

    imp3DIReader section;
    readWith(section, file, "imp3DIReader");

    impLasReader polylines;
    readWith(polylines, file, "impLasReader");

    impXyzReader columns;
    impOptions options;
    options.formatFileName = folder() + "/layout.fmt";
    options.mode = 2 + int(size % 3);
    options.useNullValue = true;
    options.nullValue = "-999";
    columns.setOptions(options);
    impGeoBuilder builder;
    columns.attachFile(file);
    // The column reading has no failure of its own for a file it can open:
    // lines it cannot use are reported and the read goes on.
    columns.readWithCancel(&builder, nullptr);
    return 0;
}
