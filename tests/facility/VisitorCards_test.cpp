#include "facility/JXH400.h"
#include "facility/JXI400.h"
#include "facility/JXI401.h"
#include "facility/JXS402.h"
#include "framework/Modal.h"
#include "framework/StatusPanels.h"
#include "framework/data/DbError.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/MaskEdit.h"
#include "tests/facility/GateFixture.h"
#include "tests/support/OtherWorkstation.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

// Departments 0050 (A0001's) and 0025 (W0001's, one of the two that manage every department's
// free use); visitor cards 0001 - 0003 (0003 unusable) and V000000004 outside the pool.
// Registration 1 of 0050 runs 01-09 to 01-10 for two persons; registration 2 of 0025 ended on
// 01-08 and still holds card 0002; registration 3 of 0050 is in February.
class VisitorCards : public GateTest {
protected:
    void SetUpRows() override {
        exec(u"INSERT INTO QA160MS_DATE (DEPT_CODE, DEPT_NAME, DEPT_TYPE, BGN_DATE, END_DATE) VALUES "
             "('0025', '시설관리팀', '2', '2000-01-01', '9999-12-31'), ('0050', '스키운영팀', '2', '2000-01-01', '9999-12-31'), "
             "('0034', '노르벤 FB', '4', '2000-01-01', '9999-12-31'), ('0308', '임원실', '2', '2000-01-01', '9999-12-31'), "
             "('0099', '기획팀', '2', '2000-01-01', '2020-12-31')"_s);
        exec(u"INSERT INTO QA010MS (EMP_NO, EMP_K_NAME, EMP_AFF_DEPT_CODE) VALUES ('A0001', '김관리', '0050'), "
             "('W0001', '박시설', '0025')"_s);
        exec(u"INSERT INTO QI120MS (MPCM_NO, MPCM_K_NAME) VALUES ('13000001', '방문객1'), ('13000002', '방문객2'), "
             "('13000003', '방문객3')"_s);
        exec(u"INSERT INTO BB020MS (MEMBER_NO, RF_NUMBER, USE_YN, REASON, SEQ_NO) VALUES "
             "('1300000100', 'V000000001', 'Y', NULL, 1), ('1300000200', 'V000000002', 'Y', NULL, 1), "
             "('1300000300', 'V000000003', 'N', '분실', 2)"_s);
        exec(u"INSERT INTO JK050MS (SEQ_NO, REG_DATE, DEPT_CODE, DEPT_NAME, USE_INWON, USE_SISUL, USE_FROMDATE, USE_TODATE, "
             "VISIT_COMPANY, VISIT_NAME, MOBILE_PHONE, USE_REMARKS) VALUES "
             "(1, '20270109', '0050', '스키운영팀', 2, '곤도라', '20270109', '20270110', '한빛건설', '최방문', '010-1000-2000', '현장점검'), "
             "(2, '20270105', '0025', '시설관리팀', 1, '미오네', '20270105', '20270108', '동해전기', '정전기', '010-3000-4000', '설비'), "
             "(3, '20270201', '0050', '스키운영팀', 1, '누알', '20270201', '20270205', '서울상사', '한상사', '010-5000-6000', '답사')"_s);
        exec(u"INSERT INTO JK050DT (SEQ_NO, QTY_SEQ, REG_DATE, DEPT_CODE, DEPT_NAME, USE_NAME, RF_NUMBER) VALUES "
             "(2, 1, '20270105', '0025', '시설관리팀', '정전기', 'V000000002')"_s);
    }

    std::unique_ptr<TfrmJXI400> registrations(const QString& user = u"A0001"_s, const QString& date = u"2027-01-09"_s) {
        userId = user;
        auto screen = open<TfrmJXI400>("TfrmJXI400");
        screen->edt_UseDate->setText(date);
        guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
        return screen;
    }
    // Types into the card field, as a reader does.
    static void typeCard(TfrmJXI400& screen, const QString& text) { screen.edt_BacodeNum->setText(text); }
    static QStringList cardsOf(const TfrmJXI400& screen) { return gridRows(screen.rgrBarCode, {u"QTY_SEQ"_s, u"RF_NUMBER"_s, u"CARD_NO"_s}); }
};

