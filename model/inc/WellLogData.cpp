#include "model/inc/WellLogData.h"

#include "housekeeping/ErrorProtocol.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace nquarex::model {

namespace {

// Below this a log range or a depth interval counts as empty.
constexpr double kTiny = 1e-8;

bool validRockGroups(const std::shared_ptr<WellLogData::RockGroupTops>& tops)
{
    return tops && !tops->empty();
}

} // namespace

WellLogData::WellLogData() = default;
WellLogData::WellLogData(const WellLogData& other) = default;
WellLogData& WellLogData::operator=(const WellLogData& other) = default;
WellLogData::~WellLogData() = default;

double WellLogData::correctVshale(double x, VshaleCorrectionFunction function)
{
    if (x < 0)
        return 0.0;
    if (x > 1)
        return 1.0;
    switch (function) {
    case VSHALE_LARIONOV_OLDER:
        return 0.33 * (std::pow(2.0, 2.0 * x) - 1.0);
    case VSHALE_CLAVIER:
        return 1.7 - std::sqrt(3.38 - (x + 0.7) * (x + 0.7));
    case VSHALE_STIEBER:
        return x / (3.0 - 2.0 * x);
    case VSHALE_LARIONOV_TERTIARY:
        return 0.083 * (std::pow(2.0, 3.7 * x) - 1.0);
    default:
        return x;
    }
}

double WellLogData::correctVshaleInverse(double v, VshaleCorrectionFunction function)
{
    if (v < 0)
        return 0.0;
    if (v > 1)
        return 1.0;
    switch (function) {
    case VSHALE_LARIONOV_OLDER:
        return std::log2(v / 0.33 + 1.0) * 0.5;
    case VSHALE_CLAVIER:
        return std::sqrt(3.38 - (1.7 - v) * (1.7 - v)) - 0.7;
    case VSHALE_STIEBER:
        return 3.0 * v / (2.0 * v + 1.0);
    case VSHALE_LARIONOV_TERTIARY:
        return std::log2(v / 0.083 + 1.0) / 3.7;
    default:
        return v;
    }
}

