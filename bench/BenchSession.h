#pragma once
// What the benchmarks that drive screens share: the database a command-line target names, and
// message boxes that never wait for a click.
#include "framework/Messages.h"
#include "framework/data/Database.h"
#include <QFileInfo>
#include <QString>
#include <cstdio>

namespace bench {

// A PostgreSQL address, or else the path of an SQLite file.
inline ConnectionSettings targetSettings(const QString& target) {
    ConnectionSettings settings;
    if (!parsePostgresAddress(target, settings)) {
        settings.driver = DbDriver::SQLite;
        settings.database = QFileInfo(target).absoluteFilePath();
    }
    return settings;
}

// Errors go to standard error, nothing waits for a click, every question is answered No.
class QuietMessages final : public MessageSink {
public:
    void info(const QString&) override {}
    void error(const QString& text) override { std::fprintf(stderr, "  error: %s\n", qPrintable(text)); }
    bool askYesNo(const QString&) override { return false; }
};

}  // namespace bench
