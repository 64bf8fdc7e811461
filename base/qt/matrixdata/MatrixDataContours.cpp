// Iso-lines and bands through triangles of table values, and point statistics.

#include "base/qt/matrixdata/MatrixData.h"

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <cmath>

namespace rkBase {

namespace {

// Equality of values and coordinates of the contour routines.
constexpr double tolerance = 5e-9;

bool equal(double a, double b)
{
    return std::fabs(a - b) < tolerance;
}

// The iso-line of one level through a triangle; `dims` coordinate arrays (x, y and
// perhaps z) describe the corners and receive the points.
void isoline(double* const* coords, double* const* out, int dims, const double* v, double level, int& count)
{
    count = 0;
    if (equal(v[0], v[1]) && equal(v[1], v[2]) && equal(level, v[0]))
        return;
    const auto appendCorner = [&](int corner) {
        if (count >= 3)
            return;
        for (int d = 0; d < dims; ++d)
            out[d][count] = coords[d][corner];
        ++count;
    };
    for (int k = 0; k < 3; ++k) {
        const int next = (k + 1) % 3;
        if (equal(v[next], v[k])) {
            if (equal(level, v[k])) {
                appendCorner(next);
                appendCorner(k);
            }
            continue;
        }
        const int hi = v[next] > v[k] ? next : k;
        const int lo = hi == next ? k : next;
        const double t = (level - v[lo]) / (v[hi] - v[lo]);
        if (t > 0.0 && t < 1.0 && count < 3) {
            for (int d = 0; d < dims; ++d)
                out[d][count] = coords[d][lo] + t * (coords[d][hi] - coords[d][lo]);
            ++count;
        }
    }
    if (count == 1) {
        for (int i = 0; i < 3; ++i) {
            if (equal(v[i], level)) {
                appendCorner(i);
                break;
            }
        }
    }
    if (count == 2) {
        bool same = true;
        for (int d = 0; d < dims; ++d)
            same = same && equal(out[d][0], out[d][1]);
        if (same)
            count = 0;
    }
}

} // namespace

void MatrixData::calculateIsoline(double* x, double* y, double* z, double* v, double level, double* outX,
    double* outY, double* outZ, int& count)
{
    double* const coords[3] = {x, y, z};
    double* const out[3] = {outX, outY, outZ};
    isoline(coords, out, 3, v, level, count);
}

void MatrixData::calculateIsoline(
    double* x, double* y, double* v, double level, double* outX, double* outY, int& count)
{
    double* const coords[2] = {x, y};
    double* const out[2] = {outX, outY};
    isoline(coords, out, 2, v, level, count);
}

void MatrixData::calculatePolygon(
    double* x, double* y, double* v, double low, double high, double* outX, double* outY, int& count)
{
    count = 0;
    const auto append = [&](double px, double py) {
        if (count >= 6)
            return;
        outX[count] = px;
        outY[count] = py;
        ++count;
    };
    if (equal(v[0], v[1]) && equal(v[1], v[2])) {
        if (low <= v[0] && v[0] <= high)
            for (int k = 0; k < 3; ++k)
                append(x[k], y[k]);
        return;
    }
    for (int k = 0; k < 3; ++k) {
        const int next = (k + 1) % 3;
        if (equal(v[next], v[k])) {
            if (equal(v[k], low) || equal(v[k], high)) {
                append(x[k], y[k]);
                append(x[next], y[next]);
            }
            continue;
        }
        const int hi = v[next] > v[k] ? next : k;
        const int lo = hi == next ? k : next;
        const double span = v[hi] - v[lo];
        const double tLow = std::clamp((low - v[lo]) / span, 0.0, 1.0);
        const double tHigh = std::clamp((high - v[lo]) / span, 0.0, 1.0);
        if ((tLow == 0.0 && tHigh == 0.0) || (tLow == 1.0 && tHigh == 1.0))
            continue;
        const auto at = [&](double t) { append(x[lo] + t * (x[hi] - x[lo]), y[lo] + t * (y[hi] - y[lo])); };
        if (v[next] >= v[k]) {
            at(tLow);
            at(tHigh);
        } else {
            at(tHigh);
            at(tLow);
        }
    }
}

void MatrixData::calculateRegressionLine(double& slope, double& intercept, double& correlation)
{
    slope = intercept = correlation = 0.0;
    const double x0 = minValue().toPointF().x();
    std::vector<QPointF> points;
    bool vertical = true;
    for (int r = 0; r < m_validValueRowCount; ++r) {
        // Only validity counts: a point at the origin reads as null in a QVariant.
        const QVariant cell = value(r, 0);
        if (!cell.isValid())
            continue;
        const QPointF p = cell.toPointF();
        points.push_back(p);
        vertical = vertical && std::fabs(p.x() - x0) <= 5e-7;
    }
    const double n = static_cast<double>(points.size());
    if (points.empty())
        return;
    double sumX = 0.0, sumY = 0.0;
    for (const QPointF& p : points) {
        sumX += p.x();
        sumY += p.y();
    }
    const double meanX = sumX / n;
    const double meanY = sumY / n;
    if (vertical) {
        slope = 99999.0;
        intercept = meanY;
        return;
    }
    double sxy = 0.0, sxx = 0.0, syy = 0.0;
    for (const QPointF& p : points) {
        const double dx = p.x() - meanX;
        const double dy = p.y() - meanY;
        sxy += dx * dy;
        sxx += dx * dx;
        syy += dy * dy;
    }
    // One point, or points on a level line, give no slope or no correlation
    // rather than a division by zero.
    const double dof = n - 1.0;
    const double sx = dof > 0.0 ? std::sqrt(sxx / dof) : 0.0;
    const double sy = dof > 0.0 ? std::sqrt(syy / dof) : 0.0;
    if (sx >= 5e-6) {
        slope = (sxy / dof) / (sx * sx);
        correlation = sy >= 5e-6 ? (sxy / dof) / (sy * sx) : 0.0;
    }
    intercept = meanY - meanX * slope;
    if (std::fabs(slope) < 5e-6)
        slope = 0.0;
    if (std::fabs(intercept) < 5e-6)
        intercept = 0.0;
}

void MatrixData::calculateMomentsOfInertia(double& first, double& second, double& third)
{
    first = second = third = 0.0;
    const double toRadians = M_PI / 180.0;
    Eigen::Matrix3d sums = Eigen::Matrix3d::Zero();
    int counted = 0;
    for (int r = 0; r < m_validValueRowCount; ++r) {
        const QVariant cell = value(r, 0);
        if (!cell.isValid())
            continue;
        const QPointF pair = cell.toPointF();
        const double plunge = pair.x() * toRadians;
        const double azimuth = pair.y() * toRadians;
        const Eigen::Vector3d direction(
            std::cos(plunge) * std::cos(azimuth), std::cos(plunge) * std::sin(azimuth), std::sin(plunge));
        sums += direction * direction.transpose();
        ++counted;
    }
    if (counted == 0)
        return;
    // Moments about the three axes: N minus each diagonal sum, the products kept.
    Eigen::Matrix3d inertia = sums;
    for (int i = 0; i < 3; ++i)
        inertia(i, i) = m_validValueRowCount - sums(i, i);
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(inertia, Eigen::EigenvaluesOnly);
    if (solver.info() != Eigen::Success)
        return;
    first = solver.eigenvalues()(0);
    second = solver.eigenvalues()(1);
    third = solver.eigenvalues()(2);
}

} // namespace rkBase
