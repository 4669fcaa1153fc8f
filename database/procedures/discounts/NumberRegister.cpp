/*
 * Issues, stores, deletes and looks up the numbers of the register BA040MS. Numbers come either in
 * series, where next adds one to the highest of a prefix, or at random, where drawRandom puts
 * digits behind a kind and drops what the register or the pool JI030TM already holds. Neither
 * reserves what it returns, so a caller needs lockFamily first and has to store the numbers in the
 * same transaction. Lists are worked through in batches, one statement each.
 */
#include "database/procedures/discounts/NumberRegister.h"
#include "framework/data/Database.h"
#include "framework/data/AdvisoryKey.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"
#include <QRandomGenerator>
#include <QSet>
#include <functional>

using namespace Qt::StringLiterals;

namespace NumberRegister {

namespace {

// A row binds its number and, if given, its serial, so a full batch binds 200 or 400 values
// besides the common ones. A larger size has to stay within the database's limit on bound values.
constexpr int kInsertBatch = 200;
constexpr int kListBatch = 500;
constexpr qint32 kLockClass = 0x4B41;  // the module's class of advisory locks

// ":N0, :N1, ..." for the numbers from `from`, their values put into values.
QString listOf(const QStringList& numbers, int from, int count, NamedValues& values) {
    // The names start again at N0 in each batch, whatever from is, so every batch needs a values
    // map of its own.
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QString name = u"N%1"_s.arg(i);
        names.append(u":"_s + name);
        values.insert(name, numbers.at(from + i));
    }
    return names.join(u", "_s);
}

void inBatches(const QStringList& numbers, int size, const std::function<void(int from, int count)>& work) {
    // With 450 numbers and a size of 200, work gets (0, 200), (200, 200) and (400, 50). An empty
    // list calls it not at all, so no statement with an empty IN list arises.
    for (int from = 0; from < numbers.size(); from += size) work(from, int(qMin<qsizetype>(size, numbers.size() - from)));
}

constexpr quint32 kFirstDigits = 10000000;
constexpr quint32 kDigitsEnd = 100000000;  // one past the last
constexpr qsizetype kFirstRound = 64;      // candidates at least in the first round: enough to tell a crowded kind
constexpr qint64 kCountedDraw = 1000000;   // a draw this large counts the numbers held first

std::function<quint32()>& randomDigits() {
    static std::function<quint32()> digits;
    return digits;
}

quint32 nextDigits() {
    // A source set by setRandomDigits takes precedence. It has to keep yielding new values, since
    // drawRandom skips a repeated number and asks again.
    if (randomDigits()) return randomDigits()();
    return QRandomGenerator::global()->bounded(kFirstDigits, kDigitsEnd);
}

// Which of the numbers the register or a pool holds (one statement per batch).
QSet<QString> held(ProcContext& p, const QStringList& numbers) {
    QSet<QString> found;
    inBatches(numbers, kListBatch, [&](int from, int count) {
        NamedValues values;
        const QString list = listOf(numbers, from, count, values);
        RecordSet rows;
        // The list stands in both halves of the UNION, but its values are bound by name and so are
        // put in once.
        p.select(rows, u"SELECT MEMBER_NO FROM BA040MS WHERE MEMBER_NO IN ("_s + list +
                           u") UNION SELECT RANDOM_NO FROM JI030TM WHERE RANDOM_NO IN ("_s + list + u")"_s,
                 values);
        for (int r = 0; r < rows.recordCount(); ++r) found.insert(rows.cellText(r, 0));
    });
    return found;
}

}  // namespace

// Makes transactions that issue numbers of one family wait for each other until the holder's
// transaction ends. On PostgreSQL only callers with the same key wait. The lock function returns
// void, hence the outer SELECT 1, which gives scalar a plain value.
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
    // For prefix "52", 5200000009 is followed by 5200000010. After 5299999999 comes 5300000000,
    // which has left the prefix and is refused.
    const QString following = u"%1"_s.arg(highest.toLongLong() + 1, kNumberLength, 10, QLatin1Char('0'));
    if (following.size() != kNumberLength || !following.startsWith(prefix))
        p.raise(u"'%1' 로 시작하는 번호를 더 이상 발급할 수 없습니다."_s.arg(prefix));
    return following;
}

// Draws in rounds until count free numbers are found. The numbers held are counted against limit
// at most once, and only for a large draw or a crowded kind, as that count reads the whole kind.
QStringList drawRandom(ProcContext& p, const QString& kind, qint64 count, qint64 limit, const QString& refusal) {
    bool counted = false;
    const auto refuseBeyondLimit = [&] {
        counted = true;
        const qint64 stored = p.scalar(u"SELECT COUNT(*) FROM (SELECT MEMBER_NO FROM BA040MS WHERE MEMBER_NO LIKE :PATTERN "
                                       "UNION SELECT RANDOM_NO FROM JI030TM WHERE RANDOM_NO LIKE :PATTERN) Q"_s,
                                       {{u"PATTERN"_s, kind + u"%"_s}})
                                  .toLongLong();
        if (stored + count > limit) p.raise(refusal);
    };
    if (count >= kCountedDraw) refuseBeyondLimit();

    QStringList drawn;
    QSet<QString> tried;
    qint64 taken = 0;
    while (drawn.size() < count) {
        // Later rounds try only as many as are still missing. Surplus candidates of the first
        // round are dropped, which happens only once the draw is complete.
        const qsizetype wanted = qMax<qsizetype>(count - drawn.size(), tried.isEmpty() ? kFirstRound : 1);
        QStringList candidates;
        while (candidates.size() < wanted) {
            const QString number = kind + QString::number(nextDigits());
            if (tried.contains(number)) continue;
            tried.insert(number);
            candidates.append(number);
        }
        const QSet<QString> stored = held(p, candidates);
        // In a first round of 64 candidates, 16 found taken give 16 * 4 = 64 and set off the
        // count.
        taken += stored.size();
        for (const QString& number : std::as_const(candidates))
            if (drawn.size() < count && !stored.contains(number)) drawn.append(number);
        // A quarter of the candidates taken: the kind may be near its limit.
        if (!counted && taken * 4 >= tried.size()) refuseBeyondLimit();
    }
    return drawn;
}

void setRandomDigits(std::function<quint32()> digits) { randomDigits() = std::move(digits); }

// Looks in the register only, not in the pool that drawRandom also avoids.
bool exists(ProcContext& p, const QString& number) {
    return p.scalar(u"SELECT COUNT(*) FROM BA040MS WHERE MEMBER_NO = :MEMBER_NO"_s, {{u"MEMBER_NO"_s, number}})
               .toLongLong() > 0;
}

// The keys of common serve as column names and as bind names, so they must be columns of BA040MS
// and must not clash with N0 or S0 and the like. Serials are either empty or match numbers
// position by position.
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

// Does not ask whether a number was used; a caller that cares has to ask firstUsed before.
void deleteRows(ProcContext& p, const QStringList& numbers) {
    inBatches(numbers, kListBatch, [&](int from, int count) {
        NamedValues values;
        p.exec(u"DELETE FROM BA040MS WHERE MEMBER_NO IN ("_s + listOf(numbers, from, count, values) + u")"_s, values);
    });
}

QString firstUsed(ProcContext& p, const QStringList& numbers) {
    QString used;
    inBatches(numbers, kListBatch, [&](int from, int count) {
        // Once a batch has a hit the remaining ones run no query. The result is the smallest used
        // number of that batch, not of the whole list, and empty if none was used.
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
