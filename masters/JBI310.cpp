/*
 * Keeps the menus of ski outlets as price rows, one per outlet, menu, season and holiday class,
 * through a search list and an entry panel above it. A row picked from the list goes through
 * rowIntoPanel into the panel; panelEntry gathers the panel into one MenuEntry, from which both
 * the values and the key of a change are taken. New menus collect in a second grid, rgr_Grid,
 * where they are written, checked and turned into procedure values row by row. The menu code is
 * held in two controls, a prefix combo and a number field, and entryMenuCode joins them again. The
 * panel builders fill m_codePairs, so they have to run before the constructor connects the help
 * buttons; keys and buttons then meet in edtCodeKeyDown. Two further windows price a stored menu
 * in a batch and show the day's season.
 */
#include "masters/JBI310.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/Cp949.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/JZH020.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JZH005.h"
#include "masters/JZH006.h"
#include "masters/MenuEntry.h"
#include "masters/SkiMenus.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <memory>

KAVO_REGISTER_SCREEN(TfrmJBI310)

namespace {

// Stands in the number field until a menu has a code of its own. Its four Hangul syllables take 8
// bytes in CP949, so with a two-character prefix the whole code is 10 bytes, the length
// CheckGridRow asks for; another text here would have to keep that length.
const QString kNewCode = QStringLiteral("자동생성");
constexpr int kCaptionWidth = 80;

// Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter, so both are
// tested.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A Y/N combo shows the item of the value's first letter; any other value leaves it as it is.
void showFlag(QComboBox* combo, const QString& value) {
    // Only the first letter counts because the two grids differ: PutEntryIntoGridRow stores the
    // whole item, such as "Y : 과세", for some flags and the bare letter for USE_YN. The indexes
    // rely on Y being the first item and N the second.
    if (value.startsWith(u'Y')) combo->setCurrentIndex(0);
    else if (value.startsWith(u'N')) combo->setCurrentIndex(1);
}

// Times are written as four digits without a colon, as in the 0000 and 2400 that PrepareNewEntry
// sets.
QLineEdit* timeEdit(QWidget* parent, const QString& name) {
    QLineEdit* edit = makeEdit(parent, name, 4, true);
    edit->setFixedWidth(50);
    return edit;
}

}  // namespace

TfrmJBI310::TfrmJBI310(QWidget* parent) : TwoModeEntry(parent, QStringLiteral("frmJBI310")) {
    setWindowTitle(QStringLiteral("영업장 메뉴 등록 - 스키 영업장"));
    bbtSearch->setText(QStringLiteral("조회"));
    buildSearchPanel();

    auto* entry = new QFrame(panMain);
    entry->setObjectName(QStringLiteral("panEntry"));
    auto* groups = new QHBoxLayout(entry);
    groups->setContentsMargins(4, 4, 4, 4);
    groups->addWidget(buildBasicGroup(), 1);
    groups->addWidget(buildDetailGroup(), 1);
    // Index 0 places the entry panel ahead of what the base class has already laid out in panMain.
    // The cast is unchecked, so panMain must keep a box layout.
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, entry);
    buildGrid();

    bbtCopy = makeButton(QStringLiteral("bbtCopy"), QStringLiteral("일괄처리(F5)"), panButtons);
    addBarButton(bbtCopy);
    // The button and the F5 entry of the hotkey menu share one handler, so the checks in
    // bbtCopyClick hold for both ways in.
    onClickOrHotkey(bbtCopy, popHotkey, QStringLiteral("popHotkeyCopy"), QStringLiteral("일괄처리"), Qt::Key_F5,
                    [this](QObject* sender) { bbtCopyClick(sender); });
    bbtSeasonSearch = makeButton(QStringLiteral("bbtSeasonSearch"), QStringLiteral("당일 시즌 조회"), panButtons);
    bbtSeasonSearch->setMinimumWidth(100);
    addBarButton(bbtSeasonSearch);
    onClick(bbtSeasonSearch, [this] { bbtSeasonSearchClick(bbtSeasonSearch); });

    // Each help button acts as if F1 had been pressed in its code field. The list is complete only
    // after the search panel and both groups are built, which is why this loop comes late. The
    // pair is captured by value, as the loop's reference is gone when a click arrives.
    for (const CodePair& pair : std::as_const(m_codePairs)) {
        // The discount button is connected on its own below, because its window also needs the
        // unit price.
        if (pair.help == bbt_dc_calcu_code) continue;
        onClick(pair.help, [this, pair] {
            // edtCodeKeyDown takes the key by reference and may change it, so it is set anew at
            // each click.
            helpKey = kHelpKeyF1;
            edtCodeKeyDown(pair.edit, helpKey);
            // A menu class chosen in the window moves on to the season.
            if (pair.edit == edt_menu_gubun_code && helpFound) edt_menu_item1_code->setFocus(Qt::OtherFocusReason);
        });
    }
    onClick(bbt_dc_calcu_code, [this] { bbt_dc_calcu_codeClick(bbt_dc_calcu_code); });
    // The activated signal is sent when the user picks an item, not when code sets the index.
    // Filling the panel from a row therefore leaves the name that came with the row untouched.
    connect(cmb_daeso_code, &QComboBox::activated, this, [this] { guard([this] { cmb_daeso_codeChange(); }); });

    setAuditColumns(QStringLiteral("U_DATE"), QStringLiteral("U_EMP_NAME"));
    dbxstdProc.setProcName(QStringLiteral("PR_JBI000_ALL"));
    // Names the columns of JB010MS that identify a price row and the fields that hold them. The
    // menu code needs the function as well, since edt_menu_code holds only the part after the
    // prefix.
    RecordKey::inEntry(this, rgrGrid, QStringLiteral("JB010MS"),
                       {{QStringLiteral("UPJANG_CODE"), QStringLiteral("UPJANG_CODE"), edt_upjang_code},
                        {QStringLiteral("MENU_CODE"), QStringLiteral("MENU_CODE"), edt_menu_code, [this] { return entryMenuCode(); }},
                        {QStringLiteral("MENU_ITEM1"), QStringLiteral("MENU_ITEM1"), edt_menu_item1_code},
                        {QStringLiteral("MENU_ITEM2"), QStringLiteral("MENU_ITEM2"), edt_menu_item2_code}});
}

