/*
 * Maintains discount policies in two modes that share one entry panel: a stored row from rgrGrid
 * is edited in place, while new rows are gathered in rgr_Grid. The base class drives both modes
 * and calls the overrides here to fill, clear, check and read the panel or a grid row. The
 * constructor builds the search, the panel and the list in turn, and m_codes looks after the code
 * fields of the search and the panel. Values reach the save procedure as parameters named "p" plus
 * the column name.
 */
#include "discounts/JEI010.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJEI010)

namespace {

// The rows of the outlets in use whose type is among the user's outlet types.
const QString kListSql =
    u"SELECT A.UPJANG_CODE, B.UPJANG_NAME, A.GUEST_TYPE,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE) AS GUEST_TYPE_NAME,"
    " A.MENU_ITEM1,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0014' AND Z.DETAIL = A.MENU_ITEM1) AS MENU_ITEM1_NAME,"
    " A.MENU_ITEM2,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0010' AND Z.DETAIL = A.MENU_ITEM2) AS MENU_ITEM2_NAME,"
    " A.DC_RATE, A.ONCE_USE_QTY, A.DAILY_USE_QTY, A.YEARLY_USE_QTY, A.U_DATE, A.U_EMP_NO,"
    " (SELECT E.EMP_NAME FROM ZA010MS E WHERE E.EMP_NO = A.U_EMP_NO) AS EMP_NAME"
    " FROM JC010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
    " WHERE (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
    " AND (:GUEST_TYPE IS NULL OR A.GUEST_TYPE = :GUEST_TYPE)"
    " AND (:MENU_ITEM1 IS NULL OR A.MENU_ITEM1 = :MENU_ITEM1)"
    " AND (:MENU_ITEM2 IS NULL OR A.MENU_ITEM2 = :MENU_ITEM2)"
    " AND B.UPJANG_TYPE IN (SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J')"
    " AND B.USE_YN = 'Y'"
    " ORDER BY A.UPJANG_CODE, A.GUEST_TYPE, A.MENU_ITEM1, A.MENU_ITEM2"_s;

constexpr int kCaptionWidth = 90;

// Builds one count line with its unit behind the field. The limit set here does not guarantee a
// number: a lone "-" can still be entered, which EntryBeforeCall catches.
QLineEdit* countEdit(FormRows& rows, const QString& caption, const QString& name) {
    QLineEdit* edit = makeEdit(rows.panel(), name);
    allowCount(edit, 4);
    edit->setFixedWidth(60);
    rows.line(caption, {edit, makeCaption(rows.panel(), u"회"_s)});
    return edit;
}

}  // namespace

TfrmJEI010::TfrmJEI010(QWidget* parent) : TwoModeEntry(parent, u"frmJEI010"_s) {
    setWindowTitle(u"할인정책 등록 - 일반/골프/객실 영업장 정책"_s);
    buildSearch();
    // The cast relies on panMain having a box layout; index 0 puts the entry panel ahead of
    // whatever the base class has placed there.
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, buildEntryPanel());
    buildGrid();
    dbxstdProc.setProcName(u"PR_JEI010_02"_s);
    // Ties the four key columns to their entry fields. It must follow buildEntryPanel, which
    // creates those fields; before that the pointers are not set.
    RecordKey::inEntry(this, rgrGrid, u"JC010MS"_s,
                       {{u"UPJANG_CODE"_s, u"UPJANG_CODE"_s, edt_upjang_code}, {u"GUEST_TYPE"_s, u"GUEST_TYPE"_s, edt_guest_type},
                        {u"MENU_ITEM1"_s, u"MENU_ITEM1"_s, edt_menu_item1}, {u"MENU_ITEM2"_s, u"MENU_ITEM2"_s, edt_menu_item2}});
}

void TfrmJEI010::buildSearch() {
    const LookupField guest = addSearchLookup(panSearch, u"우 대 구 분"_s, u"edt_search_guest_type"_s, 3,
                                              u"bbt_help_search_guest_type"_s, u"lbl_search_guest_type_name"_s, true);
    const LookupField outlet = addSearchLookup(panSearch, u"영   업   장"_s, u"edt_search_upjang_code"_s, 4,
                                               u"bbt_help_search_upjang_code"_s, u"lbl_search_upjang_name"_s, true);
    // The members must be assigned before the codes are registered, because the guest type's
    // registration below already passes edt_search_upjang_code as the control that comes next.
    guest.assignTo(edt_search_guest_type, bbt_help_search_guest_type, lbl_search_guest_type_name);
    outlet.assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);
    m_codes.addCode(guest, u"21"_s, u"Z0006"_s, edt_search_upjang_code);
    m_codes.addOutlet(outlet, u"7"_s, bbtSearch);
}

