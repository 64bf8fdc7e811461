#include "base/qt/gps/GPSServiceThread.h"

#include "base/qt/gps/GPSEvent.h"
#include "base/qt/gps/GPSThread.h"
#include "base/qt/gps/GPSWaitCondition.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSerialPort>
#include <QThread>
#include <QTimer>

#include <cstring>

namespace {

constexpr int kBufferSize = 1024;
constexpr int kTickMilliseconds = 500;
constexpr int kSilentTicksBeforeWaiting = 300; // 150 s
constexpr int kSilentTicksBeforeClosing = 600; // 300 s
constexpr int kRetryTicks = 100; // 50 s
constexpr double kKnotsToKilometresPerHour = 1.852;

std::shared_ptr<GPSServiceThread>& instanceHolder()
{
    static std::shared_ptr<GPSServiceThread> holder;
    return holder;
}

QString stateText(int state, const QString& portName, int secondsLeft)
{
    switch (state) {
    case 0:
        return QStringLiteral("GPS service is not enabled.");
    case 1:
        return QStringLiteral("Opening connection to GPS device on port ") + portName + QStringLiteral(".");
    case 2:
        return QStringLiteral("Error opening port connection. Will retry to connnect to GPS device in ")
            + QString::number(secondsLeft) + QStringLiteral(" seconds.");
    case 3:
        return QStringLiteral("Waiting for GPS device.");
    case 4:
        return QStringLiteral("GPS is searching for your position.");
    default:
        return QStringLiteral("GPS connected and found a fix for your position.");
    }
}

// The port settings' codes as the serial port takes them.
void applySettings(QSerialPort& port, const QString& name, const PortSettings& settings)
{
    static const qint32 baudRates[] = {50, 75, 110, 134, 150, 200, 300, 600, 1200, 1800, 2400, 4800, 9600,
        14400, 19200, 38400, 56000, 57600, 76800, 115200, 128000, 256000};
    static const QSerialPort::FlowControl flows[]
        = {QSerialPort::NoFlowControl, QSerialPort::HardwareControl, QSerialPort::SoftwareControl};
    static const QSerialPort::Parity parities[] = {QSerialPort::NoParity, QSerialPort::OddParity,
        QSerialPort::EvenParity, QSerialPort::MarkParity, QSerialPort::SpaceParity};
    static const QSerialPort::DataBits dataBits[]
        = {QSerialPort::Data5, QSerialPort::Data6, QSerialPort::Data7, QSerialPort::Data8};
    static const QSerialPort::StopBits stopBits[]
        = {QSerialPort::OneStop, QSerialPort::OneAndHalfStop, QSerialPort::TwoStop};
    auto pick = [](const auto& table, int code, auto fallback) {
        const int count = static_cast<int>(sizeof(table) / sizeof(table[0]));
        return code >= 0 && code < count ? table[code] : fallback;
    };
    port.setPortName(name);
    port.setBaudRate(pick(baudRates, settings.baudRate, qint32(4800)));
    port.setFlowControl(pick(flows, settings.flowControl, QSerialPort::NoFlowControl));
    port.setParity(pick(parities, settings.parity, QSerialPort::NoParity));
    port.setDataBits(pick(dataBits, settings.dataBits, QSerialPort::Data8));
    port.setStopBits(pick(stopBits, settings.stopBits, QSerialPort::OneStop));
}

// A field of a sentence, empty when the sentence is too short.
QString word(const QStringList& words, int index)
{
    return index < words.size() ? words.at(index) : QString();
}

double toDecimal(const QString& text)
{
    return QLocale::c().toDouble(text);
}

} // namespace

GPSServiceThread::GPSServiceThread(QObject* parent)
    : QObject(parent)
{
}

GPSServiceThread::~GPSServiceThread()
{
    freeConditions();
    delete m_port;
}

std::shared_ptr<GPSServiceThread> GPSServiceThread::instance()
{
    std::shared_ptr<GPSServiceThread>& holder = instanceHolder();
    if (!holder) {
        auto* thread = new GPSThread(nullptr);
        if (thread->ignite())
            holder = thread->gpsService();
        else
            delete thread;
    }
    return holder;
}

void GPSServiceThread::end()
{
    std::shared_ptr<GPSServiceThread>& holder = instanceHolder();
    if (!holder)
        return;
    GPSThread* thread = holder->m_owner;
    if (thread) {
        thread->quit();
        thread->wait();
        delete thread;
    }
    holder.reset();
}

