/*
 * Seeds a small resort ledger, asks a running report service for reports by name and "/rp"
 * condition string, and checks the status, type and extracted text of each answer. The expected
 * figures are worked out from the rows SetUpRows inserts, so changing one amount there changes the
 * strings in several tests. Most tests go over HTTP through get or a client of their own, and pdf
 * adds the checks every good answer must pass. The row-limit test instead calls
 * ReportService::answer directly, because it needs the row count as well as the document. Table
 * columns run together in the extracted text, so an expected string is a whole table row without
 * separators.
 */
#include "reports/ReportCatalog.h"
#include "tests/reports/ReportServer.h"
#include <atomic>
#include <map>
#include <set>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Sales of June 2024 at the F&B outlet 3001 and the sauna 4053 (one July line that no June
// report may count), settled locker lines, locker corrections, a coupon master with two
// numbers of which one was used, and a gondola day with a reservation, tickets and a gate pass.
class ReportFamilies : public ReportServerTest {
protected:
    void SetUpRows() override {
        // The first digit of UPJANG_TYPE carries the meaning: reports for food and beverage
        // outlets look for types beginning with 3, which is how 3001 is found when a request names
        // no outlet.
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('3001', '노르벤', '30', 'Y'), ('4053', '사우나', '40', 'Y'), ('5002', '관광곤도라', '50', 'Y')"_s);
        // Only classes 01 and 02 get a name. The sauna menus below use class 03, which has none
        // here.
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('J0001', '01', '식사류'), ('J0001', '02', '주류')"_s);
        const QString menu = u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                             "MENU_ITEM5, MENU_NAME, MENU_GUBUN_CODE, DAESO_CODE, UNIT_AMT) VALUES "_s;
        // DAESO_CODE decides the column of a sale in the sauna reports: 1 is an adult, 2 a child,
        // and Z neither. The five MENU_ITEM values must equal those of the sale lines, since the
        // menu class is looked up by all five together with outlet and code.
        exec(menu + u"('3001', '30010001', '1', '1', '1', '1', '1', '비빔밥', '01', 'Z', 12000), "
                    "('3001', '30010002', '1', '1', '1', '1', '1', '생막걸리', '02', 'Z', 5000), "
                    "('4053', '40530001', '1', '1', '1', '1', '1', '사우나대인', '03', '1', 10000), "
                    "('4053', '40530002', '1', '1', '1', '1', '1', '사우나소인', '03', '2', 6000)"_s);
        const QString line = u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, "
                             "MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, SALE_QTY, SALE_AMT, NET_AMT, "
                             "VAT_AMT, TIP_AMT, ACCEPT_MEMBER_NO, SERIES_TICKET_NAME, RF_NUMBER, U_DATE) VALUES "_s;
        // Each June line splits its amount into net and tax, as 24000 = 21818 + 2182. The July
        // line of 99000 has an amount found nowhere else, so its absence from a June report can be
        // tested by text alone. The 5 July line costs 0 and carries coupon 7100000001, which marks
        // that coupon as used. The two gondola lines share a bill and differ in BILL_SEQ and
        // RF_NUMBER.
        exec(line + u"('20240610', '3001', '01', '0001', 1, 'Y', '30010001', '1', '1', '1', '1', '1', 12000, 2, 24000, 21818, "
                    "2182, 0, NULL, NULL, NULL, '2024-06-10 12:01:00'), "
                    "('20240611', '3001', '01', '0002', 1, 'Y', '30010002', '1', '1', '1', '1', '1', 5000, 3, 15000, 13636, "
                    "1364, 0, '4100000001', NULL, NULL, '2024-06-11 19:30:00'), "
                    "('20240701', '3001', '01', '0003', 1, 'Y', '30010001', '1', '1', '1', '1', '1', 12000, 8, 99000, 90000, "
                    "9000, 0, NULL, NULL, NULL, '2024-07-01 12:00:00'), "
                    "('20240705', '3001', '01', '0004', 1, 'Y', '30010001', '1', '1', '1', '1', '1', 12000, 1, 0, 0, "
                    "0, 0, '7100000001', NULL, NULL, '2024-07-05 12:00:00'), "
                    "('20240610', '4053', '01', '0001', 1, 'Y', '40530001', '1', '1', '1', '1', '1', 10000, 2, 20000, 18182, "
                    "1818, 0, NULL, NULL, NULL, '2024-06-10 09:15:00'), "
                    "('20240610', '4053', '01', '0002', 1, 'Y', '40530002', '1', '1', '1', '1', '1', 6000, 1, 6000, 5455, "
                    "545, 0, NULL, NULL, NULL, '2024-06-10 14:05:00'), "
                    "('20240610', '5002', '01', '0001', 1, 'Y', 'G1', '1', '1', '1', '1', '1', 20000, 1, 20000, 18182, "
                    "1818, 0, NULL, '1000', 'RF00000001', '2024-06-10 09:40:00'), "
                    "('20240610', '5002', '01', '0001', 2, 'Y', 'G1', '1', '1', '1', '1', '1', 20000, 1, 20000, 18182, "
                    "1818, 0, NULL, '1000', 'RF00000002', '2024-06-10 09:40:00')"_s);
        // CASH_AMT and CARD_AMT hold 1 or 0 here, not sums: the reports are expected to show
        // SALE_AMT under the side marked 1, so B1 gives 10,000 in cash and B2 30,000 by card.
        exec(u"INSERT INTO IC010HF (JS_SALE_DATE, JS_BILL_NO, LOCKER_NO, SEQ_NO, UPJANG_CODE, MENU_CODE, SALE_QTY, SALE_AMT, "
             "CASH_AMT, CARD_AMT) VALUES ('20240610', 'B1', '101', 1, '5073', 'M1', 1, 10000, 1, 0), "
             "('20240610', 'B2', '102', 1, '5073', 'M1', 2, 30000, 0, 1)"_s);
        exec(u"INSERT INTO IC020MS (SALE_DATE, INOUT_STATUS, SEX_CODE, LOCKER_NO, WORK_MAN, REMARKS, U_EMP_NO, U_DATE) VALUES "
             "('20240610', 'IN', '1', '101', '홍길동', '키분실', 'A0001', '2024-06-10 10:00:00'), "
             "('20240610', 'DEL', '2', '201', '김철수', '입력오류', 'A0001', '2024-06-10 11:00:00')"_s);
        // The two coupons point to their master through MAIN_MEMBER_NO, and their PASSWORD_NO
        // values 1 and 2 fall within the number range 1 to 2 that the management row M01 below
        // covers.
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, JOB_CODE, PASSWORD_NO, COMPANY_NAME, USE_DATE_FROM, "
             "USE_DATE_TO) VALUES ('7000000001', '여름무료쿠폰', NULL, NULL, NULL, NULL, '20240601', '20240831'), "
             "('7100000001', '여름무료쿠폰', '7000000001', '1', '1', '3001', '20240601', '20240831'), "
             "('7100000002', '여름무료쿠폰', '7000000001', '1', '2', '3001', '20240601', '20240831')"_s);
        exec(u"INSERT INTO JI030MS (PKG_MASTER_NO, SEQ_NO, MANAGE_NUMBER, UPJANG_CODE, START_NUMBER, END_NUMBER, FROM_DATE, "
             "TO_DATE) VALUES ('7000000001', 1, 'M01', '3001', 1, 2, '20240601', '20240831')"_s);
        exec(u"INSERT INTO JK030DT (SALE_DATE, FROM_TIME, TO_TIME, RSV_SETINWON, RSV_INWON) VALUES "
             "('20240610', '1000', '1030', 50, 4)"_s);
        // The cancelled reservation has 9 persons, so counting it by mistake would turn 1
        // reservation of 4 persons into 2 of 13.
        exec(u"INSERT INTO JK010MS (RSV_NO, STATUS_CODE, USE_DATE, FROM_TIME, TO_TIME, SALE_QTY) VALUES "
             "('R000000001', 'R', '20240610', '1000', '1030', 4), ('R000000002', 'C', '20240610', '1000', '1030', 9)"_s);
        // Only the first of the two gondola tickets passes the gate, which keeps the ticket count
        // (2) and the boarded count (1) apart.
        exec(u"INSERT INTO RFGATE.GATELOG (SERIALNO, UPDOWN, REASON, PASSTIME) VALUES "
             "('RF00000001', '1', NULL, '2024-06-10 10:02:00')"_s);
    }

    // The report's PDF text, after checking the answer is a PDF.
    QString pdf(const char* name, const char* rp) {
        // Uses EXPECT throughout because the ASSERT macros cannot be used in a function that
        // returns a value. The catalogue entry is dereferenced for its title, so the name passed
        // in must be one that Reports::find knows.
        const Reply reply = get(QString::fromUtf8(name), QString::fromUtf8(rp));
        EXPECT_EQ(reply.status, 200) << name << ": " << reply.text.toStdString();
        EXPECT_EQ(reply.type, u"application/pdf"_s) << name;
        EXPECT_TRUE(reply.body.startsWith("%PDF-")) << name;
        EXPECT_TRUE(reply.text.contains(compact(Reports::find(QString::fromUtf8(name))->printedTitle()))) << name << " without its title";
        return reply.text;
    }
};

}  // namespace

