#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include "sales/JCI010.h"
#include "tests/support/DatabaseDiff.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kSaveQuestion = u"ask: 자료를 저장 하시겠습니까?"_s;
const QString kSaved = u"info: 자료를 정상적으로 저장했습니다."_s;

}  // namespace

// 5069 (pharmacy) and 6001 have no POS (ETC_FLAG 'Y'); the user sees types 30 and 50 only, so
// 6001 stays hidden. 3101 sells on POS terminals. 5069 has one sale listed on 2026-12-01.
class ManualSales : public DbTest {
protected:
    void SetUpDb() override {
        Clock::setFixed(QDateTime(QDate(2026, 12, 5), QTime(11, 0)));
        userId = u"A0001"_s;
        localIP = u"10.0.0.9"_s;
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME) VALUES ('A0001', '김관리')"_s);
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('A0001', 'KAVO_J', '30'), ('A0001', 'KAVO_J', '50')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, ETC_FLAG) VALUES ('5069', '약국', '50', 'Y'),"
             " ('6001', '판촉', '60', 'Y'), ('3101', '푸드코트', '30', NULL)"_s);
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MENU_NAME)"
             " VALUES ('5069', '50690001', '1', '1', '1', '1', '1', '상비약'), ('6001', '60010001', '1', '1', '1', '1', '1', '기념품'),"
             " ('3101', '31010001', '1', '1', '1', '1', '1', '떡볶이')"_s);
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1,"
             " MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, SALE_QTY, SALE_AMT, U_EMP_NO) VALUES"
             " ('20261201', '5069', '01', '0001', 1, 'Y', '50690001', '1', '1', '1', '1', '1', 5000, 2, 10000, 'A0001'),"
             " ('20261201', '5069', '02', '0001', 1, 'Y', '50690001', '1', '1', '1', '1', '1', 3000, 1, 3000, 'A0001'),"
             " ('20261201', '6001', '01', '0001', 1, 'Y', '60010001', '1', '1', '1', '1', '1', 9000, 1, 9000, 'A0001'),"
             " ('20261201', '3101', '01', '0001', 1, 'Y', '31010001', '1', '1', '1', '1', '1', 6000, 1, 6000, 'A0001')"_s);
        exec(u"INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT) VALUES"
             " ('20261201', '5069', '01', '0001', 'Y', '110', 1, 10000), ('20261201', '5069', '02', '0001', 'Y', '110', 1, 3000)"_s);
        screen.reset(createForm<TfrmJCI010>());
        screen->rgrGrid->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    void search(const QString& outlet = {}) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_search_upjang_code->setText(outlet);
        screen->bbtSearch->click();
        QTest::qWait(5);
    }
    void enterSale(const QString& outlet, const QString& menu, double price, double quantity, double amount,
                   const QString& date = u"2026-12-05"_s) {
        screen->bbtAdd->click();
        screen->med_sale_date->setText(date);
        screen->edt_upjang_code->setText(outlet);
        screen->edt_menu_code->setText(menu);
        screen->ned_unit_amt->setValue(price);
        screen->ned_sale_qty->setValue(quantity);
        screen->ned_sale_amt->setValue(amount);
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJCI010> screen;
};

// The search lists every date and POS of the outlets without POS that the user may see, each line
// of a known menu and seller: a line of an unknown seller or without its menu row is left out, of
// the list and of the total.
TEST_P(ManualSales, SearchListsTheVisibleOutletsWithoutPos) {
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1,"
         " MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, SALE_QTY, SALE_AMT, U_EMP_NO) VALUES"
         " ('20261202', '5069', '01', '0001', 1, 'Y', '50690001', '1', '1', '1', '1', '1', 700, 1, 700, 'Z9999'),"
         " ('20261202', '5069', '01', '0002', 1, 'Y', '59999999', '1', '1', '1', '1', '1', 800, 1, 800, 'A0001')"_s);
    search();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 2);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"UPJANG_INFO"_s), u"약국(5069)"_s);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"MENU_INFO"_s), u"상비약(50690001)"_s);
    EXPECT_EQ(screen->rgrGrid->cellText(1, u"POS_NO"_s), u"02"_s);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"EMP_NAME"_s), u"김관리"_s);
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"2"_s);
    EXPECT_EQ(screen->ned_total_amt->value(), 13000);
    EXPECT_EQ(screen->med_sale_date->maskedText(), u"2026-12-01"_s);  // the first row in the fields
    EXPECT_EQ(screen->lbl_menu_name->text(), u"상비약"_s);

    search(u"6001"_s);
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_EQ(screen->ned_total_amt->value(), 0);
}

