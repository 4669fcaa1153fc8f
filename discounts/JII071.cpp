/*
 * Registers ranges of package coupon numbers handed out to departments. A search fills the master
 * list; the chosen master is copied to the upper form and its number, kept in m_shownMaster,
 * becomes the parameter of the hand-out query behind rgrGrid. The selected hand-out row then fills
 * the input form, from which a stored procedure saves, after which the list is read again.
 * m_shownMaster therefore has to be set before the hand-out list is loaded.
 */
#include "discounts/JII071.h"
#include "framework/session/Session.h"
#include "discounts/CouponFields.h"
#include "discounts/JIH071.h"
#include "discounts/ListColumns.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

TfrmJII071* frmJII071 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJII071, frmJII071)

namespace {

// The columns carry other data than their names say: MEMORIAL_DAY is shown as the management
// number, and BIRTH_DAY as the coupon quantity, which proposeEnd uses as its limit. A null
// MEMBER_NO lists every '70' master. The prefix condition also applies to a given number, so one
// that does not start with 70 finds nothing.
const QString kMastersSql =
    u"SELECT MEMBER_NO, MEMBER_NAME, MEMORIAL_DAY, USE_DATE_FROM, USE_DATE_TO, BIRTH_DAY FROM BA040MS "
    "WHERE MEMBER_NO LIKE '70%' AND (MEMBER_NO = :MEMBER_NO OR :MEMBER_NO IS NULL) ORDER BY MEMBER_NO DESC"_s;

// Names come from scalar subqueries instead of joins, so a hand-out whose employee or department
// is not found still appears, with a null name. Each subquery must yield at most one row. The
// department is that of the manager (MANAGE_EMP_NO), not of the receiver. Sorting by START_NUMBER
// puts the ranges in serial order.
const QString kHandOutsSql =
    u"SELECT A.PKG_MASTER_NO, A.OUT_DATE, A.START_NUMBER, A.END_NUMBER, A.OUT_QTY, A.FROM_DATE, A.TO_DATE, "
    "A.ACCEPT_EMP_NO, (SELECT E.EMP_K_NAME FROM QA010MS E WHERE E.EMP_NO = A.ACCEPT_EMP_NO) AS ACCEPT_NAME, "
    "(SELECT D.AFF_DEPT_NAME FROM QA160MS D WHERE D.AFF_DEPT_CODE = "
    "(SELECT E.EMP_AFF_DEPT_CODE FROM QA010MS E WHERE E.EMP_NO = A.MANAGE_EMP_NO)) AS DEPT_NAME, A.MANAGE_EMP_NO, "
    "(SELECT E.EMP_K_NAME FROM QA010MS E WHERE E.EMP_NO = A.MANAGE_EMP_NO) AS MANAGE_NAME, A.REMARKS "
    "FROM JI040MS A WHERE A.PKG_MASTER_NO = :PKG_MASTER_NO ORDER BY A.START_NUMBER"_s;

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// For values the user sees but cannot type. NoFocus also keeps the field out of the tab order and
// stops clicks from focusing it. A width of 0 leaves the size to the layout.
QLineEdit* shownEdit(QWidget* parent, const QString& name, int width) {
    QLineEdit* edit = makeEdit(parent, name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    if (width > 0) edit->setFixedWidth(width);
    return edit;
}

}  // namespace

TfrmJII071::TfrmJII071(QWidget* parent) : TfrmZZI090(parent, u"frmJII071"_s) {
    setWindowTitle(u"쿠폰 이용 관리부서 불출 등록"_s);
    // New and save run through bbtNewOut and bbtSaveOut inside the form, so these bar buttons have
    // no part here.
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    const LookupField master = addSearchLookup(panSearch, u"쿠폰마스타번호"_s, u"edt_pkg_master_no"_s, 10,
                                               u"bbt_pkg_master_no"_s, u"lbl_pkg_master_name"_s, true);
    master.assignTo(edt_pkg_master_no, bbt_pkg_master_no, lbl_pkg_master_name);

    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(makeTitle(body, u"패키지 마스터 번호 리스트"_s));
    rgrGridMenu = makeListGrid(body, u"rgrGridMenu"_s);
    // The two date columns have width 0 but must stay in the list: showMaster reads the master's
    // period from their cells.
    addListColumns(rgrGridMenu, {{"MEMBER_NO", "쿠폰번호 Master", 85}, {"MEMBER_NAME", "패키지 마스타 명", 150},
                                 {"MEMORIAL_DAY", "관리번호", 55}, {"USE_DATE_FROM", "From 날짜", 0},
                                 {"USE_DATE_TO", "To 날짜", 0}, {"BIRTH_DAY", "수량", 45}});
    left->addWidget(rgrGridMenu, 1);
    columns->addLayout(left, 2);
    // buildForm assigns the form's field and button pointers, so it has to run before the
    // connections further down use them.
    columns->addWidget(buildForm(body), 2);
    auto* right = new QVBoxLayout;
    right->addWidget(makeTitle(body, u"쿠폰 이용 관리부서 불출 리스트"_s));
    Panel1->setParent(body);
    right->addWidget(Panel1, 1);
    columns->addLayout(right, 4);
    addListColumns(rgrGrid, {{"PKG_MASTER_NO", "패키지마스터번호", 0}, {"OUT_DATE", "불출일자", 70}, {"START_NUMBER", "시작번호", 55},
                             {"END_NUMBER", "끝번호", 55}, {"OUT_QTY", "수량", 45}, {"FROM_DATE", "시작일자", 70},
                             {"TO_DATE", "종료일자", 70}, {"ACCEPT_EMP_NO", "수령자", 65}, {"ACCEPT_NAME", "수령자명", 65},
                             {"DEPT_NAME", "관리부서명", 90}, {"MANAGE_EMP_NO", "관리자", 65}, {"MANAGE_NAME", "관리자명", 65},
                             {"REMARKS", "비고", 120}});
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);