TEST_P(ReportFamilies, SalesByMenuClassSumTheOutletsPeriod) {
    QString text = pdf("메뉴구분코드별영업장매출집계", "/rp [20240601] [20240630] [3001]");
    EXPECT_TRUE(text.contains(compact(u"조회기간 : 2024-06-01 ~ 2024-06-30"_s)));
    // Read as class, quantity, amount, net, tax and tip: 식사류, 2, 24,000, 21,818, 2,182, 0. The
    // total row adds both classes: 2 + 3 = 5 and 24,000 + 15,000 = 39,000.
    EXPECT_TRUE(text.contains(u"식사류224,00021,8182,1820"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"주류315,00013,6361,3640"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"합계539,00035,4543,5460"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"99,000"_s));

    // Group customers only (accepted number "41…"), the same F&B outlet found with no outlet given.
    text = pdf("식음영업장메뉴구분별매출집계", "/rp [20240601] [20240630] [] [단체]");
    EXPECT_TRUE(text.contains(u"주류315,000"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"식사류"_s));

    // This report picks menus by their name, so 생막걸리 is kept and 비빔밥 left out although both were
    // sold at the same outlet in June.
    text = pdf("일자별막걸리프로모션판매현황", "/rp [20240601] [20240630]");
    EXPECT_TRUE(text.contains(u"2024-06-113001노르벤생막걸리315,000"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"비빔밥"_s));
}

