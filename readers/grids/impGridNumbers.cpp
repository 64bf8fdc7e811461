#include "readers/grids/impGridNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>

bool impGridNumbers::toDouble(std::string_view word, double& value)
{
    const char* first = word.data();
    const char* last = first + word.size();
    if (first != last && *first == '+') {
        ++first;
        // "+-1" is no number.
        if (first != last && *first == '-')
            return false;
    }
    double parsed = 0.0;
    const auto result = std::from_chars(first, last, parsed);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool impGridNumbers::toInt(std::string_view word, int& value)
{
    double number = 0.0;
    if (!toDouble(word, number) || number != std::floor(number)
        || std::fabs(number) > double(std::numeric_limits<int>::max()))
        return false;
    value = int(number);
    return true;
}

std::string impGridNumbers::checkGrid(
    int columns, int rows, double originX, double originY, double dx, double dy, std::int64_t maxNodes)
{
    const std::string size = std::to_string(columns) + " x " + std::to_string(rows);
    if (columns < 2 || rows < 2)
        return "the grid of " + size + " nodes (columns x rows) needs at least two nodes along each axis.";
    if (!std::isfinite(originX) || !std::isfinite(originY) || !std::isfinite(dx) || !std::isfinite(dy))
        return "the grid's origin or node spacing is not a finite number; the header is not valid.";
    const std::int64_t nodes = std::int64_t(columns) * std::int64_t(rows);
    if (nodes > maxNodes)
        return "the header declares a grid of " + size + " nodes (columns x rows), more than the file can hold ("
            + std::to_string(maxNodes) + " at most); the header is not valid.";
    return std::string();
}

std::string impGridNumbers::sampledSize(
    double ratio, int columns, int rows, int& sampledColumns, int& sampledRows)
{
    sampledColumns = 0;
    sampledRows = 0;
    if (std::isfinite(ratio) && ratio > 0.0) {
        const double s = std::sqrt(ratio);
        const double c = std::floor(columns * s);
        const double r = std::floor(rows * s);
        if (c >= 2.0 && r >= 2.0 && c <= double(std::numeric_limits<int>::max())
            && r <= double(std::numeric_limits<int>::max())) {
            sampledColumns = int(c);
            sampledRows = int(r);
            return std::string();
        }
    }
    return "the sample ratio " + std::to_string(ratio) + " leaves fewer than two nodes along an axis of the "
        + std::to_string(columns) + " x " + std::to_string(rows)
        + " grid (columns x rows); choose a larger ratio or read the grid without sampling.";
}
