#pragma once

#include "platform/impKernel/impDataReader.h"
#include "readers/impLineOptions.h"
#include "readers/impOptions.h"

#include <string>
#include <vector>

class QTextStream;

// The reader of delimited XYZ text. It holds its own copies of the reader
// options and the line options, which say how a line is cut into fields
// (delimiters, runs of delimiters, lines to skip, double quotes) and which
// column carries which attribute.
//
// This library offers the reader's preview, which the text option pages show
// as a table of fields; reading a file into a builder is the delimited
// reading's own work and answers false here.
class impXyzReader : public impDataReader
{
public:
    impXyzReader();
    ~impXyzReader() override;

    impReader* clone() const override;
    const char* className() const override;

    // Replace the reader's own copies.
    virtual void setOptions(const impOptions& options);
    virtual void setOptions(const impLineOptions& options);
    using impReader::setOptions;

    // Drops the first lines_to_skip lines, then appends up to `lines` rows of
    // text fields. An empty line or one that begins with '#' gives a row of
    // one field holding the whole line; the end of the stream gives a last
    // such (empty) row. A field longer than 5011 characters is kept as an
    // empty text. Returns the largest number of fields of a cut line, at
    // least 1 when a '#' line was met, 0 when neither.
    int previewDelimited(QTextStream& stream, const impOptions& options, impLineOptions& lineOptions,
        std::vector<std::vector<std::string>>& rows, int lines);

    const impOptions& options() const { return m_options; }
    const impLineOptions& lineOptions() const { return m_lineOptions; }

    // Cuts one line into text fields by the line options' rules.
    static std::vector<std::string> splitLine(const std::string& line, const impLineOptions& lineOptions);

private:
    impOptions m_options;
    impLineOptions m_lineOptions;
};
