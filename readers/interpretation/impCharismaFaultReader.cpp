#include "readers/interpretation/impCharismaFaultReader.h"

#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/text/impLineReader.h"
#include "readers/impOptions.h"
#include "readers/impReaderFrame.h"
#include "readers/text/impTextFields.h"

#include <cctype>
#include <iostream>
#include <locale>
#include <sstream>
#include <vector>

namespace {

// One fault-stick point as the file gives it.
struct FaultPoint
{
    std::string lineId;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    std::string fault;
    int segment = 0;
};

// Reads a point of the new layout from its words: seven or eight of them.
bool parseNewPoint(const std::string& line, bool eightWords, FaultPoint& point)
{
    std::istringstream in(line);
    in.imbue(std::locale::classic());
    double ignored = 0.0;
    FaultPoint read;
    in >> read.lineId >> ignored;
    if (eightWords)
        in >> ignored;
    in >> read.x >> read.y >> read.z >> read.fault >> read.segment;
    if (in.fail())
        return false;
    point = read;
    return true;
}

} // namespace

// The state of one read: the builder, the line source, the top group and
// the bookkeeping of segments and skipped lines.
class impCharismaFaultReader::Run
{
public:
    Run(impCharismaFaultReader& reader, impGeoBuilder& builder, CancelHook* hook)
        : m_reader(reader)
        , m_builder(builder)
        , m_lines(hook, impLineReader::AnyLength)
    {
    }

    // The common start: file length, file, top group. False when the file
    // cannot be opened.
    bool start()
    {
        m_reader.m_fileLength = m_reader.getFileLength(m_reader.m_fileName);
        if (!m_lines.open(m_reader.m_fileName, m_reader.m_fileLength))
            return false;
        m_topGroup = impReaderFrame::startTopGroup(m_builder, getBasenameOf(m_reader.m_fileName));
        return true;
    }

    enum Next
    {
        GotLine,
        Finished,
        Stopped
    };

    // The next line that is not empty; Finished at the end of the file or at
    // the tenth empty line in a row, Stopped on a cancel or a broken stream.
    Next nextLine()
    {
        for (;;) {
            const impLineReader::Step step = m_lines.next();
            if (step == impLineReader::End)
                return Finished;
            if (step == impLineReader::Cancelled)
                return Stopped;
            if (step == impLineReader::Failed) {
                m_builder.addToErrorString(m_lines.failureText());
                return Stopped;
            }
            if (!m_lines.line().empty())
                return GotLine;
            if (m_lines.emptyLineLimitReached())
                return Finished;
        }
    }

    const std::string& line() const { return m_lines.line(); }

    // A line that could not be read as a point.
    void skip() { m_skipped.add(m_lines.lineNumber()); }

    // Starts the segment `number` of the fault `fault` at its first point.
    // False when the import core asks to stop.
    bool startSegment(const std::string& fault, int number, double x, double y, double z)
    {
        if (m_segmentStarted)
            m_builder.finishObj();
        const auto found = m_reader.m_faults.find(fault);
        if (found == m_reader.m_faults.end()) {
            m_builder.setCurrentObject(m_topGroup);
            const int group = m_builder.newGroup();
            m_builder.setName(fault, true);
            m_reader.m_faults[fault] = group;
        } else {
            m_builder.setCurrentObject(found->second);
        }
        m_builder.newLine();
        m_builder.setName(fault + "-" + std::to_string(number), true);
        m_builder.addToFaultSet(fault);
        m_builder.addVertex(x, y, z);
        m_segmentStarted = true;

        if (++m_segments % 100 == 0) {
            const std::int64_t length = m_reader.m_fileLength;
            const int percent = length > 0 ? static_cast<int>(m_lines.charactersRead() * 100 / length) : 0;
            if (m_reader.importCancelled(percent)) {
                std::cerr << "Import cancelled at Charisma reader" << std::endl;
                return false;
            }
        }
        return true;
    }

    // The end of a read: the fault groups in name order, then the top group.
    bool finish()
    {
        reportSkipped();
        impReaderFrame::finishGroups(m_builder, m_reader.m_faults, m_topGroup);
        if (m_segments == 0) {
            // An empty file, or one of which no line is a fault point.
            m_builder.addToErrorString(
                impReaderFrame::fileMessage(m_reader.m_fileName, "the file holds no fault points to read."));
            return false;
        }
        return true;
    }

