#include "base/qt/progress/SharedProgress.h"

#include "base/qt/progress/AbstractProgress.h"

namespace rkBase {

SharedProgress::SharedProgress(AbstractProgress* progress, std::uint64_t chunks, float stageEnd)
    : m_progress(progress)
    , m_stageEnd(stageEnd)
    , m_chunksInStage(chunks)
{
}

void SharedProgress::startNewStage(std::uint64_t chunks, float stageEnd)
{
    m_stageStart = m_stageEnd;
    m_chunksInStage = chunks;
    m_stageEnd = stageEnd;
    m_chunksDone.exchange(0);
}

void SharedProgress::incrementProgress()
{
    if (!m_progress || m_progress->is_cancelled() || m_chunksInStage == 0)
        return;
    const std::uint64_t done = m_chunksDone.fetch_add(1) + 1;
    const float width = static_cast<float>(static_cast<double>(m_stageEnd - m_stageStart) * 0.01);
    const float fraction = static_cast<float>(done) / static_cast<float>(m_chunksInStage) * 100.0f;
    const float value = width * fraction + m_stageStart;
    m_progress->set_progress(static_cast<int>(value));
}

bool SharedProgress::isCancelled() const
{
    return m_progress && m_progress->is_cancelled();
}

} // namespace rkBase
