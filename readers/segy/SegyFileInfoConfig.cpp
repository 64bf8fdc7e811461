// The per-file configuration of a SEG-Y cube, the default settings and the
// settings taken from the binary header or from an image record.

#include "readers/segy/SegyFileInfo.h"

#include "readers/segy/SegyBinaryHeader.h"

#include "readers/segy/SegySamples.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkUnits.h"
#include "base/qt/images/SegyInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

const char* const kFirstLine = "Quarex seismic configuration file";
const char* const kSuffix = ".rkxSegyCfg";
constexpr int kVersion = 2014;
constexpr int kOldestIndexedVersion = 2013;

// The keys in the order the writer emits them; the reader accepts any order.
const char* const kKeys[] = {"Version", "type", "Filename", "xy_Type", "cdp_type", "trace_type", "line_byte",
    "trace_byte", "trace_num_byte", "line_num", "x_byte", "y_byte", "cdp_byte", "scaler_byte", "units_byte",
    "force_header_units", "ignore_scaler_units", "reverse_scaler_units", "xy_units", "in_depth",
    "depth_units", "depth_direction", "ignore_trace_numbers", "reverse_header", "reverse_data",
    "samples_per_trace", "header_size", "trace_header_size", "time_per_sample", "start_trace_num",
    "read_from", "read_to", "colours_used", "base_colour", "mid_colour", "top_colour", "min_range",
    "max_range", "valid_cdps", "valid_xys", "coordinate_type", "Format", "top", "base", "start", "end",
    "trace_interval", "sample_interval", "min", "max", "p10", "p50", "p90", "surveyOne", "surveyTwo",
    "surveyThree", "existing_survey_name", "constantXlineLengths", "contiguousXlineNumbers",
    "nullTracesExist", "inlines", "xlines", "minLineNum", "minTraceNum", "lineInterval", "traceInterval",
    "iWidth", "jWidth", "tracePositions"};

int keyOrder(const std::string& key)
{
    static const std::map<std::string, int> order = [] {
        std::map<std::string, int> m;
        int i = 0;
        for (const char* k : kKeys)
            m[k] = i++;
        return m;
    }();
    const auto it = order.find(key);
    return it == order.end() ? -1 : it->second;
}

unsigned long packColour(const QColor& c)
{
    return static_cast<unsigned long>(c.red()) + 256UL * static_cast<unsigned long>(c.green())
        + 65536UL * static_cast<unsigned long>(c.blue()) + 4278190080UL;
}

QColor unpackColour(unsigned long v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Writes a number list 11 values to a line, each value followed by a space
// except the 11th of a line, which ends it; one more line end closes the list.
template<class Values>
void writeList(std::ofstream& out, const Values& values, long& written)
{
    for (const auto& v : values) {
        out << v;
        ++written;
        out << (written % 11 == 0 ? '\n' : ' ');
    }
}

QString configPath(const QString& folder, const QString& besideSegy)
{
    return folder + QLatin1Char('/') + QFileInfo(besideSegy).baseName() + QLatin1String(kSuffix);
}

} // namespace

