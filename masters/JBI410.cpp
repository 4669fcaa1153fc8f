/*
 * Lists, creates, changes and prices the menus of the hotel F&B outlets, using an outlet list, an
 * entry panel and a result grid. A search fills the grid, shows its first row in the panel and
 * sets m_mode to "0", in which a save writes the panel's menu to the ticked outlets. The new
 * button sets m_mode to "1": a work kind puts defaults in the panel, the create button turns the
 * panel and the ticked outlets into one grid row per outlet, and a save inserts those rows. m_kind
 * holds the work kind and decides which amount is typed.
 */
#include "masters/JBI410.h"
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/JZH020.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/NumberEdit.h"
#include "masters/MenuEntry.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJBI410)

namespace {

// The menus of the hotel F&B outlets whose class, tax method and discount method have their
// code rows; type names that have no row stay empty.
const QString kSearchSql =
    u"SELECT A.UPJANG_CODE, B.UPJANG_NAME, A.MENU_CODE, A.MENU_NAME, A.MENU_SHORT_NAME, A.MENU_ENG_NAME,"
    " A.MENU_GUBUN_CODE, C.DETAIL_NAME AS MENU_GUBUN_NAME,"
    " A.TYPE_CODE_1, T1.TYPE_NAME AS TYPE_NAME_1, A.TYPE_CODE_2, T2.TYPE_NAME AS TYPE_NAME_2,"
    " A.TYPE_CODE_3, T3.TYPE_NAME AS TYPE_NAME_3,"
    " A.NET_AMT, A.VAT_AMT, A.TIP_AMT, A.UNIT_AMT,"
    " A.TAX_CALCU_CODE, D.DETAIL_NAME AS TAX_CALCU_NAME, A.TAX_YN, A.DISP_TIME_FROM, A.DISP_TIME_TO,"
    " A.DC_YN, A.DC_CALCU_CODE, E.DETAIL_NAME AS DC_CALCU_NAME, A.OPEN_CODE_YN, A.KITCHEN_PRT_YN, A.USE_YN,"
    " A.TICKET_TYPE"
    " FROM JB010MS A"
    " JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.DEPT_CODE4 IN ('0034', '0035')"
    " JOIN ZX010MS C ON C.HEAD = 'J0001' AND C.DETAIL = A.MENU_GUBUN_CODE"
    " JOIN ZX010MS D ON D.HEAD = 'Z0020' AND D.DETAIL = A.TAX_CALCU_CODE"
    " JOIN ZX010MS E ON E.HEAD = 'I0006' AND E.DETAIL = A.DC_CALCU_CODE"
    " LEFT JOIN JB020MS T1 ON T1.UPJANG_CODE = A.UPJANG_CODE AND T1.TYPE_CODE = A.TYPE_CODE_1"
    " LEFT JOIN JB020MS T2 ON T2.UPJANG_CODE = A.UPJANG_CODE AND T2.TYPE_CODE = A.TYPE_CODE_2"
    " LEFT JOIN JB020MS T3 ON T3.UPJANG_CODE = A.UPJANG_CODE AND T3.TYPE_CODE = A.TYPE_CODE_3"
    " WHERE (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
    " AND (:DEPT_CODE4 IS NULL OR B.DEPT_CODE4 = :DEPT_CODE4)"
    " AND (:TYPE_CODE_1 IS NULL OR A.TYPE_CODE_1 = :TYPE_CODE_1)"
    " AND (:TYPE_CODE_2 IS NULL OR A.TYPE_CODE_2 = :TYPE_CODE_2)"
    " ORDER BY A.UPJANG_CODE, A.MENU_NAME, A.MENU_CODE"_s;

// The outlets of the chosen departments, none ticked.
const QString kOutletListSql =
    u"SELECT UPJANG_CODE, UPJANG_NAME, '0' AS CHK FROM JA010MS WHERE DEPT_CODE4 IN (:DEPT_A, :DEPT_B)"
    " ORDER BY UPJANG_CODE"_s;

// The two DEPT_CODE4 values this screen covers. kSearchSql and loadDepartments repeat them as
// literals, so a change here has to be made there too.
const QString kNorbenFnb = u"0034"_s;
const QString kDirectFnb = u"0035"_s;
// Shown in place of a menu code until the save. InsertFnbMenus replaces it with a code request, so
// this text is not what the procedure receives from a new row.
const QString kNewCode = u"자동생성"_s;

// What a work kind puts into the entry panel.
struct WorkKind {
    // Compared as text with m_kind; the same values are written out in bbtWorkKindClick and
    // RecomputeFnbRow, so a new kind needs its branch in both.
    const char* kind;
    const char* taxCode;
    const char* taxName;
    const char* dcCode;
    const char* dcName;
    bool netOpen;  // the net amount is entered (else the sale price)
    // Selected in the department combo when the kind is chosen, which in turn limits the outlets
    // offered for ticking.
    const char* department;
};
const WorkKind kWorkKinds[] = {
    {"1", "4", "봉사료과세", "00", "계산안함(52->52)", true, "0034"},
    {"4", "6", "봉사료제외", "00", "계산안함(52->52)", true, "0034"},
    {"2", "1", "일반과세", "12", "10원 반올림(520->500, 560->600)", false, "0035"},
};

// The result points into the static table and stays valid for the life of the program. An unknown
// kind gives null, on which PrepareFnbWorkKind returns before it clears anything.
const WorkKind* findWorkKind(const QString& kind) {
    for (const WorkKind& k : kWorkKinds)
        if (kind == QLatin1String(k.kind)) return &k;
    return nullptr;
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A tenth of a whole number, rounded half away from zero.
qint64 tenth(qint64 value) { return value >= 0 ? (value + 5) / 10 : -((-value + 5) / 10); }

// The Y/N combo item of the value; any other value leaves the combo as it is.
void selectYesNo(QComboBox* combo, const QString& value) {
    if (value != u"Y" && value != u"N") return;
    // The items are matched by their first letter, so an item may carry a description after its Y
    // or N.
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(value)) {
            combo->setCurrentIndex(i);
            return;
        }
}

// One price row of the hotel F&B kind from the values of a row or of the entry panel.
MenuEntry menuEntryOf(const QHash<QString, QVariant>& values) {
    // A field missing from the hash gives an empty text here and 0 in amount, without any error,
    // so the names used below must match the grid's field names and the keys of panelValues.
    const auto text = [&](const char* field) { return values.value(QLatin1String(field)).toString(); };
    const auto amount = [&](const char* field) { return values.value(QLatin1String(field)).toDouble(); };
    MenuEntry e(MenuKind::HotelFnb);
    // Empty when the values come from the panel, which has no outlet of its own; UpdateFnbMenus
    // sets the outlet for each call.
    e.key.outletCode = text("UPJANG_CODE");
    e.key.menuCode = text("MENU_CODE");
    e.name = text("MENU_NAME");
    e.shortName = text("MENU_SHORT_NAME");
    e.engName = text("MENU_ENG_NAME");
    e.gubunCode = text("MENU_GUBUN_CODE");
    e.taxYn = text("TAX_YN");
    e.taxCalcuCode = text("TAX_CALCU_CODE");
    e.unitAmt = amount("UNIT_AMT");
    e.tax.net = amount("NET_AMT");
    e.tax.vat = amount("VAT_AMT");
    e.tax.tip = amount("TIP_AMT");
    e.typeCode1 = text("TYPE_CODE_1");
    e.typeCode2 = text("TYPE_CODE_2");
    e.typeCode3 = text("TYPE_CODE_3");
    // Ticket kind and adult/child code are not shown on this screen, so they are fixed here.
    // shownColumns leaves both out of an update, which keeps an existing row's stored values.
    e.ticketKind = u"00"_s;
    e.daesoCode = u"Z"_s;
    e.dispTimeFrom = text("DISP_TIME_FROM");
    e.dispTimeTo = text("DISP_TIME_TO");
    e.dcYn = text("DC_YN");
    e.dcCalcuCode = text("DC_CALCU_CODE");
    e.openCodeYn = text("OPEN_CODE_YN");
    e.kitchenPrtYn = text("KITCHEN_PRT_YN");
    e.ticketType = text("TICKET_TYPE");
    e.useYn = text("USE_YN");
    return e;
}

// Keys the row by the field names of the grid's columns, the same names panelValues uses, so
// menuEntryOf can read either source.
QHash<QString, QVariant> rowOf(const DataGrid* grid, int row) {
    QHash<QString, QVariant> values;
    for (int c = 0; c < grid->columnCount(); ++c) values.insert(grid->column(c).fieldName, grid->cellValue(row, c));
    return values;
}

}  // namespace