    void reportSkipped()
    {
        if (m_skipped.count > 0)
            m_builder.addToErrorString(impReaderFrame::lineMessage(m_reader.m_fileName, m_skipped.first,
                std::to_string(m_skipped.count)
                    + " line(s) hold no fault point (words or numbers missing) and were skipped (this is the "
                      "first)."));
        m_skipped = impTextFields::SkippedLines();
    }

private:
    static std::string getBasenameOf(const std::string& path)
    {
        return impCharismaFaultReader::getBasename(path);
    }

    impCharismaFaultReader& m_reader;
    impGeoBuilder& m_builder;
    impLineReader m_lines;
    int m_topGroup = -1;
    bool m_segmentStarted = false;
    int m_segments = 0;
    impTextFields::SkippedLines m_skipped;
};

impCharismaFaultReader::impCharismaFaultReader() = default;

impCharismaFaultReader::impCharismaFaultReader(const impCharismaFaultReader&)
    : impDataReader()
{
}

impCharismaFaultReader::~impCharismaFaultReader() = default;

impReader* impCharismaFaultReader::clone() const
{
    return new impCharismaFaultReader(*this);
}

const char* impCharismaFaultReader::className() const
{
    return "impCharismaFaultReader";
}

bool impCharismaFaultReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    return m_oldFormat ? readOldFormatWithCancel(builder, hook) : readNewFormatWithCancel(builder, hook);
}

bool impCharismaFaultReader::readNewFormatWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr || m_fileName.empty())
        return false;
    Run run(*this, *builder, hook);
    if (!run.start())
        return false;

    bool eightWords = false;
    bool havePrevious = false;
    FaultPoint previous;
    for (;;) {
        const Run::Next next = run.nextLine();
        if (next == Run::Stopped) {
            run.reportSkipped();
            return false;
        }
        if (next == Run::Finished)
            break;

        if (!eightWords && impTextFields::words(run.line()).size() == 8)
            eightWords = true;
        FaultPoint point;
        if (!parseNewPoint(run.line(), eightWords, point)) {
            run.skip();
            continue;
        }
        if (havePrevious && point.segment == previous.segment && point.fault == previous.fault
            && point.lineId == previous.lineId) {
            builder->addVertex(point.x, point.y, point.z);
        } else if (!run.startSegment(point.fault, point.segment, point.x, point.y, point.z)) {
            run.reportSkipped();
            return false;
        }
        previous = point;
        havePrevious = true;
    }
    return run.finish();
}

bool impCharismaFaultReader::readOldFormatWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr || m_fileName.empty())
        return false;
    Run run(*this, *builder, hook);
    if (!run.start())
        return false;

    bool havePrevious = false;
    int previousNumber = -1;
    for (;;) {
        const Run::Next next = run.nextLine();
        if (next == Run::Stopped) {
            run.reportSkipped();
            return false;
        }
        if (next == Run::Finished)
            break;

        const std::string& line = run.line();
        const int length = static_cast<int>(line.size());
        if (length <= m_lineIdEnd || length <= m_xEnd || length <= m_yEnd || length <= m_zEnd
            || length <= m_nameEnd)
            continue;
        if (!impTextFields::fieldHoldsNumber(line, m_xBegin, m_xEnd)
            || !impTextFields::fieldHoldsNumber(line, m_yBegin, m_yEnd)
            || !impTextFields::fieldHoldsNumber(line, m_zBegin, m_zEnd)) {
            run.skip();
            continue;
        }
        const double x = rkStrUtils::getFloat(line, m_xBegin, m_xEnd);
        const double y = rkStrUtils::getFloat(line, m_yBegin, m_yEnd);
        const double z = rkStrUtils::getFloat(line, m_zBegin, m_zEnd);
        const int number = getFaultNumber(line);
        if (havePrevious && number == previousNumber) {
            builder->addVertex(x, y, z);
            continue;
        }
        std::string fault;
        getFaultName(fault, line);
        if (!run.startSegment(fault, number, x, y, z)) {
            run.reportSkipped();
            return false;
        }
        previousNumber = number;
        havePrevious = true;
    }
    return run.finish();
}

void impCharismaFaultReader::getFaultName(std::string& out, const std::string& line) const
{
    out.clear();
    if (line.size() > 80)
        rkStrUtils::getString(line, m_nameBegin, m_nameEnd, out);
    rkStrUtils::stripWhiteSpace(out);
}

int impCharismaFaultReader::getFaultNumber(const std::string& line) const
{
    if (static_cast<int>(line.size()) <= m_idBegin)
        return 0;
    return rkStrUtils::getInt(line, m_idBegin, static_cast<int>(line.size()));
}

int impCharismaFaultReader::newGroup(const impOptions& options, impGeoBuilder* builder)
{
    return builder == nullptr ? -1 : impReaderFrame::newGroup(options, *builder);
}
