#include "framework/Form.h"
#include "framework/grid/DataGrid.h"
#include "framework/workbook/WorkbookReader.h"
#include "sales/JZH010.h"
#include "sales/SalesDetailArgs.h"
#include "tests/sales/ReceiptsFixture.h"
#include "tests/sales/SalesReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Line {
    const char* outlet;
    const char* bill;
    int seq;
    const char* menu;
    qint64 unit;
    qint64 qty;
    const char* at = "14:05:00";
    const char* saleYn = "Y";
    const char* seller = "E101";
    const char* accept = "4100000001";
    const char* item5 = "1";
    const char* cardNo = nullptr;  // MEMBER_ADD_NO
};

QString linesSql(std::initializer_list<Line> lines) {
    QStringList rows;
    for (const Line& l : lines)
        rows.append(u"('20260302', '%1', '01', '%2', %3, '%4', '%5', '1', '1', '1', '1', '%6', '01', %7, %8, %9, %10, %11, "
                    "'2026-03-02 %12', '%13')"_s.arg(QLatin1String(l.outlet), QLatin1String(l.bill))
                        .arg(l.seq)
                        .arg(QLatin1String(l.saleYn), QLatin1String(l.menu), QLatin1String(l.item5))
                        .arg(l.unit)
                        .arg(l.qty)
                        .arg(l.unit * l.qty)
                        .arg(textOrNull(l.accept), textOrNull(l.cardNo), QLatin1String(l.at), QLatin1String(l.seller)));
    return u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1, "
           "MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, TICKET_KIND, UNIT_AMT, SALE_QTY, SALE_AMT, ACCEPT_MEMBER_NO, "
           "MEMBER_ADD_NO, U_DATE, U_EMP_NO) VALUES "_s +
           rows.join(u", "_s);
}

}  // namespace

class JZH010 : public DbTest {
protected:
    // The banquet POS 01 of 3100 sells for 3101 and 3102. Bill 0001 of the event 4100000001: two
    // equal lines of a menu that has two price rows differing in the fifth dimension, a voided
    // line, a line of a menu without a price row, a line sold by someone without an employee row
    // (both on 3101), and a line on 3102. The plain outlet 3001 has a bill 0001 of its own and the card
    // lines of the member 0012345678.
    void SetUpDb() override {
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES ('3001', '노르벤 레스토랑', '30', 'Y'), "
             "('3100', '연회 POS', '30', 'Y'), ('3101', '그랜드홀', '30', 'Y'), ('3102', '소연회장', '30', 'Y')"_s);
        exec(u"INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO) VALUES "
             "('3100', '01', '3101', '01'), ('3100', '01', '3102', '02')"_s);
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME) VALUES ('E101', '김수납')"_s);
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MENU_NAME) "
             "VALUES ('3101', 'M1', '1', '1', '1', '1', '1', '한정식'), ('3101', 'M1', '1', '1', '1', '1', '2', '한정식'), "
             "('3101', 'M2', '1', '1', '1', '1', '1', '와인'), ('3102', 'M3', '1', '1', '1', '1', '1', '커피'), "
             "('3001', 'M5', '1', '1', '1', '1', '1', '비빔밥')"_s);
        exec(linesSql({
            {"3101", "0001", 1, "M1", 30000, 2},
            {"3101", "0001", 2, "M1", 30000, 1},
            {"3101", "0001", 3, "M2", 50000, 1, "14:10:42", "N"},
            {"3101", "0001", 4, "M9", 1000, 1, "14:20:00", "Y", "E101"},
            {"3101", "0001", 5, "M2", 7000, 1, "14:30:00", "Y", "E999"},
            {"3102", "0001", 1, "M3", 5000, 2, "15:00:00"},
            {"3001", "0001", 1, "M5", 8000, 1, "12:30:00", "Y", "E101", nullptr},
            {"3001", "0002", 1, "M5", 12500000, 1, "12:40:00", "Y", "E101", "0012345678", "1", "9410123412341234"},
            {"3001", "0003", 1, "M5", 3000, 1, "12:50:00", "Y", "E101", "0012345678", "1", "9410999999999999"},
            {"3001", "0004", 1, "M5", 3000, 1, "12:55:00", "Y", "E101", "0099999999", "1", "9410999999999999"},
        }));
        exec(u"INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, SALE_AMT, AGREE_NO, CARD_NO, "
             "CARD_COMPANY_NAME, NORMAL_AGREE_YN) VALUES "
             "('20260302', '3001', '01', '0002', 'Y', 1, 6000000, 'A1', '9410123412341234', '신한카드', 'Y'), "
             "('20260302', '3001', '01', '0002', 'Y', 2, 6500000, 'A2', '9410123412341234', '신한카드', 'Y'), "
             "('20260302', '3001', '01', '0003', 'Y', 1, 3000, 'A3', '9410999999999999', 'BC카드', 'Y'), "
             "('20260302', '3001', '01', '0004', 'Y', 1, 3000, 'A4', '9410999999999999', 'BC카드', 'Y')"_s);
    }
    void TearDown() override {
        window.reset();
        DbTest::TearDown();
    }
    void open(const QString& mode) {
        salesDetailMode = mode;
        window.reset(createForm<TfrmJZH010>());
        window->show();
    }
    QStringList row(int r) const {
        QStringList out;
        for (int c = 0; c < window->rgr_Grid->columnCount(); ++c) out.append(window->rgr_Grid->cellText(r, c));
        return out;
    }
    QStringList footers() const {
        QStringList out;
        for (int c = 0; c < window->rgr_Grid->columnCount(); ++c) out.append(window->rgr_Grid->footerText(0, c));
        return out;
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJZH010> window;
};
KAVO_DB_TEST_SUITE(JZH010);

