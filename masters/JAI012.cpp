/*
 * Loads, edits and saves one outlet and fills the four lists that hang on it. A search reads the
 * outlet row first; the code it leaves in edt_upjang_code1 then selects the POS, payment and
 * discount lists, while the multi-outlet list follows the current POS row. The same code field
 * decides whether a save inserts or updates, so emptying it starts a new outlet. Help buttons and
 * F1 run either the outlet look-up or an SQL look-up found in m_sqlLookups, which buildLayout
 * fills before the constructor wires the signals.
 */
#include "masters/JAI012.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Modal.h"
#include "framework/ScreenRegistry.h"
#include "framework/ShellEvents.h"
#include "framework/WaitCursor.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "masters/JAH012.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

TfrmJAI012* frmJAI012 = nullptr;

KAVO_REGISTER_SCREEN_INSTANCE(TfrmJAI012, frmJAI012)

namespace {

// The outlet whose POS terminals, payment methods and discount rates a new outlet of the type
// starts from.
struct StandardOutlet {
    // type is compared with the trimmed text of edt_upjang_type; code and name go into the three
    // standard-outlet fields and their labels.
    QString type, code, name;
};
// One entry per type, because edt_upjang_typeChange stops at the first match: type 50 gives outlet
// 5069, and a second entry for 50 would never be reached.
const StandardOutlet kStandardOutlets[] = {
    {u"10"_s, u"1002"_s, u"가족호텔"_s},   {u"20"_s, u"2006"_s, u"골프용품점"_s}, {u"30"_s, u"3006"_s, u"카페테리아"_s},
    {u"40"_s, u"4006"_s, u"중국음식점"_s}, {u"50"_s, u"5069"_s, u"약국"_s},       {u"60"_s, u"6001"_s, u"판촉"_s},
};

// Builds a scalar subquery that turns a common code into its name. The text refers to the outer
// table as A, so it fits only statements that use that alias. Group, column and alias are pasted
// into the SQL, since a bound parameter cannot stand for a column name; the callers pass literals.
QString codeName(const QString& group, const QString& column, const QString& alias) {
    return u"(SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = '"_s + group + u"' AND DETAIL = A."_s + column +
           u") AS "_s + alias;
}

// Names a department as of :TODAY. Several validity periods may cover the day, so the one that
// began last wins: of periods starting 2020-01-01 and 2023-01-01, both still open, the second
// gives the name. A statement that uses this must bind TODAY.
QString departmentName(const QString& column, const QString& alias) {
    return u"(SELECT DEPT_NAME FROM QA160MS_DATE WHERE DEPT_CODE = A."_s + column +
           u" AND BGN_DATE <= :TODAY AND END_DATE >= :TODAY ORDER BY BGN_DATE DESC LIMIT 1) AS "_s + alias;
}

// One outlet the user may see (its type among his team codes) with the names of its codes and
// its companion rows.
const QString& outletSql() {
    // The text is put together once, on the first call, and shared by later ones; only the
    // parameters change between searches. ADJUST_YN is tested in the join and not in WHERE, so an
    // outlet without such a row is still returned. Several SX030MS rows would repeat the outlet,
    // which is why the result is ordered by DIVISION and cut to one row.
    static const QString sql =
        u"SELECT A.UPJANG_CODE, A.UPJANG_NAME, A.UPJANG_ENG_NAME, A.UPJANG_SHORT_NAME, A.UPJANG_TYPE, "_s +
        codeName(u"J0003"_s, u"UPJANG_TYPE"_s, u"UPJANG_TYPE_NAME"_s) + u", A.DEPT_CODE2, "_s +
        departmentName(u"DEPT_CODE2"_s, u"DEPT_NAME2"_s) + u", A.DEPT_CODE3, "_s +
        departmentName(u"DEPT_CODE3"_s, u"DEPT_NAME3"_s) + u", A.DEPT_CODE4, "_s +
        departmentName(u"DEPT_CODE4"_s, u"DEPT_NAME4"_s) +
        u", A.USE_YN, A.DIRECT_MANAGE_YN, A.MIS_UPJANG_GUBUN1, "_s +
        codeName(u"S0002"_s, u"MIS_UPJANG_GUBUN1"_s, u"MIS_UPJANG_GUBUN1_NAME"_s) + u", A.MIS_UPJANG_GUBUN2, "_s +
        codeName(u"S0003"_s, u"MIS_UPJANG_GUBUN2"_s, u"MIS_UPJANG_GUBUN2_NAME"_s) + u", A.MIS_UPJANG_GUBUN3, "_s +
        codeName(u"S0004"_s, u"MIS_UPJANG_GUBUN3"_s, u"MIS_UPJANG_GUBUN3_NAME"_s) + u", A.MIS_FNB_SUM_CODE, "_s +
        codeName(u"S0005"_s, u"MIS_FNB_SUM_CODE"_s, u"MIS_FNB_SUM_NAME"_s) + u", A.MIS_SPORTS_SUM_CODE, "_s +
        codeName(u"S0006"_s, u"MIS_SPORTS_SUM_CODE"_s, u"MIS_SPORTS_SUM_NAME"_s) + u", A.MIS_ETC_SUM_CODE, "_s +
        codeName(u"S0007"_s, u"MIS_ETC_SUM_CODE"_s, u"MIS_ETC_SUM_NAME"_s) +
        u", A.MIS_SUB_BUDGET_YN, A.MIS_SUM_UPJANG_CODE, "
        "(SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = A.MIS_SUM_UPJANG_CODE) AS MIS_SUM_UPJANG_NAME, "
        "B.DEPT_ITEM1, (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'J0092' AND DETAIL = B.DEPT_ITEM1) AS DEPT_ITEM1_NAME, "
        "B.DEPT_ITEM2, (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'J0091' AND DETAIL = B.DEPT_ITEM2) AS DEPT_ITEM2_NAME, "
        "C.DIVISION, (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'S0008' AND DETAIL = C.DIVISION) AS DIVISION_NAME, "
        "A.SAUP_CODE1, "_s +
        codeName(u"J0011"_s, u"SAUP_CODE1"_s, u"SAUP1_NAME"_s) + u", A.SAUP_CODE2, "_s +
        codeName(u"J0012"_s, u"SAUP_CODE2"_s, u"SAUP2_NAME"_s) + u", A.SAUP_CODE3, "_s +
        codeName(u"J0013"_s, u"SAUP_CODE3"_s, u"SAUP3_NAME"_s) + u", A.SAUP_CODE4, "_s +
        codeName(u"J0013"_s, u"SAUP_CODE4"_s, u"SAUP4_NAME"_s) +
        u" FROM JA010MS A LEFT JOIN JA011MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
        " LEFT JOIN SX030MS C ON C.UPJANG_CODE = A.UPJANG_CODE AND C.ADJUST_YN = 'Y'"
        " WHERE A.UPJANG_CODE = :UPJANG_CODE"
        " ORDER BY C.DIVISION LIMIT 1"_s;
    return sql;
}

// Year first with zero padding, so that comparing two such texts also compares the dates:
// 2024-09-30 sorts before 2024-10-01.
QString todayDashed() { return Clock::now().date().toString(u"yyyy-MM-dd"_s); }

// Empties the grid and fills it with what the statement returns, field i into column i.
void fillGrid(DataGrid* grid, const QString& sql, const NamedValues& values) {
    // The SELECT list has to keep the order in which the layout adds the grid's columns. For
    // rgrGrid5 that is GUEST_TYPE, GUEST_TYPE_NAME, DC_RATE; swapping two fields in the SQL alone
    // would put values under the wrong titles.
    SqlQuery query;
    query.setSql(sql);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) query.setParam(it.key(), it.value());
    query.open();
    grid->clearRows();
    grid->appendRecords(query);
}

}  // namespace

