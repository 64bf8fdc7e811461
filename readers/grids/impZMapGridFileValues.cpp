#include "readers/grids/impZMapGridFile.h"

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/impOptions.h"
#include "readers/impReaderFrame.h"
#include "readers/grids/impGridNumbers.h"
#include "readers/grids/impGridTextSource.h"
#include "readers/grids/impZMapRecordSource.h"

#include <cmath>
#include <cstdint>
#include <iostream>

namespace {

// A second null marker that ZMap writers use besides the header's.
constexpr double alternativeNull = -99999.0;

} // namespace

bool impZMapGridFile::readRecords(
    const std::string& fileName, const impOptions& options, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    const std::string name = impZMapRecordSource::baseName(fileName);
    m_fileLength = getFileLength(fileName);
    impGridTextSource lines(hook);
    if (!lines.open(fileName, m_fileLength))
        return false;

    // The description block, counted and polled with the values.
    const auto failed = [&] {
        builder->addToErrorString(lines.failureText());
        return false;
    };
    int atLines = 0;
    while (atLines < 2) {
        const impGridTextSource::Step step = lines.next();
        if (step == impGridTextSource::Cancelled)
            return false;
        if (step == impGridTextSource::Failed)
            return failed();
        if (step == impGridTextSource::End)
            break;
        const std::string_view line = lines.line();
        if (line.empty()) {
            if (lines.emptyLineLimitReached()) {
                builder->addToErrorString(impReaderFrame::lineMessage(fileName, lines.lineNumber(),
                    "ten empty lines in a row in the header block; nothing was read."));
                return false;
            }
            continue;
        }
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
        if (!lines.rewind())
            return false;
    }

    const impZMapGridLine1& line1 = gridHeader.line1;
    const impZMapGridLine2& line2 = gridHeader.line2;
    const int m = line2.rows;
    const int n = line2.columns;
    const double dx = n > 1 ? (line2.xMax - line2.xMin) / (n - 1) : 0.0;
    const double dy = m > 1 ? (line2.yMax - line2.yMin) / (m - 1) : 0.0;
    const std::string invalid = impGridNumbers::checkGrid(
        n, m, line2.xMin, line2.yMax, dx, dy, impGridNumbers::maxNodesFor(lines.bytesLeft()));
    if (!invalid.empty()) {
        builder->addToErrorString(impReaderFrame::fileMessage(fileName, invalid));
        return false;
    }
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
            const std::string refused = impGridNumbers::sampledSize(options.sampleRatio, n, m, columns, rows);
            if (!refused.empty()) {
                builder->addToErrorString(impReaderFrame::fileMessage(fileName, refused));
                return false;
            }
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

    const double nullValue = line1.nullValue;
    const int perLine = description.nodesPerLine;
    std::int64_t k = 0;
    int l = 0;
    int j = 0;
    int linesWithWords = 0;
    int firstLineWithWords = 0;
    bool cutShort = false;
    while (l < n) {
        const impGridTextSource::Step step = lines.next();
        if (step == impGridTextSource::Cancelled)
            return false;
        if (step == impGridTextSource::Failed)
            return failed();
        if (step == impGridTextSource::End)
            break;
        std::string_view rest = lines.line();
        if (rest.empty()) {
            if (lines.emptyLineLimitReached()) {
                builder->addToErrorString(impReaderFrame::lineMessage(fileName, lines.lineNumber(),
                    "ten empty lines in a row among the grid values; reading stopped there."));
                return false;
            }
            continue;
        }
        if (rest[0] == '!' || rest[0] == '+')
            continue;
        if (rest[0] == '@') {
            builder->addToErrorString(impReaderFrame::lineMessage(
                fileName, lines.lineNumber(), "an \"@\" line among the grid values; reading stopped there."));
            return false;
        }

        int taken = 0;
        std::string_view word;
        while ((perLine <= 0 || taken < perLine) && impGridNumbers::nextWord(rest, word)) {
            double v = 0.0;
            if (!impGridNumbers::toDouble(word, v)) {
                if (linesWithWords++ == 0)
                    firstLineWithWords = lines.lineNumber();
                break;
            }
            ++taken;
            if (++k > nodes)
                break;
            if (v != nullValue && v != alternativeNull) {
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
        // The last value of the file, without its line end, may have been
        // cut inside its digits unless it completes the grid.
        if (!lines.lineEnded() && k < nodes)
            cutShort = true;
    }
    if (linesWithWords > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(fileName, firstLineWithWords,
            std::to_string(linesWithWords)
                + " value line(s) hold a word that is not a number; the rest of such a line was not read "
                  "(this is the first)."));
    if (k < nodes)
        builder->addToErrorString(impReaderFrame::fileMessage(fileName,
            "the file ends after " + std::to_string(k) + " of " + std::to_string(nodes)
                + " grid values; the remaining nodes have no value"
                + (cutShort ? " and the last value read may be cut short." : ".")));
    builder->finishObj();
    return true;
}
