#include "model/geo/geo_shapes/SplineCurve.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

SplineCurve::SplineCurve()
    : m_factorials {1.0}
{
}

SplineCurve::~SplineCurve() = default;

const std::vector<Point3<double>>& SplineCurve::create(
    int steps, const std::vector<Point3<double>>& controls, int type)
{
    m_steps = steps;
    m_type = type;
    m_controls = controls;
    m_output.clear();
    create();
    return m_output;
}

void SplineCurve::create()
{
    const int n = int(m_controls.size());
    if (n < 2 || (m_type == BSpline && n < 7)) {
        m_output = m_controls;
        return;
    }
    if (m_steps < 1)
        return;
    if (m_steps >= 100) {
        m_output = m_controls;
        return;
    }
    m_output.reserve(std::size_t(n - 1) * std::size_t(m_steps) + 1);
    switch (m_type) {
    case BSpline:
        createBSpline();
        break;
    case Bezier:
        if (n <= 160)
            createBezier();
        else
            createBSpline();
        break;
    case CatmullRom:
        createCatmullRom();
        break;
    default:
        createBezier();
        break;
    }
}

void SplineCurve::createBezier()
{
    const int n = int(m_controls.size());
    const int total = (n - 1) * m_steps + 1;
    for (int i = 0; i < total; ++i)
        m_output.push_back(bezier(0, n - 1, double(i) / double(total - 1)));
}

void SplineCurve::createBSpline()
{
    const int n = int(m_controls.size());
    setupBlendingFunc(m_steps);
    startBspline(m_controls);
    for (int k = 5; k <= n - 3; ++k)
        curveAbs3(m_controls[std::size_t(k)]);
    endBspline(m_controls[std::size_t(n) - 2], m_controls[std::size_t(n) - 1]);
}

void SplineCurve::createCatmullRom()
{
    std::vector<Point3<double>> kept;
    for (const Point3<double>& p : m_controls) {
        if (!kept.empty()) {
            const Point3<double>& last = kept.back();
            if (p.samePoint(last, 1e-6) || (p - last).length() < 1e-6)
                continue;
        }
        kept.push_back(p);
    }
    m_controls.clear();
    const int m = int(kept.size());
    if (m < 2)
        return;
    std::vector<double> dist(std::size_t(m - 1));
    for (int k = 0; k + 1 < m; ++k)
        dist[std::size_t(k)] = (kept[std::size_t(k) + 1] - kept[std::size_t(k)]).length();
    auto P = [&kept](int k) -> const Point3<double>& { return kept[std::size_t(k)]; };
    auto D = [&dist](int k) { return dist[std::size_t(k)]; };
    for (int i = 0; i <= m - 2; ++i) {
        const int f = int(m_controls.size());
        if (i == 0) {
            m_controls.push_back(P(0));
        } else {
            const double s = std::sqrt(D(i - 1) * D(i));
            const Point3<double> num
                = P(i + 1) * D(i - 1) - P(i - 1) * D(i) + P(i) * (2.0 * D(i - 1) + 3.0 * s + D(i));
            m_controls.push_back(num * (1.0 / (3.0 * D(i - 1) + 3.0 * s)));
        }
        if (i < m - 2) {
            const double s2 = std::sqrt(D(i + 1) * D(i));
            const Point3<double> num
                = P(i) * D(i + 1) - P(i + 2) * D(i) + P(i + 1) * (2.0 * D(i + 1) + 3.0 * s2 + D(i));
            m_controls.push_back(num * (1.0 / (3.0 * D(i + 1) + 3.0 * s2)));
        }
        m_controls.push_back(P(i + 1));
        const int last = int(m_controls.size()) - 1;
        // The list position of Pi is f for i = 0 and the point before the
        // inner control points otherwise: the segment's first point.
        const int first = i == 0 ? f : f - 1;
        for (int j = 0; j < m_steps; ++j)
            m_output.push_back(bezier(first, last, double(j) / double(m_steps)));
        if (i == m - 2)
            m_output.push_back(bezier(first, last, 1.0));
    }
}

Point3<double> SplineCurve::bezier(int first, int last, double u)
{
    const int n = last - first;
    Point3<double> p(0.0, 0.0, 0.0);
    for (int k = 0; k <= n; ++k)
        p += m_controls[std::size_t(first + k)] * J(n, k, u);
    return p;
}

