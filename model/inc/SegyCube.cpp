#include "model/inc/SegyCube.h"

#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"
#include "model/inc/SegyCubeLoader.h"
#include "utilities/Colormap.h"

#include <QDir>
#include <QImage>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace nquarex::model {

const std::string SegyCube::m_zgy_externalType = "ZGYInternal";
const std::string SegyCube::m_zgy_internalType = "ZGY";
std::atomic_flag SegyCube::m_bLocked = ATOMIC_FLAG_INIT;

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
    , m_loader(other.m_loader)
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

bool SegyCube::supportsInlines() const
{
    return m_inMemory || (m_loader ? m_loader->supportsInlines() : m_info.CubeIndexed());
}

bool SegyCube::supportsXlines() const
{
    return m_inMemory || (m_loader ? m_loader->supportsXlines() : m_info.CubeIndexed());
}

bool SegyCube::supportsTimeSlices() const
{
    return m_inMemory || (m_loader ? m_loader->supportsTimeSlices() : m_info.CubeIndexed());
}

bool SegyCube::supportsVolumes() const
{
    return m_inMemory || (m_loader ? m_loader->supportsVolumes() : m_info.CubeIndexed());
}

void SegyCube::setSegyFileInfo(const SegyFileInfo& info)
{
    m_info = info;
}

void SegyCube::setFileName(const QString& name)
{
    m_info.SetFileName(name);
    if (name.isEmpty()) {
        m_info.clearConfigFileName();
        return;
    }
    if (isZGY())
        return;
    m_info.setupSegyValues();
    if (m_info.readConfigurationFile(true)) {
        if (m_info.m_dBase > m_info.m_nTop) {
            m_info.m_nTop = -m_info.m_nTop;
            m_info.m_dBase = -m_info.m_dBase;
        }
        return;
    }
    m_info.setupSegyValues();
    m_info.m_dBase = -m_info.m_dBase;
}

void SegyCube::resetFileLocation(Model& model)
{
    const QString file = m_info.FileName();
    const QString folder = QFileInfo(file).absolutePath();
    const QString work = model.workingDirectory();
    if (folder == work)
        return;
    const QString moved = work + QLatin1Char('/') + QFileInfo(file).fileName();
    if (!QFileInfo::exists(moved))
        return;
    const auto configBeside = [](const QString& path) {
        const QFileInfo info(path);
        return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".rkxSegyCfg");
    };
    if (!QFileInfo::exists(configBeside(moved)) && QFileInfo::exists(configBeside(file))) {
        m_info.SetFileName(moved);
        m_info.writeConfigurationFile();
    }
    m_info.SetFileName(moved);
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

const BoundingBox<double>& SegyCube::bounding_box() const
{
    double minX = 0, minY = 0, minZ = 0, maxX = 0, maxY = 0, maxZ = 0;
    if (m_info.calculateCubeBoundingRect(minX, minY, minZ, maxX, maxY, maxZ)) {
        m_worldBox = BoundingBox<double>();
        m_worldBox.expandBy(Point3<double>(minX, minY, minZ));
        m_worldBox.expandBy(Point3<double>(maxX, maxY, maxZ));
    }
    return m_worldBox;
}

bool SegyCube::world_positions(Point3<double>& p0, Point3<double>& p1, Point3<double>& p2, Point3<double>& p3) const
{
    double c[9] = {};
    if (!m_info.calculateCubeWorldPosition(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]))
        return false;
    p0 = Point3<double>(c[0], c[1], c[2]);
    p1 = Point3<double>(c[3], c[4], c[5]);
    p2 = Point3<double>(c[6], c[7], c[8]);
    p3 = p2 + (p1 - p0);
    return true;
}

double SegyCube::idealUpsampleInterval() const
{
    if (!m_info.validActiveSurvey() || (m_info.m_inlines.empty() && m_info.m_xlines.empty()))
        return 0.0;
    const rkSurveyCoordinates& survey = m_info.activeSurvey();
    const double dx = survey.Three().x - survey.Two().x;
    const double dy = survey.Three().y - survey.Two().y;
    if (std::fabs(dx) <= 1e-6 && std::fabs(dy) <= 1e-6)
        return 0.0;
    return std::sqrt(dx * dx + dy * dy) / double(m_info.m_inlines.size() + m_info.m_xlines.size());
}

