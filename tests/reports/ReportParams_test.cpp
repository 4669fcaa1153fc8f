#include "reports/ReportCatalog.h"
#include "reports/ReportParams.h"
#include "framework/data/SqlText.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ParamsForm {
    const char* text;
    QStringList values;
};

}  // namespace

// Every form the screens send, and what the service reads from it.
TEST(ReportParams, ReadsEveryFormTheScreensSend) {
    const QList<ParamsForm> forms = {
        {"/rp [20240601] [20240630] [3001] [X]", {u"20240601"_s, u"20240630"_s, u"3001"_s, u"X"_s}},
        {"/rp  [20240601] [20240630] [4053]", {u"20240601"_s, u"20240630"_s, u"4053"_s}},  // two blanks after /rp
        {"/rp [20240601] [20240630][N] ", {u"20240601"_s, u"20240630"_s, u"N"_s}},         // joined third, trailing blank
        {"/rp [20240601][20240630][SI]", {u"20240601"_s, u"20240630"_s, u"SI"_s}},         // no blanks between
        {"/rp [20240601] [20240630] ", {u"20240601"_s, u"20240630"_s}},                      // trailing blank
        {"/rp [7000000001] ", {u"7000000001"_s}},
        {"/rp [3001] [] [%%]", {u"3001"_s, QString(), u"%%"_s}},                             // empty value
        {"/rp [20240601] [20240630] [] [] [2]", {u"20240601"_s, u"20240630"_s, QString(), QString(), u"2"_s}},
        {"/rp []", {QString()}},
        {"/rp [관광 곤도라 (특가)]", {u"관광 곤도라 (특가)"_s}},                               // blanks inside a value
        {"/rp ", {}},
        {"/rp", {}},
        {"", {}},  // no rp at all
    };
    for (const ParamsForm& f : forms) {
        QString error;
        const auto values = parseReportParams(QString::fromUtf8(f.text), &error);
        ASSERT_TRUE(values.has_value()) << f.text << ": " << error.toStdString();
        EXPECT_EQ(*values, f.values) << f.text;
    }
}

TEST(ReportParams, RefusesMalformedStrings) {
    for (const char* text : {"rp [1]", "/RP [1]", "/rp[1]", "/rp   [1]", "/rp [1", "/rp [1] x", "/rp [1]  [2]",
                             "/rp [a[b]", "/rp 20240601", "[1] [2]", "/rp [1] [2]]"}) {
        QString error;
        EXPECT_FALSE(parseReportParams(QString::fromUtf8(text), &error).has_value()) << text;
        EXPECT_TRUE(error.startsWith(u"리포트 조건 문자열이 올바르지 않습니다"_s)) << text;
    }
}

// The report names the screens open, each with the number of values its screen sends.
TEST(ReportCatalog, HoldsEveryReportTheScreensOpen) {
    const QList<std::pair<const char*, int>> reports = {
        {"메뉴구분코드별영업장매출집계", 3}, {"식음영업장메뉴구분별매출집계", 4}, {"사우나매출집계", 2},
        {"사우나시간별매출집계", 2}, {"MENU_UPJANG", 3}, {"HWIRUN", 3}, {"영업장별우대할인매출집계", 4},
        {"곤도라우대할인매출집계", 4}, {"식음업장일자별매출", 3}, {"영업장별카드할인매출집계", 3},
        {"골프도파카드할인집계", 3}, {"3036", 3}, {"3036_HAP", 3}, {"동계시즌영업장별매출집계", 5},
        {"연회영업장별매출집계조회", 3}, {"관광연합회발권현황", 2}, {"관광연합회일자별발권현황", 3},
        {"관광연합회전년대비발권현황", 2}, {"전자결재승인전표발행2", 5}, {"전자결재승인전표발행", 5},
        {"영업장POS메뉴등록리스트_일반", 3}, {"영업장POS메뉴등록리스트_노르벤", 3}, {"일일스키할인", 2},
        {"우대할인별매출", 3}, {"시즌권카드재고현황", 3}, {"시즌권카드재고현황(전체)", 1}, {"RF카드재고현황_창고", 0},
        {"RF카드재고현황_총괄", 0}, {"RF카드재고현황_개별", 1}, {"쿠폰번호판매조회", 3}, {"환급기일일마감", 1},
        {"RF보증금일자별환급현황", 2}, {"일자별폐기(RFID Card)현황", 2}, {"국립공원Account실적조회", 3},
        {"다휘입주민할인", 2}, {"모바일쿠폰집계_모바일구분", 2}, {"모바일쿠폰집계_우대구분", 2}, {"쿠폰관리이용집계", 1},
        {"쿠폰교환권제작및사용현황", 0}, {"쿠폰객실PKG제작및사용현황", 0}, {"쿠폰일반제작및사용현황", 0},
        {"쿠폰관리조회", 2}, {"무료쿠폰이용집계", 2}, {"골프패키지기간별예약현황집계", 3},
        {"골프패키지식음쿠폰이용현황", 3}, {"루안체메뉴별일자별매출집계", 3}, {"루안체고객구분별매출집계", 2},
        {"업장별시간별매출집계", 3}, {"업장별시간별메뉴구분집계", 3}, {"루안체일자별메뉴별매출집계", 3},
        {"루안체일자별매출집계", 2}, {"FREE_IN_FREE_OUT리스트", 3}, {"루안체한식당일별집계", 2},
        {"루안체한식당일매출", 1}, {"일자별막걸리프로모션판매현황", 2}, {"곤도라예약발권및탑승현황", 1},
    };
    for (const auto& [name, count] : reports) {
        const Reports::Definition* report = Reports::find(QString::fromUtf8(name));
        ASSERT_NE(report, nullptr) << name;
        EXPECT_EQ(report->params.size(), count) << name;
    }
    EXPECT_EQ(Reports::all().size(), reports.size());
}

