#pragma once

// When Lloyd's iterations stop: a budget of stages (iterations) overall, and
// the relative distortion losses below which a run counts as converged.
class KMterm
{
public:
    KMterm(double a, double b, double c, double d, double minConsecRDL, double minAccumRDL, int maxRunStage,
        double initProbAccept, int tempRunLength, double tempReducFact);

    // a + b·k + c·n + d·k·n stages for k centres and n points, at least one.
    long maxTotalStages(int k, int n) const;
    double minConsecRDL() const { return m_minConsecRDL; }
    double minAccumRDL() const { return m_minAccumRDL; }
    int maxRunStage() const { return m_maxRunStage; }
    double initProbAccept() const { return m_initProbAccept; }
    int tempRunLength() const { return m_tempRunLength; }
    double tempReducFact() const { return m_tempReducFact; }

private:
    double m_a, m_b, m_c, m_d;
    double m_minConsecRDL;
    double m_minAccumRDL;
    int m_maxRunStage;
    double m_initProbAccept;
    int m_tempRunLength;
    double m_tempReducFact;
};