// The search panel's department decides: "0025" and "0366" (and an empty code) list every
// department, any other code its own; it starts as the user's department. An empty date lists
// every period.
TEST_P(VisitorCards, RegistrationListFollowsTheDepartmentSearchedFor) {
    struct Case {
        const char* user;
        const char* typed;
        const char* date;
        QStringList expected;
    };
    const Case cases[] = {
        {"A0001", nullptr, "2027-01-09", {u"1"_s}},
        {"A0001", nullptr, "", {u"3"_s, u"1"_s}},
        {"A0001", "0025", "", {u"3"_s, u"2"_s, u"1"_s}},
        {"A0001", "", "", {u"3"_s, u"2"_s, u"1"_s}},
        {"W0001", nullptr, "", {u"3"_s, u"2"_s, u"1"_s}},
        {"W0001", "0050", "", {u"3"_s, u"1"_s}},
    };
    for (const Case& c : cases) {
        userId = QLatin1String(c.user);
        auto screen = open<TfrmJXI400>("TfrmJXI400");
        if (c.typed) screen->edt_DeptCode->setText(QLatin1String(c.typed));
        screen->edt_UseDate->setText(QLatin1String(c.date));
        guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
        EXPECT_EQ(gridRows(screen->rgrGrid, {u"SEQ_NO"_s}), c.expected) << c.user << " " << (c.typed ? c.typed : "-") << " " << c.date;
    }

    auto screen = registrations();
    EXPECT_EQ(screen->lbl_DeptName->text(), u"스키운영팀"_s);
    EXPECT_EQ(screen->edt_EmpNo->text(), u"A0001"_s);
    EXPECT_EQ(screen->edt_SeqNo2->text(), u"1"_s);
    EXPECT_EQ(screen->edtVisitComp->text(), u"한빛건설"_s);
    EXPECT_EQ(screen->edt_DateTo->text(), u"2027-01-10"_s);
    EXPECT_TRUE(cardsOf(*screen).isEmpty());
}

// "저  장" checks the panel (lengths in bytes: one Korean character passes where one letter does
// not), saves a new registration under the next number and searches again from today.
TEST_P(VisitorCards, RegistrationSaveChecksThePanel) {
    auto screen = registrations();
    guard([&] { screen->bbtAddUseClick(screen->bbtAddUse); });
    EXPECT_EQ(screen->rgrGrid->rowCount(), 2);
    EXPECT_EQ(screen->edt_DeptCode2->text(), u"0050"_s);
    EXPECT_EQ(screen->cmbSisul->currentText(), u"곤도라"_s);

    struct Step {
        QLineEdit* field;
        QString value;
        QString refusal;  // empty: the save goes through
    };
    const Step steps[] = {
        {screen->edtUseCnt2, QString(), u"이용인원이 입력되지 않았습니다. 확인하시기 바랍니다."_s},
        {screen->edtUseCnt2, u"3"_s, u"방문업체가 입력되지 않았습니다. 확인하시기 바랍니다."_s},
        {screen->edtVisitComp, u"A"_s, u"방문업체가 입력되지 않았습니다. 확인하시기 바랍니다."_s},
        {screen->edtVisitComp, u"갑"_s, u"이용자명이 입력되지 않았습니다. 확인하시기 바랍니다."_s},
        {screen->edtVisitName, u"이을"_s, u"이용자 연락처가 입력되지 않았습니다. 확인하시기 바랍니다."_s},
        {screen->edtVisitMobile, u"123"_s, QString()},
    };
    for (const Step& step : steps) {
        step.field->setText(step.value);
        messages.clear();
        guard([&] { screen->bbtSaveUseClick(screen->bbtSaveUse); });
        EXPECT_EQ(messages.log(), step.refusal.isEmpty() ? QStringList{u"info: 저장이 완료되었습니다"_s}
                                                         : QStringList{u"error: "_s + step.refusal})
            << step.value.toStdString();
    }
    EXPECT_EQ(queryRows(u"SELECT SEQ_NO, REG_DATE, REG_EMPNO, DEPT_CODE, USE_INWON, USE_SISUL, USE_FROMDATE, VISIT_COMPANY, "
                         "U_EMP_NO FROM JK050MS WHERE SEQ_NO = 4"_s),
              QStringList{u"4|20270109|A0001|0050|3|곤도라|20270109|갑|A0001"_s});
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"SEQ_NO"_s}), (QStringList{u"4"_s, u"1"_s}));

    // A department code of other than four characters: the message, and the date back to today.
    screen->edt_DeptCode2->setText(u"05"_s);
    screen->edt_UseDate2->setText(u"2027-01-20"_s);
    messages.clear();
    guard([&] { screen->bbtSaveUseClick(screen->bbtSaveUse); });
    EXPECT_EQ(messages.errors(), QStringList{u"부서코드가 등록되지 않았습니다. 확인하시기 바랍니다."_s});
    EXPECT_EQ(screen->edt_UseDate2->text(), u"2027-01-09"_s);

    // The procedure refuses a period that ends before it starts; nothing is stored.
    screen->edt_DeptCode2->setText(u"0050"_s);
    screen->edt_DateTo->setText(u"2027-01-01"_s);
    messages.clear();
    guard([&] { screen->bbtSaveUseClick(screen->bbtSaveUse); });
    ASSERT_EQ(messages.errors().size(), 2);
    EXPECT_TRUE(messages.errors().first().endsWith(u"이용기간의 종료일이 시작일보다 앞섭니다."_s));
    EXPECT_EQ(queryRows(u"SELECT USE_TODATE FROM JK050MS WHERE SEQ_NO = 4"_s), QStringList{u"20270109"_s});
}