TfrmJAI012::TfrmJAI012(QWidget* parent) : TfrmZZI010(parent, u"frmJAI012"_s) {
    // Has to come first: it creates the controls and fills m_sqlLookups, and everything below
    // connects to those controls or walks that table.
    buildLayout();
    dbxstdProc.setProcName(u"PR_JAI012_01"_s);
    RecordKey::inEntry(this, nullptr, u"JA010MS"_s, {{u"UPJANG_CODE"_s, {}, edt_upjang_code1}});

    onClick(bbtAdd, [this] { bbtAddClick(bbtAdd); });
    onClick(bbtInputReg1, [this] { bbtInputReg1Click(bbtInputReg1); });
    onClick(bbtInputReg2, [this] { bbtInputReg2Click(bbtInputReg2); });
    onClick(bbtInputReg3, [this] { bbtInputReg3Click(bbtInputReg3); });
    onClick(bbtInputReg4, [this] { bbtInputReg4Click(bbtInputReg4); });
    onClick(bbtInputReg5, [this] { bbtInputReg5Click(bbtInputReg5); });
    // The four outlet help buttons share one handler, which tells them apart by the button passed
    // in. The lambda copies the pointer because the loop variable is gone by the time of a click.
    for (QPushButton* button : {bbt_Upjang, bbt_Upjang2, bbt_Upjang4, bbt_Upjang5})
        onClick(button, [this, button] { bbt_UpjangClick(button); });
    // Gives each registered code field's help button the same handler; the handler finds the field
    // by using the button as key. A field registered after this loop would have a button that does
    // nothing.
    for (auto it = m_sqlLookups.constBegin(); it != m_sqlLookups.constEnd(); ++it) {
        QObject* button = it.key();
        // The cast holds because addSqlLookup accepts only a QPushButton as key.
        onClick(static_cast<QPushButton*>(button), [this, button] { bbtSumUpjangCodeClick(button); });
    }
    // textChanged also fires when the program sets the text, so loading an outlet or choosing a
    // type in the look-up fills in the standard outlets just as typing does.
    connect(edt_upjang_type, &QLineEdit::textChanged, this, [this] { guard([this] { edt_upjang_typeChange(); }); });
    connect(rgrGrid2, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGrid2RowChange(); }); });
}

