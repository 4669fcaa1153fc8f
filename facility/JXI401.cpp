/*
 * Lists the visitor cards together with their open loans, and takes a card back or writes it off
 * by its number. A search puts the filters of the panel into one query and leaves the display of
 * the rows to the base class. The return line works without a click: ten characters in the field
 * start the return, and four digits are first turned into an RF number, which then takes the same
 * path. That path checks that the card is on loan, then calls the stored procedure with the kind
 * chosen by the radio buttons, and ends with the focus back in the card field.
 */
#include "facility/JXI401.h"
#include "framework/session/Session.h"
#include "framework/GateRules.h"
#include "facility/JXH400.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <utility>

TfrmJXI401* frmJXI401 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJXI401, frmJXI401)

namespace {

// Every visitor card with its open loan, if any; empty filters apply no condition.
QString cardsSql(bool overdueOnly) {
    // The loan is joined from the left, so a card that is not lent stays in the list with empty
    // loan columns. A department or facility filter, and the overdue condition, compare those
    // columns and so drop such cards. CARD_SEQ is characters 5 to 8 of the member number: MPCM_NO
    // "13000123" matches MEMBER_NO "1300012300", which gives "0123". The overdue condition is a
    // strict "less than", so a loan whose last day is today is not overdue yet.
    return QStringLiteral(
               "SELECT SUBSTR(B.MEMBER_NO, 5, 4) AS CARD_SEQ, B.MEMBER_NO, B.RF_NUMBER, B.SEQ_NO, Q.MPCM_K_NAME, B.USE_YN, "
               "B.REASON, L.DEPT_NAME, L.USE_SISUL, L.USE_FROMDATE, L.USE_TODATE, L.VISIT_COMPANY, L.USE_NAME, L.MOBILE_PHONE "
               "FROM QI120MS Q JOIN BB020MS B ON B.MEMBER_NO = Q.MPCM_NO || '00' "
               "LEFT JOIN (SELECT D.RF_NUMBER, M.DEPT_NAME, M.USE_SISUL, M.USE_FROMDATE, M.USE_TODATE, M.VISIT_COMPANY, "
               "D.USE_NAME, M.MOBILE_PHONE FROM JK050DT D JOIN JK050MS M ON M.SEQ_NO = D.SEQ_NO WHERE D.RETURN_DATE IS NULL) L "
               "ON L.RF_NUMBER = B.RF_NUMBER WHERE SUBSTR(Q.MPCM_NO, 1, 2) = '13' "
               "AND (:USE_YN IS NULL OR B.USE_YN = :USE_YN) AND (:DEPT_NAME IS NULL OR L.DEPT_NAME = :DEPT_NAME) "
               "AND (:USE_SISUL IS NULL OR L.USE_SISUL = :USE_SISUL) "
               "AND (:CARD_SEQ IS NULL OR SUBSTR(B.MEMBER_NO, 5, 4) = :CARD_SEQ)") +
           (overdueOnly ? QStringLiteral(" AND L.USE_TODATE < :TODAY") : QString()) + QStringLiteral(" ORDER BY CARD_SEQ");
}

}  // namespace

TfrmJXI401::TfrmJXI401(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJXI401")) {
    setWindowTitle(QStringLiteral("방문객 RF카드 반납/폐기"));
    // A list to return cards from: nothing is saved from the grid.
    bbtSave->hide();
    bbtAdd->hide();
    bbtDelete->hide();
    // The widgets connected below are created here, so the layout must be built before any signal
    // is wired.
    buildLayout();
    prcReturn.setProcName(QStringLiteral("PR_JXI401_01"));
    onClick(bbt_DeptHelp2, [this] { bbt_DeptHelp2Click(bbt_DeptHelp2); });
    onClick(sbtTypeEnter, [this] { sbtTypeEnterClick(sbtTypeEnter); });
    // textChanged is also sent when the program sets the text, unlike textEdited. The step from a
    // card number to its RF number depends on this, because it writes into the field and expects
    // to be called again.
    connect(edt_BacodeNum, &QLineEdit::textChanged, this, [this] { guard([this] { edt_BacodeNumChange(); }); });
    // Choosing the kind takes the focus off the card field; it is put back so that the next number
    // read or typed lands there.
    for (QRadioButton* radio : {RadioButton1, RadioButton2})
        onClick(radio, [this] { focusCardField(); });
}

