#include "base/qt/gps/GPSThread.h"

#include "base/qt/gps/GPSPosition.h"
#include "base/qt/gps/GPSServiceThread.h"

GPSThread::GPSThread(QObject* parent)
    : QThread(parent)
{
    // Positions cross threads through queued connections.
    static const int registered = qRegisterMetaType<GPSPositionPtr>("GPSPositionPtr");
    Q_UNUSED(registered);
}

GPSThread::~GPSThread()
{
    quit();
    wait();
}

bool GPSThread::ignite()
{
    QMutexLocker locker(&m_mutex);
    m_settled = false;
    start(QThread::InheritPriority);
    while (!m_settled)
        m_condition.wait(&m_mutex);
    return m_service != nullptr;
}

std::shared_ptr<GPSServiceThread> GPSThread::gpsService() const
{
    return m_service;
}

void GPSThread::run()
{
    // Go on only once ignite() waits.
    m_mutex.lock();
    m_mutex.unlock();

    auto service = std::make_shared<GPSServiceThread>();
    service->m_owner = this;
    const bool started = service->start();
    {
        QMutexLocker locker(&m_mutex);
        if (started) {
            m_service = service;
        } else {
            service->stop();
            service.reset();
        }
        m_settled = true;
        m_condition.wakeAll();
    }
    if (!started)
        return;
    exec();
    service->stop();
}
