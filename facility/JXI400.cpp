/*
 * Registers the free use of facilities by a department and lends visitor cards against each
 * registration. The grid on the left holds the registrations; ShowRegistration copies the current
 * row into the edit panel and LoadIssuedCards fetches its cards. An empty edt_SeqNo2 marks a
 * registration that is still new: its typed values flow back into the grid row, while
 * bbtSaveUseClick sends the panel itself to the procedure. m_filling keeps the screen's own
 * filling of the panel from being taken for typing, and m_panelRow remembers which grid row the
 * panel shows. Card changes go through saveCard, after which the card list is read again.
 */
#include "facility/JXI400.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/GateRules.h"
#include "facility/JXH400.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QScopeGuard>
#include <utility>

TfrmJXI400* frmJXI400 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJXI400, frmJXI400)

namespace {

// The texts are stored as they stand: the chosen one goes to the procedures and into USE_SISUL,
// and ShowRegistration finds it again by its text. Renaming an entry would make older
// registrations fall back to the first one.
const QStringList kFacilities = {QStringLiteral("곤도라"), QStringLiteral("미오네"), QStringLiteral("누알"),
                                 QStringLiteral("리프트전체")};

// The registrations whose use period covers the date (every one for no date), newest first, each
// with the number of its cards (empty for none).
const QString kRegistrationsSql = QStringLiteral(
    "SELECT M.SEQ_NO, M.REG_DATE, M.REG_EMPNO, M.DEPT_CODE, M.DEPT_NAME, M.USE_INWON, "
    "(SELECT CASE WHEN COUNT(*) = 0 THEN NULL ELSE COUNT(*) END FROM JK050DT D WHERE D.SEQ_NO = M.SEQ_NO) AS CARD_CNT, "
    "M.USE_REMARKS, M.CANCEL_DATE, M.CANCEL_REMARKS, M.USE_SISUL, M.USE_FROMDATE, M.USE_TODATE, M.VISIT_COMPANY, "
    "M.VISIT_NAME, M.MOBILE_PHONE FROM JK050MS M "
    "WHERE (:USE_DATE IS NULL OR (M.USE_FROMDATE <= :USE_DATE AND M.USE_TODATE >= :USE_DATE)) "
    "AND (:DEPT_CODE IS NULL OR M.DEPT_CODE = :DEPT_CODE) ORDER BY M.SEQ_NO DESC");

// The cards of a registration with the card number of each (characters 5 - 8 of its member
// number in the visitor-card pool).
const QString kCardsSql = QStringLiteral(
    "SELECT D.SEQ_NO, D.REG_DATE, D.DEPT_CODE, D.DEPT_NAME, D.QTY_SEQ, D.USE_NAME, D.RF_NUMBER, "
    "(SELECT MAX(SUBSTR(B.MEMBER_NO, 5, 4)) FROM BB020MS B WHERE B.RF_NUMBER = D.RF_NUMBER "
    "AND SUBSTR(B.MEMBER_NO, 1, 2) = '13') AS CARD_NO, D.REMARKS FROM JK050DT D WHERE D.SEQ_NO = :SEQ_NO ORDER BY D.QTY_SEQ");


QString today() { return TodayYmd(); }

// Date fields made here are filled with DashDate and read with dateParam, which gives the value
// for query and procedure parameters. Their raw text is passed on just between two fields of this
// same mask, as in freshEditPanel.
MaskEdit* dateEdit(QWidget* parent, const QString& name) {
    auto* edit = new MaskEdit(QStringLiteral("!9999/99/99;1; "), parent);
    edit->setObjectName(name);
    edit->setFixedWidth(84);
    return edit;
}

}  // namespace

