#include "readers/grids/impZmapReader.h"

#include "readers/grids/impGridTextSource.h"

#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/impReadProgress.h"
#include "readers/impReaderFrame.h"
#include "readers/grids/impZMapContourFile.h"
#include "readers/grids/impZMapDataFile.h"
#include "readers/grids/impZMapFaultFile.h"
#include "readers/grids/impZMapGridFile.h"
#include "readers/grids/impZMapItems.h"
#include "readers/grids/impZMapWellFile.h"
#include "readers/text/rkParseRecord.h"

#include <fstream>
#include <memory>

namespace {

constexpr int maxEmptyLines = 10;
// More lines per record than any record file holds: a header asking for more
// is broken, and honouring it would only allocate the lines of a record.
constexpr int maxLinesPerRecord = 10000;

struct KindWord
{
    const char* word;
    int kind;
};

// In the order in which they are compared.
const KindWord kindWords[] = {{"GRID", impZmapReader::GridKind}, {"DATA", impZmapReader::DataKind},
    {"CNTR", impZmapReader::ContourKind}, {"CARTOGRAPHIC", impZmapReader::ContourKind},
    {"FALT", impZmapReader::FaultKind}, {"FAULT", impZmapReader::FaultKind},
    {"VERT", impZmapReader::VerticalKind}, {"TEXT", impZmapReader::TextKind},
    {"TRIA", impZmapReader::TriangulationKind}, {"XSEC", impZmapReader::CrossSectionKind},
    {"SSEC", impZmapReader::SeismicSectionKind}, {"WLOG", impZmapReader::WellLogKind},
    {"DWEL", impZmapReader::WellPathKind}, {"MCRO", impZmapReader::MacroKind},
    {"LSLT", impZmapReader::SelectedLineNameKind}, {"LPST", impZmapReader::PostedLineNameKind}};

// The message for a kind that has no file object.
const char* unreadKindMessage(int kind)
{
    switch (kind) {
    case impZmapReader::TextKind:
        return "Unable to read ZMAP Textual data files";
    case impZmapReader::TriangulationKind:
        return "Unable to read ZMAP triangulation lattice files";
    case impZmapReader::SeismicSectionKind:
        return "Unable to read ZMAP Seismic section files";
    case impZmapReader::WellLogKind:
        return "Unable to read ZMAP well log trace files";
    case impZmapReader::MacroKind:
        return "Unable to read ZMAP macro files";
    case impZmapReader::SelectedLineNameKind:
        return "Unable to read ZMAP selected line name files";
    case impZmapReader::PostedLineNameKind:
        return "Unable to read ZMAP posted line name files";
    default:
        return "Unknown type of ZMAP file";
    }
}

std::unique_ptr<impZMapFile> fileObjectFor(int kind)
{
    switch (kind) {
    case impZmapReader::GridKind:
        return std::make_unique<impZMapGridFile>();
    case impZmapReader::DataKind:
    case impZmapReader::VerticalKind:
    case impZmapReader::CrossSectionKind:
        return std::make_unique<impZMapDataFile>();
    case impZmapReader::ContourKind:
        return std::make_unique<impZMapContourFile>();
    case impZmapReader::FaultKind:
        return std::make_unique<impZMapFaultFile>();
    case impZmapReader::WellPathKind:
        return std::make_unique<impZMapWellFile>();
    default:
        return nullptr;
    }
}

} // namespace

impZmapReader::impZmapReader() = default;

impZmapReader::impZmapReader(const impZmapReader&)
    : impDataReader()
{
}

impZmapReader::~impZmapReader() = default;

impReader* impZmapReader::clone() const
{
    return new impZmapReader(*this);
}

const char* impZmapReader::className() const
{
    return "impZmapReader";
}

void impZmapReader::setOptions(const impBaseOptions& other)
{
    options = other;
}

void impZmapReader::setOptions(const impOptions& other)
{
    options = other;
}

bool impZmapReader::queryFileType(const std::string&)
{
    return true;
}

void impZmapReader::attachFormatFile(const std::string& name)
{
    attachedFormatFile = name;
}

int impZmapReader::getType(const char* line)
{
    if (line == nullptr)
        return UnknownKind;
    const auto record = std::make_unique<rkParseRecord>();
    impZMapItems::split(*record, line);
    std::string word;
    if (!impZMapItems::readText(*record, 2, word))
        return UnknownKind;
    rkStrUtils::trimLeft(word);
    rkStrUtils::trimRight(word);
    for (const KindWord& entry : kindWords)
        if (word == entry.word)
            return entry.kind;
    return UnknownKind;
}

bool impZmapReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    const std::string headerFile = attachedFormatFile.empty() ? m_fileName : options.formatFileName;
    std::ifstream in;
    if (!impReadProgress::open(headerFile, in))
        return false;

    type = UnknownKind;
    std::string line;
    int emptyLines = 0;
    bool found = false;
    bool anyLine = false;
    while (impGridTextSource::getLine(in, line)) {
        anyLine = true;
        if (line.empty()) {
            if (++emptyLines >= maxEmptyLines)
                break;
            continue;
        }
        emptyLines = 0;
        if (line[0] == '@') {
            found = true;
            break;
        }
    }
    in.close();

    if (!anyLine && headerFile == m_fileName) {
        // Said at every read: an empty file is not a file without a header.
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, "the file is empty."));
        return false;
    }
    if (!found) {
        if (!noHeaderReported) {
            noHeaderReported = true;
            builder->addToErrorString("ZMAP files with no header are not supported");
        }
        return false;
    }

    type = getType(line.c_str());
    std::unique_ptr<impZMapFile> file = fileObjectFor(type);
    if (!file) {
        builder->addToErrorString(unreadKindMessage(type));
        return false;
    }
    if (!file->readDescription(headerFile)) {
        builder->addToErrorString(impReaderFrame::fileMessage(headerFile,
            "the header block is not closed by a second \"@\" line, or holds ten empty lines in a row; "
            "nothing was read."));
        return false;
    }
    if (file->description.linesPerRecord > maxLinesPerRecord) {
        builder->addToErrorString(impReaderFrame::fileMessage(headerFile,
            "the header asks for " + std::to_string(file->description.linesPerRecord)
                + " lines per record; nothing was read."));
        return false;
    }
    file->reader = this;
    return file->readRecords(m_fileName, options, builder, hook);
}
