// Lengths, positions and sampling along 3D polylines.

#include "base/core/rk3DTools.h"

#include "base/core/rk2DTools.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace rk3DTools {

namespace {

// Start value of searches for a smallest value: the largest float.
constexpr double kNoValue = static_cast<double>(std::numeric_limits<float>::max());
// Segments longer than this many intervals are densified: the float value of 1.3.
constexpr double kDensifyFactor = static_cast<double>(1.3f);
// How far beyond its end a line still answers with its last vertex.
constexpr double kOverrun = 0.001;
// Nearness of the last sample to the line's end.
constexpr double kEndTolerance = 1e-5;

} // namespace

double calcLength(const std::vector<gdfVertex>& line)
{
    return calcLength(line, 0, int(line.size()) - 1);
}

double calcLength(const std::vector<gdfVertex>& line, int first, int last)
{
    if (line.size() < 2 || first < 0 || first >= last || std::size_t(last) >= line.size())
        return 0.0;
    double length = 0.0;
    for (int i = first; i < last; ++i)
        length += line[i].distance(line[i + 1]);
    return length;
}

const gdfVertex calcMidVertex(const std::vector<gdfVertex>& line)
{
    if (line.empty())
        return gdfVertex(0.0, 0.0, 0.0);
    if (line.size() == 1)
        return line[0];
    gdfVertex mid;
    int segment = 0;
    if (!vertexAtDistanceAlongLine(line, calcLength(line) * 0.5, mid, segment))
        return gdfVertex(0.0, 0.0, 0.0);
    return mid;
}

bool vertexAtDistanceAlongLine(
    const std::vector<gdfVertex>& line, double distance, gdfVertex& out, int& segment)
{
    if (line.size() < 2)
        return false;

    double s = 0.0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const gdfVertex d = line[i + 1] - line[i];
        const double length = d.length();
        s += length;
        if (s == distance) {
            out = line[i + 1];
            segment = int(i);
            return true;
        }
        if (distance < s) {
            // Only a negative distance meets a zero-length segment here (any
            // other would have been placed on an earlier one): extrapolate
            // along the first segment that has a direction.
            if (length == 0.0)
                continue;
            out = line[i] + d * (1.0 - (s - distance) / length);
            segment = int(i);
            return true;
        }
    }
    if (distance <= s + kOverrun) {
        out = line.back();
        segment = int(line.size()) - 1;
        return true;
    }
    return false;
}

bool lengthAlongLine(
    const std::vector<gdfVertex>& line, const gdfVertex& p, double& length, int& segment, double& ratio)
{
    if (line.size() < 2)
        return false;
    if (p == line[0]) {
        length = 0.0;
        return true;
    }

    double bestX = kNoValue;
    double bestY = kNoValue;
    double candidate = 0.0;
    double s = 0.0; // length up to the previous vertex
    for (std::size_t i = 1; i < line.size(); ++i) {
        const gdfVertex& prev = line[i - 1];
        const gdfVertex& cur = line[i];
        const double segmentLength = prev.distance(cur);
        if (p.z() == cur.z()) {
            const double dx = std::fabs(p.x() - cur.x());
            const double dy = std::fabs(p.y() - cur.y());
            if (dx + dy < bestX + bestY) {
                ratio = kNoValue;
                segment = int(i);
                candidate = s + segmentLength;
                bestX = dx;
                bestY = dy;
            }
        } else if (prev.z() > p.z() && p.z() > cur.z()) {
            const double along = p.distance(prev);
            const double r = along / segmentLength;
            // Acceptance looks at the offset from cur; the stored offset is
            // that from the interpolated point.
            if (std::fabs(p.x() - cur.x()) + std::fabs(p.y() - cur.y()) < bestX + bestY) {
                ratio = r;
                segment = int(i);
                candidate = s + along;
                bestX = std::fabs(p.x() - (prev.x() + r * (cur.x() - prev.x())));
                bestY = std::fabs(p.y() - (prev.y() + r * (cur.y() - prev.y())));
            }
        }
        s += segmentLength;
    }
    if (bestX == kNoValue)
        return false;
    length = candidate;
    return true;
}