// A registration lends as many cards as it has persons; a card is lent once per registration;
// a card out on a loan registered today is lent again after the information message, one out
// on an older loan without a word; four digits of a usable card's number lend that card, of an
// unusable one empty the field. The card's return closes every open loan of it.
TEST_P(VisitorCards, CardLoansKeepToThePersons) {
    auto screen = registrations();
    typeCard(*screen, u"0001"_s);
    EXPECT_EQ(cardsOf(*screen), QStringList{u"1|V000000001|0001"_s});
    EXPECT_TRUE(screen->edt_BacodeNum->text().isEmpty());
    EXPECT_EQ(queryRows(u"SELECT REG_DATE, DEPT_CODE, USE_NAME, RETURN_DATE FROM JK050DT WHERE SEQ_NO = 1"_s),
              QStringList{u"20270109|0050|최방문|"_s});

    typeCard(*screen, u"0003"_s);
    EXPECT_TRUE(screen->edt_BacodeNum->text().isEmpty());
    struct Case {
        QString card;
        QString refusal;
    };
    const Case cases[] = {
        {u"V000000001"_s, u"이미 등록된 카드입니다. 확인 바랍니다."_s},
        {u"V000000002"_s, QString()},  // out on registration 2 since 01-05
        {u"V000000004"_s, u"등록된 이용인원의 카드수량을 초과하였습니다. 확인 바랍니다."_s},
    };
    for (const Case& c : cases) {
        messages.clear();
        typeCard(*screen, c.card);
        EXPECT_EQ(messages.log(), c.refusal.isEmpty() ? QStringList{} : QStringList{u"error: "_s + c.refusal})
            << c.card.toStdString();
    }
    EXPECT_EQ(cardsOf(*screen), (QStringList{u"1|V000000001|0001"_s, u"2|V000000002|0002"_s}));

    // Persons that are no number stop the loan with the conversion error.
    const QString persons = screen->edtUseCnt2->text();
    screen->edtUseCnt2->setText(u"두명"_s);
    messages.clear();
    screen->edt_BacodeNum->clear();
    typeCard(*screen, u"V000000004"_s);
    EXPECT_EQ(messages.errors(), QStringList{u"'두명' 은(는) 올바른 정수가 아닙니다."_s});
    EXPECT_EQ(cardsOf(*screen).size(), 2) << "nothing is lent";
    screen->edtUseCnt2->setText(persons);

    // Registration 3: card 0001 went out today on registration 1.
    messages.clear();
    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    screen->edt_UseDate->setText(QString());
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    ASSERT_EQ(screen->edt_SeqNo2->text(), u"3"_s);
    typeCard(*screen, u"V000000001"_s);
    EXPECT_EQ(messages.log(),
              QStringList{u"info: 이용일자에 등록된 카드입니다. 이용일자에 재사용하는 카드인지 확인 바랍니다."_s});
    EXPECT_EQ(cardsOf(*screen), QStringList{u"1|V000000001|0001"_s});

    StoredProc back;
    back.setProcName(u"PR_JXI401_01"_s);
    back.setParam(u"AGUBUN"_s, u"U"_s);
    back.setParam(u"ARF_NUMBER"_s, u"V000000001"_s);
    back.execProc();
    EXPECT_EQ(queryRows(u"SELECT SEQ_NO, RETURN_DATE FROM JK050DT WHERE RF_NUMBER = 'V000000001' ORDER BY SEQ_NO"_s),
              (QStringList{u"1|20270109"_s, u"3|20270109"_s}));
}

