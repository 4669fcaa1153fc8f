#include "discounts/JEH020.h"
#include "discounts/JEH021.h"
#include "discounts/JEI020.h"
#include "discounts/JZH009.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/MaskEdit.h"
#include "tests/discounts/DiscountFixture.h"
#include "tests/support/DatabaseDiff.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// The user types into a grid cell.
void type(DataGrid* grid, int row, const QString& field, const QString& value) {
    const int column = grid->columnIndex(field);
    grid->setCurrentCell(row, column);
    grid->model()->setData(grid->model()->indexOf(row, column), value, Qt::EditRole);
}

}  // namespace

// The non-member numbers live in the register and on the card holders; 9000000001 has a discount
// at the restaurant (and at the hotel, which E001 does not see); 9000000003 has no card holder.
class JEI020 : public DiscountTest {
protected:
    void SetUpDb() override {
        DiscountTest::SetUpDb();
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO) VALUES "
             "('9000000001', '경로우대', '20260101', '20271231'), ('9000000002', '장애인우대', '20260101', '20271231')"_s);
        exec(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO) VALUES "
             "('9000000001', '경로우대', '20260101', '20261231'), ('9000000002', '장애인우대', NULL, NULL)"_s);
        exec(u"INSERT INTO JC020MS (UPJANG_CODE, MEMBER_NO, MEMBER_ADD_NO_TITLE, MEMBER_ADD_NO_LENGTH, "
             "MEMBER_ADD_NO_ID_NO_YN, QTY_ACCEPT_YN, GENDER_CODE, APPLY_MMDD, APPLY_WEEKDAY, MEMBER_GROUP_CODE, GUEST_TYPE, "
             "DC_RATE, SO_DC_RATE, ONCE_USE_QTY, DAILY_USE_QTY, LIMIT_AGE, CARD_COMPANY_CODE, USE_YN) VALUES "
             "('3001', '9000000001', '주민번호', 13, 'Y', 'N', '3', '0505', '0111110', '99', '201', 30, 50, 1, 2, 65, '9', 'Y'), "
             "('3001', '9000000002', '복지카드', 10, 'N', 'Y', '3', NULL, '1111111', '99', '201', 20, 20, -1, -1, 0, '10', 'Y'), "
             "('1001', '9000000001', NULL, 0, 'Y', 'Y', '3', NULL, '1111111', '99', '201', 10, 10, -1, -1, 0, NULL, 'Y'), "
             "('5001', '9000000009', NULL, 0, 'Y', 'Y', '3', NULL, '1111111', '99', '201', 10, 10, -1, -1, 0, NULL, 'Y')"_s);
        screen.reset(createForm<TfrmJEI020>());
        screen->rgrGrid->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        DiscountTest::TearDown();
    }
    void search(const QString& outlet = {}) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_search_upjang_code->setText(outlet);
        screen->bbtSearch->click();
        settle();
    }
    QStringList stored() {
        return rows(u"SELECT UPJANG_CODE, MEMBER_NO, APPLY_WEEKDAY, GENDER_CODE, MEMBER_GROUP_CODE, GUEST_TYPE, DC_RATE, "
                    "ONCE_USE_QTY, U_EMP_NO FROM JC020MS WHERE U_EMP_NO = 'E001' ORDER BY 1, 2"_s);
    }
    // The picker and the number window answered as a user would: the outlets ticked, the first
    // number found for the name chosen.
    void answerDialogs(const QStringList& outlets, const QString& numberName) {
        Modal::setExecHook([=](QDialog* dialog) {
            if (auto* picker = qobject_cast<TfrmJZH009*>(dialog)) {
                for (QCheckBox* box : picker->CheckBoxes)
                    if (outlets.contains(box->text().left(4))) box->setChecked(true);
                guard([&] { picker->bbtOKClick(picker->bbtOK); });
            } else if (auto* window = qobject_cast<TfrmJEH020*>(dialog)) {
                window->edt_member_name->setText(numberName);
                window->bbtSearch->click();
                window->rgrGrid->setCurrentRow(0);
                window->rgrGridDblClick();
            }
            return dialog->result();
        });
    }

    std::unique_ptr<TfrmJEI020> screen;
};

