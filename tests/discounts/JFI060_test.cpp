#include "discounts/JFI060.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include "tests/discounts/RfTicketFixture.h"
#include "tests/support/ProcedureSpy.h"
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

// The lift sales of 2026-02-28 at the two ticket offices (and the head office "8", which is
// left out), with an advance sale for 03-01.
class JFI060 : public RfTicketTest {
protected:
    void SetUpDb() override {
        RfTicketTest::SetUpDb();
        saleLine(u"5001"_s, u"01"_s, u"20260228"_s, 1, u"RF00000001"_s);
        saleLine(u"5001"_s, u"01"_s, u"20260228"_s, 2, u"RF00000002"_s);  // a void of 2, not an issue
        saleLine(u"5001"_s, u"01"_s, u"20260228"_s, -1, u"RF00000002"_s);
        saleLine(u"5001"_s, u"91"_s, u"20260228"_s, 1, u"RF00000003"_s);  // back office: counted here
        saleLine(u"5014"_s, u"01"_s, u"20260228"_s, 1, u"RF00000004"_s);
        saleLine(u"5001"_s, u"05"_s, u"20260228"_s, 1, u"RF00000005"_s);  // location 8
        saleLine(u"5001"_s, u"02"_s, u"20260301"_s, 1, u"RF00000006"_s, true);
        screen.reset(createForm<TfrmJFI060>());
        screen->rgrGrid->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        RfTicketTest::TearDown();
    }
    void search(const QString& date = u"2026-02-28"_s) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->med_m_date->setText(date);
        screen->bbtSearch->click();
        settle();
    }
    QStringList shown() const {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 13; ++c) cells.append(screen->rgrGrid->cellText(r, c));
            out.append(cells.join(u' '));
        }
        return out;
    }
    QStringList stored() {
        return rows(u"SELECT M_DATE, STORE_LOT, SALE_LIFT, SALE_ONELIFT, VOID_QTY, PRE_LIFT, PRE_LIFTVOID, ISSUE_QTY, "
                    "POOR_QTY, TURN_QTY FROM JR020MS WHERE M_GUBUN = 'U' ORDER BY STORE_LOT"_s);
    }

    std::unique_ptr<TfrmJFI060> screen;
};

// A day without registered rows shows the use counted from the sales, each row marked as changed
// by a single blank in its remark; F2 registers every location at once, and the day then shows its
// stored rows.
TEST_P(JFI060, CountedUseIsRegisteredForEveryLocation) {
    ProcedureSpy spy(u"PR_JFI060_01"_s, {u"AGUBUN"_s, u"ASTORE_LOT"_s, u"AREMARKS"_s});
    screen.reset(createForm<TfrmJFI060>());
    screen->rgrGrid->setRowChangeDelay(0);
    search();
    // registered | date | location | name | lift | single | RF void | advance | advance void | issued | defective | returned | remark
    EXPECT_EQ(shown(), (QStringList{u"X 20260228 01 본관매표소 3 0 -1 0 0 2 0 0  "_s,
                                    u"X 20260228 02 스키하우스매표소 0 1 0 1 0 2 0 0  "_s}));
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"REMARKS"_s), u" "_s);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    EXPECT_EQ(spy.calls, (QStringList{u"1|01| "_s, u"1|02| "_s})) << "each row sends the blank it was marked with";
    EXPECT_EQ(stored(), (QStringList{u"20260228|01|3|0|-1|0|0|2|0|0"_s, u"20260228|02|0|1|0|1|0|2|0|0"_s}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JR020MS WHERE M_GUBUN = 'U' AND REMARKS IS NULL"_s), QStringList{u"2"_s})
        << "a blank remark is kept as none";
    EXPECT_EQ(screen->rgrGrid->cellText(0, 0), u"O"_s);

    search();
    EXPECT_EQ(shown().first(), u"O 20260228 01 본관매표소 3 0 -1 0 0 2 0 0 "_s);
}

// Returns and defects are added to a registered location's row; a counted day refuses them; the
// double click deletes the day, which is then counted again.
TEST_P(JFI060, ReturnsAndDefectsNeedRegisteredRows) {
    search();
    screen->bbtTurnPoor->click();
    EXPECT_EQ(messages.errors(), QStringList{u"창고별 RF카드 사용집계자료가 등록이 되어있지 않습니다.\r먼저 창고별 RF카드 "
                                             "사용수량을 등록해주세요."_s});
    EXPECT_TRUE(screen->panMaster->isHidden());
    messages.answer({true});
    screen->bbtSave->click();

    screen->bbtTurnPoor->click();
    EXPECT_FALSE(screen->panMaster->isHidden());
    screen->bbtTurnSave->click();
    screen->edt_store_lot->setText(u"02"_s);
    screen->bbtTurnSave->click();
    EXPECT_EQ(messages.errors().mid(1), (QStringList{u"위치가 선택되지 않았습니다."_s, u"수량이 입력되지 않았습니다."_s}));
    screen->edt_qty->setValue(4);
    screen->bbtTurnSave->click();
    screen->bbtTurnPoor->click();
    screen->rbt_Poor->setChecked(true);
    screen->edt_store_lot->setText(u"02"_s);
    screen->edt_qty->setValue(1);
    screen->bbtTurnSave->click();
    EXPECT_EQ(stored().last(), u"20260228|02|0|1|0|1|0|2|1|4"_s);
    EXPECT_EQ(screen->rgrGrid->cellText(1, u"TURN_QTY"_s), u"4"_s) << "the stored rows read again";

    messages.clear();
    messages.answer({true});
    screen->rgrGridDblClick();
    EXPECT_EQ(messages.questions(), QStringList{u"날짜에 저장된 모든 내용을 삭제하고 새로 등록해야합니다. 실행 하시겠습니까?"_s});
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(screen->rgrGrid->isEmpty()) << "cancelled";
    search();
    EXPECT_EQ(screen->rgrGrid->cellText(0, 0), u"X"_s);

    // A day without any row accepts a return, which starts the location's row.
    search(u"2026-02-20"_s);
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    screen->bbtTurnPoor->click();
    screen->rbt_Turn->setChecked(true);
    screen->edt_store_lot->setText(u"01"_s);
    screen->edt_qty->setValue(2);
    screen->bbtTurnSave->click();
    EXPECT_EQ(stored(), QStringList{u"20260220|01|0|0|0|0|0|0|0|2"_s});
}

KAVO_DB_TEST_SUITE(JFI060);
