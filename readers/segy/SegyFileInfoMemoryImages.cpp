// Sections, slices, lines and bricks of a cube in memory addressed by survey
// numbers, and the line image read from the file.

#include "readers/segy/SegyFileInfo.h"

#include "readers/CancelHook.h"
#include "readers/segy/SegyTrace.h"
#include "readers/segy/SimpleDataCube.h"

#include "base/core/rkUnits.h"

#include <QFile>
#include <QImage>

#include <cmath>
#include <exception>
#include <iostream>
#include <memory>

QImage* SegyFileInfo::readInLineFromMemory(SimpleDataCube& cube, int i)
{
    m_positionPoints.clear();
    m_positionTraceNumbers.clear();
    m_positionCdpNumbers.clear();
    if (!validActiveSurvey() || m_inlines.empty() || m_xlines.empty())
        return nullptr;
    if (i < 0 || std::size_t(i) >= m_inlines.size())
        return nullptr;
    m_positionPoints.push_back(surveyPoint(m_inlines[std::size_t(i)], m_xlines.front()));
    m_positionPoints.push_back(surveyPoint(m_inlines[std::size_t(i)], m_xlines.back()));
    return cube.createImageFromISlice(i);
}

QImage* SegyFileInfo::readXLineFromMemory(SimpleDataCube& cube, int j)
{
    m_positionPoints.clear();
    m_positionTraceNumbers.clear();
    m_positionCdpNumbers.clear();
    if (!validActiveSurvey()) {
        ClearFileMsgWnd();
        return nullptr;
    }
    if (m_inlines.empty() || j < 0 || std::size_t(j) >= m_xlines.size())
        return nullptr;
    m_positionPoints.push_back(surveyPoint(m_nMinLineNum, m_xlines[std::size_t(j)]));
    m_positionPoints.push_back(surveyPoint(m_inlines.back(), m_xlines[std::size_t(j)]));
    return cube.createImageFromJSlice(j);
}

QImage* SegyFileInfo::readTimeSliceFromMemory(SimpleDataCube& cube, int k)
{
    m_positionPoints.clear();
    m_positionTraceNumbers.clear();
    m_positionCdpNumbers.clear();
    double depth = k * m_nTimePerSample;
    if (m_bInDepth)
        depth = rkUnits(1, 1, m_nDepthUnits, 64).u2mZ(depth);
    const double z = m_nTop - depth;
    m_sliceCorners.assign(4, gdfVertex());
    if (!validActiveSurvey() || m_inlines.empty() || m_xlines.empty())
        return nullptr;
    const std::pair<int, int> corners[4]
        = {{m_inlines.front(), m_xlines.front()}, {m_inlines.front(), m_xlines.back()},
            {m_inlines.back(), m_xlines.back()}, {m_inlines.back(), m_xlines.front()}};
    for (int c = 0; c < 4; ++c) {
        m_sliceCorners[std::size_t(c)] = surveyPoint(corners[c].first, corners[c].second);
        m_sliceCorners[std::size_t(c)].z() = z;
    }
    return cube.createImageFromKSlice(k);
}

QImage* SegyFileInfo::readLineFromMemory(
    SimpleDataCube& cube, const std::vector<std::pair<double, double>>& line)
{
    std::vector<std::pair<int, int>> ij;
    convertSurveyToIJ(line, ij);
    if (ij.empty())
        return nullptr;
    return cube.createImageFromIJValues(ij);
}

QImage* SegyFileInfo::readStraightLineFromMemory(
    SimpleDataCube& cube, double il0, double xl0, double il1, double xl1)
{
    m_positionPoints.clear();
    m_positionTraceNumbers.clear();
    m_positionCdpNumbers.clear();
    if (!validActiveSurvey() || m_inlines.empty() || m_xlines.empty())
        return nullptr;
    int si = GetInlineIndex(std::trunc(il0));
    int sj = GetXlineIndex(std::trunc(xl0));
    int ei = GetInlineIndex(std::trunc(il1));
    int ej = GetXlineIndex(std::trunc(xl1));
    if (si < 0)
        si = 0;
    if (sj < 0)
        sj = 0;
    if (ei < 0)
        ei = int(m_inlines.size()) - 1;
    if (ej < 0)
        ej = int(m_xlines.size()) - 1;
    m_positionPoints.push_back(surveyPoint(m_inlines[std::size_t(si)], m_xlines[std::size_t(sj)]));
    m_positionPoints.push_back(surveyPoint(m_inlines[std::size_t(ei)], m_xlines[std::size_t(ej)]));
    return cube.createImageFromStraightSlice(si, sj, ei, ej);
}

QImage* SegyFileInfo::readObliqueLineFromMemory(
    SimpleDataCube& cube, double il0, double xl0, double il1, double xl1, double)
{
    // Records the ends only: oblique sections are not produced.
    delete readStraightLineFromMemory(cube, il0, xl0, il1, xl1);
    return nullptr;
}