// The rows of visible outlets whose number has a card holder are listed, with the holder's name
// and validity; a row whose number no card holder carries is stored but not listed.
TEST_P(JEI020, ListShowsTheRowsOfCardHolders) {
    search();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 2);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"MEMBER_NAME"_s), u"경로우대"_s);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"USE_DATE_TO"_s), u"2026-12-31"_s) << "the holder's, not the register's";
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"2"_s);
    EXPECT_EQ(screen->edt_member_no->text(), u"9000000001"_s);
    EXPECT_EQ(screen->edt_apply_weekday->text(), u"0111110"_s);
    EXPECT_EQ(screen->med_apply_mmdd->text(), u"05-05"_s);
    EXPECT_EQ(screen->cmb_qty_accept_yn->currentText(), u"N : 미사용"_s);
    EXPECT_EQ(screen->cmb_gender_code->currentText(), u"3"_s);
    EXPECT_EQ(screen->lbl_gender_name->text(), u"전체"_s);
    EXPECT_TRUE(screen->edt_once_use_qty->isEnabled());
    EXPECT_FALSE(screen->bbtCopy->isEnabled());
    EXPECT_FALSE(screen->bbtCreate->isEnabled());
}

// A new row starts from the proposals; saved for a list of outlets, it is written for each of
// them, each call by itself: a failure on the second outlet leaves the first saved.
TEST_P(JEI020, NewRowForAnOutletListIsSavedOutletByOutlet) {
    search();
    screen->bbtAdd->click();
    EXPECT_EQ(screen->edt_apply_weekday->text(), u"1111111"_s);
    EXPECT_EQ(screen->edt_once_use_qty->text(), u"-1"_s);
    EXPECT_EQ(screen->edt_limit_age->text(), u"0"_s);
    EXPECT_EQ(screen->lbl_member_group_name->text(), u"비회원"_s);
    EXPECT_EQ(screen->lbl_guest_type_name->text(), u"비회원우대"_s);
    EXPECT_EQ(screen->cmb_gender_code->currentText(), u"3"_s);
    EXPECT_EQ(screen->cmb_use_yn->currentText(), u"Y : 사용"_s);
    EXPECT_FALSE(screen->edt_once_use_qty->isEnabled()) << "the POS counts the quantity";

    // The list takes the place of the outlet field, which keeps what was typed in it.
    screen->edt_upjang_code->setText(u"9999"_s);
    answerDialogs({u"3001"_s, u"5001"_s}, u"장애인"_s);
    screen->bbtCopy->click();
    EXPECT_EQ(screen->outletList(), (QStringList{u"5001"_s, u"3001"_s}));
    EXPECT_EQ(screen->lbl_upjang_name->text(), u"목록선택"_s);
    EXPECT_FALSE(screen->edt_upjang_code->isEnabled());
    EXPECT_EQ(screen->edt_upjang_code->text(), u"9999"_s);
    screen->bbtCreate->click();
    EXPECT_EQ(screen->edt_member_no->text(), u"9000000002"_s);
    EXPECT_EQ(screen->lbl_member_name->text(), u"장애인우대"_s);
    screen->edt_dc_rate->setText(u"40"_s);

    // The restaurant is removed while the row is being entered: its call, the second, fails; the
    // lift's row, written before it, stays.
    exec(u"UPDATE JA010MS SET UPJANG_CODE = '3009' WHERE UPJANG_CODE = '3001'"_s);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"영업장 [3001] 이(가) 없습니다."_s);
    EXPECT_EQ(stored(), QStringList{u"5001|9000000002|1111111|3|99|201|40|-1|E001"_s});
    EXPECT_EQ(screen->outletList().size(), 2) << "the entry stays for another try";

    exec(u"UPDATE JA010MS SET UPJANG_CODE = '3001' WHERE UPJANG_CODE = '3009'"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(stored(), (QStringList{u"3001|9000000002|1111111|3|99|201|40|-1|E001"_s,
                                     u"5001|9000000002|1111111|3|99|201|40|-1|E001"_s}));
    EXPECT_TRUE(screen->outletList().isEmpty()) << "back in search mode without a list";
    EXPECT_TRUE(screen->edt_upjang_code->isEnabled());
}