double WellLogData::horizonTop(std::uint64_t horizon) const
{
    for (const auto& top : m_horizonTops) {
        if (top.second == horizon)
            return top.first;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double WellLogData::valueAt(double depth) const
{
    NQUAREX_CHECK(!m_logValues.empty());
    if (m_logValues.empty())
        return std::numeric_limits<double>::quiet_NaN();
    const auto below = m_logValues.lower_bound(depth);
    if (below == m_logValues.end())
        return std::prev(below)->second;
    if (below->first == depth || below == m_logValues.begin())
        return below->second;
    const auto above = std::prev(below);
    const double t = (depth - above->first) / (below->first - above->first);
    return (1.0 - t) * above->second + t * below->second;
}

double WellLogData::normalisedVshale(double logValue, double range) const
{
    return correctVshale((logValue - m_logMinimum) / range, m_correction);
}

double WellLogData::vshaleAt(double depth) const
{
    const double range = m_logMaximum - m_logMinimum;
    if (range < kTiny)
        return 0.0;
    return normalisedVshale(valueAt(depth), range);
}

double WellLogData::vshaleArea(double top, double bottom) const
{
    const double tvdRange = bottom - top;
    NQUAREX_CHECK(std::isfinite(tvdRange) && tvdRange >= 0);
    NQUAREX_CHECK(!m_logValues.empty());
    const double range = m_logMaximum - m_logMinimum;
    // Also refuses a depth interval that is no number and an empty log.
    if (range < kTiny || !(tvdRange >= kTiny) || m_logValues.empty())
        return 0.0;

    auto sample = m_logValues.lower_bound(top);
    if (sample == m_logValues.end())
        return normalisedVshale(std::prev(sample)->second, range) * tvdRange;

    double depth = top;
    double vshale = vshaleAt(top);
    double sum = 0.0;
    for (; sample != m_logValues.end() && sample->first <= bottom; ++sample) {
        const double next = normalisedVshale(sample->second, range);
        sum += (sample->first - depth) * (next + vshale) / 2.0;
        depth = sample->first;
        vshale = next;
    }
    if (sample == m_logValues.end())
        return sum + (bottom - depth) * vshale;
    return sum + (vshaleAt(bottom) + vshale) * (bottom - depth) / 2.0;
}

double WellLogData::vshaleMean(double top, double bottom) const
{
    if (top == bottom)
        return vshaleAt(top);
    const auto cached = m_vshaleMeanCache.find({top, bottom});
    if (cached != m_vshaleMeanCache.end())
        return cached->second;
    return vshaleArea(top, bottom) / (bottom - top);
}

void WellLogData::buildVshaleMeanCache()
{
    m_vshaleMeanCache.clear();
    std::vector<double> depths;
    for (const auto& top : m_horizonTops)
        depths.push_back(top.first);
    const double bottom = m_topBottom.second;
    if (depths.empty() || bottom > depths.back())
        depths.push_back(bottom);

    std::vector<double> areas;
    for (std::size_t i = 0; i + 1 < depths.size(); ++i)
        areas.push_back(vshaleArea(depths[i], depths[i + 1]));
    for (std::size_t k = 0; k < depths.size(); ++k) {
        double area = 0.0;
        for (std::size_t m = k + 1; m < depths.size(); ++m) {
            area += areas[m - 1];
            m_vshaleMeanCache[{depths[k], depths[m]}] = area / (depths[m] - depths[k]);
        }
    }
}

std::vector<std::pair<double, double>> WellLogData::rockGroupRanges(RockGroup group, double top, double bottom)
{
    std::vector<std::pair<double, double>> result;
    NQUAREX_CHECK_TEXT(validRockGroups(m_cachedRockGroupTops),
        "utilities::valid_pointer(m_cachedRockGroupTops) && !m_cachedRockGroupTops->empty()");
    const double range = bottom - top;
    if (!validRockGroups(m_cachedRockGroupTops) || !(range >= kTiny))
        return result;
    const RockGroupTops& tops = *m_cachedRockGroupTops;

    // The entry in force at the top of the interval.
    auto entry = tops.lower_bound(top);
    if (entry != tops.begin() && (entry == tops.end() || entry->first > top))
        --entry;
    for (; entry != tops.end() && (entry == tops.begin() || entry->first < bottom); ++entry) {
        if (entry->second != group)
            continue;
        const auto next = std::next(entry);
        const double start = entry == tops.begin() ? 0.0 : std::max(0.0, (entry->first - top) / range);
        const double end = next == tops.end() ? 1.0 : (std::min(bottom, next->first) - top) / range;
        NQUAREX_CHECK(start < end);
        result.emplace_back(start, end);
    }
    return result;
}

double WellLogData::rockGroupRatio(RockGroup group, double top, double bottom) const
{
    if (top >= bottom)
        return 0.0;
    NQUAREX_CHECK_TEXT(validRockGroups(m_cachedRockGroupTops),
        "utilities::valid_pointer(m_cachedRockGroupTops) && !m_cachedRockGroupTops->empty()");
    if (!validRockGroups(m_cachedRockGroupTops))
        return 0.0;
    const RockGroupTops& tops = *m_cachedRockGroupTops;

    double sum = 0.0;
    auto entry = tops.lower_bound(top);
    if (entry == tops.begin()) {
        // Above the first entry its group reaches up without limit.
        if (entry->second == group)
            sum += std::max(0.0, std::min(bottom, entry->first) - top);
    } else {
        --entry;
    }
    for (; entry != tops.end() && bottom > entry->first; ++entry) {
        if (entry->second != group)
            continue;
        const auto next = std::next(entry);
        const double nextDepth = next == tops.end() ? bottom : next->first;
        sum += std::min(bottom, nextDepth) - std::max(top, entry->first);
    }
    const double ratio = sum / (bottom - top);
    NQUAREX_CHECK(0 <= ratio && ratio <= 1);
    return ratio;
}

} // namespace nquarex::model
