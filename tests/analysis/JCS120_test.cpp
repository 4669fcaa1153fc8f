#include "analysis/JCS120.h"
#include "analysis/JCS120_query.h"
#include "framework/LookupState.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookReader.h"
#include "sales/JZH010.h"
#include "sales/SalesDetailArgs.h"
#include "tests/analysis/SalesAnalysisFixture.h"
#include "tests/support/DemoDb.h"
#include "tests/support/StatementRows.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

class JCS120 : public SalesAnalysisTest {
protected:
    // On 2026-03-02: lines of the lift office 5001 on POS 01, 02 and 83 and of the rental shop
    // 5002 on POS 01 with ticket kinds 01 and 02, and lines every pane leaves out or only the
    // total counts. The lift menu M1 has two price rows that differ in the fifth dimension.
    void SetUpAnalysis() override {
        menu(u"M1"_s, u"리프트 주간"_s);
        menu(u"M1"_s, u"리프트 주간"_s, {{u"MENU_ITEM5"_s, u"2"_s}});
        menu(u"M2"_s, u"리프트 야간"_s);
        menu(u"M1"_s, u"렌탈 스키"_s, {{u"UPJANG_CODE"_s, u"5002"_s}});
        saleLine({{u"TICKET_KIND"_s, u"01"_s}, {u"SALE_QTY"_s, 2}, {u"SALE_AMT"_s, qint64(20000)}, {u"NET_AMT"_s, qint64(18182)},
                  {u"VAT_AMT"_s, qint64(1818)}, {u"GUEST_TYPE"_s, u"110"_s}, {u"ACCEPT_MEMBER_NO"_s, u"0012345678"_s},
                  {u"MEMBER_ADD_NO"_s, u"9410123412341234"_s}});
        saleLine({{u"TICKET_KIND"_s, u"02"_s}, {u"POS_NO"_s, u"02"_s}, {u"MENU_CODE"_s, u"M2"_s}, {u"SALE_AMT"_s, qint64(15000)},
                  {u"NET_AMT"_s, qint64(13636)}, {u"VAT_AMT"_s, qint64(1364)}, {u"GUEST_TYPE"_s, u"100"_s}});
        saleLine({{u"TICKET_KIND"_s, u"01"_s}, {u"POS_NO"_s, u"83"_s}, {u"SALE_AMT"_s, qint64(5000)}});
        saleLine({{u"TICKET_KIND"_s, u"01"_s}, {u"UPJANG_CODE"_s, u"5002"_s}, {u"SALE_QTY"_s, 3}, {u"SALE_AMT"_s, qint64(9000)},
                  {u"NET_AMT"_s, qint64(8182)}, {u"VAT_AMT"_s, qint64(818)}, {u"ACCEPT_MEMBER_NO"_s, u"0087654321"_s},
                  {u"MEMBER_ADD_NO"_s, u"941012341234123"_s}});
        saleLine({{u"SALE_AMT"_s, qint64(99999)}});                                        // no ticket kind
        saleLine({{u"TICKET_KIND"_s, u"77"_s}, {u"SALE_AMT"_s, qint64(700)}});             // a kind without a name
        saleLine({{u"TICKET_KIND"_s, u"01"_s}, {u"UPJANG_CODE"_s, u"2001"_s}, {u"SALE_AMT"_s, qint64(123)}});  // golf: counts too
        saleLine({{u"TICKET_KIND"_s, u"01"_s}, {u"MENU_CODE"_s, u"M9"_s}, {u"SALE_AMT"_s, qint64(1000)},       // no menu row
                  {u"NET_AMT"_s, qint64(909)}, {u"VAT_AMT"_s, qint64(91)}});
        saleLine({{u"TICKET_KIND"_s, u"01"_s}, {u"SALE_DATE"_s, u"20260301"_s}, {u"SALE_AMT"_s, qint64(4444)}});
        saleLine({{u"TICKET_KIND"_s, u"44"_s}, {u"SALE_QTY"_s, 5}, {u"SALE_AMT"_s, qint64(0)}});  // not counted in the quantity line
        screen.reset(createForm<TfrmJCS120>());
    }
    void TearDownAnalysis() override { screen.reset(); }

