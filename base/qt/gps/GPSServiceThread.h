#pragma once

#include "base/qt/gps/GPSPosition.h"
#include "base/qt/gps/PortSettings.h"

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class GPSThread;
class GPSWaitCondition;
class QSerialPort;
class QTimer;

// The worker half of the GPS service. It lives in a thread of its own
// (GPSThread), owns the receiver's serial port, reads it every 500 ms, parses
// the NMEA sentences into the live position and reports through status()
// (a connection state 0-5 with a sentence for the user) and position() (a
// fresh copy of the live position on every tick while enabled). A failed or
// silent port is closed and opened again on its own.
//
// Other threads talk to it only through open(), close() and getPosition(),
// which post events; instance() and end() belong to the GUI thread.
class GPSServiceThread : public QObject
{
    Q_OBJECT

public:
    // Made by the GPS thread; other code goes through instance().
    explicit GPSServiceThread(QObject* parent = nullptr);
    ~GPSServiceThread() override;

    // The object, starting its thread on the first call; empty when the
    // thread could not be started (the next call tries again).
    static std::shared_ptr<GPSServiceThread> instance();
    // Ends the thread (waiting for it) and drops the object.
    static void end();

    // Asks the thread to (re)open the port with the settings on its next tick.
    bool open(const QString& port, const PortSettings& settings);
    // Asks the thread to close the port and stop reporting positions.
    bool close();
    // Copies the live position into out, blocking until the GPS thread has
    // answered. Only for threads other than the GPS thread; false (and out
    // unchanged) once the GPS thread is ending.
    bool getPosition(GPSPosition& out);

signals:
    void status(int state, QString message);
    void position(GPSPositionPtr pos);

protected:
    bool event(QEvent* event) override;

    bool start();
    void stop();
    void onOpenEvent(const QString& port, const PortSettings& settings);
    void onCloseEvent();
    void onGetPositionEvent(GPSPosition& out);
    // Takes the complete lines waiting on the port; false when the port is
    // missing, closed or failed.
    bool readPortData(QStringList& lines);
    void turnGPSOff();
    void turnGPSOn();
    std::shared_ptr<GPSWaitCondition> getCondition(void* threadId);
    std::shared_ptr<GPSWaitCondition> getCondition();
    void freeConditions();

    // NMEA 0183 sentences.
    QString getChecksum(const QString& sentence) const;
    bool isValid(const QString& sentence) const;
    void getWords(const QString& sentence, QStringList& words);
    bool parse(const QString& sentence, GPSPosition& position);
    bool parseGPRMC(const QString& sentence, GPSPosition& position);
    bool parseGPGSV(const QString& sentence, GPSPosition& position);
    bool parseGPGSA(const QString& sentence, GPSPosition& position);
    bool parseGPGGA(const QString& sentence, GPSPosition& position);

protected slots:
    void onTimer();

private:
    friend class GPSThread;

    void emitStatus();
    // Closes and deletes the port, reports the GPS as off and resets the live position.
    void dropPort();

    GPSThread* m_owner = nullptr;
    QMutex m_mutex; // guards m_conditions
    QMap<void*, std::shared_ptr<GPSWaitCondition>> m_conditions;
    std::atomic<bool> m_stopping {false};
    QSerialPort* m_port = nullptr;
    QString m_portName;
    PortSettings m_portSettings;
    QByteArray m_buffer;
    int m_fill = 0;
    int m_lineStart = 0;
    int m_state = 0;
    int m_counter = 0;
    GPSPosition m_position;
    QTimer* m_timer = nullptr;
};
