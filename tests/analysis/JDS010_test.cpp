#include "analysis/JDS010.h"
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Modal.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookReader.h"
#include "sales/JZH010.h"
#include "sales/SalesDetailArgs.h"
#include "tests/framework/print/PrintTestUtil.h"
#include "tests/sales/SalesReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

class JDS010 : public DbTest {
protected:
    // Payments of 2 March charged to events (member numbers "41…"), one per pattern of finding
    // the bill's lines:
    //   0001 (3001/01, E101)  lines of the outlet carry the event number        -> A
    //   0002 (3001/01, E101)  the seller's lines of bill 0002 stand on 3101/05   -> B
    //   0003 (3001/01, E999)  one line without a number, one of member 9000…01  -> free
    //   0004 (3001/01, E102)  lines without numbers                              -> other
    // 0003 names an unknown event and an unknown seller. Not listed: a payment of an ordinary
    // member, one of the next day and one of another outlet. The POS of 3001 sells for 3001
    // itself; the banquet POS of 3100 sells for 3101: each has a payment charged to the event
    // 4100000001. The lines' menu has its price rows and (but for E999) their sellers their
    // employee rows, as the detail window's lists require.
    void SetUpDb() override {
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30'), ('E001', 'KAVO_X', '40')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES ('3001', '노르벤 레스토랑', '30', 'Y'), "
             "('3002', '라운지 바', '40', 'Y'), ('3100', '연회 POS', '30', 'Y'), ('3101', '그랜드홀', '30', 'Y')"_s);
        exec(u"INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO) VALUES ('3001', '01', '3001', '01'), "
             "('3100', '01', '3101', '01')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0016', '110', '현금'), ('Z0016', '150', '단체후불')"_s);
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME) VALUES ('E101', '김수납'), ('E102', '이판매')"_s);
        exec(u"INSERT INTO FA010MS (EVENT_NO, EVENT_NAME, MEMBER_NO, MARKET_CODE, DATE_FROM) VALUES "
             "('4100000001', '한빛 워크숍', '4000000001', '024', '20260301'), ('4100000002', '세원 송년회', '4000000002', '024', '20260301')"_s);
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME) VALUES ('4000000001', '한빛전자'), ('4000000002', '세원건설')"_s);
        exec(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME) VALUES ('9000000001', '박지훈'), ('4200000005', '최민수'), "
             "('0012345678', '정회원')"_s);
        exec(u"INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT, MEMBER_NO, "
             "U_DATE, U_EMP_NO) VALUES "
             "('20260302', '3001', '01', '0001', 'Y', '150', 1, 1250000, '4100000001', '2026-03-02 14:05:37', 'E101'), "
             "('20260302', '3001', '01', '0002', 'Y', '150', 1, -30000, '4100000002', '2026-03-02 09:41:00', 'E101'), "
             "('20260302', '3001', '01', '0003', 'Y', '110', 1, 5000, '4100000099', '2026-03-02 18:20:00', 'E999'), "
             "('20260302', '3001', '01', '0004', 'Y', '150', 1, -5000, '4100000001', '2026-03-02 19:00:00', 'E102'), "
             "('20260302', '3001', '01', '0005', 'Y', '150', 1, 7000, '9000000001', '2026-03-02 19:10:00', 'E101'), "
             "('20260303', '3001', '01', '0001', 'Y', '150', 1, 8000, '4100000001', '2026-03-03 10:00:00', 'E101'), "
             "('20260302', '3002', '01', '0001', 'Y', '150', 1, 9000, '4100000001', '2026-03-02 10:00:00', 'E101'), "
             "('20260302', '3100', '01', '0001', 'Y', '150', 1, 200000, '4100000001', '2026-03-02 12:00:00', 'E101'), "
             "('20260302', '3101', '01', '0001', 'Y', '150', 1, 300000, '4100000001', '2026-03-02 12:00:00', 'E101')"_s);
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MENU_NAME) "
             "VALUES ('3001', 'M1', '1', '1', '1', '1', '1', '한정식'), ('3101', 'M1', '1', '1', '1', '1', '1', '한정식')"_s);
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1, "
             "MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, SALE_QTY, SALE_AMT, ACCEPT_MEMBER_NO, U_DATE, U_EMP_NO) VALUES "
             "('20260302', '3001', '01', '0001', 1, 'Y', 'M1', '1', '1', '1', '1', 1, 1250000, '4100000001', '2026-03-02 14:00:00', 'E101'), "
             "('20260302', '3101', '05', '0002', 1, 'Y', 'M1', '1', '1', '1', '1', 1, -30000, '6100000077', '2026-03-02 09:40:00', 'E101'), "
             "('20260302', '3001', '01', '0003', 1, 'Y', 'M1', '1', '1', '1', '1', 1, 2000, NULL, '2026-03-02 18:10:00', 'E999'), "
             "('20260302', '3001', '01', '0003', 2, 'Y', 'M1', '1', '1', '1', '1', 1, 3000, '9000000001', '2026-03-02 18:10:00', 'E999'), "
             "('20260302', '3001', '01', '0004', 1, 'Y', 'M1', '1', '1', '1', '1', 1, -5000, NULL, '2026-03-02 18:50:00', 'E102'), "
             "('20260302', '3001', '02', '0004', 1, 'Y', 'M1', '1', '1', '1', '1', 1, 4000, '4200000005', '2026-03-02 18:55:00', 'E101')"_s);
        userId = u"E001"_s;
        Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        screen.reset(createForm<TfrmJDS010>());
    }
    void TearDown() override {
        screen.reset();
        Modal::setExecHook({});
        Clock::setFixed({});
        DbTest::TearDown();
    }
    void search(const char* outlet, const char* to = "2026-03-02") {
        screen->edt_search_upjang_code->setText(QLatin1String(outlet));
        screen->med_to_sale_date->setText(QLatin1String(to));
        screen->bbtSearch->click();
    }
    QStringList row(int r) const {
        QStringList cells;
        for (int c = 0; c < screen->rgrGrid->columnCount(); ++c) cells.append(screen->rgrGrid->cellText(r, c).trimmed());
        return cells;
    }
    // Double-clicks a row; the detail window is not shown but what it was handed is kept.
    QString detailFor(int r) {
        QString opened;
        Modal::setExecHook([&opened](QDialog* dialog) {
            if (qobject_cast<TfrmJZH010*>(dialog)) opened = salesDetailMode + u'|' + salesDetailGroupArgs[4];
            return int(QDialog::Rejected);
        });
        screen->rgrGridDblClick(r);
        return opened;
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJDS010> screen;
};
KAVO_DB_TEST_SUITE(JDS010);

