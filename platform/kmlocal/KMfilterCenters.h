#pragma once

#include <vector>

class KMdata;

// k centres over a point set, with their distortion (the sum of squared
// distances of the points to their closest centre) and the assignment of
// points to centres. The point set must outlive the centres.
class KMfilterCenters
{
public:
    // damp scales each Lloyd move of a centre towards its points' mean
    // (1 moves it all the way).
    KMfilterCenters(int k, KMdata& data, double damp = 1.0);

    int getK() const { return m_k; }
    int getDim() const;
    KMdata& getData() const { return *m_data; }
    double damp() const { return m_damp; }
    double* operator[](int i) { return m_centres.data() + std::size_t(i) * std::size_t(getDim()); }
    const double* operator[](int i) const { return m_centres.data() + std::size_t(i) * std::size_t(getDim()); }

    // The distortion; computed when not yet valid.
    double getDist(bool p_compute = true);
    bool isValid() const { return m_valid; }
    void invalidate() { m_valid = false; }
    // The closest centre of every point and its squared distance; the
    // arrays hold one entry per point. Ties go to the lower centre index.
    void getAssignments(std::vector<int>& closeCtr, std::vector<double>& sqDist) const;
    // One Lloyd step: every centre moves (damped) to the mean of its points;
    // a centre without points stays where it is. Returns the distortion
    // before the move.
    double lloydStep();

private:
    int m_k;
    KMdata* m_data;
    double m_damp;
    std::vector<double> m_centres;
    double m_distortion = 0.0;
    bool m_valid = false;
};