// The panels are built first, because the record keys and the signal connections further down use
// the pointers that buildSearchPanel, buildEditPanel and buildCardPanel set.
TfrmJXI400::TfrmJXI400(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJXI400")) {
    setWindowTitle(QStringLiteral("부서 무료이용 등록"));
    buildSearchPanel();

    rgrGrid->setRowSelect(true);
    // Hidden columns are still needed: ShowRegistration reads the period, the visitor's name and
    // the telephone from the grid row, not from the database. The whole grid is locked, so a
    // registration is changed through the edit panel.
    const struct {
        const char* field;
        const char* title;
        int width;
        bool shown;
    } columns[] = {{"SEQ_NO", "순번", 45, true},           {"REG_DATE", "등록일자", 75, true},
                   {"REG_EMPNO", "등록사번", 70, false},   {"DEPT_CODE", "부서코드", 60, true},
                   {"DEPT_NAME", "부서명", 100, true},     {"USE_INWON", "인원", 45, true},
                   {"CARD_CNT", "발급인원", 55, true},     {"USE_REMARKS", "이용사유", 150, true},
                   {"CANCEL_DATE", "취소일자", 75, false}, {"CANCEL_REMARKS", "취소사유", 100, false},
                   {"USE_SISUL", "이용시설", 70, true},    {"USE_FROMDATE", "From_Date", 75, false},
                   {"USE_TODATE", "To_Date", 75, false},   {"VISIT_COMPANY", "방문업체", 110, true},
                   {"VISIT_NAME", "이용자명", 80, false},  {"MOBILE_PHONE", "연락처", 100, false}};
    for (const auto& c : columns) {
        GridColumn column = GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), c.width).bytes(0).lock();
        column.visible = c.shown;
        rgrGrid->addColumn(column);
    }

    // The registrations on the left, the edit and card panels with the cards on the right.
    auto* body = new QFrame(panMain);
    body->setObjectName(QStringLiteral("panBody"));
    QHBoxLayout* bodyRow = putGridPanelInRow(body, 1);
    auto* side = new QFrame(body);
    side->setObjectName(QStringLiteral("panSide"));
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    sideColumn->addWidget(buildEditPanel(side));
    sideColumn->addWidget(buildCardPanel(side));
    rgrBarCode = new DataGrid(side);
    rgrBarCode->setObjectName(QStringLiteral("rgrBarCode"));
    const struct {
        const char* field;
        const char* title;
        int width;
    } cards[] = {{"SEQ_NO", "순번", 40},        {"REG_DATE", "이용일자", 75},  {"DEPT_CODE", "부서코드", 60},
                 {"DEPT_NAME", "부서명", 90},   {"QTY_SEQ", "수량순번", 55},   {"USE_NAME", "이용자명", 80},
                 {"RF_NUMBER", "바코드번호", 95}, {"CARD_NO", "카드번호", 55},  {"REMARKS", "비 고", 120}};
    for (const auto& c : cards) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        // The user name is the one card column open to typing, up to 50 like edtUseName, into
        // which rgrBarCodeValueChanged copies it.
        column.bytes(qstrcmp(c.field, "USE_NAME") == 0 ? 50 : 0);
        if (qstrcmp(c.field, "USE_NAME") != 0) column.lock();
        rgrBarCode->addColumn(column);
    }
    sideColumn->addWidget(rgrBarCode, 1);
    bodyRow->addWidget(side, 1);

    qryQuery.setSql(kRegistrationsSql);
    qryCards.setSql(kCardsSql);
    ownQuery(&qryCards);
    prcProc.setProcName(QStringLiteral("PR_JXI400_01"));
    // Same procedure as prcProc, but a separate object: bbtSaveUseClick clears and fills this one
    // from the panel without touching the values of the other. A change to the parameters of
    // PR_JXI400_01 concerns both.
    prcRegistration.setProcName(QStringLiteral("PR_JXI400_01"));
    prcCard.setProcName(QStringLiteral("PR_JXI400_02"));
    // SEQ_NO alone identifies a registration. A card needs QTY_SEQ as well, since that number is
    // its place within the registration.
    const RecordKey::Part registration{QStringLiteral("SEQ_NO"), QStringLiteral("SEQ_NO")};
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("JK050MS"), {registration});
    RecordKey::inEntry(this, rgrGrid, QStringLiteral("JK050MS"), {{QStringLiteral("SEQ_NO"), QStringLiteral("SEQ_NO"), edt_SeqNo2}});
    RecordKey::inGrid(this, rgrBarCode, QStringLiteral("JK050DT"), {registration, {QStringLiteral("QTY_SEQ"), QStringLiteral("QTY_SEQ")}});

    // Fires for moves made by the user and by code alike; rgrGridRowChange decides whether the
    // panel has to be filled again.
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    connect(rgrBarCode, &DataGrid::valueChanged, this, [this](int row, int column) { rgrBarCodeValueChanged(row, column); });
    connect(rgrBarCode, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrBarCodeDblClick(); }); });
    // Reacts to the text itself, so a card reader needs no button. Setting or clearing the field
    // from code also ends up here.
    connect(edt_BacodeNum, &QLineEdit::textChanged, this, [this] { guard([this] { edt_BacodeNumChange(); }); });
    // The cast is needed because a braced list in a range-for must hold a single type, and
    // edt_UseDate2 is a MaskEdit. The facility and the two period dates are not connected;
    // edtRemarks2Change copies them along with the number of persons.
    for (QLineEdit* field : {static_cast<QLineEdit*>(edt_UseDate2), edt_DeptCode2, edtRemarks2, edtVisitComp, edtVisitName,
                             edtVisitMobile, edtUseCnt2})
        connect(field, &QLineEdit::textChanged, this, [this, field] { guard([&] { edtRemarks2Change(field); }); });
    onClick(bbt_DeptHelp2, [this] { bbt_DeptHelp2Click(bbt_DeptHelp2); });
    onClick(bbtAddUse, [this] { bbtAddUseClick(bbtAddUse); });
    onClick(bbtSaveUse, [this] { bbtSaveUseClick(bbtSaveUse); });
    onClick(sbtTypeEnter, [this] { sbtTypeEnterClick(sbtTypeEnter); });
    onClick(btn_RemarkReg, [this] { btn_RemarkRegClick(btn_RemarkReg); });
}

