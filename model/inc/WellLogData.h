#pragma once

#include "model/inc/AttributeValues.h"
#include "model/inc/GeoId.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace nquarex::model {

// How a normalised log value x (clipped to [0, 1]) becomes a shale volume
// fraction.
enum VshaleCorrectionFunction : int
{
    VSHALE_LINEAR = 0,
    VSHALE_LARIONOV_OLDER = 1,
    VSHALE_CLAVIER = 2,
    VSHALE_STIEBER = 3,
    VSHALE_LARIONOV_TERTIARY = 4
};

// The data of one well that fault-seal analysis reads: a log sampled along
// depth from which the shale volume fraction (Vshale) is derived, the depths
// at which horizons are met, and the rock group of each depth interval.
// Depths grow downwards. A plain value filled by its user; copies share the
// shared members. The mean cache is not kept up to date by itself: rebuild
// it after the log, the tops, the bottom, the range or the correction change.
class WellLogData
{
public:
    using RockGroupTops = std::map<double, RockGroup>;

    WellLogData();
    WellLogData(const WellLogData& other);
    WellLogData& operator=(const WellLogData& other);
    ~WellLogData();

    // 0 below 0, 1 above 1, else the correction of x.
    static double correctVshale(double x, VshaleCorrectionFunction function);
    // 0 below 0, 1 above 1, else the normalised log value of Vshale v.
    static double correctVshaleInverse(double v, VshaleCorrectionFunction function);

    bool hasLog() const { return !m_logValues.empty(); }
    // The depth of the first top of that horizon; NaN when it has none.
    double horizonTop(std::uint64_t horizon) const;
    // The log at a depth: linear between samples, held constant above the
    // first and below the last. An empty log is a failed check and gives NaN.
    double valueAt(double depth) const;
    // Vshale at a depth; 0 when the log range is empty.
    double vshaleAt(double depth) const;
    // The depth integral of Vshale from top down to bottom (trapezoids
    // between samples, the last Vshale held below the last sample).
    double vshaleArea(double top, double bottom) const;
    // The mean Vshale between two depths, from the cache when it holds the
    // pair.
    double vshaleMean(double top, double bottom) const;
    // Precomputes the mean between every two horizon depths (and the bottom).
    void buildVshaleMeanCache();
    // The parts of [top, bottom] that the group occupies, as (start, end)
    // fractions of the interval; the first group reaches up without limit
    // and the last down without limit.
    std::vector<std::pair<double, double>> rockGroupRanges(RockGroup group, double top, double bottom);
    // The fraction of [top, bottom] that the group occupies.
    double rockGroupRatio(RockGroup group, double top, double bottom) const;

    // Carried for the code that fills and reads the object.
    GeoId m_id;
    QString m_wellName;
    QString m_logName;
    std::array<double, 3> m_userValues {{0.0, 0.0, 0.0}};
    std::shared_ptr<void> m_userData;
    std::pair<double, double> m_userRange {0.0, 0.0};

    // Horizon identifiers by the depth at which the well meets them.
    std::map<double, std::uint64_t> m_horizonTops;
    // Log samples by depth.
    std::map<double, double> m_logValues;
    // The second value is the bottom depth that closes the last interval.
    std::pair<double, double> m_topBottom {0.0, 0.0};
    // The log values of clean rock and of pure shale.
    double m_logMinimum = 0.0;
    double m_logMaximum = 1.0;
    VshaleCorrectionFunction m_correction = VSHALE_LINEAR;
    // The rock group from each depth down to the next entry.
    std::shared_ptr<RockGroupTops> m_cachedRockGroupTops;

private:
    double normalisedVshale(double logValue, double range) const;

    std::map<std::pair<double, double>, double> m_vshaleMeanCache;
};

} // namespace nquarex::model
