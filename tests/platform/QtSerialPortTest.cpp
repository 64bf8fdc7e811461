#include <QSerialPort>
#include <QSerialPortInfo>

#include <gtest/gtest.h>

TEST(QtSerialPort, EnumeratesPortsAndRefusesAMissingDevice)
{
    // The machine may have no ports at all; the call itself must work.
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : ports)
        EXPECT_FALSE(info.portName().isEmpty());

    QSerialPort port(QStringLiteral("/dev/quarex-no-such-port"));
    EXPECT_FALSE(port.open(QIODevice::ReadWrite));
    EXPECT_EQ(port.error(), QSerialPort::DeviceNotFoundError);
}