    void search(const QString& outlet = {}, const QString& pos = {}) {
        screen->edt_search_upjang_code->setText(outlet);
        screen->edt_search_pos_no->setText(pos);
        screen->bbtSearch->click();
    }
    void setMember(const QString& member, const QString& name = {}) {
        screen->edt_search_emp_no->setText(member);
        screen->lbl_search_emp_name->setText(name);
    }

    std::unique_ptr<TfrmJCS120> screen;
};

// The ticket kind 44 has quantity 5 but stays out of the quantity line; without a ticket kind a
// line counts nowhere; a kind without a name counts only in the total; every outlet counts,
// whatever the user's outlet types. The total's footer repeats its first row; in mode "3" the
// ticket pane's quantity footer has separators and its VAT footer stays "0".
TEST_P(JCS120, SearchModesGroupThePanes) {
    EXPECT_EQ(screen->lbl_qty->text(), u"수량"_s);
    EXPECT_FALSE(screen->bbtExcel->isEnabled());
    const struct {
        const char* outlet;
        const char* pos;
        const char* mode;
        QStringList total;
        const char* totalFooter;
        QStringList tickets;
        const char* ticketFooters;
    } cases[] = {
        {"", "", "1", {u"45,823"_s}, "45,823",
         {u"주간권|7|30,123|36,364|3,636|01"_s, u"야간권|1|15,000|13,636|1,364|02"_s}, "|8|45,123|50,000|5,000|"},
        {"5001", "", "2", {u"리프트(5001)|36,700"_s}, "|36,700",
         {u"리프트(5001)|주간권|3|21,000|19,091|1,909|01"_s, u"리프트(5001)|야간권|1|15,000|13,636|1,364|02"_s},
         "||4|36,000|32,727|3,273|"},
        {"", "01", "3", {u"클럽하우스(2001)|01|123"_s, u"리프트(5001)|01|21,700"_s, u"렌탈(5002)|01|9,000"_s}, "||123",
         {u"클럽하우스(2001)|01|주간권|1|123|9,091|909|01"_s, u"리프트(5001)|01|주간권|3|21,000|19,091|1,909|01"_s,
          u"렌탈(5002)|01|주간권|3|9,000|8,182|818|01"_s},
         "|||7|30,123|36,364|0|"},
        {"5001", "02", "3", {u"리프트(5001)|02|15,000"_s}, "||15,000",
         {u"리프트(5001)|02|야간권|1|15,000|13,636|1,364|02"_s}, "|||1|15,000|13,636|0|"},
    };
    for (const auto& c : cases) {
        search(QLatin1String(c.outlet), QLatin1String(c.pos));
        const QString label = QLatin1String(c.outlet) + u'/' + QLatin1String(c.pos);
        EXPECT_EQ(TfrmJCS120::GetTicketSearchMode(QLatin1String(c.outlet), QLatin1String(c.pos)), QLatin1String(c.mode));
        EXPECT_EQ(screen->ticketMode(), QLatin1String(c.mode)) << label.toStdString();
        EXPECT_EQ(rowsOf(screen->rgr_SGrid), c.total) << label.toStdString();
        EXPECT_EQ(footersOf(screen->rgr_SGrid), QLatin1String(c.totalFooter)) << label.toStdString();
        EXPECT_EQ(rowsOf(screen->rgr_MGrid), c.tickets) << label.toStdString();
        EXPECT_EQ(footersOf(screen->rgr_MGrid), QString::fromUtf8(c.ticketFooters)) << label.toStdString();
        EXPECT_FALSE(screen->rgr_MGrid->isColumnVisible(screen->rgr_MGrid->columnCount() - 1));
        EXPECT_TRUE(screen->bbtExcel->isEnabled());
    }
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(screen->lbl_qty->text(), u"리프트 : 6 / 일회권 :  / 합계 : 6"_s);
    EXPECT_EQ(TfrmJCS120::GetTicketSearchMode({}, u"01"_s), u"3"_s);

    screen->chkDivOld->setChecked(false);
    search();
    EXPECT_EQ(rowsOf(screen->rgr_SGrid), QStringList{u"50,823"_s}) << "POS 83 counts once unticked";

    // Nothing in range: mode 1 still has its one (empty) total and finds "data"; the others say so.
    screen->med_from_sale_date->setText(u"2026-02-01"_s);
    screen->med_to_sale_date->setText(u"2026-02-02"_s);
    search();
    EXPECT_EQ(rowsOf(screen->rgr_SGrid), QStringList{QString()});
    EXPECT_EQ(footersOf(screen->rgr_SGrid), QString());
    EXPECT_TRUE(screen->rgr_MGrid->isEmpty());
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_TRUE(screen->bbtExcel->isEnabled());
    EXPECT_EQ(screen->lbl_qty->text(), u"리프트 :  / 일회권 :  / 합계 : "_s);
    search(u"5001"_s);
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_FALSE(screen->bbtExcel->isEnabled());
}

