#include "framework/session/Session.h"
#include "framework/StatusPanels.h"
#include "framework/Clock.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookReader.h"
#include "sales/JCS050.h"
#include "tests/framework/print/PrintTestUtil.h"
#include "tests/sales/SalesReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Payment lines "date code amount", each a bill of its own on POS 01 of 3001.
QString paymentsSql(std::initializer_list<std::tuple<const char*, const char*, qint64>> payments) {
    QStringList values;
    int bill = 1;
    for (const auto& [date, code, amount] : payments)
        values.append(u"('%1', '3001', '01', '%2', 'Y', '%3', 1, %4)"_s.arg(QLatin1String(date)).arg(bill++, 4, 10, QLatin1Char('0'))
                          .arg(QLatin1String(code)).arg(amount));
    return u"INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT) VALUES "_s +
           values.join(u", "_s);
}

}  // namespace

class JCS050 : public DbTest {
protected:
    // 2 March: sales and payments, among them 이지체크 (125) without a column of its own;
    // 3 March: sales only; 4 March: payments only; 5 March lies outside the period.
    void SetUpDb() override {
        for (const QString& sql : visibilitySql()) exec(sql);
        exec(salesLinesSql({
            {.amount = 11000},
            {.saleYn = "N", .amount = 22000},
            {.date = "20260303", .amount = 5000},
            {.date = "20260305", .amount = 9000},
            {.outlet = "3002", .amount = 4000},
        }));
        exec(paymentsSql({{"20260302", "110", 10000}, {"20260302", "120", 20000}, {"20260302", "125", 3000},
                          {"20260304", "110", 7000}, {"20260305", "110", 9000}}));
        userId = u"E001"_s;
        Clock::setFixed(QDateTime(QDate(2026, 3, 4), QTime(9, 0)));
        screen.reset(createForm<TfrmJCS050>());
        screen->med_from_sale_date->setText(u"2026-03-02"_s);
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }
    void search(const char* outlet) {
        screen->edt_search_upjang_code->setText(QLatin1String(outlet));
        screen->bbtSearch->click();
    }
    // The shown texts of a row in the given columns (by title; the first of a repeated title).
    QStringList row(int r, std::initializer_list<const char*> titles) const {
        QStringList out;
        for (const char* title : titles)
            for (int c = 0; c < screen->rgrGrid->columnCount(); ++c)
                if (screen->rgrGrid->columnTitle(c) == QString::fromUtf8(title)) {
                    out.append(screen->rgrGrid->cellText(r, c).trimmed());
                    break;
                }
        return out;
    }
    QString footer(const char* title) const {
        for (int c = 0; c < screen->rgrGrid->columnCount(); ++c)
            if (screen->rgrGrid->columnTitle(c) == QString::fromUtf8(title)) return screen->rgrGrid->footerText(0, c);
        return u"?"_s;
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJCS050> screen;
};
KAVO_DB_TEST_SUITE(JCS050);

// Only days with both sales lines and payment lines show (3 and 4 March have one side only).
TEST_P(JCS050, DaysShowSalesNextToPayments) {
    search("3001");
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
    const auto titles = {"판매일자", "영 업 장", "총매출액", "순매출액", "공 급 가", "세액합계", "총입금액", "현      금", "신용카드", "객실후불"};
    EXPECT_EQ(row(0, titles), (QStringList{u"20260302"_s, u"노르벤 레스토랑(3001)"_s, u"33,000"_s, u"30,000"_s, u"30,000"_s,
                                           u"3,000"_s, u"33,000"_s, u"10,000"_s, u"20,000"_s, u"0"_s}));

    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"1"_s);
    EXPECT_EQ(footer("총매출액"), u"33,000"_s);
    EXPECT_EQ(footer("공 급 가"), u"30,000"_s);
    EXPECT_EQ(footer("총입금액"), u"33,000"_s);
    EXPECT_EQ(footer("현      금"), u"10,000"_s);
    EXPECT_EQ(footer("객실후불"), u"0"_s);
    EXPECT_TRUE(screen->bbtPrint->isEnabled());
    EXPECT_TRUE(messages.log().isEmpty());
}