void TfrmJXI401::buildLayout() {
    addSearchLookup(panSearch, QStringLiteral("부서코드"), QStringLiteral("edt_DeptCode2"), 4,
                    QStringLiteral("bbt_DeptHelp2"), QStringLiteral("lbl_DeptName2"), true)
        .assignTo(edt_DeptCode2, bbt_DeptHelp2, lbl_DeptName2);
    // The empty first entry stands for no filter, and it is the one that FormShow and the cancel
    // button select.
    cmbSisul = makeCombo(panSearch, QStringLiteral("cmbSisul"),
                         {QString(), QStringLiteral("곤도라"), QStringLiteral("미오네"), QStringLiteral("누알")});
    // "Y" comes first, so index 0 starts the screen with the cards in use; the empty entry, which
    // lifts the filter, is last.
    cmb_CardUseYN = makeCombo(panSearch, QStringLiteral("cmb_CardUseYN"), {QStringLiteral("Y"), QStringLiteral("N"), QString()});
    cmb_CardUseYN->setFixedWidth(50);
    edt_CardSeqNo = makeEdit(panSearch, QStringLiteral("edt_CardSeqNo"), 4, true);
    edt_CardSeqNo->setFixedWidth(44);
    chk_Return = new QCheckBox(QStringLiteral("미반납티켓"), panSearch);
    chk_Return->setObjectName(QStringLiteral("chk_Return"));
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("이용시설")), cmbSisul,
                                  makeCaption(panSearch, QStringLiteral("카드사용유무")), cmb_CardUseYN,
                                  makeCaption(panSearch, QStringLiteral("일련번호")), edt_CardSeqNo, chk_Return});

    // The return line above the list.
    auto* entry = new QFrame(panMain);
    entry->setObjectName(QStringLiteral("panReturn"));
    auto* line = new QHBoxLayout(entry);
    line->setContentsMargins(6, 2, 6, 2);
    edt_BacodeNum = makeEdit(entry, QStringLiteral("edt_BacodeNum"), 10);
    edt_BacodeNum->setFixedWidth(110);
    sbtTypeEnter = makeActionButton(entry, QStringLiteral("sbtTypeEnter"), QStringLiteral("입력"), 60);
    auto* kinds = new QButtonGroup(this);
    RadioButton1 = new QRadioButton(QStringLiteral("반납"), entry);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("폐기"), entry);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    kinds->addButton(RadioButton1);
    kinds->addButton(RadioButton2);
    RadioButton1->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(makeCaption(entry, QStringLiteral("RF 번호"))), static_cast<QWidget*>(edt_BacodeNum),
                       static_cast<QWidget*>(sbtTypeEnter), static_cast<QWidget*>(RadioButton1),
                       static_cast<QWidget*>(RadioButton2)})
        line->addWidget(w);
    line->addStretch(1);
    // Index 0 puts the return line above what the base class has already placed in panMain. The
    // cast holds as long as that layout is a box layout.
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, entry);

    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
    // The field names must match the column names and aliases of cardsSql. The titles are Korean
    // and are read as UTF-8, while the field names are plain ASCII.
    const struct {
        const char* field;
        const char* title;
        int width;
    } card[] = {{"CARD_SEQ", "일련번호", 60}, {"MEMBER_NO", "카드번호", 90},  {"RF_NUMBER", "RF번호", 95},
                {"SEQ_NO", "발급수량", 55},   {"MPCM_K_NAME", "카드명", 100}, {"USE_YN", "사용유무", 55},
                {"REASON", "불용사유", 100}};
    for (const auto& c : card) rgrGrid->addColumn(GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), c.width).bytes(0));
    // The number returned here ties the loan columns below to one common heading.
    const int loan = rgrGrid->addColumnGroup(QStringLiteral("방문객 카드 이용자 정보"));
    const struct {
        const char* field;
        const char* title;
        int width;
    } loans[] = {{"DEPT_NAME", "부서명", 90},         {"USE_SISUL", "이용시설", 65},   {"USE_FROMDATE", "이용기간(From)", 90},
                 {"USE_TODATE", "이용기간(To)", 90}, {"VISIT_COMPANY", "방문업체", 100}, {"USE_NAME", "이용자명", 80},
                 {"MOBILE_PHONE", "방문업체 연락처", 110}};
    for (const auto& c : loans)
        rgrGrid->addColumn(GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), c.width).bytes(0).inGroup(loan));
}

void TfrmJXI401::showEvent(QShowEvent* event) {
    TfrmZZI080::showEvent(event);
    // Show events sent by the window system, such as a restore from minimized, are passed over
    // without touching m_shown. The first one from the program sets the flag, so FormShow runs
    // once in the life of the form.
    if (event->spontaneous() || std::exchange(m_shown, true)) return;
    guard([this] { FormShow(); });
}

void TfrmJXI401::FormShow() {
    cmbSisul->setCurrentIndex(0);
    cmb_CardUseYN->setCurrentIndex(0);
}