// The dates bound the lines as typed: from 30 February the 1st of March is in the period, and no
// date message stops the search.
TEST_P(JCS120, ADateTheCalendarLacksBoundsTheLinesAsTyped) {
    screen->med_from_sale_date->setText(u"2026-02-30"_s);
    screen->med_to_sale_date->setText(u"2026-03-01"_s);
    search();
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u" / "_s).toStdString();
    EXPECT_EQ(rowsOf(screen->rgr_SGrid), QStringList{u"4,444"_s});
}

// The eight detail variants, each from what the POS, guest-type and member fields hold when the
// detail runs; lines without a menu row are left out, and a menu with two price rows that differ
// only in the fifth dimension counts its lines once.
TEST_P(JCS120, DetailVariantsFollowPosGuestTypeAndMember) {
    const struct {
        const char* pos;
        int guest;  // combo index: 0 [전체], 1 100 일반, 2 110 회원
        const char* member;
        const char* variant;
        const char* titles;
        QStringList rows;
    } cases[] = {
        {"01", 0, "", "1", "영 업 장|POS|메    뉴|권  종|수  량|판매금액|NET금액",
         {u"리프트(5001)|01|리프트 주간(M1)|주간권|2|20,000|18,182"_s, u"렌탈(5002)|01|렌탈 스키(M1)|주간권|3|9,000|8,182"_s}},
        {"01", 2, "", "2", "영 업 장|POS|메    뉴|권  종|우대구분|수  량|판매금액|NET금액",
         {u"리프트(5001)|01|리프트 주간(M1)|주간권|회원|2|20,000|18,182"_s}},
        {"01", 0, "0012345678", "3", "영 업 장|POS|메    뉴|권  종|회원번호|회원명|수  량|판매금액",
         {u"리프트(5001)|01|리프트 주간(M1)|주간권|0012345678|홍길동|2|20,000"_s}},
        {"01", 2, "0012345678", "4", "영 업 장|POS|메    뉴|권  종|우대구분|회원번호|회원명|수  량|판매금액",
         {u"리프트(5001)|01|리프트 주간(M1)|주간권|회원|0012345678|홍길동|2|20,000"_s}},
        {"", 0, "", "5", "영 업 장|메    뉴|권  종|수  량|판매금액|NET금액|VAT금액",
         {u"리프트(5001)|리프트 야간(M2)|야간권|1|15,000|13,636|1,364"_s,
          u"리프트(5001)|리프트 주간(M1)|주간권|2|20,000|18,182|1,818"_s, u"렌탈(5002)|렌탈 스키(M1)|주간권|3|9,000|8,182|818"_s}},
        {"", 2, "", "6", "영 업 장|메    뉴|권  종|우대구분|수  량|판매금액",
         {u"리프트(5001)|리프트 주간(M1)|주간권|회원|2|20,000"_s}},
        {"", 0, "0087654321", "7", "영 업 장|메    뉴|권  종|회원번호|회원명|수  량|판매금액",
         {u"렌탈(5002)|렌탈 스키(M1)|주간권|0087654321|김철수|3|9,000"_s}},
        {"", 2, "0012345678", "8", "영 업 장|메    뉴|권  종|우대구분|회원번호|회원명|수  량|판매금액",
         {u"리프트(5001)|리프트 주간(M1)|주간권|회원|0012345678|홍길동|2|20,000"_s}},
    };
    for (const auto& c : cases) {
        screen->cmb_guest_type->setCurrentIndex(c.guest);
        setMember(QLatin1String(c.member));
        search({}, QLatin1String(c.pos));
        EXPECT_EQ(screen->detailVariant(), QLatin1String(c.variant));
        EXPECT_EQ(TfrmJCS120::ChooseTicketDetailVariant(c.pos[0] != 0, c.guest > 0, c.member[0] != 0), QLatin1String(c.variant));
        EXPECT_EQ(titlesOf(screen->rgr_DGrid), QString::fromUtf8(c.titles)) << c.variant;
        EXPECT_EQ(rowsOf(screen->rgr_DGrid), c.rows) << c.variant;
        EXPECT_TRUE(screen->bbtCardSearch->isEnabled());
    }
    // Variant 5 totals its quantity, amount, NET and VAT columns.
    screen->cmb_guest_type->setCurrentIndex(0);
    setMember({});
    search();
    EXPECT_EQ(footersOf(screen->rgr_DGrid), u"|||6|44,000|40,000|4,000"_s);
    EXPECT_EQ(screen->cmb_guest_type->itemText(2), u"110 - 회원"_s);
    EXPECT_EQ(screen->cmb_guest_type->count(), 3);
}

