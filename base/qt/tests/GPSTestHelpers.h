#pragma once

#include "base/qt/gps/GPSServiceThread.h"

#include <QString>

namespace gps_test {

// Appends "*" and the NMEA checksum (exclusive or of the characters between
// "$" and "*", two upper-case hexadecimal digits).
inline QString withChecksum(const QString& body)
{
    int sum = 0;
    for (const QChar c : body) {
        if (c != QLatin1Char('$'))
            sum ^= c.toLatin1();
    }
    return body + QStringLiteral("*%1").arg(sum, 2, 16, QLatin1Char('0')).toUpper();
}

// Opens the protected parts of the connection object to the tests; made in
// the test's own thread, it is driven tick by tick.
class GPSProbe : public GPSServiceThread
{
public:
    using GPSServiceThread::getChecksum;
    using GPSServiceThread::getWords;
    using GPSServiceThread::isValid;
    using GPSServiceThread::onCloseEvent;
    using GPSServiceThread::onGetPositionEvent;
    using GPSServiceThread::onOpenEvent;
    using GPSServiceThread::onTimer;
    using GPSServiceThread::parse;
    using GPSServiceThread::readPortData;
    using GPSServiceThread::start;
    using GPSServiceThread::stop;
};

} // namespace gps_test
