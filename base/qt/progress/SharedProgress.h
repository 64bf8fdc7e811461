#pragma once

#include <atomic>
#include <cstdint>

namespace rkBase {

class AbstractProgress;

// Maps work split into weighted stages onto one parent progress in percent.
// Each stage covers the range from the previous stage's end to its own end.
// Workers of a stage call incrementProgress once per finished chunk, from any
// thread and without a lock; the parent's set_progress is then called on the
// worker threads, so the parent must accept calls from other threads. The
// stages themselves are ordered by one thread while no worker increments.
class SharedProgress
{
public:
    SharedProgress(AbstractProgress* progress, std::uint64_t chunks, float stageEnd);
    SharedProgress(const SharedProgress&) = delete;
    SharedProgress& operator=(const SharedProgress&) = delete;

    void startNewStage(std::uint64_t chunks, float stageEnd);
    // For a stage that learns its size after it began.
    void setChunksInStage(std::uint64_t chunks) { m_chunksInStage = chunks; }
    // Counts one chunk and reports the stage's share of it. Nothing is counted
    // without a parent, with a cancelled parent or in an uncounted stage.
    // The count is not clamped at the stage end.
    void incrementProgress();
    bool isCancelled() const;
    AbstractProgress* progress() const { return m_progress; }

private:
    AbstractProgress* m_progress;
    float m_stageStart = 0.0f;
    float m_stageEnd;
    std::uint64_t m_chunksInStage;
    std::atomic<std::uint64_t> m_chunksDone {0};
};

} // namespace rkBase