void TfrmJXI400::buildSearchPanel() {
    edt_UseDate = dateEdit(panSearch, QStringLiteral("edt_UseDate"));
    edt_DeptCode = makeEdit(panSearch, QStringLiteral("edt_DeptCode"), 4, true);
    edt_DeptCode->setFixedWidth(44);
    lbl_DeptName = makeNameLabel(panSearch, QStringLiteral("lbl_DeptName"));
    lbl_DeptName->setFixedWidth(kNameLabelWidth);
    edt_EmpNo = makeEdit(panSearch, QStringLiteral("edt_EmpNo"), 8);
    edt_EmpNo->setFixedWidth(80);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("이용일자")), edt_UseDate,
                                  makeCaption(panSearch, QStringLiteral("부서코드")), edt_DeptCode, lbl_DeptName,
                                  makeCaption(panSearch, QStringLiteral("입력사번")), edt_EmpNo});
}

QWidget* TfrmJXI400::buildEditPanel(QWidget* parent) {
    QGroupBox* box = makeGroupBox(parent, QStringLiteral("grpUse"), QStringLiteral("팀별 이용목적 및 인원 등록"));
    FormRows rows(box, 70);
    const LookupField dept = rows.code(QStringLiteral("부서코드"), QStringLiteral("edt_DeptCode2"), 4,
                                       QStringLiteral("bbt_DeptHelp2"), QStringLiteral("lbl_DeptName2"), true);
    edt_DeptCode2 = dept.edit;
    bbt_DeptHelp2 = dept.help;
    lbl_DeptName2 = dept.name;
    edt_UseDate2 = dateEdit(box, QStringLiteral("edt_UseDate2"));
    edt_SeqNo2 = makeEdit(box, QStringLiteral("edt_SeqNo2"), 10);
    // The number is never typed. Whether it is empty tells the other methods if the panel holds a
    // new or a stored registration.
    edt_SeqNo2->setReadOnly(true);
    edt_SeqNo2->setFixedWidth(60);
    rows.line(QStringLiteral("등록일자"), {edt_UseDate2, makeCaption(box, QStringLiteral("순      번")), edt_SeqNo2});
    edtUseCnt2 = makeEdit(box, QStringLiteral("edtUseCnt2"), 4);
    edtUseCnt2->setFixedWidth(50);
    cmbSisul = makeCombo(box, QStringLiteral("cmbSisul"), kFacilities);
    rows.line(QStringLiteral("이용인원"), {edtUseCnt2, makeCaption(box, QStringLiteral("이용시설")), cmbSisul});
    edtRemarks2 = rows.edit(QStringLiteral("이용사유"), QStringLiteral("edtRemarks2"), 100);
    edt_DateFrom = dateEdit(box, QStringLiteral("edt_DateFrom"));
    edt_DateTo = dateEdit(box, QStringLiteral("edt_DateTo"));
    rows.line(QStringLiteral("이용기간"), {edt_DateFrom, makeCaption(box, QStringLiteral("~")), edt_DateTo});
    edtVisitName = makeEdit(box, QStringLiteral("edtVisitName"), 50);
    edtVisitComp = makeEdit(box, QStringLiteral("edtVisitComp"), 50);
    rows.line(QStringLiteral("이용자명"), {edtVisitName, makeCaption(box, QStringLiteral("방문업체")), edtVisitComp});
    edtVisitMobile = makeEdit(box, QStringLiteral("edtVisitMobile"), 30);
    bbtAddUse = makeActionButton(box, QStringLiteral("bbtAddUse"), QStringLiteral("신  규"), 70);
    bbtSaveUse = makeActionButton(box, QStringLiteral("bbtSaveUse"), QStringLiteral("저  장"), 70);
    rows.line(QStringLiteral("연 락 처"), {edtVisitMobile, bbtAddUse, bbtSaveUse});
    return box;
}

QWidget* TfrmJXI400::buildCardPanel(QWidget* parent) {
    QGroupBox* box = makeGroupBox(parent, QStringLiteral("grpCard"), QStringLiteral("방문객 카드 발급"));
    FormRows rows(box, 70);
    // Ten characters is the length of an RF number and also the length at which
    // edt_BacodeNumChange lends the card by itself. Changing one means changing the other.
    edt_BacodeNum = makeEdit(box, QStringLiteral("edt_BacodeNum"), 10);
    edt_BacodeNum->setFixedWidth(110);
    sbtTypeEnter = makeActionButton(box, QStringLiteral("sbtTypeEnter"), QStringLiteral("입력"), 60);
    edtUseName = makeEdit(box, QStringLiteral("edtUseName"), 50);
    rows.line(QStringLiteral("바코드등록"), {edt_BacodeNum, sbtTypeEnter, makeCaption(box, QStringLiteral("이용고객")), edtUseName});
    edt_BarcodeRemarks = makeEdit(box, QStringLiteral("edt_BarcodeRemarks"), 100);
    btn_RemarkReg = makeActionButton(box, QStringLiteral("btn_RemarkReg"), QStringLiteral("변경"), 60);
    rows.line(QStringLiteral("비    고"), {edt_BarcodeRemarks, btn_RemarkReg});
    return box;
}

