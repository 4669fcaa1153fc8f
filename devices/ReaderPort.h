#pragma once
#include <QIODevice>

class QSerialPort;
class QString;

// Opens the serial port of an RF reader: the device of the port name (framework/ComPort.h) at
// 19200 baud, 8 data bits, no parity, one stop bit, no flow control, with DTR and RTS down.
// False when the device does not exist or cannot be opened.
bool openReaderPort(QSerialPort& port, const QString& portName, QIODevice::OpenMode mode);
