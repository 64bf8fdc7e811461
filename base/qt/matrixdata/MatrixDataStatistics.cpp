// Statistics, frequency tables, interpolation and orientation helpers of the attribute table.

#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/matrixdata/MatrixDataRestore.h"

#include "base/core/gdfVertex.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace rkBase {

namespace {

constexpr double noValue = 99999.0;

bool hasNumber(const QVariant& cell)
{
    return cell.isValid() && !cell.isNull();
}

bool admits(const boost::dynamic_bitset<>& selection, int row)
{
    if (selection.empty())
        return true;
    return row >= 0 && static_cast<size_t>(row) < selection.size() && selection[static_cast<size_t>(row)];
}

// A row list as a selection: an empty list selects every row, rows outside the
// table select nothing.
boost::dynamic_bitset<> selectionOf(const std::vector<int>& rows, int rowCount)
{
    boost::dynamic_bitset<> selection;
    if (rows.empty() || rowCount <= 0)
        return selection;
    selection.resize(static_cast<size_t>(rowCount));
    for (int row : rows)
        if (row >= 0 && row < rowCount)
            selection.set(static_cast<size_t>(row));
    return selection;
}

// Inverse sine and cosine in radians with the argument clamped to [-1, 1].
double clampedAsin(double x)
{
    return std::asin(std::clamp(x, -1.0, 1.0));
}

double clampedAcos(double x)
{
    return std::acos(std::clamp(x, -1.0, 1.0));
}

} // namespace

QVariant MatrixData::minValue()
{
    return m_minValue;
}

QVariant MatrixData::maxValue()
{
    return m_maxValue;
}

QVariant MatrixData::minMeanMaxValue(int which)
{
    switch (which) {
    case 0:
        return minValue();
    case 1:
        return meanValue();
    case 2:
        return maxValue();
    default:
        return QVariant();
    }
}

QVariant MatrixData::meanValue()
{
    return m_meanValue;
}

void MatrixData::setMinValue(const QVariant& value)
{
    m_minValue = value;
}

void MatrixData::setMeanValue(const QVariant& value)
{
    m_meanValue = value;
}

void MatrixData::setMaxValue(const QVariant& value)
{
    m_maxValue = value;
}

void MatrixData::getMinMaxForColumn(const int& column, double& minimum, double& maximum, double& sum,
    int& count, const boost::dynamic_bitset<>& selection)
{
    const int rows = rowCount();
    if (rows <= 0)
        return;
    minimum = maximum = sum = 0.0;
    count = 0;
    // A plain table reads its cells from its own store; a derived one may
    // compute them, so it is asked through value().
    const bool plain = typeid(*this) == typeid(MatrixData) && m_columnCount >= 0;
    for (int r = 0; r < rows; ++r) {
        if (!admits(selection, r))
            continue;
        double x = 0.0;
        if (plain) {
            if (!m_cells.number(r + column * m_rowCount, x))
                continue;
        } else {
            const QVariant cell = value(r, column);
            if (!hasNumber(cell))
                continue;
            x = cell.toDouble();
        }
        if (count == 0) {
            minimum = maximum = x;
        } else {
            minimum = std::min(minimum, x);
            maximum = std::max(maximum, x);
        }
        sum += x;
        ++count;
    }
}

bool MatrixData::getMinMax(
    double& minimum, double& mean, double& maximum, const boost::dynamic_bitset<>& selection)
{
    minimum = mean = maximum = 0.0;
    const int columns = columnCount();
    if (columns <= 0)
        return false;
    double totalSum = 0.0;
    int totalCount = 0;
    for (int c = 0; c < columns; ++c) {
        double mn = 0.0, mx = 0.0, sum = 0.0;
        int count = 0;
        getMinMaxForColumn(c, mn, mx, sum, count, selection);
        if (count == 0)
            continue;
        if (totalCount == 0) {
            minimum = mn;
            maximum = mx;
        } else {
            minimum = std::min(minimum, mn);
            maximum = std::max(maximum, mx);
        }
        totalSum += sum;
        totalCount += count;
    }
    if (totalCount == 0)
        return false;
    mean = totalSum / totalCount;
    return true;
}

void MatrixData::setMinMax(const int& column, const boost::dynamic_bitset<>& selection)
{
    const int rows = rowCount();
    if (!selection.empty() && static_cast<int>(selection.size()) != rows)
        return;
    if (column < 0 || column >= columnCount())
        return;
    if (m_cellType != QVariant::Int && m_cellType != QVariant::Double)
        return;
    double minimum = 0.0, maximum = 0.0, sum = 0.0;
    int count = 0;
    if (rows > 0)
        getMinMaxForColumn(column, minimum, maximum, sum, count, selection);
    if (count > 0) {
        m_minValue = minimum;
        m_maxValue = maximum;
        m_meanValue = sum / count;
    } else {
        m_minValue = QVariant();
        m_maxValue = QVariant();
        m_meanValue = QVariant();
    }
}