// Works out the amounts in whole won from the net amount. The ordinary case puts a tenth of the
// net on as service charge, then a tenth of net plus service charge as VAT: 10,000 gives a tip of
// 1,000, VAT of 1,100 and a sale price of 12,100.
FnbAmounts FnbAmountsOf(qint64 net, const QString& taxCalcuCode, const QString& largeTypeCode) {
    FnbAmounts a;
    a.net = net;
    // Tax method "6" or large type "03" means no service charge: 10,000 gets VAT of 1,000 on the
    // net alone. Either code is enough, and both are trimmed so that padding does not defeat the
    // comparison.
    if (taxCalcuCode.trimmed() == u"6" || largeTypeCode.trimmed() == u"03") {
        a.vat = tenth(net);
    } else {
        a.tip = tenth(net);
        // The VAT is taken from the service charge after its rounding, so the order of these two
        // lines matters: a net of 10,005 gives a tip of 1,001, then VAT of 1,101 on 11,006.
        a.vat = tenth(net + a.tip);
    }
    // Summed from the rounded parts, so the sale price on the panel equals net, VAT and service
    // charge added up.
    a.unit = a.net + a.vat + a.tip;
    return a;
}

// The order counts: buildLayout creates the controls and bbtAdd is made after it, because
// connectHandlers, called last, attaches handlers to all of them. The procedure name set here
// serves both the insert and the update.
TfrmJBI410::TfrmJBI410(QWidget* parent) : TfrmZZI010(parent, u"frmJBI410"_s) {
    setWindowTitle(u"영업장별 메뉴 등록 - 노르벤F&B"_s);
    buildLayout();
    bbtAdd = makeButton(u"bbtAdd"_s, u"신규(F4)"_s, panButtons);
    addBarButton(bbtAdd);
    dbxstdProc.setProcName(u"PR_JBI000_ALL"_s);
    connectHandlers();
}

void TfrmJBI410::connectHandlers() {
    onClickOrHotkey(bbtAdd, popHotkey, u"popHotkeyAdd"_s, u"신규"_s, Qt::Key_F4,
                    [this](QObject* sender) { bbtAddClick(sender); });
    // The three kind buttons share one handler, which tells them apart by the pointer it is given.
    for (QPushButton* kind : {bbtTFB, bbtTFB1, bbtDFB}) onClick(kind, [this, kind] { bbtWorkKindClick(kind); });
    onClick(bbtOut, [this] { bbtOutClick(bbtOut); });
    onClick(bbtCreate, [this] { bbtCreateClick(bbtCreate); });
    onClick(bbtDelete, [this] { bbtDeleteClick(bbtDelete); });
    onClick(bbtClear, [this] { bbtClearClick(bbtClear); });
    onClick(bbt_dc_calcu_code, [this] { bbt_dc_calcu_codeClick(bbt_dc_calcu_code); });
    connect(chkAllUpjang, &QCheckBox::clicked, this, [this](bool checked) { guard([&] { chkAllUpjangClick(checked); }); });
    // The clicked index is turned into the model's own record and column first, since
    // rgr_AGridClick addresses cells by those numbers.
    connect(rgr_AGrid->view(), &QTableView::clicked, this, [this](const QModelIndex& index) {
        guard([&] { rgr_AGridClick(rgr_AGrid->model()->recordOf(index.row()), rgr_AGrid->model()->columnOf(index)); });
    });
    // Moving to another row refreshes the panel, while a changed cell may recompute that row's
    // amounts; the two signals stay separate so that editing a cell does not reload the panel.
    connect(rgr_RGrid, &DataGrid::rowChanged, this, [this](int row) { guard([&] { rgr_RGridRowChange(row); }); });
    connect(rgr_RGrid, &DataGrid::valueChanged, this,
            [this](int row, int column) { guard([&] { rgr_RGridValueChanged(row, column); }); });
    connect(cmb_ticket_type, &QComboBox::currentIndexChanged, this, [this] { guard([&] { cmb_ticket_typeChange(); }); });

    addLookup(edt_search_upjang_code, bbt_search_upjang_code, [this](int& key) {
        LookUpOutlet(key, u"10"_s, edt_search_upjang_code, lbl_search_upjang_name);
        FocusEditIfFound(edt_search_type_code_1);
    });
    // The department filters and the outlet code are shared look-up state that has to be set
    // before lookUpCode opens the help. An empty outlet field is passed on as an empty code.
    addLookup(edt_search_type_code_1, bbt_search_type_code_1, [this](int& key) {
        SetFnbTypeHelpDeptFilter();
        helpOutletCode = edt_search_upjang_code->text().trimmed();
        lookUpCode(edt_search_type_code_1, lbl_search_type_name_1, key, u"41"_s, u"TYPE_CODE"_s, u"JB020MS"_s,
                   u"TYPE_NAME"_s);
        FocusEditIfFound(edt_search_type_code_2);
    });
    // Works like the large type look-up, but also hands over the large type already entered, so
    // this must be set before lookUpCode too.
    addLookup(edt_search_type_code_2, bbt_search_type_code_2, [this](int& key) {
        SetFnbTypeHelpDeptFilter();
        helpOutletCode = edt_search_upjang_code->text().trimmed();
        helpLargeClassCode = edt_search_type_code_1->text().trimmed();
        lookUpCode(edt_search_type_code_2, lbl_search_type_name_2, key, u"42"_s, u"TYPE_CODE"_s, u"JB020MS"_s,
                   u"TYPE_NAME"_s);
        if (helpFound) bbtSearch->setFocus(Qt::OtherFocusReason);
    });
    addLookup(edt_menu_gubun_code, bbt_menu_gubun_code, [this](int& key) {
        helpItemColumn = u"ITEM5"_s;
        lookUpCode(edt_menu_gubun_code, lbl_menu_gubun_name, key, u"3"_s, u"J0001"_s, u"ZX010MS"_s, u"DETAIL_NAME"_s);
        FocusEditIfFound(edt_type_code_1);
    });
    const struct {
        QLineEdit* edit;
        QPushButton* help;
        QLabel* name;
        const char* helpType;
        QWidget* next;
    } types[] = {
        {edt_type_code_1, bbt_type_code_1, lbl_type_name_1, "45", edt_type_code_2},
        {edt_type_code_2, bbt_type_code_2, lbl_type_name_2, "46", edt_type_code_3},
        {edt_type_code_3, bbt_type_code_3, lbl_type_name_3, "47", edt_net_amt},
    };
    // t is captured by value because the table is local to connectHandlers, while the handlers run
    // long after it has returned.
    for (const auto& t : types)
        addLookup(t.edit, t.help, [this, t](int& key) {
            lookUpCode(t.edit, t.name, key, QLatin1String(t.helpType), u"TYPE_CODE"_s, u"JB020MS"_s, u"TYPE_NAME"_s);
            FocusEditIfFound(t.next);
        });
    addLookup(edt_tax_calcu_code, bbt_tax_calcu_code, [this](int& key) {
        lookUpCode(edt_tax_calcu_code, lbl_tax_calcu_name, key, u"4"_s, u"Z0020"_s, u"ZX010MS"_s, u"DETAIL_NAME"_s);
        // Without a found code the amount fields keep their state and the focus stays put. With
        // one, the matching amount field is opened before the focus moves on.
        if (!helpFound) return;
        edt_tax_calcu_codeExit();
        FocusComboIfFound(cmb_tax_yn);
    });
    // The help button of the discount method opens the window with its prices instead.
    addLookup(edt_dc_calcu_code, nullptr, [this](int& key) {
        lookUpCode(edt_dc_calcu_code, lbl_dc_calcu_name, key, u"5"_s, u"I0006"_s, u"ZX010MS"_s, u"DETAIL_NAME"_s);
        FocusComboIfFound(cmb_open_code_yn);
    });
}