void TfrmJAI012::addSqlLookup(QPushButton* button, QLineEdit* edit, QLabel* label, LookupKind kind,
                              const QString& group) {
    // The button is the key, so registering the same button again would replace its earlier entry.
    m_sqlLookups.insert(button, {edit, label, kind, group});
}

// ============================================================== search

void TfrmJAI012::bbtSearchClick(QObject* sender) {
    // The order matters. LoadOutlet sets or empties edt_upjang_code1, from which the POS, payment
    // and discount lists take their outlet, and LoadMultiOutletGrid reads its key from the POS
    // rows loaded just before it.
    TfrmZZI010::bbtSearchClick(sender);
    LoadOutlet();
    LoadPosGrid();
    LoadMultiOutletGrid();
    LoadPayMethodGrid();
    LoadDiscountGrid();
}

void TfrmJAI012::LoadOutlet() {
    qryQuery.close();
    qryQuery.setSql(outletSql());
    qryQuery.setParam(u"UPJANG_CODE"_s, edt_search_upjang_code->text());
    qryQuery.setParam(u"TODAY"_s, todayDashed());
    qryQuery.open();
    const bool found = !qryQuery.isEmpty();
    // Pairs each result field with the control that shows it, for filling and for emptying alike.
    // A new column needs an entry here as well as in outletSql. The two Y/N combos are handled
    // apart because they are set by index.
    const std::pair<const char*, QWidget*> fields[] = {
        {"UPJANG_CODE", edt_upjang_code1},
        {"UPJANG_NAME", edt_upjang_name1},
        {"UPJANG_ENG_NAME", edt_upjang_eng_name},
        {"UPJANG_SHORT_NAME", edt_upjang_short_name},
        {"UPJANG_TYPE", edt_upjang_type},
        {"UPJANG_TYPE_NAME", lbl_upjang_type_name},
        {"DEPT_CODE2", edt_dept_code2},
        {"DEPT_NAME2", lbl_dept_name2},
        {"DEPT_CODE3", edt_dept_code3},
        {"DEPT_NAME3", lbl_dept_name3},
        {"DEPT_CODE4", edt_dept_code4},
        {"DEPT_NAME4", lbl_dept_name4},
        {"MIS_UPJANG_GUBUN1", edtDailyReportPart1},
        {"MIS_UPJANG_GUBUN1_NAME", wlbDailyReportPart1},
        {"MIS_UPJANG_GUBUN2", edtDailyReportPart2},
        {"MIS_UPJANG_GUBUN2_NAME", wlbDailyReportPart2},
        {"MIS_UPJANG_GUBUN3", edtDailyReportPart3},
        {"MIS_UPJANG_GUBUN3_NAME", wlbDailyReportPart3},
        {"MIS_FNB_SUM_CODE", edtSumFnb},
        {"MIS_FNB_SUM_NAME", wlbSumFnb},
        {"MIS_SPORTS_SUM_CODE", edtSumSprots},
        {"MIS_SPORTS_SUM_NAME", wlbSumSprots},
        {"MIS_ETC_SUM_CODE", edtSumEtc},
        {"MIS_ETC_SUM_NAME", wlbSumEtc},
        {"MIS_SUB_BUDGET_YN", edtSubBudgetYn},
        {"MIS_SUM_UPJANG_CODE", edtSumUpjangCode},
        {"MIS_SUM_UPJANG_NAME", wlbSumUpjangCode},
        {"DEPT_ITEM1", edtBumun1},
        {"DEPT_ITEM1_NAME", wlbBumun1},
        {"DEPT_ITEM2", edtBumun2},
        {"DEPT_ITEM2_NAME", wlbBumun2},
        {"DIVISION", edtBumun3},
        {"DIVISION_NAME", wlbBumun3},
        {"SAUP_CODE1", edtSaup1},
        {"SAUP1_NAME", wlbSaup1},
        {"SAUP_CODE2", edtSaup2},
        {"SAUP2_NAME", wlbSaup2},
        {"SAUP_CODE3", edtSaup3},
        {"SAUP3_NAME", wlbSaup3},
        {"SAUP_CODE4", edtSaup4},
        {"SAUP4_NAME", wlbSaup4},
    };
    if (!found) {
        // An outlet code without a row (or none typed) leaves the fields empty, ready for a new outlet.
        for (const auto& [field, control] : fields) setControlText(control, QString());
        // edt_upjang_code1 is empty by now, so the list loaders that run next query nothing by
        // outlet, and a save from this state counts as a new outlet.
        qryQuery.close();
        ShowMessageText(u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
        return;
    }
    // Setting UPJANG_TYPE changes the text of edt_upjang_type, which in turn fills the standard
    // outlets of that type.
    for (const auto& [field, control] : fields) setControlText(control, qryQuery.field(QLatin1String(field)).asString());
    // Relies on the item order given in the layout, Y at index 0 and N at index 1. A null or any
    // other value selects N.
    cmb_use_yn->setCurrentIndex(qryQuery.field(u"USE_YN"_s).asString() == u"Y" ? 0 : 1);
    cmb_direct_manage_yn->setCurrentIndex(qryQuery.field(u"DIRECT_MANAGE_YN"_s).asString() == u"Y" ? 0 : 1);
    qryQuery.close();
}

// The outlet shown; the lists belong to it (empty while no outlet is shown).
QString TfrmJAI012::loadedOutletCode() const { return edt_upjang_code1->text().trimmed(); }

void TfrmJAI012::LoadPosGrid() {
    // Emptied before the check, so that no rows of the previous outlet remain when none is shown.
    rgrGrid2->clearRows();
    if (loadedOutletCode().isEmpty()) return;
    // UPJANG_CODE is selected although its column is hidden, because LoadMultiOutletGrid takes it
    // from the current row.
    fillGrid(rgrGrid2,
             u"SELECT A.UPJANG_CODE, A.POS_NO, (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'I0002'"
             " AND DETAIL = A.FIRST_FORM_CODE) AS FORM_DISPLAY FROM JA010DT A WHERE A.UPJANG_CODE = :UPJANG_CODE"
             " ORDER BY A.POS_NO"_s,
             {{u"UPJANG_CODE"_s, loadedOutletCode()}});
}

void TfrmJAI012::LoadMultiOutletGrid() {
    // Without a POS row there is no key to query by. This also covers a row change reported while
    // the POS list is being emptied.
    if (rgrGrid2->isEmpty()) return;
    WaitCursor hourglass;
    // A negative index means that no row is current; the first row is used then, so -1 becomes 0
    // and 2 stays 2.
    const int row = qMax(rgrGrid2->currentRow(), 0);
    rgrGrid3->clearRows();
    // Both key parts come from the same POS row, since a POS number is looked up together with its
    // outlet.
    fillGrid(rgrGrid3,
             u"SELECT MULTI_UPJANG_CODE, MULTI_POS_NO FROM JA020MS WHERE UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO"
             " ORDER BY DISPLAY_SEQ, MULTI_UPJANG_CODE, MULTI_POS_NO"_s,
             {{u"UPJANG_CODE"_s, rgrGrid2->cellText(row, u"UPJANG_CODE"_s)},
              {u"POS_NO"_s, rgrGrid2->cellText(row, u"POS_NO"_s)}});
}

void TfrmJAI012::LoadPayMethodGrid() {
    rgrGrid4->clearRows();
    if (loadedOutletCode().isEmpty()) return;
    // codeName refers to alias A, hence the alias on JA030MS although the statement reads a single
    // table. The result order follows DISPLAY_SEQ, with the code deciding between equal positions.
    fillGrid(rgrGrid4,
             u"SELECT A.PAY_CODE, "_s + codeName(u"Z0016"_s, u"PAY_CODE"_s, u"PAY_NAME"_s) +
                 u" FROM JA030MS A WHERE A.UPJANG_CODE = :UPJANG_CODE ORDER BY A.DISPLAY_SEQ, A.PAY_CODE"_s,
             {{u"UPJANG_CODE"_s, loadedOutletCode()}});
}

// The rates that hold for every season and day class.
void TfrmJAI012::LoadDiscountGrid() {
    rgrGrid5->clearRows();
    if (loadedOutletCode().isEmpty()) return;
    // MENU_ITEM1 and MENU_ITEM2 are fixed at '1', so rates stored under other values of these two
    // do not show up in this list.
    fillGrid(rgrGrid5,
             u"SELECT A.GUEST_TYPE, "_s + codeName(u"Z0006"_s, u"GUEST_TYPE"_s, u"GUEST_TYPE_NAME"_s) +
                 u", A.DC_RATE FROM JC010MS A WHERE A.UPJANG_CODE = :UPJANG_CODE AND A.MENU_ITEM1 = '1'"
                 " AND A.MENU_ITEM2 = '1' ORDER BY A.GUEST_TYPE"_s,
             {{u"UPJANG_CODE"_s, loadedOutletCode()}});
}

void TfrmJAI012::rgrGrid2RowChange() { LoadMultiOutletGrid(); }

// The lists, the standard outlets and the outlet's identity, departments and summaries go; the
// budget flag, the sales summary codes and the two combos stay as they were.
void TfrmJAI012::ClearOutletGrids() {
    for (DataGrid* grid : {rgrGrid2, rgrGrid3, rgrGrid4, rgrGrid5}) grid->clearRows();
    // The standard outlets are emptied before the type. Emptying the type runs
    // edt_upjang_typeChange, which finds no match for an empty type and so does not fill them
    // again. Emptying edt_upjang_code1 is what turns the next save into an insert.
    for (QWidget* control : std::initializer_list<QWidget*>{
             edt_upjang_code2, lbl_Upjang_name2, edt_upjang_code4, lbl_Upjang_name4, edt_upjang_code5,
             lbl_Upjang_name5, edt_upjang_code1, edt_upjang_name1, edt_upjang_eng_name, edt_upjang_short_name,
             edt_dept_code2, lbl_dept_name2, edt_dept_code3, lbl_dept_name3, edt_dept_code4, lbl_dept_name4,
             edt_upjang_type, lbl_upjang_type_name, edtBumun1, wlbBumun1, edtBumun2, wlbBumun2, edtBumun3, wlbBumun3,
             edtDailyReportPart1, wlbDailyReportPart1, edtDailyReportPart2, wlbDailyReportPart2, edtDailyReportPart3,
             wlbDailyReportPart3, edtSumFnb, wlbSumFnb, edtSumSprots, wlbSumSprots, edtSumEtc, wlbSumEtc,
             edtSumUpjangCode, wlbSumUpjangCode})
        setControlText(control, QString());
}

void TfrmJAI012::bbtCancelClick(QObject* sender) {
    TfrmZZI010::bbtCancelClick(sender);
    ClearOutletGrids();
}

void TfrmJAI012::bbtAddClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtAdd);
    ClearOutletGrids();
    // The outlet code is read-only and assigned on saving, so entry starts at the name.
    edt_upjang_name1->setFocus(Qt::OtherFocusReason);
}

