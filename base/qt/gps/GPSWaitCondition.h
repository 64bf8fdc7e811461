#pragma once

#include "base/qt/gps/GPSPosition.h"
#include "base/qt/gps/PortSettings.h"

#include <QMutex>
#include <QPair>
#include <QString>
#include <QVector>
#include <QWaitCondition>

// What one thread waits on while the GPS connection thread answers its
// request for the live position.
class GPSWaitCondition
{
public:
    GPSWaitCondition() = default;
    GPSWaitCondition(const GPSWaitCondition&) = delete;
    GPSWaitCondition& operator=(const GPSWaitCondition&) = delete;

    // Locks the mutex, before the request is posted.
    void get();
    // Unlocks the mutex without waiting (when no request was posted).
    void release();
    // Waits, with the mutex of get(), until an answer has been delivered; copies
    // the position into out (when given) and unlocks the mutex.
    void wait(GPSPosition* out = nullptr);
    // Wakes the waiters; the position is delivered as it stands.
    void wake();
    // Stores the position and wakes the waiters.
    void deliver(const GPSPosition& position);

    QVector<QPair<QString, QString>>& portInfo() { return m_portInfo; }
    const QVector<QPair<QString, QString>>& portInfo() const { return m_portInfo; }
    QString& portName() { return m_portName; }
    const QString& portName() const { return m_portName; }
    PortSettings& portSettings() { return m_portSettings; }
    const PortSettings& portSettings() const { return m_portSettings; }
    GPSPosition& position() { return m_position; }
    const GPSPosition& position() const { return m_position; }

private:
    QMutex m_mutex;
    QWaitCondition m_condition;
    QVector<QPair<QString, QString>> m_portInfo;
    QString m_portName;
    PortSettings m_portSettings;
    GPSPosition m_position;
    // Set by an answer, so that a spurious wake-up does not end the wait.
    bool m_delivered = false;
};
