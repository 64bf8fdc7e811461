// The data rows of the table text file. Numbers written the way tables and
// spreadsheets write them are read straight from the bytes; any other field
// goes through its text as insertValueTypeDependend reads it, so that both
// ways give the same cells.

#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/matrixdata/MatrixDataTextLines.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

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
bool generalNumber(const char* begin, const char* end, double& number)
{
    const char* p = begin;
    if (p < end && *p == '-')
        ++p;
    bool digits = false;
    bool nonZero = false;
    for (; p < end && isDigit(*p); ++p) {
        digits = true;
        nonZero = nonZero || *p != '0';
    }
    if (p < end && *p == '.') {
        for (++p; p < end && isDigit(*p); ++p) {
            digits = true;
            nonZero = nonZero || *p != '0';
        }
    }
    if (!digits)
        return false;
    if (p < end && (*p == 'e' || *p == 'E')) {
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
    const std::from_chars_result read = std::from_chars(begin, end, number);
    if (read.ec != std::errc() || read.ptr != end)
        return false;
    if (number == 0.0)
        return !nonZero;
    return std::isnormal(number);
}

// As generalNumber. The common field, [-]digits[.digits] of at most 15
// digits, is a whole number below 2^53 divided by an exact power of ten: one
// correctly rounded division, done here.
bool plainNumber(const char* begin, const char* end, double& number)
{
    const char* p = begin;
    const bool negative = p < end && *p == '-';
    p += negative ? 1 : 0;
    std::uint64_t mantissa = 0; // wraps for long fields, which take the general way
    const char* const whole = p;
    for (; p < end && isDigit(*p); ++p)
        mantissa = mantissa * 10 + std::uint64_t(*p - '0');
    int digits = int(p - whole);
    int fraction = 0;
    if (p < end && *p == '.') {
        const char* const first = ++p;
        for (; p < end && isDigit(*p); ++p)
            mantissa = mantissa * 10 + std::uint64_t(*p - '0');
        fraction = int(p - first);
        digits += fraction;
    }
    if (p != end || digits == 0 || digits > 15)
        return generalNumber(begin, end, number);
    const double value = double(mantissa) / powersOfTen[fraction];
    number = negative ? -value : value;
    return true;
}

// A number truncated toward zero to an int. A number beyond the int range, or
// NaN, gives the smallest int, as the plain conversion of this processor
// gives it (in C++ such a conversion is undefined).
int truncatedToInt(double number)
{
    return number > -2147483649.0 && number < 2147483648.0 ? static_cast<int>(number)
                                                           : std::numeric_limits<int>::min();
}

bool isAscii(const char* begin, const char* end)
{
    unsigned char bits = 0;
    for (const char* p = begin; p < end; ++p)
        bits |= static_cast<unsigned char>(*p);
    return bits < 0x80;
}

} // namespace

void MatrixData::insertNumberTypeDependend(int key, double number)
{
    switch (m_cellType) {
    case QVariant::Bool:
        m_cells.insert(key, QVariant(number != 0.0));
        break;
    case QVariant::Int:
        m_cells.insert(key, QVariant(truncatedToInt(number)));
        break;
    case QVariant::Double:
        if (m_unitManager && m_nodeUnitKey != -1)
            number = convertNodeToModelUnit(number);
        m_cells.insertDouble(key, number);
        break;
    default:
        break;
    }
}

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
