#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "framework/workbook/WorkbookReader.h"
#include "sales/JCS040.h"
#include "tests/framework/print/PrintTestUtil.h"
#include "tests/sales/SalesReportFixture.h"
#include "tests/support/LookupChoice.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

TEST(HourBucketLabel, NamesTheHourOfWritingAndTheNext) {
    const struct {
        const char* hour;
        const char* label;
    } cases[] = {
        {"00", "오전 00 - 오전 1"}, {"09", "오전 09 - 오전 10"},  {"11", "오전 11 - 오전 12"},
        {"12", "오후 12 - 오후 13"}, {"14", "오후 14 - 오후 15"}, {"23", "오후 23 - 오후 24"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HourBucketLabel(QLatin1String(c.hour)), QString::fromUtf8(c.label)) << c.hour;
}

class JCS040 : public DbTest {
protected:
    // Lines of 2 March on 3001: two in the 9 o'clock hour (one of a federation member), one on the
    // journal-adjustment POS 83, a voided one late at night on POS 02, one of the same sale date
    // written after midnight; and a line of an outlet outside the user's team codes.
    void SetUpDb() override {
        for (const QString& sql : visibilitySql()) exec(sql);
        exec(salesLinesSql({
            {.qty = 1, .amount = 1000, .accept = "2512345678", .written = "2026-03-02 09:10:00"},
            {.qty = 2, .amount = 2000, .written = "2026-03-02 09:50:00"},
            {.pos = "83", .qty = 1, .amount = 500, .written = "2026-03-02 14:35:00"},
            {.pos = "02", .saleYn = "N", .qty = 1, .amount = 3000, .written = "2026-03-02 23:50:00"},
            {.qty = 1, .amount = 700, .accept = "2599", .written = "2026-03-03 00:20:00"},
            {.outlet = "3002", .qty = 9, .amount = 9000, .written = "2026-03-02 10:00:00"},
        }));
        userId = u"E001"_s;
        Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        screen.reset(createForm<TfrmJCS040>());
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }
    void search(const char* pos, bool withoutPos83, bool federationOnly, const char* outlet = "3001") {
        screen->edt_search_upjang_code->setText(QLatin1String(outlet));
        screen->edt_pos_no->setText(QLatin1String(pos));
        screen->chkDivOld->setChecked(withoutPos83);
        screen->ChkYeanHap->setChecked(federationOnly);
        screen->bbtSearch->click();
    }
    QStringList rows() const {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c) cells.append(screen->rgrGrid->cellText(r, c).trimmed());
            out.append(cells.join(u'|'));
        }
        return out;
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJCS040> screen;
};
KAVO_DB_TEST_SUITE(JCS040);