void SegyFileInfo::SetInternalDefaults()
{
    m_nCoordinateType = 1;
    m_nTop = 0.0;
    m_dBase = 0.0;
    m_start.x() = m_start.y() = 0.0;
    m_end.x() = m_end.y() = 0.0;
    m_nStartTraceNum = 0;
    m_nReadFrom = 0;
    m_nReadTo = 0;
    m_nTotalTraces = 0;
    m_nFirstTrace = 0;
    m_nTracesInRange = 0;
    m_bReadAll = false;
    m_bReadSelected = false;
    m_nInlineIndex = -1;
    m_nXlineIndex = -1;
    m_nTimeSliceIndex = -1;
    m_lineFirstTraces.clear();
    m_lineLastTraces.clear();
    m_lineTraceCounts.clear();
    m_lineOffsets.clear();
    m_inlines.clear();
    m_xlines.clear();
    m_timeSlices.clear();
    m_sliceCorners.clear();
    m_bConstantXlineLengths = true;
    m_bContiguousXlineNumbers = true;
    m_nLongestLine = 0;
    m_bCubeIndexed = false;
    m_surveyOne.clear();
    m_surveyTwo.clear();
    m_surveyThree.clear();
    m_nCurrentTrace = 0;
    m_bUsingExistingSurvey = false;
    m_bUsingCorrectedSurvey = false;
    m_bConfigurationFileNeedsUpdated = false;
    m_nMinLineNum = 0;
    m_nMinTraceNum = 0;
    m_nLineNumStep = 1;
    m_nTraceNumStep = 1;
    m_dataAttributeType = QStringLiteral("Amplitude");
    m_summaryText.clear();
    m_nShotPointType = 0;
}

void SegyFileInfo::SetDefaults()
{
    SetInternalDefaults();
    m_fileName.clear();
    m_baseFileName.clear();
    m_nOriginalFormat = 10;
    m_nDataFormat = 10;
    m_nSegyColours = 256;
    m_baseColour = QColor(Qt::blue);
    m_midColour = QColor(Qt::white);
    m_topColour = QColor(Qt::red);
    m_dMinRange = m_dMaxRange = 0.0;
    m_dP10 = m_dP50 = m_dP90 = 0.0;
    m_bReverseHeader = false;
    m_bReverseData = false;
    m_nNumTraces = 0;
    m_nSamplesPerTrace = 0;
    m_nCdpType = 0;
    m_nTraceType = 0;
    m_nType = 0;
    m_nXYUnits = 0;
    m_nLineNum = 0;
    m_nXYType = -1;
    // The image is released rather than only forgotten.
    delete m_pImage;
    m_pImage = nullptr;
    m_bForceHeaderUnits = false;
    m_bIgnoreScalarUnits = false;
    m_bInDepth = false;
    m_bValidXYs = false;
    m_bValidCdps = false;
    m_bValidTraceNumbers = false;
    m_bIgnoreTraceNumbers = false;
    m_bReverseScalarUnits = true;
    m_bNullTracesExist = false;
    m_bCreateWatermark = false;
    m_bIsZGY = false;
    m_dMin = m_dMax = rkSurveyPoint::UNSET;
    m_nTraceInterval = 1;
    m_nSampleInterval = 1;
    m_nHeaderSize = 3600;
    m_nTraceHeaderSize = 240;
    m_nTimePerSample = 4.0;
    m_bVerbose = true;
    m_nLineByte = 9;
    m_nTraceByte = 21;
    m_nTraceNumByte = 1;
    m_nXByte = 73;
    m_nYByte = 77;
    m_nCdpByte = 21;
    m_nScalarByte = 71;
    m_nUnitsByte = 89;
    m_nDepthUnits = 1;
    m_nDepthDirection = 128;
    m_dataAttributeType = QStringLiteral("Amplitude");
    m_summaryText.clear();
}

bool SegyFileInfo::segyFileExists() const
{
    return QFile::exists(m_fileName);
}

bool SegyFileInfo::filesExist() const
{
    return QFile::exists(m_fileName) && QFile::exists(m_configFileName);
}

bool SegyFileInfo::configurationFileExists()
{
    return readConfigurationFile(false);
}

bool SegyFileInfo::readConfigurationFile(bool read)
{
    if (m_fileName.isEmpty())
        return false;
    QString beside = m_fileName;
    rkStrUtils::removeFilenameExtension(beside, nullptr);
    beside += QLatin1String(kSuffix);
    const QString candidates[3]
        = {beside, configPath(QDir::homePath(), beside), configPath(QDir::tempPath(), beside)};
    for (const QString& path : candidates) {
        std::ifstream in(path.toLocal8Bit().constData(), std::ios::in | std::ios::binary);
        if (!in.is_open())
            continue;
        m_configFileName = path;
        if (read)
            readConfiguration(in);
        return true;
    }
    return false;
}