// An outlet of a type the user may not see, no outlet, or a day without sales (today, 4 March,
// has payments only) finds nothing, silently: no message at all, zeros in the footers, outputs off.
TEST_P(JCS050, NothingFoundLeavesZerosAndNoOutputs) {
    search("3001");
    for (const char* outlet : {"3002", ""}) {
        search(outlet);
        EXPECT_EQ(screen->rgrGrid->rowCount(), 0) << outlet;
        EXPECT_EQ(footer("총매출액"), u"0"_s);
        EXPECT_FALSE(screen->bbtExcel->isEnabled());
        EXPECT_FALSE(screen->bbtPrint->isEnabled());
        EXPECT_EQ(screen->stbMessage->text(1), QString());
    }
    screen->med_from_sale_date->setText(u"2026-03-04"_s);
    search("3001");
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);
    EXPECT_EQ(screen->stbMessage->text(1), QString());
    EXPECT_TRUE(messages.log().isEmpty());
}

TEST_P(JCS050, ExcelListsTheColumnsInReportOrder) {
    QTemporaryDir dir;
    OutputCatcher outputs(dir.filePath(u"unused.pdf"_s));
    search("3001");
    screen->bbtExcel->click();
    ASSERT_FALSE(outputs.workbook.isEmpty());
    WorkbookReader book(outputs.workbook);
    const SheetValues& sheet = book.sheet(1);
    EXPECT_EQ(sheet.usedRange(), (CellRange{1, 1, 2, 26}));
    EXPECT_EQ(sheet.texts({1, 1, 1, 26}).value(0),
              (QStringList{u"판매일자"_s, u"영 업 장"_s, u"총매출액"_s, u"순매출액"_s, u"세액합계"_s, u"공 급 가"_s, u"부 가 세"_s,
                           u"특 소 세"_s, u"교 육 세"_s, u"농 특 세"_s, u"체육기금"_s, u"관광기금"_s, u"협회비"_s, u"봉사료"_s,
                           u"기타세"_s, u"기타세"_s, u"총입금액"_s, u"현      금"_s, u"신용카드"_s, u"객실후불"_s, u"락카후불"_s,
                           u"단체후불"_s, u"상  품  권"_s, u"외      상"_s, u"예      금"_s, u"멀티업장대체"_s}));
    EXPECT_EQ(sheet.texts({2, 1, 2, 7}).value(0),
              (QStringList{u"20260302"_s, u"노르벤 레스토랑(3001)"_s, u"33000"_s, u"30000"_s, u"3000"_s, u"30000"_s, u"3000"_s}));
    EXPECT_EQ(sheet.text(2, 17), u"33000"_s);
    QFile::remove(outputs.workbook);
}

// The dates bound a text comparison as they are typed: 30 February takes in the days up to the
// 28th and nothing of March, without a date message.
TEST_P(JCS050, ADateTheCalendarLacksBoundsTheDaysAsTyped) {
    exec(salesLinesSql({{.date = "20260228", .amount = 6000}, {.date = "20260301", .amount = 8000}}));
    exec(paymentsSql({{"20260228", "110", 6000}, {"20260301", "110", 8000}}));
    screen->med_from_sale_date->setText(u"2026-02-25"_s);
    screen->med_to_sale_date->setText(u"2026-02-30"_s);
    search("3001");
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u" / "_s).toStdString();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
    EXPECT_EQ(row(0, {"판매일자", "총매출액", "총입금액"}), (QStringList{u"20260228"_s, u"6,000"_s, u"6,000"_s}));
}

// The print runs the fields as they stand; its summary repeats the grid's footers.
TEST_P(JCS050, PrintsTheCurrentConditionsWithTheGridTotals) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"jcp050.pdf"_s);
    OutputCatcher outputs(pdf);
    search("3001");
    screen->med_to_sale_date->setText(u"2026-03-05"_s);  // changed after the search
    screen->bbtPrint->click();
    ASSERT_EQ(outputs.prints, 1);
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString page = compact(pages[0]);
    EXPECT_TRUE(hasText(page, u"[기간별 매출 현황]"_s));
    EXPECT_TRUE(hasText(page, u"[ 조회기간 : 2026-03-02 ~ 2026-03-05 ]"_s));
    EXPECT_TRUE(hasText(page, u"20260305"_s));
    EXPECT_TRUE(hasText(page, u"합계 33,000 30,000 3,000"_s)) << page.toStdString();
    EXPECT_TRUE(hasText(page, u"33,000 10,000 20,000"_s));
    EXPECT_EQ(printedFooter(pages[0]), baseFooter(u"2026-03-04 09:00:00"_s, 1, 1, u"JCP050"_s));
}