// An outlet given takes its own lines; without one the report takes the spa complex, which the
// sauna is not part of.
TEST_P(ReportFamilies, HourlySalesOfTheGivenOutletOrTheComplex) {
    QString text = pdf("업장별시간별매출집계", "/rp [20240601] [20240630] [4053]");
    EXPECT_TRUE(text.contains(u"20,000"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"6,000"_s)) << text.toStdString();
    // No seeded ledger line belongs to the complex, so this also shows that a report without sales
    // is still answered as a PDF with its title.
    text = pdf("업장별시간별매출집계", "/rp [20240601] [20240630] []");
    EXPECT_FALSE(text.contains(u"20,000"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"6,000"_s)) << text.toStdString();
}

TEST_P(ReportFamilies, SaunaSalesPerHourSplitAdultsAndChildren) {
    // The hour is taken from the time in U_DATE, so 09:15 falls under 09 and 14:05 under 14. Each
    // pair is a quantity and an amount: the 09 row reads 2 and 20,000 for adults, four zeros for
    // children and others, then 2 and 20,000 for all.
    const QString text = pdf("사우나시간별매출집계", "/rp [20240601] [20240630]");
    // hour, adults, children, others, all
    EXPECT_TRUE(text.contains(u"09220,0000000220,000"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"140016,0000016,000"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"합계220,00016,00000326,000"_s)) << text.toStdString();
}

