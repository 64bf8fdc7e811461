#include "base/qt/gps/GPSService.h"

#include "base/qt/gps/GPSServiceThread.h"
#include "base/qt/product/rkProductInfo.h"

#include <QSerialPortInfo>
#include <QSettings>
#include <QTimer>

namespace {

const char* const kGroup = "gps_service";

std::shared_ptr<GPSService>& holder()
{
    static std::shared_ptr<GPSService> service;
    return service;
}

bool isViewer()
{
    return rkBase::rkProductInfo::const_instance().product_name() == "QuarexViewer";
}

} // namespace

GPSService::GPSService()
{
    loadSettings();
}

GPSService::~GPSService()
{
    stopThread();
    saveSettings();
}

std::shared_ptr<GPSService> GPSService::instance()
{
    if (isViewer())
        return {};
    std::shared_ptr<GPSService>& service = holder();
    if (!service)
        service.reset(new GPSService());
    return service;
}

void GPSService::end()
{
    holder().reset();
}

bool GPSService::open(const QString& port, const PortSettings& settings)
{
    if (!m_running && !startThread())
        return false;
    m_portName = port;
    m_portSettings = settings;
    std::shared_ptr<GPSServiceThread> thread = GPSServiceThread::instance();
    return thread && thread->open(port, settings);
}

void GPSService::close()
{
    if (!m_running)
        return;
    if (std::shared_ptr<GPSServiceThread> thread = GPSServiceThread::instance())
        thread->close();
    stopThread();
}

bool GPSService::getPosition(GPSPosition& out)
{
    if (!m_running)
        return false;
    std::shared_ptr<GPSServiceThread> thread = GPSServiceThread::instance();
    return thread && thread->getPosition(out);
}

void GPSService::getPorts(QVector<QPair<QString, QString>>& ports)
{
    ports.clear();
    const auto available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : available) {
        const QString text = info.description().isEmpty()
            ? info.portName()
            : info.portName() + QStringLiteral(" (") + info.description() + QStringLiteral(")");
        ports.append(qMakePair(info.portName(), text));
    }
    if (m_portName.isEmpty())
        return;
    for (const auto& port : qAsConst(ports)) {
        if (port.first == m_portName)
            return;
    }
    ports.append(qMakePair(m_portName, m_portName));
}

void GPSService::getPortSettings(QString& port, PortSettings& settings)
{
    port = m_portName;
    settings = m_portSettings;
}

void GPSService::getPortSettings(QString& port, PortSettings& settings, bool& running)
{
    getPortSettings(port, settings);
    running = m_running;
}

void GPSService::savePortSettings(const QString& port, PortSettings settings)
{
    m_portName = port;
    m_portSettings = settings;
    saveSettings();
}

bool GPSService::startThread()
{
    if (m_running)
        return true;
    std::shared_ptr<GPSServiceThread> thread = GPSServiceThread::instance();
    if (thread) {
        connect(thread.get(), &GPSServiceThread::status, this, &GPSService::onState);
        connect(thread.get(), &GPSServiceThread::position, this, &GPSService::onPosition);
        m_running = true;
    }
    return m_running;
}

void GPSService::stopThread()
{
    if (m_running) {
        if (std::shared_ptr<GPSServiceThread> thread = GPSServiceThread::instance()) {
            disconnect(thread.get(), &GPSServiceThread::status, this, &GPSService::onState);
            disconnect(thread.get(), &GPSServiceThread::position, this, &GPSService::onPosition);
        }
        GPSServiceThread::end();
        m_running = false;
    }
    auto off = std::make_shared<GPSPosition>();
    off->setState(GPSPosition::Disconnected);
    emit position(off);
}

void GPSService::loadSettings()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    if (settings.contains(QStringLiteral("port")))
        m_portName = settings.value(QStringLiteral("port"), QStringLiteral("COM1")).toString();
    auto readCode = [&settings](const char* key, int fallback, int& code) {
        if (settings.contains(QLatin1String(key)))
            code = settings.value(QLatin1String(key), fallback).toInt();
    };
    readCode("baud_rate", 11, m_portSettings.baudRate);
    readCode("data_bits", 3, m_portSettings.dataBits);
    readCode("parity", 0, m_portSettings.parity);
    readCode("stop_bits", 0, m_portSettings.stopBits);
    readCode("flow_control", 0, m_portSettings.flowControl);
}

void GPSService::saveSettings()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QStringLiteral("port"), m_portName);
    settings.setValue(QStringLiteral("baud_rate"), m_portSettings.baudRate);
    settings.setValue(QStringLiteral("data_bits"), m_portSettings.dataBits);
    settings.setValue(QStringLiteral("parity"), m_portSettings.parity);
    settings.setValue(QStringLiteral("stop_bits"), m_portSettings.stopBits);
    settings.setValue(QStringLiteral("flow_control"), m_portSettings.flowControl);
}

void GPSService::onState(int state, QString stateMessage)
{
    emit status(state, stateMessage);
}

void GPSService::onPosition(GPSPositionPtr pos)
{
    emit position(pos);
}

void GPSService::debugSetupFakeGPSSignal()
{
    m_fakePosition = std::make_shared<GPSPosition>();
    m_fakeTicks = 0;
    // An outcrop in the Scottish Highlands: north and west.
    m_fakePosition->setLatLong(QStringLiteral("57\u00b004.500\"N"), QStringLiteral("5\u00b007.200\"W"));
    m_fakePosition->setHeight(20);
    m_fakePosition->setHDOP(1);
    m_fakePosition->setVDOP(1);
    m_fakePosition->setPDOP(1);
    m_fakePosition->setFix(false);
    m_fakePosition->setState(GPSPosition::Connected);
    if (!m_fakeTimer) {
        m_fakeTimer = new QTimer(this);
        connect(m_fakeTimer, &QTimer::timeout, this, &GPSService::onFakeGPSPositionTimer);
    }
    m_fakeTimer->start(1000);
}

void GPSService::onFakeGPSPositionTimer()
{
    if (!m_fakePosition)
        return;
    ++m_fakeTicks;
    if (m_fakeTicks >= 15) {
        const double dop = qMax(1.0, 30.0 - (m_fakeTicks - 15));
        m_fakePosition->setFix(true);
        m_fakePosition->setHDOP(dop);
        m_fakePosition->setVDOP(dop);
        m_fakePosition->setPDOP(dop);
    } else {
        m_fakePosition->setFix(false);
    }
    emit position(m_fakePosition);
}