// ============================================================== save and copies

NamedValues TfrmJAI012::outletParams() const {
    // Collects the screen's values under the procedure's parameter names. Insert and update share
    // this set; for a new outlet pUPJANG_CODE goes out empty and is read back after the run. The
    // names shown beside the codes are not sent, and pREMARKS and pMIS_DISPLAY_SEQ have no control
    // here, so they go out empty.
    return {
        {u"pDEPT_CODE2"_s, edt_dept_code2->text()},
        {u"pDEPT_CODE3"_s, edt_dept_code3->text()},
        {u"pDEPT_CODE4"_s, edt_dept_code4->text()},
        {u"pSAUP_CODE1"_s, edtSaup1->text()},
        {u"pSAUP_CODE2"_s, edtSaup2->text()},
        {u"pSAUP_CODE3"_s, edtSaup3->text()},
        {u"pSAUP_CODE4"_s, edtSaup4->text()},
        {u"pUPJANG_TYPE"_s, edt_upjang_type->text()},
        {u"pUPJANG_CODE"_s, edt_upjang_code1->text()},
        {u"pUPJANG_NAME"_s, edt_upjang_name1->text()},
        {u"pUPJANG_ENG_NAME"_s, edt_upjang_eng_name->text()},
        {u"pUPJANG_SHORT_NAME"_s, edt_upjang_short_name->text()},
        {u"pUSE_YN"_s, cmb_use_yn->currentText()},
        {u"pDIRECT_MANAGE_YN"_s, cmb_direct_manage_yn->currentText()},
        {u"pREMARKS"_s, QString()},
        {u"pMIS_UPJANG_GUBUN1"_s, edtDailyReportPart1->text()},
        {u"pMIS_UPJANG_GUBUN2"_s, edtDailyReportPart2->text()},
        {u"pMIS_UPJANG_GUBUN3"_s, edtDailyReportPart3->text()},
        {u"pMIS_FNB_SUM_CODE"_s, edtSumFnb->text()},
        {u"pMIS_SPORTS_SUM_CODE"_s, edtSumSprots->text()},
        {u"pMIS_ETC_SUM_CODE"_s, edtSumEtc->text()},
        {u"pMIS_SUB_BUDGET_YN"_s, edtSubBudgetYn->text()},
        {u"pMIS_SUM_UPJANG_CODE"_s, edtSumUpjangCode->text()},
        {u"pMIS_DISPLAY_SEQ"_s, QString()},
        {u"pDEPT_ITEM1"_s, edtBumun1->text()},
        {u"pDEPT_ITEM2"_s, edtBumun2->text()},
        {u"pDIVISION"_s, edtBumun3->text()},
    };
}

