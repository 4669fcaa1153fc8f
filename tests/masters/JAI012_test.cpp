#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/LookupState.h"
#include "framework/Modal.h"
#include "framework/ShellEvents.h"
#include "framework/StatusPanels.h"
#include "framework/ZZH000.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "masters/JAH012.h"
#include "masters/JAI012.h"
#include "tests/support/OtherWorkstation.h"
#include "tests/support/ProcedureSpy.h"
#include "tests/support/QueryRows.h"
#include "tests/support/DatabaseDiff.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kSaveQuestion = u"자료를 저장 하시겠습니까?"_s;
const QString kSaved = u"자료를 정상적으로 저장했습니다."_s;
const QString kNotSaved = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// The first column of every row of a grid.
QStringList column(const DataGrid* grid, int c = 0) {
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) out.append(grid->cellText(r, c));
    return out;
}

// Stands in for every modal window opened while it lives: shows it, records its list, then does
// what `act` says (by default closes it without a choice).
class WindowStandIn {
public:
    WindowStandIn() {
        Modal::setExecHook([this](QDialog* dialog) {
            dialog->show();
            ++opened;
            windowName = dialog->objectName();
            if (auto* grid = dialog->findChild<DataGrid*>(u"rgrGrid"_s)) {
                listed = column(grid);
                titles = {grid->columnTitle(0), grid->columnTitle(1)};
            }
            if (act)
                act(dialog);
            else if (auto* window = qobject_cast<TfrmZZH000*>(dialog))
                guard([&] { window->bbtCloseClick(window->bbtClose); });
            else
                dialog->close();
            return dialog->result();
        });
    }
    ~WindowStandIn() { Modal::setExecHook({}); }

    int opened = 0;
    QString windowName;
    QStringList listed;
    QStringList titles;
    std::function<void(QDialog*)> act;
};

// The main window, as far as a screen talks to it.
class MainWindowStandIn : public QWidget {
public:
    MainWindowStandIn() { setApplicationMainWindow(this); }
    ~MainWindowStandIn() override { setApplicationMainWindow(nullptr); }
    QStringList received;

protected:
    bool event(QEvent* e) override {
        if (e->type() == ShellEvent::RemoveProgramTab)
            received.append(u"remove "_s + static_cast<RemoveProgramTabEvent*>(e)->programId);
        else if (e->type() == ShellEvent::OpenProgram) {
            auto* open = static_cast<OpenProgramEvent*>(e);
            received.append(u"open "_s + open->programId + u' ' + open->caption);
        } else
            return QWidget::event(e);
        return true;
    }
};

class OutletMaster : public DbTest {
protected:
    void SetUpDb() override {
        userId = u"U001"_s;
        localIP = u"10.0.0.7"_s;
        Clock::setFixed(QDateTime(QDate(2026, 11, 15), QTime(10, 0)));
        helpFound = false;
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('U001', 'KAVO_J', '30'), "
             "('U001', 'KAVO_J', '50'), ('U001', 'OTHER', '10')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('J0003', ' ', '영업장구분'), "
             "('J0003', '10', '호텔'), ('J0003', '30', '식음'), ('J0003', '50', '스포츠'), "
             "('Z0016', ' ', '결재구분'), ('Z0016', '110', '현금'), ('Z0016', '120', '신용카드'), "
             "('Z0006', ' ', '우대구분'), ('Z0006', '110', '회원'), ('Z0006', '200', '임직원'), ('Z0006', '300', '단체'), "
             "('I0002', ' ', '시작화면'), ('I0002', '01', '메뉴화면'), "
             "('S0002', ' ', '경영집계1'), ('S0002', '01', '호텔'), ('J0011', ' ', '영업집계1'), ('J0011', '01', '호텔사업부'), "
             "('J0092', ' ', '부문집계'), ('J0092', '02', '식음'), ('J0091', ' ', '세부집계'), ('J0091', '0201', '레스토랑'), "
             "('S0008', ' ', 'Division'), ('S0008', '10', '호텔 디비전'), ('S0008', '20', '골프 디비전')"_s);
        exec(u"INSERT INTO QA160MS_DATE (DEPT_CODE, DEPT_NAME, BGN_DATE, END_DATE) VALUES "
             "('0034', '노르벤 FB', '2005-01-01', '9999-12-31'), ('0099', '기획팀', '2000-01-01', '2020-12-31')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_SHORT_NAME, UPJANG_TYPE, DEPT_CODE2, USE_YN,"
             " DIRECT_MANAGE_YN, REMARKS, MIS_UPJANG_GUBUN1, MIS_SUB_BUDGET_YN, MIS_DISPLAY_SEQ, SAUP_CODE1) VALUES "
             "('1001', '호텔 프런트', '프런트', '10', NULL, 'Y', 'Y', NULL, NULL, NULL, NULL, NULL), "
             "('3001', '노르벤 레스토랑', '노르벤', '30', '0034', 'Y', 'N', '비고', '01', 'Y', 5, '01'), "
             "('3002', '라운지 바', '라운지바', '30', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
             "('3006', '카페테리아', '카페', '30', NULL, 'Y', 'Y', NULL, NULL, NULL, NULL, NULL), "
             "('5001', '리프트 매표소', '리프트', '50', NULL, 'Y', 'Y', NULL, NULL, NULL, NULL, NULL)"_s);
        exec(u"INSERT INTO JA011MS (UPJANG_CODE, DEPT_ITEM1, DEPT_ITEM2) VALUES ('3001', '02', '0201')"_s);
        exec(u"INSERT INTO SX030MS (UPJANG_CODE, DIVISION, ADJUST_YN) VALUES ('3001', '10', 'Y')"_s);
        exec(u"INSERT INTO ZX040MS (SEQ_GROUP, SEQ_NO) VALUES ('30', '3006'), ('50', '5001')"_s);
        exec(u"INSERT INTO JA010DT (UPJANG_CODE, POS_NO, POS_IP, FIRST_FORM_CODE, CLOSE_YN, CARD_TID) VALUES "
             "('3001', '01', '10.1.1.1', '01', 'Y', 'T3001'), ('3001', '02', '10.1.1.2', NULL, 'N', NULL), "
             "('3006', '01', '10.3.6.1', '01', 'Y', 'T3006'), ('3006', '02', '10.3.6.2', '01', 'N', NULL), "
             "('3006', '03', '10.3.6.3', NULL, 'Y', NULL)"_s);
        exec(u"INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO, DISPLAY_SEQ) VALUES "
             "('3001', '01', '3002', '01', '01'), ('3001', '02', '3002', '02', '01'), ('3001', '02', '3006', '02', '02')"_s);
        exec(u"INSERT INTO JA030MS (UPJANG_CODE, PAY_CODE, DISPLAY_SEQ) VALUES ('3001', '120', 1), "
             "('3006', '110', 1), ('3006', '120', 2)"_s);
        exec(u"INSERT INTO JC010MS (UPJANG_CODE, GUEST_TYPE, MENU_ITEM1, MENU_ITEM2, DC_RATE, ONCE_USE_QTY,"
             " DAILY_USE_QTY, YEARLY_USE_QTY) VALUES ('3001', '110', '1', '1', 10, 0, 0, 0), "
             "('3001', '200', '1', '2', 30, 0, 0, 0), ('3001', '300', '2', '1', 5, 0, 0, 0), "
             "('3006', '110', '1', '1', 10, 0, 0, 0), ('3006', '200', '1', '1', 30, 1, 3, 0), "
             "('3006', '300', '1', '2', 5, 0, 0, 0)"_s);
        screen.reset(createForm<TfrmJAI012>());
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    void search(const QString& code) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_search_upjang_code->setText(code);
        screen->bbtSearch->click();
    }
    // Clicks a button of the screen with the question answered Yes.
    void clickAnsweringYes(QPushButton* button) {
        messages.clear();
        messages.answer({true});
        button->click();
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJAI012> screen;
};

}  // namespace