// Keeps one handler per code field in m_lookups, where editFieldKeyPress finds it, and lets the
// help button run that same handler as if F1 had been pressed. A null help button registers the
// keyboard route alone.
void TfrmJBI410::addLookup(QLineEdit* edit, QPushButton* help, std::function<void(int&)> keyDown) {
    m_lookups.insert(edit, keyDown);
    if (help)
        onClick(help, [keyDown] {
            // The handler takes the key by reference, so the button needs a variable to pass; the
            // shared helpKey is set to F1 before each call because a handler may have changed it.
            helpKey = kHelpKeyF1;
            keyDown(helpKey);
        });
}

// Hands the present code and name to the help and takes the answer back in result. The label has
// to receive that answer before ApplyHelpResult is called with the edit and the label.
void TfrmJBI410::lookUpCode(QLineEdit* edit, QLabel* label, int& key, const QString& helpType, const QString& group,
                            const QString& table, const QString& nameField) {
    QString result;
    OpenCodeHelp(key, helpType, u"99"_s, result, edit->text(), group, table, nameField, label->text());
    label->setText(result);
    ApplyHelpResult(edit, label);
}

void TfrmJBI410::FormCreate() {
    // The base screen is set up first; the two loaders then fill combos that the search, the work
    // kinds and the panel rely on.
    TfrmZZI010::FormCreate();
    loadDepartments();
    loadTicketTypes();
}

// "[ 전체 ]", then the two F&B departments valid today, in code order so that the work kinds
// find their department wherever it stands.
void TfrmJBI410::loadDepartments() {
    SqlQuery q;
    q.setSql(u"SELECT DEPT_CODE, DEPT_NAME FROM QA160MS_DATE WHERE DEPT_CODE IN ('0034', '0035')"
             " AND BGN_DATE <= :TODAY AND END_DATE >= :TODAY ORDER BY DEPT_CODE, BGN_DATE"_s);
    // Today comes from Clock and is bound as yyyy-MM-dd text, to be compared with the begin and
    // end dates of the department rows.
    q.setParam(u"TODAY"_s, Clock::now().date().toString(u"yyyy-MM-dd"_s));
    q.open();
    cmb_FB_Gubun->clear();
    // The "all" item carries an empty string as its data, so selectedDepartment returns empty when
    // no single department is chosen, and the searches read that as both.
    cmb_FB_Gubun->addItem(u"[ 전체 ]"_s, QString());
    for (q.first(); !q.eof(); q.next()) {
        const QString code = q.field(u"DEPT_CODE"_s).asString();
        // A department with several rows valid today is listed once. The rows come in order of
        // BGN_DATE, so the name of the earliest one is kept.
        if (cmb_FB_Gubun->findData(code) < 0)
            cmb_FB_Gubun->addItem(code + u" - "_s + q.field(u"DEPT_NAME"_s).asString(), code);
    }
    cmb_FB_Gubun->setCurrentIndex(0);
}

void TfrmJBI410::loadTicketTypes() {
    SqlQuery q;
    q.setSql(u"SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'I0004' AND DETAIL <> ' ' ORDER BY DETAIL"_s);
    q.open();
    // Both lists are filled in step, so the item at a position belongs to the code at the same
    // position; the pick list of the grid column depends on that.
    QStringList items, codes;
    for (q.first(); !q.eof(); q.next()) {
        codes.append(q.field(u"DETAIL"_s).asString());
        // The item text begins with the code because the combo stores no separate data:
        // panelValues and ticketTypeItem get the code back out of the text through comboCode.
        items.append(codes.last() + u" - "_s + q.field(u"DETAIL_NAME"_s).asString());
    }
    cmb_ticket_type->clear();
    cmb_ticket_type->addItems(items);
    cmb_ticket_type->setCurrentIndex(items.isEmpty() ? -1 : 0);
    const int column = rgr_RGrid->columnIndex(u"TICKET_TYPE"_s);
    // The column is copied, given the list and set again. The grid then offers the same layouts as
    // the panel's combo.
    GridColumn ticket = rgr_RGrid->column(column);
    ticket.pickList(items, codes);
    rgr_RGrid->setColumn(column, ticket);
}

QString TfrmJBI410::selectedDepartment() const { return cmb_FB_Gubun->currentData().toString(); }

