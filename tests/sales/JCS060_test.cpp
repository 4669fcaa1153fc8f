#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookReader.h"
#include "sales/JCS060.h"
#include "sales/JZH007.h"
#include "sales/SalesDetailArgs.h"
#include "tests/framework/print/PrintTestUtil.h"
#include "tests/sales/ReceiptsFixture.h"
#include "tests/sales/SalesReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

class JCS060 : public DbTest {
protected:
    void SetUpDb() override {
        for (const QString& sql : receiptsDaySql()) exec(sql);
        userId = u"E001"_s;
        Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(20, 0)));
        screen.reset(createForm<TfrmJCS060>());
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        Modal::setExecHook({});
        DbTest::TearDown();
    }
    void search(const char* date, const char* outlet, const char* pos = "") {
        screen->med_sale_date->setText(QLatin1String(date));
        screen->edt_search_upjang_code->setText(QLatin1String(outlet));
        screen->edt_search_pos_no->setText(QLatin1String(pos));
        screen->bbtSearch->click();
    }
    QStringList row(int r, const QStringList& fields) const {
        QStringList out;
        for (const QString& f : fields) out.append(screen->rgr_Grid->cellText(r, f));
        return out;
    }
    QString footer(const char* field) const {
        return screen->rgr_Grid->footerText(0, screen->rgr_Grid->columnIndex(QLatin1String(field)));
    }
    // Double-clicks a cell; returns the kind the detail window was opened with, or "" when none was.
    QString doubleClick(int r, const char* field) {
        QString opened;
        Modal::setExecHook([&](QDialog* dialog) {
            opened = qobject_cast<TfrmJZH007*>(dialog) ? paymentDetailArgs.kind : u"?"_s;
            return int(QDialog::Rejected);
        });
        paymentDetailArgs.kind = u"untouched"_s;
        screen->rgr_GridDblClick(r, screen->rgr_Grid->columnIndex(QLatin1String(field)));
        Modal::setExecHook({});
        return opened;
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJCS060> screen;
};
KAVO_DB_TEST_SUITE(JCS060);

namespace {
const QStringList kCashierFields{u"UPJANG"_s, u"POS_NO"_s, u"U_EMP_NO"_s, u"EMP"_s, u"TOTAL"_s, u"CASH"_s, u"CARD"_s,
                                 u"EASYCHECK"_s, u"ROOM"_s, u"EVENT"_s, u"PRESALE"_s, u"IPGUM"_s, u"OVERSHORT"_s,
                                 u"SALE_TIME"_s, u"CLOSE_SEQ"_s};
}

// Payments go to their cashier whatever shift holds them: the one at 12:00 lies in two windows
// and counts once, the one at 15:00 lies in none and still counts. The handed-in cash and the
// close count come from the shifts that hold payments; a card payment with an abnormal approval
// is 이지체크; bank deposits and transfers count nowhere; a cashier without an employee row
// (E999 on POS 02) is left out of every row and total.
TEST_P(JCS060, CashiersWithTheirShiftsSubtotalsAndTotal) {
    search("2026-03-02", "3001");
    ASSERT_EQ(screen->rgr_Grid->rowCount(), 4);
    const QString outlet = u"노르벤 레스토랑(3001)"_s;
    const QList<QStringList> expected{
        {outlet, u"01"_s, u"E101"_s, u"김수납"_s, u"51,500"_s, u"15,000"_s, u"22,500"_s, u"8,000"_s, u""_s, u"6,000"_s,
         u""_s, u"20,000"_s, u"5,000"_s, u"오후 12 - 오후 13"_s, u"2"_s},
        {outlet, u"01"_s, u"E102"_s, u"이판매"_s, u"8,500"_s, u"2,000"_s, u""_s, u""_s, u"6,000"_s, u""_s, u"500"_s, u""_s,
         u"-2,000"_s, u" - "_s, u""_s},
        {u""_s, u"소계"_s, u""_s, u""_s, u"60,000"_s, u"17,000"_s, u"22,500"_s, u"8,000"_s, u"6,000"_s, u"6,000"_s,
         u"500"_s, u"20,000"_s, u"3,000"_s, u""_s, u""_s},
        {u""_s, u"합계"_s, u""_s, u""_s, u"60,000"_s, u"17,000"_s, u"22,500"_s, u"8,000"_s, u"6,000"_s, u"6,000"_s,
         u"500"_s, u"20,000"_s, u"3,000"_s, u""_s, u""_s},
    };
    for (int r = 0; r < 4; ++r) EXPECT_EQ(row(r, kCashierFields), expected[r]) << "row " << r;

    // The footers add the subtotals: they equal the total row, a column without payments shows 0.
    EXPECT_EQ(footer("TOTAL"), u"60,000"_s);
    EXPECT_EQ(footer("CASH"), u"17,000"_s);
    EXPECT_EQ(footer("OVERSHORT"), u"3,000"_s);
    EXPECT_EQ(footer("LOCKER"), u"0"_s);
    EXPECT_EQ(footer("IPGUM"), u"20,000"_s);
    EXPECT_TRUE(screen->hasFound());
    EXPECT_TRUE(screen->bbtExcel->isEnabled());
    EXPECT_TRUE(messages.log().isEmpty());

    // One POS only, as typed: "1" is not POS "01".
    search("2026-03-02", "3001", "01");
    EXPECT_EQ(screen->rgr_Grid->rowCount(), 4);
    EXPECT_EQ(footer("TOTAL"), u"60,000"_s);
    search("2026-03-02", "3001", "1");
    EXPECT_EQ(screen->rgr_Grid->rowCount(), 0);

    // The outlets of every type are reported, those outside the user's team codes too.
    search("2026-03-02", "3002");
    EXPECT_EQ(screen->rgr_Grid->cellText(0, u"UPJANG"_s), u"라운지 바(3002)"_s);
    EXPECT_EQ(footer("TOTAL"), u"9,999"_s);
}