bool getSignedDistanceFromLineEndpoint(const std::vector<gdfVertex>& line, const gdfVertex& p,
    EndSpecifier end, double& distance, bool extendStart, bool extendEnd, double tol)
{
    int k = 0;
    if (!rk2DTools::getLineSegmentContaining(line, p, k, extendStart, extendEnd, tol))
        return false;

    const int last = int(line.size()) - 1;
    const double whole = calcLength(line);
    if (k == -1) {
        const double d = p.distance(line.front());
        distance = end == LINE_START ? -d : -(d + whole);
    } else if (k == last) {
        const double d = p.distance(line.back());
        distance = end == LINE_END ? d : d + whole;
    } else if (end == LINE_START) {
        distance = p.distance(line[k]) + calcLength(line, 0, k);
    } else {
        distance = -(p.distance(line[k + 1]) + calcLength(line, k + 1, last));
    }
    return true;
}

bool sampleLineFixedInterval(
    const std::vector<gdfVertex>& line, std::vector<gdfVertex>& samples, double interval, bool densify)
{
    if (line.empty())
        return false;
    // A spacing that is not positive never advances along a line of some
    // length, and an infinite segment is never walked to its end. A line
    // without length is still sampled at a spacing of 0: its vertices.
    if (line.size() > 1) {
        for (const gdfVertex& v : line) {
            if (!v.valid())
                return false;
        }
        if (!(interval > 0.0) && !(interval == 0.0 && calcLength(line) == 0.0))
            return false;
    }

    const std::size_t firstSample = samples.size();
    samples.push_back(line[0]);
    if (line.size() == 1)
        return true;

    if (densify) {
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const gdfVertex& prev = line[i];
            const gdfVertex& cur = line[i + 1];
            const double length = prev.distance(cur);
            if (length > interval * kDensifyFactor) {
                if (length < 2.0 * interval) {
                    samples.push_back(prev + (cur - prev) * 0.5);
                } else {
                    const double k = std::floor(length / interval);
                    for (double j = 1.0; j < k; j += 1.0)
                        samples.push_back(prev + (cur - prev) * (j / k));
                }
            }
            samples.push_back(cur);
        }
    } else {
        double walked = 0.0; // length since the last sample
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const gdfVertex& prev = line[i];
            const gdfVertex& cur = line[i + 1];
            const double length = prev.distance(cur);
            if (walked + length == interval) {
                samples.push_back(cur);
                walked = 0.0;
            } else if (walked + length > interval) {
                const double first = interval - walked;
                double last = first;
                for (double j = 0.0;; j += 1.0) {
                    const double t = first + j * interval;
                    if (t > length)
                        break;
                    samples.push_back(t == length ? cur : prev + (cur - prev) * (t / length));
                    last = t;
                }
                walked = length - last;
            } else {
                walked += length;
            }
        }
    }

    // A last sample that falls short of the end is followed by the end,
    // unless the end lies back towards the sample before it.
    if (samples.size() - firstSample > 2) {
        const gdfVertex& end = line.back();
        const gdfVertex& q = samples[samples.size() - 1];
        const gdfVertex& p = samples[samples.size() - 2];
        if (!end.equal(q, kEndTolerance) && p.distance2(q) < p.distance2(end))
            samples.push_back(end);
    }
    return true;
}

bool sampleLineUsingRatio(
    const std::vector<gdfVertex>& line, std::vector<gdfVertex>& samples, double ratio, bool densify)
{
    if (ratio == 1.0 || !(ratio > 0.0))
        return false;
    if (line.empty())
        return false;
    if (line.size() == 1) {
        samples.push_back(line[0]);
        return true;
    }
    const double k = std::trunc(double(line.size() - 2) * ratio);
    const double interval = calcLength(line) / (k + 1.0);
    return sampleLineFixedInterval(line, samples, interval, ratio > 1.0 && densify);
}

} // namespace rk3DTools
