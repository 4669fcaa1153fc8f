/*
 * Shows and saves free-use limits through one stored procedure, whose AGUBUN value selects the
 * kind of save. A search fills the holder list, then the base limits of one guest type, then the
 * personal limits of the list's current holder; moving to another holder reloads only the last.
 * m_shownHolder tells a real change of holder from a repeated signal. The two edited flags record
 * unsaved typing per grid, and after a save they decide whether the screen still counts as
 * modified.
 */
#include "discounts/JGI015.h"
#include "framework/session/Session.h"
#include "discounts/EmployeeHolders.h"
#include "discounts/GridExport.h"
#include "discounts/ScreenBody.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/HelpTypes.h"
#include "framework/InputSave.h"
#include "framework/JIH092.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

TfrmJGI015* frmJGI015 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJGI015, frmJGI015)

namespace {

// The names come from subqueries, so a row whose outlet or guest type has no master entry still
// appears, with an empty name. The guest type has no null branch as in the holder query: a null
// parameter returns no rows.
const QString kBaseSql =
    u"SELECT A.UPJANG_CODE, (SELECT B.UPJANG_NAME FROM JA010MS B WHERE B.UPJANG_CODE = A.UPJANG_CODE) AS UPJANG_NAME,"
    " A.GUEST_TYPE,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE) AS GUEST_TYPE_NAME,"
    " A.DC_RATE, A.ONCE_USE_QTY, A.DAILY_USE_QTY, A.YEARLY_USE_QTY, A.TICKET_CNT"
    " FROM JC030BA A WHERE A.GUEST_TYPE = :GUEST_TYPE ORDER BY A.UPJANG_CODE"_s;

// A null guest type or member number switches its condition off. The search never binds :TODAY
// itself; it passes this text through EmployeeHolders::onServerToday first. A holder without an
// end date is not listed, since a comparison with null is not true.
const QString kHolderSql =
    u"SELECT A.MEMBER_NO, A.MEMBER_NAME, A.GUEST_TYPE,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE) AS GUEST_TYPE_NAME,"
    " A.USE_DATE_FROM, A.USE_DATE_TO FROM BA040MS A"
    " WHERE A.MEMBER_NO LIKE :MEM_GUBUN ESCAPE '\\' AND A.USE_DATE_TO >= :TODAY"
    " AND (A.GUEST_TYPE = :GUEST_TYPE OR :GUEST_TYPE IS NULL)"
    " AND (A.MEMBER_NO = :MEMBER_NO OR :MEMBER_NO IS NULL)"
    " ORDER BY A.MEMBER_NO"_s;

// The personal limit rows of JC030MS (those naming an outlet; the member alerts in the same
// table do not).
const QString kPersonalSql =
    u"SELECT A.MEMBER_NO, (SELECT M.MEMBER_NAME FROM BA040MS M WHERE M.MEMBER_NO = A.MEMBER_NO) AS MEMBER_NAME,"
    " A.UPJANG_CODE, (SELECT B.UPJANG_NAME FROM JA010MS B WHERE B.UPJANG_CODE = A.UPJANG_CODE) AS UPJANG_NAME,"
    " A.DC_RATE, A.ONCE_USE_QTY, A.DAILY_USE_QTY, A.YEARLY_USE_QTY, A.TICKET_CNT"
    " FROM JC030MS A WHERE A.MEMBER_NO = :MEMBER_NO AND A.UPJANG_CODE IS NOT NULL ORDER BY A.UPJANG_CODE"_s;


// A limit grid: only the yearly count can be typed. The limits are numbers, and go to a
// worksheet as numbers.
struct KeyColumn {
    const char* field;
    const char* title;
    // A hidden column still holds its value, and saveRows reads it by name: the guest type in the
    // base grid, the outlet code in the personal one. Dropping such a column would save rows
    // without that key.
    bool hidden = false;
};
// Builds both limit grids from their own key columns followed by the same five limit columns. The
// field names are the ones saveRows asks for, so a renamed field has to be changed there and in
// the queries as well.
void addLimitColumns(DataGrid* grid, const QList<KeyColumn>& keys) {
    for (const KeyColumn& key : keys) {
        GridColumn column(QLatin1String(key.field), QString::fromUtf8(key.title), 90);
        column.lock().bytes(0);
        if (key.hidden) column.hide();
        grid->addColumn(column);
    }
    static const char* const numbers[][2] = {{"DC_RATE", "할인율"}, {"ONCE_USE_QTY", "일회"}, {"DAILY_USE_QTY", "일"},
                                             {"YEARLY_USE_QTY", "년"}, {"TICKET_CNT", "권종"}};
    for (const auto& n : numbers) {
        GridColumn column(QLatin1String(n[0]), QString::fromUtf8(n[1]), 55);
        column.align(Qt::AlignRight).bytes(10).type(GridDataType::Float);
        // The names are plain char pointers, so qstrcmp compares their text where != would compare
        // addresses.
        if (qstrcmp(n[0], "YEARLY_USE_QTY") != 0) column.lock();
        grid->addColumn(column);
    }
}

}  // namespace

