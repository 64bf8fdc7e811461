// The survey grid of a cube: choosing and checking it, survey numbers to cube
// indices, and the cube's place in the world.

#include "readers/segy/SegyFileInfo.h"

#include "base/core/gdfTransMatrix.h"

#include <algorithm>
#include <iostream>

void SegyFileInfo::setActiveSurvey(const rkSurveyCoordinates& survey)
{
    m_activeSurvey = survey;
    m_bUsingExistingSurvey = true;
    m_surveyOne = survey.One();
    m_surveyTwo = survey.Two();
    m_surveyThree = survey.Three();
}

bool SegyFileInfo::validActiveSurvey() const
{
    if (m_activeSurvey.Valid() && !m_activeSurvey.DefaultsSet())
        return true;
    m_activeSurvey.SetOne(m_surveyOne);
    m_activeSurvey.SetTwo(m_surveyTwo);
    m_activeSurvey.SetThree(m_surveyThree);
    m_activeSurvey.CalculateTransMatrices();
    return m_activeSurvey.Valid() && !m_activeSurvey.DefaultsSet();
}

gdfVertex SegyFileInfo::surveyPoint(double inlineNumber, double xlineNumber) const
{
    gdfVertex v(inlineNumber, xlineNumber, 0.0);
    m_activeSurvey.Survey2World(v);
    v.z() = 0.0;
    return v;
}

bool SegyFileInfo::indexSurvey(rkSurveyCoordinates& survey) const
{
    if (m_inlines.empty() || m_xlines.empty())
        return false;
    // Cube indices (i, j) stand in the survey's grid place, the inline and
    // crossline numbers in its world place.
    rkSurveyPoint one, two, three;
    one.Set(m_inlines.front(), m_xlines.front(), 0.0, 0.0);
    two.Set(m_inlines.front(), m_xlines.back(), 0.0, double(m_xlines.size() - 1));
    three.Set(m_inlines.back(), m_xlines.front(), double(m_inlines.size() - 1), 0.0);
    survey.SetOne(one);
    survey.SetTwo(two);
    survey.SetThree(three);
    return survey.CalculateTransMatrices() && survey.Valid();
}

bool SegyFileInfo::convertSurveyToIJ(
    const std::vector<std::pair<double, double>>& survey, std::vector<std::pair<int, int>>& ij)
{
    m_positionPoints.clear();
    m_positionTraceNumbers.clear();
    m_positionCdpNumbers.clear();
    rkSurveyCoordinates toIndices;
    if (!indexSurvey(toIndices))
        return false;
    const std::size_t before = ij.size();
    const auto round = [](double v) { return int(v >= 0.0 ? v + 0.5 : v - 0.5); };
    for (const auto& p : survey) {
        double i = p.first, j = p.second, z = 0.0;
        toIndices.World2Survey(i, j, z);
        ij.emplace_back(round(i), round(j));
        std::cerr << p.first << "\t" << p.second << "\t" << i << "\t" << j << std::endl;
    }
    return ij.size() - before == survey.size();
}

void SegyFileInfo::updateMinMax(const gdfVertex& v, double& minX, double& minY, double& minZ, double& maxX,
    double& maxY, double& maxZ) const
{
    minX = std::min(minX, v.x());
    minY = std::min(minY, v.y());
    minZ = std::min(minZ, v.z());
    maxX = std::max(maxX, v.x());
    maxY = std::max(maxY, v.y());
    maxZ = std::max(maxZ, v.z());
}

bool SegyFileInfo::calculateCubeBoundingRect(
    double& minX, double& minY, double& minZ, double& maxX, double& maxY, double& maxZ) const
{
    minX = minY = minZ = rkSurveyPoint::UNSET;
    maxX = maxY = maxZ = -rkSurveyPoint::UNSET;
    if (!validActiveSurvey())
        return false;
    const auto include = [&](double x, double y) {
        updateMinMax(gdfVertex(x, y, m_nTop), minX, minY, minZ, maxX, maxY, maxZ);
        updateMinMax(gdfVertex(x, y, m_dBase), minX, minY, minZ, maxX, maxY, maxZ);
    };
    if (!m_inlines.empty() && !m_xlines.empty()) {
        const double corners[4][2] = {{double(m_inlines.front()), double(m_xlines.front())},
            {double(m_inlines.front()), double(m_xlines.back())},
            {double(m_inlines.back()), double(m_xlines.back())},
            {double(m_inlines.back()), double(m_xlines.front())}};
        for (const auto& c : corners) {
            const gdfVertex w = surveyPoint(c[0], c[1]);
            include(w.x(), w.y());
        }
        return true;
    }
    const rkSurveyPoint& one = m_activeSurvey.One();
    const rkSurveyPoint& two = m_activeSurvey.Two();
    const rkSurveyPoint& three = m_activeSurvey.Three();
    updateMinMax(gdfVertex(one.x, one.y, m_nTop), minX, minY, minZ, maxX, maxY, maxZ);
    updateMinMax(gdfVertex(two.x, two.y, m_dBase), minX, minY, minZ, maxX, maxY, maxZ);
    updateMinMax(gdfVertex(three.x, three.y, m_dBase), minX, minY, minZ, maxX, maxY, maxZ);
    updateMinMax(gdfVertex(one.x + three.x - two.x, one.y + three.y - two.y, m_dBase), minX, minY, minZ, maxX,
        maxY, maxZ);
    return true;
}

bool SegyFileInfo::calculateCubeWorldPosition(double& x0, double& y0, double& z0, double& x1, double& y1,
    double& z1, double& x2, double& y2, double& z2) const
{
    if (!validActiveSurvey() || m_inlines.empty() || m_xlines.empty())
        return false;
    const gdfVertex a = surveyPoint(m_inlines.front(), m_xlines.front());
    const gdfVertex b = surveyPoint(m_inlines.front(), m_xlines.back());
    const gdfVertex c = surveyPoint(m_inlines.back(), m_xlines.front());
    x0 = a.x();
    y0 = a.y();
    x1 = b.x();
    y1 = b.y();
    x2 = c.x();
    y2 = c.y();
    z0 = z1 = z2 = m_nTop;
    return true;
}

bool SegyFileInfo::getVolumeCoordToWorldMatrix(gdfTransMatrix& m)
{
    if (!validActiveSurvey() || m_inlines.empty() || m_xlines.empty())
        return false;
    m.scaleX(double(m_inlines.back()) - m_inlines.front());
    m.scaleY(double(m_xlines.back()) - m_xlines.front());
    m.scaleZ(m_dBase - m_nTop);
    m *= m_activeSurvey.SurveyToWorld();
    return true;
}

bool SegyFileInfo::isCube() const
{
    return m_nInlineIndex >= 0 || m_nXlineIndex >= 0 || m_nTimeSliceIndex >= 0;
}

int SegyFileInfo::xmlType() const
{
    if (m_nInlineIndex >= 0)
        return 1;
    if (m_nXlineIndex >= 0)
        return 2;
    if (m_nTimeSliceIndex >= 0)
        return 3;
    return 0;
}

int SegyFileInfo::xmlIndex() const
{
    if (m_nInlineIndex >= 0)
        return m_nInlineIndex;
    if (m_nXlineIndex >= 0)
        return m_nXlineIndex;
    if (m_nTimeSliceIndex >= 0)
        return m_nTimeSliceIndex;
    return -1;
}