// A row of the ticket pane shows its own kind; unticked, "메뉴별 전체" keeps variant 5 to that
// kind. The detail search reads the fields again, so a POS typed after the search gives a POS
// variant over the old grouping, and says so when nothing matches.
TEST_P(JCS120, DetailFollowsTheTicketRowAndTheConditionsAsTheyStand) {
    screen->chk_MenuAll->setChecked(false);
    search();
    EXPECT_EQ(screen->selectedTicketKind(), u"01"_s);
    EXPECT_EQ(rowsOf(screen->rgr_DGrid).size(), 2);
    screen->rgr_MGrid->setCurrentRow(1);
    QTest::qWait(300);  // the grid reports the new row after its delay
    EXPECT_EQ(screen->selectedTicketKind(), u"02"_s);
    EXPECT_EQ(rowsOf(screen->rgr_DGrid), QStringList{u"리프트(5001)|리프트 야간(M2)|야간권|1|15,000|13,636|1,364"_s});

    screen->edt_search_pos_no->setText(u"02"_s);
    screen->bbtDetailSearch->click();
    EXPECT_EQ(screen->ticketMode(), u"1"_s);
    EXPECT_EQ(screen->detailVariant(), u"1"_s);
    EXPECT_EQ(rowsOf(screen->rgr_DGrid), QStringList{u"리프트(5001)|02|리프트 야간(M2)|야간권|1|15,000|13,636"_s});
    EXPECT_TRUE(messages.log().isEmpty());

    screen->cmb_guest_type->setCurrentIndex(2);
    setMember(u"0087654321"_s, u"김철수"_s);
    screen->bbtDetailSearch->click();
    EXPECT_TRUE(screen->rgr_DGrid->isEmpty());
    EXPECT_FALSE(screen->bbtCardSearch->isEnabled());
    EXPECT_EQ(messages.infos(), QStringList{u"우대구분 : 110 - 회원\r회원구분 : 0087654321/김철수\r에 대한 조회 내역이 없습니다."_s});
}

// A search whose total finds nothing empties the panes and says so, but leaves the flags and the
// card button as they were: the card button stays on, and the detail search still refuses
// without a total.
TEST_P(JCS120, AnEmptySearchKeepsTheFlagsAndTheCardButton) {
    screen->bbtDetailSearch->click();
    const QString refusal = u"[ 권종 및 영업장 / POS 별 매출 ]\r[ 권종별 매출 ]\r 조회 내역이 없습니다.\r 조회 할 수 없습니다."_s;
    EXPECT_EQ(messages.infos(), QStringList{refusal});
    search();
    EXPECT_TRUE(screen->bbtCardSearch->isEnabled());
    messages.clear();
    search(u"5002"_s, u"02"_s);
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_TRUE(screen->bbtCardSearch->isEnabled());
    EXPECT_FALSE(screen->bbtExcel->isEnabled());
    for (const DataGrid* grid : {screen->rgr_SGrid, screen->rgr_MGrid, screen->rgr_DGrid}) EXPECT_TRUE(grid->isEmpty());
    messages.clear();
    screen->bbtDetailSearch->click();
    EXPECT_EQ(messages.infos(), QStringList{refusal});
}

