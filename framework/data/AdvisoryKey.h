#pragma once
#include <QString>

// A stable key of a named series for PostgreSQL's advisory locks (FNV-1a over the name's UTF-8
// bytes): the same in every process and on every workstation.
inline qint32 advisoryKey(const QString& name) {
    quint32 hash = 2166136261u;
    for (const char byte : name.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return qint32(hash);
}