bool SegyFileInfo::readConfiguration(std::ifstream& in)
{
    m_inlines.clear();
    m_xlines.clear();
    m_timeSlices.clear();
    m_bCubeIndexed = false;
    m_bNullTracesExist = true;
    m_tracePositions.clear();
    const int keptType = m_nType, keptXYType = m_nXYType, keptCdpType = m_nCdpType,
              keptTraceType = m_nTraceType;
    const int keptLineByte = m_nLineByte, keptTraceByte = m_nTraceByte, keptTraceNumByte = m_nTraceNumByte;

    int version = 0;
    long long iWidth = 0, jWidth = 0;
    bool indexComplete = true;
    bool depthDirectionPending = false;
    const int depthDirectionOrder = keyOrder("depth_direction");
    int emptyLines = 0;
    std::string line;

    // Numbers of a list follow the key line, across line ends. Only values
    // that are really there are kept, so a count that the file does not hold
    // never reserves memory.
    const auto readInts = [&in](long long count, std::vector<int>& values) {
        for (long long i = 0; i < count; ++i) {
            int v;
            if (!(in >> v)) {
                in.clear();
                return false;
            }
            values.push_back(v);
        }
        return true;
    };

    while (true) {
        rkStrUtils::getLine(in, line);
        if (line.empty()) {
            if (!in.good() || ++emptyLines >= 10)
                break;
            continue;
        }
        emptyLines = 0;
        if (line[0] == '#')
            continue;
        if (line == "End")
            break;

        std::istringstream values(line);
        std::string key;
        values >> key;
        const int order = keyOrder(key);
        if (depthDirectionPending && (order < 0 || order > depthDirectionOrder)) {
            if (m_nDepthDirection == 0)
                m_nDepthDirection = 64;
            else if (m_nDepthDirection == 1)
                m_nDepthDirection = 128;
            depthDirectionPending = false;
        }
        const auto readInt = [&values](int& field) {
            int v;
            if (values >> v)
                field = v;
        };
        const auto readUnsigned = [&values](unsigned& field) {
            long long v;
            if ((values >> v) && v >= 0 && v <= 0xFFFFFFFFLL)
                field = unsigned(v);
        };
        const auto readBool = [&values](bool& field) {
            int v;
            if (values >> v)
                field = v != 0;
        };
        const auto readDouble = [&values](double& field) {
            double v;
            if (values >> v)
                field = v;
        };
        const auto readColour = [&values](QColor& field) {
            unsigned long long v;
            if (values >> v)
                field = unpackColour(static_cast<unsigned long>(v & 0xFFFFFFFFULL));
        };
        const auto readVertex = [&values](gdfVertex& field) {
            gdfVertex v;
            if (values >> v)
                field = v;
        };
        const auto readSurveyPoint = [&values](rkSurveyPoint& field) {
            double a, b, c, d;
            if (values >> a >> b >> c >> d) {
                field.inlineNumber = a;
                field.xlineNumber = b;
                field.x = c;
                field.y = d;
            }
        };

        if (key == "Version") {
            readInt(version);
        } else if (key == "type") {
            readInt(m_nType);
            if (m_nType != 2) {
                m_nType = keptType;
                m_nXYType = keptXYType;
                m_nCdpType = keptCdpType;
                m_nTraceType = keptTraceType;
                m_nLineByte = keptLineByte;
                m_nTraceByte = keptTraceByte;
                m_nTraceNumByte = keptTraceNumByte;
                return false;
            }
        } else if (key == "xy_Type") {
            readInt(m_nXYType);
        } else if (key == "cdp_type") {
            readInt(m_nCdpType);
        } else if (key == "trace_type") {
            readInt(m_nTraceType);
        } else if (key == "line_byte") {
            readInt(m_nLineByte);
        } else if (key == "trace_byte") {
            readInt(m_nTraceByte);
        } else if (key == "trace_num_byte") {
            readInt(m_nTraceNumByte);
        } else if (key == "line_num") {
            readInt(m_nLineNum);
        } else if (key == "x_byte") {
            readInt(m_nXByte);
        } else if (key == "y_byte") {
            readInt(m_nYByte);
        } else if (key == "cdp_byte") {
            readInt(m_nCdpByte);
        } else if (key == "scaler_byte") {
            readInt(m_nScalarByte);
        } else if (key == "units_byte") {
            readInt(m_nUnitsByte);
        } else if (key == "force_header_units") {
            readBool(m_bForceHeaderUnits);
        } else if (key == "ignore_scaler_units") {
            readBool(m_bIgnoreScalarUnits);
        } else if (key == "reverse_scaler_units") {
            readBool(m_bReverseScalarUnits);
        } else if (key == "xy_units") {
            readInt(m_nXYUnits);
        } else if (key == "in_depth") {
            readBool(m_bInDepth);
        } else if (key == "depth_units") {
            readInt(m_nDepthUnits);
        } else if (key == "depth_direction") {
            readInt(m_nDepthDirection);
            depthDirectionPending = true;
        } else if (key == "ignore_trace_numbers") {
            readBool(m_bIgnoreTraceNumbers);
        } else if (key == "reverse_header") {
            readBool(m_bReverseHeader);
        } else if (key == "reverse_data") {
            readBool(m_bReverseData);
        } else if (key == "samples_per_trace") {
            readInt(m_nSamplesPerTrace);
        } else if (key == "header_size") {
            readUnsigned(m_nHeaderSize);
        } else if (key == "trace_header_size") {
            readUnsigned(m_nTraceHeaderSize);
        } else if (key == "time_per_sample") {
            readDouble(m_nTimePerSample);
        } else if (key == "start_trace_num") {
            readInt(m_nStartTraceNum);
        } else if (key == "read_from") {
            readInt(m_nReadFrom);
        } else if (key == "read_to") {
            readInt(m_nReadTo);
        } else if (key == "colours_used") {
            readInt(m_nSegyColours);
        } else if (key == "base_colour") {
            readColour(m_baseColour);
        } else if (key == "mid_colour") {
            readColour(m_midColour);
        } else if (key == "top_colour") {
            readColour(m_topColour);
        } else if (key == "min_range") {
            readDouble(m_dMinRange);
        } else if (key == "max_range") {
            readDouble(m_dMaxRange);
        } else if (key == "valid_cdps") {
            readBool(m_bValidCdps);
        } else if (key == "valid_xys") {
            readBool(m_bValidXYs);
        } else if (key == "coordinate_type") {
            readInt(m_nCoordinateType);
        } else if (key == "Format") {
            int format;
            if (values >> format)
                m_nOriginalFormat = m_nDataFormat = format;
        } else if (key == "top") {
            readDouble(m_nTop);
        } else if (key == "base") {
            readDouble(m_dBase);
        } else if (key == "start") {
            readVertex(m_start);
        } else if (key == "end") {
            readVertex(m_end);
        } else if (key == "trace_interval") {
            readInt(m_nTraceInterval);
        } else if (key == "sample_interval") {
            readInt(m_nSampleInterval);
        } else if (key == "min") {
            readDouble(m_dMin);
        } else if (key == "max") {
            readDouble(m_dMax);
        } else if (key == "p10") {
            readDouble(m_dP10);
        } else if (key == "p50") {
            readDouble(m_dP50);
        } else if (key == "p90") {
            readDouble(m_dP90);
        } else if (key == "surveyOne") {
            readSurveyPoint(m_surveyOne);
        } else if (key == "surveyTwo") {
            readSurveyPoint(m_surveyTwo);
        } else if (key == "surveyThree") {
            readSurveyPoint(m_surveyThree);
        } else if (key == "existing_survey_name") {
            // The name may hold spaces: it is the rest of the line after the
            // key and one space.
            m_activeSurvey.setName(line.size() > 21 ? line.substr(21) : std::string());
            m_bUsingExistingSurvey = true;
            m_activeSurvey.SetOne(m_surveyOne);
            m_activeSurvey.SetTwo(m_surveyTwo);
            m_activeSurvey.SetThree(m_surveyThree);
            m_activeSurvey.CalculateTransMatrices();
            if (!m_activeSurvey.Valid()) {
                m_bUsingExistingSurvey = false;
                m_activeSurvey.SetDefaults();
            }
        } else if (key == "constantXlineLengths") {
            readBool(m_bConstantXlineLengths);
        } else if (key == "contiguousXlineNumbers") {
            readBool(m_bContiguousXlineNumbers);
        } else if (key == "nullTracesExist") {
            readBool(m_bNullTracesExist);
        } else if (key == "inlines" || key == "xlines") {
            long long count = 0;
            if ((values >> count) && count > 0) {
                if (!readInts(count, key == "inlines" ? m_inlines : m_xlines))
                    indexComplete = false;
            }
        } else if (key == "minLineNum") {
            readInt(m_nMinLineNum);
        } else if (key == "minTraceNum") {
            readInt(m_nMinTraceNum);
        } else if (key == "lineInterval") {
            readInt(m_nLineNumStep);
        } else if (key == "traceInterval") {
            readInt(m_nTraceNumStep);
        } else if (key == "iWidth") {
            values >> iWidth;
        } else if (key == "jWidth") {
            values >> jWidth;
        } else if (key == "tracePositions") {
            long long count = 0;
            if ((values >> count) && count >= 1 && iWidth > 0 && jWidth > 0) {
                // Rows are filled as values arrive; a file that holds fewer
                // values than its widths promise leaves no half-built index.
                for (long long i = 0; i < iWidth && indexComplete; ++i) {
                    std::vector<std::int64_t> row;
                    for (long long j = 0; j < jWidth; ++j) {
                        long long v;
                        if (!(in >> v)) {
                            in.clear();
                            indexComplete = false;
                            break;
                        }
                        row.push_back(v);
                    }
                    if (indexComplete)
                        m_tracePositions.push_back(std::move(row));
                }
            }
        }
        // "Filename" and unknown keys are ignored.
    }

    ReadTimeSliceNumbers();
    // An index that the file did not hold whole, or whose rows and columns do
    // not agree with the number lists, would address traces that are not
    // there: the cube is left unindexed.
    if (!indexComplete || (!m_tracePositions.empty() && !indexConsistent())) {
        m_tracePositions.clear();
        m_inlines.clear();
        m_xlines.clear();
        indexComplete = false;
    }
    if (!m_inlines.empty())
        m_bCubeIndexed = true;
    if (m_nSegyColours < 16)
        m_nSegyColours = 16;
    if (m_nSegyColours > 256)
        m_nSegyColours = 256;
    if (version < kOldestIndexedVersion) {
        m_bCubeIndexed = false;
        return false;
    }
    return indexComplete;
}