// The outlet is saved as it stands; the procedure refuses what it cannot store. Without an
// outlet code a new outlet is inserted and the procedure hands its code back.
void TfrmJAI012::bbtInputReg1Click(QObject*) {
    ShowMessageText({});
    requireUsable(bbtInputReg1);
    // The field is read-only, so its content comes from a search or from clearing: a loaded outlet
    // gives U, an emptied screen gives I.
    const bool isNew = edt_upjang_code1->text().trimmed().isEmpty();
    // Runs on the member procedure and not on a local one, because the insert branch reads an
    // output parameter from it afterwards.
    InputSave save(dbxstdProc, InputSave::Save);
    save.addCall(isNew ? u"I"_s : u"U"_s, outletParams());
    // After a failed save nothing is searched or cleared here, so the entries remain for another
    // try.
    if (!save.run()) return;
    // A new outlet is shown by the code the procedure gave it (the type's sequence holds the same
    // code, unless another workstation numbered an outlet of the type in between). After an
    // update the screen shows the newest outlet of the type, as its sequence names it.
    if (isNew) {
        const QString code = dbxstdProc.param(u"pUPJANG_CODE"_s).toString();
        // The name is read from the table for the search label; if the row is not found, the label
        // is left empty and the code alone drives the search.
        SqlQuery name;
        name.setSql(u"SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = :UPJANG_CODE"_s);
        name.setParam(u"UPJANG_CODE"_s, code);
        name.open();
        showOutlet(code, name.isEmpty() ? QString() : name.field(u"UPJANG_NAME"_s).asString());
        return;
    }
    SqlQuery newest;
    // Here SEQ_GROUP is matched with the outlet type, and SEQ_NO is used directly as an outlet
    // code.
    newest.setSql(u"SELECT SEQ_NO, (SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = A.SEQ_NO) AS UPJANG_NAME"
                  " FROM ZX040MS A WHERE SEQ_GROUP = :UPJANG_TYPE"_s);
    newest.setParam(u"UPJANG_TYPE"_s, edt_upjang_type->text());
    newest.open();
    const bool hasSequence = !newest.isEmpty();
    showOutlet(hasSequence ? newest.field(u"SEQ_NO"_s).asString() : QString(),
               hasSequence ? newest.field(u"UPJANG_NAME"_s).asString() : QString());
}