// The outlet's payments to events with their event, group, seller and time (the hour and the
// minutes of the stamp: 14:05:37 reads "오후 14:05"); unknown names leave empty cells. Amounts of any sign add up; the footers count and total.
TEST_P(JDS010, ListsEventPaymentsWithTheirTotal) {
    EXPECT_EQ(screen->med_from_sale_date->text(), u"2026-03-02"_s);
    EXPECT_FALSE(screen->bbtPrint->isEnabled());
    search("3001");
    ASSERT_EQ(screen->rgrGrid->rowCount(), 4);
    EXPECT_EQ(row(0), (QStringList{u"20260302"_s, u"노르벤 레스토랑"_s, u"01"_s, u"0001"_s, u"단체후불"_s, u"1,250,000"_s,
                                   u"4100000001"_s, u"한빛 워크숍"_s, u"4000000001"_s, u"한빛전자"_s, u"Y"_s, u"오후 14:05"_s,
                                   u"김수납"_s, u"3001"_s, u"E101"_s, u"150"_s}));
    EXPECT_EQ(row(2).mid(4, 9), (QStringList{u"현금"_s, u"5,000"_s, u"4100000099"_s, u""_s, u""_s, u""_s, u"Y"_s,
                                             u"오후 18:20"_s, u""_s}));
    EXPECT_EQ(row(1)[11], u"오전 09:41"_s);
    EXPECT_EQ(screen->totalAmount(), 1220000);
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"4"_s);
    EXPECT_EQ(screen->rgrGrid->footerText(0, 5), u"1,220,000"_s);
    EXPECT_TRUE(screen->bbtExcel->isEnabled() && screen->bbtPrint->isEnabled() && screen->sbtLast->isEnabled());
    EXPECT_TRUE(messages.log().isEmpty());

    // An empty outlet compares equal to nothing; the outputs go off and double-clicks do nothing.
    search("");
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"0"_s);
    EXPECT_EQ(screen->rgrGrid->footerText(0, 5), u"0"_s);
    EXPECT_FALSE(screen->isSearched());
    EXPECT_FALSE(screen->bbtExcel->isEnabled() || screen->bbtPreview->isEnabled() || screen->sbtFirst->isEnabled());
    EXPECT_EQ(detailFor(0), QString());

    // A zero total shows an empty amount footer.
    exec(u"DELETE FROM IA020MS WHERE BILL_NO IN ('0001', '0002')"_s);
    search("3001");
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"2"_s);
    EXPECT_EQ(screen->rgrGrid->footerText(0, 5), QString());
}

