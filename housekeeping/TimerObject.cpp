#include "housekeeping/TimerObject.h"

#include "housekeeping/ErrorProtocol.h"

namespace nquarex::housekeeping {

TimerObject::TimerObject(const QString& task)
    : m_task(task)
    , m_start(QTime::currentTime())
{
    m_clock.start();
}

TimerObject::~TimerObject()
{
    ErrorProtocol::const_instance().log_message(report().toStdString());
}

void TimerObject::addStep(const QString& step)
{
    StepRecord& record = m_records[step];
    record.nanoseconds += m_clock.nsecsElapsed();
    if (record.count++ == 0)
        m_steps.push_back(step);
    m_clock.restart();
}

QString TimerObject::report() const
{
    const int total = m_start.msecsTo(QTime::currentTime());
    // Multi-argument arg(): a name that holds "%1" stays as it is.
    QString text = QStringLiteral("Task %1 (%2 ms total)").arg(m_task, QString::number(total));
    int number = 1;
    for (const QString& step : m_steps) {
        const StepRecord record = m_records.value(step);
        const double t = static_cast<double>(record.nanoseconds);
        const float share = static_cast<float>(t * 1e-4) / static_cast<float>(total);
        const QString mean = record.count == 1
            ? QString()
            : QStringLiteral(", mean %1 µs").arg(QString::number(t * 1e-3 / record.count, 'g', 6));
        text += QStringLiteral("\n  %1. %2 in %3 ms (%4%%5)")
                    .arg(QString::number(number++), step, QString::number(t * 1e-6, 'g', 6),
                        QString::number(static_cast<double>(share), 'f', 2), mean);
    }
    return text;
}

} // namespace nquarex::housekeeping