bool GPSServiceThread::open(const QString& port, const PortSettings& settings)
{
    auto* request = new GPSEvent(GPSEvent::OpenPort);
    request->setPortName(port);
    request->setPortSettings(settings);
    QCoreApplication::postEvent(this, request);
    return true;
}

bool GPSServiceThread::close()
{
    QCoreApplication::postEvent(this, new GPSEvent(GPSEvent::ClosePort));
    return true;
}

bool GPSServiceThread::getPosition(GPSPosition& out)
{
    std::shared_ptr<GPSWaitCondition> condition = getCondition(QThread::currentThreadId());
    condition->get();
    if (m_stopping) {
        condition->release();
        return false;
    }
    QCoreApplication::postEvent(this, new GPSEvent(GPSEvent::GetPosition));
    condition->wait(&out);
    return true;
}

bool GPSServiceThread::event(QEvent* event)
{
    if (event->type() >= static_cast<QEvent::Type>(GPSEvent::OpenPort)) {
        if (auto* request = dynamic_cast<GPSEvent*>(event)) {
            switch (static_cast<int>(request->type())) {
            case GPSEvent::OpenPort:
                onOpenEvent(request->portName(), request->portSettings());
                break;
            case GPSEvent::ClosePort:
                onCloseEvent();
                break;
            case GPSEvent::GetPosition:
                getCondition(request->threadId())->deliver(m_position);
                break;
            default:
                break;
            }
            event->accept();
            return true;
        }
    }
    return QObject::event(event);
}

bool GPSServiceThread::start()
{
    m_stopping = false;
    m_timer = new QTimer(this);
    m_timer->setInterval(kTickMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &GPSServiceThread::onTimer);
    m_timer->start();
    m_state = 0;
    m_counter = 0;
    m_buffer = QByteArray(kBufferSize, '\0');
    m_fill = 0;
    m_lineStart = 0;
    return true;
}

void GPSServiceThread::stop()
{
    m_stopping = true;
    m_state = 0;
    if (m_timer) {
        disconnect(m_timer, nullptr, this, nullptr);
        delete m_timer;
        m_timer = nullptr;
    }
    if (m_port) {
        if (m_port->isOpen())
            m_port->close();
        delete m_port;
        m_port = nullptr;
        turnGPSOff();
    }
    m_buffer.clear();
    m_fill = 0;
    m_lineStart = 0;
    freeConditions();
}

void GPSServiceThread::dropPort()
{
    if (!m_port)
        return;
    if (m_port->isOpen())
        m_port->close();
    delete m_port;
    m_port = nullptr;
    turnGPSOff();
    m_position.reset();
    m_fill = 0;
    m_lineStart = 0;
}

void GPSServiceThread::onOpenEvent(const QString& port, const PortSettings& settings)
{
    dropPort();
    m_state = 1;
    m_counter = 0;
    m_portName = port;
    m_portSettings = settings;
}

void GPSServiceThread::onCloseEvent()
{
    dropPort();
    m_state = 0;
    m_counter = 0;
}

void GPSServiceThread::onGetPositionEvent(GPSPosition& out)
{
    out = m_position;
}

void GPSServiceThread::turnGPSOff()
{
    m_position.setState(GPSPosition::Disconnected);
    emit position(std::make_shared<GPSPosition>(m_position));
}

void GPSServiceThread::turnGPSOn()
{
    m_position.setState(GPSPosition::Connected);
}

std::shared_ptr<GPSWaitCondition> GPSServiceThread::getCondition(void* threadId)
{
    QMutexLocker locker(&m_mutex);
    std::shared_ptr<GPSWaitCondition>& condition = m_conditions[threadId];
    if (!condition)
        condition = std::make_shared<GPSWaitCondition>();
    return condition;
}

std::shared_ptr<GPSWaitCondition> GPSServiceThread::getCondition()
{
    std::shared_ptr<GPSWaitCondition> condition = getCondition(QThread::currentThreadId());
    condition->get();
    return condition;
}

void GPSServiceThread::freeConditions()
{
    QMap<void*, std::shared_ptr<GPSWaitCondition>> conditions;
    {
        QMutexLocker locker(&m_mutex);
        conditions.swap(m_conditions);
    }
    // A thread still waiting gets the position as it stands; its own
    // reference keeps the condition alive until it has woken.
    for (const auto& condition : qAsConst(conditions))
        condition->deliver(m_position);
}