bool SegyFileInfo::writeConfigurationFile()
{
    if (m_nType != 2)
        return false;
    QString beside = m_fileName;
    rkStrUtils::removeFilenameExtension(beside, nullptr);
    beside += QLatin1String(kSuffix);
    const QString candidates[3]
        = {beside, configPath(QDir::homePath(), beside), configPath(QDir::tempPath(), beside)};
    for (const QString& path : candidates) {
        // Written beside the final name and then renamed over it, so that a
        // failed write leaves the previous configuration as it was.
        const QByteArray target = path.toLocal8Bit();
        const QByteArray temporary = target + ".tmp";
        std::ofstream out(temporary.constData(), std::ios::out | std::ios::trunc | std::ios::binary);
        if (!out.is_open())
            continue;
        writeConfiguration(out);
        out.close();
        if (out.fail() || std::rename(temporary.constData(), target.constData()) != 0) {
            std::remove(temporary.constData());
            continue;
        }
        m_configFileName = path;
        m_bConfigurationFileNeedsUpdated = false;
        return true;
    }
    std::cerr << "Unable to write segy settings to " << candidates[0].toLocal8Bit().constData() << " or "
              << candidates[2].toLocal8Bit().constData() << std::endl;
    return false;
}

bool SegyFileInfo::writeConfiguration(std::ofstream& out)
{
    out.setf(std::ios::fixed, std::ios::floatfield);
    out << std::setprecision(6);
    out << kFirstLine << '\n';
    out << "Version " << kVersion << '\n';
    out << "type " << m_nType << '\n';
    out << "Filename " << m_fileName.toLocal8Bit().constData() << '\n';
    out << "xy_Type " << m_nXYType << '\n';
    out << "cdp_type " << m_nCdpType << '\n';
    out << "trace_type " << m_nTraceType << '\n';
    out << "line_byte " << m_nLineByte << '\n';
    out << "trace_byte " << m_nTraceByte << '\n';
    out << "trace_num_byte " << m_nTraceNumByte << '\n';
    out << "line_num " << m_nLineNum << '\n';
    out << "x_byte " << m_nXByte << '\n';
    out << "y_byte " << m_nYByte << '\n';
    out << "cdp_byte " << m_nCdpByte << '\n';
    out << "scaler_byte " << m_nScalarByte << '\n';
    out << "units_byte " << m_nUnitsByte << '\n';
    out << "force_header_units " << int(m_bForceHeaderUnits) << '\n';
    out << "ignore_scaler_units " << int(m_bIgnoreScalarUnits) << '\n';
    out << "reverse_scaler_units " << int(m_bReverseScalarUnits) << '\n';
    out << "xy_units " << m_nXYUnits << '\n';
    out << "in_depth " << int(m_bInDepth) << '\n';
    out << "depth_units " << m_nDepthUnits << '\n';
    out << "depth_direction " << m_nDepthDirection << '\n';
    out << "ignore_trace_numbers " << int(m_bIgnoreTraceNumbers) << '\n';
    out << "reverse_header " << int(m_bReverseHeader) << '\n';
    out << "reverse_data " << int(m_bReverseData) << '\n';
    out << "samples_per_trace " << m_nSamplesPerTrace << '\n';
    out << "header_size " << m_nHeaderSize << '\n';
    out << "trace_header_size " << m_nTraceHeaderSize << '\n';
    out << "time_per_sample " << m_nTimePerSample << '\n';
    out << "start_trace_num " << m_nStartTraceNum << '\n';
    out << "read_from " << m_nReadFrom << '\n';
    out << "read_to " << m_nReadTo << '\n';
    out << "colours_used " << m_nSegyColours << '\n';
    out << "base_colour " << packColour(m_baseColour) << '\n';
    out << "mid_colour " << packColour(m_midColour) << '\n';
    out << "top_colour " << packColour(m_topColour) << '\n';
    out << "min_range " << m_dMinRange << '\n';
    out << "max_range " << m_dMaxRange << '\n';
    out << "valid_cdps " << int(m_bValidCdps) << '\n';
    out << "valid_xys " << int(m_bValidXYs) << '\n';
    out << "coordinate_type " << m_nCoordinateType << '\n';
    out << "Format " << m_nOriginalFormat << '\n';
    out << "top " << m_nTop << '\n';
    out << "base " << m_dBase << '\n';
    out << std::setprecision(10);
    out << "start " << m_start << '\n';
    out << "end " << m_end << '\n';
    out << "trace_interval " << m_nTraceInterval << '\n';
    out << "sample_interval " << m_nSampleInterval << '\n';
    out << "min " << m_dMin << '\n';
    out << "max " << m_dMax << '\n';
    out << "p10 " << m_dP10 << '\n';
    out << "p50 " << m_dP50 << '\n';
    out << "p90 " << m_dP90 << '\n';
    if (m_bUsingExistingSurvey) {
        m_surveyOne = m_activeSurvey.One();
        m_surveyTwo = m_activeSurvey.Two();
        m_surveyThree = m_activeSurvey.Three();
    }
    if (m_surveyOne.IsSet() && m_surveyTwo.IsSet() && m_surveyThree.IsSet()) {
        const auto point = [&out](const char* key, const rkSurveyPoint& p) {
            out << key << ' ' << p.inlineNumber << ' ' << p.xlineNumber << ' ' << p.x << ' ' << p.y << '\n';
        };
        point("surveyOne", m_surveyOne);
        point("surveyTwo", m_surveyTwo);
        point("surveyThree", m_surveyThree);
    }
    if (m_bUsingExistingSurvey)
        out << "existing_survey_name " << m_activeSurvey.name() << '\n';
    out << "constantXlineLengths " << int(m_bConstantXlineLengths) << '\n';
    out << "contiguousXlineNumbers " << int(m_bContiguousXlineNumbers) << '\n';
    out << "nullTracesExist " << int(m_bNullTracesExist) << '\n';
    if (!m_inlines.empty()) {
        out << "inlines " << m_inlines.size() << '\n';
        long written = 0;
        writeList(out, m_inlines, written);
        out << '\n';
    }
    if (!m_xlines.empty()) {
        out << "xlines " << m_xlines.size() << '\n';
        long written = 0;
        writeList(out, m_xlines, written);
        out << '\n';
    }
    out << "minLineNum " << m_nMinLineNum << '\n';
    out << "minTraceNum " << m_nMinTraceNum << '\n';
    out << "lineInterval " << m_nLineNumStep << '\n';
    out << "traceInterval " << m_nTraceNumStep << '\n';
    const std::size_t iWidth = m_tracePositions.size();
    const std::size_t jWidth = iWidth > 0 ? m_tracePositions.front().size() : 0;
    out << "iWidth " << iWidth << '\n';
    out << "jWidth " << jWidth << '\n';
    if (iWidth * jWidth != 0) {
        out << "tracePositions " << iWidth * jWidth << '\n';
        long written = 0;
        for (const auto& row : m_tracePositions) {
            // Every row is written jWidth long; a short row is padded with
            // the mark of a missing trace.
            std::vector<std::int64_t> full(row.begin(), row.begin() + std::min(row.size(), jWidth));
            full.resize(jWidth, -1);
            writeList(out, full, written);
        }
        out << '\n';
    }
    out << "End" << '\n';
    return true;
}