// Puts an outlet into the search field and searches it afresh.
void TfrmJAI012::showOutlet(const QString& code, const QString& name) {
    // The search reads its outlet from this field, so it must be set before bbtSearchClick runs.
    edt_search_upjang_code->setText(code);
    lbl_search_upjang_name->setText(name);
    // Cancelling first empties the type, so the following search changes its text again and the
    // standard outlets are filled in afresh. With an unchanged type textChanged would not fire,
    // and a standard outlet chosen by hand would stay.
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
}

void TfrmJAI012::copyFromStandard(QPushButton* button, const QString& procedure, const QLineEdit* standardOutlet) {
    ShowMessageText({});
    requireUsable(button);
    // A local procedure is enough, as nothing is read back from it after the run.
    StoredProc copy;
    copy.setProcName(procedure);
    InputSave save(copy, InputSave::Save, this);
    // Rows go from the standard outlet to the outlet on screen. With type 50 loaded and the
    // suggestion unchanged, the source is 5069 and the target is the code in edt_upjang_code1.
    save.addCall({{u"pSTANDARD_UPJANG_CODE"_s, standardOutlet->text()}, {u"pUPJANG_CODE"_s, edt_upjang_code1->text()}});
    save.run();
}

// Button and procedure numbers do not run in step: buttons 2, 4 and 5 call procedures 02, 03 and
// 04, since button 3 opens another screen instead of copying.
void TfrmJAI012::bbtInputReg2Click(QObject*) { copyFromStandard(bbtInputReg2, u"PR_JAI012_02"_s, edt_upjang_code2); }
void TfrmJAI012::bbtInputReg4Click(QObject*) { copyFromStandard(bbtInputReg4, u"PR_JAI012_03"_s, edt_upjang_code4); }
void TfrmJAI012::bbtInputReg5Click(QObject*) { copyFromStandard(bbtInputReg5, u"PR_JAI012_04"_s, edt_upjang_code5); }