void TfrmJBI410::selectDepartment(const QString& code) {
    // A department without a row valid today is not in the combo; the choice then falls back to
    // the first item, which means both departments.
    const int index = cmb_FB_Gubun->findData(code);
    cmb_FB_Gubun->setCurrentIndex(index >= 0 ? index : 0);
}

// The type look-ups of the search list the types of the chosen department's outlets (an empty
// filter binds NULL, which matches no outlet).
void TfrmJBI410::SetFnbTypeHelpDeptFilter() {
    const QString department = selectedDepartment();
    // With "0034" chosen the first filter is "0034" and the second empty; with "0035" it is the
    // other way round; with no choice both codes are set.
    helpFilter1 = department == kDirectFnb ? QString() : kNorbenFnb;
    helpFilter2 = department == kNorbenFnb ? QString() : kDirectFnb;
}

// ============================================================== search

void TfrmJBI410::bbtSearchClick(QObject* sender) {
    TfrmZZI010::bbtSearchClick(sender);
    // A failed query throws out of here, so the outlet list, the mode and the buttons stay as they
    // were. The outlet list is loaded afterwards, which clears the tick ShowFnbRow set for the
    // first row.
    SearchFnbMenus();
    LoadFnbOutletList();
    // This must follow the search, because showing the first row opens one of the amount fields.
    // They stay shut until another row is shown, when ShowFnbRow opens the field of that row's
    // department.
    for (QWidget* w : std::initializer_list<QWidget*>{edt_menu_code, edt_net_amt, edt_vat_amt, edt_tip_amt,
                                                      edt_unit_amt, bbtCreate, bbtDelete, bbtClear})
        w->setEnabled(false);
    // From here a save updates. It takes its values from the panel and not from the grid, which is
    // why the two amount columns of the grid are closed below.
    m_mode = u"0"_s;
    rgr_RGrid->setColumnReadOnly(rgr_RGrid->columnIndex(u"NET_AMT"_s), true);
    rgr_RGrid->setColumnReadOnly(rgr_RGrid->columnIndex(u"UNIT_AMT"_s), true);
}

void TfrmJBI410::SearchFnbMenus() {
    SqlQuery q;
    q.setSql(kSearchSql);
    // An empty condition is bound as NULL, which makes its part of the WHERE clause true; leaving
    // all four empty lists both departments.
    q.setParam(u"UPJANG_CODE"_s, edt_search_upjang_code->text().trimmed());
    q.setParam(u"DEPT_CODE4"_s, selectedDepartment());
    q.setParam(u"TYPE_CODE_1"_s, edt_search_type_code_1->text().trimmed());
    q.setParam(u"TYPE_CODE_2"_s, edt_search_type_code_2->text().trimmed());
    try {
        WaitCursor wait;
        q.open();
    } catch (const DbError& e) {
        ShowError(u"조회하지 못했습니다."_s + e.message());
        // Passed on after the message so that bbtSearchClick stops before it changes the mode.
        throw;
    }
    // The old rows go only once the query has opened, so a failed search leaves the previous list
    // standing.
    rgr_RGrid->clearRows();
    rgr_RGrid->appendRecords(q, true);
    if (rgr_RGrid->isEmpty()) {
        ShowInfo(u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
        return;
    }
    rgr_RGrid->setCurrentRow(0);
    ShowFnbRow(0);
    // Shown now; the outlet list is reloaded after the search and stays unticked until the clerk
    // selects a row, so the grid's delayed notice must not show (and tick) this row again.
    rgr_RGrid->markCurrentRowShown();
}

void TfrmJBI410::LoadFnbOutletList() {
    const QString department = selectedDepartment();
    SqlQuery q;
    q.setSql(kOutletListSql);
    // The list always takes two department codes. One chosen department fills both: "0035" gives
    // "0035" twice, while no choice gives "0034" and "0035".
    q.setParam(u"DEPT_A"_s, department == kDirectFnb ? kDirectFnb : kNorbenFnb);
    q.setParam(u"DEPT_B"_s, department.isEmpty() ? kDirectFnb : department);
    q.open();
    rgr_AGrid->clearRows();
    rgr_AGrid->appendRecords(q, true);
}

// ============================================================== outlet list

QStringList TfrmJBI410::tickedOutlets() const {
    QStringList out;
    for (int r = 0; r < rgr_AGrid->rowCount(); ++r)
        if (rgr_AGrid->cellText(r, u"CHK"_s) == u"1") out.append(rgr_AGrid->cellText(r, u"UPJANG_CODE"_s));
    return out;
}

// Replaces the whole set of ticks: outlets not named are cleared, so an empty list clears them
// all.
void TfrmJBI410::setTicks(const QStringList& outlets) {
    for (int r = 0; r < rgr_AGrid->rowCount(); ++r)
        rgr_AGrid->setCell(r, u"CHK"_s, outlets.contains(rgr_AGrid->cellText(r, u"UPJANG_CODE"_s)) ? u"1"_s : u"0"_s);
}

void TfrmJBI410::chkAllUpjangClick(bool checked) {
    for (int r = 0; r < rgr_AGrid->rowCount(); ++r) rgr_AGrid->setCell(r, u"CHK"_s, checked ? u"1"_s : u"0"_s);
}

// A click anywhere on a row ticks or clears it; the check cell toggles by itself.
void TfrmJBI410::rgr_AGridClick(int row, int column) {
    const int check = rgr_AGrid->columnIndex(u"CHK"_s);
    // The check column is left out because its cell already toggles on the click; toggling again
    // here would undo it. A negative row is a click that hit no record.
    if (row >= 0 && column != check) rgr_AGrid->toggleCheck(row, check);
}

// ============================================================== entry panel

void TfrmJBI410::setAmounts(const FnbAmounts& amounts) {
    edt_net_amt->setValue(double(amounts.net));
    edt_vat_amt->setValue(double(amounts.vat));
    edt_tip_amt->setValue(double(amounts.tip));
    edt_unit_amt->setValue(double(amounts.unit));
}

// Opens exactly one of net amount and sale price. VAT and service charge stay closed in both
// cases, since they are worked out from the net or set to zero.
void TfrmJBI410::setAmountEntry(bool netOpen) {
    edt_net_amt->setEnabled(netOpen);
    edt_unit_amt->setEnabled(!netOpen);
    edt_vat_amt->setEnabled(false);
    edt_tip_amt->setEnabled(false);
}

void TfrmJBI410::ComputeFnbAmounts() {
    if (edt_type_code_1->text().trimmed().isEmpty())
        ShowInfo(u"대분류가 선택되지 않았습니다.\r부가세/봉사료/판매단가를 계산 할 수 없습니다."_s);
    setAmounts(FnbAmountsOf(edt_net_amt->wholeValue(), edt_tax_calcu_code->text(), edt_type_code_1->text()));
}

void TfrmJBI410::edt_net_amtExit() {
    // Keeps the net and zeroes the rest before the calculation, so that a message shown by
    // ComputeFnbAmounts does not appear over amounts belonging to the previous net.
    setAmounts({edt_net_amt->wholeValue(), 0, 0, 0});
    ComputeFnbAmounts();
}

// A sale price typed directly is not split into parts, so net, VAT and service charge are set to
// zero. It runs on leaving the field and also on key presses in it, through editFieldKeyPress.
void TfrmJBI410::edt_unit_amtChange() {
    for (NumberEdit* part : {edt_net_amt, edt_vat_amt, edt_tip_amt}) part->setValue(0);
}

// Method "1" is entered by sale price and "4" by net amount. Other codes leave the fields as they
// are: with "6" the net stays open because the work kind already opened it.
void TfrmJBI410::edt_tax_calcu_codeExit() {
    const QString code = edt_tax_calcu_code->text().trimmed();
    if (code == u"1") setAmountEntry(false);
    else if (code == u"4") setAmountEntry(true);
}

void TfrmJBI410::edtExit(QWidget* sender) {
    // The base handling comes first, then the follow-up of the three fields whose value affects
    // the amounts.
    TfrmZZI010::edtExit(sender);
    if (sender == edt_net_amt) edt_net_amtExit();
    else if (sender == edt_unit_amt) edt_unit_amtChange();
    else if (sender == edt_tax_calcu_code) edt_tax_calcu_codeExit();
}

// Handles the keys of the entry fields and returns true when a key has been dealt with here. Code
// fields go to their look-up, other fields use Enter to move on, and the remaining keys are left
// to the field.
bool TfrmJBI410::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    const int key = event->key();
    // Has to come before the look-up test: this field is registered in m_lookups as well, and F1
    // would otherwise open the plain code help instead of the one with prices.
    if (field == edt_dc_calcu_code && key == Qt::Key_F1) {
        bbt_dc_calcu_codeClick(field);
        return true;
    }
    const auto lookup = m_lookups.constFind(field);
    if (lookup != m_lookups.constEnd()) {
        // Ordinary typing in a code field ends here, so it neither starts a look-up nor reaches
        // the Enter handling below.
        if (!isHelpKeyPress(event)) return false;
        int helpKeyCode = key;
        lookup.value()(helpKeyCode);
        // Only F1 and Enter count as used up; another key that started the look-up still goes on
        // to the field.
        return key == Qt::Key_F1 || isEnter(key);
    }
    // Placed before the Enter test so that the parts are cleared as soon as a key is pressed in
    // the sale price, not just when it is left.
    if (field == edt_unit_amt) edt_unit_amtChange();
    if (!isEnter(key)) return false;
    if (field == edt_menu_name && edt_menu_name->text().trimmed().isEmpty()) {
        ShowInfo(u"메뉴명을 입력하십시오!"_s);
        // The key is used up without moving the focus, so Enter does not get past an empty name;
        // the short name below works the same way.
        return true;
    }
    if (field == edt_menu_short_name && edt_menu_short_name->text().trimmed().isEmpty()) {
        ShowInfo(u"단축명을 입력하십시오!"_s);
        return true;
    }
    focusNextChild();
    // Leaving the net amount works the price out; should nothing else take the focus, Enter does.
    if (field == edt_net_amt && edt_net_amt->hasFocus()) edt_net_amtExit();
    return true;
}

