#include "framework/Clock.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/data/StoredProc.h"
#include "tests/support/QueryRows.h"
#include "tests/support/TestDb.h"
#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSalesEach = 250;

// Runs a procedure on the workstation's connection with the values given; returns the bill
// number it gives back.
QString call(Database& db, const QString& procedure, const NamedValues& values) {
    StoredProc proc(&db);
    proc.setProcName(procedure);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) proc.setParam(it.key(), it.value());
    proc.execProc();
    return proc.param(u"PBILL_NO"_s).toString();
}

// A bill of outlet 5069's POS 01 in one saving transaction, in the screens' order: what the line
// needs read first (`line`, inside the transaction), the line procedure (which numbers the bill),
// then its cash payment of the line's amount with the remark given. `between` runs after the line
// is written, while the transaction holds it.
void bookBill(Database& db, const QString& lineProcedure, const std::function<NamedValues()>& line,
              const QString& remark = {}, const std::function<void()>& between = {}) {
    const NamedValues bill{{u"PGUBUN"_s, u"U"_s}, {u"PSALE_DATE"_s, u"20270401"_s}, {u"PUPJANG_CODE"_s, u"5069"_s},
                           {u"PPOS_NO"_s, u"01"_s}, {u"PSALE_YN"_s, u"Y"_s}};
    db.startTransaction();
    try {
        NamedValues lineValues = bill;
        lineValues.insert({{u"PBILL_SEQ"_s, 1}, {u"PMENU_CODE"_s, u"50690001"_s}, {u"PSALE_QTY"_s, 1}});
        lineValues.insert(line());
        const QString billNo = call(db, lineProcedure, lineValues);
        if (between) between();
        NamedValues payment = bill;
        payment.insert({{u"PBILL_NO"_s, billNo}, {u"PPAY_CODE"_s, u"110"_s}, {u"PPAY_SEQ"_s, 1},
                        {u"PSALE_AMT"_s, lineValues.value(u"PSALE_AMT"_s)}, {u"PREMARKS"_s, remark}});
        call(db, u"PR_JCI010_03"_s, payment);
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
}

// One manual sale as the manual sales screen books it: the proposed number read first, inside
// the transaction, then the line and its payment.
void bookSale(Database& db, int i) {
    bookBill(db, u"PR_JCI010_01"_s, [&] {
        QSqlQuery proposal = db.run(u"SELECT MAX(BILL_NO) FROM IA010MS WHERE SALE_DATE = '20270401' "
                                    "AND UPJANG_CODE = '5069' AND POS_NO = '01'"_s,
                                    {});
        const QString proposed = proposal.next() ? QString::number(proposal.value(0).toLongLong() + 1) : u"1"_s;
        proposal.finish();
        return NamedValues{{u"PBILL_NO"_s, proposed}, {u"PUNIT_AMT"_s, 1000 + i}, {u"PSALE_AMT"_s, 1000 + i}};
    });
}

// A return of one unit of bill 0001's line, as the sales screen books it: the negative line under
// a new bill, then its cash refund naming the original bill.
void bookReturn(Database& db, const std::function<void()>& between = {}) {
    bookBill(
        db, u"PR_JCI010_02"_s,
        [] {
            return NamedValues{{u"PBILL_NO"_s, u"0002"_s}, {u"PUNIT_AMT"_s, 1000}, {u"PSALE_QTY"_s, -1}, {u"PSALE_AMT"_s, -1000}};
        },
        u"OrgData : 5069/01/0001/반품"_s, between);
}

// A workstation's own connection to the test database; on SQLite without waiting for the disk.
std::unique_ptr<Database> workstation(const ConnectionSettings& settings) {
    auto db = std::make_unique<Database>();
    db->setSettings(settings);
    db->open();
    if (db->driver() == DbDriver::SQLite) db->execRaw(u"PRAGMA synchronous = OFF"_s);
    return db;
}

}  // namespace