// The multi-outlet screen opens afresh in a new tab, where the user chooses the outlet.
void TfrmJAI012::bbtInputReg3Click(QObject*) {
    ShowMessageText({});
    requireUsable(bbtInputReg3);
    // The tab is removed before the same program is requested; the other way round, the removal
    // would name the tab just asked for.
    sendRemoveProgramTab(u"JAI021"_s);
    RequestOpenProgram(u"멀티영업장 등록"_s, u"JAI021"_s);
}

// ============================================================== look-ups and fields

QLabel* TfrmJAI012::outletNameLabel(const QLineEdit* outletEdit) const {
    // Maps an outlet field to its name label, and the null result doubles as the test for "not an
    // outlet field" in the key handlers. edt_upjang_code1 is left out on purpose of that test: it
    // shows the loaded outlet and has no look-up.
    if (outletEdit == edt_search_upjang_code) return lbl_search_upjang_name;
    if (outletEdit == edt_upjang_code2) return lbl_Upjang_name2;
    if (outletEdit == edt_upjang_code4) return lbl_Upjang_name4;
    if (outletEdit == edt_upjang_code5) return lbl_Upjang_name5;
    return nullptr;
}

void TfrmJAI012::bbt_UpjangClick(QObject* sender) {
    // bbt_Upjang falls through to the last case, so any sender other than the three
    // standard-outlet buttons works on the search field.
    QLineEdit* edit = sender == bbt_Upjang2   ? edt_upjang_code2
                      : sender == bbt_Upjang4 ? edt_upjang_code4
                      : sender == bbt_Upjang5 ? edt_upjang_code5
                                              : edt_search_upjang_code;
    // A click is turned into an F1 press, so button and keyboard share one path. The key has to be
    // a variable because the handler takes it by reference.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(edit, helpKey);
}

void TfrmJAI012::edt_search_upjang_codeKeyDown(QLineEdit* sender, int& key) {
    QLabel* label = outletNameLabel(sender);
    if (!label) return;
    LookUpOutlet(key, u"7"_s, sender, label);
}