TfrmJGI015::TfrmJGI015(QWidget* parent) : TfrmZZI090(parent, u"frmJGI015"_s) {
    setWindowTitle(u"직원 무료이용 한도 등록"_s);
    // The base's own save, add and delete are hidden; the three limit buttons are this screen's
    // way to save.
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    // The widgets are created here, so this has to come before the connections below, which use
    // them.
    buildLayout();
    qryQuery.setSql(kBaseSql);
    qryLimitMember.setSql(kPersonalSql);
    ownQuery(&qryEmpList);
    ownQuery(&qryLimitMember);
    prcProc.setProcName(u"PR_JGI015_01"_s);

    onClick(bbt_NumGubun, [this] { bbt_NumGubunClick(bbt_NumGubun); });
    onClick(bbt_help_guest_type, [this] { bbt_help_guest_typeClick(bbt_help_guest_type); });
    onClick(bbt_help_search_emp_no, [this] { bbt_help_search_emp_noClick(bbt_help_search_emp_no); });
    // One handler serves all three saves and tells them apart by the button it is handed.
    for (QPushButton* button : {bbt_LimtBasicUpdate, bbt_LimitMemUpdate, bbt_LimitRegTotal})
        onClick(button, [this, button] { bbt_LimitMemUpdateClick(button); });
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    connect(rgrEmpList, &DataGrid::rowChanged, this, [this] { guard([this] { rgrEmpListRowChange(); }); });
    connect(rgrLimitMember, &DataGrid::valueChanged, this, [this] { m_limitsEdited = true; });
    connect(rgrGrid, &DataGrid::valueChanged, this, [this] { m_baseEdited = true; });
    connect(edt_search_emp_no, &QLineEdit::textChanged, this, [this] { guard([this] { edt_search_emp_noChange(); }); });
}

