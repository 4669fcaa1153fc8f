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

// One manual sale in the screen's order, in one saving transaction: the proposed number read
// first, then the line (which numbers the bill) and its cash payment.
void bookSale(Database& db, int i) {
    db.startTransaction();
    try {
        QSqlQuery proposal = db.run(u"SELECT MAX(BILL_NO) FROM IA010MS WHERE SALE_DATE = '20270401' "
                                    "AND UPJANG_CODE = '5069' AND POS_NO = '01'"_s,
                                    {});
        const QString proposed = proposal.next() ? QString::number(proposal.value(0).toLongLong() + 1) : u"1"_s;
        proposal.finish();
        StoredProc line(&db);
        line.setProcName(u"PR_JCI010_01"_s);
        const NamedValues lineValues{{u"PGUBUN"_s, u"U"_s},         {u"PSALE_DATE"_s, u"20270401"_s},
                                     {u"PUPJANG_CODE"_s, u"5069"_s}, {u"PPOS_NO"_s, u"01"_s},
                                     {u"PBILL_NO"_s, proposed},      {u"PBILL_SEQ"_s, 1},
                                     {u"PSALE_YN"_s, u"Y"_s},        {u"PMENU_CODE"_s, u"50690001"_s},
                                     {u"PUNIT_AMT"_s, 1000 + i},     {u"PSALE_QTY"_s, 1},
                                     {u"PSALE_AMT"_s, 1000 + i}};
        for (auto it = lineValues.constBegin(); it != lineValues.constEnd(); ++it) line.setParam(it.key(), it.value());
        line.execProc();
        StoredProc payment(&db);
        payment.setProcName(u"PR_JCI010_03"_s);
        const NamedValues paymentValues{{u"PGUBUN"_s, u"U"_s},         {u"PSALE_DATE"_s, u"20270401"_s},
                                        {u"PUPJANG_CODE"_s, u"5069"_s}, {u"PPOS_NO"_s, u"01"_s},
                                        {u"PBILL_NO"_s, line.param(u"PBILL_NO"_s)},
                                        {u"PSALE_YN"_s, u"Y"_s},        {u"PPAY_CODE"_s, u"110"_s},
                                        {u"PPAY_SEQ"_s, 1},             {u"PSALE_AMT"_s, 1000 + i}};
        for (auto it = paymentValues.constBegin(); it != paymentValues.constEnd(); ++it)
            payment.setParam(it.key(), it.value());
        payment.execProc();
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
}

// A return of one unit of bill 0001's line, as the sales screen books it in one saving
// transaction: the negative line under a new bill, then its cash refund naming the original bill.
// `between` runs after the line is written, while the transaction still holds it.
void bookReturn(Database& db, const std::function<void()>& between = {}) {
    db.startTransaction();
    try {
        StoredProc line(&db);
        line.setProcName(u"PR_JCI010_02"_s);
        const NamedValues lineValues{{u"PGUBUN"_s, u"U"_s},         {u"PSALE_DATE"_s, u"20270401"_s},
                                     {u"PUPJANG_CODE"_s, u"5069"_s}, {u"PPOS_NO"_s, u"01"_s},
                                     {u"PBILL_NO"_s, u"0002"_s},     {u"PBILL_SEQ"_s, 1},
                                     {u"PSALE_YN"_s, u"Y"_s},        {u"PMENU_CODE"_s, u"50690001"_s},
                                     {u"PUNIT_AMT"_s, 1000},         {u"PSALE_QTY"_s, -1},
                                     {u"PSALE_AMT"_s, -1000}};
        for (auto it = lineValues.constBegin(); it != lineValues.constEnd(); ++it) line.setParam(it.key(), it.value());
        line.execProc();
        if (between) between();
        StoredProc payment(&db);
        payment.setProcName(u"PR_JCI010_03"_s);
        const NamedValues paymentValues{{u"PGUBUN"_s, u"U"_s},         {u"PSALE_DATE"_s, u"20270401"_s},
                                        {u"PUPJANG_CODE"_s, u"5069"_s}, {u"PPOS_NO"_s, u"01"_s},
                                        {u"PBILL_NO"_s, line.param(u"PBILL_NO"_s)},
                                        {u"PSALE_YN"_s, u"Y"_s},        {u"PPAY_CODE"_s, u"110"_s},
                                        {u"PPAY_SEQ"_s, 1},             {u"PSALE_AMT"_s, -1000},
                                        {u"PREMARKS"_s, u"OrgData : 5069/01/0001/반품"_s}};
        for (auto it = paymentValues.constBegin(); it != paymentValues.constEnd(); ++it)
            payment.setParam(it.key(), it.value());
        payment.execProc();
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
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