void TfrmJBI310::buildSearchPanel() {
    auto add = [this](const QString& caption, const char* edit, int bytes, const char* help, const char* name) {
        const LookupField f = addSearchLookup(panSearch, caption, QLatin1String(edit), bytes, QLatin1String(help),
                                              QLatin1String(name), true);
        // Registering the field here is what makes isCodePair send its keys to the look-up and
        // gives its button a click handler. A code field left out of the list would have neither.
        m_codePairs.append({f.edit, f.name, f.help});
        return f;
    };
    LookupField f = add(QStringLiteral("영업장"), "edt_search_upjang_code", 4, "bbt_search_upjang_code", "lbl_search_upjang_name");
    edt_search_upjang_code = f.edit, bbt_search_upjang_code = f.help, lbl_search_upjang_name = f.name;
    f = add(QStringLiteral("메뉴"), "edt_search_menu_code", 8, "bbt_search_menu_code", "lbl_search_menu_name");
    edt_search_menu_code = f.edit, bbt_search_menu_code = f.help, lbl_search_menu_name = f.name;
    f = add(QStringLiteral("시즌"), "edt_search_menu_item1_code", 5, "bbt_search_menu_item1_code", "lbl_search_menu_item1_name");
    edt_search_menu_item1_code = f.edit, bbt_search_menu_item1_code = f.help, lbl_search_menu_item1_name = f.name;
    f = add(QStringLiteral("휴일"), "edt_search_menu_item2_code", 5, "bbt_search_menu_item2_code", "lbl_search_menu_item2_name");
    edt_search_menu_item2_code = f.edit, bbt_search_menu_item2_code = f.help, lbl_search_menu_item2_name = f.name;
    for (QLabel* label : {lbl_search_upjang_name, lbl_search_menu_name, lbl_search_menu_item1_name, lbl_search_menu_item2_name})
        label->setFixedWidth(110);
}

QWidget* TfrmJBI310::buildBasicGroup() {
    QGroupBox* group = makeGroupBox(this, QStringLiteral("grbBasic"), QStringLiteral(" [ 기본 정보 ] "));
    FormRows rows(group, kCaptionWidth);
    auto code = [&](const QString& caption, const char* edit, int bytes, const char* help, const char* name) {
        const LookupField f = rows.code(caption, QLatin1String(edit), bytes, QLatin1String(help), QLatin1String(name), true);
        m_codePairs.append({f.edit, f.name, f.help});
        return f;
    };
    LookupField f = code(QStringLiteral("* 영업장 코드"), "edt_upjang_code", 4, "BitBtn1", "lbl_upjang_name");
    edt_upjang_code = f.edit, BitBtn1 = f.help, lbl_upjang_name = f.name;

    cmb_menu_gubun = makeCombo(group, QStringLiteral("cmb_menu_gubun"), {}, ComboStart::NoChoice);
    // The user does not choose the prefix: it follows from the outlet code through selectPrefix,
    // or from the row being shown.
    cmb_menu_gubun->setEnabled(false);
    cmb_menu_gubun->setFixedWidth(50);
    edt_menu_code = makeEdit(group, QStringLiteral("edt_menu_code"), 8);
    // The number is given by the procedure when a new row is saved, so the field only displays it
    // and is passed over by the Tab key.
    edt_menu_code->setReadOnly(true);
    edt_menu_code->setFocusPolicy(Qt::NoFocus);
    edt_menu_code->setFixedWidth(70);
    edt_menu_name = makeEdit(group, QStringLiteral("edt_menu_name"), 30);
    rows.line(QStringLiteral("* 메 뉴  코 드"), {cmb_menu_gubun, edt_menu_code, edt_menu_name});
    edt_menu_short_name = rows.edit(QStringLiteral("* 메뉴 단축명"), QStringLiteral("edt_menu_short_name"), 14);

    // The items are bare codes, so the label beside the combo carries the name, looked up in
    // m_daesoNames.
    cmb_daeso_code = makeCombo(group, QStringLiteral("cmb_daeso_code"), {}, ComboStart::NoChoice);
    cmb_daeso_code->setFixedWidth(50);
    lbl_daeso_name = makeNameLabel(group, QStringLiteral("lbl_daeso_name"));
    lbl_daeso_name->setFixedWidth(kNameLabelWidth);
    rows.line(QStringLiteral("* 대/소인구분"), {cmb_daeso_code, lbl_daeso_name});

    f = code(QStringLiteral("* 권          종"), "edt_ticket_kind_code", 2, "bbt_ticket_kind_code", "lbl_ticket_kind_name");
    edt_ticket_kind_code = f.edit, bbt_ticket_kind_code = f.help, lbl_ticket_kind_name = f.name;
    f = code(QStringLiteral("* 시 즌  구 분"), "edt_menu_item1_code", 5, "bbt_menu_item1_code", "lbl_menu_item1_name");
    edt_menu_item1_code = f.edit, bbt_menu_item1_code = f.help, lbl_menu_item1_name = f.name;
    f = code(QStringLiteral("* 휴 일  구 분"), "edt_menu_item2_code", 5, "bbt_menu_item2_code", "lbl_menu_item2_name");
    edt_menu_item2_code = f.edit, bbt_menu_item2_code = f.help, lbl_menu_item2_name = f.name;

    edt_unit_amt = new NumberEdit(group);
    edt_unit_amt->setObjectName(QStringLiteral("edt_unit_amt"));
    // Season prices carry decimals (steps of 1/500 won): the field keeps them, so that saving a
    // row from the panel does not round its stored price.
    edt_unit_amt->setDecimals(2);
    edt_unit_amt->setDisplayFormat(QLatin1String(kSkiPriceFormat));
    edt_unit_amt->setValue(0);
    edt_unit_amt->setFixedWidth(100);
    rows.line(QStringLiteral("판 매  단 가"), {edt_unit_amt, makeCaption(group, QStringLiteral("원"))});
    edt_menu_eng_name = rows.edit(QStringLiteral("  메뉴 영문명"), QStringLiteral("edt_menu_eng_name"), 14);
    rows.stretch();
    return group;
}

