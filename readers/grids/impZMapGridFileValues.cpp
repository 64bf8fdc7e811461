#include "readers/grids/impZMapGridFile.h"

#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/impOptions.h"
#include "readers/impReadProgress.h"
#include "readers/impReaderFrame.h"
#include "readers/grids/impZMapRecordSource.h"

#include <cmath>
#include <cstdint>
#include <iostream>
#include <locale>
#include <sstream>

namespace {

constexpr int maxEmptyLines = 10;
// A second null marker that ZMap writers use besides the header's.
constexpr double alternativeNull = -99999.0;

bool atEnd(std::istream& in)
{
    return !in.good() || in.peek() == std::char_traits<char>::eof();
}

} // namespace

bool impZMapGridFile::readRecords(
    const std::string& fileName, const impOptions& options, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    const std::string name = impZMapRecordSource::baseName(fileName);
    m_fileLength = getFileLength(fileName);
    std::ifstream in;
    if (!impReadProgress::open(fileName, in))
        return false;

    // The description block, counted and polled with the values.
    impReadProgress progress(hook, m_fileLength);
    std::string line;
    int lineNumber = 0;
    int emptyLines = 0;
    int atLines = 0;
    while (atLines < 2 && !atEnd(in)) {
        if (!progress.step(in))
            return false;
        rkStrUtils::getLine(in, line);
        ++lineNumber;
        if (line.empty()) {
            if (++emptyLines >= maxEmptyLines) {
                builder->addToErrorString(impReaderFrame::lineMessage(
                    fileName, lineNumber, "ten empty lines in a row in the header block; nothing was read."));
                return false;
            }
            continue;
        }
        emptyLines = 0;
        if (line[0] == '@')
            ++atLines;
    }
    if (atLines == 1) {
        builder->addToErrorString(
            impReaderFrame::fileMessage(fileName, "the header block is not closed by a second \"@\" line."));
        return false;
    }
    if (atLines == 0) {
        // Values only: the description came from a format file.
        in.clear();
        in.seekg(0);
        lineNumber = 0;
    }

    const impZMapGridLine1& line1 = gridHeader.line1;
    const impZMapGridLine2& line2 = gridHeader.line2;
    const int m = line2.rows;
    const int n = line2.columns;
    if (m < 2 || n < 2) {
        builder->addToErrorString(impReaderFrame::fileMessage(fileName,
            "the grid header gives " + std::to_string(m) + " rows and " + std::to_string(n)
                + " columns; a grid needs at least two of each."));
        return false;
    }
    const double dx = (line2.xMax - line2.xMin) / (n - 1);
    const double dy = (line2.yMax - line2.yMin) / (m - 1);
    const std::int64_t nodes = std::int64_t(m) * std::int64_t(n);

    const bool surface = options.mode != 0;
    const bool sampled = !surface && options.sampling && options.sampleRatio != 1.0;
    if (surface) {
        builder->newTriSurface();
    } else {
        int columns = n;
        int rows = m;
        double sdx = dx;
        double sdy = dy;
        int handle = -1;
        if (sampled) {
            const double f = std::sqrt(options.sampleRatio);
            rows = int(m * f);
            columns = int(n * f);
            sdx = (line2.xMax - line2.xMin) / (columns - 1);
            sdy = (line2.yMax - line2.yMin) / (rows - 1);
            handle = builder->newSampledGrid(line2.xMin, line2.yMin, sdx, sdy, columns, rows);
        } else {
            handle = builder->newGrid(line2.xMin, line2.yMin, dx, dy, n, m);
        }
        if (handle == -1) {
            std::cerr << "zmap grid" << line2.xMin << " " << line2.yMin << " " << sdx << " " << sdy << " "
                      << columns << " " << rows << std::endl;
            builder->addToErrorString(
                "Unable to allocate enough memory to create grid. Try reducing the sample "
                "density. Also check if the header is valid");
            return false;
        }
    }
    builder->setName(name, true);
    builder->addToHorizonSet(name);

    const int perLine = description.nodesPerLine;
    std::int64_t k = 0;
    int l = 0;
    int j = 0;
    int linesWithWords = 0;
    int firstLineWithWords = 0;
    emptyLines = 0;
    while (l < n && !atEnd(in)) {
        if (!progress.step(in))
            return false;
        rkStrUtils::getLine(in, line);
        ++lineNumber;
        if (line.empty()) {
            if (++emptyLines >= maxEmptyLines) {
                builder->addToErrorString(impReaderFrame::lineMessage(fileName, lineNumber,
                    "ten empty lines in a row among the grid values; reading stopped there."));
                return false;
            }
            continue;
        }
        emptyLines = 0;
        if (line[0] == '!' || line[0] == '+')
            continue;
        if (line[0] == '@') {
            builder->addToErrorString(impReaderFrame::lineMessage(
                fileName, lineNumber, "an \"@\" line among the grid values; reading stopped there."));
            return false;
        }

        std::istringstream words(line);
        words.imbue(std::locale::classic());
        int taken = 0;
        double v = 0.0;
        while ((perLine <= 0 || taken < perLine) && words >> v) {
            ++taken;
            if (++k > nodes)
                break;
            if (v != line1.nullValue && v != alternativeNull) {
                const double x = line2.xMin + l * dx;
                const double y = line2.yMax - j * dy;
                if (surface)
                    builder->pushVertex(x, y, v);
                else if (sampled)
                    builder->addGridValue(x, y, v);
                else
                    builder->addGridValue(l, m - 1 - j, v);
            }
            if (++j == m) {
                // The column is complete; the next one starts on a new line.
                if (reader != nullptr && reader->importCancelled(int(100LL * l / n))) {
                    std::cerr << "import cancelled at zmap reader" << std::endl;
                    return false;
                }
                j = 0;
                ++l;
                break;
            }
        }
        if (words.fail() && !words.eof()) {
            if (linesWithWords++ == 0)
                firstLineWithWords = lineNumber;
        }
    }
    if (linesWithWords > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(fileName, firstLineWithWords,
            std::to_string(linesWithWords)
                + " value line(s) hold a word that is not a number; the rest of such a line was not read "
                  "(this is "
                  "the first)."));
    if (k < nodes)
        builder->addToErrorString(impReaderFrame::fileMessage(fileName,
            "the file ends after " + std::to_string(k) + " of " + std::to_string(nodes)
                + " grid values; the remaining nodes have no value."));
    builder->finishObj();
    return true;
}
