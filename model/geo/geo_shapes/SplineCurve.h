#pragma once

#include "model/inc/Point3.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

// Samples a smooth curve through or near 3D control points: a clamped cubic
// B-spline, one Bézier curve over all control points, or a centripetal
// Catmull–Rom spline through them.
class SplineCurve
{
public:
    enum Type
    {
        BSpline = 0,
        Bezier = 1,
        CatmullRom = 2
    };

    SplineCurve();
    ~SplineCurve();

    // Replaces the control points and the output; the reference stays valid
    // until the next call or the curve's destruction.
    const std::vector<Point3<double>>& create(
        int steps, const std::vector<Point3<double>>& controls, int type);
    const std::vector<Point3<double>>& controlPoints() const { return m_controls; }
    const std::vector<Point3<double>>& output() const { return m_output; }

protected:
    void create();
    void createCatmullRom();
    void createBezier();
    void createBSpline();
    Point3<double> bezier(int first, int last, double u);
    double J(int n, int i, double u);
    double F(int n, int k);
    double factor(int n);
    void setupBlendingFunc(int steps);
    void startBspline(const std::vector<Point3<double>>& controls);
    void curveAbs3(const Point3<double>& p);
    void endBspline(const Point3<double>& p, const Point3<double>& q);
    void makeCurve(const std::vector<double> (&table)[4]);
    void putInSM(const Point3<double>& p) { m_window[3] = p; }
    void nextSection();

private:
    std::vector<double> m_factorials;
    int m_type = 0;
    int m_steps = 0;
    std::vector<Point3<double>> m_controls;
    std::vector<Point3<double>> m_output;
    Point3<double> m_window[4];
    std::vector<double> m_first[4];
    std::vector<double> m_second[4];
    std::vector<double> m_uniform[4];
    std::vector<double> m_secondLast[4];
    std::vector<double> m_last[4];
};

} // namespace nquarex::model::geo::geo_shapes
