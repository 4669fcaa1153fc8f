#include "tests/framework/print/PrintTestUtil.h"
#include "tests/reports/ReportServer.h"

using namespace Qt::StringLiterals;

namespace {

// June 2024: gondola lines of a preferential class, one of them without a unit price; F&B lines
// of two outlets on the 10th and of one on the 11th; spa-complex lines of an hour with a member,
// a general and an "others" (Z) menu; a card approval, a signed receipt without approval and a
// cash receipt; refund tickets released beyond what came in.
class ReportContents : public ReportServerTest {
protected:
    void SetUpRows() override {
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES ('5002', '관광곤도라', '50', 'Y'), "
             "('3001', '노르벤', '30', 'Y'), ('3002', '한식당', '30', 'Y'), ('5073', '루안체', '50', 'Y')"_s);
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, NATION_CODE, MEMORIAL_DAY) VALUES "
             "('9000000001', '경로우대', 'DC', '경로우대')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('J0001', '01', '입장료'), ('JM001', '01', '매표소')"_s);
        const QString menu = u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                             "MENU_ITEM5, MENU_NAME, MENU_GUBUN_CODE, DAESO_CODE, UNIT_AMT) VALUES "_s;
        exec(menu + u"('5002', 'G1', '1', '1', '1', '1', '1', '곤도라대인', '01', '1', 20000), "
                    "('5002', 'G2', '1', '1', '1', '1', '1', '곤도라특가', '01', '1', NULL), "
                    "('5073', 'S1', '1', '1', '1', '1', '1', '스파대인', '01', '1', 30000), "
                    "('5073', 'S9', '1', '1', '1', '1', '1', '수건', '01', 'Z', 2000)"_s);
        const QString line = u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, "
                             "MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, SALE_QTY, SALE_AMT, NET_AMT, "
                             "VAT_AMT, TIP_AMT, MEMBER_NO, ACCEPT_MEMBER_NO, U_DATE) VALUES "_s;
        exec(line + u"('20240610', '5002', '01', '0001', 1, 'Y', 'G1', '1', '1', '1', '1', '1', 20000, 2, 36000, 0, 0, 0, "
                    "'9000000001', NULL, '2024-06-10 10:00:00'), "
                    "('20240610', '5002', '01', '0001', 2, 'Y', 'G2', '1', '1', '1', '1', '1', NULL, 1, 15000, 0, 0, 0, "
                    "'9000000001', NULL, '2024-06-10 10:00:00'), "
                    "('20240610', '3001', '01', '0001', 1, 'Y', 'M1', '1', '1', '1', '1', '1', 1000, 1, 1000, 900, 100, 0, "
                    "NULL, NULL, '2024-06-10 12:00:00'), "
                    "('20240610', '3002', '01', '0001', 1, 'Y', 'M1', '1', '1', '1', '1', '1', 2000, 1, 2000, 1800, 200, 0, "
                    "NULL, NULL, '2024-06-10 12:00:00'), "
                    "('20240611', '3001', '01', '0002', 1, 'Y', 'M1', '1', '1', '1', '1', '1', 4000, 1, 4000, 3600, 400, 0, "
                    "NULL, NULL, '2024-06-11 12:00:00'), "
                    "('20240610', '5073', '01', '0001', 1, 'Y', 'S1', '1', '1', '1', '1', '1', 30000, 1, 30000, 0, 0, 0, "
                    "NULL, '0012345678', '2024-06-10 15:10:00'), "
                    "('20240610', '5073', '01', '0002', 1, 'Y', 'S1', '1', '1', '1', '1', '1', 30000, 2, 60000, 0, 0, 0, "
                    "NULL, NULL, '2024-06-10 15:20:00'), "
                    "('20240610', '5073', '01', '0002', 2, 'Y', 'S9', '1', '1', '1', '1', '1', 2000, 3, 6000, 0, 0, 0, "
                    "NULL, NULL, '2024-06-10 15:20:00')"_s);
        exec(u"INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, SALE_AMT, AGREE_NO, CARD_NO, "
             "CARD_COMPANY_NAME) VALUES ('20240610', '3001', '01', '0001', 'Y', 1, 670000, '00501656', '9410123412341234', "
             "'KB국민카드')"_s);
        exec(u"INSERT INTO IA030DT (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, SALE_AMT, CARD_NO, AGREE_NO) VALUES "
             "('20240610', '3001', '01', '0001', 'Y', 670000, '9410123412341234', '00501656'), "
             "('20240610', '3002', '01', '0001', 'Y', 2000, '5210987654321098', '00700001')"_s);
        exec(u"INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, SALE_YN, AGREE_NO, AGREE_AMT, CARD_NO) "
             "VALUES ('20240611', '3001', '01', '0002', 1, 'Y', '720240611', 4000, '01012345678')"_s);
        exec(u"INSERT INTO IA070MS (IDX, M_GUBUN, M_DATE, STORE_CODE, IPGO_QTY, CHULGO_QTY, RETURN_QTY) VALUES "
             "(1, '1', '20240601', '01', 978, NULL, NULL), (2, '2', '20240603', '01', NULL, 3600, 60)"_s);
    }

    QString pdf(const QString& name, const QString& rp) { return reportText(name, rp); }
};

}  // namespace