bool SegyFileInfo::readBrickFromMemory(SimpleDataCube& cube, std::vector<QImage*>& images, double il0,
    double xl0, double il1, double xl1, double k0, double k1)
{
    m_positionPoints.clear();
    m_positionTraceNumbers.clear();
    m_positionCdpNumbers.clear();
    if (!validActiveSurvey() || m_inlines.empty() || m_xlines.empty() || m_timeSlices.empty())
        return false;
    rkSurveyCoordinates toIndices;
    if (!indexSurvey(toIndices))
        return false;
    double i0 = il0, j0 = xl0, z = 0.0;
    toIndices.World2Survey(i0, j0, z);
    double i1 = il1, j1 = xl1;
    toIndices.World2Survey(i1, j1, z);
    const double dz = (m_dBase - m_nTop) / double(m_timeSlices.size());
    const double z0 = m_nTop + k0 * dz;
    const double z1 = m_nTop + k1 * dz;
    const auto at = [this](double inlineNumber, double xlineNumber, double height) {
        gdfVertex v = surveyPoint(inlineNumber, xlineNumber);
        v.z() = height;
        return v;
    };
    m_positionPoints.push_back(at(il1, xl0, z0));
    m_positionPoints.push_back(at(il1, xl1, z0));
    m_positionPoints.push_back(at(il0, xl1, z1));
    m_positionPoints.push_back(at(il0, xl0, z1));
    return cube.createBrick(int(i0), int(j0), int(i1), int(j1), int(k0), int(k1), images);
}

QImage* SegyFileInfo::createImageFromLine(const std::vector<std::pair<double, double>>& line)
{
    try {
        if (m_nDataFormat == 20) {
            ClearFileMsgWnd();
            return m_pImage;
        }
        std::vector<std::pair<int, int>> ij;
        convertSurveyToIJ(line, ij);
        std::cerr << "Attempting to read segy line " << std::endl
                  << m_fileName.toLocal8Bit().constData() << std::endl;
        if (m_nSampleInterval <= 0 || !m_bConstantXlineLengths)
            return nullptr;
        m_positionPoints.clear();
        m_positionTraceNumbers.clear();
        m_positionCdpNumbers.clear();
        m_nInlineIndex = m_nXlineIndex = m_nTimeSliceIndex = -1;
        if (m_dMinRange == m_dMaxRange) {
            m_bConfigurationFileNeedsUpdated = true;
            return nullptr;
        }
        long max, min;
        unsigned long umax, umin;
        float fmin, fmax;
        rangeLimits(max, min, umax, umin, fmin, fmax);
        const float scale = float(CalculateScale(m_dMaxRange - m_dMinRange, m_nDataFormat, m_nSegyColours));
        const int n = m_nSamplesPerTrace / m_nSampleInterval;
        if (!makeImage(int(ij.size()), n)) {
            ClearFileMsgWnd();
            return nullptr;
        }

        QFile file(m_fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            ClearFileMsgWnd();
            return nullptr;
        }
        const std::int64_t fileSize = file.size();
        std::unique_ptr<SegyTrace> trace(newTrace(fileSize));
        if (!trace || !file.seek(m_nHeaderSize)) {
            ClearFileMsgWnd();
            return nullptr;
        }
        std::cerr << "reading " << ij.size() << "traces" << std::endl;

        bool touched = false;
        for (std::size_t x = 0; x < ij.size(); ++x) {
            UpdateFileMsgWnd2(int(x));
            if (m_pCancelHook != nullptr && x % 10 == 0) {
                if (m_pCancelHook->isCancelled()) {
                    ClearFileMsgWnd();
                    return nullptr;
                }
                m_pCancelHook->progress(std::floor(double(file.pos()) * 100.0 / double(fileSize)));
            }
            const int i = ij[x].first;
            const int j = ij[x].second;
            m_nCurrentTrace = int(x);
            const bool inside = i >= 0 && j >= 0 && std::size_t(i) < m_tracePositions.size()
                && std::size_t(j) < m_tracePositions[std::size_t(i)].size();
            if (!inside) {
                addNullTrace(n, *trace, int(x));
                continue;
            }
            touched = true;
            const std::int64_t offset = m_tracePositions[std::size_t(i)][std::size_t(j)];
            if (offset != -1 && readTraceAtOffset(file, offset, *trace)) {
                ReadTrace(n, *trace, int(x), scale, max, min, umax, umin, fmin, fmax);
            } else {
                m_positionPoints.emplace_back(0.0, 0.0, 0.0);
                addNullTrace(n, *trace, int(x));
            }
        }
        file.close();
        ClearFileMsgWnd();
        if (!touched) {
            delete m_pImage;
            m_pImage = nullptr;
        }
        return m_pImage;
    } catch (const std::exception&) {
        return nullptr;
    }
}
