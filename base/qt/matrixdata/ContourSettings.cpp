#include "base/qt/matrixdata/ContourSettings.h"

#include <algorithm>
#include <climits>
#include <limits>

namespace rkBase {

const QColor ContourSettings::m_s_defaultColor = QColor(Qt::black);
const QString ContourSettings::m_s_elevation = QStringLiteral("Elevation");

namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();

} // namespace

ContourSettings& ContourSettings::operator=(const ContourSettings& other)
{
    if (this != &other) {
        m_modelDefault = other.m_modelDefault;
        m_increment = other.m_increment;
        m_base = other.m_base;
        m_top = other.m_top;
        m_color = other.m_color;
        m_useColourMap = other.m_useColourMap;
        m_boldInterval = other.m_boldInterval;
        m_boldness = other.m_boldness;
        m_lineStyle = other.m_lineStyle;
        m_lineWidth = other.m_lineWidth;
        m_labelsOption = other.m_labelsOption;
        m_attribute = other.m_attribute;
    }
    return *this;
}

void ContourSettings::setBoldness(int boldness)
{
    if (boldness >= 1 && boldness <= 10)
        m_boldness = boldness;
}

bool ContourSettings::valid() const
{
    return m_top - m_base > epsilon && m_increment - epsilon > 0.0;
}

int ContourSettings::numContours() const
{
    if (!valid())
        return -1;
    const double count = (m_top - m_base) / m_increment;
    return count >= double(INT_MAX) ? INT_MAX : int(count);
}

std::vector<double> ContourSettings::contourVals()
{
    std::vector<double> values;
    if (!valid())
        return values;
    double v = m_base;
    for (;;) {
        values.push_back(v);
        const double next = v + m_increment;
        // An increment lost in the magnitude of the levels would never reach top.
        if (!(next < m_top) || next == v)
            break;
        v = next;
    }
    return values;
}

bool ContourSettings::isBold(int index) const
{
    return m_boldInterval != 0 && index % m_boldInterval == 0;
}

int ContourSettings::displayLineWidth(int index) const
{
    return displayLineWidth(isBold(index));
}

int ContourSettings::displayLineWidth(bool bold) const
{
    if (!bold)
        return m_lineWidth;
    return int(((m_boldness - 1) * 0.4 + 1.5) * m_lineWidth + 1.0);
}

RKColormap ContourSettings::colourMap()
{
    RKColormap map;
    map.set_interpolation(RKColormap::Continuous);
    map.fill_spectrum_color_list(m_base, m_top, m_increment, true);
    return map;
}

ContourSettings ContourSettings::mergedSettings(const std::vector<ContourSettings>& list)
{
    if (list.empty())
        return ContourSettings();
    ContourSettings merged = list.front();
    double sum = 0.0;
    for (const ContourSettings& s : list) {
        if (s.m_attribute != merged.m_attribute)
            return ContourSettings();
        merged.m_base = std::min(merged.m_base, s.m_base);
        merged.m_top = std::max(merged.m_top, s.m_top);
        sum += s.m_increment;
    }
    merged.m_increment = sum / double(list.size());
    return merged;
}

} // namespace rkBase
