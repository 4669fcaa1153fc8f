#include "tests/reports/ReportServer.h"

using namespace Qt::StringLiterals;

namespace {

const char* const kLine =
    "INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1, MENU_ITEM2, "
    "MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, DC_RATE, UNIT_AMT, SALE_QTY, SALE_AMT, MEMBER_NO, ACCEPT_MEMBER_NO) VALUES ";

// June 2024, the figures of the reports the launchers open on the second server and the ones no
// other test reads back:
// - the sauna 4053: lines of the card-discount member 9100008055, paid by a 휘런 card or another,
//   and a line of the same bill without the member; the gondola 5002 with the member and a 휘런 card;
// - Paronia 3036: lines on the 10th (a closed day) and the 11th (not closed), one without a menu row;
// - banquet numbers "41…" at two outlets, one with an event row, one named only by the member table;
// - golf 2001 and F&B 3001 lines of two card classes.
class LauncherReportFigures : public ReportServerTest {
protected:
    void SetUpRows() override {
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES ('4053', '사우나', '40', 'Y'), "
             "('5002', '관광곤도라', '50', 'Y'), ('3036', '파로니아', '30', 'Y'), ('3001', '노르벤', '30', 'Y'), "
             "('3002', '한식당', '30', 'Y'), ('2001', '클럽하우스', '20', 'Y')"_s);
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
             "MENU_NAME) VALUES ('3036', 'P1', '1', '1', '1', '1', '1', '스테이크'), "
             "('3036', 'P2', '1', '1', '1', '1', '1', '와인')"_s);
        exec(u"INSERT INTO KE010MS (SALE_DATE, CLOSE_YN) VALUES ('20240610', 'Y'), ('20240611', 'N')"_s);
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, BIRTH_DAY, MEMORIAL_DAY) VALUES "
             "('9200000001', '도파카드', 'CARD', '도파카드'), ('9200000002', '다른카드', 'CARD', '다른카드')"_s);
        exec(u"INSERT INTO FA010MS (EVENT_NO, EVENT_NAME, MEMBER_NO) VALUES ('4100000001', '가을 연회', '4100000001')"_s);
        exec(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME) VALUES ('4100000002', '봄 워크숍')"_s);
        exec(QString::fromUtf8(kLine) +
             // sauna: 20,000 gross sold for 16,000; 8,000 for 6,000 on the 11th; one paid by another card
             u"('20240610', '4053', '01', '0001', 1, 'Y', 'S1', '1', '1', '1', '1', '1', 0, 10000, 2, 16000, '9100008055', NULL), "
             "('20240610', '4053', '01', '0001', 2, 'Y', 'S2', '1', '1', '1', '1', '1', 0, 5000, 1, 5000, NULL, NULL), "
             "('20240611', '4053', '01', '0002', 1, 'Y', 'S1', '1', '1', '1', '1', '1', 0, 8000, 1, 6000, '9100008055', NULL), "
             "('20240611', '4053', '01', '0003', 1, 'Y', 'S1', '1', '1', '1', '1', '1', 0, 9000, 1, 7000, '9100008055', NULL), "
             "('20240610', '5002', '01', '0001', 1, 'Y', 'G1', '1', '1', '1', '1', '1', 0, 20000, 1, 15000, '9100008055', NULL), "
             // Paronia: on the closed 10th two steak lines at one price and a wine; the 11th is not closed
             "('20240610', '3036', '01', '0001', 1, 'Y', 'P1', '1', '1', '1', '1', '1', 10, 12000, 2, 20000, NULL, NULL), "
             "('20240610', '3036', '01', '0001', 2, 'Y', 'P2', '1', '1', '1', '1', '1', 0, 3000, 1, 3000, NULL, NULL), "
             "('20240610', '3036', '01', '0002', 1, 'Y', 'P1', '1', '1', '1', '1', '1', 10, 12000, 1, 12000, NULL, NULL), "
             "('20240610', '3036', '01', '0002', 2, 'Y', 'P9', '1', '1', '1', '1', '1', 0, 1000, 1, 1000, NULL, NULL), "
             "('20240611', '3036', '01', '0003', 1, 'Y', 'P1', '1', '1', '1', '1', '1', 10, 12000, 1, 12000, NULL, NULL), "
             // banquets: event 4100000001 at 3001 and 3002, 4100000002 at 3001; a number of another kind
             "('20240612', '3001', '01', '0001', 1, 'Y', 'B1', '1', '1', '1', '1', '1', 0, 50000, 2, 100000, NULL, '4100000001'), "
             "('20240613', '3001', '01', '0002', 1, 'Y', 'B1', '1', '1', '1', '1', '1', 0, 20000, 1, 20000, NULL, '4100000001'), "
             "('20240612', '3002', '01', '0001', 1, 'Y', 'B2', '1', '1', '1', '1', '1', 0, 30000, 1, 30000, NULL, '4100000001'), "
             "('20240612', '3001', '01', '0003', 1, 'Y', 'B1', '1', '1', '1', '1', '1', 0, 50000, 1, 50000, NULL, '4100000002'), "
             "('20240612', '3001', '01', '0004', 1, 'Y', 'B1', '1', '1', '1', '1', '1', 0, 9000, 1, 9000, NULL, '0012345678'), "
             // golf card discounts: 도파카드 at the club house on the 10th (two lines) and 11th; at an F&B
             // outlet; another card class
             "('20240610', '2001', '01', '0001', 1, 'Y', 'C1', '1', '1', '1', '1', '1', 0, 50000, 2, 90000, '9200000001', NULL), "
             "('20240610', '2001', '01', '0002', 1, 'Y', 'C2', '1', '1', '1', '1', '1', 0, 30000, 1, 27000, '9200000001', NULL), "
             "('20240611', '2001', '01', '0003', 1, 'Y', 'C1', '1', '1', '1', '1', '1', 0, 50000, 1, 45000, '9200000001', NULL), "
             "('20240610', '3001', '01', '0005', 1, 'Y', 'M1', '1', '1', '1', '1', '1', 0, 10000, 1, 9000, '9200000001', NULL), "
             "('20240610', '2001', '01', '0004', 1, 'Y', 'C1', '1', '1', '1', '1', '1', 0, 50000, 1, 40000, '9200000002', NULL)"_s);
        exec(u"INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, SALE_AMT, AGREE_NO, CARD_NO, "
             "CARD_COMPANY_NAME, ISSUE_COMPANY_NAME) VALUES "
             "('20240610', '4053', '01', '0001', 'Y', 1, 21000, '10000001', '9410123412345678', '휘런카드', '휘런은행'), "
             "('20240610', '4053', '01', '0001', 'Y', 2, 0, '10000002', '5210987654321098', '신한카드', '신한카드'), "
             "('20240611', '4053', '01', '0002', 'Y', 1, 6000, '10000003', '9410555566667777', '휘런카드', '휘런은행'), "
             "('20240611', '4053', '01', '0003', 'Y', 1, 7000, '10000004', '5210111122223333', '신한카드', '신한카드'), "
             "('20240610', '5002', '01', '0001', 'Y', 1, 15000, '10000005', '9410999988887777', '휘런카드', '휘런은행')"_s);
    }
};

}  // namespace

