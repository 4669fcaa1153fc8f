#include "devices/ReaderPort.h"
#include "framework/ComPort.h"
#include <QFileInfo>
#include <QSerialPort>

bool openReaderPort(QSerialPort& port, const QString& portName, QIODevice::OpenMode mode) {
    const QString device = ComPort::devicePath(portName);
    if (device.isEmpty() || !QFileInfo::exists(device)) return false;
    port.setPortName(device);
    port.setBaudRate(QSerialPort::Baud19200);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(mode)) return false;
    // Not every device has the lines (a pseudo-terminal has none): a refusal is no failure.
    port.setDataTerminalReady(false);
    port.setRequestToSend(false);
    return true;
}
