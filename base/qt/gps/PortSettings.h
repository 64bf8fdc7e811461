#pragma once

// Line settings of a GPS receiver's serial port, as codes; the user's settings
// keep the codes unchanged. The two time-outs are carried along but never
// applied to the port.
//
// Codes: baud rate 0 = 50, 1 = 75, 2 = 110, 3 = 134.5, 4 = 150, 5 = 200,
// 6 = 300, 7 = 600, 8 = 1200, 9 = 1800, 10 = 2400, 11 = 4800, 12 = 9600,
// 13 = 14400, 14 = 19200, 15 = 38400, 16 = 56000, 17 = 57600, 18 = 76800,
// 19 = 115200, 20 = 128000, 21 = 256000 baud; data bits 0 = 5, 1 = 6, 2 = 7,
// 3 = 8; parity 0 = none, 1 = odd, 2 = even, 3 = mark, 4 = space; stop bits
// 0 = 1, 1 = 1.5, 2 = 2; flow control 0 = off, 1 = hardware, 2 = XON/XOFF.
struct PortSettings
{
    int baudRate = 0;
    int dataBits = 0;
    int parity = 0;
    int stopBits = 0;
    int flowControl = 0;
    long timeoutSeconds = 0;
    long timeoutMilliseconds = 0;
};