TEST_P(ReportFamilies, SettledLockerSalesAndTheCorrectionLog) {
    QString text = pdf("루안체한식당일별집계", "/rp [20240601] [20240630]");
    // The day's total comes first, then cash and card: 40,000 = 10,000 + 30,000.
    EXPECT_TRUE(text.contains(u"2024-06-1040,00010,00030,000"_s)) << text.toStdString();
    text = pdf("루안체한식당일매출", "/rp [20240610]");
    // The row of bill B2 has the unit price 15,000, which is not stored but follows from 30,000
    // for a quantity of 2. After the amount come 0 in cash and 30,000 by card.
    EXPECT_TRUE(text.contains(u"B21021M115,000230,000030,000"_s)) << text.toStdString();

    text = pdf("FREE_IN_FREE_OUT리스트", "/rp [20240601] [20240630] [IN]");
    EXPECT_TRUE(text.contains(u"홍길동"_s));
    EXPECT_FALSE(text.contains(u"김철수"_s));
    text = pdf("FREE_IN_FREE_OUT리스트", "/rp [20240601] [20240630] []");
    EXPECT_TRUE(text.contains(u"김철수"_s));
}

TEST_P(ReportFamilies, CouponsOfAManagementAndMasterNumber) {
    QString text = pdf("쿠폰관리조회", "/rp [M01] [7000000001]");
    // The last date is the day of use, taken from the ledger line of 5 July. It lies outside June
    // but within the coupon's own validity, and this request has no period.
    EXPECT_TRUE(text.contains(u"71000000011M01노르벤2024-06-012024-08-312024-07-05"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"71000000022M01노르벤2024-06-012024-08-31"_s)) << text.toStdString();
    text = pdf("쿠폰관리조회", "/rp [M02] [7000000001]");
    EXPECT_FALSE(text.contains(u"7100000001"_s));

    text = pdf("쿠폰관리이용집계", "/rp [7000000001] ");
    // Ends in 2 and 1: two coupons in the range, one of them used.
    EXPECT_TRUE(text.contains(u"1M013001노르벤2024-06-012024-08-3121"_s)) << text.toStdString();
    text = pdf("무료쿠폰이용집계", "/rp [] [7000000001]");
    // The 12,000 is the menu's price, since the ledger line itself was sold for 0.
    EXPECT_TRUE(text.contains(u"3001노르벤비빔밥1112,000"_s)) << text.toStdString();
    text = pdf("쿠폰일반제작및사용현황", "/rp ");
    EXPECT_TRUE(text.contains(u"7000000001여름무료쿠폰2024-06-012024-08-31211"_s)) << text.toStdString();
}

TEST_P(ReportFamilies, GondolaDayPerBoardingSlot) {
    const QString text = pdf("곤도라예약발권및탑승현황", "/rp [20240610]");
    // slot, capacity, reservations (the cancelled one left out), persons, tickets, boarded
    EXPECT_TRUE(text.contains(u"1000501421"_s)) << text.toStdString();
}

TEST_P(ReportFamilies, RefusesBadRequestsAndKeepsAnswering) {
    const auto name = u"루안체한식당일별집계"_s;
    // The three refusals differ in cause: an unclosed bracket, one value for a report with two
    // parameters, and an empty value for a date that must be given.
    Reply reply = get(name, u"/rp [20240601"_s);
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(reply.type, u"text/plain; charset=utf-8"_s);
    EXPECT_TRUE(reply.text.startsWith(u"리포트 조건 문자열이 올바르지 않습니다"_s)) << reply.text.toStdString();
    reply = get(name, u"/rp [20240601]"_s);
    EXPECT_EQ(reply.status, 400);
    EXPECT_TRUE(reply.text.contains(u"개수"_s));
    reply = get(name, u"/rp [20240601] []"_s);
    EXPECT_EQ(reply.status, 400);
    EXPECT_TRUE(reply.text.contains(u"[종료일자] 을(를) 입력하십시오."_s)) << reply.text.toStdString();

    reply = get(u"없는리포트"_s, u"/rp [1]"_s);
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.text, u"리포트를 찾을 수 없습니다: 없는리포트.mrd"_s);
    // Swaps the first seven characters of the path for another prefix, so the report name and
    // conditions stay good and only the location is unknown.
    reply = get(requestPath(name, u"/rp [20240601] [20240630]"_s).replace(0, 7, "/REPORTS"));
    EXPECT_EQ(reply.status, 404);

    // The second server's form reaches the same reports.
    reply = get(requestPath(name, u"/rp [20240601] [20240630]"_s, u"report"_s));
    EXPECT_EQ(reply.status, 200);

    // A value is bound, never part of the statement.
    reply = get(u"FREE_IN_FREE_OUT리스트"_s, u"/rp [20240601] [20240630] [IN' OR '1'='1]"_s);
    EXPECT_EQ(reply.status, 400);
    reply = get(u"쿠폰관리조회"_s, u"/rp [M01' OR '1'='1] [7000000001]"_s);
    EXPECT_EQ(reply.status, 200);
    EXPECT_FALSE(reply.text.contains(u"7100000001"_s));

    // A database error: 500 with the database's text; the service answers the next request.
    exec(u"DROP TABLE IC010HF"_s);
    reply = get(name, u"/rp [20240601] [20240630]"_s);
    EXPECT_EQ(reply.status, 500);
    EXPECT_TRUE(reply.text.startsWith(u"리포트를 조회하지 못했습니다.\r\r에러내용:\r"_s)) << reply.text.toStdString();
    EXPECT_TRUE(reply.text.contains(u"IC010HF"_s, Qt::CaseInsensitive)) << reply.text.toStdString();
    reply = get(u"사우나매출집계"_s, u"/rp [20240601] [20240630]"_s);
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(reply.text.contains(u"사우나대인"_s));
}