// A total past the range of a 32-bit number is shown and printed whole.
TEST_P(JDS010, TotalRunsPastTheRangeOfA32BitNumber) {
    exec(u"INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT, MEMBER_NO, "
         "U_DATE, U_EMP_NO) VALUES "
         "('20260302', '3001', '03', '0101', 'Y', '150', 1, 1500000000, '4100000001', '2026-03-02 15:00:00', 'E101'), "
         "('20260302', '3001', '03', '0102', 'Y', '150', 1, 1500000000, '4100000001', '2026-03-02 15:10:00', 'E101')"_s);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"jdp010.pdf"_s);
    OutputCatcher outputs(pdf);
    search("3001");
    EXPECT_EQ(screen->totalAmount(), Q_INT64_C(3001220000));
    EXPECT_EQ(screen->rgrGrid->footerText(0, 5), u"3,001,220,000"_s);
    screen->bbtPrint->click();
    EXPECT_TRUE(hasText(compact(pdfPageTexts(pdf).value(0)), u"합계 3,001,220,000"_s));
}

// Each pattern in turn hands the detail window its mode and number; the other slots come from
// the row.
TEST_P(JDS010, ResolvesTheNumberOfTheBillsLines) {
    search("3001");
    EXPECT_EQ(detailFor(0), u"01|4100000001"_s);  // A
    EXPECT_EQ(detailFor(1), u"02|6100000077"_s);  // B: another outlet and POS, same seller
    EXPECT_EQ(detailFor(2), u"02|9000000001"_s);  // free
    EXPECT_EQ(detailFor(3), u"02|"_s);            // other: the member line on POS 02 is another seller's
    EXPECT_EQ(salesDetailGroupArgs, (std::array<QString, 8>{u"20260302"_s, u"3001"_s, u"01"_s, u"0004"_s, u""_s, u"Y"_s,
                                                            u"E102"_s, u"150"_s}));
}

// The detail window shows the lines that pattern A found on the outlet's own POS.
TEST_P(JDS010, DetailShowsTheOutletsOwnLines) {
    search("3001");
    int lines = -1;
    Modal::setExecHook([&lines](QDialog* dialog) {
        auto* window = qobject_cast<TfrmJZH010*>(dialog);
        if (window) {
            window->show();
            lines = window->rgr_Grid->rowCount();
            window->hide();
        }
        return int(QDialog::Rejected);
    });
    screen->rgrGridDblClick(0);
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(messages.infos().isEmpty());
}