    bbtExcel = makeButton(u"bbtExcel"_s, u"불출리스트"_s, panButtons);
    addBarButton(bbtExcel);

    qryMasters.setSql(kMastersSql);
    ownQuery(&qryMasters);
    // PKG_MASTER_NO has to be set before each load of this query; the search, the master row
    // change and the save each do so from m_shownMaster.
    qryQuery.setSql(kHandOutsSql);
    prcHandOut.setProcName(u"PR_JII071_01"_s);

    onClick(bbt_pkg_master_no, [this] { bbt_pkg_master_noClick(bbt_pkg_master_no); });
    onClick(bbtNewOut, [this] { bbtNewOutClick(bbtNewOut); });
    onClick(bbtSaveOut, [this] { bbtSaveOutClick(bbtSaveOut); });
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(bbt_accept_emp, [this] { pickEmployee(edt_accept_emp, lbl_accept_emp); });
    onClick(bbt_manage_emp, [this] { pickEmployee(edt_manage_emp, lbl_manage_emp); });
    connect(rgrGridMenu, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridMenuRowChange(); }); });
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    // textEdited fires for typing only, not for setText. With textChanged, showing a stored row
    // would run proposeEnd while the form is half filled and could raise its quantity error.
    connect(edt_start_no, &QLineEdit::textEdited, this, [this] { guard([this] { proposeEnd(); }); });
    // textChanged, unlike textEdited, also fires on setText, so the department follows the manager
    // whether the number is typed, set from a list row or cleared.
    connect(edt_manage_emp, &QLineEdit::textChanged, this,
            [this] { guard([this] { lbl_manage_dept->setText(CouponFields::departmentOf(edt_manage_emp->text())); }); });

    // Keys in the employee fields look the typed number up among the users.
    const auto users = [](int& key, QLineEdit* edit, QLabel* name) {
        QString result;
        OpenCodeHelp(key, u"30"_s, u"99"_s, result, edit->text(), u"EMP_NO"_s, u"ZA010MS"_s, u"EMP_NAME"_s, name->text());
        name->setText(result);
    };
    // Both fields share the lookup above, which searches ZA010MS; the buttons go through
    // pickEmployee and search QA010MS instead.
    m_employees.add({nullptr, edt_accept_emp, nullptr, lbl_accept_emp}, users, edt_manage_emp);
    m_employees.add({nullptr, edt_manage_emp, nullptr, lbl_manage_emp}, users, edt_remarks);
}