// The user name and remarks of a card change; a registration with cards is not deleted; only a
// managing department deletes a card, after the question.
TEST_P(VisitorCards, CardChangeAndDeletion) {
    exec(u"INSERT INTO JK050DT (SEQ_NO, QTY_SEQ, REG_DATE, USE_NAME, RF_NUMBER) VALUES (1, 1, '20270109', '최방문', 'V000000001')"_s);
    auto screen = registrations();
    ASSERT_EQ(screen->rgrBarCode->rowCount(), 1);
    screen->rgrBarCode->setCurrentRow(0);
    screen->edtUseName->setText(u"김대리인"_s);
    screen->edt_BarcodeRemarks->setText(u"헬멧 지급"_s);
    guard([&] { screen->btn_RemarkRegClick(screen->btn_RemarkReg); });
    EXPECT_EQ(queryRows(u"SELECT USE_NAME, REMARKS, RF_NUMBER FROM JK050DT WHERE SEQ_NO = 1"_s),
              QStringList{u"김대리인|헬멧 지급|V000000001"_s});

    guard([&] { screen->bbtDeleteClick(screen->bbtDelete); });
    EXPECT_EQ(messages.errors(), QStringList{u"방문인원 카드가 등록되어 있어 데이타를 삭제할 수 없습니다."_s});

    guard([&] { screen->rgrBarCodeDblClick(); });
    EXPECT_TRUE(messages.questions().isEmpty()) << "not a managing department";
    // A managing department's code typed into the search panel asks the question, but only a
    // user of such a department may delete a card.
    screen->edt_DeptCode->setText(u"0025"_s);
    messages.answer({true});
    guard([&] { screen->rgrBarCodeDblClick(); });
    EXPECT_EQ(messages.questions(), QStringList{u"이 데이타를 삭제하시겠습니까?"_s});
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_TRUE(messages.errors().last().endsWith(u"발급된 카드를 삭제할 권한이 없습니다."_s));
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JK050DT WHERE SEQ_NO = 1"_s), QStringList{u"1"_s});
    messages.clear();

    auto manager = registrations(u"W0001"_s);
    ASSERT_EQ(gridRows(manager->rgrGrid, {u"SEQ_NO"_s}), QStringList{u"1"_s});
    manager->rgrBarCode->setCurrentRow(0);
    messages.answer({true});
    guard([&] { manager->rgrBarCodeDblClick(); });
    EXPECT_EQ(messages.questions(), QStringList{u"이 데이타를 삭제하시겠습니까?"_s});
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JK050DT WHERE SEQ_NO = 1"_s), QStringList{u"0"_s});
}

