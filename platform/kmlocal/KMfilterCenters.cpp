#include "platform/kmlocal/KMfilterCenters.h"

#include "platform/kmlocal/KMdata.h"

#include <limits>

KMfilterCenters::KMfilterCenters(int k, KMdata& data, double damp)
    : m_k(k < 0 ? 0 : k)
    , m_data(&data)
    , m_damp(damp)
    , m_centres(std::size_t(m_k) * std::size_t(data.getDim()), 0.0)
{
}

int KMfilterCenters::getDim() const
{
    return m_data->getDim();
}

void KMfilterCenters::getAssignments(std::vector<int>& closeCtr, std::vector<double>& sqDist) const
{
    const int n = m_data->getNPts();
    const int dim = getDim();
    closeCtr.assign(std::size_t(n), -1);
    sqDist.assign(std::size_t(n), std::numeric_limits<double>::max());
    for (int i = 0; i < n; ++i) {
        const double* p = (*m_data)[i];
        for (int c = 0; c < m_k; ++c) {
            const double* q = (*this)[c];
            double d2 = 0.0;
            for (int j = 0; j < dim; ++j)
                d2 += (p[j] - q[j]) * (p[j] - q[j]);
            if (d2 < sqDist[std::size_t(i)]) {
                sqDist[std::size_t(i)] = d2;
                closeCtr[std::size_t(i)] = c;
            }
        }
    }
}

double KMfilterCenters::getDist(bool p_compute)
{
    if (!m_valid && p_compute) {
        std::vector<int> closest;
        std::vector<double> d2;
        getAssignments(closest, d2);
        m_distortion = 0.0;
        for (double d : d2)
            m_distortion += d;
        m_valid = true;
    }
    return m_distortion;
}

double KMfilterCenters::lloydStep()
{
    const int n = m_data->getNPts();
    const int dim = getDim();
    std::vector<int> closest;
    std::vector<double> d2;
    getAssignments(closest, d2);
    double distortion = 0.0;
    std::vector<double> sums(m_centres.size(), 0.0);
    std::vector<int> counts(std::size_t(m_k), 0);
    for (int i = 0; i < n; ++i) {
        const int c = closest[std::size_t(i)];
        if (c < 0)
            continue;
        distortion += d2[std::size_t(i)];
        ++counts[std::size_t(c)];
        const double* p = (*m_data)[i];
        for (int j = 0; j < dim; ++j)
            sums[std::size_t(c) * std::size_t(dim) + std::size_t(j)] += p[j];
    }
    for (int c = 0; c < m_k; ++c) {
        if (counts[std::size_t(c)] == 0)
            continue;
        double* q = (*this)[c];
        for (int j = 0; j < dim; ++j) {
            const double mean = sums[std::size_t(c) * std::size_t(dim) + std::size_t(j)] / counts[std::size_t(c)];
            q[j] += m_damp * (mean - q[j]);
        }
    }
    m_valid = false;
    return distortion;
}