// Creates the key group and the policy group side by side and returns the panel for the
// constructor to insert. All entry fields exist only after this has run.
QWidget* TfrmJEI010::buildEntryPanel() {
    auto* entry = new QFrame(panMain);
    entry->setObjectName(u"panEntry"_s);
    auto* groups = new QHBoxLayout(entry);
    groups->setContentsMargins(4, 4, 4, 4);

    QGroupBox* keys = makeGroupBox(entry, u"grpDiscountKind"_s, u" [ 할인구분 ] "_s);
    FormRows keyRows(keys, kCaptionWidth);
    const LookupField guest = keyRows.code(u"* 우 대 구 분"_s, u"edt_guest_type"_s, 3, u"bbt_help_guest_type"_s,
                                           u"lbl_guest_type_name"_s, true);
    const LookupField outlet = keyRows.code(u"* 영   업   장"_s, u"edt_upjang_code"_s, 4, u"bbt_help_upjang_code"_s,
                                            u"lbl_upjang_name"_s, true);
    const LookupField season = keyRows.code(u"   시 즌 구 분"_s, u"edt_menu_item1"_s, 5, u"bbt_help_menu_item1"_s,
                                            u"lbl_menu_item1_name"_s, true);
    const LookupField holiday = keyRows.code(u"* 휴 일 구 분"_s, u"edt_menu_item2"_s, 5, u"bbt_help_menu_item2"_s,
                                             u"lbl_menu_item2_name"_s, true);
    keyRows.stretch();
    // The stretch factors 3 and 2 share out the width, so at 500 pixels the keys get about 300 and
    // the policy about 200.
    groups->addWidget(keys, 3);

    QGroupBox* policy = makeGroupBox(entry, u"grpDiscountPolicy"_s, u" [ 할인정책 ] "_s);
    FormRows policyRows(policy, kCaptionWidth);
    edt_dc_rate = new NumberEdit(policy);
    edt_dc_rate->setObjectName(u"edt_dc_rate"_s);
    // Three characters leave room for 100.
    edt_dc_rate->setMaxLength(3);
    edt_dc_rate->setFixedWidth(60);
    policyRows.line(u"할   인   율"_s, {edt_dc_rate, makeCaption(policy, u"%"_s)});
    edt_once_use_qty = countEdit(policyRows, u"일회 사용횟수"_s, u"edt_once_use_qty"_s);
    edt_daily_use_qty = countEdit(policyRows, u"일    사용횟수"_s, u"edt_daily_use_qty"_s);
    edt_yearly_use_qty = countEdit(policyRows, u"년    사용횟수"_s, u"edt_yearly_use_qty"_s);
    policyRows.stretch();
    groups->addWidget(policy, 2);

    // As in the search panel, the members are set from the lookups before other code uses them.
    // The rate field is passed on as the control after the last key, so it has to be created above
    // this point.
    guest.assignTo(edt_guest_type, bbt_help_guest_type, lbl_guest_type_name);
    outlet.assignTo(edt_upjang_code, bbt_help_upjang_code, lbl_upjang_name);
    season.assignTo(edt_menu_item1, bbt_help_menu_item1, lbl_menu_item1_name);
    holiday.assignTo(edt_menu_item2, bbt_help_menu_item2, lbl_menu_item2_name);
    m_codes.addPolicyKeys(guest, outlet, season, holiday, edt_dc_rate);
    return entry;
}