// A line without a unit price counts at its sale amount, with no discount, in both reports of
// the class: they agree on every figure.
TEST_P(ReportContents, LinesWithoutAUnitPriceCountInEverySum) {
    const QString gondola = pdf(u"곤도라우대할인매출집계"_s, u"/rp [20240601] [20240630] [5002] [경로우대]"_s);
    EXPECT_TRUE(gondola.contains(u"경로우대곤도라대인240,0004,00036,000"_s)) << gondola.toStdString();
    EXPECT_TRUE(gondola.contains(u"경로우대곤도라특가115,000015,000"_s)) << gondola.toStdString();
    EXPECT_TRUE(gondola.contains(u"합계355,0004,00051,000"_s)) << gondola.toStdString();
    const QString outlets = pdf(u"영업장별우대할인매출집계"_s, u"/rp [20240601] [20240630] [5002] [경로우대]"_s);
    EXPECT_TRUE(outlets.contains(u"5002관광곤도라경로우대355,0004,00051,000"_s)) << outlets.toStdString();
}

// A report listed day by day ends with the grand total and sums every day of several rows.
TEST_P(ReportContents, DayByDayReportsHaveDaySubtotalsAndAGrandTotal) {
    const QString text = pdf(u"식음업장일자별매출"_s, u"/rp [20240601] [20240630] []"_s);
    // date, outlet, name, quantity, sale, net, VAT, service charge
    EXPECT_TRUE(text.contains(u"2024-06-103002한식당12,0001,8002000소계23,0002,7003000"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"2024-06-113001노르벤14,0003,6004000합계37,0006,3007000"_s)) << text.toStdString();
    EXPECT_EQ(text.count(u"소계"_s), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(baseFooterPattern(1, 1, u"JCS183"_s))) << text.toStdString();
}

// "합계" takes every class the report shows, the others (Z) too, and agrees with the report per
// menu class.
TEST_P(ReportContents, HourlyTotalIncludesTheOthers) {
    const QString hourly = pdf(u"업장별시간별매출집계"_s, u"/rp [20240601] [20240630] [5073]"_s);
    // hour, member, group, general, others, all
    EXPECT_TRUE(hourly.contains(u"15130,00000260,00036,000696,000"_s)) << hourly.toStdString();
    EXPECT_TRUE(hourly.contains(u"합계130,00000260,00036,000696,000"_s)) << hourly.toStdString();
    const QString byClass = pdf(u"업장별시간별메뉴구분집계"_s, u"/rp [20240601] [20240630] [5073]"_s);
    EXPECT_TRUE(byClass.contains(u"합계696,000"_s)) << byClass.toStdString();
}

