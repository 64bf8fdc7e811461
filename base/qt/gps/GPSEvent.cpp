#include "base/qt/gps/GPSEvent.h"

#include <QThread>

GPSEvent::GPSEvent(GPSEventType type)
    : QEvent(static_cast<QEvent::Type>(type))
    , m_threadId(QThread::currentThreadId())
{
}

GPSEvent::GPSEvent(const GPSEvent& other) = default;

GPSEvent& GPSEvent::operator=(const GPSEvent& other) = default;

GPSEvent::~GPSEvent() = default;

void* GPSEvent::threadId() const
{
    return m_threadId;
}

const QString& GPSEvent::portName() const
{
    return m_portName;
}

void GPSEvent::setPortName(const QString& name)
{
    m_portName = name;
}

const PortSettings& GPSEvent::portSettings() const
{
    return m_portSettings;
}

void GPSEvent::setPortSettings(const PortSettings& settings)
{
    m_portSettings = settings;
}