void TfrmJBI410::bbt_dc_calcu_codeClick(QObject*) {
    QString code, name;
    // A closed help without a choice leaves code and name untouched. The sale price is passed in
    // because the window shows its prices for the methods.
    if (!ShowDiscountMethodHelp(code, name, edt_unit_amt->value())) return;
    edt_dc_calcu_code->setText(code);
    lbl_dc_calcu_name->setText(name);
}

// The panel's values by the result grid's field names; combos give their code.
QHash<QString, QVariant> TfrmJBI410::panelValues() const {
    // Outlet code and name are missing on purpose: written back to a row these values leave its
    // outlet alone, and both save and create supply the outlet themselves.
    return {
        {u"MENU_CODE"_s, edt_menu_code->text()},
        {u"MENU_NAME"_s, edt_menu_name->text()},
        {u"MENU_SHORT_NAME"_s, edt_menu_short_name->text()},
        {u"MENU_ENG_NAME"_s, edt_menu_eng_name->text()},
        {u"MENU_GUBUN_CODE"_s, edt_menu_gubun_code->text()},
        {u"MENU_GUBUN_NAME"_s, lbl_menu_gubun_name->text()},
        {u"TYPE_CODE_1"_s, edt_type_code_1->text()},
        {u"TYPE_NAME_1"_s, lbl_type_name_1->text()},
        {u"TYPE_CODE_2"_s, edt_type_code_2->text()},
        {u"TYPE_NAME_2"_s, lbl_type_name_2->text()},
        {u"TYPE_CODE_3"_s, edt_type_code_3->text()},
        {u"TYPE_NAME_3"_s, lbl_type_name_3->text()},
        {u"NET_AMT"_s, edt_net_amt->wholeValue()},
        {u"VAT_AMT"_s, edt_vat_amt->wholeValue()},
        {u"TIP_AMT"_s, edt_tip_amt->wholeValue()},
        {u"UNIT_AMT"_s, edt_unit_amt->wholeValue()},
        {u"TAX_CALCU_CODE"_s, edt_tax_calcu_code->text()},
        {u"TAX_CALCU_NAME"_s, lbl_tax_calcu_name->text()},
        {u"TAX_YN"_s, comboCode(cmb_tax_yn->currentText())},
        {u"DISP_TIME_FROM"_s, edt_disp_time_from->text()},
        {u"DISP_TIME_TO"_s, edt_disp_time_to->text()},
        {u"DC_YN"_s, comboCode(cmb_dc_yn->currentText())},
        {u"DC_CALCU_CODE"_s, edt_dc_calcu_code->text()},
        {u"DC_CALCU_NAME"_s, lbl_dc_calcu_name->text()},
        {u"OPEN_CODE_YN"_s, comboCode(cmb_open_code_yn->currentText())},
        {u"KITCHEN_PRT_YN"_s, comboCode(cmb_kitchen_prt_yn->currentText())},
        {u"USE_YN"_s, comboCode(cmb_use_yn->currentText())},
        {u"TICKET_TYPE"_s, comboCode(cmb_ticket_type->currentText(), 2)},
    };
}

void TfrmJBI410::writeToRow(int row, const QHash<QString, QVariant>& values) {
    // Also covers the row -1 that the grid gives when no row is current; nothing is written then.
    if (row < 0 || row >= rgr_RGrid->rowCount()) return;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) rgr_RGrid->setCell(row, it.key(), it.value());
}