// Every row of the slip viewer finds its slip: the approval, the signed receipt without an
// approval row and the cash receipt, with the card and identity numbers masked.
TEST_P(ReportContents, SlipShowsTheApprovalsOfTheBill) {
    for (const QString& name : {u"전자결재승인전표발행2"_s, u"전자결재승인전표발행"_s}) {
        QString text = pdf(name, u"/rp [20240610] [3001] [01] [0001] [Y]"_s);
        EXPECT_TRUE(text.contains(u"카드2024-06-10노르벤010001Y9410********123400501656KB국민카드670,000"_s))
            << text.toStdString();
        EXPECT_FALSE(text.contains(u"9410123412341234"_s));
        EXPECT_EQ(text.count(u"00501656"_s), 1) << "the signed receipt of an approval is not listed again";
        EXPECT_TRUE(text.contains(baseFooterPattern(1, 1, name == u"전자결재승인전표발행" ? u"JCR300"_s : u"JCS300"_s)))
            << text.toStdString();

        text = pdf(name, u"/rp [20240610] [3002] [01] [0001] [Y]"_s);
        EXPECT_TRUE(text.contains(u"카드2024-06-10한식당010001Y5210********109800700001"_s)) << text.toStdString();
        text = pdf(name, u"/rp [20240611] [3001] [01] [0002] [Y]"_s);
        EXPECT_TRUE(text.contains(u"현금영수증2024-06-11노르벤010002Y0101***5678720240611"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"01012345678"_s));
    }
}

// A stock below zero is printed as it is, with a remark on what it means.
TEST_P(ReportContents, NegativeStockCarriesARemark) {
    const QString text = pdf(u"RF카드재고현황_창고"_s, u"/rp "_s);
    EXPECT_TRUE(text.contains(u"01매표소9783,60060000-2,562"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"※재고가0보다작은것은"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"RF카드재고현황(창고재고)"_s)) << text.toStdString();
    // Per month: the moves and the stock at the month's end.
    const QString months = pdf(u"RF카드재고현황_총괄"_s, u"/rp "_s);
    EXPECT_TRUE(months.contains(u"2024-069783,60060000-2,562"_s)) << months.toStdString();
    EXPECT_TRUE(months.contains(u"※재고가0보다작은것은"_s));
    // Tickets taken in at an inspection of the refund windows have no location: named as such.
    exec(u"INSERT INTO IA070MS (IDX, M_GUBUN, M_DATE, STORE_CODE, IPGO_QTY) VALUES (3, '1', '20240605', NULL, 12)"_s);
    EXPECT_TRUE(pdf(u"RF카드재고현황_창고"_s, u"/rp "_s).contains(u"환급기검수입고12"_s));
}

// Titles, conditions, headers and the footer name what a clerk knows.
TEST_P(ReportContents, TitlesConditionsAndFooterReadAsAClerkReadsThem) {
    const QString text = pdf(u"MENU_UPJANG"_s, u"/rp [5002] [20240601] [20240630]"_s);
    EXPECT_TRUE(text.contains(u"영업장메뉴별매출현황"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"MENU_UPJANG"_s));
    EXPECT_TRUE(text.contains(baseFooterPattern(1, 1, u"JCS170"_s))) << text.toStdString();
    EXPECT_FALSE(text.contains(u"REPORT"_s));
}

// A hotel F&B outlet's preview sends the middle type its screen lists the menus by: the report
// lists those menus.
TEST_P(ReportContents, HotelMenuListFollowsTheMiddleType) {
    exec(u"INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME) VALUES ('3001', '1102', '양식'), ('3001', '1103', '한식')"_s);
    exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MENU_NAME, "
         "TYPE_CODE_2, USE_YN, UNIT_AMT) VALUES ('3001', 'H1', '1', '1', '1', '1', '1', '안심스테이크', '1102', 'Y', 58000), "
         "('3001', 'H2', '1', '1', '1', '1', '1', '비프스튜', '1102', 'Y', 32000), "
         "('3001', 'H3', '1', '1', '1', '1', '1', '불고기정식', '1103', 'Y', 25000), "
         "('3001', 'H4', '1', '1', '1', '1', '1', '단종메뉴', '1102', 'N', 10000)"_s);
    QString text = pdf(u"영업장POS메뉴등록리스트_노르벤"_s, u"/rp [3001] [1102] [%%]"_s);
    EXPECT_TRUE(text.contains(u"1102양식H2비프스튜32,0001102양식H1안심스테이크58,000"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"불고기정식"_s));
    EXPECT_FALSE(text.contains(u"단종메뉴"_s));
    text = pdf(u"영업장POS메뉴등록리스트_노르벤"_s, u"/rp [3001] [] [%불고기%]"_s);
    EXPECT_TRUE(text.contains(u"1103한식H3불고기정식25,000"_s)) << text.toStdString();
}

KAVO_DB_TEST_SUITE(ReportContents);