// The card pool with each card's open loan; "미반납티켓" keeps the cards out after their period.
// A return closes the loan, a disposal notes it; a card not out is refused.
TEST_P(VisitorCards, ReturnScreenListsThePoolAndClosesLoans) {
    // A reader types over what the field holds.
    auto typeCard = [](TfrmJXI401& screen, const QString& text) {
        screen.edt_BacodeNum->clear();
        screen.edt_BacodeNum->setText(text);
    };
    exec(u"INSERT INTO JK050DT (SEQ_NO, QTY_SEQ, REG_DATE, USE_NAME, RF_NUMBER) VALUES (1, 1, '20270109', '최방문', 'V000000001')"_s);
    auto screen = open<TfrmJXI401>("TfrmJXI401");
    screen->cmb_CardUseYN->setCurrentText(QString());
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"CARD_SEQ"_s, u"RF_NUMBER"_s, u"USE_YN"_s, u"DEPT_NAME"_s, u"USE_NAME"_s}),
              (QStringList{u"0001|V000000001|Y|스키운영팀|최방문"_s, u"0002|V000000002|Y|시설관리팀|정전기"_s,
                           u"0003|V000000003|N||"_s}));
    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    screen->chk_Return->setChecked(true);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"CARD_SEQ"_s}), QStringList{u"0002"_s});

    typeCard(*screen, u"0002"_s);
    EXPECT_EQ(messages.log(), QStringList{u"info: 반환 등록하였습니다"_s});
    EXPECT_EQ(queryRows(u"SELECT RETURN_DATE, U_EMP_NO FROM JK050DT WHERE RF_NUMBER = 'V000000002'"_s),
              QStringList{u"20270109|A0001"_s});
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);

    messages.clear();
    typeCard(*screen, u"V000000002"_s);
    EXPECT_EQ(messages.errors(), QStringList{u"사용중으로 등록된 카드가 아닙니다. 확인 바랍니다."_s});
    messages.clear();
    typeCard(*screen, u"0003"_s);
    EXPECT_EQ(messages.errors(), QStringList{u"사용중으로 등록된 카드가 아닙니다. 확인 바랍니다."_s}) << "an unusable card is found";

    screen->RadioButton2->setChecked(true);
    messages.clear();
    typeCard(*screen, u"V000000001"_s);
    EXPECT_EQ(messages.infos(), QStringList{u"폐기 등록하였습니다"_s});
    EXPECT_EQ(queryRows(u"SELECT RETURN_DATE, REMARKS FROM JK050DT WHERE RF_NUMBER = 'V000000001'"_s),
              QStringList{u"20270109|폐기"_s});
}

// Per day of each registration's period, each card that passed a gate: its first and last pass
// (the last empty for a single pass); days without a pass and days outside the period are not
// listed.
TEST_P(VisitorCards, FreeUseReportShowsFirstAndLastPassPerDay) {
    exec(u"INSERT INTO ZX020MS (CALN_DATE, YOIL_CODE) VALUES ('20270108', '6'), ('20270109', '7'), ('20270110', '1'), "
         "('20270111', '2')"_s);
    exec(u"INSERT INTO JK050DT (SEQ_NO, QTY_SEQ, REG_DATE, USE_NAME, RF_NUMBER, RETURN_DATE) VALUES "
         "(1, 1, '20270109', '최방문', 'V000000001', '20270110'), (1, 2, '20270109', '최동행', 'V000000003', NULL)"_s);
    exec(u"INSERT INTO LMS.gatelog2 (IDX, SERIALNO, PASSTIME) VALUES (1, 'V000000001', '2027-01-09 15:30:00'), "
         "(2, 'V000000001', '2027-01-09 09:00:00'), (3, 'V000000001', '2027-01-10 10:00:00'), "
         "(4, 'V000000001', '2027-01-11 10:00:00'), (5, 'V000000002', '2027-01-08 11:00:00')"_s);
    auto screen = open<TfrmJXS402>("TfrmJXS402");
    screen->med_from_sale_date->setText(u"2027-01-08"_s);
    screen->med_to_sale_date->setText(u"2027-01-11"_s);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"CALN_DATE"_s, u"SEQ_NO"_s, u"CARD_NO"_s, u"USE_NAME"_s, u"FROM_TIME"_s, u"TO_TIME"_s}),
              (QStringList{u"20270108|2|0002|정전기|1100|"_s, u"20270109|1|0001|최방문|0900|1530"_s,
                           u"20270110|1|0001|최방문|1000|"_s}));

    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    screen->cmbSisul->setCurrentText(u"곤도라"_s);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(screen->rgrGrid->rowCount(), 2);
}