void TfrmJBI410::showInPanel(int row) {
    const auto cell = [&](const char* field) { return rgr_RGrid->cellText(row, QLatin1String(field)); };
    const std::pair<QWidget*, const char*> texts[] = {
        {edt_menu_code, "MENU_CODE"},
        {edt_menu_name, "MENU_NAME"},
        {edt_menu_short_name, "MENU_SHORT_NAME"},
        {edt_menu_eng_name, "MENU_ENG_NAME"},
        {edt_menu_gubun_code, "MENU_GUBUN_CODE"},
        {lbl_menu_gubun_name, "MENU_GUBUN_NAME"},
        {edt_type_code_1, "TYPE_CODE_1"},
        {lbl_type_name_1, "TYPE_NAME_1"},
        {edt_type_code_2, "TYPE_CODE_2"},
        {lbl_type_name_2, "TYPE_NAME_2"},
        {edt_type_code_3, "TYPE_CODE_3"},
        {lbl_type_name_3, "TYPE_NAME_3"},
        {edt_tax_calcu_code, "TAX_CALCU_CODE"},
        {lbl_tax_calcu_name, "TAX_CALCU_NAME"},
        {edt_disp_time_from, "DISP_TIME_FROM"},
        {edt_disp_time_to, "DISP_TIME_TO"},
        {edt_dc_calcu_code, "DC_CALCU_CODE"},
        {lbl_dc_calcu_name, "DC_CALCU_NAME"},
    };
    for (const auto& [control, field] : texts) setControlText(control, cell(field));
    // The panel holds whole won, whereas a cell edited in the grid may hold fractions, so the
    // panel can differ from the row by the rounding.
    const auto amount = [&](const char* field) { return rgr_RGrid->cellValue(row, QLatin1String(field)).toLongLong(); };
    setAmounts({amount("NET_AMT"), amount("VAT_AMT"), amount("TIP_AMT"), amount("UNIT_AMT")});
    selectYesNo(cmb_tax_yn, cell("TAX_YN"));
    selectYesNo(cmb_dc_yn, cell("DC_YN"));
    selectYesNo(cmb_use_yn, cell("USE_YN"));
    selectYesNo(cmb_open_code_yn, cell("OPEN_CODE_YN"));
    selectYesNo(cmb_kitchen_prt_yn, cell("KITCHEN_PRT_YN"));
    // The layout of the row by its code (none when the row has none), so that a save writes back
    // what the row holds rather than the layout of the row shown before.
    const QScopedValueRollback showing(m_showingRow, true);
    // The index change fires cmb_ticket_typeChange, which does nothing while m_showingRow is set.
    // Without that, showing one new row would give its layout to all the others.
    cmb_ticket_type->setCurrentIndex(ticketTypeItem(cell("TICKET_TYPE")));
}

int TfrmJBI410::ticketTypeItem(const QString& code) const {
    for (int i = 0; i < cmb_ticket_type->count(); ++i)
        if (comboCode(cmb_ticket_type->itemText(i), 2) == code) return i;
    // No item matches, and the combo is then set to show nothing.
    return -1;
}

// The row's outlet alone is ticked, the panel shows the row, and the outlet's department decides
// which amount is entered.
void TfrmJBI410::ShowFnbRow(int row) {
    // Callers may pass the grid's current row without checking it; with an empty grid the panel,
    // the ticks and the amount fields stay as they are.
    if (row < 0 || row >= rgr_RGrid->rowCount()) return;
    const QString outlet = rgr_RGrid->cellText(row, u"UPJANG_CODE"_s);
    // Any other ticks are lost here. An update therefore goes to the row's own outlet unless more
    // are ticked after the row is shown.
    setTicks({outlet});
    showInPanel(row);
    SqlQuery q;
    // Asked per outlet because the department combo may stand on "all" and the grid row is read
    // here only for its outlet code.
    q.setSql(u"SELECT DEPT_CODE4 FROM JA010MS WHERE UPJANG_CODE = :UPJANG_CODE"_s);
    q.setParam(u"UPJANG_CODE"_s, outlet);
    q.open();
    const QString department = q.isEmpty() ? QString() : q.field(u"DEPT_CODE4"_s).asString();
    if (department == kNorbenFnb) setAmountEntry(true);
    else if (department == kDirectFnb) setAmountEntry(false);
}

void TfrmJBI410::rgr_RGridRowChange(int row) { ShowFnbRow(row); }

// A layout typed into the current row shows in the panel too.
void TfrmJBI410::rgr_RGridValueChanged(int row, int column) {
    // Only the current row is shown in the panel, so a layout changed in another row must not move
    // the combo.
    if (rgr_RGrid->column(column).fieldName == u"TICKET_TYPE" && row == rgr_RGrid->currentRow()) {
        const QScopedValueRollback showing(m_showingRow, true);
        cmb_ticket_type->setCurrentIndex(ticketTypeItem(rgr_RGrid->cellText(row, column)));
    }
    RecomputeFnbRow(row, column);
}

// An edited row's amounts follow its net amount by the work kind, exactly (the cells keep the
// fractions of a won): kind "1" adds the service charge and the VAT on both, unless the row's
// large type is "03"; kind "4" the VAT alone; kind "2" (a sale price typed) changes nothing.
void TfrmJBI410::RecomputeFnbRow(int row, int column) {
    // Only the net amount is worked from: the results themselves, or a layout typed into the row,
    // leave the amounts as they are.
    if (rgr_RGrid->column(column).fieldName != u"NET_AMT") return;
    // Works in the row's own doubles and does not go through FnbAmountsOf, so nothing is rounded:
    // for kind "1" a net of 10,005 gives a tip of 1,000.5, VAT of 1,100.55 and a sale price of
    // 12,106.05.
    const double net = rgr_RGrid->cellValue(row, u"NET_AMT"_s).toDouble();
    double tip = 0, vat = 0;
    if (m_kind == u"1") {
        // Returns before anything is written, so the row keeps the VAT, service charge and sale
        // price it had.
        if (rgr_RGrid->cellText(row, u"TYPE_CODE_1"_s).trimmed() == u"03") return;
        tip = net * 0.1;
        vat = (net + tip) * 0.1;
    } else if (m_kind == u"4") {
        vat = net * 0.1;
    } else {
        return;
    }
    rgr_RGrid->setCell(row, u"TIP_AMT"_s, tip);
    rgr_RGrid->setCell(row, u"VAT_AMT"_s, vat);
    rgr_RGrid->setCell(row, u"UNIT_AMT"_s, net + vat + tip);
}