// Builds the two groups of the middle column: the chosen master, for display only, and the inputs
// of one hand-out.
QWidget* TfrmJII071::buildForm(QWidget* parent) {
    auto* form = new QFrame(parent);
    form->setObjectName(u"panForm"_s);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    grpBasic = makeGroupBox(form, u"grpBasic"_s, u" [ 기본 사항 ] "_s);
    {
        FormRows rows(grpBasic, 65);
        edt_master_no = shownEdit(grpBasic, u"edt_master_no"_s, 90);
        rows.line(u"PKG 번호"_s, {edt_master_no});
        edt_master_name = shownEdit(grpBasic, u"edt_master_name"_s, 0);
        rows.line(u"PKG  명"_s, {edt_master_name});
        edt_manage_no = shownEdit(grpBasic, u"edt_manage_no"_s, 60);
        rows.line(u"관리번호"_s, {edt_manage_no});
        med_master_from = CouponFields::makeDate(grpBasic, u"med_master_from"_s);
        med_master_to = CouponFields::makeDate(grpBasic, u"med_master_to"_s);
        // The master's period is only shown here; bbtNewOutClick copies it into the editable
        // period of the hand-out.
        for (MaskEdit* date : {med_master_from, med_master_to}) date->setReadOnly(true);
        rows.line(u"사용기간"_s, {med_master_from, makeCaption(grpBasic, u"~"_s), med_master_to});
    }
    column->addWidget(grpBasic);
    grpInput = makeGroupBox(form, u"grpInput"_s, u" [ 입력 사항 ] "_s);
    {
        FormRows rows(grpInput, 65);
        med_out_date = CouponFields::makeDate(grpInput, u"med_out_date"_s);
        rows.line(u"불출일자"_s, {med_out_date});
        edt_out_qty = makeEdit(grpInput, u"edt_out_qty"_s, 6, true);
        edt_out_qty->setFixedWidth(60);
        rows.line(u"불출수량"_s, {edt_out_qty});
        edt_start_no = makeEdit(grpInput, u"edt_start_no"_s, 6, true);
        // The end number cannot be typed: it comes from proposeEnd or from the selected hand-out
        // row.
        edt_end_no = shownEdit(grpInput, u"edt_end_no"_s, 60);
        edt_start_no->setFixedWidth(60);
        rows.line(u"시작번호"_s, {edt_start_no, makeCaption(grpInput, u"~"_s), edt_end_no});
        med_use_from = CouponFields::makeDate(grpInput, u"med_use_from"_s);
        med_use_to = CouponFields::makeDate(grpInput, u"med_use_to"_s);
        rows.line(u"사용기간"_s, {med_use_from, makeCaption(grpInput, u"~"_s), med_use_to});
        const LookupField accept = rows.code(u"수 령 자"_s, u"edt_accept_emp"_s, 8, u"bbt_accept_emp"_s, u"lbl_accept_emp"_s);
        accept.assignTo(edt_accept_emp, bbt_accept_emp, lbl_accept_emp);
        const LookupField manager = rows.code(u"관 리 자"_s, u"edt_manage_emp"_s, 8, u"bbt_manage_emp"_s, u"lbl_manage_emp"_s);
        manager.assignTo(edt_manage_emp, bbt_manage_emp, lbl_manage_emp);
        lbl_manage_dept = makeNameLabel(grpInput, u"lbl_manage_dept"_s);
        rows.line(u"관리부서"_s, {lbl_manage_dept});
        edt_remarks = rows.edit(u"Remarks"_s, u"edt_remarks"_s, 50);
        bbtNewOut = makeActionButton(grpInput, u"bbtNewOut"_s, u"신규"_s, 70);
        bbtSaveOut = makeActionButton(grpInput, u"bbtSaveOut"_s, u"저장"_s, 70);
        rows.line({bbtNewOut, bbtSaveOut});
    }
    column->addWidget(grpInput);
    column->addStretch(1);
    return form;
}