QWidget* TfrmJBI310::buildDetailGroup() {
    QGroupBox* group = makeGroupBox(this, QStringLiteral("grbDetail"), QStringLiteral(" [ 세부 정보 ]"));
    FormRows rows(group, kCaptionWidth);
    auto code = [&](const QString& caption, const char* edit, int bytes, const char* help, const char* name) {
        const LookupField f = rows.code(caption, QLatin1String(edit), bytes, QLatin1String(help), QLatin1String(name), true);
        m_codePairs.append({f.edit, f.name, f.help});
        return f;
    };
    LookupField f = code(QStringLiteral("* 메 뉴  구 분"), "edt_menu_gubun_code", 5, "bbt_menu_gubun_code", "lbl_menu_gubun_name");
    edt_menu_gubun_code = f.edit, bbt_menu_gubun_code = f.help, lbl_menu_gubun_name = f.name;
    f = code(QStringLiteral("세 금  계 산"), "edt_tax_calcu_code", 1, "bbt_tax_calcu_code", "lbl_tax_calcu_name");
    edt_tax_calcu_code = f.edit, bbt_tax_calcu_code = f.help, lbl_tax_calcu_name = f.name;
    f = code(QStringLiteral("할인금액처리"), "edt_dc_calcu_code", 2, "bbt_dc_calcu_code", "lbl_dc_calcu_name");
    edt_dc_calcu_code = f.edit, bbt_dc_calcu_code = f.help, lbl_dc_calcu_name = f.name;

    // showFlag selects by position, so Y has to stay the first item and N the second, here and in
    // cmb_use_yn.
    cmb_dc_yn = makeCombo(group, QStringLiteral("cmb_dc_yn"), {QStringLiteral("Y : 할인가능"), QStringLiteral("N : 할인불가")});
    cmb_tax_yn = makeCombo(group, QStringLiteral("cmb_tax_yn"), {QStringLiteral("Y : 과세"), QStringLiteral("N : 면세")});
    for (QComboBox* combo : {cmb_dc_yn, cmb_tax_yn}) combo->setFixedWidth(110);
    rows.line(QStringLiteral("할인가능여부"), {cmb_dc_yn, makeCaption(group, QStringLiteral("과 세  구 분")), cmb_tax_yn});
    cmb_ticket_type = makeCombo(group, QStringLiteral("cmb_ticket_type"), {});
    cmb_ticket_type->setFixedWidth(160);
    rows.line(QStringLiteral("티  켓  양  식"), {cmb_ticket_type});

    edt_disp_time_from = timeEdit(group, QStringLiteral("edt_disp_time_from"));
    edt_disp_time_to = timeEdit(group, QStringLiteral("edt_disp_time_to"));
    rows.line(QStringLiteral("화면표시시간"), {edt_disp_time_from, makeCaption(group, QStringLiteral("~")), edt_disp_time_to});

    // The three type levels are looked up in the same table; edtCodeKeyDown tells them apart by a
    // filter value of 2, 4 or 6.
    f = code(QStringLiteral("유형분류(대)"), "edt_type_code_1", 6, "bbt_type_code_1", "lbl_type_name_1");
    edt_type_code_1 = f.edit, bbt_type_code_1 = f.help, lbl_type_name_1 = f.name;
    f = code(QStringLiteral("유형분류(중)"), "edt_type_code_2", 6, "bbt_type_code_2", "lbl_type_name_2");
    edt_type_code_2 = f.edit, bbt_type_code_2 = f.help, lbl_type_name_2 = f.name;
    f = code(QStringLiteral("유형분류(소)"), "edt_type_code_3", 6, "bbt_type_code_3", "lbl_type_name_3");
    edt_type_code_3 = f.edit, bbt_type_code_3 = f.help, lbl_type_name_3 = f.name;

    cmb_use_yn = makeCombo(group, QStringLiteral("cmb_use_yn"), {QStringLiteral("Y : 사용"), QStringLiteral("N : 사용안함")});
    cmb_use_yn->setFixedWidth(110);
    rows.line(QStringLiteral("사 용   여 부"), {cmb_use_yn});
    rows.stretch();
    return group;
}

void TfrmJBI310::buildGrid() {
    // These are the columns the user sees. rowIntoPanel also reads fields that are not among them,
    // such as MENU_ITEM1, TAX_YN and DISP_TIME_FROM, so the visible list does not say what a row
    // must carry.
    AddSkiMenuListColumns(rgrGrid,
                          {{"UPJANG_CODE", "영업장코드", 70}, {"UPJANG_NAME", "영업장 명", 110}, {"MENU_CODE", "메뉴코드", 80},
                           {"MENU_NAME", "메뉴 명", 150}, {"MENU_SHORT_NAME", "메뉴단축명", 100}, {"UNIT_AMT", "판매단가", 80},
                           {"MENU_ITEM1_NAME", "시즌구분", 80}, {"MENU_ITEM2_NAME", "휴일구분", 80},
                           {"TICKET_KIND_NAME", "권종", 80}, {"DAESO_NAME", "대/소", 50}, {"USE_YN", "사용", 40},
                           {"U_DATE", "최종수정일", 130}, {"U_EMP_NAME", "최종수정자", 80}},
                          true);
}

// The prefixes are the ski outlet types the user may work on: without one the screen cannot
// search, and the lists of the panel are not needed.
void TfrmJBI310::FormCreate() {
    // The base class sets the window up first, and the lists are filled afterwards.
    TwoModeEntry::FormCreate();
    fillLists();
}

void TfrmJBI310::fillLists() {
    // INTERSECT keeps the codes that are both assigned to this user for the project and listed
    // under J0003 with ITEM1 '4'. The outer query then leaves only those that occur as an outlet
    // type in JA010MS, each once.
    qryQuery.setSql(QStringLiteral(
        "SELECT DISTINCT UPJANG_TYPE FROM JA010MS WHERE UPJANG_TYPE IN (SELECT TEAM_CODE FROM ZA120MS "
        "WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J' INTERSECT SELECT DETAIL FROM ZX010MS "
        "WHERE HEAD = 'J0003' AND ITEM1 = '4') ORDER BY UPJANG_TYPE"));
    qryQuery.setParam(QStringLiteral("EMP_NO"), userId);
    qryQuery.open();
    for (qryQuery.first(); !qryQuery.eof(); qryQuery.next()) cmb_menu_gubun->addItem(qryQuery.field(0).asString());
    qryQuery.close();
    // Qt selects the first item by itself when one is added to an empty combo. Without this reset
    // entryMenuCode would take that item for a chosen prefix and put it in front of the code.
    cmb_menu_gubun->setCurrentIndex(-1);
    if (cmb_menu_gubun->count() == 0) {
        bbtSearch->setEnabled(false);
        return;
    }

    // One statement serves two code groups: the HEAD parameter picks the group, and the condition
    // on DETAIL leaves out entries whose detail code is blank.
    qryQuery.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL <> ' ' ORDER BY DETAIL"));
    qryQuery.setParam(QStringLiteral("HEAD"), QStringLiteral("J0006"));
    qryQuery.open();
    for (qryQuery.first(); !qryQuery.eof(); qryQuery.next()) {
        cmb_daeso_code->addItem(qryQuery.field(0).asString());
        // Kept beside the combo because its items show the code alone; cmb_daeso_codeChange finds
        // the name here.
        m_daesoNames.insert(qryQuery.field(0).asString(), qryQuery.field(1).asString());
    }
    // The statement stays as it is and only the parameter changes before the query is opened again
    // for the ticket layouts.
    qryQuery.setParam(QStringLiteral("HEAD"), QStringLiteral("I0004"));
    qryQuery.open();
    for (qryQuery.first(); !qryQuery.eof(); qryQuery.next())
        cmb_ticket_type->addItem(qryQuery.field(0).asString() + QStringLiteral(" - ") + qryQuery.field(1).asString());
    qryQuery.close();
    // Starts without a choice, so that the Enter check in EntryKeyDown can tell that nothing has
    // been picked. The ticket layout below starts on its first item instead.
    cmb_daeso_code->setCurrentIndex(-1);
    cmb_ticket_type->setCurrentIndex(cmb_ticket_type->count() > 0 ? 0 : -1);
}