void TfrmJBI410::ClearFnbEntry() {
    rgr_AGrid->post();
    // The rows go before the combos are reset further down. Resetting the ticket layout fires
    // cmb_ticket_typeChange, which in new mode writes to every row and now finds none.
    rgr_RGrid->clearRows();
    // setChecked does not emit clicked, so chkAllUpjangClick does not run and the ticks have to be
    // cleared separately.
    chkAllUpjang->setChecked(false);
    setTicks({});
    for (QWidget* w : std::initializer_list<QWidget*>{
             edt_menu_code, edt_menu_name, edt_menu_short_name, edt_menu_eng_name, edt_menu_gubun_code,
             lbl_menu_gubun_name, edt_type_code_1, lbl_type_name_1, edt_type_code_2, lbl_type_name_2, edt_type_code_3,
             lbl_type_name_3, edt_tax_calcu_code, lbl_tax_calcu_name, edt_disp_time_from, edt_disp_time_to,
             edt_dc_calcu_code, lbl_dc_calcu_name})
        setControlText(w, QString());
    setAmounts({});
    for (QComboBox* combo :
         {cmb_tax_yn, cmb_dc_yn, cmb_open_code_yn, cmb_kitchen_prt_yn, cmb_use_yn, cmb_ticket_type})
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

// Starts a new entry: clears everything, then fills in the kind's tax and discount methods, the
// display time 0000 to 2400 and the Y/N defaults. It serves both the first choice of a kind and
// the clear button.
void TfrmJBI410::PrepareFnbWorkKind(const QString& kind) {
    const WorkKind* k = findWorkKind(kind);
    if (!k) return;
    ClearFnbEntry();
    edt_menu_code->setText(kNewCode);
    // The types of the search conditions are taken over as a starting point; the small type has no
    // search field and stays empty.
    edt_type_code_1->setText(edt_search_type_code_1->text());
    lbl_type_name_1->setText(lbl_search_type_name_1->text());
    edt_type_code_2->setText(edt_search_type_code_2->text());
    lbl_type_name_2->setText(lbl_search_type_name_2->text());
    edt_tax_calcu_code->setText(QLatin1String(k->taxCode));
    lbl_tax_calcu_name->setText(QString::fromUtf8(k->taxName));
    edt_dc_calcu_code->setText(QLatin1String(k->dcCode));
    lbl_dc_calcu_name->setText(QString::fromUtf8(k->dcName));
    edt_disp_time_from->setText(u"0000"_s);
    edt_disp_time_to->setText(u"2400"_s);
    selectYesNo(cmb_tax_yn, u"Y"_s);
    selectYesNo(cmb_dc_yn, u"Y"_s);
    selectYesNo(cmb_open_code_yn, u"N"_s);
    selectYesNo(cmb_kitchen_prt_yn, u"N"_s);
    selectYesNo(cmb_use_yn, u"Y"_s);
    bbtCreate->setEnabled(true);
    setAmountEntry(k->netOpen);
    // The department must be selected before LoadFnbOutletList, which reads it from the combo to
    // decide which outlets are listed.
    selectDepartment(QLatin1String(k->department));
    LoadFnbOutletList();
    edt_menu_name->setFocus(Qt::OtherFocusReason);
}

// Checks the outlets and required fields before rows are built. It returns no result: a refused
// check shows its message, moves the focus and leaves through silentAbort, which is what keeps
// bbtCreateClick from going on.
void TfrmJBI410::ValidateFnbMenuEntry() {
    rgr_AGrid->post();
    const auto refuse = [](bool failed, const QString& message, QWidget* field) {
        if (!failed) return;
        ShowInfo(message);
        if (field) field->setFocus(Qt::OtherFocusReason);
        silentAbort();
    };
    const auto empty = [](const QLineEdit* edit) { return edit->text().trimmed().isEmpty(); };
    // Pending input in the outlet list was posted above, so a tick just made is counted.
    refuse(!rgr_AGrid->isEmpty() && tickedOutlets().isEmpty(), u"영업장을 선택하십시오!"_s, rgr_AGrid);
    refuse(empty(edt_menu_name), u"메뉴명을 입력하십시오!"_s, edt_menu_name);
    refuse(empty(edt_menu_short_name), u"메뉴단축명을 입력하십시오!"_s, edt_menu_short_name);
    refuse(empty(edt_menu_gubun_code), u"메뉴구분을 선택하십시오!"_s, edt_menu_gubun_code);
    refuse(empty(edt_type_code_1), u"대분류를 선택하십시오!"_s, edt_type_code_1);
    refuse(empty(edt_tax_calcu_code), u"세금 계산 방법을 선택하십시오!"_s, edt_tax_calcu_code);
    refuse(empty(edt_dc_calcu_code), u"할인 처리 방법을 선택하십시오!"_s, edt_dc_calcu_code);
}

// Makes one row per ticked outlet, replacing the rows already listed. All of them start with the
// panel's values and differ only in outlet code and name; three ticked outlets give three rows.
void TfrmJBI410::BuildFnbOutletRows() {
    rgr_AGrid->post();
    rgr_RGrid->clearRows();
    QHash<QString, QVariant> values = panelValues();
    values.insert(u"MENU_CODE"_s, kNewCode);
    for (int r = 0; r < rgr_AGrid->rowCount(); ++r) {
        if (rgr_AGrid->cellText(r, u"CHK"_s) != u"1") continue;
        // The same hash is used for each row, so insert overwrites the previous outlet's code and
        // name.
        values.insert(u"UPJANG_CODE"_s, rgr_AGrid->cellText(r, u"UPJANG_CODE"_s));
        values.insert(u"UPJANG_NAME"_s, rgr_AGrid->cellText(r, u"UPJANG_NAME"_s));
        writeToRow(rgr_RGrid->appendRow(), values);
    }
    chkAllUpjang->setChecked(false);
}

// ============================================================== new mode

// The outlet list, the entry panel, the result grid and the button bar wait for the work kind.
void TfrmJBI410::setWorkKindPanelShown(bool shown) {
    // The areas are closed while the choice is open and opened again afterwards; the choice panel
    // is not among them, so its own buttons keep working.
    for (QWidget* area : std::initializer_list<QWidget*>{grpUpjang, panEntry, rgr_RGrid, panButtons})
        area->setEnabled(!shown);
    if (!shown) {
        panWorkGubun->hide();
        return;
    }
    // The size is settled first, since the centring on the next line depends on it.
    panWorkGubun->adjustSize();
    panWorkGubun->move((panMain->width() - panWorkGubun->width()) / 2, (panMain->height() - panWorkGubun->height()) / 2);
    panWorkGubun->raise();
    panWorkGubun->show();
    bbtTFB->setFocus(Qt::OtherFocusReason);
}

void TfrmJBI410::bbtAddClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtAdd);
    rgr_AGrid->post();
    rgr_RGrid->post();
    // The mode has to be kept before it becomes "1" below, or bbtOutClick would have nothing to go
    // back to.
    m_modeBeforeNew = m_mode;
    setWorkKindPanelShown(true);
    m_mode = u"1"_s;
}

void TfrmJBI410::bbtWorkKindClick(QObject* sender) {
    auto* button = qobject_cast<QPushButton*>(sender);
    requireUsable(button);
    const QString kind = button == bbtTFB ? u"1"_s : button == bbtTFB1 ? u"4"_s : u"2"_s;
    // The entry panel must be enabled again before PrepareFnbWorkKind, which ends by putting the
    // focus on the menu name; a disabled field would not take it.
    setWorkKindPanelShown(false);
    PrepareFnbWorkKind(kind);
    // The defaults alone are not ready to insert. bbtCreateClick enables the save once the rows
    // have been built.
    bbtSave->setEnabled(false);
    // Kept for later steps: the amount rule of edited rows, the column opened after creating, and
    // the restart by the clear button.
    m_kind = kind;
}

