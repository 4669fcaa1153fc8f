#include "analysis/JCS121.h"
#include "framework/ScreenRegistry.h"
#include "tests/analysis/SalesAnalysisFixture.h"
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

class JCS121 : public SalesAnalysisTest {
protected:
    void SetUpAnalysis() override {
        menu(u"M1"_s, u"리프트 주간"_s);
        menu(u"M1"_s, u"리프트 주간권"_s, {{u"MENU_ITEM5"_s, u"2"_s}});
        saleLine({{u"TICKET_KIND"_s, u"01"_s}, {u"SALE_QTY"_s, 2}, {u"SALE_AMT"_s, qint64(20000)}, {u"GUEST_TYPE"_s, u"110"_s},
                  {u"ACCEPT_MEMBER_NO"_s, u"0012345678"_s}});
        saleLine({{u"TICKET_KIND"_s, u"77"_s}, {u"POS_NO"_s, u"83"_s}, {u"MENU_CODE"_s, u"M9"_s},
                  {u"ACCEPT_MEMBER_NO"_s, u"9999999999"_s}});
        saleLine({{u"TICKET_KIND"_s, u"02"_s}, {u"UPJANG_CODE"_s, u"5002"_s}, {u"POS_NO"_s, u"02"_s}});
        saleLine({{u"UPJANG_CODE"_s, u"5002"_s}});  // no ticket kind
        saleLine({{u"TICKET_KIND"_s, u"01"_s}, {u"UPJANG_CODE"_s, u"9001"_s}, {u"BILL_NO"_s, u"0009"_s}});  // an unknown outlet
        screen.reset(static_cast<TfrmJCS121*>(ScreenRegistry::create(u"TfrmJCS121"_s)));
        screen->ensureCreated();
    }
    void TearDownAnalysis() override { screen.reset(); }

    std::unique_ptr<TfrmJCS121> screen;
};

// The outlets drill down to their ticket kinds and lines; POS 83 counts, a POS number limits all
// three lists, and a code without its name row shows an empty name (the menu's greatest name);
// an outlet missing from the outlet table is listed with an empty name.
TEST_P(JCS121, OutletsDrillDownToKindsAndLines) {
    screen->bbtSearch->click();
    EXPECT_EQ(rowsOf(screen->rgrGrid), (QStringList{u"5001|리프트|3|30,000|1"_s, u"5002|렌탈|1|10,000|2"_s, u"9001||1|10,000|3"_s}));
    EXPECT_EQ(rowsOf(screen->rgrTicketKind),
              (QStringList{u"5001|리프트|01|주간권|2|20,000|9,091|909"_s, u"5001|리프트|77||1|10,000|9,091|909"_s}));
    EXPECT_EQ(rowsOf(screen->rgrSaleDetail),
              (QStringList{u"5001|리프트|01|주간권|M1|리프트 주간권|110|회원|0012345678|홍길동|2|20,000|9,091|909"_s,
                           u"5001|리프트|77||M9||||9999999999||1|10,000|9,091|909"_s}));
    screen->rgrGridRowChange(1);
    EXPECT_EQ(rowsOf(screen->rgrTicketKind), QStringList{u"5002|렌탈|02|야간권|1|10,000|9,091|909"_s});
    EXPECT_EQ(rowsOf(screen->rgrSaleDetail).size(), 1);

    screen->bbtCancel->click();
    EXPECT_TRUE(screen->rgrTicketKind->isEmpty());
    EXPECT_TRUE(screen->rgrSaleDetail->isEmpty());
    screen->edt_search_pos_no->setText(u"83"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(rowsOf(screen->rgrGrid), QStringList{u"5001|리프트|1|10,000|1"_s});
    EXPECT_EQ(rowsOf(screen->rgrSaleDetail).size(), 1);

    screen->bbtCancel->click();
    screen->edt_search_pos_no->setText(u"05"_s);
    screen->bbtSearch->click();
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    EXPECT_TRUE(screen->rgrTicketKind->isEmpty());
}

KAVO_DB_TEST_SUITE(JCS121);