TEST(ReportCatalog, ChecksTheValuesAgainstTheReport) {
    const Reports::Definition* report = Reports::find(u"동계시즌영업장별매출집계"_s);
    ASSERT_NE(report, nullptr);
    QString error;
    EXPECT_TRUE(Reports::checkValues(*report, {u"20240601"_s, u"20240630"_s, QString(), QString(), u"2"_s}, &error));
    EXPECT_FALSE(Reports::checkValues(*report, {u"20240601"_s, u"20240630"_s}, &error));
    EXPECT_TRUE(error.contains(u"개수"_s));
    // Dates go as typed, compared with the ledger's as text; only an empty one is refused.
    EXPECT_TRUE(Reports::checkValues(*report, {u"20240631"_s, u"20240630"_s, QString(), QString(), QString()}, &error));
    EXPECT_FALSE(Reports::checkValues(*report, {QString(), u"20240630"_s, QString(), QString(), QString()}, &error));
    EXPECT_TRUE(error.contains(u"시작일자"_s));
    EXPECT_FALSE(Reports::checkValues(*report, {u"20240601"_s, u"20240630"_s, u"20"_s, QString(), QString()}, &error));
    EXPECT_TRUE(error.contains(u"업장구분"_s));

    // Empty text is bound as NULL ("all"); the condition line names the period once.
    const NamedValues binds = Reports::binds(*report, {u"20240601"_s, u"20240630"_s, u"50"_s, QString(), u"1"_s});
    EXPECT_TRUE(binds.value(u"UPJANG_CODE"_s).isNull());
    EXPECT_EQ(binds.value(u"UPJANG_TYPE"_s).toString(), u"50"_s);
    EXPECT_EQ(Reports::conditionLine(*report, {u"20240601"_s, u"20240630"_s, u"50"_s, QString(), u"1"_s}),
              u"조회기간 : 2024-06-01 ~ 2024-06-30    업장구분 : 50    영업장 : 전체    대소구분 : 대인"_s);

    // Codes and patterns read as a clerk reads them.
    EXPECT_EQ(Reports::conditionLine(*Reports::find(u"시즌권카드재고현황"_s), {u"20240601"_s, u"20240630"_s, u"SI"_s}),
              u"조회기간 : 2024-06-01 ~ 2024-06-30    카드구분 : 시즌권"_s);
    const Reports::Definition* menus = Reports::find(u"영업장POS메뉴등록리스트_일반"_s);
    EXPECT_EQ(Reports::conditionLine(*menus, {u"3001"_s, QString(), u"%%"_s}), u"영업장 : 3001    메뉴그룹 : 전체    메뉴명 : 전체"_s);
    menus = Reports::find(u"영업장POS메뉴등록리스트_노르벤"_s);
    EXPECT_EQ(Reports::conditionLine(*menus, {u"3001"_s, u"1102"_s, u"%스테이크%"_s}),
              u"영업장 : 3001    분류번호 : 1102    메뉴명 : 스테이크"_s);
}

// Every named parameter of every statement gets a value from the report's parameters, whatever
// values the request carries; and every report names the program that opens it.
TEST(ReportCatalog, BindsEveryParameterOfEveryStatement) {
    for (const Reports::Definition& report : Reports::all()) {
        for (const bool empty : {false, true}) {
            QStringList values;
            for (const Reports::Param& p : report.params)
                values << (p.kind == Reports::ParamKind::Date ? u"20240610"_s
                           : p.kind == Reports::ParamKind::Choice ? p.choices.value(empty ? 0 : p.choices.size() - 1)
                           : empty ? QString() : u"1"_s);
            const NamedValues binds = Reports::binds(report, values);
            for (const QString& name : parseNamedSql(report.sql).names)
                EXPECT_TRUE(binds.contains(name)) << report.name.toStdString() << ": :" << name.toStdString() << " is not bound";
        }
        EXPECT_TRUE(QRegularExpression(u"^J[A-Z]{2}\\d{3}(_2)?$"_s).match(report.programId).hasMatch())
            << report.name.toStdString() << ": " << report.programId.toStdString();
    }
}