bool SegyFileInfo::setupConfigurationFileName()
{
    if (m_nType != 2)
        return false;
    QString beside = m_fileName;
    rkStrUtils::removeFilenameExtension(beside, nullptr);
    beside += QLatin1String(kSuffix);
    const QString candidates[3]
        = {beside, configPath(QDir::homePath(), beside), configPath(QDir::tempPath(), beside)};
    for (const QString& path : candidates) {
        if (QFile::exists(path)) {
            m_configFileName = path;
            return true;
        }
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.close();
            m_configFileName = path;
            return true;
        }
    }
    std::cerr << "Unable to write segy settings to " << candidates[0].toLocal8Bit().constData() << " or "
              << candidates[2].toLocal8Bit().constData() << std::endl;
    return false;
}

void SegyFileInfo::setupSegyValues()
{
    m_bIgnoreScalarUnits = false;
    m_bInDepth = false;
    m_nDepthUnits = 1;
    m_nDepthDirection = 128;
    m_bReverseScalarUnits = false;
    m_bForceHeaderUnits = true;
    m_nXYUnits = 0;
    m_nLineByte = 9;
    m_nTraceByte = 21;
    m_nTraceNumByte = 1;
    m_nXByte = 73;
    m_nYByte = 77;
    m_nCdpByte = 21;
    m_nScalarByte = 71;
    m_nUnitsByte = 89;
    if (m_fileName.isEmpty())
        return;

    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    unsigned char header[SegyBinaryHeader::kBytes];
    if (file.size() < 3600 || !file.seek(3200)
        || file.read(reinterpret_cast<char*>(header), SegyBinaryHeader::kBytes) != SegyBinaryHeader::kBytes) {
        m_summaryText = QStringLiteral("The file %1 holds %2 bytes, fewer than the 3600 bytes of a SEG-Y file "
                                       "header: it is not a SEG-Y file or it was cut short.")
                            .arg(QFileInfo(m_fileName).fileName())
                            .arg(file.size());
        return;
    }
    // The byte order decides how every other value reads, the format code
    // among them, so it comes first.
    if (SegyBinaryHeader::isLittleEndian(header)) {
        m_bReverseHeader = true;
        m_bReverseData = true;
    }
    const bool little = m_bReverseHeader;
    const auto value = [&header, little](int offset) {
        return static_cast<short>(SegySamples::read16(header + offset, little));
    };
    adoptExtendedTextRecords(file, header, little);
    m_nNumTraces = value(12);
    SetSampleInterval(value(16));
    m_nSamplesPerTrace = SegySamples::read16(header + 20, little);
    const int code = SegyBinaryHeader::formatCode(header, little);
    m_nDataFormat = SegyBinaryHeader::internalFormat(code);
    if (m_nDataFormat < 0) {
        // Reading samples of another size would misplace every trace after
        // the first: the file is refused, not guessed at.
        m_summaryText = SegyBinaryHeader::unsupportedFormatMessage(m_fileName, code);
        std::cerr << m_summaryText.toLocal8Bit().constData() << std::endl;
        Warning(m_summaryText);
        m_nNumTraces = 0;
        m_nTotalTraces = 0;
        return;
    }
    m_nXYUnits = value(54) == 2 ? 1 : 0;
    if (m_nNumTraces <= 1)
        m_nNumTraces = value(60);
    file.close();

    CalculateNumberOfTraces();
    ReadStartEndPositions(true);
    m_nTop = 0.0;
    m_dBase = m_nSamplesPerTrace * m_nTimePerSample;
}