void TfrmJXI401::bbtSearchClick(QObject* sender) {
    // The statement is set anew for each search because the check box changes its text, not just
    // its values.
    qryQuery.setSql(cardsSql(chk_Return->isChecked()));
    qryQuery.setParam(QStringLiteral("USE_YN"), cmb_CardUseYN->currentText());
    // The loan is matched by department name, so the filter takes the text of the name label and
    // not the code beside it.
    qryQuery.setParam(QStringLiteral("DEPT_NAME"), lbl_DeptName2->text());
    qryQuery.setParam(QStringLiteral("USE_SISUL"), cmbSisul->currentText());
    qryQuery.setParam(QStringLiteral("CARD_SEQ"), edt_CardSeqNo->text().trimmed());
    // The parameter exists in the statement only when the overdue condition was added, so it is
    // set under the same test.
    if (chk_Return->isChecked()) qryQuery.setParam(QStringLiteral("TODAY"), TodayYmd());
    TfrmZZI080::bbtSearchClick(sender);
    focusCardField();
}

void TfrmJXI401::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    edt_DeptCode2->clear();
    lbl_DeptName2->clear();
    edt_CardSeqNo->clear();
    // This sends textChanged as well; an empty text has neither four nor ten characters, so
    // nothing is started.
    edt_BacodeNum->clear();
    cmbSisul->setCurrentIndex(0);
    cmb_CardUseYN->setCurrentIndex(0);
    RadioButton1->setChecked(true);
}

// The department window closed without a choice empties both the code and the name.
void TfrmJXI401::bbt_DeptHelp2Click(QObject*) {
    QString code, name;
    PickDepartment(code, name);
    edt_DeptCode2->setText(code);
    lbl_DeptName2->setText(name);
}

void TfrmJXI401::focusCardField() {
    // With the old number selected, the next one replaces it instead of being added to it.
    edt_BacodeNum->selectAll();
    edt_BacodeNum->setFocus(Qt::OtherFocusReason);
}

// Four characters are a card number, whether or not the card is usable.
void TfrmJXI401::edt_BacodeNumChange() {
    const QString text = edt_BacodeNum->text().trimmed();
    // A complete RF number is handed on at once, so a card reader that types ten characters needs
    // no Enter key and no click.
    if (text.size() == 10) {
        sbtTypeEnterClick(sbtTypeEnter);
    } else if (text.size() == 4) {
        const QString rfNumber = GateRules::visitorCardRfNumber(text, false);
        // Setting the text calls this method again, now with ten characters, and that second call
        // starts the return. If the look-up gives no ten-character number, the field keeps the
        // four digits and nothing happens.
        if (rfNumber.size() == 10) edt_BacodeNum->setText(rfNumber);
    }
}

void TfrmJXI401::sbtTypeEnterClick(QObject*) {
    ShowMessageText({});
    // The text path calls this method directly, without a click, so the button is checked here and
    // not left to the click alone.
    requireUsable(sbtTypeEnter);
    // Runs on every way out from here on, including the two refusals and an exception, so the
    // field is ready for the next card.
    const auto refocus = qScopeGuard([this] { focusCardField(); });
    const QString rfNumber = edt_BacodeNum->text().trimmed();
    if (rfNumber.size() != 10) {
        ShowError(QStringLiteral("RF바코드번호가 입력되지 않았습니다. 확인 바랍니다."));
        return;
    }
    qryTemp.close();
    // A loan is open while RETURN_DATE is null. A card already taken back counts 0 and is refused
    // before the procedure is called.
    qryTemp.setSql(QStringLiteral("SELECT COUNT(*) FROM JK050DT WHERE RF_NUMBER = :RF_NUMBER AND RETURN_DATE IS NULL"));
    qryTemp.setParam(QStringLiteral("RF_NUMBER"), rfNumber);
    qryTemp.open();
    // COUNT(*) gives one row even when nothing matches, so cell (0, 0) can be read without testing
    // for an empty result.
    const bool out = FieldValue(qryTemp.cell(0, 0)).asInt64() > 0;
    qryTemp.close();
    if (!out) {
        ShowError(QStringLiteral("사용중으로 등록된 카드가 아닙니다. 확인 바랍니다."));
        return;
    }
    SaveCardReturn(rfNumber);
}

void TfrmJXI401::SaveCardReturn(const QString& rfNumber) {
    // Read once before the save, so that the code sent to the procedure and the message shown
    // afterwards speak of the same kind.
    const bool disposal = RadioButton2->isChecked();
    runSave(true, [&] {
        WaitCursor hourglass;
        // "P" records a disposal and "U" a return; the procedure gets no other sign of which of
        // the two is meant.
        prcReturn.setParam(QStringLiteral("AGUBUN"), disposal ? QStringLiteral("P") : QStringLiteral("U"));
        prcReturn.setParam(QStringLiteral("ARF_NUMBER"), rfNumber);
        prcReturn.setParam(QStringLiteral("AU_EMP_NO"), userId);
        prcReturn.setParam(QStringLiteral("AU_IP"), localIP);
        prcReturn.execProc();
    }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    // Nothing is tested here, so these messages appear whenever runSave returns normally.
    ShowInfo(disposal ? QStringLiteral("폐기 등록하였습니다") : QStringLiteral("반환 등록하였습니다"));
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
}
