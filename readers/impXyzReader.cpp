#include "readers/impXyzReader.h"

#include <QString>
#include <QTextStream>

#include <algorithm>

namespace {

// Longer fields are not shown; the preview keeps their place empty.
constexpr std::size_t longestField = 5011;

std::string limited(std::string text)
{
    if (text.size() > longestField)
        text.clear();
    return text;
}

} // namespace

impXyzReader::impXyzReader() = default;

impXyzReader::~impXyzReader() = default;

impReader* impXyzReader::clone() const
{
    return new impXyzReader();
}

const char* impXyzReader::className() const
{
    return "impXyzReader";
}

void impXyzReader::setOptions(const impOptions& options)
{
    m_options = options;
}

void impXyzReader::setOptions(const impLineOptions& options)
{
    m_lineOptions = options;
}

std::vector<std::string> impXyzReader::splitLine(const std::string& line, const impLineOptions& lineOptions)
{
    // Only these four characters act as delimiters.
    const std::string& chosen = lineOptions.delimiters;
    const bool space = chosen.find(' ') != std::string::npos;
    const bool tab = chosen.find('\t') != std::string::npos;
    const bool comma = chosen.find(',') != std::string::npos;
    const bool semicolon = chosen.find(';') != std::string::npos;
    const auto isSeparator = [&](char c) {
        return (c == ' ' && space) || (c == '\t' && tab) || (c == ',' && comma) || (c == ';' && semicolon);
    };
    const bool merge = lineOptions.multiple_delimiters;

    std::vector<std::string> fields;
    const std::size_t end = line.size();
    std::size_t pos = 0;
    for (int field = 1;; ++field) {
        if (!merge && !space) {
            while (pos < end && line[pos] == ' ')
                ++pos;
        }
        if (pos >= end)
            break;
        if (!merge) {
            if (field == 1) {
                // A leading separator other than a space leaves the first
                // field empty; the separator belongs to the second.
                if (line[pos] != ' ' && isSeparator(line[pos])) {
                    fields.emplace_back();
                    continue;
                }
            } else if (isSeparator(line[pos])) {
                ++pos;
                if (pos >= end)
                    break;
                if (isSeparator(line[pos])) {
                    fields.emplace_back();
                    continue;
                }
                while (pos < end && line[pos] == ' ')
                    ++pos;
            }
        } else {
            while (pos < end && isSeparator(line[pos]))
                ++pos;
        }
        if (pos >= end)
            break;

        // A text field ends at a separator or the line's end; with the space
        // as a separator, double quotes protect spaces and are not kept.
        std::string text;
        bool quoted = false;
        while (pos < end) {
            const char c = line[pos];
            if (space && c == '"') {
                quoted = !quoted;
                ++pos;
                continue;
            }
            if (isSeparator(c) && !(quoted && c == ' '))
                break;
            text += c;
            ++pos;
        }
        fields.push_back(limited(text));
    }
    return fields;
}

int impXyzReader::previewDelimited(QTextStream& stream, const impOptions&, impLineOptions& lineOptions,
    std::vector<std::vector<std::string>>& rows, int lines)
{
    for (int i = 0; i < lineOptions.lines_to_skip && !stream.atEnd(); ++i)
        stream.readLine();

    int widest = 0;
    for (int appended = 0; appended < lines; ++appended) {
        const QString read = stream.readLine();
        const std::string line = read.toStdString();
        if (line.empty() || line[0] == '#') {
            rows.push_back({limited(line)});
            if (!line.empty())
                widest = std::max(widest, 1);
        } else {
            rows.push_back(splitLine(line, lineOptions));
            widest = std::max(widest, int(rows.back().size()));
        }
        if (read.isNull())
            break;
    }
    return widest;
}