// Creates the search fields, the two extra grids and the action buttons, then arranges them: the
// holder list on the left, base limits above personal limits on the right, with spare width shared
// 2 to 3.
void TfrmJGI015::buildLayout() {
    const LookupField kind = addSearchLookup(panSearch, u"직원번호구분"_s, u"edt_NumGubun"_s, 4, u"bbt_NumGubun"_s,
                                             u"lbl_NumGubun"_s, true);
    const LookupField guest = addSearchLookup(panSearch, u"우대구분"_s, u"edt_guest_type"_s, 3,
                                              u"bbt_help_guest_type"_s, u"lbl_guest_type_name"_s, true);
    const LookupField number = addSearchLookup(panSearch, u"사원번호"_s, u"edt_search_emp_no"_s, 10,
                                               u"bbt_help_search_emp_no"_s, u"lbl_search_emp_name"_s);
    kind.assignTo(edt_NumGubun, bbt_NumGubun, lbl_NumGubun);
    guest.assignTo(edt_guest_type, bbt_help_guest_type, lbl_guest_type_name);
    number.assignTo(edt_search_emp_no, bbt_help_search_emp_no, lbl_search_emp_name);
    edt_NumGubun->setText(u"10"_s);
    // The name is written together with the code, because this class connects no handler to the
    // number class field that would look it up.
    lbl_NumGubun->setText(u"직원"_s);

    rgrEmpList = makeListGrid(panMain, u"rgrEmpList"_s);
    EmployeeHolders::addColumns(rgrEmpList, 75);

    addLimitColumns(rgrGrid, {{"UPJANG_CODE", "영업장코드"}, {"UPJANG_NAME", "영업장명"}, {"GUEST_TYPE", "우대구분", true},
                              {"GUEST_TYPE_NAME", "우대구분명"}});
    rgrLimitMember = new DataGrid(panMain);
    rgrLimitMember->setObjectName(u"rgrLimitMember"_s);
    addLimitColumns(rgrLimitMember, {{"MEMBER_NO", "사원번호"}, {"MEMBER_NAME", "직원명"}, {"UPJANG_CODE", "영업장코드", true},
                                     {"UPJANG_NAME", "영업장명"}});

    bbt_LimtBasicUpdate = makeActionButton(panMain, u"bbt_LimtBasicUpdate"_s, u"한도기초수정"_s, 100);
    bbt_LimitMemUpdate = makeActionButton(panMain, u"bbt_LimitMemUpdate"_s, u"한도개별수정"_s, 100);
    bbt_LimitRegTotal = makeActionButton(panMain, u"bbt_LimitRegTotal"_s, u"한도일괄등록"_s, 100);
    bbtExcel = makeButton(u"bbtExcel"_s, u"Excel"_s, panButtons);
    addBarButton(bbtExcel);

    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(titledPart(body, u"직원 리스트"_s, rgrEmpList), 2);
    auto* right = new QVBoxLayout;
    Panel1->setParent(body);
    right->addWidget(titledPart(body, u"영업장별 무료 사용 한도 기초 자료 "_s, Panel1, {bbt_LimtBasicUpdate}), 1);
    right->addWidget(titledPart(body, u"개인별 무료 사용 한도 등록 자료"_s, rgrLimitMember,
                                {bbt_LimitMemUpdate, bbt_LimitRegTotal}),
                     1);
    columns->addLayout(right, 3);
}

void TfrmJGI015::FormCreate() {
    TfrmZZI090::FormCreate();
    edt_NumGubun->setFocus(Qt::OtherFocusReason);
}

// ------------------------------------------------------------------ search

void TfrmJGI015::bbtSearchClick(QObject* sender) {
    ShowMessageText({});
    requireUsable(bbtSearch);
    qryEmpList.close();
    // The text is set anew at each search, so that onServerToday is applied every time and not
    // just once when the screen is built.
    qryEmpList.setSql(EmployeeHolders::onServerToday(kHolderSql, qryEmpList));
    qryEmpList.setParam(u"MEM_GUBUN"_s, startsWithPattern(edt_NumGubun->text().trimmed()));
    qryEmpList.setParam(u"GUEST_TYPE"_s, edt_guest_type->text().trimmed());
    qryEmpList.setParam(u"MEMBER_NO"_s, edt_search_emp_no->text().trimmed());
    qryEmpList.open();
    rgrEmpList->clearRows();
    rgrEmpList->appendRecords(qryEmpList);
    qryEmpList.close();

    QString guestType = edt_guest_type->text().trimmed();
    // The base grid needs one guest type. With the field blank it takes that of the list's current
    // row, or of row 0 when there is no current row: currentRow() of -1 becomes qMax(0, -1) = 0.
    // Moving through the list later does not change the base grid.
    if (guestType.isEmpty() && !rgrEmpList->isEmpty())
        guestType = rgrEmpList->cellText(qMax(0, rgrEmpList->currentRow()), 2);
    qryQuery.setParam(u"GUEST_TYPE"_s, guestType);
    TfrmZZI090::bbtSearchClick(sender);
    m_baseEdited = false;
    // LoadEmployeeLimits leaves at once on an empty list and would keep the old number. A later
    // move to that same holder would then be taken as already shown and not loaded.
    m_shownHolder.clear();
    LoadEmployeeLimits();
}

// Replaces the personal grid with the stored limits of the current holder and drops what was typed
// there. The search, a change of row and the two saves that touch personal limits all end here.
void TfrmJGI015::LoadEmployeeLimits() {
    if (rgrEmpList->isEmpty()) return;
    const QString holder = rgrEmpList->cellText(qMax(0, rgrEmpList->currentRow()), 0);
    rgrLimitMember->clearRows();
    qryLimitMember.close();
    qryLimitMember.setParam(u"MEMBER_NO"_s, holder);
    qryLimitMember.open();
    rgrLimitMember->appendRecords(qryLimitMember);
    qryLimitMember.close();
    // Recorded only after the rows are in, so if the query throws for a new holder he does not
    // count as shown and the next change to his row tries again.
    m_shownHolder = holder;
    m_limitsEdited = false;
}

