#include "database/procedures/discounts/NumberRegister.h"
#include "framework/data/Database.h"
#include "framework/data/AdvisoryKey.h"
#include "framework/data/StoredProc.h"
#include <functional>

using namespace Qt::StringLiterals;

namespace NumberRegister {

namespace {

constexpr int kInsertBatch = 200;
constexpr int kListBatch = 500;
constexpr qint32 kLockClass = 0x4B41;  // the module's class of advisory locks

// ":N0, :N1, ..." for the numbers from `from`, their values put into values.
QString listOf(const QStringList& numbers, int from, int count, NamedValues& values) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QString name = u"N%1"_s.arg(i);
        names.append(u":"_s + name);
        values.insert(name, numbers.at(from + i));
    }
    return names.join(u", "_s);
}

void inBatches(const QStringList& numbers, int size, const std::function<void(int from, int count)>& work) {
    for (int from = 0; from < numbers.size(); from += size) work(from, int(qMin<qsizetype>(size, numbers.size() - from)));
}

}  // namespace

void lockFamily(ProcContext& p, const QString& family) {
    if (p.db().driver() == DbDriver::PostgreSQL) {
        p.scalar(u"SELECT 1 FROM (SELECT pg_advisory_xact_lock(:CLASS, :KEY)) L"_s,
                 {{u"CLASS"_s, kLockClass}, {u"KEY"_s, advisoryKey(family)}});
    } else {
        // A write that changes nothing still takes the write lock, which every other writer
        // then waits for until this transaction ends.
        p.exec(u"UPDATE BA040MS SET MEMBER_NO = MEMBER_NO WHERE 1 = 0"_s);
    }
}

QString next(ProcContext& p, const QString& prefix, const QString& first) {
    // Numbers of ten digits compare as numbers; a number of another form is of no series.
    const QString highest = p.scalar(u"SELECT MAX(MEMBER_NO) FROM BA040MS WHERE MEMBER_NO LIKE :PATTERN "
                                     "AND LENGTH(MEMBER_NO) = 10 AND LTRIM(MEMBER_NO, '0123456789') = ''"_s,
                                     {{u"PATTERN"_s, prefix + u"%"_s}})
                                .toString();
    if (highest.isEmpty()) return first;
    const QString following = u"%1"_s.arg(highest.toLongLong() + 1, kNumberLength, 10, QLatin1Char('0'));
    if (following.size() != kNumberLength || !following.startsWith(prefix))
        p.raise(u"'%1' 로 시작하는 번호를 더 이상 발급할 수 없습니다."_s.arg(prefix));
    return following;
}

bool exists(ProcContext& p, const QString& number) {
    return p.scalar(u"SELECT COUNT(*) FROM BA040MS WHERE MEMBER_NO = :MEMBER_NO"_s, {{u"MEMBER_NO"_s, number}})
               .toLongLong() > 0;
}

void insertRows(ProcContext& p, const QStringList& numbers, const QStringList& serials, const NamedValues& common) {
    const bool withSerials = !serials.isEmpty();
    const QStringList columns = common.keys();
    QString head = u"INSERT INTO BA040MS (MEMBER_NO"_s;
    if (withSerials) head += u", PASSWORD_NO"_s;
    for (const QString& column : columns) head += u", "_s + column;
    head += u") VALUES "_s;
    QString commonPart;
    for (const QString& column : columns) commonPart += u", :"_s + column;

    inBatches(numbers, kInsertBatch, [&](int from, int count) {
        NamedValues values = common;
        QStringList rows;
        for (int i = 0; i < count; ++i) {
            values.insert(u"N%1"_s.arg(i), numbers.at(from + i));
            QString row = u"(:N%1"_s.arg(i);
            if (withSerials) {
                values.insert(u"S%1"_s.arg(i), serials.at(from + i));
                row += u", :S%1"_s.arg(i);
            }
            rows.append(row + commonPart + u")"_s);
        }
        p.exec(head + rows.join(u", "_s), values);
    });
}

void deleteRows(ProcContext& p, const QStringList& numbers) {
    inBatches(numbers, kListBatch, [&](int from, int count) {
        NamedValues values;
        p.exec(u"DELETE FROM BA040MS WHERE MEMBER_NO IN ("_s + listOf(numbers, from, count, values) + u")"_s, values);
    });
}

QString firstUsed(ProcContext& p, const QStringList& numbers) {
    QString used;
    inBatches(numbers, kListBatch, [&](int from, int count) {
        if (!used.isEmpty()) return;
        NamedValues values;
        used = p.scalar(u"SELECT MIN(ACCEPT_MEMBER_NO) FROM IA010MS WHERE ACCEPT_MEMBER_NO IN ("_s +
                            listOf(numbers, from, count, values) + u")"_s,
                        values)
                   .toString();
    });
    return used;
}

}  // namespace NumberRegister
