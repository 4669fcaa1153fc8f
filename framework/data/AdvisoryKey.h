#pragma once
#include <QString>

class ProcContext;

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

// Holds the numbering of one series (the bills of a sale date, the menu codes of a prefix) until
// the caller's transaction ends, with the database's own locks and without writing a row:
//
//   lockNumberSeries(p, kBillNumbers, saleDate, u"IA010MS"_s);  // before the highest number is read
//   ... read the highest number in use, write the row under the next one ...
//
// A second workstation asking for the same series waits here until the first has committed or
// rolled back, and then reads the number the first wrote. PostgreSQL: a transaction-scoped
// advisory lock of the class and the series' key; other series go on at once. SQLite: the
// database's write lock, which a saving transaction holds from its start (a second one waits for
// it there); a write to `table` that changes nothing takes it in a call that began without it.
void lockNumberSeries(ProcContext& p, qint32 lockClass, const QString& series, const QString& table);