// ------------------------------------------------------------------ search and panel

void TfrmJBI310::bbtSearchClick(QObject* sender) {
    ShowMessageText({});
    requireUsable(bbtSearch);
    // One filled field out of the four is enough, and a field holding only spaces counts as empty.
    // With none filled the search stops here with a message, so the whole list is never read by a
    // bare click.
    bool anyCondition = false;
    for (QLineEdit* field : {edt_search_upjang_code, edt_search_menu_code, edt_search_menu_item1_code, edt_search_menu_item2_code})
        anyCondition = anyCondition || !field->text().trimmed().isEmpty();
    if (!anyCondition) {
        ShowInfo(QStringLiteral("검색 조건을 입력하십시오."));
        return;
    }
    TwoModeEntry::bbtSearchClick(sender);
}

void TfrmJBI310::SetSearchParams() {
    // Sorting by code after the name keeps two menus with the same name apart, and season and
    // holiday class come last so that the price rows of one menu stand together.
    qryGrid.setSql(SkiMenuListSql(false, QStringLiteral("A.UPJANG_CODE, A.MENU_NAME, A.MENU_CODE, A.MENU_ITEM1, A.MENU_ITEM2")));
    qryGrid.setParam(QStringLiteral("EMP_NO"), userId);
    // All four conditions are passed even when blank, since the statement expects each parameter.
    qryGrid.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
    qryGrid.setParam(QStringLiteral("MENU_CODE"), edt_search_menu_code->text().trimmed());
    qryGrid.setParam(QStringLiteral("MENU_ITEM1"), edt_search_menu_item1_code->text().trimmed());
    qryGrid.setParam(QStringLiteral("MENU_ITEM2"), edt_search_menu_item2_code->text().trimmed());
}

void TfrmJBI310::ShowRecordInEntry(int row) {
    // The row comes from the search list, so its code is a stored one and the test for an
    // unnumbered row is turned off.
    rowIntoPanel(rgrGrid, row, false);
    // The whole code is remembered because the panel may be unable to show it. If the combo has no
    // item for the prefix of 4012345678, the panel shows only 12345678, and entryMenuCode falls
    // back on this copy.
    m_shownMenuCode = rgrGrid->cellText(row, QStringLiteral("MENU_CODE"));
}

// Rows of rgr_Grid were entered on this screen and have no number yet, so here the code may be the
// placeholder without a prefix.
void TfrmJBI310::GridRowIntoEntry(int row) { rowIntoPanel(rgr_Grid, row, true); }

// One mapping serves both grids, which therefore have to use the same field names. A field added
// to the panel belongs here, in ClearEntryFields, in panelEntry and in PutEntryIntoGridRow; left
// out of one, it is lost or keeps the value of the row before.
void TfrmJBI310::rowIntoPanel(const DataGrid* grid, int row, bool takenBack) {
    auto cell = [&](const char* field) { return grid->cellText(row, QLatin1String(field)); };
    // Codes and their names are both taken from the row, so showing a row needs no look-up.
    const QList<std::pair<QWidget*, const char*>> texts{
        {edt_upjang_code, "UPJANG_CODE"},          {lbl_upjang_name, "UPJANG_NAME"},
        {edt_menu_name, "MENU_NAME"},              {edt_menu_short_name, "MENU_SHORT_NAME"},
        {edt_menu_eng_name, "MENU_ENG_NAME"},      {lbl_daeso_name, "DAESO_NAME"},
        {edt_ticket_kind_code, "TICKET_KIND"},     {lbl_ticket_kind_name, "TICKET_KIND_NAME"},
        {edt_menu_item1_code, "MENU_ITEM1"},       {lbl_menu_item1_name, "MENU_ITEM1_NAME"},
        {edt_menu_item2_code, "MENU_ITEM2"},       {lbl_menu_item2_name, "MENU_ITEM2_NAME"},
        {edt_menu_gubun_code, "MENU_GUBUN_CODE"},  {lbl_menu_gubun_name, "MENU_GUBUN_NAME"},
        {edt_tax_calcu_code, "TAX_CALCU_CODE"},    {lbl_tax_calcu_name, "TAX_CALCU_NAME"},
        {edt_dc_calcu_code, "DC_CALCU_CODE"},      {lbl_dc_calcu_name, "DC_CALCU_NAME"},
        {edt_disp_time_from, "DISP_TIME_FROM"},    {edt_disp_time_to, "DISP_TIME_TO"},
        {edt_type_code_1, "TYPE_CODE_1"},          {lbl_type_name_1, "TYPE_NAME_1"},
        {edt_type_code_2, "TYPE_CODE_2"},          {lbl_type_name_2, "TYPE_NAME_2"},
        {edt_type_code_3, "TYPE_CODE_3"},          {lbl_type_name_3, "TYPE_NAME_3"},
    };
    for (const auto& [control, field] : texts) setControlText(control, cell(field));

    const QString code = cell("MENU_CODE");
    if (takenBack && code == kNewCode) {  // a new row entered without a prefix
        cmb_menu_gubun->setCurrentIndex(-1);
        edt_menu_code->setText(code);
    } else {
        // The first two characters are the prefix and up to eight more are the number: 4012345678
        // becomes 40 and 12345678, and a new row holding 40자동생성 becomes 40 and 자동생성.
        cmb_menu_gubun->setCurrentIndex(ComboIndexOf(code.left(2), cmb_menu_gubun));
        edt_menu_code->setText(code.mid(2, 8));
    }
    edt_unit_amt->setValue(grid->cellValue(row, QStringLiteral("UNIT_AMT")).toDouble());
    showFlag(cmb_tax_yn, cell("TAX_YN"));
    showFlag(cmb_dc_yn, cell("DC_YN"));
    showFlag(cmb_use_yn, cell("USE_YN"));
    cmb_daeso_code->setCurrentIndex(ComboIndexOf(cell("DAESO_CODE").left(1), cmb_daeso_code));
    // The items read "code - name", so the row's value is matched by its two-character code alone.
    cmb_ticket_type->setCurrentIndex(ComboIndexOfCode2(cell("TICKET_TYPE").left(2), cmb_ticket_type));
}

