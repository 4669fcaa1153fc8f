#include "discounts/JGH090.h"
#include "discounts/JGS090.h"
#include "framework/ReportViewer.h"
#include "framework/ScreenRegistry.h"
#include "tests/discounts/GroupUsageFixture.h"
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <memory>

namespace {

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

const QStringList kFields{u"SALE_DATE"_s, u"UPJANG_CODE"_s, u"POS_NO"_s, u"BILL_NO"_s, u"MENU_ITEM3"_s, u"MEMBER_NO"_s,
                          u"MEMBER_GUBUN"_s, u"MENU_NAME"_s, u"GUBUN_CODE"_s, u"GUEST_NAME"_s, u"SALE_AMT"_s,
                          u"MEMBER_NAME"_s, u"ADDRESS"_s, u"MEMBER_REMARK"_s};

const QString kFacilityLine =
    u"20260305|3001|04|0401||9100000001|R000000001|스테이크(주말)|01|비회원우대|21,000|박입주|다휘아파트 101동 1001호|입주민"_s;
const QString kRoomsLine = u"20260305|1001|01|0402|STD|1001000101|1001000101||01|비회원우대|120,000|최객실|다휘아파트|객실"_s;
const QString kOtherRoomsLine = u"20260305|1001|01|0403|DLX|2002000101|2002000101||01|일반|150,000|||"_s;

// The report window as the report screens register it, without its server: it keeps the
// parameter text it was shown with.
class ReportStandIn : public ReportViewerWindow {
public:
    ReportStandIn() : ReportViewerWindow(u"frmJGR091"_s, u"http://127.0.0.1:9/none.mrd"_s) {}
    static inline QList<QPointer<ReportStandIn>> shown;

protected:
    void showEvent(QShowEvent*) override { shown.append(this); }
};

QStringList shownParams() {
    QStringList out;
    for (const QPointer<ReportStandIn>& w : ReportStandIn::shown)
        if (w) out.append(w->ReportParams);
    return out;
}

}  // namespace

class JGS090 : public GroupUsageTest {
protected:
    void SetUpDb() override {
        GroupUsageTest::SetUpDb();
        screen.reset(createForm<TfrmJGS090>());
        setPeriod(screen.get(), u"2026-03-01"_s, u"2026-03-31"_s);
    }
    void TearDown() override {
        for (const QPointer<ReportStandIn>& w : ReportStandIn::shown) delete w.data();
        ReportStandIn::shown.clear();
        screen.reset();
        GroupUsageTest::TearDown();
    }
    // The picker as the screen opens it: listed when shown, then the row double-clicked (-1:
    // closed without a pick).
    void pickRow(int row) {
        Modal::setExecHook([row](QDialog* dialog) {
            auto* picker = static_cast<TfrmJGH090*>(dialog);
            picker->FormShow();
            if (row >= 0) {
                picker->rgrGrid->setCurrentRow(row);
                picker->rgrGridDblClick();
            }
            return int(QDialog::Rejected);
        });
        screen->bbtDCOrder->click();
    }

    std::unique_ptr<TfrmJGS090> screen;
};

// The picked facility number lists its lines, the rooms number the hotel lines it begins;
// without a pick every hotel line with a member number is listed and no facility line.
TEST_P(JGS090, PickedNumbersSelectTheResidentsLines) {
    EXPECT_TRUE(screen->edt_member_no->isReadOnly());
    EXPECT_TRUE(screen->edt_member_no2->isReadOnly());
    pickRow(0);
    EXPECT_EQ(screen->edt_member_no->text(), u"9100000001"_s);
    EXPECT_EQ(screen->lbl_member_name->text(), u"다휘입주민"_s);
    EXPECT_EQ(screen->edt_member_no2->text(), u"1001"_s);
    screen->bbtSearch->click();
    QStringList rows = listed(screen->rgrGrid, kFields);
    rows.sort();
    EXPECT_EQ(rows, (QStringList{kRoomsLine, kFacilityLine}));

    pickRow(-1);
    EXPECT_EQ(screen->edt_member_no->text(), QString());
    EXPECT_EQ(screen->lbl_member_name->text(), QString());
    EXPECT_EQ(screen->edt_member_no2->text(), QString());
    screen->bbtSearch->click();
    rows = listed(screen->rgrGrid, kFields);
    rows.sort();
    EXPECT_EQ(rows, (QStringList{kRoomsLine, kOtherRoomsLine}));
    EXPECT_TRUE(messages.log().isEmpty());
}