// Defines the columns of the stored list. The code columns are hidden, not left out, because
// showRow reads the codes from the row to fill the panel.
void TfrmJEI010::buildGrid() {
    struct Col {
        const char* field;
        const char* title;
        int width;
        bool shown;
    };
    static const Col columns[] = {
        {"UPJANG_CODE", "영업장코드", 70, true},   {"UPJANG_NAME", "영업장 명", 140, true},
        {"GUEST_TYPE", "우대코드", 0, false},      {"GUEST_TYPE_NAME", "우대구분", 110, true},
        {"MENU_ITEM1", "시즌코드", 0, false},      {"MENU_ITEM1_NAME", "시즌구분", 90, true},
        {"MENU_ITEM2", "휴일코드", 0, false},      {"MENU_ITEM2_NAME", "휴일구분", 90, true},
        {"DC_RATE", "할인율", 55, true},           {"ONCE_USE_QTY", "일회 사용횟수", 85, true},
        {"DAILY_USE_QTY", "일 사용횟수", 80, true}, {"YEARLY_USE_QTY", "년 사용횟수", 80, true},
        {"U_DATE", "최종 수정일", 130, true},      {"EMP_NAME", "최종 수정자", 80, true},
    };
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.bytes(0);
        if (!c.shown) column.hide();
        // The width also decides the alignment: a column changed to or from 55, 80 or 85 changes
        // its alignment with it.
        if (c.width == 55 || c.width == 80 || c.width == 85) column.align(Qt::AlignRight);
        rgrGrid->addColumn(column);
    }
}

// ------------------------------------------------------------------ search and panel

void TfrmJEI010::SetSearchParams() {
    qryGrid.setSql(kListSql);
    qryGrid.setParam(u"UPJANG_CODE"_s, textOf(edt_search_upjang_code));
    qryGrid.setParam(u"GUEST_TYPE"_s, textOf(edt_search_guest_type));
    // The search panel has no season or holiday field, so both parameters get a null text;
    // kListSql drops a condition whose parameter is NULL.
    qryGrid.setParam(u"MENU_ITEM1"_s, QString());
    qryGrid.setParam(u"MENU_ITEM2"_s, QString());
    // The user's number limits the list to outlets whose type is entered for that user in ZA120MS,
    // whatever else is searched for.
    qryGrid.setParam(u"EMP_NO"_s, userId);
}

// Copies one row into the panel, names included, so no lookup is needed to show them. It serves
// both grids, which therefore have to use the same field names.
void TfrmJEI010::showRow(const DataGrid* grid, int row) {
    auto value = [&](const char* field) { return grid->cellText(row, QLatin1String(field)); };
    edt_upjang_code->setText(value("UPJANG_CODE"));
    lbl_upjang_name->setText(value("UPJANG_NAME"));
    edt_guest_type->setText(value("GUEST_TYPE"));
    lbl_guest_type_name->setText(value("GUEST_TYPE_NAME"));
    edt_menu_item1->setText(value("MENU_ITEM1"));
    lbl_menu_item1_name->setText(value("MENU_ITEM1_NAME"));
    edt_menu_item2->setText(value("MENU_ITEM2"));
    lbl_menu_item2_name->setText(value("MENU_ITEM2_NAME"));
    edt_dc_rate->setValue(value("DC_RATE").toDouble());
    edt_once_use_qty->setText(value("ONCE_USE_QTY"));
    edt_daily_use_qty->setText(value("DAILY_USE_QTY"));
    edt_yearly_use_qty->setText(value("YEARLY_USE_QTY"));
}

// rgrGrid holds the stored rows and rgr_Grid the new ones; the names differ only by the
// underscore, and mixing them up would show a row of the other mode.
void TfrmJEI010::ShowRecordInEntry(int row) { showRow(rgrGrid, row); }

void TfrmJEI010::GridRowIntoEntry(int row) { showRow(rgr_Grid, row); }

// The panel empty, with the proposals of a new entry: rate 0, every count -1 (unlimited).
void TfrmJEI010::ClearEntryFields() {
    for (QLineEdit* edit : {edt_guest_type, edt_upjang_code, edt_menu_item1, edt_menu_item2}) edit->clear();
    for (QLabel* label : {lbl_guest_type_name, lbl_upjang_name, lbl_menu_item1_name, lbl_menu_item2_name}) label->clear();
    edt_dc_rate->setValue(0);
    for (QLineEdit* count : {edt_once_use_qty, edt_daily_use_qty, edt_yearly_use_qty}) count->setText(u"-1"_s);
}

// Nothing to add here, as ClearEntryFields already sets the proposals of a new entry.
void TfrmJEI010::PrepareNewEntry() {}

QWidget* TfrmJEI010::firstKeyField() const { return edt_guest_type; }

// EntryKeyDown tests for this same field, so a new last field has to be changed in both places.
QWidget* TfrmJEI010::lastEntryField() const { return edt_yearly_use_qty; }