void TfrmJXI400::showEvent(QShowEvent* event) {
    TfrmZZI080::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. They are tested first, so they do not use up the first show; std::exchange then
    // sets the flag and returns its old value in one step, and later shows stop here.
    if (event->spontaneous() || std::exchange(m_shown, true)) return;
    guard([this] { FormShow(); });
}

// The user's own department (valid today) is the default condition.
void TfrmJXI400::FormShow() {
    edt_EmpNo->setText(userId);
    edt_UseDate->setText(DashDate(today()));
    qryTemp.close();
    // More than one period of the department may cover today. The newest start comes first, and
    // the code below takes row 0.
    qryTemp.setSql(QStringLiteral("SELECT D.DEPT_CODE, D.DEPT_NAME FROM QA010MS E JOIN QA160MS_DATE D ON D.DEPT_CODE = "
                                  "E.EMP_AFF_DEPT_CODE WHERE E.EMP_NO = :EMP_NO AND D.BGN_DATE <= :TODAY AND D.END_DATE >= :TODAY "
                                  "ORDER BY D.BGN_DATE DESC"));
    qryTemp.setParam(QStringLiteral("EMP_NO"), userId);
    // QA160MS_DATE is compared with the separated form of the date, whereas the JK050DT query
    // further down gets today() as it is. The comparison is by text, so the two forms must not be
    // swapped.
    qryTemp.setParam(QStringLiteral("TODAY"), DashDate(today()));
    qryTemp.open();
    // Both texts are set even without a match, so that nothing from before stays in the fields.
    edt_DeptCode->setText(qryTemp.isEmpty() ? QString() : qryTemp.cellText(0, 0));
    lbl_DeptName->setText(qryTemp.isEmpty() ? QString() : qryTemp.cellText(0, 1));
    qryTemp.close();
}

bool TfrmJXI400::managesEveryDepartment() const {
    const QString typed = edt_DeptCode->text().trimmed();
    return typed == u"0025" || typed == u"0366";
}

// The two managing departments list every department, as does an empty code; any other code
// lists its own department.
QString TfrmJXI400::listedDepartment() const {
    // A null string makes the ":DEPT_CODE IS NULL" test of the list query true and so drops the
    // condition. With 0025 typed, each department is listed; with 0110, just that one.
    return managesEveryDepartment() ? QString() : edt_DeptCode->text().trimmed();
}

// ------------------------------------------------------------------ list and panels

void TfrmJXI400::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(QStringLiteral("USE_DATE"), dateParam(edt_UseDate));
    qryQuery.setParam(QStringLiteral("DEPT_CODE"), listedDepartment());
    TfrmZZI080::bbtSearchClick(sender);
    // Called directly rather than left to rowChanged: rgrGridRowChange returns early when the
    // current row has the id in m_panelRow, and the panel would then keep its old contents after a
    // search.
    ShowRegistration();
    LoadIssuedCards();
}

// The panel already showing the row (a new one being typed, say) is left as it is.
void TfrmJXI400::rgrGridRowChange() {
    const int row = rgrGrid->currentRow();
    // Row ids are compared, not positions. With no current row, or a row without an id, the test
    // fails and the panel is filled or cleared below.
    if (row >= 0 && rgrGrid->hasRowId(row) && rgrGrid->rowId(row) == m_panelRow) return;
    ShowRegistration();
    LoadIssuedCards();
}

void TfrmJXI400::ShowRegistration() {
    const int row = rgrGrid->currentRow();
    if (rgrGrid->rowCount() == 0 || row < 0) {
        // An empty list also ends here, for instance after a search without a hit. Besides
        // emptying the panel, this sets the search date back to today.
        ClearRegistration();
        return;
    }
    // Each setText below fires textChanged, and edtRemarks2Change would write the value back into
    // the grid and mark the screen as modified. The scope guard lowers the flag on every way out,
    // exceptions included.
    m_filling = true;
    const auto done = qScopeGuard([this] { m_filling = false; });
    // -1 means that the panel shows no identifiable row, so the next row change fills it again.
    m_panelRow = rgrGrid->hasRowId(row) ? rgrGrid->rowId(row) : -1;
    auto cell = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    edt_SeqNo2->setText(cell("SEQ_NO"));
    edt_UseDate2->setText(DashDate(cell("REG_DATE")));
    lbl_DeptName2->setText(cell("DEPT_NAME"));
    edt_DeptCode2->setText(cell("DEPT_CODE"));
    edtUseCnt2->setText(cell("USE_INWON"));
    edtRemarks2->setText(cell("USE_REMARKS"));
    // findText returns -1 for a text that is not in the list, and qMax turns that into the first
    // entry. The third facility gives 2 and is selected as it is; an unknown or empty text gives
    // 0.
    cmbSisul->setCurrentIndex(qMax(0, cmbSisul->findText(cell("USE_SISUL"))));
    edt_DateFrom->setText(DashDate(cell("USE_FROMDATE")));
    edt_DateTo->setText(DashDate(cell("USE_TODATE")));
    edtVisitComp->setText(cell("VISIT_COMPANY"));
    edtVisitName->setText(cell("VISIT_NAME"));
    edtVisitMobile->setText(cell("MOBILE_PHONE"));
}

