/*
 * Resolves a port name or number to a device path, an INI entry winning over the default
 * numbering.
 */
#include "framework/ComPort.h"
#include "framework/session/Session.h"
#include "framework/IniFile.h"

QString ComPort::devicePath(int number) {
    if (number < 1) return {};
    const QString configured =
        IniFile(programIniPath()).readString(QStringLiteral("ComPorts"), QStringLiteral("COM%1").arg(number));
    return configured.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(number - 1) : configured;
}

QString ComPort::devicePath(const QString& portName) {
    const QString name = portName.trimmed();
    if (name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) {
        bool ok = false;
        // "COM0" converts and so gives an empty path; "COMX" does not and comes back unchanged.
        const int number = name.mid(3).toInt(&ok);
        if (ok) return devicePath(number);
    }
    return portName;
}