bool GPSServiceThread::readPortData(QStringList& lines)
{
    lines.clear();
    if (!m_port || !m_port->isOpen())
        return false;
    // A vanished device shows as a resource or read error of the port.
    if (m_port->error() == QSerialPort::ResourceError || m_port->error() == QSerialPort::ReadError)
        return false;
    if (m_buffer.size() != kBufferSize)
        m_buffer = QByteArray(kBufferSize, '\0');
    char* buffer = m_buffer.data();

    const int waiting = static_cast<int>(m_port->bytesAvailable());
    int taken = 0;
    while (taken < waiting) {
        if (m_fill >= kBufferSize) {
            if (m_lineStart == 0)
                m_lineStart = kBufferSize; // a line longer than the buffer is dropped whole
            std::memmove(buffer, buffer + m_lineStart, static_cast<size_t>(kBufferSize - m_lineStart));
            m_fill = kBufferSize - m_lineStart;
            m_lineStart = 0;
        }
        qint64 got = 0;
        do {
            got = m_port->read(buffer + m_fill, qMin(waiting - taken, kBufferSize - m_fill));
        } while (got < -1);
        if (got == 0)
            return true;
        if (got == -1)
            return false;

        const int end = m_fill + static_cast<int>(got);
        bool afterCarriageReturn = false;
        int carriageReturn = 0;
        for (int i = m_lineStart; i < end; ++i) {
            const char c = buffer[i];
            int lineEnd = -1;
            if (afterCarriageReturn) {
                afterCarriageReturn = false;
                if (c == '\n')
                    lineEnd = carriageReturn;
            } else if (c == '\r') {
                carriageReturn = i;
                afterCarriageReturn = true;
            } else if (c == '\n') {
                lineEnd = i;
            }
            if (lineEnd >= 0) {
                buffer[lineEnd] = '\0';
                const QString line = QString::fromLatin1(buffer + m_lineStart, lineEnd - m_lineStart);
                if (!line.isEmpty())
                    lines.append(line);
                m_lineStart = i + 1;
            }
        }
        m_fill = end;
        taken += static_cast<int>(got);
    }
    return true;
}

void GPSServiceThread::emitStatus()
{
    emit status(m_state, stateText(m_state, m_portName, (kRetryTicks - m_counter) / 2));
}

void GPSServiceThread::onTimer()
{
    if (m_state == 0) {
        emitStatus();
        return;
    }
    if (!m_port)
        m_port = new QSerialPort(this);

    if (m_port->isOpen()) {
        QStringList lines;
        if (!readPortData(lines)) {
            dropPort();
            m_state = 2;
            m_counter = 0;
        } else {
            bool parsed = false;
            for (const QString& line : qAsConst(lines)) {
                if (!parse(line, m_position))
                    continue;
                parsed = true;
                if (m_state == 3)
                    m_state = m_position.fix() ? 5 : 4;
                else if (m_state == 4 && m_position.fix())
                    m_state = 5;
                else if (m_state == 5 && !m_position.fix())
                    m_state = 4;
                m_counter = 0;
            }
            if (parsed) {
                emitStatus();
            } else if (m_state == 3) {
                emitStatus();
            } else if (m_counter > kSilentTicksBeforeWaiting) {
                m_state = 3;
            }
            ++m_counter;
            if (m_counter > kSilentTicksBeforeClosing) {
                m_port->close();
                m_state = 2;
                m_counter = 0;
            }
        }
    } else {
        if (m_state == 2) {
            ++m_counter;
            if (m_counter > kRetryTicks) {
                m_state = 1;
                m_counter = 0;
            } else {
                emitStatus();
            }
        } else if (m_state != 1) {
            m_state = 1;
        }
        if (m_state == 1) {
            emitStatus();
            if (!m_port)
                m_port = new QSerialPort(this);
            applySettings(*m_port, m_portName, m_portSettings);
            m_fill = 0;
            m_lineStart = 0;
            if (m_port->open(QIODevice::ReadWrite)) {
                m_state = 3;
                turnGPSOn();
            } else {
                dropPort();
                m_state = 2;
            }
            m_counter = 0;
        }
    }
    emit position(std::make_shared<GPSPosition>(m_position));
}

QString GPSServiceThread::getChecksum(const QString& sentence) const
{
    int sum = 0;
    for (const QChar c : sentence) {
        if (c == QLatin1Char('$'))
            continue;
        if (c == QLatin1Char('*'))
            break;
        sum ^= c.toLatin1();
    }
    return QStringLiteral("%1").arg(sum & 0xff, 2, 16, QLatin1Char('0')).toUpper();
}