void SegyCube::setTopPosition(Model&, double top, bool)
{
    const double shift = top - m_info.m_nTop;
    m_info.m_nTop += shift;
    m_info.m_dBase += shift;
    if (attributes() && attributes()->registry_or_null())
        set_object_attribute(AttributeName::HEIGHT, float(top));
}

bool SegyCube::loadSeismicIntoMemory(std::shared_ptr<SegyCube> cube, bool useFloatData)
{
    if (!cube || m_bLocked.test_and_set())
        return false;
    bool result = false;
    try {
        if (cube->m_loader) {
            cube->m_memoryCube.setUseFloatData(useFloatData);
            result = cube->m_loader->readCubeIntoMemory(cube.get());
        } else if (cube->m_info.CubeIndexed()) {
            cube->m_memoryCube.setUseFloatData(useFloatData);
            result = cube->m_info.ReadCubeIntoMemory(cube->m_memoryCube);
        } else {
            std::cerr << "SegyCube::loadSeismicIntoMemory cube is not indexed" << std::endl;
        }
    } catch (...) {
        std::cerr << "SegyCube::loadSeismicIntoMemory exception" << std::endl;
        result = false;
    }
    m_bLocked.clear();
    return result;
}

bool SegyCube::createSampledVolume(std::uint64_t ni, std::uint64_t nj, std::uint64_t nk, unsigned char* buffer) const
{
    if (m_inMemory && buffer)
        return m_memoryCube.createSampledVolume(ni, nj, nk, buffer);
    return m_info.ReadSampledVolume(ni, nj, nk, buffer);
}

bool SegyCube::createSampledVolume()
{
    if (!m_inMemory)
        return false;
    std::vector<std::uint8_t> buffer(std::size_t(256) * 256 * 256);
    m_memoryCube.createSampledVolume(256, 256, 256, buffer.data());
    return true;
}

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

void SegyCube::resetTimeDepth(Model&, bool inTime)
{
    updateTimeDepth(inTime);
}

void SegyCube::setDefaultColorMap(Model&, std::shared_ptr<utilities::Colormap> colours)
{
    m_colourMap = std::move(colours);
}

// Slice images -------------------------------------------------------------