// Price and quantity give the amount; an amount alone is one at that price.
TEST_P(ManualSales, EnterInThePriceQuantityAndAmountFillsTheOthers) {
    search();
    screen->bbtAdd->click();
    int key = Qt::Key_Return;
    screen->ned_unit_amt->setValue(5000);
    screen->ned_unit_amtKeyDown(key);
    EXPECT_FALSE(screen->ned_sale_amt->isEnabled());
    screen->ned_sale_qty->setValue(3);
    screen->ned_sale_qtyKeyDown(key);
    EXPECT_EQ(screen->ned_sale_amt->value(), 15000);

    screen->ned_unit_amt->setValue(0);
    screen->ned_unit_amtKeyDown(key);
    EXPECT_TRUE(screen->ned_sale_amt->isEnabled());
    screen->ned_sale_amt->setValue(7000);
    screen->ned_sale_amtKeyDown(key);
    EXPECT_EQ(screen->ned_unit_amt->value(), 7000);
    EXPECT_EQ(screen->ned_sale_qty->value(), 1);
    EXPECT_TRUE(messages.log().isEmpty());
}

// Each save books a new bill of POS 01: the line and its cash payment under one number, the
// remarks naming it.
TEST_P(ManualSales, SaveBooksANewBillWithItsLineAndCashPayment) {
    search();
    messages.answer({true, true});
    enterSale(u"5069"_s, u"50690001"_s, 5000, 3, 15000);
    screen->bbtSave->click();
    enterSale(u"5069"_s, u"50690001"_s, 7000, 1, 7000);
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{kSaveQuestion, kSaved, kSaveQuestion, kSaved}));
    EXPECT_EQ(queryRows(u"SELECT BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1 || MENU_ITEM5, TAX_YN, TAX_CALCU_CODE,"
                   " TICKET_KIND, UNIT_AMT, SALE_QTY, SALE_AMT, KOREAN_QTY, FOREIGN_QTY, REMARKS, U_EMP_NO, U_IP"
                   " FROM IA010MS WHERE SALE_DATE = '20261205' ORDER BY BILL_NO"_s),
              (QStringList{u"0001|1|Y|50690001|11|Y|1|00|5000|3|15000|3|0|기타판매/20261205/5069/01/0001|A0001|10.0.0.9"_s,
                           u"0002|1|Y|50690001|11|Y|1|00|7000|1|7000|1|0|기타판매/20261205/5069/01/0002|A0001|10.0.0.9"_s}));
    EXPECT_EQ(queryRows(u"SELECT BILL_NO, POS_NO, PAY_CODE, PAY_SEQ, SALE_AMT, REMARKS FROM IA020MS"
                   " WHERE SALE_DATE = '20261205' ORDER BY BILL_NO"_s),
              (QStringList{u"0001|01|110|1|15000|기타입금/20261205/5069/01/0001"_s,
                           u"0002|01|110|1|7000|기타입금/20261205/5069/01/0002"_s}));
    EXPECT_EQ(screen->rgrGrid->rowCount(), 4);  // searched again
}

// What the sale needs (date, outlet, menu) is checked before anything is asked; nothing is
// booked. The outlet's kind and the amounts are booked as entered.
TEST_P(ManualSales, SaveRefusesASaleWithoutItsKeys) {
    struct Case {
        const char* outlet;
        const char* menu;
        double amount;
        const char* message;
    };
    const Case cases[] = {
        {"", "50690001", 5000, "[영업장 코드] 는 필수 입력 항목입니다."},
        {"5069", "", 5000, "[메뉴 코드] 는 필수 입력 항목입니다."},
    };
    search();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        messages.clear();
        enterSale(QLatin1String(c.outlet), QLatin1String(c.menu), c.amount, 1, c.amount);
        screen->bbtSave->click();
        EXPECT_EQ(messages.log(), QStringList{u"info: "_s + QString::fromUtf8(c.message)});
    }
    messages.clear();
    enterSale(u"5069"_s, u"50690001"_s, 5000, 1, 5000, u"2026-02-30"_s);
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: [2026-02-30] 은유효하지 않은 날짜타입입니다."_s});
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM IA010MS WHERE SALE_DATE <> '20261201'"_s), QStringList{u"0"_s});

    // An outlet that has POS terminals, and an amount of 0, are booked as entered.
    messages.clear();
    messages.answer({true, true});
    enterSale(u"3101"_s, u"31010001"_s, 0, 1, 0);
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{kSaveQuestion, kSaved}));
    EXPECT_EQ(queryRows(u"SELECT UPJANG_CODE, POS_NO, SALE_AMT FROM IA010MS WHERE SALE_DATE = '20261205'"_s),
              QStringList{u"3101|01|0"_s});
}

// A refused write leaves neither the payment nor the line behind.
TEST_P(ManualSales, FailedSaveIsRolledBackWithTheErrorText) {
    exec(u"INSERT INTO KE020MS (SALE_DATE, UPJANG_CODE, CLOSE_YN) VALUES ('20261205', '5069', 'Y')"_s);
    search();
    messages.answer({true});
    enterSale(u"5069"_s, u"50690001"_s, 5000, 1, 5000);
    screen->bbtSave->click();
    EXPECT_EQ(messages.questions(), QStringList{u"자료를 저장 하시겠습니까?"_s});
    EXPECT_EQ(messages.errors().value(0),
              u"자료를 저장하지 못했습니다.\r\r에러내용:\r당일, 마감정산이 완료된 업장입니다.\r수정 작업이 불가능합니다."_s);
    EXPECT_EQ(queryRows(u"SELECT (SELECT COUNT(*) FROM IA010MS WHERE SALE_DATE = '20261205') +"
                   " (SELECT COUNT(*) FROM IA020MS WHERE SALE_DATE = '20261205')"_s),
              QStringList{u"0"_s});
}

