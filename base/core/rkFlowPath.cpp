#include "base/core/rkFlowPath.h"

#include "base/core/gdfTransMatrix.h"

#include <algorithm>
#include <cmath>
#include <iostream>

void rkFlowPath::clear()
{
    flowLine.clear();
    slipValues.clear();
}

void rkFlowPath::setFlow(const std::vector<gdfVertex>& points, const std::vector<double>& slips)
{
    flowLine = points;
    slipValues = slips;
    calcNormalisedEndVectors();
}

void rkFlowPath::calcNormalisedEndVectors()
{
    const std::size_t n = flowLine.size();
    if (n < 2)
        return;
    startVector = flowLine[0] - flowLine[1];
    startVector.normalise();
    endVector = flowLine[n - 1] - flowLine[n - 2];
    endVector.normalise();
}

bool rkFlowPath::valid() const
{
    return flowLine.size() > 1 && slipValues.size() == flowLine.size();
}

int rkFlowPath::getSegment(double x) const
{
    if (slipValues.empty())
        return -3;
    if (x < slipValues.front())
        return -1;
    if (x > slipValues.back())
        return -2;
    // Segment i spans slip values i and i + 1; a path with fewer slip values
    // than points is searched only as far as its slip values reach.
    const int count = int(std::min(flowLine.size(), slipValues.size()));
    int lo = 0;
    int hi = count - 2;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (x < slipValues[std::size_t(mid)])
            hi = mid - 1;
        else if (x > slipValues[std::size_t(mid + 1)])
            lo = mid + 1;
        else
            return mid;
    }
    std::cerr << "Problem detected during rkFlowPath::getSegment(" << x
              << "), flowpath follows:" << std::endl;
    return -1;
}

gdfVertex rkFlowPath::getVertex(double x) const
{
    if (slipValues.empty() || flowLine.empty())
        return gdfVertex();
    const int a = getSegment(x);
    if (a == -1)
        return flowLine.front() + startVector * (slipValues.front() - x);
    if (a == -2)
        return flowLine.back() + endVector * (x - slipValues.back());
    const std::size_t i = std::size_t(a);
    const double span = slipValues[i + 1] - slipValues[i];
    if (span != 0.0)
        return flowLine[i] + (flowLine[i + 1] - flowLine[i]) * ((x - slipValues[i]) / span);
    return flowLine[i];
}

gdfVertex rkFlowPath::getVertex(double x, double angle) const
{
    return getVertex(x + std::tan(angle) * h);
}

void rkFlowPath::reverse()
{
    std::reverse(slipValues.begin(), slipValues.end());
    std::reverse(flowLine.begin(), flowLine.end());
}

void rkFlowPath::transform(const gdfTransMatrix& matrix)
{
    for (gdfVertex& v : flowLine)
        v *= matrix;
    calcNormalisedEndVectors();
}

bool rkFlowPath::calculateVerticalShearFlowPath(
    const std::vector<gdfVertex>& templateLine, const gdfVertex& point)
{
    flowLine = templateLine;

    int anchor = -1;
    for (int i = 0; i < int(flowLine.size()); ++i)
        if (flowLine[std::size_t(i)].x() == point.x())
            anchor = i;
    if (anchor < 0) {
        if (flowLine.size() < 2)
            return false;
        for (std::size_t i = 0; i + 1 < flowLine.size(); ++i) {
            const gdfVertex& a = flowLine[i];
            const gdfVertex& b = flowLine[i + 1];
            if (a.x() < point.x() && point.x() < b.x()) {
                const gdfVertex x(
                    point.x(), a.y() + (point.x() - a.x()) / (b.x() - a.x()) * (b.y() - a.y()), a.z());
                flowLine.insert(flowLine.begin() + std::ptrdiff_t(i + 1), x);
                anchor = int(i + 1);
                break;
            }
        }
        if (anchor < 0)
            return false;
    }

    const gdfVertex origin = flowLine[std::size_t(anchor)];
    const double shift = point.y() - origin.y();
    slipValues.clear();
    slipValues.reserve(flowLine.size());
    for (gdfVertex& v : flowLine) {
        slipValues.push_back(v.x() - origin.x());
        v.y() += shift;
    }
    return true;
}