TEST_P(OutletMaster, SearchShowsTheOutletWithItsNamesListsAndStandardOutlets) {
    search(u"3001"_s);
    TfrmJAI012& s = *screen;
    EXPECT_EQ(s.edt_upjang_code1->text(), u"3001"_s);
    EXPECT_EQ(s.edt_upjang_name1->text(), u"노르벤 레스토랑"_s);
    EXPECT_EQ(s.edt_upjang_short_name->text(), u"노르벤"_s);
    EXPECT_EQ(s.lbl_upjang_type_name->text(), u"식음"_s);
    EXPECT_EQ(s.lbl_dept_name2->text(), u"노르벤 FB"_s);
    EXPECT_EQ(s.cmb_use_yn->currentText(), u"Y : 사용"_s);
    EXPECT_EQ(s.cmb_direct_manage_yn->currentText(), u"N : 임대영업장"_s);
    EXPECT_EQ(s.wlbDailyReportPart1->text(), u"호텔"_s);
    EXPECT_EQ(s.edtSubBudgetYn->text(), u"Y"_s);
    EXPECT_EQ(s.wlbSaup1->text(), u"호텔사업부"_s);
    EXPECT_EQ(s.wlbBumun1->text(), u"식음"_s);
    EXPECT_EQ(s.wlbBumun2->text(), u"레스토랑"_s);
    EXPECT_EQ(s.edtBumun3->text() + s.wlbBumun3->text(), u"10호텔 디비전"_s);
    // Type 30 presets the three standard outlets.
    for (const auto& [edit, label] : {std::pair{s.edt_upjang_code2, s.lbl_Upjang_name2},
                                      std::pair{s.edt_upjang_code4, s.lbl_Upjang_name4},
                                      std::pair{s.edt_upjang_code5, s.lbl_Upjang_name5}})
        EXPECT_EQ(edit->text() + label->text(), u"3006카페테리아"_s);

    EXPECT_EQ(column(s.rgrGrid2, 1), (QStringList{u"01"_s, u"02"_s}));
    EXPECT_EQ(column(s.rgrGrid2, 2), (QStringList{u"메뉴화면"_s, QString()}));
    EXPECT_EQ(column(s.rgrGrid3), QStringList{u"3002"_s});
    EXPECT_EQ(column(s.rgrGrid4, 1), QStringList{u"신용카드"_s});
    // Only the rates that hold for every season and day class.
    EXPECT_EQ(column(s.rgrGrid5), QStringList{u"110"_s});
    EXPECT_EQ(s.rgrGrid5->cellText(0, 1) + u'/' + s.rgrGrid5->cellText(0, 2), u"회원/10"_s);

    // Another POS row lists its own multi-outlet rows.
    s.rgrGrid2->setCurrentRow(1);
    s.rgrGrid2RowChange();
    EXPECT_EQ(column(s.rgrGrid3), (QStringList{u"3002"_s, u"3006"_s}));
    EXPECT_TRUE(s.bbtInputReg1->isEnabled());
    EXPECT_FALSE(s.edt_search_upjang_code->isEnabled());
}

