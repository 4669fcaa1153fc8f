/*
 * Opens three usage screens on the demo database, searches each for a value the demo data should
 * answer, or with the field cleared, and checks the number of rows found. The clock stands at 9:00
 * on the demo's today, so the real date cannot change the results.
 */
#include "discounts/JGS030.h"
#include "discounts/JGS050.h"
#include "discounts/JGS100.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "tests/discounts/DiscountFixture.h"
#include "tests/support/DemoDb.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

// The demo's usage as the administrator meets it on the demo's today.
class UsageDemo : public DemoDbTest {
protected:
    void SetUpDemo() override {
        userId = u"A0001"_s;
        userName = u"김관리"_s;
        Clock::setFixed(QDateTime(kDemoToday, QTime(9, 0)));
    }
    // An empty time releases the fixed clock, which would otherwise outlast this test.
    void TearDown() override {
        Clock::setFixed({});
        DemoDbTest::TearDown();
    }
    ScriptedMessages messages;
};

TEST_P(UsageDemo, DemoUsageIsThere) {
    std::unique_ptr<TfrmJGS050> member(createForm<TfrmJGS050>());
    member->cmb_member->setCurrentIndex(3);
    member->edt_member->setText(u"00100001"_s);
    member->bbtSearch->click();
    EXPECT_EQ(member->rgr_Grid->rowCount(), 6);
    EXPECT_TRUE(member->mem_remark->toPlainText().contains(u"잔여 횟수 : 0 회"_s))
        << member->mem_remark->toPlainText().toStdString();

    std::unique_ptr<TfrmJGS030> facility(createForm<TfrmJGS030>());
    facility->edt_search_emp_no->setText(u"10201001"_s);
    facility->bbtSearch->click();
    EXPECT_EQ(facility->rgrGrid->rowCount(), 2);

    std::unique_ptr<TfrmJGS100> ski(createForm<TfrmJGS100>());
    ski->show();
    // Emptied so that the search runs without an employee number.
    ski->edt_search_emp_no->clear();
    ski->bbtSearch->click();
    EXPECT_EQ(ski->rgrGrid->rowCount(), 2);
    // The messages are never cleared in between, so this covers all three searches.
    EXPECT_TRUE(messages.infos().isEmpty()) << messages.infos().join(u'|').toStdString();
}

KAVO_DB_TEST_SUITE(UsageDemo);
