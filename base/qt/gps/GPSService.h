#pragma once

#include "base/qt/gps/GPSPosition.h"
#include "base/qt/gps/PortSettings.h"

#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

#include <memory>

class QTimer;

// The GPS service as the rest of the system sees it: a GUI-thread singleton
// that starts and ends the GPS connection thread, relays its status(state,
// text) and position() signals on the GUI thread, keeps the receiver's serial
// port and line settings in the user's settings (group "gps_service"), lists
// the serial ports present and can play a test signal.
//
// The viewer program has no GPS: there instance() stays empty, and every
// caller must accept that.
class GPSService : public QObject
{
    Q_OBJECT

public:
    ~GPSService() override;

    // The service, made on first use; empty in the viewer program.
    static std::shared_ptr<GPSService> instance();
    // Drops the singleton; the service ends (stopping the thread and saving
    // its settings) when no other holder remains.
    static void end();

    // Starts the connection thread when needed and asks it to open the port;
    // false when the thread could not be started (nothing is stored then).
    bool open(const QString& port, const PortSettings& settings);
    // Closes the port and ends the connection thread.
    void close();
    // Copies the live position; false when GPS is not running. Blocks until
    // the GPS thread answers, so never call it from the GPS thread.
    bool getPosition(GPSPosition& out);

    // The serial ports present as (port name, display text), plus the stored
    // port as (name, name) when it is not among them.
    void getPorts(QVector<QPair<QString, QString>>& ports);
    void getPortSettings(QString& port, PortSettings& settings);
    void getPortSettings(QString& port, PortSettings& settings, bool& running);
    void savePortSettings(const QString& port, PortSettings settings);

    // Starts a fake receiver that reports once a second, without a fix for its
    // first 14 reports and with a falling dilution of precision afterwards.
    void debugSetupFakeGPSSignal();

signals:
    void status(int state, QString message);
    void position(GPSPositionPtr pos);

protected:
    GPSService();

    bool startThread();
    // Ends the thread when running and, in every case, reports a position
    // with state 1 so that listeners show GPS as off.
    void stopThread();
    void loadSettings();
    void saveSettings();

protected slots:
    void onState(int state, QString stateMessage);
    void onPosition(GPSPositionPtr pos);
    void onFakeGPSPositionTimer();

private:
    bool m_running = false;
    QString m_portName;
    PortSettings m_portSettings;
    GPSPositionPtr m_fakePosition;
    QTimer* m_fakeTimer = nullptr;
    int m_fakeTicks = 0;
};