// Empties the panel. The flags and the ticket layout return to their first item, which for the
// flags is Y, while the prefix and the 대/소 code go back to no choice, since both have to come from
// the outlet or the user.
void TfrmJBI310::ClearEntryFields() {
    for (QLineEdit* edit : {edt_upjang_code, edt_menu_code, edt_menu_name, edt_menu_short_name, edt_menu_eng_name,
                            edt_ticket_kind_code, edt_menu_item1_code, edt_menu_item2_code, edt_menu_gubun_code,
                            edt_tax_calcu_code, edt_dc_calcu_code, edt_disp_time_from, edt_disp_time_to,
                            edt_type_code_1, edt_type_code_2, edt_type_code_3})
        edit->clear();
    edt_unit_amt->setValue(0);
    for (QLabel* label : {lbl_upjang_name, lbl_daeso_name, lbl_ticket_kind_name, lbl_menu_item1_name, lbl_menu_item2_name,
                          lbl_menu_gubun_name, lbl_tax_calcu_name, lbl_dc_calcu_name, lbl_type_name_1, lbl_type_name_2,
                          lbl_type_name_3})
        label->clear();
    for (QComboBox* combo : {cmb_dc_yn, cmb_tax_yn, cmb_ticket_type, cmb_use_yn})
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    cmb_menu_gubun->setCurrentIndex(-1);
    cmb_daeso_code->setCurrentIndex(-1);
    // Otherwise entryMenuCode would, in query mode, still return the code of the menu shown before
    // for a panel that is now empty.
    m_shownMenuCode.clear();
}

// Gives a new entry the placeholder code and a display time covering the whole day. The prefix is
// still missing at this point and is set once an outlet has been looked up.
void TfrmJBI310::PrepareNewEntry() {
    edt_menu_code->setText(kNewCode);
    edt_disp_time_from->setText(QStringLiteral("0000"));
    edt_disp_time_to->setText(QStringLiteral("2400"));
}

QWidget* TfrmJBI310::firstKeyField() const { return edt_upjang_code; }

QWidget* TfrmJBI310::lastEntryField() const { return cmb_use_yn; }

// A stored price row is changed under its own key: outlet, season and holiday class stay as read.
QList<QWidget*> TfrmJBI310::keyFields() const {
    // The help buttons are listed with their fields because a look-up through a button would
    // change the code just as typing does. The menu code is absent, as its controls cannot be
    // edited in the first place.
    return {edt_upjang_code, BitBtn1, edt_menu_item1_code, bbt_menu_item1_code, edt_menu_item2_code, bbt_menu_item2_code};
}

void TfrmJBI310::bbtAddClick(QObject* sender) {
    TwoModeEntry::bbtAddClick(sender);
    // The batch prices a menu that is already stored, and an entry being added has none.
    bbtCopy->setEnabled(false);
}

// ------------------------------------------------------------------ values

QString TfrmJBI310::entryMenuCode() const {
    // A chosen prefix wins: 40 and 12345678 give 4012345678. Without one, a row shown from the
    // search list still has its full code in m_shownMenuCode. The last case returns the number
    // field as it stands, which for a new entry whose outlet gave no prefix is the bare
    // placeholder.
    if (cmb_menu_gubun->currentIndex() >= 0) return cmb_menu_gubun->currentText() + edt_menu_code->text();
    if (entryMode() == EntryMode::Query && !m_shownMenuCode.isEmpty()) return m_shownMenuCode;
    return edt_menu_code->text();
}

// Single source for a change: EntryValues and EntryKeyValues both start here, so the key and the
// values cannot come from different readings of the panel. Codes are trimmed, while names go as
// typed.
MenuEntry TfrmJBI310::panelEntry() const {
    MenuEntry e(MenuKind::Ski);
    e.key.outletCode = edt_upjang_code->text().trimmed();
    e.key.menuCode = entryMenuCode();
    e.key.dimensions.item1 = edt_menu_item1_code->text().trimmed();
    e.key.dimensions.item2 = edt_menu_item2_code->text().trimmed();
    e.name = edt_menu_name->text();
    e.shortName = edt_menu_short_name->text();
    e.engName = edt_menu_eng_name->text();
    e.gubunCode = edt_menu_gubun_code->text().trimmed();
    e.taxYn = comboCode(cmb_tax_yn->currentText());
    e.taxCalcuCode = edt_tax_calcu_code->text().trimmed();
    e.unitAmt = edt_unit_amt->value();
    e.typeCode1 = edt_type_code_1->text().trimmed();
    e.typeCode2 = edt_type_code_2->text().trimmed();
    e.typeCode3 = edt_type_code_3->text().trimmed();
    e.ticketKind = edt_ticket_kind_code->text().trimmed();
    // The item is the code itself, so the text needs no cutting, unlike the "code - name" and "Y :
    // ..." combos.
    e.daesoCode = cmb_daeso_code->currentText();
    e.dispTimeFrom = edt_disp_time_from->text();
    e.dispTimeTo = edt_disp_time_to->text();
    e.dcYn = comboCode(cmb_dc_yn->currentText());
    e.dcCalcuCode = edt_dc_calcu_code->text().trimmed();
    // The panel has no control for these two settings, so they are sent as N with each save from
    // it.
    e.openCodeYn = QStringLiteral("N");
    e.kitchenPrtYn = QStringLiteral("N");
    // Two characters, as ticket layout codes are matched by two in rowIntoPanel; the flags use one
    // letter.
    e.ticketType = comboCode(cmb_ticket_type->currentText(), 2);
    e.useYn = comboCode(cmb_use_yn->currentText());
    return e;
}

// The order of the checks decides which missing field is reported first. The unit price is not
// among them, so a price of 0 passes, and the 대/소 code is checked only when Enter leaves its
// combo.
void TfrmJBI310::CheckEntry() {
    requireEntry(edt_upjang_code->text(), QStringLiteral("[영업장코드] 는 "), edt_upjang_code);
    requireEntry(edt_menu_name->text(), QStringLiteral("[메뉴 명] 은 "), edt_menu_name);
    requireEntry(edt_menu_short_name->text(), QStringLiteral("[메뉴단축명] 은 "), edt_menu_short_name);
    requireEntry(edt_menu_gubun_code->text(), QStringLiteral("[메뉴구분] 은 "), edt_menu_gubun_code);
    requireEntry(edt_menu_item1_code->text(), QStringLiteral("[시즌구분] 은"), edt_menu_item1_code);
    requireEntry(edt_menu_item2_code->text(), QStringLiteral("[휴일구분] 은"), edt_menu_item2_code);
    requireEntry(edt_tax_calcu_code->text(), QStringLiteral("[세금계산] 은"), edt_tax_calcu_code);
    requireEntry(edt_disp_time_from->text(), QStringLiteral("[화면표시시간(F)] 은"), edt_disp_time_from);
    requireEntry(edt_disp_time_to->text(), QStringLiteral("[화면표시시간(T)] 은"), edt_disp_time_to);
    requireEntry(edt_dc_calcu_code->text(), QStringLiteral("[할인금액처리] 는"), edt_dc_calcu_code);
    requireEntry(edt_ticket_kind_code->text(), QStringLiteral("[권    종] 는 "), edt_ticket_kind_code);
}