// Leaves the choice as if 신규 had not been pressed: the screen goes on in the mode it was in, so
// that 저장 never inserts the listed menus again under new codes.
void TfrmJBI410::bbtOutClick(QObject*) {
    requireUsable(bbtOut);
    setWorkKindPanelShown(false);
    m_mode = m_modeBeforeNew;
}

void TfrmJBI410::bbtCreateClick(QObject*) {
    requireUsable(bbtCreate);
    ValidateFnbMenuEntry();
    // Has to run before ShowFnbRow below, which narrows the ticks to the first row's outlet; the
    // rows are built from the full set of ticks.
    BuildFnbOutletRows();
    for (QPushButton* button : {bbtDelete, bbtClear, bbtSave}) button->setEnabled(true);
    if (!rgr_RGrid->isEmpty()) {
        rgr_RGrid->setCurrentRow(0);
        ShowFnbRow(0);
    }
    // Kind "2" is priced by sale price and the others by net amount, so one grid column is opened
    // and the other closed, in line with the panel.
    const bool netEntered = m_kind != u"2";
    rgr_RGrid->setColumnReadOnly(rgr_RGrid->columnIndex(u"NET_AMT"_s), !netEntered);
    rgr_RGrid->setColumnReadOnly(rgr_RGrid->columnIndex(u"UNIT_AMT"_s), netEntered);
}

// Takes the row off the list; nothing is deleted in the database.
void TfrmJBI410::bbtDeleteClick(QObject*) {
    requireUsable(bbtDelete);
    rgr_RGrid->post();
    const int row = rgr_RGrid->currentRow();
    if (row < 0) {
        ShowInfo(u"삭제할 자료를 선택하십시오."_s);
        return;
    }
    rgr_RGrid->removeRow(row);
    // Shows whichever row is current after the removal. When the last row has gone there is none,
    // and the panel keeps its contents.
    ShowFnbRow(rgr_RGrid->currentRow());
    if (rgr_RGrid->isEmpty())
        for (QPushButton* button : {bbtDelete, bbtClear}) button->setEnabled(false);
}

void TfrmJBI410::bbtClearClick(QObject*) {
    requireUsable(bbtClear);
    rgr_RGrid->clearRows();
    ClearFnbEntry();
    // Starts again with the kind chosen last, so its defaults return and the outlet list is loaded
    // afresh without ticks.
    PrepareFnbWorkKind(m_kind);
    if (rgr_RGrid->isEmpty())
        for (QPushButton* button : {bbtClear, bbtDelete}) button->setEnabled(false);
}

// ============================================================== save and cancel

void TfrmJBI410::bbtSaveClick(QObject* sender) {
    TfrmZZI010::bbtSaveClick(sender);
    // Mode "0" updates from the panel and mode "1" inserts from the grid; with any other mode
    // nothing is written here.
    if (m_mode == u"0") UpdateFnbMenus();
    else if (m_mode == u"1") InsertFnbMenus();
}

// What the panel shows of a menu. An outlet that has the menu keeps the rest of its row (the
// cooking method, set menus and material code, the ticket kind and adult/child code, the levies,
// the validity) as stored; one that has not gets the fixed values of a new row.
const MenuUpdate& TfrmJBI410::shownColumns() {
    static const MenuUpdate update{
        MenuColumns::allBut(MenuColumns::validity() + MenuColumns::levies() + MenuColumns::setMenu() +
                            QStringList{u"TICKET_KIND"_s, u"DAESO_CODE"_s}),
        {},
        {},
        {u"NET_AMT"_s, u"VAT_AMT"_s, u"TIP_AMT"_s, u"UNIT_AMT"_s}};
    return update;
}

// The menu shown, under its code, to every ticked outlet: changed where the outlet has it, added
// where it has not. With no outlet ticked nothing is written and the save still reports success.
void TfrmJBI410::UpdateFnbMenus() {
    rgr_AGrid->post();
    rgr_RGrid->post();
    const QStringList outlets = tickedOutlets();
    // Taken once from the panel, so all ticked outlets get the same values, and text typed only
    // into grid cells is not part of the update.
    const QHash<QString, QVariant> values = panelValues();
    InputSave save(dbxstdProc, InputSave::Modify);
    save.setReportsEmptyList();
    for (const QString& outlet : outlets) {
        MenuEntry entry = menuEntryOf(values);
        entry.key.outletCode = outlet;
        // Queues one call per ticked outlet; they are carried out together by save.run below.
        save.addCall(u"U"_s, UpdateCallValues(entry, shownColumns()));
    }
    // The empty list is tested because a save without calls also reports success, and the current
    // row must not then show values that were not written. Only that row is refreshed; other
    // listed outlets show their new values after the next search.
    if (save.run() && !outlets.isEmpty()) writeToRow(rgr_RGrid->currentRow(), values);
}

// Every row a new menu of its own: the procedure gives each the next free "30" code, inside the
// one transaction of the save. Each row is saved with the ticket layout it shows: the panel's
// choice, which every row takes, or one typed into the row's cell. No row writes nothing and
// still reports success.
void TfrmJBI410::InsertFnbMenus() {
    // Posts a cell still being edited, because the values to insert are read from the grid rows,
    // unlike an update, which reads the panel.
    rgr_RGrid->post();
    InputSave save(dbxstdProc, InputSave::Save, this);
    save.setReportsEmptyList();
    for (int r = 0; r < rgr_RGrid->rowCount(); ++r) {
        MenuEntry entry = menuEntryOf(rowOf(rgr_RGrid, r));
        // Replaces the placeholder text the row shows with the request for a hotel F&B code.
        entry.key.menuCode = MenuCode::request(MenuCode::hotelFnb());
        save.addCall(u"I"_s, entry.callValues());
    }
    save.run();
}

// A layout chosen in the panel while new rows stand is every row's layout; a row shown in the
// panel does not count as a choice.
void TfrmJBI410::cmb_ticket_typeChange() {
    // In mode "0" the choice stays in the panel and is saved from there, so the listed rows are
    // not touched.
    if (m_showingRow || m_mode != u"1") return;
    const QString code = comboCode(cmb_ticket_type->currentText(), 2);
    for (int r = 0; r < rgr_RGrid->rowCount(); ++r) rgr_RGrid->setCell(r, u"TICKET_TYPE"_s, code);
}

void TfrmJBI410::bbtCancelClick(QObject* sender) {
    ShowMessageText({});
    requireUsable(bbtCancel);
    // Empties the grid, the ticks and the panel before the base class does its own part of the
    // cancel.
    ClearFnbEntry();
    TfrmZZI010::bbtCancelClick(sender);
}