void TfrmJXI400::ClearRegistration() {
    // Forgets the row, so that returning to the same row fills the panel again instead of being
    // skipped by rgrGridRowChange.
    m_panelRow = -1;
    m_filling = true;
    const auto done = qScopeGuard([this] { m_filling = false; });
    for (QLineEdit* edit : {edt_DeptCode2, edtUseCnt2, edtRemarks2, edt_SeqNo2, edtVisitName, edtVisitComp, edtVisitMobile,
                            static_cast<QLineEdit*>(edt_UseDate2), edt_BacodeNum, edt_BarcodeRemarks, edtUseName})
        edit->clear();
    lbl_DeptName2->clear();
    cmbSisul->setCurrentIndex(0);
    edt_DateFrom->setText(DashDate(today()));
    edt_DateTo->setText(DashDate(today()));
    // This is the search condition, not a panel field. A search that follows, as after
    // bbtSaveUseClick, therefore lists the registrations whose period covers today.
    edt_UseDate->setText(DashDate(today()));
}

void TfrmJXI400::LoadIssuedCards() {
    // Cleared before the checks, so that cards of the previous registration do not stay on screen
    // when the new row has none to load.
    rgrBarCode->clearRows();
    const int row = rgrGrid->currentRow();
    const QString seqNo = row >= 0 ? rgrGrid->cellText(row, QStringLiteral("SEQ_NO")) : QString();
    // A row just added has no number yet and so cannot have cards.
    if (rgrGrid->rowCount() == 0 || seqNo.isEmpty()) return;
    WaitCursor hourglass;
    qryCards.close();
    qryCards.setParam(QStringLiteral("SEQ_NO"), seqNo.toInt());
    qryCards.open();
    rgrBarCode->appendRecords(qryCards);
    qryCards.close();
}

void TfrmJXI400::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    ClearRegistration();
    rgrBarCode->clearRows();
}

// ------------------------------------------------------------------ new registration

// A new row in the list, filled from the edit panel while it is typed (see edtRemarks2Change).
void TfrmJXI400::bbtAddClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtAdd);
    // Finishes an edit still open in the grid before the new row becomes the current one.
    rgrGrid->post();
    const int row = rgrGrid->appendRow();
    rgrGrid->setCell(row, QStringLiteral("REG_EMPNO"), edt_EmpNo->text().trimmed());
    rgrGrid->setRowState(row, RowState::Inserted);
    rgrGrid->setCurrentRow(row);
    GridAfterPost(rgrGrid, row);
    setModified(true);
    // Marks the panel as already belonging to the new row. Without it, the next row change signal
    // for this row would refill the panel from the grid and overwrite what has been typed.
    m_panelRow = rgrGrid->rowId(row);
    // The cards shown belong to the row left behind. Apart from being misleading, they would make
    // bbtDeleteClick refuse to delete the new row.
    rgrBarCode->clearRows();
    freshEditPanel();
}

void TfrmJXI400::bbtAddUseClick(QObject* sender) { bbtAddClick(sender); }

void TfrmJXI400::freshEditPanel() {
    {
        // The flag holds for this inner block alone. Clearing and defaults must not reach the
        // grid, but the department and date set after the block must, so the flag has to be down
        // again by then. edt_SeqNo2 is emptied in here too, because edtRemarks2Change ignores the
        // panel while it holds a number.
        m_filling = true;
        const auto done = qScopeGuard([this] { m_filling = false; });
        for (QLineEdit* edit : {edtUseCnt2, edt_SeqNo2, edtRemarks2, edtVisitName, edtVisitComp, edtVisitMobile})
            edit->clear();
        cmbSisul->setCurrentIndex(0);
        edt_DateFrom->setText(DashDate(today()));
        edt_DateTo->setText(DashDate(today()));
    }
    // These two go into the new row as well.
    lbl_DeptName2->setText(lbl_DeptName->text());
    // The name label is set before the code: the code's textChanged runs edtRemarks2Change at
    // once, and that copies both the code and the label into the row.
    edt_DeptCode2->setText(edt_DeptCode->text());
    edt_UseDate2->setText(edt_UseDate->text());
    cmbSisul->setFocus(Qt::OtherFocusReason);
}