void MatrixData::setMinMax(const int& column, const std::vector<int>& rows)
{
    if (rows.empty()) {
        setMinMax(column, boost::dynamic_bitset<>());
        return;
    }
    if (rowCount() <= 0)
        return;
    boost::dynamic_bitset<> selection(static_cast<size_t>(rowCount()));
    for (int row : rows)
        if (row >= 0 && row < rowCount())
            selection.set(static_cast<size_t>(row));
    setMinMax(column, selection);
}

double MatrixData::standardDeviation()
{
    std::vector<double> values;
    const int rows = rowCount();
    for (int r = 0; r < rows; ++r) {
        const QVariant cell = value(r, 0);
        if (hasNumber(cell))
            values.push_back(cell.toDouble());
    }
    if (values.empty())
        return 0.0;
    double mean = 0.0;
    for (double x : values)
        mean += x;
    mean /= static_cast<double>(values.size());
    double squares = 0.0;
    for (double x : values)
        squares += (x - mean) * (x - mean);
    return std::sqrt(squares / static_cast<double>(values.size()));
}

int MatrixData::resetDefaultFilterStepSize()
{
    const int step = maxNumbOfSelectedRows(1, 0) / 20;
    m_defaultFilterStepSize = step == 0 ? 1 : step;
    return m_defaultFilterStepSize;
}

MatrixData* MatrixData::newFrequencyData(double& width, HistogramType type, const std::vector<int>& rows,
    MatrixData* group, bool singleDirection, bool keepStart)
{
    if (m_cellType != QVariant::Int && m_cellType != QVariant::Double)
        return new MatrixData(QStringLiteral("No Scalar Value(s)"), -1, -1, QVariant::String, true);
    if (rowCount() <= 0 || columnCount() <= 0)
        return nullptr;
    if (!rows.empty() || meanValue().isNull())
        setMinMax(0, rows);

    const double maximum = maxValue().toDouble();
    const double minimum = minValue().toDouble();
    int bins = 0;
    if (width == noValue) {
        width = std::fabs(maximum - minimum) / 49.0;
        bins = 50;
    } else {
        if (width == 0.0)
            width = 1.0;
        bins = static_cast<int>((maximum - minimum) / width) + 2;
    }
    double start = minimum - width;
    if (!keepStart && minimum >= 0.0 && minimum <= 0.0001)
        start = 0.0001;

    std::vector<std::vector<QVariant>> unused;
    return newFrequencyData(width, bins, start, type, rows, nullptr, group, unused, singleDirection);
}

MatrixData* MatrixData::newFrequencyData(double width, int count, double start, HistogramType type,
    const std::vector<int>& rows, MatrixData* valueTable, MatrixData* group,
    std::vector<std::vector<QVariant>>& binValues, bool singleDirection)
{
    const int bins = std::max(0, count);
    auto* result = new MatrixData(m_name, bins, 4, QVariant::Double, true);
    result->setColor(m_color);

    std::vector<int> counters(static_cast<size_t>(bins), 0);
    std::vector<double> lower(static_cast<size_t>(bins)), upper(static_cast<size_t>(bins));
    for (int i = 0; i < bins; ++i) {
        lower[static_cast<size_t>(i)] = start + i * width;
        upper[static_cast<size_t>(i)] = start + (i + 1) * width;
    }
    const size_t firstBinList = binValues.size();
    if (valueTable)
        binValues.resize(firstBinList + static_cast<size_t>(bins));

    MatrixData* flags = nullptr;
    if (group
        && (m_name.contains(QLatin1String("dip"), Qt::CaseInsensitive)
            || m_name.contains(QLatin1String("azimuth"), Qt::CaseInsensitive)))
        flags = group->getNodeFromName(QStringLiteral("ZADO"));

    const int rowTotal = rowCount();
    const boost::dynamic_bitset<> selection = selectionOf(rows, rowTotal);
    const bool useSelection = !rows.empty();
    for (int r = 0; r < rowTotal; ++r) {
        if (useSelection && (selection.empty() || !selection[static_cast<size_t>(r)]))
            continue;
        const QVariant cell = value(r, 0);
        if (!hasNumber(cell))
            continue;
        if (flags) {
            const QVariant flag = flags->value(r, 0);
            if (hasNumber(flag) && flag.toBool())
                continue;
        }
        const QVariant binValue = valueTable ? valueTable->value(r, 0) : QVariant();
        const double x = cell.toDouble();
        // Compare before converting: a zero width gives no finite bin number.
        const double bin = std::trunc((x - start) / width);
        if (bin >= 0.0 && bin < bins) {
            const auto b = static_cast<size_t>(bin);
            ++counters[b];
            if (valueTable && hasNumber(binValue))
                binValues[firstBinList + b].push_back(binValue);
        }
        if (!singleDirection) {
            double y = x + 180.0;
            if (y > 360.0)
                y -= 360.0;
            for (int i = 0; i < bins; ++i) {
                const auto b = static_cast<size_t>(i);
                if (y >= lower[b] && (y < upper[b] || (i == bins - 1 && y <= upper[b]))) {
                    ++counters[b];
                    if (valueTable && hasNumber(binValue))
                        binValues[firstBinList + b].push_back(binValue);
                    break;
                }
            }
        }
    }

    int total = 0;
    for (int c : counters)
        total += c;
    result->m_validValueRowCount = total;

    // Without counted values every percentage is 0 rather than a division by zero.
    const double percent = total > 0 ? 100.0 / total : 0.0;
    const double minimum = minValue().toDouble();
    double running = 0.0;
    for (int i = 0; i < bins; ++i) {
        const auto b = static_cast<size_t>(i);
        switch (type) {
        case RelativeFrequency:
            result->setValue(i, 0, QVariant(counters[b] * percent));
            break;
        case CumulativeRelativeFrequency:
            running += counters[b] * percent;
            result->setValue(i, 0, QVariant(running));
            result->setValue(i, 1, QVariant(minimum - width + (i + 1) * width));
            break;
        default:
            result->setValue(i, 0, QVariant(counters[b]));
            break;
        }
        result->setValue(i, 2, QVariant(lower[b]));
        result->setValue(i, 3, QVariant(upper[b]));
    }
    result->setMinMax(0, boost::dynamic_bitset<>());
    return result;
}