// The help buttons belong to the list as well as the edits: a code picked through a lookup would
// change the key just as typing does.
QList<QWidget*> TfrmJEI010::keyFields() const {
    return {edt_guest_type, bbt_help_guest_type, edt_upjang_code, bbt_help_upjang_code,
            edt_menu_item1, bbt_help_menu_item1, edt_menu_item2, bbt_help_menu_item2};
}

// Asks only that the keys and counts are filled in. Whether a count is a number is settled later
// in EntryBeforeCall, so "-" gets past this check. The rate is not asked for; ClearEntryFields
// starts it at 0.
void TfrmJEI010::CheckEntry() {
    requireEntry(edt_upjang_code->text(), fieldLabel(u"영업장코드"_s), edt_upjang_code);
    requireEntry(edt_guest_type->text(), u"[우대구분] 은 "_s, edt_guest_type);
    requireEntry(edt_menu_item1->text(), u"[시즌구분] 은 "_s, edt_menu_item1);
    requireEntry(edt_menu_item2->text(), u"[휴일구분] 은 "_s, edt_menu_item2);
    requireEntry(edt_once_use_qty->text(), fieldLabel(u"일회사용횟수"_s), edt_once_use_qty);
    requireEntry(edt_daily_use_qty->text(), fieldLabel(u"일  사용횟수"_s), edt_daily_use_qty);
    requireEntry(edt_yearly_use_qty->text(), fieldLabel(u"년  사용횟수"_s), edt_yearly_use_qty);
}

// The four values that identify a row. EntryValues builds on them, so a change to the key is made
// here once for both, but GridRowValues lists its parameters separately and has to be kept in
// step.
NamedValues TfrmJEI010::EntryKeyValues() const {
    return {{u"pUPJANG_CODE"_s, textOf(edt_upjang_code)},
            {u"pGUEST_TYPE"_s, textOf(edt_guest_type)},
            {u"pMENU_ITEM1"_s, textOf(edt_menu_item1)},
            {u"pMENU_ITEM2"_s, textOf(edt_menu_item2)}};
}

NamedValues TfrmJEI010::EntryValues() const {
    NamedValues values = EntryKeyValues();
    // The rate goes in as a number, the counts still as text; EntryBeforeCall later sets the same
    // count parameters again as whole numbers.
    values.insert({{u"pDC_RATE"_s, edt_dc_rate->value()},
                   {u"pONCE_USE_QTY"_s, textOf(edt_once_use_qty)},
                   {u"pDAILY_USE_QTY"_s, textOf(edt_daily_use_qty)},
                   {u"pYEARLY_USE_QTY"_s, textOf(edt_yearly_use_qty)}});
    return values;
}

// ------------------------------------------------------------------ entry grid

// A new row carries today's date and the user's employee number as its last change.
void TfrmJEI010::PutEntryIntoGridRow(int row) {
    // The names are taken from the labels beside the codes, so the new row shows them without a
    // query and showRow can restore them when the row is taken back into the panel.
    const QList<std::pair<const char*, QString>> cells = {
        {"UPJANG_CODE", textOf(edt_upjang_code)},        {"UPJANG_NAME", lbl_upjang_name->text()},
        {"GUEST_TYPE", textOf(edt_guest_type)},          {"GUEST_TYPE_NAME", lbl_guest_type_name->text()},
        {"MENU_ITEM1", textOf(edt_menu_item1)},          {"MENU_ITEM1_NAME", lbl_menu_item1_name->text()},
        {"MENU_ITEM2", textOf(edt_menu_item2)},          {"MENU_ITEM2_NAME", lbl_menu_item2_name->text()},
        {"DC_RATE", edt_dc_rate->text()},                {"ONCE_USE_QTY", textOf(edt_once_use_qty)},
        {"DAILY_USE_QTY", textOf(edt_daily_use_qty)},    {"YEARLY_USE_QTY", textOf(edt_yearly_use_qty)},
        {"U_DATE", Clock::now().date().toString(u"yyyy-MM-dd"_s)}, {"EMP_NAME", userId},
    };
    for (const auto& [field, value] : cells) rgr_Grid->setCell(row, QLatin1String(field), value);
}

