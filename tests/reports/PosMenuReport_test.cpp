#include "tests/reports/ReportServer.h"

using namespace Qt::StringLiterals;

namespace {

// The hotel restaurant 3001 and the ski cafeteria 3101, each with two POS pages: a stew and a
// steak on 3001's first page and a pasta on its second, the types of the three being 한식 (1101)
// and 양식 (1102); two dishes on the pages 1 and 2 of 3101.
class PosMenuReport : public ReportServerTest {
protected:
    void SetUpRows() override {
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('3001', '노르벤', '30', 'Y'), ('3101', '스키하우스', '30', 'Y')"_s);
        exec(u"INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME) VALUES "
             "('3001', '1101', '한식'), ('3001', '1102', '양식')"_s);
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
             "MENU_NAME, TYPE_CODE_2, UNIT_AMT, USE_YN) VALUES "
             "('3001', '30000001', '1', '1', '1', '1', '1', '김치찌개', '1101', 18000, 'Y'), "
             "('3001', '30000004', '1', '1', '1', '1', '1', '안심 스테이크', '1102', 68000, 'Y'), "
             "('3001', '30000005', '1', '1', '1', '1', '1', '해산물 파스타', '1102', 32000, 'Y'), "
             "('3101', '31010001', '1', '1', '1', '1', '1', '라면', NULL, 5000, 'Y'), "
             "('3101', '31010002', '1', '1', '1', '1', '1', '어묵', NULL, 4000, 'Y')"_s);
        exec(u"INSERT INTO JB030MS (UPJANG_CODE, MENU_GROUP_NO, MENU_GROUP_NAME, DISPLAY_SEQ) VALUES "
             "('3001', 1, '식사', 1), ('3001', 2, '추천', 2), ('3101', 1, '분식', 1), ('3101', 2, '간식', 2)"_s);
        exec(u"INSERT INTO JB030DT (UPJANG_CODE, MENU_GROUP_NO, MENU_NO, MENU_CODE, DISPLAY_SEQ) VALUES "
             "('3001', 1, 1, '30000001', 1), ('3001', 1, 2, '30000004', 2), ('3001', 2, 1, '30000005', 1), "
             "('3101', 1, 1, '31010001', 1), ('3101', 2, 1, '31010002', 1)"_s);
    }
    QString report(const QString& name, const QString& rp) {
        const Reply reply = get(name, rp);
        EXPECT_EQ(reply.status, 200) << reply.text.toStdString();
        return reply.text;
    }
};

}  // namespace

// The preview of the POS menu screen takes its class as the screen lists it: a middle menu type
// at the hotel F&B outlets, a POS page elsewhere.
TEST_P(PosMenuReport, TheClassGivenIsTheOneTheScreenListsBy) {
    const QString hotel = u"영업장POS메뉴등록리스트_노르벤"_s;
    QString text = report(hotel, u"/rp [3001] [1102] [%%]"_s);
    EXPECT_TRUE(text.contains(compact(u"안심 스테이크"_s))) << text.toStdString();
    EXPECT_TRUE(text.contains(compact(u"해산물 파스타"_s))) << text.toStdString();
    EXPECT_FALSE(text.contains(u"김치찌개"_s)) << text.toStdString();

    text = report(hotel, u"/rp [3001] [] [%%]"_s);
    for (const QString& menu : {u"김치찌개"_s, u"안심스테이크"_s, u"해산물파스타"_s})
        EXPECT_TRUE(text.contains(menu)) << text.toStdString();

    text = report(u"영업장POS메뉴등록리스트_일반"_s, u"/rp [3101] [2] [%%]"_s);
    EXPECT_TRUE(text.contains(u"어묵"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"라면"_s)) << text.toStdString();
}

KAVO_DB_TEST_SUITE(PosMenuReport);