// Another holder: his personal limits replace the shown ones; unsaved edits are dropped without a
// question.
void TfrmJGI015::rgrEmpListRowChange() {
    const int row = rgrEmpList->currentRow();
    // A signal without a current row, or for the holder already shown, must not reload, since that
    // would discard limits being edited.
    if (row < 0 || rgrEmpList->cellText(row, 0) == m_shownHolder) return;
    rgrLimitMember->post();
    LoadEmployeeLimits();
}

// Cancel drops what was typed into either limit grid without asking: those edits are not
// changes the base asks about.
void TfrmJGI015::bbtCancelClick(QObject* sender) {
    // Both grids are posted before the flags are cleared: a value posted later could raise
    // valueChanged and mark the screen as edited again.
    rgrLimitMember->post();
    rgrGrid->post();
    setModified(false);
    TfrmZZI090::bbtCancelClick(sender);
    edt_guest_type->clear();
    lbl_guest_type_name->clear();
    rgrEmpList->clearRows();
    rgrLimitMember->clearRows();
    m_shownHolder.clear();
    m_limitsEdited = false;
    m_baseEdited = false;
    edt_search_emp_no->setFocus(Qt::OtherFocusReason);
}

// ------------------------------------------------------------------ look-ups

void TfrmJGI015::bbt_NumGubunClick(QObject*) {
    helpKey = kHelpKeyF1;
    QString result;
    OpenCodeHelp(helpKey, u"66"_s, u"99"_s, result, edt_NumGubun->text(), u"A0001"_s, u"ZX010MS"_s, u"DETAIL_NAME"_s,
                 lbl_NumGubun->text());
    lbl_NumGubun->setText(result);
    ApplyHelpResult(edt_NumGubun, lbl_NumGubun);
}

// Uses head Z0006, the same one the queries take guest type names from, so the window and the
// grids agree on the names.
void TfrmJGI015::bbt_help_guest_typeClick(QObject*) {
    helpKey = kHelpKeyF1;
    QString result;
    OpenCodeHelp(helpKey, u"67"_s, u"99"_s, result, edt_guest_type->text(), u"Z0006"_s, u"ZX010MS"_s, u"DETAIL_NAME"_s,
                 lbl_guest_type_name->text());
    lbl_guest_type_name->setText(result);
    ApplyHelpResult(edt_guest_type, lbl_guest_type_name);
}

// The picker lists the valid employee numbers whose name contains the typed text.
void TfrmJGI015::bbt_help_search_emp_noClick(QObject*) {
    const std::unique_ptr<TfrmJIH092> picker(createForm<TfrmJIH092>());
    picker->Mode = u"10"_s;
    picker->MemberName = containsPattern(edt_search_emp_no->text().trimmed());
    Modal::exec(picker.get());
    // Setting the number fires edt_search_emp_noChange, which writes a name of its own into the
    // label. The picker's name is therefore set afterwards, so that it is the one that stays.
    edt_search_emp_no->setText(picker->ResultCode);
    lbl_search_emp_name->setText(picker->ResultName);
}

// Runs at every change of the number, typed or set by code, so the name beside it never belongs to
// an earlier number.
void TfrmJGI015::edt_search_emp_noChange() {
    lbl_search_emp_name->setText(EmployeeHolders::validName(qryTemp, edt_search_emp_no->text().trimmed()));
}

// ------------------------------------------------------------------ saves

void TfrmJGI015::callProc(const NamedValues& values) {
    prcProc.clearValues();  // what a mode does not name stays empty
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) prcProc.setParam(it.key(), it.value());
    prcProc.setParam(u"AU_EMP_NO"_s, userId);
    prcProc.setParam(u"AU_IP"_s, localIP);
    prcProc.execProc();
}