// The delete takes the date and outlet of the input fields and the row's bill, and removes that
// bill whole or nothing. The fields must still be the row's: typed over with another day or an
// outlet with its own POS, the delete is refused once the question is answered and nothing goes;
// the procedure itself refuses the bill of an outlet with its own POS. The row's sale goes with
// its payment; its card approval and cash receipt stay, and nothing else in the database changes;
// the same number on another POS stays.
TEST_P(ManualSales, DeleteRemovesTheListedSaleWholeOrNothing) {
    exec(u"INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT) VALUES"
         " ('20261201', '3101', '01', '0001', 'Y', '120', 1, 6000)"_s);
    for (const char* outlet : {"3101", "5069"})
        exec(u"INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, SALE_AMT, AGREE_NO) VALUES"
             " ('20261201', '%1', '01', '0001', 'Y', 1, 6000, '30000001')"_s.arg(QLatin1String(outlet)));
    exec(u"INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, AGREE_AMT) VALUES"
         " ('20261201', '5069', '01', '0001', 'Y', 1, 10000)"_s);
    search();
    screen->rgrGrid->setCurrentRow(0);
    QTest::qWait(5);
    DatabaseSnapshot before(db());

    const QString refusal = u"info: 판매일자 또는 영업장이 목록에서 선택한 매출과 다릅니다. 삭제할 매출을 목록에서 다시 선택하십시오."_s;
    for (const auto& [date, outlet] : {std::pair{u"2026-12-04"_s, u"5069"_s}, std::pair{u"2026-12-01"_s, u"3101"_s}}) {
        SCOPED_TRACE(date.toStdString() + " " + outlet.toStdString());
        messages.clear();
        screen->med_sale_date->setText(date);  // typed over after choosing the row
        screen->edt_upjang_code->setText(outlet);
        messages.answer({true});
        screen->bbtDelete->click();
        EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, refusal}));
        EXPECT_TRUE(before.changes().isEmpty()) << before.changes().report().toStdString();
    }

    StoredProc proc;
    proc.setProcName(u"PR_JCI010_01"_s);
    for (const auto& [name, value] : {std::pair{u"PGUBUN"_s, u"D"_s}, std::pair{u"PSALE_DATE"_s, u"20261201"_s},
                                      std::pair{u"PUPJANG_CODE"_s, u"3101"_s}, std::pair{u"PPOS_NO"_s, u"01"_s},
                                      std::pair{u"PBILL_NO"_s, u"0001"_s}})
        proc.setParam(name, value);
    try {
        proc.execProc();
        ADD_FAILURE() << "a bill of an outlet with its own POS was deleted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), u"[3101] 은(는) 기타 영업장이 아닙니다. POS 매출은 삭제할 수 없습니다."_s);
    }
    EXPECT_TRUE(before.changes().isEmpty()) << before.changes().report().toStdString();

    messages.clear();
    screen->med_sale_date->setText(u"2026-12-01"_s);
    screen->edt_upjang_code->setText(u"5069"_s);
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    const DatabaseDiff diff = before.changes();
    EXPECT_EQ(diff.summary(), u"IA010MS -1; IA020MS -1"_s) << diff.report().toStdString();  // the approvals stay
    for (const RowDiff& row : diff.rows()) {
        EXPECT_EQ(row.kind, RowDiff::Removed);
        EXPECT_TRUE(row.key.startsWith(u"SALE_DATE=20261201, UPJANG_CODE=5069, POS_NO=01, BILL_NO=0001"_s)) << row.key.toStdString();
    }
    EXPECT_EQ(queryRows(u"SELECT UPJANG_CODE, POS_NO FROM IA010MS WHERE UPJANG_CODE = '5069'"_s), QStringList{u"5069|02"_s});
    EXPECT_EQ(screen->rgrGrid->rowCount(), 1);
}

// Without a listed sale the delete asks as ever and the procedure refuses the empty bill:
// nothing is removed.
TEST_P(ManualSales, DeleteWithoutAListedSaleAsksAndIsRefused) {
    search(u"3101"_s);  // an outlet with its own POS: nothing listed
    ASSERT_EQ(screen->rgrGrid->rowCount(), 0);
    DatabaseSnapshot before(db());
    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    ASSERT_GE(messages.log().size(), 2);
    EXPECT_EQ(messages.log()[0], u"ask: 자료를 삭제 하겠습니까?"_s);
    EXPECT_TRUE(messages.log()[1].startsWith(u"error: 자료를 정상적으로 삭제하지 못했습니다."_s)) << messages.log()[1].toStdString();
    EXPECT_TRUE(before.changes().isEmpty()) << before.changes().report().toStdString();
}

KAVO_DB_TEST_SUITE(ManualSales);
