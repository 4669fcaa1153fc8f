#include "discounts/JEI011.h"
#include "framework/grid/DataGrid.h"
#include "tests/discounts/DiscountFixture.h"
#include "tests/support/DemoDb.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

// The demo's rules as the administrator meets them: the rate matrix has lines, and the register
// families go on from the demo's numbers.
class DiscountDemo : public DemoDbTest {
protected:
    void SetUpDemo() override {
        userId = u"A0001"_s;
        Clock::setFixed(QDateTime(demoDay(QDate(2026, 12, 1)), QTime(9, 0)));
    }
    void TearDown() override {
        Clock::setFixed({});
        DemoDbTest::TearDown();
    }
    ScriptedMessages messages;
};

TEST_P(DiscountDemo, DemoRulesAreReadyToUse) {
    std::unique_ptr<TfrmJEI011> matrix(createForm<TfrmJEI011>());
    matrix->bbtSearch->click();
    EXPECT_EQ(matrix->rgrGrid->rowCount(), 6);

    // The "70" series goes on from the highest master of the demo, whichever demo file added it.
    SqlQuery highest;
    highest.setSql(u"SELECT MAX(MEMBER_NO) FROM BA040MS WHERE MEMBER_NO LIKE '70%' AND LENGTH(MEMBER_NO) = 10"_s);
    highest.open();
    const QString next = QString::number(highest.cellText(0, 0).toLongLong() + 1);
    highest.close();

    StoredProc master;
    master.setProcName(u"PR_JII050_01"_s);
    const NamedValues values{{u"AMEMBER_NAME"_s, u"석식 무료권"_s}, {u"AMEMORIAL_DAY"_s, u"71"_s},
                             {u"AGUEST_TYPE"_s, u"100"_s},       {u"AUSE_DATE_FROM"_s, u"20261201"_s},
                             {u"AUSE_DATE_TO"_s, u"20270228"_s}, {u"ABIRTH_DAY"_s, u"10"_s},
                             {u"AMEMORIAL_DAY_CODE"_s, u"01"_s}, {u"AEDITSTATUS"_s, u"2"_s}};
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) master.setParam(it.key(), it.value());
    master.execProc();
    EXPECT_EQ(master.param(u"AMEMBER_NO"_s).toString(), next);

    StoredProc number;
    number.setProcName(u"PR_JEH020_01"_s);
    number.setParam(u"AMEMBER_NAME"_s, u"다자녀우대"_s);
    number.setParam(u"AEDITSTATUS"_s, u"2"_s);
    number.execProc();
    SqlQuery q;
    // The next number of the all-digit series; other register numbers beginning with 9 (class
    // codes such as 9DC…) are not of that series.
    q.setSql(u"SELECT MEMBER_NAME FROM BA040MS WHERE MEMBER_NO = '9000000004'"_s);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.cellText(0, 0), u"다자녀우대"_s);
}

KAVO_DB_TEST_SUITE(DiscountDemo);
