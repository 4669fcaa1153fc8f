#include "discounts/JGS070.h"
#include "discounts/JGS080.h"
#include "tests/discounts/GroupUsageFixture.h"
#include <QRadioButton>
#include <memory>

namespace {

const QStringList kFields{u"SALE_DATE"_s, u"UPJANG_CODE"_s, u"UPJANG_NAME"_s, u"BILL_NO"_s, u"MEMBER_NO"_s,
                          u"MEMBER_NAME"_s, u"MENU_NAME"_s, u"SALE_AMT"_s, u"U_EMP_NO"_s, u"EMP_NAME"_s};

}  // namespace

using JGS070 = GroupUsageTest;

// 식음: lines on the master card at F&B and golf outlets, the member being the additional number;
// 곤도라: only the 100 % gondola rides of owners marked as master members.
TEST_P(JGS070, MasterMembersFreeUseByKind) {
    std::unique_ptr<TfrmJGS070> screen(createForm<TfrmJGS070>());
    EXPECT_TRUE(screen->rbtFnb->isChecked());
    EXPECT_EQ(screen->med_from_sale_date->text(), u"2026-03-02"_s);
    screen->bbtSearch->click();  // today only: the golf line of the 3rd is not listed
    EXPECT_EQ(listed(screen->rgrGrid, kFields),
              QStringList{u"20260302|3001|노르벤 레스토랑|0101|M000000001|마스터가족|스테이크(주말)|0|E001|김관리"_s});

    setPeriod(screen.get(), u"2026-03-01"_s, u"2026-03-31"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(listed(screen->rgrGrid, kFields),
              (QStringList{u"20260302|3001|노르벤 레스토랑|0101|M000000001|마스터가족|스테이크(주말)|0|E001|김관리"_s,
                           u"20260303|2001|골프 클럽하우스|0102|M000000002|||0|B002|이영업"_s}));

    screen->rbtGondola->setChecked(true);
    screen->bbtSearch->click();
    EXPECT_EQ(listed(screen->rgrGrid, kFields), QStringList{u"20260302|5002|곤도라|0201|0000000201|김마스터||0|E001|김관리"_s});
    EXPECT_TRUE(messages.log().isEmpty());

    setPeriod(screen.get(), u"2026-04-01"_s, u"2026-04-30"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
}

using JGS080 = GroupUsageTest;

// Only lines accepting a partner's pre-sold coupon ("7717…"), the member named from the members.
TEST_P(JGS080, PartnerPreSaleLines) {
    std::unique_ptr<TfrmJGS080> screen(createForm<TfrmJGS080>());
    setPeriod(screen.get(), u"2026-03-01"_s, u"2026-03-31"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(listed(screen->rgrGrid, {u"SALE_DATE"_s, u"BILL_NO"_s, u"SALE_YN"_s, u"MEMBER_ADD_NO"_s, u"MEMBER_NAME"_s,
                                       u"MENU_NAME"_s, u"SALE_QTY"_s, u"SALE_AMT"_s, u"REMARKS"_s}),
              QStringList{u"20260304|0301|Y|P000000001|가론고객|스테이크(주말)|1|30,000|선판매"_s});
    EXPECT_TRUE(messages.log().isEmpty());
}

// A failing statement reports "조회하지 못했습니다." with the database's text and lists nothing.
TEST_P(JGS080, DatabaseErrorIsReported) {
    std::unique_ptr<TfrmJGS080> screen(createForm<TfrmJGS080>());
    exec(u"DROP TABLE BA020MS"_s);
    screen->bbtSearch->click();
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_TRUE(messages.errors().first().startsWith(u"조회하지 못했습니다."_s));
    EXPECT_GT(messages.errors().first().size(), QString(u"조회하지 못했습니다."_s).size());
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);
}

KAVO_DB_TEST_SUITE(JGS070);
KAVO_DB_TEST_SUITE(JGS080);
