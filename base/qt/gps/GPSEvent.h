#pragma once

#include "base/qt/gps/PortSettings.h"

#include <QEvent>
#include <QString>

// A request posted to the GPS connection thread: open a port, close it, or
// hand the live position to the thread that posted the event.
class GPSEvent : public QEvent
{
public:
    enum GPSEventType
    {
        OpenPort = 2000,
        ClosePort = 2001,
        GetPosition = 2002
    };

    explicit GPSEvent(GPSEventType type);
    GPSEvent(const GPSEvent& other);
    GPSEvent& operator=(const GPSEvent& other);
    ~GPSEvent() override;

    // The thread that created the event (QThread::currentThreadId()).
    void* threadId() const;
    const QString& portName() const;
    void setPortName(const QString& name);
    const PortSettings& portSettings() const;
    void setPortSettings(const PortSettings& settings);

private:
    void* m_threadId;
    QString m_portName;
    PortSettings m_portSettings;
};