// Mode "01": the event's bill on every outlet the physical POS sells for; equal lines summed, the
// voided line shown by its status, a line without a price row or without an employee row left
// out, and a menu with two price rows counted once. The time shows the hour and the minutes
// (14:10:42 reads "오후 14:10").
TEST_P(JZH010, GroupBillOnThePhysicalPos) {
    salesDetailGroupArgs = {u"20260302"_s, u"3100"_s, u"01"_s, u"0001"_s, u"4100000001"_s, u"Y"_s, u"E101"_s, u"150"_s};
    open(u"01"_s);
    EXPECT_EQ(window->windowTitle(), u"영업장별 단체/연회 상세 조회"_s);
    EXPECT_EQ(window->lblTitle->text(), window->windowTitle());
    EXPECT_FALSE(window->bbtExcel->isVisibleTo(window.get()));
    ASSERT_EQ(window->rgr_Grid->rowCount(), 3);
    EXPECT_EQ(row(0), (QStringList{u"한정식(M1)"_s, u"30,000"_s, u"3"_s, u"90,000"_s, u"Y"_s, u"오후 14:05"_s, u"김수납"_s}));
    EXPECT_EQ(row(1), (QStringList{u"와인(M2)"_s, u"50,000"_s, u"1"_s, u"50,000"_s, u"N"_s, u"오후 14:10"_s, u"김수납"_s}));
    EXPECT_EQ(row(2), (QStringList{u"커피(M3)"_s, u"5,000"_s, u"2"_s, u"10,000"_s, u"Y"_s, u"오후 15:00"_s, u"김수납"_s}));
    EXPECT_EQ(footers(), (QStringList{u"3"_s, u""_s, u"6"_s, u"150,000"_s, u""_s, u""_s, u""_s}));
    EXPECT_TRUE(messages.log().isEmpty());

    // Only the outlets the map names for the given outlet: the selling outlet given as slot 1
    // names none, so its own lines are not listed.
    salesDetailGroupArgs[1] = u"3101"_s;
    open(u"01"_s);
    EXPECT_EQ(window->rgr_Grid->rowCount(), 0);
    EXPECT_EQ(messages.infos().size(), 1);
}

// Mode "01" without a group number finds nothing and says why; mode "02" without one lists the
// seller's bill in every outlet.
TEST_P(JZH010, GroupBillWithoutNumber) {
    salesDetailGroupArgs = {u"20260302"_s, u"3100"_s, u"01"_s, u"0001"_s, u""_s, u""_s, u"E101"_s, u""_s};
    open(u"01"_s);
    EXPECT_EQ(window->rgr_Grid->rowCount(), 0);
    ASSERT_EQ(messages.infos().size(), 1);
    EXPECT_EQ(messages.infos().first().split(u'\r').size(), 7);
    EXPECT_TRUE(messages.infos().first().startsWith(u"단체/연회 매출중 상세 조회 조건에 포함되지 않은 유형입니다.\r"_s));
    EXPECT_EQ(footers().mid(0, 4), (QStringList{u"0"_s, u""_s, u"0"_s, u"0"_s}));

    messages.clear();
    open(u"02"_s);
    QStringList menus;
    for (int r = 0; r < window->rgr_Grid->rowCount(); ++r) menus.append(window->rgr_Grid->cellText(r, 0));
    EXPECT_EQ(menus, (QStringList{u"비빔밥(M5)"_s, u"한정식(M1)"_s, u"와인(M2)"_s, u"커피(M3)"_s}));
    EXPECT_TRUE(messages.log().isEmpty());
}