int MatrixData::findInterval(double x, const int& count, const double& start, const double& width,
    int* counts, double* lowerEnds, double* upperEnds)
{
    if (count <= 0)
        return -1;
    for (int i = 0; i < count; ++i) {
        lowerEnds[i] = i * width + start;
        upperEnds[i] = (i + 1) * width + start;
        if (x >= lowerEnds[i] && (x < upperEnds[i] || (x <= upperEnds[i] && i == count - 1))) {
            ++counts[i];
            return i;
        }
    }
    return -1;
}

double MatrixData::getInterpolationValue(double x, int columnX, int columnY)
{
    const int rows = rowCount();
    if (rows < 2)
        return noValue;
    if (x < toDouble(0, columnX))
        return toDouble(0, columnY);
    if (x > toDouble(rows - 1, columnX))
        return toDouble(rows - 1, columnY);
    for (int i = 0; i + 1 < rows; ++i) {
        const double x0 = toDouble(i, columnX);
        const double x1 = toDouble(i + 1, columnX);
        if (x0 <= x && x <= x1) {
            if (std::fabs(x1 - x0) <= 0.00005)
                return noValue;
            return (x - x1) / (x0 - x1) * toDouble(i, columnY)
                + (x - x0) / (x1 - x0) * toDouble(i + 1, columnY);
        }
    }
    return noValue;
}

void MatrixData::interpolate(int rowA, int rowB, int column, MatrixDataRestore* record)
{
    const int a = std::min(rowA, rowB);
    const int b = std::max(rowA, rowB);
    if (b - a < 2)
        return;
    const double u = toDouble(a, column);
    const double v = toDouble(b, column);
    const double step = (v - u) / (b - a);
    double current = u;
    for (int i = a + 1; i < b; ++i) {
        if (record)
            record->dataStore(i, value(i, 0));
        current += step;
        setValue(i, column, QVariant(current));
    }
}

MatrixData* MatrixData::reduceToAveraged(int keyColumn, int valueColumn)
{
    const int rows = rowCount();
    std::vector<int> runStarts;
    for (int r = 0; r < rows; ++r) {
        if (runStarts.empty()
            || std::fabs(toDouble(r, keyColumn) - toDouble(runStarts.back(), keyColumn)) >= 0.0005)
            runStarts.push_back(r);
    }
    const int runs = static_cast<int>(runStarts.size());
    auto* result = new MatrixData(m_name, runs, columnCount(), QVariant::Double, true);
    for (int run = 0; run < runs; ++run) {
        const int first = runStarts[static_cast<size_t>(run)];
        const int end = run + 1 < runs ? runStarts[static_cast<size_t>(run + 1)] : rows;
        double sum = 0.0;
        for (int r = first; r < end; ++r)
            sum += toDouble(r, valueColumn);
        result->setValue(run, keyColumn, QVariant(toDouble(first, keyColumn)));
        result->setValue(run, valueColumn, QVariant(sum / (end - first)));
    }
    return result;
}

