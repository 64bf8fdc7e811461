#include "platform/kmlocal/KMlocalLloyds.h"

#include "platform/kmlocal/KMdata.h"

#include <algorithm>
#include <limits>
#include <random>

KMlocalLloyds::KMlocalLloyds(const KMfilterCenters& p_start, const KMterm& p_term)
    : m_start(p_start)
    , m_term(p_term)
{
}

void KMlocalLloyds::seed(KMfilterCenters& centres, unsigned runIndex) const
{
    KMdata& data = centres.getData();
    const int n = data.getNPts();
    const int dim = data.getDim();
    const int k = centres.getK();
    if (n == 0 || k == 0)
        return;
    std::mt19937_64 gen(0x9e3779b97f4a7c15ULL + runIndex);
    std::vector<double> nearest(std::size_t(n), std::numeric_limits<double>::max());
    int chosen = int(std::uniform_int_distribution<int>(0, n - 1)(gen));
    for (int c = 0; c < k; ++c) {
        std::copy(data[chosen], data[chosen] + dim, centres[c]);
        double total = 0.0;
        for (int i = 0; i < n; ++i) {
            double d2 = 0.0;
            for (int j = 0; j < dim; ++j)
                d2 += (data[i][j] - centres[c][j]) * (data[i][j] - centres[c][j]);
            nearest[std::size_t(i)] = std::min(nearest[std::size_t(i)], d2);
            total += nearest[std::size_t(i)];
        }
        if (c + 1 == k)
            break;
        if (total <= 0.0) {
            // Every point sits on a centre already: the rest take points in
            // turn, so that each centre still stands on a point.
            chosen = (chosen + 1) % n;
            continue;
        }
        double pick = std::uniform_real_distribution<double>(0.0, total)(gen);
        chosen = n - 1;
        for (int i = 0; i < n; ++i) {
            pick -= nearest[std::size_t(i)];
            if (pick < 0.0) {
                chosen = i;
                break;
            }
        }
    }
    centres.invalidate();
}

KMfilterCenters KMlocalLloyds::execute()
{
    KMdata& data = m_start.getData();
    const long budget = m_term.maxTotalStages(m_start.getK(), data.getNPts());
    KMfilterCenters best = m_start;
    double bestDistortion = std::numeric_limits<double>::max();
    m_stages = 0;
    m_runs = 0;

    while (m_stages < budget) {
        KMfilterCenters run = m_start;
        seed(run, unsigned(m_runs++));
        double runStart = run.getDist();
        double previous = runStart;
        int runLength = 0;
        while (m_stages < budget) {
            run.lloydStep();
            ++m_stages;
            ++runLength;
            const double now = run.getDist();
            // Relative distortion losses over the last stage and the run.
            const double consecutive = previous > 0.0 ? (previous - now) / previous : 0.0;
            const double accumulated = runStart > 0.0 ? (runStart - now) / runStart : 0.0;
            previous = now;
            if (consecutive < m_term.minConsecRDL()) {
                // Converged; a long run that still gained little overall
                // makes way for a fresh start.
                if (runLength >= m_term.maxRunStage() && accumulated < m_term.minAccumRDL())
                    break;
                if (consecutive <= 0.0)
                    break;
            }
        }
        const double distortion = run.getDist();
        if (distortion < bestDistortion) {
            bestDistortion = distortion;
            best = run;
        }
        if (bestDistortion == 0.0)
            break;
    }
    best.getDist();
    return best;
}