TEST_P(ReportFamilies, AnswersConcurrentRequests) {
    const std::string paths[] = {requestPath(u"사우나매출집계"_s, u"/rp [20240601] [20240630]"_s),
                                 requestPath(u"메뉴구분코드별영업장매출집계"_s, u"/rp [20240601] [20240630] [3001]"_s),
                                 requestPath(u"곤도라예약발권및탑승현황"_s, u"/rp [20240610]"_s),
                                 requestPath(u"쿠폰관리조회"_s, u"/rp [M01] [7000000001]"_s)};
    // The threads only count successes and the test thread checks the total, so a failure is
    // reported once and from one place.
    std::atomic<int> ok{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 20; ++i)
        threads.emplace_back([&, i] {
            // Each thread has its own client, so the requests are not queued behind one
            // connection. URL encoding is off because requestPath already gives the path in the
            // form to be sent.
            httplib::Client client("127.0.0.1", m_port);
            client.set_url_encode(false);
            client.set_read_timeout(120, 0);
            // With 20 threads and four paths, i % 4 asks for each report five times. The result is
            // empty when the connection fails, so it is tested before its status is read.
            const httplib::Result res = client.Get(paths[i % 4].c_str());
            if (res && res->status == 200 && res->get_header_value("Content-Type") == "application/pdf" &&
                res->body.rfind("%PDF-", 0) == 0)
                ++ok;
        });
    // The lambdas use paths, ok and the fixture by reference, so every thread has to finish before
    // the test returns.
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(ok.load(), 20);
}

// Every report answers with its PDF and its title.
TEST_P(ReportFamilies, ServesEveryReport) {
    for (const Reports::Definition& report : Reports::all()) {
        QString rp = u"/rp "_s;
        QStringList parts;
        // Builds one value per parameter in the report's own order. Both dates of a period become
        // 20240610, which is a valid one-day range, and kinds other than date, choice and key are
        // left empty.
        for (const Reports::Param& p : report.params)
            parts << u"["_s + (p.kind == Reports::ParamKind::Date     ? u"20240610"_s
                               : p.kind == Reports::ParamKind::Choice ? p.choices.value(0)
                               : p.kind == Reports::ParamKind::Key    ? u"7000000001"_s
                                                                      : QString()) + u"]"_s;
        rp += parts.join(u' ');
        const Reply reply = get(report.name, rp);
        EXPECT_EQ(reply.status, 200) << report.name.toStdString() << ": " << reply.text.toStdString();
        EXPECT_EQ(reply.type, u"application/pdf"_s) << report.name.toStdString();
        EXPECT_TRUE(reply.text.contains(compact(report.printedTitle()))) << report.name.toStdString();
        EXPECT_TRUE(reply.text.contains(u"["_s + report.programId + u"]"_s)) << report.name.toStdString();
    }
}