// For one outlet only the outlet is checked before the question; whatever else is missing the
// procedure refuses after it, in the save-failure box. A list is checked in full before the
// question, as its outlets are saved one by one. A delete asks before anything is checked.
// Nothing refused is written.
TEST_P(JEI020, MissingValuesAreRefusedWhereTheFlowChecksThem) {
    search();
    screen->bbtAdd->click();
    DatabaseSnapshot before(db());
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: [영업장 코드] 는 필수 입력 항목입니다."_s});

    const struct {
        QLineEdit* field;
        const char* listMessage;       // the screen's, before the question
        const char* procedureMessage;  // the procedure's, after it
    } cases[] = {
        {screen->edt_member_no, "[우대구분] 은 필수 입력 항목입니다.", "[우대구분] 는 필수 입력 항목입니다."},
        {screen->edt_apply_weekday, "[적용요일] 는 필수 입력 항목입니다.", "[적용요일] 는 필수 입력 항목입니다."},
        {screen->edt_member_group_code, "[회원구분] 는 필수 입력 항목입니다.", "[회원구분] 는 필수 입력 항목입니다."},
        {screen->edt_guest_type, "[시설구분] 는 필수 입력 항목입니다.", "[시설구분] 는 필수 입력 항목입니다."},
        {screen->edt_once_use_qty, "[일회사용횟수] 는 필수 입력 항목입니다.\r기본값은 -1 입니다.",
         "[일회사용횟수] 는 필수 입력 항목입니다."},
        {screen->edt_daily_use_qty, "[일  사용횟수] 는 필수 입력 항목입니다.\r기본값은 -1 입니다.",
         "[일  사용횟수] 는 필수 입력 항목입니다."},
    };
    screen->edt_upjang_code->setText(u"3001"_s);
    screen->edt_member_no->setText(u"9000000002"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listMessage);
        const QString kept = c.field->text();
        c.field->clear();
        messages.clear();
        messages.answer({true});
        screen->bbtSave->click();
        const QString refusal = QString::fromUtf8(c.procedureMessage);
        EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"error: "_s + kSaveFailed + refusal,
                                               u"error: "_s + refusal}))
            << "the error travels on to the application's box";
        c.field->setText(kept);
    }

    answerDialogs({u"3001"_s, u"5001"_s}, u"장애인"_s);
    screen->bbtCopy->click();
    ASSERT_EQ(screen->outletList().size(), 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listMessage);
        const QString kept = c.field->text();
        c.field->clear();
        messages.clear();
        screen->bbtSave->click();
        EXPECT_EQ(messages.log(), QStringList{u"info: "_s + QString::fromUtf8(c.listMessage)});
        c.field->setText(kept);
    }

    search();
    screen->bbtAdd->click();
    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s,
                                           u"error: 자료를 정상적으로 삭제하지 못했습니다.[영업장 코드] 는 필수 입력 항목입니다."_s,
                                           u"error: [영업장 코드] 는 필수 입력 항목입니다."_s}));
    EXPECT_EQ(before.changes().report(), QString());
}