NamedValues TfrmJBI310::EntryValues() const { return UpdateCallValues(panelEntry(), SkiMenuUpdate()); }

// The price row of the panel's key: its outlet, menu code, season and holiday class as they
// stand, typed over or not.
NamedValues TfrmJBI310::EntryKeyValues() const {
    NamedValues key;
    // The values of the whole call are built and only the key ones are kept. The panel sets just
    // the first two of the five menu items and neither date, so the others go with what a new ski
    // MenuEntry holds.
    const NamedValues all = panelEntry().callValues();
    for (const char* name : {"PUPJANG_CODE", "PMENU_CODE", "PMENU_ITEM1", "PMENU_ITEM2", "PMENU_ITEM3", "PMENU_ITEM4",
                             "PMENU_ITEM5", "PDATE_FROM", "PDATE_TO"})
        key.insert(QLatin1String(name), all.value(QLatin1String(name)));
    return key;
}

QString TfrmJBI310::entrySavedMessage() const { return QStringLiteral("자료를 정상적으로 수정하였습니다."); }

// Writes the panel into a row of the new-menu grid, under the same field names that rowIntoPanel
// reads when the row is taken back. The names of the codes are stored too, so they reappear
// without a look-up.
void TfrmJBI310::PutEntryIntoGridRow(int row) {
    // With no prefix chosen the combo's text is empty and MENU_CODE becomes the bare placeholder.
    // That is the value rowIntoPanel tests for and CheckGridRow refuses.
    const QList<std::pair<const char*, QVariant>> cells{
        {"UPJANG_CODE", edt_upjang_code->text()},
        {"UPJANG_NAME", lbl_upjang_name->text()},
        {"MENU_CODE", cmb_menu_gubun->currentText() + edt_menu_code->text()},
        {"MENU_NAME", edt_menu_name->text()},
        {"MENU_ENG_NAME", edt_menu_eng_name->text()},
        {"MENU_SHORT_NAME", edt_menu_short_name->text()},
        {"UNIT_AMT", edt_unit_amt->value()},
        {"TAX_CALCU_CODE", edt_tax_calcu_code->text()},
        {"TAX_CALCU_NAME", lbl_tax_calcu_name->text()},
        {"MENU_GUBUN_CODE", edt_menu_gubun_code->text()},
        {"MENU_GUBUN_NAME", lbl_menu_gubun_name->text()},
        {"TAX_YN", cmb_tax_yn->currentText()},
        {"MENU_ITEM1", edt_menu_item1_code->text()},
        {"MENU_ITEM1_NAME", lbl_menu_item1_name->text()},
        {"MENU_ITEM2", edt_menu_item2_code->text()},
        {"MENU_ITEM2_NAME", lbl_menu_item2_name->text()},
        {"DISP_TIME_FROM", edt_disp_time_from->text()},
        {"DISP_TIME_TO", edt_disp_time_to->text()},
        {"DC_YN", cmb_dc_yn->currentText()},
        {"DC_CALCU_CODE", edt_dc_calcu_code->text()},
        {"DC_CALCU_NAME", lbl_dc_calcu_name->text()},
        {"TICKET_TYPE", cmb_ticket_type->currentText().left(2)},
        {"TICKET_KIND", edt_ticket_kind_code->text()},
        {"TICKET_KIND_NAME", lbl_ticket_kind_name->text()},
        {"DAESO_CODE", cmb_daeso_code->currentText()},
        {"DAESO_NAME", lbl_daeso_name->text()},
        {"TYPE_CODE_1", edt_type_code_1->text()},
        {"TYPE_NAME_1", lbl_type_name_1->text()},
        {"TYPE_CODE_2", edt_type_code_2->text()},
        {"TYPE_NAME_2", lbl_type_name_2->text()},
        {"TYPE_CODE_3", edt_type_code_3->text()},
        {"TYPE_NAME_3", lbl_type_name_3->text()},
        {"USE_YN", cmb_use_yn->currentText().left(1)},
    };
    for (const auto& [field, value] : cells) rgr_Grid->setCell(row, QLatin1String(field), value);
}

void TfrmJBI310::CheckGridRow(int row) {
    auto cell = [&](const char* field) { return rgr_Grid->cellText(row, QLatin1String(field)); };
    requireRowEntry(row, cell("UPJANG_CODE"), QStringLiteral("[영업장코드] 는 "));
    // A new row holds its prefix and "자동생성": an outlet whose type gave no prefix left it
    // without one, and such a row cannot be numbered.
    const QString code = cell("MENU_CODE");
    // Counted in CP949 bytes, not characters: 40자동생성 is 2 + 8 = 10 and passes, while 자동생성 alone is
    // 8 and is refused. The second test also refuses a ten-byte code that is not a request for a
    // new number.
    if (Cp949::byteLength(code) != 10 || !MenuCode::isRequest(code)) {
        // The row is selected so that the user sees which one is meant; the message counts rows
        // from 1, the grid from 0.
        rgr_Grid->setCurrentRow(row);
        ShowInfo(QString::number(row + 1) + QStringLiteral(" 번째 라인의 [메뉴코드] 가 잘못 생성되었습니다.") + u'\r' +
                 QStringLiteral("수정(F7) 버튼을 누르시고 입력시 영업장 선택하는 곳에서 Enter값을 주십시오."));
        // The message has already been shown, so the abort itself adds none.
        silentAbort();
    }
    const QList<std::pair<const char*, const char*>> required{
        {"MENU_NAME", "[메뉴  명] 은 "},          {"MENU_SHORT_NAME", "[메뉴단축명] 은 "},
        {"MENU_GUBUN_CODE", "[메뉴구분] 은 "},    {"MENU_ITEM1", "[시즌구분] 은 "},
        {"MENU_ITEM2", "[휴일구분] 은 "},         {"DISP_TIME_FROM", "[화면표시시간(F)] 은 "},
        {"DISP_TIME_TO", "[화면표시시간(T)] 은 "}, {"DC_CALCU_CODE", "[할인금액처리] 는 "},
        {"TICKET_KIND", "[권    종] 는 "},
    };
    // The labels are Korean text and have to be decoded as UTF-8; the field names are plain ASCII,
    // for which Latin-1 is enough.
    for (const auto& [field, label] : required) requireRowEntry(row, cell(field), QString::fromUtf8(label));
}

