#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <memory>

class GPSServiceThread;

// The thread in which the GPS connection object lives and runs its event loop.
class GPSThread : public QThread
{
    Q_OBJECT

public:
    explicit GPSThread(QObject* parent = nullptr);
    ~GPSThread() override;

    // Starts the thread and blocks until its GPSServiceThread exists or has
    // failed; returns whether it exists.
    bool ignite();
    std::shared_ptr<GPSServiceThread> gpsService() const;

protected:
    void run() override;

private:
    QMutex m_mutex;
    QWaitCondition m_condition;
    std::shared_ptr<GPSServiceThread> m_service;
    bool m_settled = false;
};