// The checks before the search, in their order, and searches that find nothing; a refused search
// leaves the last result as it was.
TEST_P(JCS060, ConditionsAndEmptyResults) {
    search("2026-03-02", "3001");
    const struct {
        const char* date;
        const char* outlet;
        const char* pos;
        const char* message;
        int rows;
    } cases[] = {
        {"", "", "", "판매일자/영업장/POS번호를 입력하세요.", 4},
        {"2026-03-02", "", "01", "영업장을 선택하세요", 4},
        {"", "", "01", "검색 자료가 없습니다. 검색 조건을 확인하십시오.", 0},
        {"2026-03-02", "3009", "", "검색 자료가 없습니다. 검색 조건을 확인하십시오.", 0},
        {"2026-03-04", "3001", "", "검색 자료가 없습니다. 검색 조건을 확인하십시오.", 0},
        // A day the calendar lacks passes the checks as typed and matches nothing.
        {"2026-02-30", "", "", "영업장을 선택하세요", 4},
        {"2026-02-30", "3001", "", "검색 자료가 없습니다. 검색 조건을 확인하십시오.", 0},
    };
    for (const auto& c : cases) {
        search("2026-03-02", "3001");
        messages.clear();
        search(c.date, c.outlet, c.pos);
        EXPECT_EQ(messages.infos(), QStringList{QString::fromUtf8(c.message)}) << c.date << '/' << c.outlet << '/' << c.pos;
        EXPECT_EQ(screen->rgr_Grid->rowCount(), c.rows) << c.message;
        EXPECT_EQ(screen->hasFound(), c.rows > 0);
        EXPECT_EQ(screen->bbtPrint->isEnabled(), c.rows > 0);
        EXPECT_EQ(footer("TOTAL"), c.rows > 0 ? u"60,000"_s : u"0"_s);
    }
}