QImage* SegyCube::create_image(geo::SegySlice::SliceType type, int index, Point3<double>& p0, Point3<double>& p1,
    Point3<double>& p2, Point3<double>& p3, QString& name, QVector<double>& traceNumbers,
    QVector<QPointF>& tracePositions, QVector<double>&, double angle)
{
    using geo::SegySlice;
    QImage* image = nullptr;
    switch (type) {
    case SegySlice::IN_LINE:
    case SegySlice::X_LINE: {
        const bool crossline = type == SegySlice::X_LINE;
        if (index < 0 || index >= (crossline ? crosslines() : inlines()))
            return nullptr;
        name = QString::fromLatin1(crossline ? "xline_%1" : "inline_%1")
                   .arg(crossline ? crossline_index(index) : inline_index(index));
        if (m_inMemory)
            image = crossline ? m_info.readXLineFromMemory(m_memoryCube, index)
                              : m_info.readInLineFromMemory(m_memoryCube, index);
        else if (m_loader)
            image = m_loader->readSlice(this, type, index);
        else
            image = m_info.CreateImageFromLineNumber(index, crossline);
        break;
    }
    case SegySlice::TIME_SLICE:
        if (m_inMemory)
            image = m_info.readTimeSliceFromMemory(m_memoryCube, index);
        else if (m_loader)
            image = m_loader->readSlice(this, type, index);
        else
            image = m_info.CreateImageFromTimeSlice(index);
        if (image) {
            name = QString::fromLatin1(m_info.m_bInDepth ? "depth_slice_%1" : "time_slice_%1")
                       .arg(timeslice_val(index), 0, 'g');
        }
        break;
    case SegySlice::STRAIGHT_LINE:
        name = QStringLiteral("line_strike_%1").arg(angle, 0, 'g');
        if (m_inMemory)
            image = m_info.readStraightLineFromMemory(m_memoryCube, p0.x(), p0.y(), p1.x(), p1.y());
        break;
    case SegySlice::OBLIQUE_LINE:
        name = QStringLiteral("line");
        if (m_inMemory)
            image = m_info.readObliqueLineFromMemory(m_memoryCube, p0.x(), p0.y(), p1.x(), p1.y(), 45);
        break;
    default:
        break;
    }
    if (!image)
        return nullptr;

    if (type == SegySlice::TIME_SLICE) {
        const auto& corners = m_info.m_sliceCorners;
        const auto corner = [&corners](std::size_t i) {
            return i < corners.size() ? Point3<double>(corners[i].x(), corners[i].y(), corners[i].z())
                                      : Point3<double>();
        };
        p0 = corner(0);
        p1 = corner(1);
        p3 = corner(2);
        p2 = corner(3);
        return image;
    }
    const auto& traces = m_info.m_positionPoints;
    const std::size_t n = traces.size();
    if (n > 0) {
        const double topZ = m_info.m_nTop;
        const double baseZ = m_info.m_dBase;
        p0 = Point3<double>(traces.front().x(), traces.front().y(), topZ);
        p1 = Point3<double>(traces.back().x(), traces.back().y(), topZ);
        p2 = Point3<double>(traces.front().x(), traces.front().y(), baseZ);
        p3 = Point3<double>(traces.back().x(), traces.back().y(), baseZ);
    }
    const bool numbered = m_info.m_positionTraceNumbers.size() == n;
    for (std::size_t i = 0; i < n; ++i) {
        tracePositions.append(QPointF(traces[i].x(), traces[i].y()));
        traceNumbers.append(numbered ? m_info.m_positionTraceNumbers[i] : double(i));
    }
    return image;
}

void SegyCube::setSegYInfoForSlice(geo::SegySlice::SliceType type, int index)
{
    using geo::SegySlice;
    if (!m_info.validActiveSurvey())
        return;
    m_info.m_positionPoints.clear();
    m_info.m_sliceCorners.clear();
    m_info.m_positionTraceNumbers.clear();
    m_info.m_positionCdpNumbers.clear();
    if (m_info.m_inlines.empty() || m_info.m_xlines.empty())
        return;
    const rkSurveyCoordinates& survey = m_info.activeSurvey();
    const auto world = [&survey](double inlineNumber, double crosslineNumber, double z) {
        gdfVertex v(inlineNumber, crosslineNumber, 0.0);
        survey.Survey2World(v);
        return gdfVertex(v.x(), v.y(), z);
    };
    const double i0 = m_info.m_inlines.front();
    const double i1 = m_info.m_inlines.back();
    const double j0 = m_info.m_xlines.front();
    const double j1 = m_info.m_xlines.back();
    switch (type) {
    case SegySlice::IN_LINE:
        m_info.m_positionPoints.push_back(world(inline_index(index), j0, 0.0));
        m_info.m_positionPoints.push_back(world(inline_index(index), j1, 0.0));
        break;
    case SegySlice::X_LINE:
        m_info.m_positionPoints.push_back(world(i0, crossline_index(index), 0.0));
        m_info.m_positionPoints.push_back(world(i1, crossline_index(index), 0.0));
        break;
    case SegySlice::TIME_SLICE: {
        const double z = m_info.m_nTop - index * m_info.m_nTimePerSample;
        m_info.m_sliceCorners.push_back(world(i0, j0, z));
        m_info.m_sliceCorners.push_back(world(i1, j0, z));
        m_info.m_sliceCorners.push_back(world(i1, j1, z));
        m_info.m_sliceCorners.push_back(world(i0, j1, z));
        break;
    }
    default:
        break;
    }
}

} // namespace nquarex::model