// Per line of the member at the outlet asked for, with its 휘런 card: normal price, sale,
// quantity and the discount between them, the card number masked.
TEST_P(LauncherReportFigures, HwirunListsTheCardDiscountLinesOfTheOutlet) {
    const QString text = reportText(u"HWIRUN"_s, u"/rp  [20240601] [20240630] [4053]"_s);
    // date, POS, bill, normal price, sale, quantity, discount, acquirer, issuer, card
    EXPECT_TRUE(text.contains(u"2024-06-1001000120,00016,00024,000휘런카드휘런은행9410"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"2024-06-110100028,0006,00012,000휘런카드휘런은행9410"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"합계28,00022,00036,000"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"2024-06-11010003"_s)) << "a line paid by another card";
    EXPECT_FALSE(text.contains(u"신한카드"_s));
    EXPECT_FALSE(text.contains(u"15,000"_s)) << "the gondola's line";
    EXPECT_FALSE(text.contains(u"9410123412345678"_s));
}

// The Paronia lines of closed days with their menu: cost price, quantity, the cost amount, the
// discount and the sale; summed per menu and price in 3036_HAP.
TEST_P(LauncherReportFigures, ParoniaReportsCountTheLinesOfClosedDays) {
    const QString lines = reportText(u"3036"_s, u"/rp  [20240601] [20240630] [3036]"_s, u"report"_s);
    // date, POS, bill, menu, cost price, quantity, cost amount, discount, sale
    EXPECT_TRUE(lines.contains(u"2024-06-10010001스테이크12,000224,0004,00020,000"_s)) << lines.toStdString();
    EXPECT_TRUE(lines.contains(u"2024-06-10010001와인3,00013,00003,000"_s)) << lines.toStdString();
    EXPECT_TRUE(lines.contains(u"2024-06-10010002스테이크12,000112,000012,000"_s)) << lines.toStdString();
    EXPECT_FALSE(lines.contains(u"2024-06-11"_s)) << "the 11th is not closed: " << lines.toStdString();
    EXPECT_FALSE(lines.contains(u"1,000"_s)) << "a line without a menu row";

    const QString menus = reportText(u"3036_HAP"_s, u"/rp  [20240601] [20240630] [3036]"_s, u"report"_s);
    // menu code, name, discount rate, cost price, quantity, total, discount, sale
    EXPECT_TRUE(menus.contains(u"P1스테이크1012,000336,0004,00032,000"_s)) << menus.toStdString();
    EXPECT_TRUE(menus.contains(u"P2와인03,00013,00003,000"_s)) << menus.toStdString();
    EXPECT_FALSE(menus.contains(u"P9"_s));
}