// The employee lookups get the key first; the base class sees it only when they did not handle it.
bool TfrmJII071::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    return m_employees.keyPress(field, event) || TfrmZZI090::editFieldKeyPress(field, event);
}

// A button click acts as an F1 key press. ApplyHelpResult is handed just the field and the label,
// so the result has to be in the label before that call.
void TfrmJII071::pickEmployee(QLineEdit* edit, QLabel* name) {
    helpKey = kHelpKeyF1;
    QString result;
    OpenCodeHelp(helpKey, u"68"_s, u"99"_s, result, edit->text(), u"EMP_NO"_s, u"QA010MS"_s, u"EMP_K_NAME"_s, name->text());
    name->setText(result);
    ApplyHelpResult(edit, name);
}

// The result members are read after the modal loop ends and before the unique_ptr destroys the
// window on leaving the method.
void TfrmJII071::bbt_pkg_master_noClick(QObject*) {
    const std::unique_ptr<TfrmJIH071> window(createForm<TfrmJIH071>());
    Modal::exec(window.get());
    edt_pkg_master_no->setText(window->ResultCode);
    lbl_pkg_master_name->setText(window->ResultName);
}

// ------------------------------------------------------------------ lists and forms

void TfrmJII071::showMaster(int row) {
    if (row < 0) return;
    auto value = [&](const char* field) { return rgrGridMenu->cellText(row, QLatin1String(field)); };
    edt_master_no->setText(value("MEMBER_NO"));
    edt_master_name->setText(value("MEMBER_NAME"));
    edt_manage_no->setText(value("MEMORIAL_DAY"));
    CouponFields::setDate(med_master_from, value("USE_DATE_FROM"));
    CouponFields::setDate(med_master_to, value("USE_DATE_TO"));
    // Besides feeding the hand-out query, this number lets rgrGridMenuRowChange recognise a master
    // that is already shown.
    m_shownMaster = value("MEMBER_NO");
}

void TfrmJII071::clearHandOut() {
    // The order matters: clearing the manager further down fires textChanged, which writes the
    // department label, so the labels are cleared last.
    for (MaskEdit* date : {med_out_date, med_use_from, med_use_to}) date->clear();
    for (QLineEdit* number : {edt_out_qty, edt_start_no, edt_end_no}) number->setText(u"0"_s);
    for (QLineEdit* edit : {edt_accept_emp, edt_manage_emp, edt_remarks}) edit->clear();
    for (QLabel* label : {lbl_accept_emp, lbl_manage_emp, lbl_manage_dept}) label->clear();
}

void TfrmJII071::showHandOut(int row) {
    // Callers pass currentRow() even when the list is empty. The form then keeps its contents, so
    // a caller that wants it blank must call clearHandOut first.
    if (row < 0 || row >= rgrGrid->rowCount()) return;
    auto value = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    CouponFields::setDate(med_out_date, value("OUT_DATE"));
    // Going through an integer gives plain digits: a stored 00101 shows as 101. bbtSaveOutClick
    // compares start numbers in this same form.
    edt_start_no->setText(QString::number(StrToInt64Safe(value("START_NUMBER"))));
    edt_end_no->setText(QString::number(StrToInt64Safe(value("END_NUMBER"))));
    edt_out_qty->setText(QString::number(StrToInt64Safe(value("OUT_QTY"))));
    CouponFields::setDate(med_use_from, value("FROM_DATE"));
    CouponFields::setDate(med_use_to, value("TO_DATE"));
    edt_accept_emp->setText(value("ACCEPT_EMP_NO"));
    lbl_accept_emp->setText(value("ACCEPT_NAME"));
    edt_manage_emp->setText(value("MANAGE_EMP_NO"));
    lbl_manage_emp->setText(value("MANAGE_NAME"));
    // Set after edt_manage_emp, whose textChanged has just written a looked-up department; the
    // name from the list row has to win.
    lbl_manage_dept->setText(value("DEPT_NAME"));
    edt_remarks->setText(value("REMARKS"));
}