bool GPSServiceThread::isValid(const QString& sentence) const
{
    const int star = sentence.indexOf(QLatin1Char('*'));
    if (star < 0)
        return false;
    return sentence.mid(star + 1) == getChecksum(sentence);
}

void GPSServiceThread::getWords(const QString& sentence, QStringList& words)
{
    const int star = sentence.indexOf(QLatin1Char('*'));
    words = (star < 0 ? sentence : sentence.left(star)).split(QLatin1Char(','));
}

bool GPSServiceThread::parse(const QString& sentence, GPSPosition& position)
{
    if (!isValid(sentence))
        return false;
    QStringList words;
    getWords(sentence, words);
    if (words.isEmpty())
        return false;
    const QString& type = words.front();
    if (type == QLatin1String("$GPRMC"))
        return parseGPRMC(sentence, position);
    if (type == QLatin1String("$GPGSV"))
        return parseGPGSV(sentence, position);
    if (type == QLatin1String("$GPGSA"))
        return parseGPGSA(sentence, position);
    if (type == QLatin1String("$GPGGA"))
        return parseGPGGA(sentence, position);
    return false;
}

bool GPSServiceThread::parseGPRMC(const QString& sentence, GPSPosition& position)
{
    QStringList words;
    getWords(sentence, words);
    const QString latitude = word(words, 3);
    const QString north = word(words, 4);
    const QString longitude = word(words, 5);
    const QString east = word(words, 6);
    if (!latitude.isEmpty() && !north.isEmpty() && !longitude.isEmpty() && !east.isEmpty()) {
        const QChar degree(0x00B0);
        position.setLatLong(latitude.left(2) + degree + latitude.mid(2) + QLatin1Char('"') + north,
            longitude.left(3) + degree + longitude.mid(3) + QLatin1Char('"') + east);
    }
    const QString time = word(words, 1);
    if (!time.isEmpty()) {
        // The date field is not used: the time is taken on the computer's UTC date.
        const int milliseconds = time.size() >= 8 ? time.mid(7).toInt() : 0;
        const QTime timeOfDay(
            time.mid(0, 2).toInt(), time.mid(2, 2).toInt(), time.mid(4, 2).toInt(), milliseconds);
        position.setTime(QDateTime(QDateTime::currentDateTimeUtc().date(), timeOfDay, Qt::UTC));
    }
    const QString speed = word(words, 7);
    if (!speed.isEmpty())
        position.setSpeed(toDecimal(speed) * kKnotsToKilometresPerHour);
    const QString direction = word(words, 8);
    if (!direction.isEmpty())
        position.setDirection(toDecimal(direction));
    const QString status = word(words, 2);
    if (status == QLatin1String("A"))
        position.setFix(true);
    else if (status == QLatin1String("V"))
        position.setFix(false);
    return true;
}

bool GPSServiceThread::parseGPGSV(const QString& sentence, GPSPosition& position)
{
    QStringList words;
    getWords(sentence, words);
    const QString inView = word(words, 3);
    if (inView.isEmpty())
        return true;
    position.setSatellitesInView(inView.toInt());
    if (words.size() < 8)
        return true;
    // Every complete group counts, an empty one too (as satellite number 0):
    // a trailing incomplete group is ignored.
    for (int group = 4; group + 3 < words.size(); group += 4) {
        const QString snr = words.at(group + 3);
        position.setSatellite(words.at(group).toInt(), words.at(group + 1).toInt(),
            words.at(group + 2).toInt(), snr.isEmpty() ? -1 : snr.toInt());
    }
    return true;
}

bool GPSServiceThread::parseGPGSA(const QString& sentence, GPSPosition& position)
{
    QStringList words;
    getWords(sentence, words);
    if (!word(words, 15).isEmpty())
        position.setPDOP(toDecimal(word(words, 15)));
    if (!word(words, 16).isEmpty())
        position.setHDOP(toDecimal(word(words, 16)));
    if (!word(words, 17).isEmpty())
        position.setVDOP(toDecimal(word(words, 17)));
    return true;
}

bool GPSServiceThread::parseGPGGA(const QString& sentence, GPSPosition& position)
{
    QStringList words;
    getWords(sentence, words);
    if (!word(words, 7).isEmpty())
        position.setSatellitesInUse(word(words, 7).toInt());
    if (!word(words, 8).isEmpty())
        position.setHDOP(toDecimal(word(words, 8)));
    if (!word(words, 9).isEmpty())
        position.setHeight(toDecimal(word(words, 9)));
    return true;
}