TEST_P(JEI020, PanelKeysFollowTheEntryRules) {
    search();
    screen->bbtAdd->click();
    // Quantities not applied: the counts are typed, and an emptied count comes back as -1.
    screen->cmb_qty_accept_yn->setCurrentIndex(1);
    QTest::keyClick(screen->cmb_qty_accept_yn, Qt::Key_Return);
    EXPECT_TRUE(screen->edt_daily_use_qty->isEnabled());
    screen->edt_daily_use_qty->clear();
    QTest::keyClick(screen->edt_daily_use_qty, Qt::Key_Return);
    EXPECT_EQ(messages.infos(), QStringList{u"필수 입력 항목입니다."_s});
    EXPECT_EQ(screen->edt_daily_use_qty->text(), u"-1"_s);

    // The weekday panel: "전   체" gives every day whatever the days show; else day by day.
    QTest::keyClick(screen->edt_apply_weekday, Qt::Key_Return);
    EXPECT_EQ(screen->pnlWeekday->height(), 150);
    EXPECT_TRUE(screen->chkWeekAll->isChecked());
    screen->chkWeekdays[0]->setChecked(false);
    screen->bbtWeekdayOK->click();
    EXPECT_EQ(screen->edt_apply_weekday->text(), u"1111111"_s);
    QTest::keyClick(screen->edt_apply_weekday, Qt::Key_Return);
    screen->chkWeekAll->setChecked(false);
    for (int day : {0, 6}) screen->chkWeekdays[day]->setChecked(false);
    screen->bbtWeekdayOK->click();
    EXPECT_EQ(screen->edt_apply_weekday->text(), u"0111110"_s);
    EXPECT_EQ(screen->pnlWeekday->height(), 30);
}

// The number window keeps the "9" numbers of the register: it adds them (the procedure draws
// the number, and gives a new number a card holder when the member module has none, so that its
// discounts can be listed), changes their names and end dates, and deletes them, and keeps a
// number that a discount still uses. The holders of existing numbers are never changed or deleted.
TEST_P(JEI020, NumberWindowKeepsTheNonMemberNumbers) {
    exec(u"UPDATE BB010MS SET MEMBER_NAME = '박지훈' WHERE MEMBER_NO = '9000000001'"_s);
    std::unique_ptr<TfrmJEH020> window(createForm<TfrmJEH020>());
    window->bbtSearch->click();
    EXPECT_EQ(listedCodes(window.get()), (QStringList{u"9000000001"_s, u"9000000002"_s}));
    window->bbtAdd->click();
    type(window->rgrGrid, 2, u"MEMBER_NAME"_s, u"국가유공자"_s);
    type(window->rgrGrid, 2, u"USE_DATE_TO"_s, u"20281231"_s);
    type(window->rgrGrid, 0, u"USE_DATE_TO"_s, u"20281130"_s);
    type(window->rgrGrid, 1, u"MEMBER_NAME"_s, u"장애인우대(복지카드)"_s);
    messages.answer({true});
    DatabaseSnapshot before(db(), DatabaseSnapshot::defaultMasked() << u"U_SYS_DATE"_s);
    window->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    EXPECT_EQ(before.changes().report(),
              u"~ BA040MS [MEMBER_NO=9000000001] USE_DATE_TO: '20271231' -> '20281130'; U_EMP_NO: NULL -> 'E001'; "
              "U_IP: NULL -> '10.1.2.3'; U_SYS_DATE: NULL -> *\n"
              "~ BA040MS [MEMBER_NO=9000000002] MEMBER_NAME: '장애인우대' -> '장애인우대(복지카드)'; U_EMP_NO: NULL -> 'E001'; "
              "U_IP: NULL -> '10.1.2.3'; U_SYS_DATE: NULL -> *\n"
              "+ BA040MS [MEMBER_NO=9000000003] MEMBER_NO='9000000003', MEMBER_NAME='국가유공자', USE_DATE_FROM='20260302', USE_DATE_TO='20281231', "
              "U_EMP_NO='E001', U_IP='10.1.2.3', U_SYS_DATE=*\n"
              "+ BB010MS [MEMBER_NO=9000000003] MEMBER_NO='9000000003', MEMBER_NAME='국가유공자', USE_DATE_FROM='20260302', USE_DATE_TO='20281231'"_s);

    window->bbtCancel->click();
    window->bbtSearch->click();
    window->rgrGrid->setCurrentRow(0);
    messages.clear();
    messages.answer({true, true});
    window->bbtDelete->click();
    window->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"비회원 할인에 등록된 우대번호는 삭제할 수 없습니다: 9000000001"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM BA040MS"_s), QStringList{u"3"_s});

    window->bbtCancel->click();
    window->bbtSearch->click();
    window->rgrGrid->setCurrentRow(2);
    messages.clear();
    messages.answer({true, true});
    DatabaseSnapshot beforeDelete(db());
    window->bbtDelete->click();
    window->bbtSave->click();
    EXPECT_EQ(beforeDelete.changes().summary(), u"BA040MS -1"_s) << "the holder stays";
}

