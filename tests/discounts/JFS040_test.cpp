#include "discounts/JFS040.h"
#include "discounts/JFS160.h"
#include "framework/DateText.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "tests/discounts/RfTicketFixture.h"
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

QStringList shown(const DataGrid* grid, int columns) {
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c) cells.append(grid->cellText(r, c));
        out.append(cells.join(u' '));
    }
    return out;
}

}  // namespace

// Sales to events at the lift, at a golf outlet and to a member, and the event's contracts.
class JFS040 : public RfTicketTest {
protected:
    void line(const QString& outlet, const QString& date, const QString& accepted, int quantity, qint64 amount,
              const QString& remark = {}) {
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, DC_RATE, "
             "SALE_QTY, SALE_AMT, ACCEPT_MEMBER_NO, REMARKS, U_DATE) VALUES ('%1', '%2', '01', '%3', 1, 'Y', 'L01', 10, %4, %5, %6, %7, "
             "'%8 1%9:05:00')"_s.arg(date, outlet, u"%1"_s.arg(++m_bill, 4, 10, QLatin1Char('0')))
                 .arg(quantity)
                 .arg(amount)
                 .arg(accepted.isEmpty() ? u"NULL"_s : u"'"_s + accepted + u"'"_s,
                      remark.isEmpty() ? u"NULL"_s : u"'"_s + remark + u"'"_s, DashDate(date))
                 .arg(m_bill % 10));
    }
};

// A group's quantities and amounts summed, its unit price their quotient (none when they net to
// nothing), the persons contracted for that event, day, outlet and menu.
TEST_P(JFS040, GroupSalesOfTheSportsOutletsBesideTheirContracts) {
    exec(u"INSERT INTO FA010MS (EVENT_NO, EVENT_NAME) VALUES ('4100000001', '하계 워크숍'), ('4100000002', '동호회')"_s);
    exec(u"INSERT INTO FA013MS (EVENT_NO, UPJANG_CODE, MENU_CODE, PERSON_CNT, START_DATE) VALUES "
         "('4100000001', '5001', 'L01', 30, '20260228'), ('4100000001', '5001', 'L01', 5, '20260228'), "
         "('4100000002', '5001', 'L01', 10, '20260227')"_s);
    exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
         "MENU_NAME) VALUES ('5001', 'L01', '1', '1', '1', '1', '1', '리프트 주간권')"_s);
    line(u"5001"_s, u"20260228"_s, u"4100000001"_s, 20, 1000000);
    line(u"5001"_s, u"20260228"_s, u"4100000001"_s, 5, 250000);
    line(u"5001"_s, u"20260228"_s, u"4100000002"_s, 2, 100000);
    line(u"5001"_s, u"20260228"_s, u"4100000002"_s, -2, -100000);
    line(u"2001"_s, u"20260228"_s, u"4100000001"_s, 4, 400000);  // golf
    line(u"5001"_s, u"20260228"_s, u"0001234501"_s, 1, 50000);   // member
    // The list is not limited to the user's outlet types: without the sports type he sees it too.
    exec(u"DELETE FROM ZA120MS WHERE TEAM_CODE = '50'"_s);

    std::unique_ptr<TfrmJFS040> screen(createForm<TfrmJFS040>());
    screen->med_from_sale_date->setText(u"2026-02-28"_s);
    screen->med_to_sale_date->setText(u"2026-02-28"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(shown(screen->rgrGrid, 12),
              (QStringList{u"20260228 4100000001 하계 워크숍 5001 리프트 L01 리프트 주간권 10 25 50000 1250000 35"_s,
                           u"20260228 4100000002 동호회 5001 리프트 L01 리프트 주간권 10 0  0 0"_s}));
    EXPECT_TRUE(messages.log().isEmpty());
}

// Visitor contacts read from the remarks, per day, outlet and contact.
TEST(VisitorContact, IsTheTextBetweenTheBrackets) {
    struct Case {
        QString remark;
        QString contact;
    };
    const Case cases[] = {
        {u"[ab12cd34] x2"_s, u"ab12cd34"_s},
        {u"[01012345678]"_s, u"01012345678"_s},
        {u"[0101234]"_s, QString()},  // ten characters or fewer
        {u"0101234567890"_s, QString()},
        {u"tel [010-1234] 2"_s, u"tel 010-1234"_s},  // not at the start: the text before "[" stays
    };
    for (const Case& c : cases) EXPECT_EQ(VisitorContact(c.remark), c.contact) << c.remark.toStdString();
}

TEST_P(JFS040, VisitorContactsArePerDayOutletAndContact) {
    line(u"3001"_s, u"20260228"_s, {}, 2, 0, u"[01012345678]"_s);
    line(u"3001"_s, u"20260228"_s, {}, 1, 0, u"[01012345678] 추가"_s);
    line(u"3001"_s, u"20260228"_s, {}, 3, 0, u"[01099998888]"_s);
    line(u"5001"_s, u"20260228"_s, {}, 1, 0, u"[01012345678]"_s);
    line(u"3001"_s, u"20260228"_s, {}, 1, 0, u"[0101234]"_s);
    line(u"1001"_s, u"20260228"_s, {}, 1, 0, u"[01077776666]"_s);  // the hotel: listed whatever the user's types

    std::unique_ptr<TfrmJFS160> screen(createForm<TfrmJFS160>());
    screen->med_from_sale_date->setText(u"2026-02-28"_s);
    screen->med_to_sale_date->setText(u"2026-02-28"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(shown(screen->rgrGrid, 6), (QStringList{u"20260228 12:05 3001 노르벤 레스토랑 01012345678 3"_s,
                                                      u"20260228 13:05 3001 노르벤 레스토랑 01099998888 3"_s,
                                                      u"20260228 14:05 5001 리프트 01012345678 1"_s,
                                                      u"20260228 16:05 1001 호텔 프런트 01077776666 1"_s}));
    screen->edt_search_upjang_code->setText(u"5014"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
}

KAVO_DB_TEST_SUITE(JFS040);