// While the panel holds a new registration (no number yet), what is typed goes into the list's
// current row, from which F2 saves it.
void TfrmJXI400::edtRemarks2Change(QWidget* sender) {
    const int row = rgrGrid->currentRow();
    // Three cases leave the grid alone: the screen is filling the panel itself, there is no row to
    // write to, or the registration already has a number. Changes to a numbered one are saved from
    // the panel by bbtSaveUseClick.
    if (m_filling || row < 0 || !edt_SeqNo2->text().isEmpty()) return;
    auto put = [&](const char* field, const QString& value) { rgrGrid->setCell(row, QLatin1String(field), value); };
    if (sender == edt_UseDate2) {
        put("REG_DATE", dateParam(edt_UseDate2));
    } else if (sender == edt_DeptCode2) {
        put("DEPT_CODE", edt_DeptCode2->text());
        put("DEPT_NAME", lbl_DeptName2->text());
    } else if (sender == edtRemarks2) {
        put("USE_REMARKS", edtRemarks2->text());
    } else if (sender == edtVisitComp) {
        put("VISIT_COMPANY", edtVisitComp->text());
    } else if (sender == edtVisitName) {
        put("VISIT_NAME", edtVisitName->text());
    } else if (sender == edtVisitMobile) {
        put("MOBILE_PHONE", edtVisitMobile->text());
    } else if (sender == edtUseCnt2) {
        // The count takes the facility, the period and the department with it. The first two have
        // no textChanged connection of their own. QLineEdit sends the signal just for a real
        // change, so a department code that already stood in the panel when the row was added gets
        // into the row here.
        put("USE_INWON", edtUseCnt2->text());
        put("USE_SISUL", cmbSisul->currentText());
        put("USE_FROMDATE", dateParam(edt_DateFrom));
        put("USE_TODATE", dateParam(edt_DateTo));
        put("DEPT_CODE", edt_DeptCode2->text());
        put("DEPT_NAME", lbl_DeptName2->text());
    }
    GridAfterPost(rgrGrid, row);
    setModified(true);
}

// The chosen department (empty when none was chosen) goes to the panel, its name also to the
// list's current row.
void TfrmJXI400::bbt_DeptHelp2Click(QObject*) {
    QString code, name;
    PickDepartment(code, name);
    // Name before code, as in freshEditPanel: the change of the code makes edtRemarks2Change read
    // this label for DEPT_NAME.
    lbl_DeptName2->setText(name);
    edt_DeptCode2->setText(code);
    const int row = rgrGrid->currentRow();
    // Written directly as well, because picking the code that is already in the field sends no
    // textChanged.
    if (row >= 0) rgrGrid->setCell(row, QStringLiteral("DEPT_NAME"), name);
}

// ------------------------------------------------------------------ saves

void TfrmJXI400::bbtSaveUseClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtSaveUse);
    // Shows the reason, puts the cursor into the field concerned and leaves through silentAbort.
    // The checks below have no return of their own and count on that to stop the save.
    auto refuse = [](const QString& text, QWidget* field) {
        ShowError(text);
        if (field) field->setFocus(Qt::OtherFocusReason);
        silentAbort();
    };
    // Lengths are taken in CP949 bytes, where a Hangul syllable counts two and a digit one. "0025"
    // gives 4 and passes, "25" gives 2 and is refused.
    if (Cp949::byteLength(edt_DeptCode2->text().trimmed()) != 4) {
        ShowError(QStringLiteral("부서코드가 등록되지 않았습니다. 확인하시기 바랍니다."));
        edt_UseDate2->setText(DashDate(today()));
        silentAbort();
    }
    if (edtUseCnt2->text().trimmed().isEmpty())
        refuse(QStringLiteral("이용인원이 입력되지 않았습니다. 확인하시기 바랍니다."), edtUseCnt2);
    if (Cp949::byteLength(edtVisitComp->text().trimmed()) < 2)
        refuse(QStringLiteral("방문업체가 입력되지 않았습니다. 확인하시기 바랍니다."), edtVisitComp);
    // Two bytes are enough, so a single Hangul syllable passes and a single Latin letter does not.
    if (Cp949::byteLength(edtVisitName->text().trimmed()) < 2)
        refuse(QStringLiteral("이용자명이 입력되지 않았습니다. 확인하시기 바랍니다."), edtVisitName);
    if (Cp949::byteLength(edtVisitMobile->text().trimmed()) < 3)
        refuse(QStringLiteral("이용자 연락처가 입력되지 않았습니다. 확인하시기 바랍니다."), edtVisitMobile);

    // Decides AEDITSTATUS below: "2" goes out for a registration without a number, "1" for one
    // that has it.
    const bool isNew = edt_SeqNo2->text().trimmed().isEmpty();
    runSave(true, [&] {
        WaitCursor hourglass;
        // Values of an earlier call must not be left in the parameters. They are then set by name,
        // so the order of the list has no meaning.
        prcRegistration.clearValues();
        const NamedValues values{{QStringLiteral("ASEQ_NO"), edt_SeqNo2->text().trimmed()},
                                 {QStringLiteral("AREG_DATE"), dateParam(edt_UseDate2)},
                                 {QStringLiteral("AREG_EMPNO"), edt_EmpNo->text().trimmed()},
                                 {QStringLiteral("ADEPT_CODE"), edt_DeptCode2->text().trimmed()},
                                 {QStringLiteral("ADEPT_NAME"), lbl_DeptName2->text()},
                                 {QStringLiteral("AUSE_INWON"), edtUseCnt2->text().trimmed()},
                                 {QStringLiteral("AUSE_REMARKS"), edtRemarks2->text()},
                                 {QStringLiteral("AUSE_SISUL"), cmbSisul->currentText()},
                                 {QStringLiteral("AUSE_FROMDATE"), dateParam(edt_DateFrom)},
                                 {QStringLiteral("AUSE_TODATE"), dateParam(edt_DateTo)},
                                 {QStringLiteral("AVISIT_COMPANY"), edtVisitComp->text()},
                                 {QStringLiteral("AVISIT_NAME"), edtVisitName->text()},
                                 {QStringLiteral("AMOBILE_PHONE"), edtVisitMobile->text()},
                                 {QStringLiteral("AEDITSTATUS"), isNew ? QStringLiteral("2") : QStringLiteral("1")},
                                 {QStringLiteral("AU_EMP_NO"), userId},
                                 {QStringLiteral("AU_IP"), localIP}};
        for (auto it = values.begin(); it != values.end(); ++it) prcRegistration.setParam(it.key(), it.value());
        prcRegistration.execProc();
    }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    ShowInfo(QStringLiteral("저장이 완료되었습니다"));
    // Cancelling first empties the panel and the card list and resets the search date, and the
    // search then reads the list again. In the opposite order the registration just shown by the
    // search would be wiped.
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
}