// Every outlet in use is offered in the band of its type, also beyond the band's first rows.
// The picker's 126 boxes: a band offers as many outlets as it has boxes (14 for the hotels).
TEST_P(JEI020, OutletPickerOffersTheOutletsItsBandsHold) {
    for (int i = 2; i <= 16; ++i)
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES ('10%1', '객실%1', '10', 'Y')"_s
                 .arg(i, 2, 10, QLatin1Char('0')));
    std::unique_ptr<TfrmJZH009> picker(createForm<TfrmJZH009>());
    QStringList offered;
    for (const QCheckBox* box : picker->CheckBoxes)
        if (box->isEnabled()) offered.append(box->text());
    EXPECT_EQ(picker->CheckBoxes.size(), 126);
    EXPECT_EQ(offered.size(), 16) << "14 of the 16 hotel outlets, the restaurant and the lift; 3002 is not in use";
    EXPECT_EQ(offered.first(), u"1001(호텔 프런트)"_s);
    EXPECT_TRUE(offered.contains(u"1014(객실14)"_s));
    EXPECT_FALSE(offered.contains(u"1015(객실15)"_s));

    guard([&] { picker->bbtOKClick(picker->bbtOK); });
    EXPECT_EQ(messages.infos(), QStringList{u"선택하신 영업장이 없습니다."_s});
    picker->CheckBoxes.first()->setChecked(true);
    guard([&] { picker->bbtCloseClick(picker->bbtClose); });
    EXPECT_TRUE(picker->Outlets.isEmpty());
    EXPECT_EQ(messages.infos().last(), u"종료버튼은 선택된 영업장의 목록을 저장하지 않습니다."_s);
}

// The discount buttons of an outlet in their order, compared as text; only the order is saved.
TEST_P(JEI020, ButtonOrderWindowSortsAsTextAndSavesTheOrder) {
    std::unique_ptr<TfrmJEH021> window(createForm<TfrmJEH021>());
    window->Outlet = u"3001"_s;
    window->show();
    EXPECT_EQ(listedCodes(window.get(), "rgrGrid", 1), (QStringList{u"9000000002"_s, u"9000000001"_s}))
        << "\"10\" comes before \"9\"";
    type(window->rgrGrid, 1, u"CARD_COMPANY_CODE"_s, u"1"_s);
    window->rgrGrid->setCurrentRow(0);
    messages.answer({true});
    window->bbtSave->click();
    EXPECT_EQ(rows(u"SELECT MEMBER_NO, CARD_COMPANY_CODE FROM JC020MS WHERE UPJANG_CODE = '3001' ORDER BY 1"_s),
              (QStringList{u"9000000001|1"_s, u"9000000002|10"_s}));
    window->hide();

    window->Outlet.clear();
    window->show();
    EXPECT_EQ(window->rgrGrid->rowCount(), 0);
}

KAVO_DB_TEST_SUITE(JEI020);
