#include "platform/kmlocal/KMterm.h"

#include <cmath>

KMterm::KMterm(double a, double b, double c, double d, double minConsecRDL, double minAccumRDL, int maxRunStage,
    double initProbAccept, int tempRunLength, double tempReducFact)
    : m_a(a)
    , m_b(b)
    , m_c(c)
    , m_d(d)
    , m_minConsecRDL(minConsecRDL)
    , m_minAccumRDL(minAccumRDL)
    , m_maxRunStage(maxRunStage)
    , m_initProbAccept(initProbAccept)
    , m_tempRunLength(tempRunLength)
    , m_tempReducFact(tempReducFact)
{
}

long KMterm::maxTotalStages(int k, int n) const
{
    const double stages = m_a + m_b * k + m_c * n + m_d * double(k) * double(n);
    return stages < 1.0 ? 1L : long(std::lround(stages));
}
