#pragma once
#include <QDateTime>

// Today's date and time for the whole program. Tests set a fixed moment.
namespace Clock {
QDateTime now();
void setFixed(const QDateTime& moment);  // an invalid value goes back to the real clock
}
