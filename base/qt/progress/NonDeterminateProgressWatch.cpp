#include "base/qt/progress/NonDeterminateProgressWatch.h"

#include "base/qt/progress/AbstractProgress.h"

namespace rkBase {

NonDeterminateProgressWatch::NonDeterminateProgressWatch(AbstractProgress* progress)
    : m_progress(progress)
{
    if (!m_progress)
        return;
    m_wasNonDeterminate = m_progress->is_non_determinate();
    m_progress->set_non_determinate(true);
}

NonDeterminateProgressWatch::~NonDeterminateProgressWatch()
{
    if (m_progress)
        m_progress->set_non_determinate(m_wasNonDeterminate);
}

} // namespace rkBase