// The period bounds both parts, its ends included; an empty end leaves that end open.
TEST_P(JGS090, ThePeriodBoundsTheLinesAndAnEmptyEndLeavesItOpen) {
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, SALE_QTY, SALE_AMT, "
         "MEMBER_NO, MEMBER_ADD_NO) VALUES ('20260228', '1001', '01', '0501', 1, 'Y', '10000001', 1, 1000, '1001000101', NULL), "
         "('20260306', '1002', '01', '0502', 1, 'Y', '10000001', 1, 1000, '1002000101', NULL), "
         "('20260306', '3001', '04', '0503', 1, 'Y', '30000001', 1, 1000, '9100000001', 'R000000001')"_s);
    const struct {
        const char* from;
        const char* to;
        bool facility;  // the facility number picked
        QStringList bills;
    } cases[] = {
        {"2026-03-05", "2026-03-05", false, {u"0402"_s, u"0403"_s}},
        {"2026-03-01", "2026-03-31", false, {u"0402"_s, u"0403"_s, u"0502"_s}},
        {"", "2026-03-05", false, {u"0402"_s, u"0403"_s, u"0501"_s}},
        {"2026-03-06", "", false, {u"0502"_s}},
        {"2026-03-06", "", true, {u"0502"_s, u"0503"_s}},
        {"", "", true, {u"0401"_s, u"0402"_s, u"0403"_s, u"0501"_s, u"0502"_s, u"0503"_s}},
    };
    for (const auto& c : cases) {
        screen->edt_member_no->setText(c.facility ? u"9100000001"_s : QString());
        setPeriod(screen.get(), QLatin1String(c.from), QLatin1String(c.to));
        screen->bbtSearch->click();
        QStringList bills = listed(screen->rgrGrid, {u"BILL_NO"_s});
        bills.sort();
        EXPECT_EQ(bills, c.bills) << c.from << "~" << c.to << " " << c.facility;
    }
}

// Each click opens another report window with the period; without the window a message says so.
TEST_P(JGS090, ReportButtonOpensAWindowPerClick) {
    ScreenRegistry::add(u"TfrmJGR091"_s, [] { return new ReportStandIn; });
    screen->bbtDetail->click();
    setPeriod(screen.get(), u"2026-03-05"_s, u"2026-03-06"_s);
    screen->bbtDetail->click();
    EXPECT_EQ(shownParams(), (QStringList{u"/rp [20260301] [20260331]"_s, u"/rp [20260305] [20260306]"_s}));

    ScreenRegistry::remove(u"TfrmJGR091"_s);
    screen->bbtDetail->click();
    EXPECT_EQ(shownParams().size(), 2);
    EXPECT_EQ(messages.errors().size(), 1);
}

using JGH090 = GroupUsageTest;

// The picker lists the calendar-marked "9" numbers; deleting one saves through the non-member
// number procedure, a changed row keeps its stored end date, and a refused batch writes nothing.
TEST_P(JGH090, ListsTheGroupNumbersAndSavesThroughTheNumberProcedure) {
    std::unique_ptr<TfrmJGH090> picker(createForm<TfrmJGH090>());
    picker->FormShow();
    EXPECT_EQ(listed(picker->rgrGrid, {u"MEMBER_NO"_s, u"MEMBER_NAME"_s, u"BIRTH_DAY"_s}),
              (QStringList{u"9100000001|다휘입주민|1001"_s, u"9100000002|다휘관리소|1002"_s}));

    // A row whose name changed goes to the procedure with the end date it has.
    picker->rgrGrid->setCell(0, u"MEMBER_NAME"_s, u"다휘입주민회"_s);
    picker->rgrGrid->setRowState(0, RowState::Updated);
    picker->GridAfterPost(picker->rgrGrid, 0);
    picker->rgrGrid->setCurrentRow(1);
    messages.answer({true, true});
    picker->bbtDelete->click();
    picker->bbtSave->click();
    EXPECT_EQ(messages.questions(), (QStringList{u"현재 자료를 삭제하시겠습니까?"_s, u"저장 하시겠습니까?"_s}));
    EXPECT_EQ(rows(u"SELECT MEMBER_NO, MEMBER_NAME, USE_DATE_TO, U_EMP_NO, U_IP FROM BA040MS WHERE MEMBER_NO LIKE '9%' ORDER BY 1"_s),
              (QStringList{u"9000000009|경로우대|20271231||"_s, u"9100000001|다휘입주민회|20271231|E001|10.1.2.3"_s}));

    // A batch with a refused row writes nothing: the deletion before it is undone.
    exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, CALENDAR_CODE) VALUES ('9100000003', '다휘상가', 'Y')"_s);
    picker->FormShow();
    picker->rgrGrid->setCurrentRow(0);
    messages.clear();
    messages.answer({true, true});
    picker->bbtDelete->click();
    const int last = picker->rgrGrid->rowCount() - 1;
    ASSERT_EQ(picker->rgrGrid->cellText(last, u"MEMBER_NO"_s), u"9100000003"_s);
    picker->rgrGrid->setCell(last, u"MEMBER_NAME"_s, u"다휘상가회"_s);
    picker->rgrGrid->setRowState(last, RowState::Updated);
    picker->GridAfterPost(picker->rgrGrid, last);
    exec(u"DELETE FROM BA040MS WHERE MEMBER_NO = '9100000003'"_s);  // gone meanwhile
    picker->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"비회원 우대번호 [9100000003] 이(가) 없습니다."_s);
    EXPECT_EQ(rows(u"SELECT MEMBER_NAME FROM BA040MS WHERE MEMBER_NO = '9100000001'"_s), QStringList{u"다휘입주민회"_s});
}

KAVO_DB_TEST_SUITE(JGS090);
KAVO_DB_TEST_SUITE(JGH090);