// The card usage needs a member; a member whose lines keep no 16-character card number has none;
// otherwise the sales detail window opens on the member's card lines of the period and kind.
TEST_P(JCS120, CardUsageOpensTheSalesDetailForTheMember) {
    QStringList shown;
    Modal::setExecHook([&](QDialog* dialog) {
        shown.append(QLatin1String(dialog->metaObject()->className()));
        return int(QDialog::Rejected);
    });
    search();
    screen->bbtCardSearch->click();
    EXPECT_EQ(messages.infos(), QStringList{u"카드 현황 조회는 회원구분 조건으로 조회가 가능합니다.\r회원구분 조건을 선택하십시오!"_s});

    messages.clear();
    setMember(u"0087654321"_s, u"김철수"_s);
    search();
    screen->bbtCardSearch->click();
    EXPECT_EQ(messages.infos(), QStringList{u"[회원구분 : 0087654321/김철수]에 대한 카드 정보가 없습니다."_s});
    EXPECT_TRUE(shown.isEmpty());

    messages.clear();
    salesDetailCardArgs.fill(u"stale"_s);
    setMember(u"0012345678"_s, u"홍길동"_s);
    search();
    screen->bbtCardSearch->click();
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(shown, QStringList{u"TfrmJZH010"_s});
    EXPECT_EQ(salesDetailMode, u"50"_s);
    EXPECT_EQ(QStringList(salesDetailCardArgs.begin(), salesDetailCardArgs.end()),
              (QStringList{u"20260302"_s, u"20260302"_s, QString(), QString(), u"01"_s, u"0012345678"_s}));
}

// The ticket pane goes to the first sheet with its hidden code column last, the detail pane to
// the second.
TEST_P(JCS120, ExcelWritesTicketAndDetailPanes) {
    search();
    screen->bbtExcel->click();
    ASSERT_EQ(opened.size(), 1);
    const WorkbookReader book(opened.first());
    ASSERT_EQ(book.sheetCount(), 2);
    const SheetValues& tickets = book.sheet(1);
    EXPECT_EQ(tickets.texts(tickets.usedRange()),
              (QList<QStringList>{{u"권  종"_s, u"수  량"_s, u"판매금액"_s, u"NET금액"_s, u"VAT금액"_s, u"코드"_s},
                                  {u"주간권"_s, u"7"_s, u"30123"_s, u"36364"_s, u"3636"_s, u"01"_s},
                                  {u"야간권"_s, u"1"_s, u"15000"_s, u"13636"_s, u"1364"_s, u"02"_s}}));
    const SheetValues& detail = book.sheet(2);
    EXPECT_EQ(detail.usedRange().rowCount(), 4);
    EXPECT_EQ(detail.text(1, 1), u"영 업 장"_s);
    EXPECT_EQ(detail.text(4, 2), u"렌탈 스키(M1)"_s);
}

// F1 in the member field (or on the detail button) opens the member look-up; Enter with a typed
// number finds its name.
TEST_P(JCS120, MemberLookUp) {
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    screen->edt_search_emp_no->setFocus();
    QTest::keyClicks(screen->edt_search_emp_no, u"0012345678"_s);
    QTest::keyClick(screen->edt_search_emp_no, Qt::Key_Return);
    EXPECT_EQ(screen->lbl_search_emp_name->text(), u"홍길동"_s);
    QTest::keyClick(screen->edt_search_emp_no, Qt::Key_Backspace);
    EXPECT_TRUE(screen->lbl_search_emp_name->text().isEmpty());

    int windows = 0;
    Modal::setExecHook([&](QDialog*) {
        ++windows;
        helpResultCode = u"0087654321"_s;
        helpResultName = u"김철수"_s;
        return 1;
    });
    screen->bbtDetailSearch->setFocus();
    QTest::keyClick(screen->bbtDetailSearch, Qt::Key_F1);
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(screen->edt_search_emp_no->text(), u"0087654321"_s);
    EXPECT_EQ(screen->lbl_search_emp_name->text(), u"김철수"_s);
}

