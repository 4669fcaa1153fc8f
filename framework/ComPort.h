#pragma once
#include <QString>

// Serial ports are named "COM" + a number, as the settings and the screens know them. The
// device behind a number comes from the program's INI file, section ComPorts, key COM<N>
// (for example COM3=/dev/ttyUSB0); without an entry, COM<N> is /dev/ttyS<N-1>.
namespace ComPort {
// Empty for a number below 1.
QString devicePath(int number);
// The same for a name such as "COM3" (any case); any other name, such as a device path, is
// returned unchanged.
QString devicePath(const QString& portName);
}  // namespace ComPort
