#include "model/inc/SegyCube.h"

#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "utilities/Colormap.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model {

const std::string SegyCube::m_zgy_externalType = "ZGYInternal";
const std::string SegyCube::m_zgy_internalType = "ZGY";

namespace {

const std::string kSegyFile = "Segy File";
const std::string kOpenWorks = "OpenWorks";

// The index of the entry at or before v in list order, for rising and
// falling numbering alike; -1 for an empty list.
template<class T>
int indexAtOrBefore(const std::vector<T>& list, T v)
{
    if (list.empty())
        return -1;
    T prev = list.front();
    for (std::size_t i = 1; i < list.size(); ++i) {
        const T cur = list[i];
        if (v == prev)
            return int(i - 1);
        if (prev < cur && (v < prev || (prev < v && v < cur)))
            return int(i - 1);
        if (prev > cur && (v > prev || (cur < v && v < prev)))
            return int(i - 1);
        prev = cur;
    }
    return int(list.size()) - 1;
}

// Nine stops from red through white to blue at the given values.
std::shared_ptr<utilities::Colormap> redWhiteBlue(const double (&values)[9])
{
    static const int kRamp[9][3] = {{255, 0, 0}, {255, 63, 63}, {255, 127, 127}, {255, 191, 191},
        {255, 255, 255}, {191, 191, 255}, {127, 127, 255}, {63, 63, 255}, {0, 0, 255}};
    auto colours = std::make_shared<utilities::Colormap>();
    for (int i = 0; i < 9; ++i)
        colours->insert(values[i], QColor(kRamp[i][0], kRamp[i][1], kRamp[i][2], 255));
    return colours;
}

} // namespace

SegyCube::SegyCube() = default;

SegyCube::SegyCube(const SegyFileInfo& info)
    : m_info(info)
{
}

SegyCube::SegyCube(const SegyCube& other)
    : QObject()
    , Set(other)
    , m_info(other.m_info)
{
}

SegyCube::~SegyCube() = default;

// Kind ---------------------------------------------------------------------

std::string SegyCube::type() const
{
    std::string text;
    if (attributes() && attributes()->registry_or_null() && object_attribute(AttributeName::TYPE, text))
        return text;
    return kSegyFile;
}

void SegyCube::setType(const std::string& type)
{
    if (attributes() && attributes()->registry_or_null())
        set_object_attribute(AttributeName::TYPE, type);
}

void SegyCube::setIsZGYType(bool internal)
{
    setType(internal ? m_zgy_internalType : m_zgy_externalType);
}

bool SegyCube::isZGY() const
{
    const std::string kind = type();
    return kind == m_zgy_externalType || kind == m_zgy_internalType;
}

bool SegyCube::isZGYStoredInternally() const
{
    return type() == m_zgy_internalType;
}

bool SegyCube::fromOpenWorks() const
{
    return type() == kOpenWorks;
}

void SegyCube::setSegyFileInfo(const SegyFileInfo& info)
{
    m_info = info;
}

// Numbering ----------------------------------------------------------------

int SegyCube::inline_index(int i) const
{
    return i >= 0 && i < inlines() ? m_info.m_inlines[std::size_t(i)] : i;
}

int SegyCube::crossline_index(int i) const
{
    return i >= 0 && i < crosslines() ? m_info.m_xlines[std::size_t(i)] : i;
}

double SegyCube::timeslice_val(int i) const
{
    return i >= 0 && i < timeslices() ? m_info.m_timeSlices[std::size_t(i)] : double(i);
}

int SegyCube::inlineIndexFromVal(int number) const
{
    return indexAtOrBefore(m_info.m_inlines, number);
}

int SegyCube::crosslineIndexFromVal(int number) const
{
    return indexAtOrBefore(m_info.m_xlines, number);
}

int SegyCube::timesliceIndexFromVal(double value) const
{
    return indexAtOrBefore(m_info.m_timeSlices, value);
}

// Geometry and memory ------------------------------------------------------

bool SegyCube::cubeSize(std::uint64_t& ni, std::uint64_t& nj, std::uint64_t& nk) const
{
    if (!m_inMemory)
        return false;
    ni = std::uint64_t(m_memoryCube.m_nISize);
    nj = std::uint64_t(m_memoryCube.m_nJSize);
    nk = std::uint64_t(m_memoryCube.m_nKSize);
    return true;
}

// Colours ------------------------------------------------------------------

std::shared_ptr<utilities::Colormap> SegyCube::colorMap()
{
    return m_colourMap ? m_colourMap : defaultColorMap();
}

std::shared_ptr<utilities::Colormap> SegyCube::defaultColorMap()
{
    double p10 = 0.0;
    double p50 = 0.0;
    double p90 = 0.0;
    pRange(p10, p50, p90);
    if (p10 < p90) {
        const double low = p50 - p10;
        const double high = p90 - p50;
        const double values[9] = {p10, p10 + 0.25 * low, p10 + 0.5 * low, p10 + 0.75 * low, p50,
            p90 - 0.75 * high, p90 - 0.5 * high, p90 - 0.25 * high, p90};
        return redWhiteBlue(values);
    }
    double lo = m_info.m_dMin;
    double hi = m_info.m_dMax;
    // A range that straddles zero with neither side more than twice the
    // other is centred on zero, so that white marks zero.
    if (lo < 0.0 && hi > 0.0 && -0.5 * lo < hi && hi < -2.0 * lo) {
        if (std::fabs(hi) > std::fabs(lo))
            lo = -hi;
        else
            hi = -lo;
    }
    const double w = hi - lo;
    const double values[9] = {lo, lo + w / 8, lo + w / 4, lo + 3 * w / 8, lo + w / 2, hi - 3 * w / 8, hi - w / 4,
        hi - w / 8, hi};
    return redWhiteBlue(values);
}

std::shared_ptr<utilities::Colormap> SegyCube::createDefaultColorMap(Model&)
{
    return defaultColorMap();
}

std::shared_ptr<utilities::Colormap> SegyCube::defaultVolumeColorMap()
{
    auto colours = m_colourMap ? std::make_shared<utilities::Colormap>(*m_colourMap) : defaultColorMap();
    colours->setTransparentCenter();
    return colours;
}

bool SegyCube::attributeRange(double& min, double& max) const
{
    min = m_info.m_dMin;
    max = m_info.m_dMax;
    return max > min;
}

bool SegyCube::pRange(double& p10, double& p50, double& p90) const
{
    p10 = m_info.m_dP10;
    p50 = m_info.m_dP50;
    p90 = m_info.m_dP90;
    return true;
}

// Time and depth -----------------------------------------------------------

void SegyCube::setInTime(bool inTime)
{
    ModelEntity::setInTime(inTime);
}

bool SegyCube::inTime() const
{
    return ModelEntity::inTime();
}

void SegyCube::updateTimeDepth(bool inTime)
{
    setInTime(inTime);
    m_info.m_bInDepth = !inTime;
}

} // namespace nquarex::model