// Each new row is a menu of its own: the procedure gives it the next code of its prefix.
NamedValues TfrmJBI310::GridRowValues(int row) const { return SkiMenuEntryFromRow(rgr_Grid, row).callValues(); }

QString TfrmJBI310::NewRowGubun() const { return QStringLiteral("I"); }

// ------------------------------------------------------------------ keys and look-ups

bool TfrmJBI310::isCodePair(const QWidget* field) const {
    // The discount code counts as a pair too: only its button has a handler of its own, its keys
    // take the common way.
    for (const CodePair& pair : m_codePairs)
        if (pair.edit == field) return true;
    return false;
}

bool TfrmJBI310::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // Fields without a look-up keep the key handling of the base class.
    if (!isCodePair(field)) return TwoModeEntry::editFieldKeyPress(field, event);
    if (!isHelpKeyPress(event)) return false;
    int key = event->key();
    // Decided before the call, because edtCodeKeyDown receives the key by reference and may change
    // it. The method reports true for F1 and Enter only; another key accepted by isHelpKeyPress
    // still reaches edtCodeKeyDown, but the result is false.
    const bool lookUp = key == Qt::Key_F1 || isEnter(key);
    edtCodeKeyDown(static_cast<QLineEdit*>(field), key);
    return lookUp;
}

void TfrmJBI310::EntryKeyDown(QWidget* field, int& key) {
    // Checks and focus moves belong to Enter alone, so a field can be left by mouse or Tab without
    // being refused here. CheckEntry covers the four text fields again later.
    if (!isEnter(key)) return;
    if (field == edt_menu_name || field == edt_menu_short_name || field == edt_disp_time_from || field == edt_disp_time_to)
        refuseEmpty(static_cast<QLineEdit*>(field));
    if (field == cmb_daeso_code) refuseNoChoice(cmb_daeso_code);
    if (field == edt_unit_amt) {
        // The price field names its successor itself. The key is cleared and the method returns,
        // so that the base class does not move the focus a second time.
        key = 0;
        edt_menu_eng_name->setFocus(Qt::TabFocusReason);
        return;
    }
    TwoModeEntry::EntryKeyDown(field, key);
}

void TfrmJBI310::lookUpOutlet(QLineEdit* edit, QLabel* name, int& key) {
    LookUpOutlet(key, QStringLiteral("6"), edit, name);
}

void TfrmJBI310::selectPrefix(const QString& outletCode) {
    // An outlet code begins with its type: 4001 selects prefix 40. The combo holds only the types
    // this user may work on, so an outlet of another type finds no item.
    cmb_menu_gubun->setCurrentIndex(ComboIndexOf(outletCode.left(2), cmb_menu_gubun));
}

// Does the look-up for every code field on the screen, whether a key or a help button started it,
// and moves the focus on when a code was found. The key is passed by reference through to the
// look-up functions.
void TfrmJBI310::edtCodeKeyDown(QLineEdit* field, int& key) {
    if (field == edt_search_upjang_code || field == edt_upjang_code) {
        QLabel* name = field == edt_upjang_code ? lbl_upjang_name : lbl_search_upjang_name;
        lookUpOutlet(field, name, key);
        // The search outlet only narrows the list. The prefix belongs to the entry panel and must
        // not change with it.
        if (field == edt_search_upjang_code) {
            FocusEditIfFound(edt_search_menu_code);
            return;
        }
        // The prefix follows the outlet at each attempt. A failed look-up clears it, as the old
        // prefix would otherwise be joined to the number under a different outlet.
        if (helpFound) selectPrefix(field->text());
        else cmb_menu_gubun->setCurrentIndex(-1);
        FocusEditIfFound(edt_menu_name);
        return;
    }

    // One entry describes the look-up of one field, so the code below needs branches only for the
    // fields that depend on other values.
    struct Code {
        QLineEdit* edit;
        QLabel* name;
        const char* type;
        const char* group;  // code group, or the code column of the table
        const char* table;
        const char* nameField;
        QWidget* next;
    };
    // The last column sets the path the focus takes after a successful look-up: ticket kind,
    // season, holiday class, then price; or menu class, tax, discount, then the discount flag. The
    // outlet fields are missing because they were dealt with above.
    const Code codes[] = {
        {edt_search_menu_code, lbl_search_menu_name, "8", nullptr, "JB010MS", "MENU_NAME", edt_search_menu_item1_code},
        {edt_search_menu_item1_code, lbl_search_menu_item1_name, "18", "Z0014", "ZX010MS", "DETAIL_NAME", edt_search_menu_item2_code},
        {edt_search_menu_item2_code, lbl_search_menu_item2_name, "19", "Z0010", "ZX010MS", "DETAIL_NAME", bbtSearch},
        {edt_ticket_kind_code, lbl_ticket_kind_name, "10", "I0005", "ZX010MS", "DETAIL_NAME", edt_menu_item1_code},
        {edt_menu_item1_code, lbl_menu_item1_name, "18", "Z0014", "ZX010MS", "DETAIL_NAME", edt_menu_item2_code},
        {edt_menu_item2_code, lbl_menu_item2_name, "19", "Z0010", "ZX010MS", "DETAIL_NAME", edt_unit_amt},
        {edt_menu_gubun_code, lbl_menu_gubun_name, "3", "J0001", "ZX010MS", "DETAIL_NAME", edt_tax_calcu_code},
        {edt_tax_calcu_code, lbl_tax_calcu_name, "4", "Z0020", "ZX010MS", "DETAIL_NAME", edt_dc_calcu_code},
        {edt_dc_calcu_code, lbl_dc_calcu_name, "5", "I0006", "ZX010MS", "DETAIL_NAME", cmb_dc_yn},
        {edt_type_code_1, lbl_type_name_1, "51", "TYPE_CODE", "JB020MS", "TYPE_NAME", edt_type_code_2},
        {edt_type_code_2, lbl_type_name_2, "51", "TYPE_CODE", "JB020MS", "TYPE_NAME", edt_type_code_3},
        {edt_type_code_3, lbl_type_name_3, "51", "TYPE_CODE", "JB020MS", "TYPE_NAME", cmb_use_yn},
    };
    for (const Code& c : codes) {
        if (c.edit != field) continue;
        // The menu code entry has no group; QLatin1String turns its null pointer into an empty
        // string, which the branch below replaces.
        QString group = QLatin1String(c.group);
        if (field == edt_search_menu_code) {
            QString trigger;
            HelpTrigger(key, trigger);
            // The outlet is demanded only when the key really asks for a look-up, so other keys in
            // the menu field cause no message.
            if (!trigger.isEmpty() && edt_search_upjang_code->text().trimmed().isEmpty()) {
                ShowInfo(QStringLiteral("영업장 정보가 있어야 조회가 가능합니다."));
                return;
            }
            // The help* members are shared state read by the look-up, so they have to be set
            // before OpenCodeHelp is called.
            helpOutletCode = edt_search_upjang_code->text().trimmed();
            group = field->text();  // the menu look-up checks the typed menu code itself
        } else if (field == edt_menu_gubun_code) {
            helpItemColumn = QStringLiteral("ITEM6");
        } else if (field == edt_type_code_1 || field == edt_type_code_2 || field == edt_type_code_3) {
            // Types are looked up for the outlet of the entry panel, not for the one in the search
            // panel. The filter separates the levels: 2 for 대, 4 for 중, 6 for 소.
            helpOutletCode = edt_upjang_code->text().trimmed();
            helpFilter1 = field == edt_type_code_1 ? QStringLiteral("2") : field == edt_type_code_2 ? QStringLiteral("4")
                                                                                                   : QStringLiteral("6");
        }
        QString result;
        // The name shown so far goes in as the last argument, and the label then takes whatever
        // stands in result.
        OpenCodeHelp(key, QLatin1String(c.type), QStringLiteral("99"), result, field->text(), group,
                     QLatin1String(c.table), QLatin1String(c.nameField), c.name->text());
        c.name->setText(result);
        ApplyHelpResult(field, c.name);
        // The focus stays in the field when nothing was found, so the user can correct the code at
        // once.
        FocusEditIfFound(c.next);
        return;
    }
}

