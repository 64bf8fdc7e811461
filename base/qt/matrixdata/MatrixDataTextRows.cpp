// The data rows of the table text file. Numbers written the way tables and
// spreadsheets write them are read straight from the bytes; any other field
// goes through its text as insertValueTypeDependend reads it, so that both
// ways give the same cells.

#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/matrixdata/MatrixDataTextLines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace rkBase {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Exact powers of ten of a double.
constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13,
    1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A field of the form [-]digits[.digits][(e|E)[+|-]digits], with a digit
// before the exponent, read into `number`. False for any other form and for
// results out of the range of normal doubles (infinite, flushed to zero or
// subnormal), which are left to QString::toDouble. For the forms taken both
// give the correctly rounded double.
bool plainNumber(const char* begin, const char* end, double& number)
{
    const char* p = begin;
    const bool negative = p < end && *p == '-';
    if (negative)
        ++p;
    bool digits = false;
    bool nonZero = false;
    // The digits as a whole number while it stays exact in a double, and the
    // power of ten that scales it.
    std::uint64_t mantissa = 0;
    bool exact = true;
    int scale = 0;
    const auto digit = [&](char c, bool fraction) {
        digits = true;
        nonZero = nonZero || c != '0';
        if (mantissa < (std::uint64_t(1) << 49)) {
            mantissa = mantissa * 10 + std::uint64_t(c - '0');
            scale -= fraction ? 1 : 0;
        } else if (c != '0' || !fraction) {
            exact = false;
        }
    };
    for (; p < end && isDigit(*p); ++p)
        digit(*p, false);
    if (p < end && *p == '.') {
        for (++p; p < end && isDigit(*p); ++p)
            digit(*p, true);
    }
    if (!digits)
        return false;
    bool withExponent = false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        withExponent = true;
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        const char* const exponent = p;
        while (p < end && isDigit(*p))
            ++p;
        if (p == exponent)
            return false;
    }
    if (p != end)
        return false;
    // Without an exponent, a whole number below 2^53 scaled by an exact power
    // of ten is one correctly rounded division: the common case, done here.
    if (exact && !withExponent && scale >= -22) {
        const double value = double(mantissa) / powersOfTen[-scale];
        number = negative ? -value : value;
        return number == 0.0 ? !nonZero : std::isnormal(number);
    }
    const std::from_chars_result read = std::from_chars(begin, end, number);
    if (read.ec != std::errc() || read.ptr != end)
        return false;
    if (number == 0.0)
        return !nonZero;
    return std::isnormal(number);
}

bool isAscii(const char* begin, const char* end)
{
    return std::all_of(begin, end, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

void MatrixData::insertFieldTypeDependend(int key, const char* begin, const char* end)
{
    if (begin == end) {
        m_cells.insertNull(key);
        return;
    }
    const int length = static_cast<int>(end - begin);
    switch (m_cellType) {
    case QVariant::Bool:
    case QVariant::Int:
    case QVariant::Double: {
        double number = 0.0;
        if (plainNumber(begin, end, number))
            insertNumberTypeDependend(key, number);
        else
            insertValueTypeDependend(key, QString::fromLatin1(begin, length));
        break;
    }
    case QVariant::String:
    case QVariant::Color:
        m_cells.insert(key, QVariant(QString::fromLatin1(begin, length)));
        break;
    default:
        break;
    }
}

void MatrixData::readCSVRows(
    const MatrixDataTextLines& lines, int first, int end, const QList<MatrixData*>& leaves)
{
    const int columns = leaves.size();
    for (MatrixData* leaf : leaves)
        if (leaf)
            leaf->m_cells.reserve(end - first);

    int row = 0;
    for (int line = first; line < end; ++line, ++row) {
        int length = 0;
        const char* const text = lines.bytes(line, length);
        if (length == 0)
            break;
        const char* const stop = text + length;
        if (!isAscii(text, stop)) {
            // Text beyond ASCII is split as decoded text, as it always was.
            const QStringList values = QString::fromUtf8(text, length).split(QLatin1Char(','), Qt::KeepEmptyParts);
            for (int j = 0; j < columns && j < values.size(); ++j)
                if (MatrixData* leaf = leaves.at(j))
                    leaf->insertValueTypeDependend(row, values.at(j));
            continue;
        }
        const char* field = text;
        for (int j = 0; j < columns; ++j) {
            const auto* comma = static_cast<const char*>(std::memchr(field, ',', static_cast<size_t>(stop - field)));
            const char* const fieldEnd = comma ? comma : stop;
            if (MatrixData* leaf = leaves.at(j))
                leaf->insertFieldTypeDependend(row, field, fieldEnd);
            if (!comma)
                break;
            field = comma + 1;
        }
    }
}

} // namespace rkBase