// One call per row; the outlet and the guest type or holder from the key columns.
void TfrmJGI015::saveRows(DataGrid* grid, const QString& gubun) {
    const bool base = gubun == u"1";
    for (int row = 0; row < grid->rowCount(); ++row) {
        NamedValues values{{u"AGUBUN"_s, gubun},
                           {u"ADC_RATE"_s, grid->cellText(row, u"DC_RATE"_s)},
                           {u"AONCE_USE_QTY"_s, grid->cellText(row, u"ONCE_USE_QTY"_s)},
                           {u"ADAILY_USE_QTY"_s, grid->cellText(row, u"DAILY_USE_QTY"_s)},
                           {u"AYEARLY_USE_QTY"_s, grid->cellText(row, u"YEARLY_USE_QTY"_s)},
                           {u"ATICKET_CNT"_s, grid->cellText(row, u"TICKET_CNT"_s)},
                           {u"AUPJANG_CODE"_s, grid->cellText(row, u"UPJANG_CODE"_s)}};
        // Mode "1" stores a limit per outlet and guest type, the other row mode one per outlet and
        // holder. Only the matching key is named; the other stays empty in the call.
        if (base)
            values.insert(u"AGUEST_TYPE"_s, grid->cellText(row, u"GUEST_TYPE"_s));
        else
            values.insert(u"AMEMBER_NO"_s, grid->cellText(row, u"MEMBER_NO"_s));
        callProc(values);
    }
}

void TfrmJGI015::bbt_LimitMemUpdateClick(QObject* sender) {
    ShowMessageText({});
    auto* button = qobject_cast<QPushButton*>(sender);
    requireUsable(button);
    // The base save leaves the second text empty, which later means that no box is shown for it,
    // only the message line.
    QString question, done;
    if (button == bbt_LimtBasicUpdate) {
        question = u" 사용한도 기초자료를 저장합니다.\r 저장 하시겠습니까?   "_s;
    } else if (button == bbt_LimitRegTotal) {
        question = u" 조회된 직원리스트의 사용한도를 일괄 등록합니다.\r기 등록된 사용한도는 삭제합니다. 등록 하시겠습니까?   "_s;
        done = u"사용한도를 일괄등록하였습니다."_s;
    } else {
        question = u" 선택된 직원의 사용한도를 수정하시겠습니까?"_s;
        done = u"사용한도를 수정하였습니다."_s;
    }
    if (!AskYesNo(question)) return;

    runSave(true, [&] {
        WaitCursor hourglass;
        if (button == bbt_LimtBasicUpdate) {
            // The value still in the cell editor has to reach the row before saveRows reads it.
            rgrGrid->post();
            saveRows(rgrGrid, u"1"_s);
        } else if (button == bbt_LimitRegTotal) {
            // One call covers the whole bulk registration. It carries the three search fields as
            // they read at this moment, not the rows of the list.
            callProc({{u"AGUBUN"_s, u"2"_s},
                      {u"AMEM_GUBUN"_s, edt_NumGubun->text()},
                      {u"AGUEST_TYPE"_s, edt_guest_type->text()},
                      {u"AMEMBER_NO"_s, edt_search_emp_no->text()}});
            // Reloading shows what the procedure has just stored for the current holder, and also
            // clears m_limitsEdited.
            LoadEmployeeLimits();
        } else {
            rgrLimitMember->post();
            saveRows(rgrLimitMember, u"3"_s);
            LoadEmployeeLimits();
        }
    }, [](const QString& text) { ShowError(u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + text); });
    // The box comes after the commit, so that no lock is held while it waits for the user.
    if (!done.isEmpty()) ShowInfo(done);
    ShowMessageText(u"자료를 저장했습니다."_s);
    // The base grid is not reloaded after its save, so its row marks, the change log and the flag
    // are reset by hand.
    if (button == bbt_LimtBasicUpdate) {
        rgrGrid->resetRowStates();
        changeLog.clear();
        m_baseEdited = false;
    }
    // A save covers one grid only. If the base limits are saved while a personal limit is still
    // unsaved, the flags are false and true and the screen stays modified.
    setModified(m_baseEdited || m_limitsEdited);
}

// Exports the base limits only; the personal grid is not part of the worksheet.
void TfrmJGI015::bbtExcelClick(QObject*) {
    requireUsable(bbtExcel);
    bbtExcel->setFocus(Qt::OtherFocusReason);
    exportRealGridWithOffer(this, *rgrGrid);
}