// The counterpart of CheckEntry for a collected row: the same seven entries are required, read
// from the cells instead of the panel. A field that becomes mandatory has to be added to both.
void TfrmJEI010::CheckGridRow(int row) {
    auto cell = [&](const char* field) { return rgr_Grid->cellText(row, QLatin1String(field)); };
    requireRowEntry(row, cell("UPJANG_CODE"), fieldLabel(u"영업장코드"_s));
    requireRowEntry(row, cell("GUEST_TYPE"), u"[우대구분] 은 "_s);
    requireRowEntry(row, cell("MENU_ITEM1"), u"[시즌구분] 은 "_s);
    requireRowEntry(row, cell("MENU_ITEM2"), u"[휴일구분] 은 "_s);
    requireRowEntry(row, cell("ONCE_USE_QTY"), fieldLabel(u"일회사용횟수"_s));
    requireRowEntry(row, cell("DAILY_USE_QTY"), fieldLabel(u"일  사용횟수"_s));
    requireRowEntry(row, cell("YEARLY_USE_QTY"), fieldLabel(u"년  사용횟수"_s));
}

// Gives the same eight parameters as EntryValues for one collected row. All of them are cell
// texts, the rate and the counts too, because EntryBeforeCall converts only what stands in the
// panel.
NamedValues TfrmJEI010::GridRowValues(int row) const {
    auto cell = [&](const char* field) { return rgr_Grid->cellText(row, QLatin1String(field)); };
    return {{u"pUPJANG_CODE"_s, cell("UPJANG_CODE")},       {u"pGUEST_TYPE"_s, cell("GUEST_TYPE")},
            {u"pMENU_ITEM1"_s, cell("MENU_ITEM1")},         {u"pMENU_ITEM2"_s, cell("MENU_ITEM2")},
            {u"pDC_RATE"_s, cell("DC_RATE")},               {u"pONCE_USE_QTY"_s, cell("ONCE_USE_QTY")},
            {u"pDAILY_USE_QTY"_s, cell("DAILY_USE_QTY")},   {u"pYEARLY_USE_QTY"_s, cell("YEARLY_USE_QTY")}};
}

void TfrmJEI010::EntryKeyDown(QWidget* field, int& key) {
    // Decided before the base class handles the key, because handling it can write the row back
    // and end the state that isTakingBack reports. Asked afterwards, the answer could be no and
    // the focus would not move to the grid.
    const bool writesBack = field == edt_yearly_use_qty && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
                            entryMode() == EntryMode::New && isTakingBack();
    TwoModeEntry::EntryKeyDown(field, key);
    if (writesBack) rgr_Grid->setFocus(Qt::OtherFocusReason);
}

// The counts as whole numbers, just before the call. A failed conversion is no refusal of the
// database, so it is shown as any error that ends a handler is, without the save-failure box.
void TfrmJEI010::EntryBeforeCall(StoredProc& proc) {
    // Pairs each count column with its field; the column name also gives the parameter name
    // further down.
    const std::pair<const char*, QLineEdit*> counts[] = {{"ONCE_USE_QTY", edt_once_use_qty},
                                                         {"DAILY_USE_QTY", edt_daily_use_qty},
                                                         {"YEARLY_USE_QTY", edt_yearly_use_qty}};
    for (const auto& [column, field] : counts) {
        const QString text = field->text();
        bool ok = false;
        // Blanks around the number are accepted: " 12 " gives 12 and "-1" gives -1, while "-",
        // "1.5" and an empty text fail.
        const qint64 count = text.trimmed().toLongLong(&ok);
        if (!ok) {
            ShowError(u"'"_s + text + u"' 은(는) 올바른 정수가 아닙니다."_s);
            // Leaves the handler at the first count that fails, so the later ones are not looked
            // at and the call is not made.
            silentAbort();
        }
        // "p" and "ONCE_USE_QTY" make pONCE_USE_QTY, the name used in EntryValues, so the number
        // takes the place of the text.
        proc.setParam(u"p"_s + QLatin1String(column), count);
    }
}

void TfrmJEI010::bbtDeleteClick(QObject* sender) {
    // Remembered before the base class deletes, since afterwards an emptied grid looks the same as
    // one that never had a row. The focus moves only when this click removed the last row; if rows
    // remain, or the grid was empty already, it is left to the base class.
    const bool removesARow = entryMode() == EntryMode::New && !rgr_Grid->isEmpty();
    TwoModeEntry::bbtDeleteClick(sender);
    if (removesARow && rgr_Grid->isEmpty()) edt_upjang_code->setFocus(Qt::OtherFocusReason);
}

bool TfrmJEI010::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // The code fields get the key first; only a key they do not take goes on to the base class, so
    // one key press is not handled twice.
    return m_codes.keyPress(field, event) || TwoModeEntry::editFieldKeyPress(field, event);
}
