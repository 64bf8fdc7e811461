#pragma once

#include "platform/kmlocal/KMfilterCenters.h"
#include "platform/kmlocal/KMterm.h"

// Lloyd's k-means: runs of iterations from seeded starts within the stage
// budget of the termination settings; the best centres of all runs win. The
// same points and settings always give the same centres.
class KMlocalLloyds
{
public:
    KMlocalLloyds(const KMfilterCenters& p_start, const KMterm& p_term);

    // The best centres found, with a valid distortion.
    KMfilterCenters execute();

    long stagesRun() const { return m_stages; }
    int runsStarted() const { return m_runs; }

private:
    // Chooses k starting centres by k-means++ from the seeded generator.
    void seed(KMfilterCenters& centres, unsigned runIndex) const;

    KMfilterCenters m_start;
    KMterm m_term;
    long m_stages = 0;
    int m_runs = 0;
};