KAVO_DB_TEST_SUITE(JCS120);

namespace FormerTicketStatements {

// The pane statements as they were when every line of the period was joined to its names, kept
// here to compare with.
const QString kOutletText = u"COALESCE(B.UPJANG_NAME, '') || '(' || B.UPJANG_CODE || ')' AS UPJANG_INFO"_s;
const QString kTicketNames = u" JOIN ZX010MS K ON K.HEAD = 'I0005' AND K.DETAIL = A.TICKET_KIND"_s;

QString lines(bool names) {
    return names ? u" FROM IA010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"_s : u" FROM IA010MS A"_s;
}

QString conditions(bool without, bool outlet, bool pos) {
    return u" WHERE A.TICKET_KIND IS NOT NULL AND A.SALE_DATE >= :SALE_DATE_FROM AND A.SALE_DATE <= :SALE_DATE_TO"_s +
           (without ? u" AND A.POS_NO <> '83'"_s : QString()) + (outlet ? u" AND A.UPJANG_CODE = :UPJANG_CODE"_s : QString()) +
           (pos ? u" AND A.POS_NO = :POS_NO"_s : QString());
}

// Mode "1", "2" or "3": the grouping's columns, groups and order.
void grouping(const QString& mode, QStringList& select, QStringList& group) {
    if (mode != u"1"_s) {
        select << kOutletText;
        group << u"B.UPJANG_CODE"_s << u"B.UPJANG_NAME"_s;
    }
    if (mode == u"3"_s) {
        select << u"A.POS_NO AS POS_NO"_s;
        group << u"A.POS_NO"_s;
    }
}

QString order(const QString& mode) {
    return mode == u"1"_s ? QString() : mode == u"2"_s ? u"B.UPJANG_CODE"_s : u"B.UPJANG_CODE, A.POS_NO"_s;
}

QString total(const QString& mode, bool without, const TicketSales::Given& given) {
    QStringList select, group;
    grouping(mode, select, group);
    select << u"SUM(A.SALE_AMT) AS SALE_AMT"_s;
    QString sql = u"SELECT "_s + select.join(u", "_s) + lines(mode != u"1"_s) +
                  conditions(without, mode != u"1"_s && given.outlet, mode == u"3"_s && given.pos);
    if (!group.isEmpty()) sql += u" GROUP BY "_s + group.join(u", "_s) + u" ORDER BY "_s + order(mode);
    return sql;
}

QString tickets(const QString& mode, bool without, const TicketSales::Given& given) {
    QStringList select, group;
    grouping(mode, select, group);
    select << u"K.DETAIL_NAME AS TICKET_NAME, SUM(A.SALE_QTY) AS SALE_QTY, SUM(A.SALE_AMT) AS SALE_AMT, "
              "SUM(A.NET_AMT) AS NET_AMT, SUM(A.VAT_AMT) AS VAT_AMT, A.TICKET_KIND AS TICKET_KIND"_s;
    group << u"A.TICKET_KIND"_s << u"K.DETAIL_NAME"_s;
    const QString ordered = order(mode);
    return u"SELECT "_s + select.join(u", "_s) + lines(mode != u"1"_s) + kTicketNames +
           conditions(without, mode != u"1"_s && given.outlet, mode == u"3"_s && given.pos) + u" GROUP BY "_s +
           group.join(u", "_s) + u" ORDER BY "_s + (ordered.isEmpty() ? QString() : ordered + u", "_s) + u"A.TICKET_KIND"_s;
}

QString detail(int variant, bool without, const TicketSales::Given& given) {
    const bool pos = variant <= 4, guest = variant == 2 || variant == 4 || variant == 6 || variant == 8,
               member = variant == 3 || variant == 4 || variant == 7 || variant == 8, net = variant == 1 || variant == 2 || variant == 5,
               vat = variant == 5;
    QStringList select{kOutletText}, group{u"B.UPJANG_CODE"_s, u"B.UPJANG_NAME"_s}, ordered{u"B.UPJANG_CODE"_s};
    if (pos) {
        select << u"A.POS_NO AS POS_NO"_s;
        group << u"A.POS_NO"_s;
        ordered << u"A.POS_NO"_s;
    }
    select << u"COALESCE(M.MENU_NAME, '') || '(' || A.MENU_CODE || ')' AS MENU_INFO"_s << u"K.DETAIL_NAME AS TICKET_NAME"_s;
    group << u"A.MENU_CODE"_s << u"M.MENU_NAME"_s << u"A.TICKET_KIND"_s << u"K.DETAIL_NAME"_s;
    ordered << u"K.DETAIL_NAME"_s;
    QString joins = u" CROSS JOIN (SELECT UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                    "MAX(MENU_NAME) AS MENU_NAME FROM JB010MS"_s +
                    (given.outlet ? u" WHERE UPJANG_CODE = :UPJANG_CODE"_s : QString()) +
                    u" GROUP BY UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4) M"_s + kTicketNames;
    QString where = (given.outlet ? u" AND A.UPJANG_CODE = :UPJANG_CODE"_s : QString()) +
                    u" AND M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE AND M.MENU_ITEM1 = A.MENU_ITEM1"
                    " AND M.MENU_ITEM2 = A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3 AND M.MENU_ITEM4 = A.MENU_ITEM4"_s;
    if (given.ticketKind) where += u" AND A.TICKET_KIND = :TICKET_KIND"_s;
    if (pos) where += u" AND A.POS_NO = :POS_NO"_s;
    if (guest) {
        select << u"G.DETAIL_NAME AS GUEST_NAME"_s;
        group << u"A.GUEST_TYPE"_s << u"G.DETAIL_NAME"_s;
        ordered << u"G.DETAIL_NAME"_s;
        joins += u" JOIN ZX010MS G ON G.HEAD = 'Z0006' AND G.DETAIL = A.GUEST_TYPE"_s;
        where += u" AND A.GUEST_TYPE = :GUEST_TYPE"_s;
    }
    if (member) {
        select << u"A.ACCEPT_MEMBER_NO AS ACCEPT_MEMBER_NO"_s << u"C.MEMBER_NAME AS MEMBER_NAME"_s;
        group << u"A.ACCEPT_MEMBER_NO"_s << u"C.MEMBER_NAME"_s;
        joins += u" JOIN BB010MS C ON C.MEMBER_NO = A.ACCEPT_MEMBER_NO"_s;
        where += u" AND A.ACCEPT_MEMBER_NO = :ACCEPT_MEMBER_NO"_s;
    }
    ordered << u"A.MENU_CODE"_s;
    select << u"SUM(A.SALE_QTY) AS SALE_QTY"_s << u"SUM(A.SALE_AMT) AS SALE_AMT"_s;
    if (net) select << u"SUM(A.NET_AMT) AS NET_AMT"_s;
    if (vat) select << u"SUM(A.VAT_AMT) AS VAT_AMT"_s;
    return u"SELECT "_s + select.join(u", "_s) + lines(true) + joins + conditions(without, false, false) + where +
           u" GROUP BY "_s + group.join(u", "_s) + u" ORDER BY "_s + ordered.join(u", "_s);
}

}  // namespace FormerTicketStatements

