#pragma once
#include "tests/discounts/DiscountFixture.h"

// The ski area's ticket world on top of the discount fixture: the lift (5001) and single-use
// ticket (5014) outlets with their POS terminals at the RF ticket locations (JM001), a
// back-office terminal "91", the rental shop 5002, the refund devices (I0012) and the report
// choices (JM002). Today is 2026-03-02.
class RfTicketTest : public DiscountTest {
protected:
    void SetUpDb() override {
        DiscountTest::SetUpDb();
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('5014', '일회권 매표소', '50', 'Y'), ('5002', '렌탈샵', '50', 'Y'), ('2001', '클럽하우스', '20', 'Y')"_s);
        exec(u"INSERT INTO JA010DT (UPJANG_CODE, POS_NO, AREA_GUBUN) VALUES ('5001', '01', '01'), ('5001', '02', '02'), "
             "('5001', '91', '01'), ('5014', '01', '02'), ('5001', '05', '8')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('JM001', ' ', 'RF티켓위치', NULL), "
             "('JM001', '01', '본관매표소', 'Y'), ('JM001', '02', '스키하우스매표소', 'Y'), ('JM001', '8', '본사', 'Y'), "
             "('I0012', ' ', '환급기', NULL), ('I0012', '1', '본관 환급기', NULL), ('I0012', '2', '스키하우스 환급기', NULL), "
             "('I0012', '9', '곤도라 환급기', NULL), ('I0012', '10', '정상 환급기', NULL), ('I0012', '99', '현장환급창구', NULL), "
             "('JM002', ' ', 'RF리포트', NULL), ('JM002', '1', '보증금 환급', NULL), ('JM002', '2', '카드 폐기', NULL), "
             "('JM002', '3', '예비', NULL)"_s);
    }

    // One lift-ticket sale line; each call is a bill of its own.
    void saleLine(const QString& outlet, const QString& pos, const QString& date, int quantity, const QString& rf = {},
                  bool presale = false) {
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, SALE_QTY, "
             "SALE_AMT, RF_NUMBER, U_EMP_NO) VALUES ('%1', '%2', '%3', '%4', '0001', '%5', 'L01', %6, %7, %8, '%9')"_s
                 .arg(date, outlet, pos, u"%1"_s.arg(++m_bill, 4, 10, QLatin1Char('0')), quantity < 0 ? u"N"_s : u"Y"_s)
                 .arg(quantity)
                 .arg(quantity * 50000)
                 .arg(rf.isEmpty() ? u"NULL"_s : u"'"_s + rf + u"'"_s, presale ? u"PRESALE"_s : u"S50011"_s));
    }

    int m_bill = 0;
};