TEST_P(JCS040, LinesSummedPerDateAndHourOfWriting) {
    EXPECT_EQ(screen->edt_search_upjang_code->text(), u"5001"_s);
    EXPECT_TRUE(screen->chkDivOld->isChecked());
    EXPECT_FALSE(screen->bbtPrint->isEnabled());

    const QString night = u"20260302|오전 00 - 오전 1|1|700"_s, nine = u"20260302|오전 09 - 오전 10|3|3,000"_s,
                  pos83 = u"20260302|오후 14 - 오후 15|1|500"_s, late = u"20260302|오후 23 - 오후 24|1|3,000"_s;
    const struct {
        const char* pos;
        bool withoutPos83, federationOnly;
        QStringList rows;
        const char* totalQty;
        const char* totalAmount;
    } cases[] = {
        {"", true, false, {night, nine, late}, "5", "6,700"},
        {"", false, false, {night, nine, pos83, late}, "6", "7,200"},
        {"83", false, false, {pos83}, "1", "500"},
        {"", true, true, {u"20260302|오전 00 - 오전 1|1|700"_s, u"20260302|오전 09 - 오전 10|1|1,000"_s}, "2", "1,700"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        search(c.pos, c.withoutPos83, c.federationOnly);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(screen->edt_total_sum->text(), QLatin1String(c.totalQty));
        EXPECT_EQ(screen->edt_total_Sale->text(), QLatin1String(c.totalAmount));
    }
    EXPECT_TRUE(screen->bbtPrint->isEnabled());
    EXPECT_TRUE(messages.log().isEmpty());

    // POS 83 typed while it is left out: nothing.
    search("83", true, false);
    EXPECT_EQ(rows(), QStringList{});
    EXPECT_EQ(messages.infos().size(), 1);
    EXPECT_EQ(screen->edt_total_Sale->text(), u"0"_s);
    // Every outlet is reported, whatever the user's team codes.
    search("", true, false, "3002");
    EXPECT_EQ(rows(), QStringList{u"20260302|오전 10 - 오전 11|9|9,000"_s});
}

// An outlet chosen in the look-up window without a POS puts "1" into the POS field, which the
// ledger stores as "01": the search finds POS 01's lines, not those of POS 02 or 83.
TEST_P(JCS040, PosTheLookUpFillsFindsTheLedgersLines) {
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    screen->edt_search_upjang_code->clear();
    chooseInLookUpWindow(screen->edt_search_upjang_code, u"3001"_s, u"노르벤"_s);
    EXPECT_EQ(screen->edt_pos_no->text(), u"1"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_pos_no);
    screen->chkDivOld->setChecked(false);
    screen->bbtSearch->click();
    EXPECT_EQ(rows(), (QStringList{u"20260302|오전 00 - 오전 1|1|700"_s, u"20260302|오전 09 - 오전 10|3|3,000"_s}));
    EXPECT_EQ(screen->edt_total_Sale->text(), u"3,700"_s);
    EXPECT_TRUE(messages.log().isEmpty());
}

// The print reads the fields as they stand (an outlet emptied since the search prints every
// outlet) but keeps the last search's choice on POS 83.
TEST_P(JCS040, PrintsTheCurrentFieldsWithTheSearchsPos83Choice) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"jcp040.pdf"_s);
    OutputCatcher outputs(pdf);
    search("", true, false);
    screen->chkDivOld->setChecked(false);
    screen->edt_search_upjang_code->clear();
    screen->findChild<QAction*>(u"popHotkeyPrint"_s)->trigger();
    EXPECT_EQ(outputs.previews, 1);
    screen->bbtPrint->click();
    ASSERT_EQ(outputs.prints, 1);
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString page = compact(pages[0]);
    EXPECT_TRUE(hasText(page, u"[시간대별 매출 현황]"_s));
    EXPECT_TRUE(hasText(page, u"[ 조회날짜 : 2026-03-02 ]"_s));
    EXPECT_TRUE(hasText(page, u"[조회조건 : 영업장 - /POS 번호 - /통합 매출]"_s));
    EXPECT_TRUE(hasText(page, u"20260302 오후 23 - 오후 24 3,000"_s));
    EXPECT_TRUE(hasText(page, u"20260302 오전 10 - 오전 11 9,000"_s));
    EXPECT_FALSE(hasText(page, u"오후 14"_s));
    EXPECT_TRUE(hasText(page, u"합계 15,700"_s));
    EXPECT_EQ(printedFooter(pages[0]), baseFooter(u"2026-03-02 09:00:00"_s, 1, 1, u"JCP040"_s));

    // A zero total is written "###,###,###": nothing after the caption.
    screen->edt_search_upjang_code->setText(u"3999"_s);
    screen->bbtPrint->click();
    ASSERT_EQ(outputs.prints, 2);
    const QString empty = compact(pdfPageTexts(pdf).value(0));
    EXPECT_TRUE(hasText(empty, u"합계"_s));
    EXPECT_FALSE(hasText(empty, u"합계 0"_s)) << empty.toStdString();
}

// Each visible column in the worksheet column of its place; the seller column, once shown, has
// its title and no values. Ctrl+F11 before any result writes nothing.
TEST_P(JCS040, ExcelWritesTheVisibleColumns) {
    QTemporaryDir dir;
    OutputCatcher outputs(dir.filePath(u"unused.pdf"_s));
    screen->findChild<QAction*>(u"popHotkeyExcel"_s)->trigger();
    EXPECT_TRUE(outputs.workbook.isEmpty());

    search("", true, false);
    screen->popGrid->actions().at(4)->trigger();  // 판매자 shown
    screen->popGrid->actions().at(2)->trigger();  // 수량 hidden
    screen->bbtExcel->click();
    ASSERT_FALSE(outputs.workbook.isEmpty());
    WorkbookReader book(outputs.workbook);
    const SheetValues& sheet = book.sheet(1);
    EXPECT_EQ(sheet.texts({1, 1, 1, 5}).value(0), (QStringList{u"판매일자"_s, u"판매시간"_s, u""_s, u"판매금액"_s, u"판매자"_s}));
    EXPECT_EQ(sheet.texts({3, 1, 3, 5}).value(0), (QStringList{u"20260302"_s, u"오전 09 - 오전 10"_s, u""_s, u"3000"_s, u""_s}));
    EXPECT_EQ(sheet.usedRange().lastRow, 4);
    QFile::remove(outputs.workbook);
}
