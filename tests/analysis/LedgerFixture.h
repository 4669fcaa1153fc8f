/*
 * Fills the master tables and the session for one employee, then lets derived tests book sale
 * lines, payments and card rows with one call each. SetUpDb works in a fixed order: master rows,
 * session, clock, and last the SetUpWorld hook, so a derived fixture can build on all of it. The
 * booking helpers share one key of date, outlet, POS and bill, which ties their rows together.
 * TearDown undoes the settings that would outlive a test.
 */
#pragma once
// A small ledger for the correction screens: the user E001 sees the outlet types 30 and 50 of
// this module (type 20 only in another project); the lift ticket office 5001 POS 01 also sells
// for the gondola 5004 POS 01; the payment methods cash, card and gift certificate may be
// changed, room charge may not. Today is 2026-12-05.
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Form.h"
#include "framework/Guard.h"
#include "framework/Modal.h"
#include "framework/ScreenRegistry.h"
#include "framework/data/SqlQuery.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ScreenOpening.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestDb.h"
#include <memory>

class LedgerTest : public DbTest, public TableRows, public ScreenOpening {
protected:
    void SetUpDb() override {
        // The third row gives E001 type 20 under another project, so a lookup that ignores
        // PROJECT_ID would also let in outlet 2001.
        exec(QStringLiteral("INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30'), "
                            "('E001', 'KAVO_J', '50'), ('E001', 'KAVO_X', '20')"));
        exec(QStringLiteral("INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
                            "('3001', '노르벤', '30', 'Y'), ('3036', '파로니아', '30', 'Y'), ('5001', '리프트', '50', 'Y'), "
                            "('5002', '관광곤도라', '50', 'Y'), ('5004', '곤도라', '50', 'Y'), ('2001', '클럽하우스', '20', 'Y')"));
        exec(QStringLiteral("INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO, DISPLAY_SEQ) "
                            "VALUES ('5001', '01', '5004', '01', '01')"));
        // ITEM9 is 'Y' for the methods that may be changed; besides 130, method 000 carries 'N'
        // too.
        exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM9) VALUES ('Z0016', '110', '현금', 'Y'), "
                            "('Z0016', '120', '신용카드', 'Y'), ('Z0016', '130', '객실후불', 'N'), "
                            "('Z0016', '160', '상품권', 'Y'), ('Z0016', '000', '멀티업장대체', 'N')"));
        userId = QStringLiteral("E001");
        userName = QStringLiteral("김관리");
        localIP = QStringLiteral("10.0.0.7");
        // Must come before SetUpWorld, so that rows or screens made there already see the fixed
        // day.
        Clock::setFixed(QDateTime(QDate(2026, 12, 5), QTime(10, 0)));
        SetUpWorld();
    }
    virtual void SetUpWorld() {}
    // The hook and the clock are set through static calls and would leak into the next test if
    // left. An override in a derived fixture has to call this one.
    void TearDown() override {
        Modal::setExecHook({});
        Clock::setFixed({});
        DbTest::TearDown();
    }

    // Rows of the ledger, booked by the cashier S1 at 09:30 of the sale date.
    void line(const char* date, const char* outlet, const char* pos, const char* bill, int seq, qint64 amount,
              const NamedValues& more = {}) {
        NamedValues v = key(date, outlet, pos, bill);
        v.insert(QStringLiteral("BILL_SEQ"), seq);
        v.insert(QStringLiteral("SALE_YN"), QStringLiteral("Y"));
        v.insert(QStringLiteral("SALE_QTY"), 1);
        v.insert(QStringLiteral("SALE_AMT"), amount);
        insert(QStringLiteral("IA010MS"), with(v, more));
    }
    void payment(const char* date, const char* outlet, const char* pos, const char* bill, const char* code, int seq,
                 qint64 amount, const NamedValues& more = {}) {
        NamedValues v = key(date, outlet, pos, bill);
        v.insert(QStringLiteral("PAY_CODE"), QLatin1String(code));
        v.insert(QStringLiteral("PAY_SEQ"), seq);
        v.insert(QStringLiteral("SALE_YN"), QStringLiteral("Y"));
        v.insert(QStringLiteral("SALE_AMT"), amount);
        insert(QStringLiteral("IA020MS"), with(v, more));
    }
    // Writes only the card row. A test that also needs the payment behind it calls payment with
    // the same key, sequence and amount; nothing here checks that the two agree.
    void card(const char* date, const char* outlet, const char* pos, const char* bill, int seq, qint64 amount,
              const char* agreeNo) {
        NamedValues v = key(date, outlet, pos, bill);
        v.insert(QStringLiteral("PAY_SEQ"), seq);
        v.insert(QStringLiteral("SALE_YN"), QStringLiteral("Y"));
        v.insert(QStringLiteral("SALE_AMT"), amount);
        v.insert(QStringLiteral("AGREE_NO"), QLatin1String(agreeNo));
        insert(QStringLiteral("IA030MS"), v);
    }

    // The rows a statement gives, each as its cells joined by "|".
    static QStringList rows(const QString& sql) { return queryRows(sql); }

    ScriptedMessages messages;

private:
    // The date must be yyyyMMdd: "20261205" gives SALE_DATE as that text and U_DATE as 5 December
    // 2026, 09:30. Text in another form would leave U_DATE invalid while SALE_DATE still took it.
    static NamedValues key(const char* date, const char* outlet, const char* pos, const char* bill) {
        const QDate day = QDate::fromString(QLatin1String(date), QStringLiteral("yyyyMMdd"));
        return {{QStringLiteral("SALE_DATE"), QLatin1String(date)}, {QStringLiteral("UPJANG_CODE"), QLatin1String(outlet)},
                {QStringLiteral("POS_NO"), QLatin1String(pos)},     {QStringLiteral("BILL_NO"), QLatin1String(bill)},
                {QStringLiteral("U_DATE"), QDateTime(day, QTime(9, 30))}, {QStringLiteral("U_EMP_NO"), QStringLiteral("S1")}};
    }
};
