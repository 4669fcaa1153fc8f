// The fill of a package coupon master's pool of random numbers ("난수번호 생성": PR_JII070_03 "C",
// three numbers for the master's outlet row, in a saving transaction) with 1,000 and with
// 1,000,000 coupon numbers stored before it (one in a hundred of them held in other masters'
// pools), against the statements the fill sent run bare (the same text and values, through
// QSqlQuery on the same connection, in a transaction of their own). Each fill is rolled back, so
// every round starts from the same database. Medians of interleaved pairs. Target: the fill
// within 1.5 times its statements, and the same time at both sizes (its numbers are looked up
// one by one, not read all).
//
//   bench_CouponPoolBench [postgresql://user@host:port/db]   (an SQLite file always; PostgreSQL too when given)
#include "bench/Pairs.h"
#include "database/SchemaRunner.h"
#include "framework/Clock.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/data/StoredProc.h"
#include "framework/session/Session.h"
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPairs = 15;

// Stored coupon numbers from..to-1: distinct numbers of the "79" kind spread over its range; one
// in a hundred sits in another master's pool instead of the register.
void storeNumbers(Database& db, qint64 from, qint64 to) {
    const QString series = u"WITH RECURSIVE N(I) AS (SELECT CAST(%1 AS BIGINT) UNION ALL SELECT I + 1 FROM N WHERE I < %2) "_s
                               .arg(from)
                               .arg(to - 1);
    const QString number = u"'79' || CAST(10000000 + (I * 7919) % 90000000 AS VARCHAR(8))"_s;
    db.startTransaction();
    db.execRaw(series + u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMORIAL_DAY) SELECT "_s + number +
               u", '쿠폰', '7000000010', '79' FROM N WHERE I % 100 <> 0"_s);
    db.execRaw(series + u"INSERT INTO JI030TM (PKG_MASTER_NO, RANDOM_NO) SELECT '7000000012', "_s + number +
               u" FROM N WHERE I % 100 = 0"_s);
    db.commit();
    if (db.driver() == DbDriver::PostgreSQL)
        for (const QString& table : {u"BA040MS"_s, u"JI030TM"_s}) db.execRaw(u"ANALYZE "_s + table);
}

struct Statement {
    QString sql;
    QList<QVariant> bound;
};

void fill(Database& db) {
    db.startTransaction();
    try {
        StoredProc proc(&db);
        proc.setProcName(u"PR_JII070_03"_s);
        const NamedValues values{{u"AGUBUN"_s, u"C"_s}, {u"APKGMASTERNUMBER"_s, u"7000000011"_s}, {u"ASEQNO"_s, u"1"_s}};
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) proc.setParam(it.key(), it.value());
        proc.execProc();
    } catch (const DbError& e) {
        std::fprintf(stderr, "fill refused: %s\n", qPrintable(e.message()));
    }
    db.rollback();
}

void exec(Database& db, const QString& sql, const QList<QVariant>& bound = {}) {
    QSqlQuery q(db.qt());
    q.setForwardOnly(true);
    bool done = false;
    if (bound.isEmpty()) {
        done = q.exec(sql);  // as the program runs a statement without values (BEGIN, SAVEPOINT ...)
    } else if (q.prepare(sql)) {
        for (const QVariant& v : bound) q.addBindValue(v);
        done = q.exec();
    }
    if (!done) std::fprintf(stderr, "bare: %s\n", qPrintable(q.lastError().text()));
    qint64 seen = 0;
    while (q.next()) seen += q.value(0).toString().size();
    (void)seen;
}

void run(Database& db, const char* engine) {
    std::printf("%s (load average %s)\n", engine, qPrintable(bench::loadAverage()));
    db.execRaw(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, BIRTH_DAY, USE_DATE_FROM, USE_DATE_TO) VALUES "
               "('7000000010', '조식 무료권', '10', '20260101', '20261231'), "
               "('7000000011', '골프 패키지 쿠폰', '3', '20260301', '20260831'), "
               "('7000000012', '가을 패키지 쿠폰', '3', '20260301', '20260831')"_s);
    db.execRaw(u"INSERT INTO JI030MS (PKG_MASTER_NO, SEQ_NO, UPJANG_CODE, START_NUMBER, END_NUMBER, FROM_DATE, TO_DATE, "
               "GUEST_TYPE, CREATE_YN, USE_QTY) VALUES "
               "('7000000011', 1, '3001', 1, 3, '20260301', '20260831', '518', 'N', 1)"_s);
    qint64 stored = 0;
    for (const qint64 size : {1000, 1000000}) {
        storeNumbers(db, stored, size);
        stored = size;
        // The statements of one fill, as the fill sends them.
        QList<Statement> statements;
        db.setStatementObserver([&](const QString& sql, const QList<QVariant>& bound) { statements.append({sql, bound}); });
        fill(db);
        db.setStatementObserver({});
        const QString begin = db.driver() == DbDriver::SQLite ? u"BEGIN IMMEDIATE"_s : u"BEGIN"_s;
        const bench::PairResult r = bench::interleaved(kPairs, [&] { fill(db); }, [&] {
            exec(db, begin);
            for (const Statement& s : std::as_const(statements)) exec(db, s.sql, s.bound);
            exec(db, u"ROLLBACK"_s);
        });
        std::printf("  %7lld numbers stored: %zd statements\n", stored, statements.size());
        bench::print(stored == 1000 ? "  fill of 3, 1,000 stored" : "  fill of 3, 1,000,000 stored", r, 1.5);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Clock::readLocalZoneOnce();
    userId = u"E001"_s;
    {
        QTemporaryDir dir;
        Database db;
        ConnectionSettings settings;
        settings.database = dir.filePath(u"coupons.db"_s);
        db.setSettings(settings);
        db.open();
        Database::setShared(&db);
        SchemaRunner::createSchema(db);
        run(db, "SQLite");
        Database::setShared(nullptr);
    }
    if (argc > 1) {
        ConnectionSettings settings;
        if (!parsePostgresAddress(QString::fromLocal8Bit(argv[1]), settings)) {
            std::fprintf(stderr, "not a PostgreSQL address: %s\n", argv[1]);
            return 2;
        }
        const QString schema = u"bench_pool_%1"_s.arg(QCoreApplication::applicationPid());
        Database db;
        db.setSettings(settings);
        db.open();
        db.execRaw(u"CREATE SCHEMA "_s + schema);
        db.close();
        settings.schema = schema;
        settings.foreignSchemaPrefix = schema + u'_';
        db.setSettings(settings);
        db.open();
        Database::setShared(&db);
        try {
            SchemaRunner::createSchema(db);
            run(db, "PostgreSQL");
        } catch (const DbError& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        }
        Database::setShared(nullptr);
        db.rollback();
        db.execRaw(u"SET client_min_messages TO WARNING"_s);
        QStringList schemas{schema};
        for (const QString& foreign : Database::foreignSchemas()) schemas.append(db.foreignSchemaName(foreign));
        db.execRaw(u"DROP SCHEMA IF EXISTS "_s + schemas.join(u", "_s) + u" CASCADE"_s);
    }
    return 0;
}
