#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QTime>

#include <cstdint>
#include <vector>

namespace nquarex::housekeeping {

// Times a task and its named steps and writes a timing report to the log
// when it goes out of scope:
//
//     Task Load model (120 ms total)
//       1. read in 80.2 ms (66.83%, mean 40100 µs)
//       2. build in 39.1 ms (32.58%)
//
// A step measures the time since the previous step (or since construction)
// and a name added again sums its times. Belongs to the thread that uses it.
class TimerObject
{
public:
    explicit TimerObject(const QString& task);
    TimerObject(const TimerObject& other) = default;
    TimerObject& operator=(const TimerObject& other) = default;
    // Writes the report once, with ErrorProtocol::log_message.
    ~TimerObject();

    // Ends the current step under the given name.
    void addStep(const QString& step);

    // The report as the destructor writes it.
    QString report() const;

private:
    struct StepRecord
    {
        std::int64_t nanoseconds = 0;
        int count = 0;
    };

    QString m_task;
    QElapsedTimer m_clock;
    QTime m_start;
    std::vector<QString> m_steps;
    QHash<QString, StepRecord> m_records;
};

} // namespace nquarex::housekeeping
