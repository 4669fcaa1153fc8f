#pragma once
#include <QDateTime>

// Today's date and time for the whole program. Tests set a fixed moment.
namespace Clock {
QDateTime now();
void setFixed(const QDateTime& moment);  // an invalid value goes back to the real clock

// While TZ is unset, the C library looks the system's time zone file up again on every
// conversion to or from local time, which costs more than the conversion when a search reads
// dates by the thousand. Called first thing at start: the zone is then named once, the same
// one the system names, and read once.
void readLocalZoneOnce();
}