void TfrmJXI400::bbtDeleteClick(QObject* sender) {
    ShowMessageText({});
    requireUsable(bbtDelete);
    // Counts the cards on screen, which works because LoadIssuedCards follows each search and each
    // change of the row shown. The cards have to be removed before the registration can be.
    if (rgrBarCode->rowCount() > 0) {
        ShowError(QStringLiteral("방문인원 카드가 등록되어 있어 데이타를 삭제할 수 없습니다."));
        silentAbort();
    }
    TfrmZZI080::bbtDeleteClick(sender);
}

// ------------------------------------------------------------------ cards

// A reader types the ten characters of the RF number; four characters are a card number,
// replaced by the RF number of the usable card that carries it.
void TfrmJXI400::edt_BacodeNumChange() {
    const QString text = edt_BacodeNum->text().trimmed();
    if (text.size() == 10) {
        sbtTypeEnterClick(sbtTypeEnter);
    } else if (text.size() == 4) {
        const QString rfNumber = GateRules::visitorCardRfNumber(text, true);
        // This setText fires textChanged and calls the handler again. When the lookup gives ten
        // characters, the inner call takes the first branch and lends the card, so a card number
        // needs no further key. Otherwise the field is emptied, and the inner call finds a length
        // of 0 and does nothing.
        edt_BacodeNum->setText(rfNumber.size() == 10 ? rfNumber : QString());
    }
}

void TfrmJXI400::refuseCard(const QString& text) {
    ShowError(text);
    // With the text selected, the next reading replaces the refused number instead of being added
    // to it.
    edt_BacodeNum->selectAll();
    edt_BacodeNum->setFocus(Qt::OtherFocusReason);
    silentAbort();
}

// A card is lent while the registration has room for it and does not hold it yet; a card out on
// one loan registered today is lent after a word to the user.
void TfrmJXI400::sbtTypeEnterClick(QObject*) {
    ShowMessageText({});
    requireUsable(sbtTypeEnter);
    const QString rfNumber = edt_BacodeNum->text().trimmed();
    // The button can be pressed with any text in the field, while edt_BacodeNumChange calls with
    // ten characters. refuseCard leaves through silentAbort, so each check below is reached just
    // when the ones before it passed.
    if (rfNumber.size() != 10) refuseCard(QStringLiteral("RF바코드번호가 입력되지 않았습니다. 확인 바랍니다."));
    const QString seqNo = edt_SeqNo2->text().trimmed();

    qryTemp.close();
    // One statement fetches the three counts: cards of this registration, whether this card is
    // among them, and loans of this card registered today under any registration and not yet
    // returned.
    qryTemp.setSql(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM JK050DT WHERE SEQ_NO = :SEQ_NO) AS CARDS, "
        "(SELECT COUNT(*) FROM JK050DT WHERE SEQ_NO = :SEQ_NO AND RF_NUMBER = :RF_NUMBER) AS HELD, "
        "(SELECT COUNT(*) FROM JK050DT WHERE RF_NUMBER = :RF_NUMBER AND REG_DATE = :TODAY AND RETURN_DATE IS NULL) "
        "AS OPEN_LOANS"));
    qryTemp.setParam(QStringLiteral("SEQ_NO"), seqNo.toInt());
    qryTemp.setParam(QStringLiteral("RF_NUMBER"), rfNumber);
    qryTemp.setParam(QStringLiteral("TODAY"), today());
    qryTemp.open();
    // Taken out before the close, because qryTemp is shared with FormShow and must not stay open.
    const qint64 cards = qryTemp.field(QStringLiteral("CARDS")).asInt64();
    const qint64 held = qryTemp.field(QStringLiteral("HELD")).asInt64();
    const qint64 openLoans = qryTemp.field(QStringLiteral("OPEN_LOANS")).asInt64();
    qryTemp.close();
    // The persons are compared as a number: a text that is none stops the loan (conversion error).
    bool personsOk = false;
    const QString personsText = edtUseCnt2->text().trimmed();
    const int persons = personsText.toInt(&personsOk);
    // toInt returns 0 for a text that is no number, the empty one included. Without the flag, a
    // registration without cards would match that 0 and be refused with the message about too many
    // cards.
    if (!personsOk) refuseCard(u'\'' + personsText + QStringLiteral("' 은(는) 올바른 정수가 아닙니다."));
    // With 3 persons, the third card finds a count of 2 and is lent; a fourth finds 3 and is
    // refused.
    if (cards == persons) refuseCard(QStringLiteral("등록된 이용인원의 카드수량을 초과하였습니다. 확인 바랍니다."));
    if (held == 1) refuseCard(QStringLiteral("이미 등록된 카드입니다. 확인 바랍니다."));
    if (openLoans == 1) ShowInfo(QStringLiteral("이용일자에 등록된 카드입니다. 이용일자에 재사용하는 카드인지 확인 바랍니다."));

    // A new card has no QTY_SEQ yet, so it goes out empty. The card is lent in the name of the
    // registration's visitor, not the name in edtUseName, which serves later changes.
    saveCard(QStringLiteral("I"), QString(), edtVisitName->text());
    LoadIssuedCards();
    // Cleared after the save, since saveCard reads the RF number and the remarks from these
    // fields. The resulting textChanged is harmless, as an empty text matches neither length in
    // edt_BacodeNumChange.
    for (QLineEdit* edit : {edt_BarcodeRemarks, edtUseName, edt_BacodeNum}) edit->clear();
    edt_BacodeNum->setFocus(Qt::OtherFocusReason);
}

