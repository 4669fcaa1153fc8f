#include "framework/Clock.h"
#include <QFile>
#include <ctime>

namespace {
QDateTime g_fixed;
}

QDateTime Clock::now() { return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime(); }

void Clock::setFixed(const QDateTime& moment) { g_fixed = moment; }

void Clock::readLocalZoneOnce() {
    if (qEnvironmentVariableIsSet("TZ")) return;
    // ":" + a file is the C library's own way of naming a zone file; without the file, as with
    // TZ unset, the zone is UTC.
    qputenv("TZ", QFile::exists(QStringLiteral("/etc/localtime")) ? ":/etc/localtime" : "UTC");
    tzset();
}
