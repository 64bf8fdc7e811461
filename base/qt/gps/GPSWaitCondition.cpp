#include "base/qt/gps/GPSWaitCondition.h"

void GPSWaitCondition::get()
{
    m_mutex.lock();
    m_delivered = false;
}

void GPSWaitCondition::release()
{
    m_mutex.unlock();
}

void GPSWaitCondition::wait(GPSPosition* out)
{
    while (!m_delivered)
        m_condition.wait(&m_mutex);
    if (out)
        *out = m_position;
    m_mutex.unlock();
}

void GPSWaitCondition::wake()
{
    m_mutex.lock();
    m_delivered = true;
    m_condition.wakeAll();
    m_mutex.unlock();
}

void GPSWaitCondition::deliver(const GPSPosition& position)
{
    m_mutex.lock();
    m_position = position;
    m_delivered = true;
    m_condition.wakeAll();
    m_mutex.unlock();
}