// Which cells open the detail window, with what, and what the others say.
TEST_P(JCS060, DoubleClickOpensTheDetailOfTheCell) {
    screen->rgr_GridDblClick(0, 3);
    EXPECT_EQ(messages.infos(), QStringList{u"조회된 내역이 없습니다."_s});
    messages.clear();

    search("2026-03-02", "3001");
    screen->med_sale_date->setText(u"2026-03-03"_s);  // changed after the search
    screen->edt_search_upjang_code->setText(u"3002"_s);
    const struct {
        int row;
        const char* field;
        const char* opened;  // "" none
    } cases[] = {
        {0, "CASH", "1"},      {0, "CARD", "2"},   {0, "EASYCHECK", "3"}, {1, "ROOM", "4"},
        {0, "EVENT", "6"},     {1, "PRESALE", "8"}, {0, "IPGUM", "12"},   {0, "TOTAL", ""},
        {0, "OVERSHORT", ""},  {0, "EMP", ""},     {0, "SALE_TIME", ""}, {0, "CLOSE_SEQ", ""},
        {2, "CASH", ""},       {3, "CASH", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(doubleClick(c.row, c.field), QLatin1String(c.opened)) << c.row << c.field;
    EXPECT_TRUE(messages.log().isEmpty());

    doubleClick(0, "IPGUM");
    EXPECT_EQ(paymentDetailArgs.saleDate, u"20260303"_s);  // the fields as they stand
    EXPECT_EQ(paymentDetailArgs.outletCode, u"3002"_s);
    EXPECT_EQ(paymentDetailArgs.posNo, u"01"_s);
    EXPECT_EQ(paymentDetailArgs.cashier, u"E101"_s);
    EXPECT_EQ(paymentDetailArgs.closeCount, u"2"_s);

    EXPECT_EQ(doubleClick(0, "LOCKER"), u""_s);
    EXPECT_EQ(doubleClick(1, "IPGUM"), u""_s);
    EXPECT_EQ(messages.infos(), (QStringList{u"영업장 : 노르벤 레스토랑(3001) / POS : 01 은 락카후불 정보가 없습니다."_s,
                                             u"영업장 : 노르벤 레스토랑(3001) / POS : 01 은 판매자 마감 정보가 없습니다."_s}));
}

// The print runs the fields as they stand; its summary repeats the grid's footers.
TEST_P(JCS060, PrintsTheCurrentConditionsWithTheGridTotals) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"jcp060.pdf"_s);
    OutputCatcher outputs(pdf);
    EXPECT_FALSE(screen->bbtPrint->isEnabled());
    search("2026-03-02", "3001");
    screen->bbtPrint->click();
    ASSERT_EQ(outputs.prints, 1);
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString page = compact(pages[0]);
    EXPECT_TRUE(hasText(page, u"[POS별 수납 현황]"_s));
    EXPECT_TRUE(hasText(page, u"[ 조회기간 : 2026-03-02 ]"_s));
    EXPECT_TRUE(hasText(page, u"노르벤 레스토랑(3001) 01 51,500 15,000 22,500 8,000"_s)) << page.toStdString();
    EXPECT_TRUE(hasText(page, u"5,000 김수납"_s));
    EXPECT_TRUE(hasText(page, u"합계 60,000 17,000 22,500 8,000 6,000"_s));
    EXPECT_EQ(printedFooter(pages[0]), baseFooter(u"2026-03-02 20:00:00"_s, 1, 1, u"JCP060"_s));

    screen->bbtPreview->click();
    EXPECT_EQ(outputs.previews, 1);

    screen->edt_search_upjang_code->setText(u"3002"_s);  // changed after the search
    screen->bbtPrint->click();
    ASSERT_EQ(outputs.prints, 2);
    const QString preview = compact(pdfPageTexts(pdf).value(0));
    EXPECT_TRUE(preview.contains(u"(3002)"_s)) << preview.toStdString();
    EXPECT_FALSE(preview.contains(u"(3001)"_s));
    EXPECT_TRUE(hasText(preview, u"60,000"_s));
}

TEST_P(JCS060, ExcelListsEveryColumnAndRow) {
    QTemporaryDir dir;
    OutputCatcher outputs(dir.filePath(u"unused.pdf"_s));
    search("2026-03-02", "3001");
    screen->bbtExcel->click();
    ASSERT_FALSE(outputs.workbook.isEmpty());
    WorkbookReader book(outputs.workbook);
    const SheetValues& sheet = book.sheet(1);
    EXPECT_EQ(sheet.usedRange(), (CellRange{1, 1, 5, 20}));
    EXPECT_EQ(sheet.texts({1, 1, 1, 20}).value(0),
              (QStringList{u"영  업  장"_s, u"POS"_s, u"총매출액"_s, u"현        금"_s, u"신용카드"_s, u"이지체크"_s,
                           u"객실후불"_s, u"락카후불"_s, u"단체후불"_s, u"외        상"_s, u"예약(판매)"_s, u"예약(입금)"_s,
                           u"선수금대체"_s, u"상  품  권"_s, u"판매자현금"_s, u"과  부  족"_s, u"판  매  자"_s,
                           u"판매자사번"_s, u"판매시간"_s, u"마감횟수"_s}));
    EXPECT_EQ(sheet.texts({2, 1, 2, 5}).value(0),
              (QStringList{u"노르벤 레스토랑(3001)"_s, u"01"_s, u"51500"_s, u"15000"_s, u"22500"_s}));
    EXPECT_EQ(sheet.texts({5, 1, 5, 3}).value(0), (QStringList{u""_s, u"합계"_s, u"60000"_s}));
    QFile::remove(outputs.workbook);
}