double MatrixData::resultantMeanDirection(double& resultantLength, const std::vector<int>& rows)
{
    const int rowTotal = rowCount();
    const boost::dynamic_bitset<> selection = selectionOf(rows, rowTotal);
    double s = 0.0, k = 0.0;
    int n = 0;
    for (int r = 0; r < rowTotal; ++r) {
        if (!rows.empty() && (selection.empty() || !selection[static_cast<size_t>(r)]))
            continue;
        const QVariant cell = value(r, 0);
        if (!hasNumber(cell))
            continue;
        const double angle = cell.toDouble() * GDF_DEGREEStoRADIANS;
        s += std::sin(angle);
        k += std::cos(angle);
        ++n;
    }
    if (std::fabs(k) < 5e-10)
        return noValue;
    resultantLength = std::sqrt(s * s + k * k) / n;
    double direction = std::atan(s / k) * GDF_RADIANStoDEGREES;
    if (k > 0.0 && s < 0.0)
        direction += 360.0;
    if (k < 0.0)
        direction += 180.0;
    return direction;
}

namespace {

// The plunge, the angle a between the line and the strike and the strike itself;
// false when the line is vertical and its azimuth stays the dip azimuth.
bool lineOnPlane(double& plunge, double& a, double& strike, double dip, double dipAzimuth, double pitch)
{
    const double toRadians = GDF_DEGREEStoRADIANS;
    plunge = clampedAsin(std::sin(dip * toRadians) * std::sin(pitch * toRadians)) * GDF_RADIANStoDEGREES;
    double b = std::cos(pitch * toRadians);
    const double cosPlunge = std::cos(plunge * toRadians);
    if (std::fabs(b) > 0.000005 && std::fabs(cosPlunge) < 0.000005)
        return false;
    b /= cosPlunge;
    if (std::fabs(b - 1.0) < 1e-12)
        b = 1.0;
    if (std::fabs(b + 1.0) < 1e-12)
        b = -1.0;
    a = clampedAcos(b) * GDF_RADIANStoDEGREES;
    strike = dipAzimuth > 90.0 ? dipAzimuth - 90.0 : dipAzimuth + 270.0;
    return true;
}

} // namespace

void MatrixData::plungeAndAzimuth(
    double& plunge, double& azimuth, const double& dip, const double& dipAzimuth, const double& pitch)
{
    azimuth = dipAzimuth;
    double a = 0.0, strike = 0.0;
    if (!lineOnPlane(plunge, a, strike, dip, dipAzimuth, pitch))
        return;
    azimuth = strike + a;
    if (azimuth > 360.0)
        azimuth -= 360.0;
}

void MatrixData::plungeAndAzimuth(double& plunge, double& azimuth, const double& dip,
    const double& dipAzimuth, const double& pitch, const QString& sense)
{
    azimuth = dipAzimuth;
    double a = 0.0, strike = 0.0;
    if (!lineOnPlane(plunge, a, strike, dip, dipAzimuth, pitch))
        return;
    QStringList adding;
    if (strike < 90.0)
        adding = QStringList {"N", "E", "North", "East"};
    else if (strike < 180.0)
        adding = QStringList {"E", "S", "East", "South"};
    else if (strike < 270.0)
        adding = QStringList {"S", "W", "South", "West"};
    else
        adding = QStringList {"N", "W", "North", "West"};
    azimuth = adding.contains(sense, Qt::CaseSensitive) ? strike + a : strike + 180.0 - a;
    if (azimuth > 360.0)
        azimuth -= 360.0;
}

bool MatrixData::pointInOrOut(const QPointF& point)
{
    if (m_cellType != QVariant::PointF)
        return false;
    const int corners = rowCount();
    if (corners <= 0)
        return false;
    const auto near = [&point](const QPointF& corner) {
        return std::fabs(corner.x() - point.x()) + std::fabs(corner.y() - point.y()) < 1e-12;
    };
    double sum = 0.0;
    for (int i = 0; i < corners; ++i) {
        const QPointF p = value(i, 0).toPointF();
        const QPointF q = value((i + 1) % corners, 0).toPointF();
        if (near(p) || near(q))
            return true;
        double angle = std::atan2(q.x() - point.x(), q.y() - point.y())
            - std::atan2(p.x() - point.x(), p.y() - point.y());
        if (angle > M_PI)
            angle -= 2.0 * M_PI;
        if (angle < -M_PI)
            angle += 2.0 * M_PI;
        sum += angle;
    }
    return sum > 6.0 || sum < -6.0;
}

bool MatrixData::hasValidData()
{
    const int rows = rowCount();
    for (int r = 0; r < rows; ++r) {
        const QVariant cell = value(r, 0);
        if (!cell.isNull() && !cell.toString().isEmpty())
            return true;
    }
    return false;
}

} // namespace rkBase