// Banquet sales per event number and outlet, named by the event or, without one, by the member;
// one number asked for narrows the report to its outlets.
TEST_P(LauncherReportFigures, BanquetSalesPerEventAndOutlet) {
    const QString all = reportText(u"연회영업장별매출집계조회"_s, u"/rp [20240601] [20240630][] "_s);
    // number, name, outlet, outlet name, quantity, sale
    EXPECT_TRUE(all.contains(u"4100000001가을연회3001노르벤3120,000"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"4100000001가을연회3002한식당130,000"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"4100000002봄워크숍3001노르벤150,000"_s)) << all.toStdString();
    EXPECT_FALSE(all.contains(u"0012345678"_s));

    const QString one = reportText(u"연회영업장별매출집계조회"_s, u"/rp [20240601] [20240612][4100000001] "_s);
    EXPECT_TRUE(one.contains(u"4100000001가을연회3001노르벤2100,000"_s)) << one.toStdString();
    EXPECT_TRUE(one.contains(u"4100000001가을연회3002한식당130,000"_s)) << one.toStdString();
    EXPECT_FALSE(one.contains(u"4100000002"_s));
}

// The card class's discounts at the golf outlets per day and outlet: quantity, normal price,
// discount and sale.
TEST_P(LauncherReportFigures, GolfCardDiscountsPerDayAndOutlet) {
    const QString text = reportText(u"골프도파카드할인집계"_s, u"/rp [20240601] [20240630] [도파카드]"_s);
    // date, outlet, name, quantity, normal price, discount, sale
    EXPECT_TRUE(text.contains(u"2024-06-102001클럽하우스3130,00013,000117,000"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"2024-06-112001클럽하우스150,0005,00045,000"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"노르벤"_s)) << "an F&B outlet";
    EXPECT_FALSE(text.contains(u"40,000"_s)) << "another card class";
}

KAVO_DB_TEST_SUITE(LauncherReportFigures);