void TfrmJAI012::bbtSumUpjangCodeClick(QObject* sender) {
    const auto found = m_sqlLookups.constFind(sender);
    if (found == m_sqlLookups.constEnd()) return;
    // The reference stays valid while the dialog is open, because entries are added only during
    // buildLayout.
    const SqlLookup& lookup = found.value();
    const QString shownCode = lookup.edit->text();
    const QString shownName = lookup.label->text();

    // Each look-up gets its own dialog, destroyed when the method returns, so no statement or
    // result carries over from one field to the next.
    std::unique_ptr<TfrmJAH012> dialog(createForm<TfrmJAH012>());
    switch (lookup.kind) {
    case LookupKind::Outlet:
        // Every outlet in use: the outlet a summary goes to need not be one the user may see.
        dialog->SqlText = u"SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS WHERE USE_YN = 'Y' ORDER BY UPJANG_CODE"_s;
        break;
    case LookupKind::Department:
        // Param1 is used twice in the statement and set once, to today, so only departments whose
        // period covers the day are listed.
        dialog->SqlText = u"SELECT DEPT_CODE, DEPT_NAME FROM QA160MS_DATE WHERE BGN_DATE <= :Param1"
                          " AND END_DATE >= :Param1 ORDER BY DEPT_CODE"_s;
        dialog->Param1Value = todayDashed();
        break;
    case LookupKind::Code:
        // Details that consist of blanks are left out. The group comes from the field's
        // registration, for example J0003 for the outlet type.
        dialog->SqlText = u"SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :Param1"
                          " AND LENGTH(TRIM(DETAIL)) > 0 ORDER BY DETAIL"_s;
        dialog->Param1Value = lookup.group;
        break;
    }
    Modal::exec(dialog.get());
    // An empty result code counts as no choice, and the former code and name are put back. The
    // look-up therefore cannot empty a field. Putting back an equal text does not fire
    // textChanged, so the standard outlets are left alone.
    const bool chosen = !dialog->ResultCode.isEmpty();
    lookup.edit->setText(chosen ? dialog->ResultCode : shownCode);
    lookup.label->setText(chosen ? dialog->ResultName : shownName);
}

// The standard outlets of the type, when it has them.
void TfrmJAI012::edt_upjang_typeChange() {
    const QString type = edt_upjang_type->text().trimmed();
    // A type that is not in the table, including an empty one, changes nothing, and the fields
    // keep what they held. Type 20 puts 2006 into all three fields.
    for (const StandardOutlet& standard : kStandardOutlets) {
        if (standard.type != type) continue;
        for (QLineEdit* edit : {edt_upjang_code2, edt_upjang_code4, edt_upjang_code5}) {
            edit->setText(standard.code);
            // No null check is needed, as outletNameLabel has a label for each of these three
            // fields.
            outletNameLabel(edit)->setText(standard.name);
        }
        return;
    }
}

void TfrmJAI012::edt_upjang_typeKeyPress(QWidget*, QChar& key) {
    if (key != u'\r') return;
    // A null character tells the caller that the key is used up.
    key = QChar();
    focusNextChild();
}

void TfrmJAI012::edtExit(QWidget* sender) {
    TfrmZZI010::edtExit(sender);
    // Leaving the name field overwrites the short name, whatever it held, so a different short
    // name has to be typed after the name.
    if (sender == edt_upjang_name1) edt_upjang_short_name->setText(edt_upjang_name1->text());
}

// Outlet fields serve the look-up protocol; F1 in a code field opens its SQL look-up; Enter moves
// on from the fields that pass it on and is swallowed everywhere else.
bool TfrmJAI012::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (edit && outletNameLabel(edit) && isHelpKeyPress(event)) {
        // The handler gets a copy, so whatever it does to the key, the tests for F1 and Enter
        // below still see the key that was pressed.
        int key = event->key();
        edt_search_upjang_codeKeyDown(edit, key);
    }
    if (event->key() == Qt::Key_F1) {
        // Clicks the help button instead of calling the handler, so a disabled button also blocks
        // F1, because click() does nothing on it.
        for (auto it = m_sqlLookups.constBegin(); it != m_sqlLookups.constEnd(); ++it)
            if (it.value().edit == field) static_cast<QPushButton*>(it.key())->click();
        // F1 ends here even if no entry matched. The outlet fields are not in m_sqlLookups; their
        // look-up has already run above.
        return true;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    // Compared with the object names handed out in the layout, so renaming a control there without
    // changing this list would stop Enter from moving on.
    static const QStringList passingOn = {
        u"edt_search_upjang_code"_s, u"edt_upjang_name1"_s, u"edt_upjang_eng_name"_s, u"edt_upjang_short_name"_s,
        u"cmb_use_yn"_s,           u"cmb_direct_manage_yn"_s, u"edt_upjang_type"_s,  u"edtBumun1"_s,
        u"edtBumun2"_s,            u"edtBumun3"_s};
    if (passingOn.contains(field->objectName())) {
        QChar key = u'\r';
        edt_upjang_typeKeyPress(field, key);
    }
    // Reports Enter as handled even when the focus stays, as in edt_dept_code2.
    return true;
}