// A report over a long period is refused exactly when its rows pass the row limit: at the
// limit it is drawn with every row, one row short of its rows it is refused.
TEST_P(ReportFamilies, LongReportsAreRefusedExactlyPastTheRowLimit) {
    // Closes each of the four dates on which the seeded ledger has lines.
    exec(u"INSERT INTO KE010MS (SALE_DATE, CLOSE_YN) VALUES ('20240610', 'Y'), ('20240611', 'Y'), ('20240701', 'Y'), "
         "('20240705', 'Y')"_s);
    // A maxRows of 0 stands for no limit here, which is how the row counts are first measured.
    const auto service = [this](int maxRows) {
        ReportServiceOptions options;
        options.workers = 1;
        options.maxRows = maxRows;
        return std::make_unique<ReportService>(m_settings, options);
    };
    const auto answer = [](ReportService& service, const Reports::Definition& report, const QString& rp) {
        return service.answer(u"영업장관리"_s, report.name + u".mrd"_s, rp, true);
    };
    // Every report over the year, and the rows of those that draw more than one, by their count.
    std::unique_ptr<ReportService> unlimited = service(0);
    std::map<int, std::vector<std::pair<const Reports::Definition*, QString>>> byRows;
    for (const Reports::Definition& report : Reports::all()) {
        // The first date becomes the start of the year and any later one its end. Reports with
        // fewer than two dates have no period to lengthen and are passed over.
        QStringList parts;
        int dates = 0;
        for (const Reports::Param& p : report.params)
            parts << u"["_s + (p.kind != Reports::ParamKind::Date ? p.kind == Reports::ParamKind::Choice ? p.choices.value(0) : QString()
                               : dates++ == 0                    ? u"20240101"_s
                                                                 : u"20241231"_s) + u"]"_s;
        if (dates < 2) continue;
        const QString rp = u"/rp "_s + parts.join(u' ');
        const ReportService::Answer all = answer(*unlimited, report, rp);
        ASSERT_EQ(all.status, 200) << report.name.toStdString() << ": " << all.body.toStdString();
        // Single-row reports are left out because their refusal would need a limit of 0, and that
        // means no limit.
        if (all.rows >= 2) byRows[all.rows].emplace_back(&report, rp);
    }
    const QString lines = u"/rp [20240101] [20241231] []"_s;
    const int rows = answer(*unlimited, *Reports::find(u"3036"_s), lines).rows;
    unlimited->releaseConnection();
    ASSERT_FALSE(byRows.empty());

    // A service keeps one limit and opens a connection of its own, so each limit gets one service
    // that draws the reports of exactly that many rows and refuses those of one row more.
    std::set<int> limits;
    // Neighbouring counts share a service: reports of 5 and 6 rows need the limits 4, 5 and 6, not
    // four services.
    for (const auto& [rows, reports] : byRows) limits.insert({rows, rows - 1});
    for (const int limit : limits) {
        std::unique_ptr<ReportService> limited = service(limit);
        if (const auto at = byRows.find(limit); at != byRows.end())
            for (const auto& [report, rp] : at->second) {
                const ReportService::Answer atLimit = answer(*limited, *report, rp);
                EXPECT_EQ(atLimit.status, 200) << report->name.toStdString() << ": " << atLimit.body.toStdString();
                EXPECT_EQ(atLimit.rows, limit) << report->name.toStdString();
            }
        if (const auto past = byRows.find(limit + 1); past != byRows.end())
            for (const auto& [report, rp] : past->second) {
                const ReportService::Answer refused = answer(*limited, *report, rp);
                EXPECT_EQ(refused.status, 400) << report->name.toStdString();
                EXPECT_TRUE(QString::fromUtf8(refused.body).startsWith(u"리포트의 자료가 너무 많습니다"_s)) << report->name.toStdString();
            }
        limited->releaseConnection();
    }

    // The same over HTTP, where the rows are counted before the report waits for a long one's turn.
    ASSERT_GE(rows, 2);
    for (const int limit : {rows - 1, rows}) {
        std::unique_ptr<ReportService> http = service(limit);
        // Port 0 lets the system choose a free port, and bind returns the one it got. It has to
        // come before listening starts and before the client is built.
        const int port = http->bind(u"127.0.0.1"_s, 0);
        ASSERT_GT(port, 0);
        http->listenInBackground();
        httplib::Client client("127.0.0.1", port);
        client.set_url_encode(false);
        const httplib::Result res = client.Get(requestPath(u"3036"_s, lines).c_str());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, limit < rows ? 400 : 200) << limit << ": " << res->body;
    }
}

KAVO_DB_TEST_SUITE(ReportFamilies);