void SegyFileInfo::resetConfigurationUnits()
{
    if (m_bInDepth) {
        rkUnits units(1, 1, m_nDepthUnits, 64);
        const double depth = m_nSamplesPerTrace * m_nTimePerSample;
        if (m_nDepthDirection == 64) {
            m_dBase = m_nTop - depth;
            units.setZDirection(64);
        } else {
            m_dBase = m_nTop + depth;
            units.setZDirection(128);
        }
        m_nTop = units.u2mZ(m_nTop);
        m_dBase = units.u2mZ(m_dBase);
    } else {
        const double top = m_nTop;
        m_nTop = -top;
        m_dBase = -top - m_dBase;
    }
}

void SegyFileInfo::setFromBaseInfo(const rkBase::SegyInfo& info)
{
    m_nOriginalFormat = info.m_original_format;
    m_topColour = info.m_top_colour;
    m_midColour = info.m_mid_colour;
    m_baseColour = info.m_base_colour;
    m_nSegyColours = info.m_num_colours;
    m_dataAttributeType = info.m_attribute_type;
    m_dMin = info.m_min_clipped_value;
    m_dMax = info.m_max_clipped_value;
    m_dMinRange = info.m_min_range;
    m_dMaxRange = info.m_max_range;
    m_nTimePerSample = info.m_sample_time;
    m_nSamplesPerTrace = info.m_samples_per_trace;
    m_bInDepth = !info.m_in_time;
    m_nTop = info.m_max_z;
    m_dBase = info.m_min_z;
}