// Any outlet is shown, whatever the user's team types (type 10 is the user's only in another
// project); an outlet not found, or no code, leaves everything empty, says so in the status line
// and keeps the buttons usable.
TEST_P(OutletMaster, SearchShowsAnyOutletOfTheCode) {
    const struct {
        const char* code;
        const char* shown;
        const char* useYn;
    } cases[] = {
        {"1001", "1001", "Y : 사용"},
        {"9999", "", "Y : 사용"},
        {"", "", "Y : 사용"},
        {"3002", "3002", "N : 미사용"},     // no USE_YN: not in use
        {"5001", "5001", "Y : 사용"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        search(QString::fromUtf8(c.code));
        EXPECT_EQ(screen->edt_upjang_code1->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(screen->cmb_use_yn->currentText(), QString::fromUtf8(c.useYn));
        if (!*c.shown) {
            EXPECT_TRUE(screen->edt_upjang_name1->text().isEmpty());
            for (const DataGrid* grid : {screen->rgrGrid2, screen->rgrGrid3, screen->rgrGrid4, screen->rgrGrid5})
                EXPECT_EQ(grid->rowCount(), 0);
            EXPECT_EQ(screen->stbMessage->text(1), u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
        }
        EXPECT_TRUE(screen->bbtAdd->isEnabled());
        EXPECT_TRUE(screen->bbtInputReg2->isEnabled());
    }
}

// An outlet of a type outside the user's team codes is found, changed and saved like any other.
TEST_P(OutletMaster, OutletOfAnotherTypeIsChangedAndSaved) {
    exec(u"INSERT INTO ZX040MS (SEQ_GROUP, SEQ_NO) VALUES ('10', '1001')"_s);
    search(u"1001"_s);
    screen->edt_upjang_name1->setText(u"호텔 로비"_s);
    clickAnsweringYes(screen->bbtInputReg1);
    EXPECT_EQ(messages.infos(), QStringList{kSaved});
    EXPECT_EQ(queryRows(u"SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = '1001'"_s), QStringList{u"호텔 로비"_s});
    EXPECT_EQ(screen->edt_upjang_code1->text(), u"1001"_s);
    EXPECT_EQ(screen->edt_upjang_name1->text(), u"호텔 로비"_s);
}

// The outlet look-ups list the outlets the user may see; the summary outlet's SQL look-up lists
// every outlet in use.
TEST_P(OutletMaster, OutletLookUpsListWhatTheyMay) {
    WindowStandIn window;
    screen->bbt_Upjang->click();
    EXPECT_EQ(window.windowName, u"frmJZH001"_s);
    EXPECT_EQ(window.listed, (QStringList{u"3001"_s, u"3002"_s, u"3006"_s, u"5001"_s}));

    // Enter on a code the user may not see opens the window instead of naming it.
    screen->edt_search_upjang_code->setText(u"1001"_s);
    QTest::keyClick(screen->edt_search_upjang_code, Qt::Key_Return);
    EXPECT_EQ(window.opened, 2);
    EXPECT_TRUE(screen->lbl_search_upjang_name->text().isEmpty());
    screen->edt_search_upjang_code->setText(u"3006"_s);
    QTest::keyClick(screen->edt_search_upjang_code, Qt::Key_Return);
    EXPECT_EQ(window.opened, 2);
    EXPECT_EQ(screen->lbl_search_upjang_name->text(), u"카페테리아"_s);
    QTest::keyClick(screen->edt_search_upjang_code, Qt::Key_Tab);
    EXPECT_EQ(screen->lbl_search_upjang_name->text(), u"카페테리아"_s);  // moving on keeps the name
    QTest::keyClick(screen->edt_search_upjang_code, Qt::Key_Backspace);
    EXPECT_TRUE(screen->lbl_search_upjang_name->text().isEmpty());      // typing clears it

    search(u"3001"_s);
    screen->findChild<QPushButton*>(u"bbtSumUpjangCode"_s)->click();
    EXPECT_EQ(window.windowName, u"frmJAH012"_s);
    EXPECT_EQ(window.titles, (QStringList{u"코 드"_s, u"코 드 명"_s}));
    EXPECT_EQ(window.listed, (QStringList{u"1001"_s, u"3001"_s, u"3006"_s, u"5001"_s}));
}

// The SQL look-ups of the code fields: a choice fills code and name; closing without one keeps
// what was shown.
TEST_P(OutletMaster, CodeFieldLookUpsFillCodeAndName) {
    search(u"3001"_s);
    const struct {
        const char* button;
        QLineEdit* edit;
        QLabel* label;
        QStringList listed;
        int choose;  // row; -1: closed
        const char* result;
    } cases[] = {
        {"bbt_dept_code3", screen->edt_dept_code3, screen->lbl_dept_name3, {u"0034"_s}, 0, "0034노르벤 FB"},
        {"bbtBumun3", screen->edtBumun3, screen->wlbBumun3, {u"10"_s, u"20"_s}, 1, "20골프 디비전"},
        {"bbt_upjang_type", screen->edt_upjang_type, screen->lbl_upjang_type_name, {u"10"_s, u"30"_s, u"50"_s}, -1, "30식음"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        WindowStandIn window;
        if (c.choose >= 0)
            window.act = [&c](QDialog* dialog) {
                auto* lookup = static_cast<TfrmJAH012*>(dialog);
                lookup->rgrGrid->setCurrentRow(c.choose);
                lookup->rgrGridDblClick();
            };
        screen->findChild<QPushButton*>(QLatin1String(c.button))->click();
        EXPECT_EQ(window.listed, c.listed);
        EXPECT_EQ(c.edit->text() + c.label->text(), QString::fromUtf8(c.result));
    }
}

TEST_P(OutletMaster, TypePresetsTheStandardOutlets) {
    search(u"5001"_s);
    const struct {
        const char* type;
        const char* standard;
    } cases[] = {{"30", "3006카페테리아"}, {"50", "5069약국"}, {"70", "5069약국"}, {"10", "1002가족호텔"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        screen->edt_upjang_type->setText(QString::fromUtf8(c.type));
        EXPECT_EQ(screen->edt_upjang_code2->text() + screen->lbl_Upjang_name2->text(), QString::fromUtf8(c.standard));
        EXPECT_EQ(screen->edt_upjang_code4->text() + screen->lbl_Upjang_name4->text(), QString::fromUtf8(c.standard));
        EXPECT_EQ(screen->edt_upjang_code5->text() + screen->lbl_Upjang_name5->text(), QString::fromUtf8(c.standard));
    }
}

// 신규 empties the lists, the standard outlets and the outlet's identity, departments and
// summaries; the budget flag, the sales summary codes and the two combos keep the outlet shown
// before, and a new outlet saved from there takes them along. The procedure numbers it from the
// type's sequence and the screen then shows it.
TEST_P(OutletMaster, InsertNumbersTheOutletAndShowsIt) {
    search(u"3001"_s);
    screen->bbtAdd->click();
    TfrmJAI012& s = *screen;
    for (QLineEdit* edit : {s.edt_upjang_code1, s.edt_upjang_name1, s.edt_upjang_short_name, s.edt_upjang_type,
                            s.edt_dept_code2, s.edtBumun1, s.edtBumun3, s.edtDailyReportPart1, s.edtSumUpjangCode,
                            s.edt_upjang_code2, s.edt_upjang_code4, s.edt_upjang_code5})
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    for (QLabel* label : {s.lbl_dept_name2, s.lbl_upjang_type_name, s.wlbBumun1, s.wlbDailyReportPart1, s.lbl_Upjang_name2})
        EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
    EXPECT_EQ(s.edtSubBudgetYn->text(), u"Y"_s);
    EXPECT_EQ(s.edtSaup1->text() + s.wlbSaup1->text(), u"01호텔사업부"_s);
    EXPECT_EQ(s.cmb_use_yn->currentText(), u"Y : 사용"_s);
    EXPECT_EQ(s.cmb_direct_manage_yn->currentText(), u"N : 임대영업장"_s);
    for (const DataGrid* grid : {s.rgrGrid2, s.rgrGrid3, s.rgrGrid4, s.rgrGrid5}) EXPECT_EQ(grid->rowCount(), 0);

    s.edt_upjang_name1->setText(u"신규 카페"_s);
    s.edtExit(s.edt_upjang_name1);
    s.edt_upjang_type->setText(u"30"_s);
    s.edtBumun3->setText(u"20"_s);
    clickAnsweringYes(s.bbtInputReg1);

    EXPECT_EQ(messages.questions(), QStringList{kSaveQuestion});
    EXPECT_EQ(messages.infos(), QStringList{kSaved});
    EXPECT_EQ(s.edt_search_upjang_code->text() + s.lbl_search_upjang_name->text(), u"3007신규 카페"_s);
    EXPECT_EQ(s.edt_upjang_code1->text(), u"3007"_s);
    EXPECT_EQ(s.edt_upjang_short_name->text(), u"신규 카페"_s);
    EXPECT_EQ(queryRows(u"SELECT UPJANG_TYPE, USE_YN, DIRECT_MANAGE_YN, SAUP_CODE1, MIS_SUB_BUDGET_YN, U_EMP_NO, U_IP"
                        " FROM JA010MS WHERE UPJANG_CODE = '3007'"_s),
              QStringList{u"30|Y|N|01|Y|U001|10.0.0.7"_s});
    EXPECT_EQ(queryRows(u"SELECT SEQ_NO FROM ZX040MS WHERE SEQ_GROUP = '30'"_s), QStringList{u"3007"_s});
    EXPECT_EQ(queryRows(u"SELECT DIVISION, ADJUST_YN FROM SX030MS WHERE UPJANG_CODE = '3007'"_s), QStringList{u"20|Y"_s});
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JA011MS WHERE UPJANG_CODE = '3007'"_s), QStringList{u"1"_s});
}

// A new outlet is shown by the code its save gave it, even when another workstation numbered an
// outlet of the type right after it, so that the type's sequence names that other outlet.
TEST_P(OutletMaster, InsertShowsTheOutletItSavedWhenTheSequenceMovedOn) {
    const ProcedureSwap numberedMeanwhile(u"PR_JAI012_01"_s, [save = ProcedureRegistry::find(u"PR_JAI012_01"_s)->body](ProcContext& p) {
        save(p);
        p.exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES ('3008', '옆 창구의 카페', '30', 'Y')"_s);
        p.exec(u"UPDATE ZX040MS SET SEQ_NO = '3008' WHERE SEQ_GROUP = '30'"_s);
    });
    screen.reset(createForm<TfrmJAI012>());  // a screen takes the procedure's body when it is made
    search(u"3001"_s);
    screen->bbtAdd->click();
    screen->edt_upjang_name1->setText(u"신규 카페"_s);
    screen->edt_upjang_type->setText(u"30"_s);
    clickAnsweringYes(screen->bbtInputReg1);
    EXPECT_EQ(messages.infos(), QStringList{kSaved});
    EXPECT_EQ(screen->edt_search_upjang_code->text() + screen->lbl_search_upjang_name->text(), u"3007신규 카페"_s);
    EXPECT_EQ(screen->edt_upjang_code1->text() + screen->edt_upjang_name1->text(), u"3007신규 카페"_s);
}

// 취소 clears as 신규 does; a search then finds the outlet, or, for a code without a row,
// leaves every field empty, those that 취소 kept included.
TEST_P(OutletMaster, CancelKeepsWhatANewOutletTakesOverUntilTheNextSearch) {
    search(u"3001"_s);
    screen->bbtCancel->click();
    EXPECT_TRUE(screen->edt_upjang_code1->text().isEmpty());
    EXPECT_TRUE(screen->edtBumun1->text().isEmpty());
    EXPECT_EQ(screen->edtSaup1->text(), u"01"_s);
    EXPECT_EQ(screen->edtSubBudgetYn->text(), u"Y"_s);
    EXPECT_EQ(screen->cmb_direct_manage_yn->currentText(), u"N : 임대영업장"_s);

    screen->edt_search_upjang_code->setText(u"9999"_s);
    screen->bbtSearch->click();
    for (QWidget* field : std::initializer_list<QWidget*>{screen->edtSaup1, screen->wlbSaup1, screen->edtSubBudgetYn,
                                                          screen->edt_upjang_code1, screen->wlbBumun2})
        EXPECT_TRUE(field->property("text").toString().isEmpty()) << field->objectName().toStdString();
    EXPECT_TRUE(screen->bbtAdd->isEnabled());
}

// The numbering inside the procedure: the code after the sequence's last, passing over codes
// already taken, seeded from the codes of the type's digit when the type has no sequence yet.
TEST_P(OutletMaster, InsertNumberingInTheProcedure) {
    exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('J0003', '60', '판촉')"_s);
    const struct {
        const char* name;
        const char* type;
        const char* sequence;  // nullptr: no sequence row
        const char* code;      // nullptr: refused
    } cases[] = {
        {"after the last", "30", "3006", "3007"},
        {"taken codes passed over", "30", "3000", "3003"},
        {"no sequence yet", "50", nullptr, "5002"},
        {"no sequence, no outlet of the digit", "60", nullptr, "6001"},
        {"thousand used up", "30", "3999", nullptr},
    };
    StoredProc save;
    save.setProcName(u"PR_JAI012_01"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString type = QString::fromUtf8(c.type);
        exec(u"DELETE FROM ZX040MS WHERE SEQ_GROUP = '"_s + type + u'\'');
        if (c.sequence)
            exec(u"INSERT INTO ZX040MS (SEQ_GROUP, SEQ_NO) VALUES ('"_s + type + u"', '"_s +
                 QString::fromUtf8(c.sequence) + u"')"_s);
        save.clearValues();
        save.setParam(u"pGUBUN"_s, u"I"_s);
        save.setParam(u"pUPJANG_TYPE"_s, type);
        save.setParam(u"pUPJANG_NAME"_s, u"새 영업장"_s);
        const QStringList before = queryRows(u"SELECT SEQ_GROUP, SEQ_NO FROM ZX040MS ORDER BY SEQ_GROUP"_s);
        if (!c.code) {
            try {
                save.execProc();
                ADD_FAILURE() << "not refused";
            } catch (const DbError& e) {
                EXPECT_TRUE(e.message().contains(u"남아 있지 않습니다"_s)) << e.message().toStdString();
            }
            EXPECT_EQ(queryRows(u"SELECT SEQ_GROUP, SEQ_NO FROM ZX040MS ORDER BY SEQ_GROUP"_s), before);
            continue;
        }
        save.execProc();
        EXPECT_EQ(save.param(u"pUPJANG_CODE"_s).toString(), QString::fromUtf8(c.code));
        EXPECT_EQ(queryRows(u"SELECT SEQ_NO FROM ZX040MS WHERE SEQ_GROUP = '"_s + type + u'\''),
                  QStringList{QString::fromUtf8(c.code)});
        exec(u"DELETE FROM JA010MS WHERE UPJANG_NAME = '새 영업장'"_s);
    }
}

// After an update the screen shows the outlet the type's sequence names (the newest of the
// type), not necessarily the one saved; the save stores the combos' first letters and keeps the
// columns the screen does not show.
TEST_P(OutletMaster, UpdateShowsTheNewestOutletOfTheType) {
    search(u"3001"_s);
    screen->edt_upjang_name1->setText(u"노르벤 그릴"_s);
    screen->cmb_use_yn->setCurrentIndex(1);
    screen->edtBumun3->setText(u"20"_s);
    clickAnsweringYes(screen->bbtInputReg1);
    EXPECT_EQ(messages.infos(), QStringList{kSaved});
    EXPECT_EQ(screen->edt_search_upjang_code->text() + screen->lbl_search_upjang_name->text(), u"3006카페테리아"_s);
    EXPECT_EQ(screen->edt_upjang_code1->text() + screen->edt_upjang_name1->text(), u"3006카페테리아"_s);
    EXPECT_EQ(column(screen->rgrGrid2, 1), (QStringList{u"01"_s, u"02"_s, u"03"_s}));
    EXPECT_EQ(queryRows(u"SELECT UPJANG_NAME, USE_YN, DIRECT_MANAGE_YN, REMARKS, MIS_DISPLAY_SEQ, U_EMP_NO, U_DATE"
                   " FROM JA010MS WHERE UPJANG_CODE = '3001'"_s),
              QStringList{u"노르벤 그릴|N|N|비고|5|U001|2026-11-15 10:00:00"_s});
    EXPECT_EQ(queryRows(u"SELECT DIVISION, ADJUST_YN FROM SX030MS WHERE UPJANG_CODE = '3001' ORDER BY DIVISION"_s),
              (QStringList{u"10|N"_s, u"20|Y"_s}));
    EXPECT_EQ(queryRows(u"SELECT SEQ_NO FROM ZX040MS WHERE SEQ_GROUP = '30'"_s), QStringList{u"3006"_s});

    // An outlet without USE_YN is saved as not in use unless the combo is changed.
    search(u"3002"_s);
    clickAnsweringYes(screen->bbtInputReg1);
    EXPECT_EQ(queryRows(u"SELECT USE_YN FROM JA010MS WHERE UPJANG_CODE = '3002'"_s), QStringList{u"N"_s});
    EXPECT_EQ(screen->edt_upjang_code1->text(), u"3006"_s);

    // A type without a sequence row names no outlet: the screen then shows none.
    search(u"5001"_s);
    exec(u"DELETE FROM ZX040MS WHERE SEQ_GROUP = '50'"_s);
    clickAnsweringYes(screen->bbtInputReg1);
    EXPECT_EQ(messages.infos(), QStringList{kSaved});
    EXPECT_TRUE(screen->edt_search_upjang_code->text().isEmpty());
    EXPECT_TRUE(screen->edt_upjang_code1->text().isEmpty());
}

// An outlet saved again keeps its summary row up to date; one without a summary row gets it only
// when a summary code is given, never an empty one.
TEST_P(OutletMaster, UpdateWritesASummaryRowOnlyWhenACodeIsGiven) {
    const QString summary = u"SELECT UPJANG_CODE, COALESCE(DEPT_ITEM1, '-'), COALESCE(DEPT_ITEM2, '-') FROM JA011MS ORDER BY UPJANG_CODE"_s;
    const struct {
        const char* outlet;
        const char* item1;
        const char* item2;
        QStringList rows;  // JA011MS afterwards
    } cases[] = {
        {"3006", "", "", {u"3001|02|0201"_s}},
        {"3001", "02", "", {u"3001|02|-"_s}},
        {"3006", "", "0201", {u"3001|02|-"_s, u"3006|-|0201"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outlet);
        search(QLatin1String(c.outlet));
        screen->edtBumun1->setText(QLatin1String(c.item1));
        screen->edtBumun2->setText(QLatin1String(c.item2));
        clickAnsweringYes(screen->bbtInputReg1);
        EXPECT_EQ(messages.infos(), QStringList{kSaved});
        EXPECT_EQ(queryRows(summary), c.rows);
    }
}

// The procedure refuses what it cannot store; nothing is written and the entries stay.
TEST_P(OutletMaster, RefusedSaveIsReportedAndWritesNothing) {
    const QStringList outlets = queryRows(u"SELECT * FROM JA010MS ORDER BY UPJANG_CODE"_s);
    const struct {
        const char* name;
        const char* outlet;  // "": a new outlet
        const char* type;
        const char* outletName;
        const char* message;
    } cases[] = {
        {"type of another digit", "3001", "50", "노르벤", "영업장코드 [3001] 와 업장구분 [50] 의 첫 자리가 같아야 합니다."},
        {"unknown type", "", "90", "새 영업장", "업장구분 [90] 은(는) 등록되지 않은 코드입니다."},
        {"no name", "", "30", "", "[영업장한글] 는 필수 입력 항목입니다."},
        {"no type", "", "", "새 영업장", "[업장구분] 는 필수 입력 항목입니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        search(QString::fromUtf8(c.outlet));
        screen->edt_upjang_type->setText(QString::fromUtf8(c.type));
        screen->edt_upjang_name1->setText(QString::fromUtf8(c.outletName));
        clickAnsweringYes(screen->bbtInputReg1);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(messages.errors(), (QStringList{kNotSaved + message, message}));
        EXPECT_TRUE(messages.infos().isEmpty());
        EXPECT_EQ(screen->edt_upjang_type->text(), QString::fromUtf8(c.type));
        EXPECT_EQ(queryRows(u"SELECT * FROM JA010MS ORDER BY UPJANG_CODE"_s), outlets);
        EXPECT_EQ(queryRows(u"SELECT SEQ_NO FROM ZX040MS WHERE SEQ_GROUP = '30'"_s), QStringList{u"3006"_s});
    }

    // No answers Yes: nothing happens.
    search(u"3001"_s);
    screen->edt_upjang_name1->setText(u"바뀐 이름"_s);
    messages.clear();
    messages.answer({false});
    screen->bbtInputReg1->click();
    EXPECT_EQ(messages.log(), QStringList{u"ask: "_s + kSaveQuestion});
    EXPECT_EQ(queryRows(u"SELECT * FROM JA010MS ORDER BY UPJANG_CODE"_s), outlets);
}

// Each copy gives the outlet the standard outlet's rows, and the screen shows them; a row of the
// outlet's whose key the standard lacks stays.
TEST_P(OutletMaster, CopiesGiveTheOutletTheStandardOutletsRows) {
    const struct {
        const char* name;
        QPushButton* TfrmJAI012::*button;
        QLineEdit* TfrmJAI012::*standard;
        const char* rowsOf;  // {} is the outlet
        QStringList copied;
    } cases[] = {
        {"POS terminals", &TfrmJAI012::bbtInputReg2, &TfrmJAI012::edt_upjang_code2,
         "SELECT POS_NO, FIRST_FORM_CODE, CLOSE_YN, COALESCE(POS_IP, '-'), COALESCE(CARD_TID, '-'), U_EMP_NO"
         " FROM JA010DT WHERE UPJANG_CODE = '{}' ORDER BY POS_NO",
         {u"01|01|Y|10.1.1.1|T3001|U001"_s, u"02|01|N|10.1.1.2|-|U001"_s, u"03||Y|-|-|U001"_s}},
        {"payment methods", &TfrmJAI012::bbtInputReg4, &TfrmJAI012::edt_upjang_code4,
         "SELECT PAY_CODE, DISPLAY_SEQ, U_IP FROM JA030MS WHERE UPJANG_CODE = '{}' ORDER BY PAY_CODE",
         {u"110|1|10.0.0.7"_s, u"120|2|10.0.0.7"_s}},
        {"discounts", &TfrmJAI012::bbtInputReg5, &TfrmJAI012::edt_upjang_code5,
         "SELECT GUEST_TYPE, MENU_ITEM1, MENU_ITEM2, DC_RATE, DAILY_USE_QTY FROM JC010MS WHERE UPJANG_CODE = '{}'"
         " ORDER BY GUEST_TYPE, MENU_ITEM1, MENU_ITEM2",
         // the outlet's own rates of a season and day class the standard has none of stay
         {u"110|1|1|10|0"_s, u"200|1|1|30|3"_s, u"200|1|2|30|0"_s, u"300|1|2|5|0"_s, u"300|2|1|5|0"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        search(u"3001"_s);
        ASSERT_EQ((*screen.*c.standard)->text(), u"3006"_s);
        const QString standardRows = QString::fromUtf8(c.rowsOf).replace(u"{}"_s, u"3006"_s);
        const QStringList before = queryRows(standardRows);
        clickAnsweringYes(*screen.*c.button);
        EXPECT_EQ(messages.questions(), QStringList{kSaveQuestion});
        EXPECT_EQ(messages.infos(), QStringList{kSaved});
        EXPECT_EQ(queryRows(QString::fromUtf8(c.rowsOf).replace(u"{}"_s, u"3001"_s)), c.copied);
        EXPECT_EQ(queryRows(standardRows), before);
        EXPECT_EQ(screen->edt_upjang_code1->text(), u"3001"_s);  // searched again
    }
    EXPECT_EQ(screen->rgrGrid2->rowCount(), 3);
    EXPECT_EQ(screen->rgrGrid4->rowCount(), 2);
    EXPECT_EQ(screen->rgrGrid5->rowCount(), 2);
}

// The terminals copied onto an outlet that has terminals already: those whose numbers the
// standard has keep their address and card terminal id and take the standard's settings; a new
// number gets none; a terminal whose number the standard lacks is not touched, nor its map row.
TEST_P(OutletMaster, PosCopyKeepsTheAddressOfEveryTerminalThatStays) {
    exec(u"INSERT INTO JA010DT (UPJANG_CODE, POS_NO, POS_IP, FIRST_FORM_CODE, CLOSE_YN, CARD_TID, U_EMP_NO) "
         "VALUES ('3001', '97', '10.1.1.97', '02', 'N', 'T300197', 'OLD')"_s);
    exec(u"INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO, DISPLAY_SEQ) "
         "VALUES ('3001', '97', '3001', '97', '01')"_s);
    exec(u"UPDATE JA010DT SET U_EMP_NO = 'OLD', U_IP = '10.9.9.9' WHERE UPJANG_CODE = '3001'"_s);
    search(u"3001"_s);
    const DatabaseSnapshot before(db());
    clickAnsweringYes(screen->bbtInputReg2);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(u'\n').toStdString();
    EXPECT_EQ(before.changes().report(),
              u"~ JA010DT [UPJANG_CODE=3001, POS_NO=01] U_DATE: NULL -> *; U_EMP_NO: 'OLD' -> 'U001'; "
              "U_IP: '10.9.9.9' -> '10.0.0.7'\n"
              "~ JA010DT [UPJANG_CODE=3001, POS_NO=02] FIRST_FORM_CODE: NULL -> '01'; U_DATE: NULL -> *; "
              "U_EMP_NO: 'OLD' -> 'U001'; U_IP: '10.9.9.9' -> '10.0.0.7'\n"
              "+ JA010DT [UPJANG_CODE=3001, POS_NO=03] UPJANG_CODE='3001', POS_NO='03', CLOSE_YN='Y', U_DATE=*, "
              "U_EMP_NO='U001', U_IP='10.0.0.7'"_s);
    EXPECT_EQ(screen->rgrGrid2->rowCount(), 4);
}

// A copy that cannot be made is refused whole: the outlet keeps its rows.
TEST_P(OutletMaster, RefusedCopyKeepsTheOutletsRows) {
    const QString posRows = u"SELECT UPJANG_CODE, POS_NO FROM JA010DT ORDER BY UPJANG_CODE, POS_NO"_s;
    const QStringList before = queryRows(posRows);
    const struct {
        const char* name;
        const char* outlet;    // "": after 영업장 신규 등록
        const char* standard;
        const char* message;
    } cases[] = {
        {"standard without terminals", "3001", "3002", "기준 영업장 [3002] 에 복사할 자료가 없습니다."},
        {"standard is the outlet", "3001", "3001", "기준 영업장과 같은 영업장에는 복사할 수 없습니다."},
        {"no standard", "3001", "", "[기준 영업장] 는 필수 입력 항목입니다."},
        {"no outlet", "", "3006", "[영업장코드] 는 필수 입력 항목입니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        search(u"3001"_s);
        if (!*c.outlet) screen->bbtAdd->click();
        screen->edt_upjang_code2->setText(QString::fromUtf8(c.standard));
        clickAnsweringYes(screen->bbtInputReg2);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(messages.errors(), (QStringList{kNotSaved + message, message}));
        EXPECT_EQ(queryRows(posRows), before);
    }
}

// Each copy procedure refuses an outlet the master does not hold, and a standard outlet that
// is not there has no rows to copy: neither writes anything.
TEST_P(OutletMaster, CopiesWithAnOutletThatIsNotThereAreRefused) {
    const DatabaseSnapshot before(db());
    const struct {
        const char* standard;
        const char* outlet;
        const char* message;
    } cases[] = {
        {"3001", "3999", "영업장 [3999] 이(가) 없습니다."},
        {"3999", "3001", "기준 영업장 [3999] 에 복사할 자료가 없습니다."},
    };
    for (const QString& procedure : {u"PR_JAI012_02"_s, u"PR_JAI012_03"_s, u"PR_JAI012_04"_s}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(procedure.toStdString() + " " + c.outlet);
            StoredProc proc;
            proc.setProcName(procedure);
            proc.setParam(u"PSTANDARD_UPJANG_CODE"_s, QLatin1String(c.standard));
            proc.setParam(u"PUPJANG_CODE"_s, QLatin1String(c.outlet));
            proc.setParam(u"PU_EMP_NO"_s, u"U001"_s);
            proc.setParam(u"PU_IP"_s, u"10.0.0.7"_s);
            QString refusal;
            try {
                proc.execProc();
            } catch (const DbError& e) {
                refusal = e.message();
            }
            EXPECT_EQ(refusal, QString::fromUtf8(c.message));
        }
    }
    EXPECT_EQ(before.changes().report(), QString());
}

// 멀티영업장 추가 replaces an open multi-outlet tab by a fresh one.
TEST_P(OutletMaster, MultiOutletButtonOpensTheProgramAfresh) {
    MainWindowStandIn mainWindow;
    search(u"3001"_s);
    screen->bbtInputReg3->click();
    EXPECT_EQ(mainWindow.received, (QStringList{u"remove JAI021"_s, u"open JAI021 멀티영업장 등록"_s}));
}

TEST_P(OutletMaster, ButtonsOfTheMainPanelWaitForASearch) {
    for (QPushButton* button : {screen->bbtAdd, screen->bbtInputReg1, screen->bbtInputReg2, screen->bbtInputReg3,
                                screen->bbtInputReg4, screen->bbtInputReg5})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(screen->edt_search_upjang_code->isEnabled());
    search(QString());
    EXPECT_TRUE(screen->bbtInputReg1->isEnabled());
    EXPECT_TRUE(screen->edt_upjang_code1->text().isEmpty());
}

// Two workstations inserting outlets of one type at once get different codes: the second waits
// for the first's numbering.
TEST_P(OutletMaster, ConcurrentInsertsGetDifferentCodes) {
    if (GetParam() != DbDriver::PostgreSQL) GTEST_SKIP() << "one connection on SQLite in memory";
    const auto insert = [](Database& on) {
        StoredProc save(&on);
        save.setProcName(u"PR_JAI012_01"_s);
        save.setParam(u"pGUBUN"_s, u"I"_s);
        save.setParam(u"pUPJANG_TYPE"_s, u"30"_s);
        save.setParam(u"pUPJANG_NAME"_s, u"동시 등록"_s);
        save.execProc();
        return save.param(u"pUPJANG_CODE"_s).toString();
    };
    db().startTransaction();
    const QString first = insert(db());  // holds the numbering row until the commit

    QString second;
    OtherWorkstation other(m_testDb->settings(), [&](Database& db2) { second = insert(db2); });
    EXPECT_TRUE(other.stillRunningAfter(500)) << "the second insert did not wait";
    db().commit();

    EXPECT_EQ(other.finish(), QString());
    EXPECT_EQ(first, u"3007"_s);
    EXPECT_EQ(second, u"3008"_s);
    EXPECT_EQ(queryRows(u"SELECT UPJANG_CODE FROM JA010MS WHERE UPJANG_NAME = '동시 등록' ORDER BY UPJANG_CODE"_s),
              (QStringList{u"3007"_s, u"3008"_s}));
    EXPECT_EQ(queryRows(u"SELECT SEQ_NO FROM ZX040MS WHERE SEQ_GROUP = '30'"_s), QStringList{u"3008"_s});
}

// Twenty workstations saving the first outlet of a new type at the same moment all succeed, each
// with a code of its own: the numbering row of the type is created once and then taken in turn.
TEST_P(OutletMaster, SimultaneousFirstInsertsOfANewTypeGetDistinctCodes) {
    if (GetParam() != DbDriver::PostgreSQL) GTEST_SKIP() << "one connection on SQLite in memory";
    exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('J0003', '70', '기타')"_s);
    constexpr int kWorkstations = 20;
    std::atomic<int> ready = 0;
    std::atomic<bool> go = false;
    QStringList codes(kWorkstations);
    std::vector<std::unique_ptr<OtherWorkstation>> workstations;
    for (int i = 0; i < kWorkstations; ++i)
        workstations.push_back(std::make_unique<OtherWorkstation>(m_testDb->settings(), [&, i](Database& on) {
            ++ready;
            while (!go) std::this_thread::yield();
            StoredProc save(&on);
            save.setProcName(u"PR_JAI012_01"_s);
            save.setParam(u"pGUBUN"_s, u"I"_s);
            save.setParam(u"pUPJANG_TYPE"_s, u"70"_s);
            save.setParam(u"pUPJANG_NAME"_s, u"동시 등록 "_s + QString::number(i));
            save.execProc();
            codes[i] = save.param(u"pUPJANG_CODE"_s).toString();
        }));
    while (ready < kWorkstations) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    go = true;
    QStringList errors;
    for (auto& w : workstations) errors.append(w->finish());
    errors.removeAll(QString());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    QStringList expected;
    for (int n = 1; n <= kWorkstations; ++n) expected.append(u"70%1"_s.arg(n, 2, 10, QLatin1Char('0')));
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_EQ(sorted, expected);
    EXPECT_EQ(queryRows(u"SELECT UPJANG_CODE FROM JA010MS WHERE UPJANG_TYPE = '70' ORDER BY UPJANG_CODE"_s), expected);
    EXPECT_EQ(queryRows(u"SELECT SEQ_NO FROM ZX040MS WHERE SEQ_GROUP = '70'"_s), QStringList{u"7020"_s});
}

KAVO_DB_TEST_SUITE(OutletMaster);