// Mode "50": the member's lines with the approvals made with the card on the line; two
// approvals of one card on a bill list the line twice; amounts keep every digit.
TEST_P(JZH010, MemberCardLinesAndTheirWorkbook) {
    salesDetailCardArgs = {u"20260301"_s, u""_s, u"3001"_s, u""_s, u"01"_s, u"0012345678"_s};
    open(u"50"_s);
    EXPECT_EQ(window->windowTitle(), u"회원별 카드사 사용 실적 현황"_s);
    EXPECT_TRUE(window->bbtExcel->isVisibleTo(window.get()));
    ASSERT_EQ(window->rgr_Grid->rowCount(), 3);
    EXPECT_EQ(row(0), (QStringList{u"20260302"_s, u"노르벤 레스토랑(3001)"_s, u"01"_s, u"0002"_s, u"신한카드"_s,
                                   u"9410123412341234"_s, u"A1"_s, u"1"_s, u"12,500,000"_s}));
    EXPECT_EQ(row(2)[3], u"0003"_s);
    EXPECT_EQ(footers(), (QStringList{u"3"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"3"_s, u"25,003,000"_s}));

    QString workbook;
    WorkbookExport::setOpenHook([&](const QString& path) {
        workbook = path;
        return true;
    });
    window->bbtExcel->click();
    WorkbookExport::setOpenHook({});
    ASSERT_FALSE(workbook.isEmpty());
    WorkbookReader book(workbook);
    const SheetValues& sheet = book.sheet(1);
    EXPECT_EQ(sheet.usedRange(), (CellRange{1, 1, 4, 9}));
    EXPECT_EQ(sheet.text(1, 6), u"카드번호"_s);
    EXPECT_EQ(sheet.cell(2, 6).type, CellValue::Type::Text);
    EXPECT_EQ(sheet.text(2, 6), u"\"9410123412341234\""_s);  // the sixth column in double quotes
    EXPECT_EQ(sheet.text(2, 9), u"12500000"_s);
    QFile::remove(workbook);
}

// Mode "60": every line of the bill, whatever its status, booked under an outlet the given
// outlet's POS sell for, or under the given outlet when a POS sells for it; an outlet the map
// does not name shows nothing. A line whose menu has no price row is not shown.
TEST_P(JZH010, AllLinesOfOneBill) {
    salesDetailPayArgs = {u"20260302"_s, u"3100"_s, u"01"_s, u"0001"_s, u""_s, u""_s};
    open(u"60"_s);
    EXPECT_EQ(window->windowTitle(), u"입금 수단별 매출 현황"_s);
    ASSERT_EQ(window->rgr_Grid->rowCount(), 5);
    EXPECT_EQ(row(0), (QStringList{u"20260302"_s, u"3101 - 그랜드홀"_s, u"01"_s, u"0001"_s, u"1"_s, u"M1 - 한정식"_s, u"2"_s,
                                   u"60,000"_s}));
    EXPECT_EQ(row(1)[1], u"3102 - 소연회장"_s);
    for (int r = 0; r < 5; ++r) EXPECT_NE(row(r)[5], u"M9 - "_s);
    EXPECT_EQ(footers(), (QStringList{u"5"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"7"_s, u"157,000"_s}));

    // The selling outlet itself: a POS sells for it.
    salesDetailPayArgs = {u"20260302"_s, u"3102"_s, u"01"_s, u"0001"_s, u""_s, u""_s};
    open(u"60"_s);
    ASSERT_EQ(window->rgr_Grid->rowCount(), 1);
    EXPECT_EQ(row(0)[5], u"M3 - 커피"_s);

    // A plain outlet without a map row shows nothing; mapped to itself, its own bill.
    salesDetailPayArgs = {u"20260302"_s, u"3001"_s, u"01"_s, u"0001"_s, u""_s, u""_s};
    open(u"60"_s);
    EXPECT_EQ(window->rgr_Grid->rowCount(), 0);
    exec(u"INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO) VALUES ('3001', '01', '3001', '01')"_s);
    open(u"60"_s);
    ASSERT_EQ(window->rgr_Grid->rowCount(), 1);
    EXPECT_EQ(row(0)[5], u"M5 - 비빔밥"_s);

    salesDetailPayArgs = {u"20260302"_s, u"3001"_s, u"01"_s, u"0099"_s, u""_s, u""_s};
    open(u"60"_s);
    EXPECT_EQ(window->rgr_Grid->rowCount(), 0);
    EXPECT_EQ(footers().mid(6), (QStringList{u"0"_s, u"0"_s}));
    EXPECT_TRUE(messages.log().isEmpty());
}

TEST_P(JZH010, AnotherModeShowsNothing) {
    open(u"99"_s);
    EXPECT_EQ(window->rgr_Grid->columnCount(), 0);
    EXPECT_TRUE(window->windowTitle().isEmpty());
    EXPECT_FALSE(window->bbtExcel->isVisibleTo(window.get()));
    EXPECT_FALSE(window->bbtOK->isEnabled());
}