// The discount window is given the unit price now in the panel. If it returns false, code and name
// both stay as they were; otherwise the focus goes to the same control as after a typed discount
// code.
void TfrmJBI310::bbt_dc_calcu_codeClick(QObject*) {
    QString code, name;
    if (!ShowDiscountMethodHelp(code, name, edt_unit_amt->value())) return;
    edt_dc_calcu_code->setText(code);
    lbl_dc_calcu_name->setText(name);
    cmb_dc_yn->setFocus(Qt::OtherFocusReason);
}

// A code missing from the map yields an empty text, which clears the label instead of leaving the
// name of the previous choice.
void TfrmJBI310::cmb_daeso_codeChange() { lbl_daeso_name->setText(m_daesoNames.value(cmb_daeso_code->currentText())); }

// ------------------------------------------------------------------ the two windows

void TfrmJBI310::fillBatchEntry() const {
    // The panel is handed over through the shared skiBatchEntry record, not through arguments.
    // Price, season and holiday class of the row shown are not copied into it.
    SkiBatchEntry& e = skiBatchEntry;
    // Reset first, so that a field not assigned below cannot carry a value over from an earlier
    // run.
    e = SkiBatchEntry();
    e.outletCode = edt_upjang_code->text().trimmed();
    e.outletName = lbl_upjang_name->text();
    e.menuCode = entryMenuCode();
    e.menuName = edt_menu_name->text();
    e.shortName = edt_menu_short_name->text();
    e.engName = edt_menu_eng_name->text();
    e.menuGubunCode = edt_menu_gubun_code->text().trimmed();
    e.menuGubunName = lbl_menu_gubun_name->text();
    e.taxYn = comboCode(cmb_tax_yn->currentText());
    e.taxCalcuCode = edt_tax_calcu_code->text().trimmed();
    e.taxCalcuName = lbl_tax_calcu_name->text();
    e.typeCode1 = edt_type_code_1->text().trimmed();
    e.typeName1 = lbl_type_name_1->text();
    e.typeCode2 = edt_type_code_2->text().trimmed();
    e.typeName2 = lbl_type_name_2->text();
    e.typeCode3 = edt_type_code_3->text().trimmed();
    e.typeName3 = lbl_type_name_3->text();
    e.ticketKind = edt_ticket_kind_code->text().trimmed();
    e.ticketKindName = lbl_ticket_kind_name->text();
    e.daesoCode = cmb_daeso_code->currentText();
    e.daesoName = lbl_daeso_name->text();
    e.dispTimeFrom = edt_disp_time_from->text();
    e.dispTimeTo = edt_disp_time_to->text();
    e.dcYn = comboCode(cmb_dc_yn->currentText());
    e.dcCalcuCode = edt_dc_calcu_code->text().trimmed();
    e.dcCalcuName = lbl_dc_calcu_name->text();
    e.ticketType = comboCode(cmb_ticket_type->currentText(), 2);
    e.useYn = comboCode(cmb_use_yn->currentText());
}

// The menu shown is priced for every season; a panel without a stored menu has nothing to
// price. The list shows the menu's season rows: after the batch has saved, it is searched again,
// as after a save of the screen's own, so that a row picked next shows and saves what is stored.
void TfrmJBI310::bbtCopyClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtCopy);
    const QString code = entryMenuCode();
    // Three cases are refused: no outlet, no menu code, and a code that is still a request for a
    // number, such as 40자동생성, which no stored menu has yet.
    if (edt_upjang_code->text().trimmed().isEmpty() || code.isEmpty() || MenuCode::isRequest(code)) {
        ShowInfo(QStringLiteral("일괄처리할 메뉴를 먼저 조회하십시오."));
        return;
    }
    // Filled before the window is constructed, so the values of this menu are in place from the
    // start.
    fillBatchEntry();
    // The pointer deletes the window when the handler ends. With the parent alone it would live
    // until this screen closes, one more for each click; a QObject deleted early removes itself
    // from its parent, so it is not deleted twice.
    const std::unique_ptr<TfrmJZH005> dialog(new TfrmJZH005(this));
    dialog->ensureCreated();
    Modal::exec(dialog.get());
    // Only query mode has a list of stored rows to bring up to date, and a window closed without
    // saving has changed nothing in it.
    if (dialog->hasSaved() && entryMode() == EntryMode::Query) SearchAgain(this);
}

void TfrmJBI310::bbtSeasonSearchClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtSeasonSearch);
    // Nothing is read back from this window, so the panel and the list stay as they are after it
    // closes.
    const std::unique_ptr<TfrmJZH006> window(new TfrmJZH006(this));
    window->ensureCreated();
    Modal::exec(window.get());
}
