#pragma once
#include "framework/grid/DataGrid.h"
#include "tests/discounts/DiscountFixture.h"
#include <initializer_list>

// One sale line of the usage reports; what a case does not name takes these values.
struct UsageLine {
    const char* date = "20260302";
    const char* outlet = "3001";
    const char* menu = "M1";
    const char* guest = "002";
    qint64 qty = 1;
    const char* accept = "0012345601";  // ACCEPT_MEMBER_NO
    const char* member = "00123456";    // MEMBER_NO, the representative
    const char* addNo = nullptr;        // MEMBER_ADD_NO
    qint64 unit = 10000;
    qint64 dcRate = 50;
    const char* written = "2026-03-02 10:05:00";
    const char* saleYn = "Y";
};

// The members, employees, menus and days the usage reports read: two card holders under one
// representative, an employee with his card, a lunch menu at the restaurant and a day ticket at
// the lift, 2 and 3 March in the calendar (season 2, weekday), 4 March not.
class UsageTest : public DiscountTest {
protected:
    void SetUpDb() override {
        DiscountTest::SetUpDb();
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('5002', '곤도라', '50', 'Y'), ('5003', '렌탈', '50', 'Y'), ('5073', 'St.휴', '50', 'Y')"_s);
        exec(u"INSERT INTO JA010DT (UPJANG_CODE, POS_NO, AREA_GUBUN) VALUES ('3001', '01', '01'), ('5001', '01', '02'), "
             "('5002', '01', '02'), ('5003', '01', NULL)"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('E0017', ' ', 'POS 지역'), "
             "('E0017', '01', '본관'), ('I0005', '02', '야간권')"_s);
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
             "MENU_NAME) VALUES ('3001', 'M1', '1', '1', '1', '1', '1', '점심 뷔페'), "
             "('3001', 'M1', '1', '1', '1', '1', '2', '점심 뷔페'), ('5001', 'L1', '1', '1', '1', '1', '1', '리프트 주간권'), "
             "('5002', 'G1', '1', '1', '1', '1', '1', '곤도라 왕복'), ('5003', 'R1', '1', '1', '1', '1', '1', '스키 렌탈')"_s);
        exec(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO) VALUES ('0012345601', '홍길동', '00123456'), "
             "('0012345602', '홍길순', '00123456'), ('2023000100', '정직원', NULL), ('0012345699', '100%회원', '00123456')"_s);
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('20230001', '정직원', 'Y')"_s);
        exec(u"INSERT INTO ZX020MS (CALN_DATE, YOIL_CODE, SKI_MENU_ITEM1, SKI_MENU_ITEM2) VALUES "
             "('20260302', '2', '2', '1'), ('20260303', '3', '2', '1')"_s);
    }

    // The lines, each a bill of its own at POS 01, sold by E001.
    void book(std::initializer_list<UsageLine> lines) {
        QStringList values;
        for (const UsageLine& l : lines) {
            const auto text = [](const char* t) { return t ? u"'%1'"_s.arg(QString::fromUtf8(t)) : u"NULL"_s; };
            const int bill = ++m_bill;
            values.append(u"(%1, %2, '01', '%3', 1, %4, %5, '1', '1', '1', '1', '01', %6, %7, %8, %9, %10, %11, %12, %13, %14, "
                          "'E001', %15, '10.0.0.%16')"_s
                              .arg(text(l.date), text(l.outlet))
                              .arg(bill, 4, 10, QLatin1Char('0'))
                              .arg(text(l.saleYn), text(l.menu), text(l.guest))
                              .arg(l.unit)
                              .arg(l.qty)
                              .arg(l.unit * l.qty * (100 - l.dcRate) / 100)
                              .arg(l.unit * l.qty * l.dcRate / 100)
                              .arg(l.dcRate)
                              .arg(text(l.accept), text(l.member), text(l.addNo), text(l.written))
                              .arg(bill));
        }
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1, "
             "MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, TICKET_KIND, GUEST_TYPE, UNIT_AMT, SALE_QTY, SALE_AMT, DC_AMT, DC_RATE, "
             "ACCEPT_MEMBER_NO, MEMBER_NO, MEMBER_ADD_NO, U_EMP_NO, U_DATE, U_IP) VALUES "_s +
             values.join(u", "_s));
    }

    static QStringList column(const DataGrid* grid, int c) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) out.append(grid->cellText(r, c));
        return out;
    }

private:
    int m_bill = 0;
};