// The department window lists the current departments but the accounting ones and the codes
// that stand for none; closed without a choice it empties the caller's code and name.
TEST_P(VisitorCards, DepartmentWindowListsCurrentDepartments) {
    QStringList listed;
    Modal::setExecHook([&](QDialog* dialog) {
        listed = listedCodes(dialog);
        auto* window = static_cast<TfrmJXH400*>(dialog);
        guard([&] { window->bbtCloseClick(window->bbtClose); });
        return dialog->result();
    });
    auto screen = open<TfrmJXS402>("TfrmJXS402");
    screen->edt_DeptCode2->setText(u"0050"_s);
    screen->lbl_DeptName2->setText(u"스키운영팀"_s);
    guard([&] { screen->bbt_DeptHelp2Click(screen->bbt_DeptHelp2); });
    EXPECT_EQ(listed, (QStringList{u"0025"_s, u"0050"_s}));
    EXPECT_EQ(screen->edt_DeptCode2->text(), QString());
    EXPECT_EQ(screen->lbl_DeptName2->text(), QString());

    Modal::setExecHook([](QDialog* dialog) {
        auto* window = static_cast<TfrmJXH400*>(dialog);
        window->rgrGrid->setCurrentRow(0);
        guard([&] { window->rgrGridDblClick(); });
        return dialog->result();
    });
    guard([&] { screen->bbt_DeptHelp2Click(screen->bbt_DeptHelp2); });
    Modal::setExecHook({});
    EXPECT_EQ(screen->edt_DeptCode2->text(), u"0025"_s);
    EXPECT_EQ(screen->lbl_DeptName2->text(), u"시설관리팀"_s);
}

// Registration and card numbers are drawn in the saving procedures: a second workstation saving
// at once waits for the first and then takes the next number.
TEST_P(VisitorCards, TwoWorkstationsNeverDrawTheSameNumber) {
    const auto registration = [](Database* on) {
        StoredProc proc(on);
        proc.setProcName(u"PR_JXI400_01"_s);
        const NamedValues values{{u"AREG_DATE"_s, u"20270109"_s},     {u"ADEPT_CODE"_s, u"0050"_s},
                                 {u"ADEPT_NAME"_s, u"스키운영팀"_s},   {u"AUSE_INWON"_s, u"2"_s},
                                 {u"AUSE_SISUL"_s, u"곤도라"_s},       {u"AUSE_FROMDATE"_s, u"20270109"_s},
                                 {u"AUSE_TODATE"_s, u"20270109"_s},    {u"AEDITSTATUS"_s, u"2"_s},
                                 {u"AU_EMP_NO"_s, u"A0001"_s}};
        for (auto it = values.cbegin(); it != values.cend(); ++it) proc.setParam(it.key(), it.value());
        proc.execProc();
    };
    const auto lend = [](const QString& card, Database* on) {
        StoredProc proc(on);
        proc.setProcName(u"PR_JXI400_02"_s);
        const NamedValues values{{u"AGUBUN"_s, u"I"_s},          {u"ASEQ_NO"_s, u"1"_s},     {u"AREG_DATE"_s, u"20270109"_s},
                                 {u"ADEPT_CODE"_s, u"0050"_s},   {u"ARF_NUMBER"_s, card},    {u"AU_EMP_NO"_s, u"A0001"_s}};
        for (auto it = values.cbegin(); it != values.cend(); ++it) proc.setParam(it.key(), it.value());
        proc.execProc();
    };
    if (GetParam() == DbDriver::PostgreSQL) {
        db().startTransaction();
        registration(nullptr);
        lend(u"V000000001"_s, nullptr);
        OtherWorkstation other(m_testDb->settings(), [&](Database& on) {
            registration(&on);
            lend(u"V000000002"_s, &on);
        });
        EXPECT_TRUE(other.stillRunningAfter(500)) << "the second save did not wait for the first";
        db().commit();
        EXPECT_EQ(other.finish(), QString());
    } else {
        registration(nullptr);
        lend(u"V000000001"_s, nullptr);
        registration(nullptr);
        lend(u"V000000002"_s, nullptr);
    }
    EXPECT_EQ(queryRows(u"SELECT SEQ_NO FROM JK050MS WHERE SEQ_NO > 3 ORDER BY SEQ_NO"_s), (QStringList{u"4"_s, u"5"_s}));
    EXPECT_EQ(queryRows(u"SELECT QTY_SEQ, RF_NUMBER FROM JK050DT WHERE SEQ_NO = 1 ORDER BY QTY_SEQ"_s),
              (QStringList{u"1|V000000001"_s, u"2|V000000002"_s}));
}

KAVO_DB_TEST_SUITE(VisitorCards);