// Workstations booking manual sales on one database at once: every save goes through, each
// waiting for the other's lock when it must, and no bill number is given twice.
class ConcurrentSales : public DbTest {
protected:
    bool onFile() const override { return true; }
    void SetUpDb() override { Clock::setFixed(QDateTime(QDate(2027, 4, 1), QTime(10, 0))); }
    void TearDown() override {
        Clock::setFixed({});
        DbTest::TearDown();
    }
};

TEST_P(ConcurrentSales, TwoWorkstationsBookEverySaleUnderANumberOfItsOwn) {
    const ConnectionSettings settings = m_testDb->settings();
    int refused[2] = {0, 0};
    QString refusal[2];
    std::vector<std::thread> workstations;
    for (int w = 0; w < 2; ++w)
        workstations.emplace_back([&, w] {
            Database db;
            db.setSettings(settings);
            try {
                db.open();
                // SQLite: the file's locks as ever, without waiting for the disk.
                if (db.driver() == DbDriver::SQLite) db.execRaw(u"PRAGMA synchronous = OFF"_s);
            } catch (const DbError& e) {
                refused[w] = kSalesEach;
                refusal[w] = e.message();
                return;
            }
            for (int i = 0; i < kSalesEach; ++i) {
                try {
                    bookSale(db, w * kSalesEach + i);
                } catch (const DbError& e) {
                    ++refused[w];
                    refusal[w] = e.message();
                }
            }
        });
    for (std::thread& t : workstations) t.join();

    EXPECT_EQ(refused[0] + refused[1], 0) << (refusal[0] + refusal[1]).toStdString();
    const QString total = QString::number(2 * kSalesEach);
    EXPECT_EQ(queryRows(u"SELECT COUNT(*), COUNT(DISTINCT BILL_NO), COUNT(DISTINCT SALE_AMT) FROM IA010MS"_s),
              QStringList{total + u'|' + total + u'|' + total});
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM IA010MS L JOIN IA020MS P ON P.SALE_DATE = L.SALE_DATE "
                        "AND P.UPJANG_CODE = L.UPJANG_CODE AND P.POS_NO = L.POS_NO AND P.BILL_NO = L.BILL_NO "
                        "AND P.SALE_AMT = L.SALE_AMT"_s),
              QStringList{total})
        << "each line's payment under its bill";
    EXPECT_EQ(queryRows(u"SELECT MIN(BILL_NO), MAX(BILL_NO) FROM IA010MS"_s), QStringList{u"0001|0500"_s});
}

// Two desks return the last unit of one line at the same moment. The second waits for the first
// to finish, then sees its return and is refused; the line is returned once, with one refund.
TEST_P(ConcurrentSales, TheLastUnitOfALineIsReturnedOnceWhenTwoDesksReturnItAtOnce) {
    const ConnectionSettings settings = m_testDb->settings();
    {
        const auto seller = workstation(settings);
        bookSale(*seller, 0);  // bill 0001: one unit at 1,000 won, paid in cash
    }
    const auto first = workstation(settings), second = workstation(settings);
    std::atomic<bool> lineWritten = false;
    QString secondRefusal;
    std::thread late([&] {
        while (!lineWritten) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        try {
            bookReturn(*second);
        } catch (const DbError& e) {
            secondRefusal = e.message();
        }
    });
    // The first desk's return pauses between its line and its refund, long enough for the
    // second desk to start its own.
    EXPECT_NO_THROW(bookReturn(*first, [&] {
        lineWritten = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }));
    late.join();

    EXPECT_TRUE(secondRefusal.contains(u"반품수량이 판매수량을 넘습니다."_s)) << secondRefusal.toStdString();
    EXPECT_EQ(queryRows(u"SELECT BILL_NO, SALE_QTY, SALE_AMT FROM IA010MS ORDER BY BILL_NO"_s),
              (QStringList{u"0001|1|1000"_s, u"0002|-1|-1000"_s}));
    EXPECT_EQ(queryRows(u"SELECT BILL_NO, PAY_CODE, SALE_AMT, REMARKS FROM IA020MS ORDER BY BILL_NO"_s),
              (QStringList{u"0001|110|1000|"_s, u"0002|110|-1000|OrgData : 5069/01/0001/반품"_s}));
}

KAVO_DB_TEST_SUITE(ConcurrentSales);