void TfrmJII071::bbtSearchClick(QObject* sender) {
    WaitCursor hourglass;
    qryMasters.close();
    qryMasters.setParam(u"MEMBER_NO"_s, edt_pkg_master_no->text().trimmed());
    qryMasters.open();
    rgrGridMenu->clearRows();
    rgrGridMenu->appendRecords(qryMasters);
    qryMasters.close();
    if (rgrGridMenu->isEmpty()) return;
    rgrGridMenu->setCurrentRow(0);
    // Sets m_shownMaster, which the next line needs as the parameter; the base search after it
    // loads the hand-outs.
    showMaster(0);
    qryQuery.setParam(u"PKG_MASTER_NO"_s, m_shownMaster);
    TfrmZZI090::bbtSearchClick(sender);
    if (!rgrGrid->isEmpty()) rgrGrid->setCurrentRow(0);
    showHandOut(rgrGrid->currentRow());
}

// Loads the hand-outs of a newly selected master. A signal for the master already shown returns at
// once, which avoids a second query and keeps what is in the input form.
void TfrmJII071::rgrGridMenuRowChange() {
    const int row = rgrGridMenu->currentRow();
    if (row < 0 || rgrGridMenu->cellText(row, u"MEMBER_NO"_s) == m_shownMaster) return;
    // A master without hand-outs leaves showHandOut nothing to show, so without this the previous
    // master's hand-out would stay in the form.
    clearHandOut();
    rgrGrid->clearRows();
    showMaster(row);
    qryQuery.setParam(u"PKG_MASTER_NO"_s, m_shownMaster);
    reloadGrid();
    if (!rgrGrid->isEmpty()) rgrGrid->setCurrentRow(0);
    showHandOut(rgrGrid->currentRow());
}

void TfrmJII071::rgrGridRowChange() { showHandOut(rgrGrid->currentRow()); }

// Prepares an empty hand-out dated today with the master's own period. Focus goes to the quantity
// because proposeEnd runs only when the start number is edited, so the quantity should be typed
// first.
void TfrmJII071::bbtNewOutClick(QObject*) {
    requireUsable(bbtNewOut);
    clearHandOut();
    CouponFields::setDate(med_out_date, TodayYmd());
    med_use_from->setText(med_master_from->text());
    med_use_to->setText(med_master_to->text());
    edt_out_qty->setFocus(Qt::OtherFocusReason);
}

// A changed start proposes the end from the quantity; a quantity above the master's coupon
// quantity is refused. A changed quantity leaves the end as it is.
void TfrmJII071::proposeEnd() {
    const int master = rgrGridMenu->currentRow();
    // Without a selected master there is no coupon quantity to check against, so nothing is
    // proposed.
    if (master < 0) return;
    const qint64 start = StrToInt64Safe(edt_start_no->text());
    const qint64 quantity = StrToInt64Safe(edt_out_qty->text());
    // Both ends count, hence the minus 1: start 101 with quantity 50 gives 150, and the next free
    // number is 151.
    const qint64 end = start + quantity - 1;
    // With a master quantity of 500, a hand-out of 600 shows the error and sets both numbers to 0,
    // while the typed quantity stays. The setText calls do not fire textEdited, so this method is
    // not entered again.
    if (quantity > StrToInt64Safe(rgrGridMenu->cellText(master, u"BIRTH_DAY"_s))) {
        ShowError(u"등록된 쿠폰번호 수량보다 많습니다. 확인 바랍니다."_s);
        edt_start_no->setText(u"0"_s);
        edt_end_no->setText(u"0"_s);
        return;
    }
    edt_end_no->setText(QString::number(end));
}