// The panes sum the ledger before they name what they group. On a week of the demo, every mode,
// variant and condition gives the rows the statements gave when they named every line, on both
// engines.
class JCS120Statements : public DemoDbTest {
protected:
    // The most frequent value of a ledger column over the window's ticket-typed lines that
    // `join` keeps.
    QString busiest(const QString& column, const QString& join, const NamedValues& window) {
        QSqlQuery q = db().run(u"SELECT A."_s + column + u" FROM IA010MS A"_s + join +
                                   u" WHERE A.TICKET_KIND IS NOT NULL AND A.SALE_DATE BETWEEN :SALE_DATE_FROM AND :SALE_DATE_TO"
                                   " AND A."_s + column + u" IS NOT NULL GROUP BY A."_s + column +
                                   u" ORDER BY COUNT(*) DESC, A."_s + column + u" LIMIT 1"_s,
                               window);
        return q.next() ? q.value(0).toString() : QString();
    }
};

TEST_P(JCS120Statements, GiveTheRowsTheyGaveWhenEveryLineWasNamed) {
    NamedValues binds{{u"SALE_DATE_FROM"_s, u"20270109"_s}, {u"SALE_DATE_TO"_s, u"20270115"_s}};
    binds.insert(u"UPJANG_CODE"_s, busiest(u"UPJANG_CODE"_s, {}, binds));
    binds.insert(u"POS_NO"_s, busiest(u"POS_NO"_s, {}, binds));
    binds.insert(u"TICKET_KIND"_s, busiest(u"TICKET_KIND"_s, {}, binds));
    binds.insert(u"GUEST_TYPE"_s, busiest(u"GUEST_TYPE"_s, {}, binds));
    binds.insert(u"ACCEPT_MEMBER_NO"_s,
                 busiest(u"ACCEPT_MEMBER_NO"_s, u" JOIN BB010MS C ON C.MEMBER_NO = A.ACCEPT_MEMBER_NO"_s, binds));
    for (const QString& name : binds.keys()) ASSERT_FALSE(binds.value(name).toString().isEmpty()) << name.toStdString();
    // Some lines of the week lose their menu row: a price dimension no menu has, or no menu code.
    exec(u"UPDATE IA010MS SET MENU_ITEM4 = 'ZZZZZ' WHERE SALE_DATE = '20270112' AND TICKET_KIND IS NOT NULL AND BILL_SEQ = 1"_s);
    exec(u"UPDATE IA010MS SET MENU_CODE = NULL WHERE SALE_DATE = '20270113' AND TICKET_KIND IS NOT NULL AND BILL_SEQ = 2"_s);
    const QList<QStringList> withoutMenu = statementRows(
        db(),
        u"SELECT COUNT(*) FROM IA010MS A WHERE A.TICKET_KIND IS NOT NULL AND A.SALE_DATE BETWEEN :SALE_DATE_FROM AND"
        " :SALE_DATE_TO AND A.UPJANG_CODE = :UPJANG_CODE AND NOT EXISTS (SELECT 1 FROM JB010MS M WHERE"
        " M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE AND M.MENU_ITEM1 = A.MENU_ITEM1"
        " AND M.MENU_ITEM2 = A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3 AND M.MENU_ITEM4 = A.MENU_ITEM4)"_s,
        binds);
    ASSERT_EQ(withoutMenu.size(), 1);
    ASSERT_GT(withoutMenu[0][0].toDouble(), 1);

    int compared = 0;
    const auto same = [&](const QString& former, const QString& now, const std::string& label) {
        const QList<QStringList> was = statementRows(db(), former, binds);
        EXPECT_EQ(statementRows(db(), now, binds), was) << label;
        compared += int(was.size());
    };
    for (const bool without : {true, false}) {
        const std::string pos83 = without ? " without POS 83" : " with POS 83";
        for (const QString& mode : {u"1"_s, u"2"_s, u"3"_s}) {
            for (const bool outlet : {false, true}) {
                for (const bool pos : {false, true}) {
                    const TicketSales::Given given{outlet, pos, true};
                    const std::string label = "mode " + mode.toStdString() + (outlet ? " outlet" : "") + (pos ? " POS" : "") + pos83;
                    same(FormerTicketStatements::total(mode, without, given), TicketSales::totalPane(mode, without, given).sql,
                         "total " + label);
                    same(FormerTicketStatements::tickets(mode, without, given),
                         TicketSales::ticketPane(mode, without, given).sql, "tickets " + label);
                }
            }
        }
        for (int variant = 1; variant <= 8; ++variant) {
            for (const bool outlet : {false, true}) {
                for (const bool kind : {false, true}) {
                    const TicketSales::Given given{outlet, variant <= 4, kind};
                    const QString former = FormerTicketStatements::detail(variant, without, given);
                    const std::string label =
                        "variant " + std::to_string(variant) + (outlet ? " outlet" : "") + (kind ? " kind" : "") + pos83;
                    same(former,
                         TicketSales::detailPane(QString::number(variant), without, given, TicketSales::DetailSums::PerMenuRow).sql,
                         label + " per menu row");
                    same(former,
                         TicketSales::detailPane(QString::number(variant), without, given, TicketSales::DetailSums::PerLineKey).sql,
                         label + " per line key");
                }
            }
        }
    }
    EXPECT_GT(compared, 1000) << compared;
}

KAVO_DB_TEST_SUITE(JCS120Statements);