double SplineCurve::J(int n, int i, double u)
{
    const double v = F(n, i) * std::pow(u, i) * std::pow(1.0 - u, n - i);
    return std::fabs(v) < 1.1754943508222875e-38 ? 0.0 : v;
}

double SplineCurve::F(int n, int k)
{
    return factor(n) / (factor(n - k) * factor(k));
}

double SplineCurve::factor(int n)
{
    if (n < 0)
        return 1.0;
    while (int(m_factorials.size()) <= n)
        m_factorials.push_back(m_factorials.back() * double(m_factorials.size()));
    return m_factorials[std::size_t(n)];
}

void SplineCurve::setupBlendingFunc(int steps)
{
    for (int c = 0; c < 4; ++c) {
        m_first[c].assign(std::size_t(steps), 0.0);
        m_second[c].assign(std::size_t(steps), 0.0);
        m_uniform[c].assign(std::size_t(steps), 0.0);
        m_secondLast[c].assign(std::size_t(steps), 0.0);
        m_last[c].assign(std::size_t(steps), 0.0);
    }
    for (int i = 0; i < steps; ++i) {
        const double h = double(i) / double(steps);
        const double g = 1.0 - h;
        const std::size_t r = std::size_t(i);
        // first section
        m_first[0][r] = g * g * g;
        m_first[2][r] = h * h * (1.5 - 11.0 * h / 12.0);
        m_first[3][r] = h * h * h / 6.0;
        m_first[1][r] = 1.0 - m_first[0][r] - m_first[2][r] - m_first[3][r];
        // second section
        const double w2 = (((1.0 - h) * h + 1.0) * h + 1.0 / 3.0) / 2.0;
        m_second[0][r] = g * g * g / 4.0;
        m_second[2][r] = w2;
        m_second[3][r] = h * h * h / 6.0;
        m_second[1][r] = 1.0 - m_second[0][r] - m_second[2][r] - m_second[3][r];
        // uniform section
        m_uniform[0][r] = g * g * g / 6.0;
        m_uniform[2][r] = w2;
        m_uniform[3][r] = h * h * h / 6.0;
        m_uniform[1][r] = 1.0 - m_uniform[0][r] - m_uniform[2][r] - m_uniform[3][r];
    }
    for (int i = 0; i < steps; ++i) {
        const std::size_t r = std::size_t(steps - 1 - i);
        const std::size_t s = std::size_t(i);
        for (int c = 0; c < 4; ++c) {
            m_secondLast[c][r] = m_second[3 - c][s];
            m_last[c][r] = m_first[3 - c][s];
        }
    }
    const std::size_t end = std::size_t(steps - 1);
    m_secondLast[0][end] = 0.0;
    m_secondLast[1][end] = 1.0 / 6.0;
    m_secondLast[2][end] = 7.0 / 12.0;
    m_secondLast[3][end] = 0.25;
    m_last[0][end] = 0.0;
    m_last[1][end] = 0.0;
    m_last[2][end] = 0.0;
    m_last[3][end] = 1.0;
}

void SplineCurve::startBspline(const std::vector<Point3<double>>& controls)
{
    for (int c = 0; c < 4; ++c)
        m_window[c] = controls[std::size_t(c)];
    m_output.push_back(controls[0]);
    makeCurve(m_first);
    nextSection();
    putInSM(controls[4]);
    makeCurve(m_second);
    nextSection();
}

void SplineCurve::curveAbs3(const Point3<double>& p)
{
    putInSM(p);
    makeCurve(m_uniform);
    nextSection();
}

void SplineCurve::endBspline(const Point3<double>& p, const Point3<double>& q)
{
    putInSM(p);
    makeCurve(m_secondLast);
    nextSection();
    putInSM(q);
    makeCurve(m_last);
}

void SplineCurve::makeCurve(const std::vector<double> (&table)[4])
{
    for (int i = 0; i < m_steps; ++i) {
        const std::size_t r = std::size_t(i);
        const Point3<double> p = m_window[0] * table[0][r] + m_window[1] * table[1][r]
            + m_window[2] * table[2][r] + m_window[3] * table[3][r];
        if (!m_output.empty() && m_output.back() == p)
            continue;
        m_output.push_back(p);
    }
}

void SplineCurve::nextSection()
{
    m_window[0] = m_window[1];
    m_window[1] = m_window[2];
    m_window[2] = m_window[3];
}

} // namespace nquarex::model::geo::geo_shapes