// Sends the whole form to PR_JII071_01, then reloads the list and selects the saved range. No
// parameter tells the procedure whether the hand-out is new or changed.
void TfrmJII071::bbtSaveOutClick(QObject*) {
    requireUsable(bbtSaveOut);
    runSave(true, [&] {
        WaitCursor hourglass;
        // prcHandOut is a member reused by each save, so the values of the previous one are
        // dropped first.
        prcHandOut.clearValues();
        prcHandOut.setParam(u"APKGMASTERNUMBER"_s, edt_master_no->text().trimmed());
        prcHandOut.setParam(u"APKGMASTERNAME"_s, edt_master_name->text().trimmed());
        prcHandOut.setParam(u"AOUTDATE"_s, CouponFields::dateOf(med_out_date));
        prcHandOut.setParam(u"AFROMNUMBER"_s, StrToInt64Safe(edt_start_no->text()));
        prcHandOut.setParam(u"ATONUMBER"_s, StrToInt64Safe(edt_end_no->text()));
        prcHandOut.setParam(u"APKGQTY"_s, StrToInt64Safe(edt_out_qty->text()));
        prcHandOut.setParam(u"AFROMDATE"_s, CouponFields::dateOf(med_use_from));
        prcHandOut.setParam(u"ATODATE"_s, CouponFields::dateOf(med_use_to));
        prcHandOut.setParam(u"AACCEPTEMPNO"_s, edt_accept_emp->text().trimmed());
        prcHandOut.setParam(u"AMANAGEEMPNO"_s, edt_manage_emp->text().trimmed());
        // The department is sent as the name on the label, not as a code, so the label must match
        // the manager at this point.
        prcHandOut.setParam(u"AMANAGEDEPTNAME"_s, lbl_manage_dept->text());
        prcHandOut.setParam(u"AREMARKS"_s, edt_remarks->text().trimmed());
        prcHandOut.setParam(u"AU_EMP_NO"_s, userId);
        prcHandOut.setParam(u"AU_IP"_s, localIP);
        prcHandOut.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(u"자료를 저장했습니다."_s);
    // Kept before the reload, because a row change during it runs showHandOut, which overwrites
    // the start field.
    const QString start = edt_start_no->text();
    qryQuery.setParam(u"PKG_MASTER_NO"_s, m_shownMaster);
    reloadGrid();
    // The loop does not stop at a match, so if several rows have the same start number the last
    // one ends up selected.
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (QString::number(StrToInt64Safe(rgrGrid->cellText(r, u"START_NUMBER"_s))) == start) rgrGrid->setCurrentRow(r);
}

// Exports the hand-out grid as it is on the screen, without running the query again.
void TfrmJII071::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    CouponFields::exportGrid(*rgrGrid, windowTitle(), u"쿠폰이용 불출리스트"_s);
}

void TfrmJII071::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    edt_pkg_master_no->clear();
    lbl_pkg_master_name->clear();
    // The casts give the braced list one element type, without which the loop would not compile,
    // since MaskEdit* and QLineEdit* differ.
    for (QLineEdit* edit : {edt_master_no, edt_master_name, edt_manage_no, static_cast<QLineEdit*>(med_master_from),
                            static_cast<QLineEdit*>(med_master_to), edt_remarks})
        edit->clear();
    rgrGridMenu->clearRows();
    // If the old number stayed, rgrGridMenuRowChange would take that master for already shown and
    // skip loading its hand-outs.
    m_shownMaster.clear();
}