// The one way to PR_JXI400_02: gubun is "I" to lend, "U" to change and "D" to delete. Callers pass
// what differs between the three; the registration, the RF number and the remarks are read from
// the panels at the moment of the call. A caller must therefore not clear or refill those fields
// beforehand.
void TfrmJXI400::saveCard(const QString& gubun, const QString& qtySeq, const QString& useName) {
    runSave(true, [&] {
        WaitCursor hourglass;
        prcCard.clearValues();
        const NamedValues values{{QStringLiteral("ASISUL"), cmbSisul->currentText()},
                                 {QStringLiteral("AGUBUN"), gubun},
                                 {QStringLiteral("ASEQ_NO"), edt_SeqNo2->text().trimmed()},
                                 {QStringLiteral("AREG_DATE"), dateParam(edt_UseDate2)},
                                 {QStringLiteral("ADEPT_CODE"), edt_DeptCode2->text().trimmed()},
                                 {QStringLiteral("ADEPT_NAME"), lbl_DeptName2->text()},
                                 {QStringLiteral("AQTY_SEQ"), qtySeq},
                                 {QStringLiteral("AUSE_NAME"), useName},
                                 {QStringLiteral("ARF_NUMBER"), edt_BacodeNum->text().trimmed()},
                                 {QStringLiteral("AREMARKS"), edt_BarcodeRemarks->text()},
                                 {QStringLiteral("AU_EMP_NO"), userId},
                                 {QStringLiteral("AU_IP"), localIP}};
        for (auto it = values.begin(); it != values.end(); ++it) prcCard.setParam(it.key(), it.value());
        prcCard.execProc();
    }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
}

void TfrmJXI400::rgrBarCodeValueChanged(int row, int column) {
    // Keeps edtUseName equal to a name typed in the grid, because btn_RemarkRegClick reads the
    // field and not the cell.
    if (rgrBarCode->column(column).fieldName == u"USE_NAME") edtUseName->setText(rgrBarCode->cellText(row, column));
}

// The current card's remarks, and its user name when one of more than three bytes is typed: a
// card whose name nobody typed keeps the user it has (the procedure leaves an empty name alone).
// Without a card row the procedure refuses the call.
void TfrmJXI400::btn_RemarkRegClick(QObject*) {
    ShowMessageText({});
    requireUsable(btn_RemarkReg);
    edtUseName->setFocus(Qt::OtherFocusReason);
    // Closes the cell being typed in before the name is read: its value reaches edtUseName through
    // rgrBarCodeValueChanged, and the line below would otherwise see the old text.
    rgrBarCode->post();
    const int row = rgrBarCode->currentRow();
    // Measured in CP949 bytes: two Hangul syllables make 4 and are sent, whereas "Kim" makes 3 and
    // goes out as an empty name.
    const QString useName = Cp949::byteLength(edtUseName->text()) > 3 ? edtUseName->text() : QString();
    saveCard(QStringLiteral("U"), rgrBarCode->cellText(row, QStringLiteral("QTY_SEQ")), useName);
    // Reads the cards again, so the grid shows what is stored and not what was typed.
    LoadIssuedCards();
}

void TfrmJXI400::rgrBarCodeDblClick() {
    const int row = rgrBarCode->currentRow();
    if (!managesEveryDepartment() || row < 0) return;
    if (!AskYesNo(QStringLiteral("이 데이타를 삭제하시겠습니까?"))) return;
    // QTY_SEQ picks the card within the registration shown in the panel, whose number saveCard
    // adds.
    saveCard(QStringLiteral("D"), rgrBarCode->cellText(row, QStringLiteral("QTY_SEQ")), edtVisitName->text());
    // The reload also updates the row count that bbtDeleteClick tests: once the last card is gone,
    // the registration itself can be deleted.
    LoadIssuedCards();
}