// The print takes the fields as they stand: the outlets the typed outlet's POS sell for (every
// mapped outlet when the field is empty), only payments whose names are all known, an empty
// date leaving that end open; the total under it is the last search's total. F11 previews, the
// print button prints.
TEST_P(JDS010, PrintsTheOutletsOfTheFieldsAsTheyStand) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"jdp010.pdf"_s);
    OutputCatcher outputs(pdf);
    auto printed = [&] {
        QFile::remove(pdf);
        screen->bbtPrint->click();
        const QStringList pages = pdfPageTexts(pdf);
        return pages.size() == 1 ? compact(pages[0]) : QString();
    };

    search("3001");
    screen->findChild<QAction*>(u"popHotkeyPrint"_s)->trigger();
    EXPECT_EQ(outputs.previews, 1);
    EXPECT_EQ(outputs.prints, 0);
    QString page = printed();
    ASSERT_EQ(outputs.prints, 1);
    EXPECT_TRUE(hasText(page, u"[영업장별 단체/연회 매출 조회]"_s));
    EXPECT_TRUE(hasText(page, u"[ 조회기간 : 2026-03-02 ~ 2026-03-02 ]"_s));
    EXPECT_TRUE(hasText(page, u"[ 조회조건 : 영업장 - 3001 ]"_s));
    EXPECT_TRUE(hasText(page, u"노르벤 레스토랑(3001)"_s));
    EXPECT_TRUE(hasText(page, u"오후 14:05"_s));
    EXPECT_FALSE(hasText(page, u"4100000099"_s));  // an unknown event and seller: not printed
    EXPECT_TRUE(hasText(page, u"합계 1,220,000"_s));  // the screen's total, printed rows add to 1,215,000
    EXPECT_EQ(printedFooter(pdfPageTexts(pdf).value(0)), baseFooter(u"2026-03-02 09:00:00"_s, 1, 1, u"JDP010"_s));

    // Typed after the search: the banquet POS's selling outlet is printed, not the searched one.
    screen->edt_search_upjang_code->setText(u"3100"_s);
    page = printed();
    EXPECT_TRUE(hasText(page, u"[ 조회조건 : 영업장 - 3100 ]"_s));
    EXPECT_FALSE(hasText(page, u"연회 POS(3100)"_s));  // the map names only the selling outlet
    EXPECT_TRUE(hasText(page, u"그랜드홀(3101)"_s));
    EXPECT_FALSE(hasText(page, u"노르벤 레스토랑(3001)"_s));
    EXPECT_TRUE(hasText(page, u"합계 1,220,000"_s));

    // An emptied outlet prints every mapped outlet; an emptied end date takes the next day too.
    screen->edt_search_upjang_code->clear();
    screen->med_to_sale_date->clear();
    page = printed();
    EXPECT_TRUE(hasText(page, u"노르벤 레스토랑(3001)"_s));
    EXPECT_TRUE(hasText(page, u"그랜드홀(3101)"_s));
    EXPECT_TRUE(hasText(page, u"20260303"_s));
    EXPECT_FALSE(hasText(page, u"라운지 바(3002)"_s));  // no map row
}

// Many payments run over several pages, each numbered against the total.
TEST_P(JDS010, PrintNumbersEveryPage) {
    QStringList rows;
    for (int bill = 100; bill < 190; ++bill)
        rows.append(u"('20260302', '3001', '03', '%1', 'Y', '150', 1, 1000, '4100000001', '2026-03-02 15:00:00', 'E101')"_s.arg(bill, 4, 10, QLatin1Char('0')));
    exec(u"INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT, MEMBER_NO, "
         "U_DATE, U_EMP_NO) VALUES "_s + rows.join(u", "_s));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"jdp010.pdf"_s);
    OutputCatcher outputs(pdf);
    search("3001");
    EXPECT_EQ(screen->rgrGrid->footerText(0, 5), u"1,310,000"_s);
    screen->bbtPrint->click();
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_GE(pages.size(), 3);
    const QString total = QString::number(pages.size());
    EXPECT_TRUE(hasText(compact(pages.first()), u"1 / "_s + total));
    EXPECT_TRUE(hasText(compact(pages.last()), total + u" / "_s + total));
    EXPECT_TRUE(hasText(compact(pages.last()), u"합계 1,310,000"_s));  // the screen's total
}

// Each visible column in the sheet column of its place, a hidden one leaving its column empty;
// amounts become numbers, codes stay text.
TEST_P(JDS010, ExcelWritesTheVisibleColumns) {
    QTemporaryDir dir;
    OutputCatcher outputs(dir.filePath(u"unused.pdf"_s));
    search("3001");
    screen->popGrid->actions().at(1)->trigger();  // 영 업 장 hidden
    screen->bbtExcel->click();
    ASSERT_FALSE(outputs.workbook.isEmpty());
    WorkbookReader book(outputs.workbook);
    const SheetValues& sheet = book.sheet(1);
    EXPECT_EQ(sheet.texts({1, 1, 1, 7}).value(0),
              (QStringList{u"판매일자"_s, u""_s, u"POS"_s, u"Bill No."_s, u"결제구분"_s, u"판매금액"_s, u"연회번호"_s}));
    EXPECT_EQ(sheet.texts({2, 1, 2, 7}).value(0),
              (QStringList{u"20260302"_s, u""_s, u"01"_s, u"0001"_s, u"단체후불"_s, u"1250000"_s, u"4100000001"_s}));
    EXPECT_EQ(sheet.texts({3, 6, 3, 6}).value(0), QStringList{u"-30000"_s});
    EXPECT_EQ(sheet.usedRange().lastRow, 5);
    EXPECT_EQ(sheet.usedRange().lastColumn, 13);
    QFile::remove(outputs.workbook);
}
