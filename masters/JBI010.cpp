/*
 * Lets a user find, correct and add the menus of general outlets. Stored menus sit in rgrGrid and
 * new rows wait in rgr_Grid; both pass through one entry panel, which showRow fills and panelRow
 * reads back. Both ways of saving meet in entryOf, which turns named values into a MenuEntry. The
 * menu code ties the steps together: the outlet look-up supplies its two-character prefix, and
 * CheckGridRow refuses a new row without it. Controls must exist before the look-ups are wired to
 * them, and two combos get their items from the database in FormCreate.
 */
#include "masters/JBI010.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/Cp949.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "masters/MenuEntry.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

KAVO_REGISTER_SCREEN(TfrmJBI010)

namespace {

// Stands in for a code that is given only at the save. It is four Korean characters, eight bytes
// in CP949; showRow compares with 8 and CheckGridRow with 10, so another text here means other
// figures there.
const QString kAutoCode = QStringLiteral("자동생성");

// The outlet types of the general menu screen that the user may see.
QString generalTypes() { return MenuEntryScreen::permittedOutletTypesSql("1"); }

QString codeName(const char* group, const char* column) { return MenuEntryScreen::codeNameSql(group, column); }

// A type is looked up within the menu's own outlet, so the subselect matches on outlet and code
// together. Being a scalar subselect it gives null where no type matches, and the menu still stays
// in the list.
QString typeName(const char* column) {
    return QStringLiteral("(SELECT T.TYPE_NAME FROM JB020MS T WHERE T.UPJANG_CODE = A.UPJANG_CODE AND T.TYPE_CODE = A.%1)")
        .arg(QLatin1String(column));
}

// The menus of the general outlets in use that the user may see; an empty condition matches all.
QString listSql() {
    // The eight names go in through one arg call and the outlet types are appended after it, so
    // nothing in that SQL can be taken for a placeholder. Three parameters must be bound before
    // opening: EMP_NO for the permitted types, MENU_CODE and UPJANG_CODE. The result names are the
    // ones buildLists and showRow use, so a rename has to be made in all three.
    return QStringLiteral("SELECT A.UPJANG_CODE, B.UPJANG_NAME, A.MENU_CODE, A.MENU_NAME, A.MENU_ENG_NAME, A.MENU_SHORT_NAME,"
                          " A.MENU_GUBUN_CODE, %1 AS MENU_GUBUN_NAME, A.TAX_YN, A.UNIT_AMT, A.TAX_CALCU_CODE,"
                          " %2 AS TAX_CALCU_NAME, A.TYPE_CODE_1, %3 AS TYPE_NAME_1, A.TYPE_CODE_2, %4 AS TYPE_NAME_2,"
                          " A.TYPE_CODE_3, %5 AS TYPE_NAME_3, A.DISP_TIME_FROM, A.DISP_TIME_TO, A.DC_YN,"
                          " A.DC_CALCU_CODE, %6 AS DC_CALCU_NAME, A.OPEN_CODE_YN, A.KITCHEN_PRT_YN, A.COOK_METHOD,"
                          " %7 AS COOK_METHOD_NAME, A.SET_MENU1, A.SET_MENU2, A.SET_MENU3, A.SET_MENU4, A.SET_MENU5,"
                          " A.USE_YN, A.U_DATE, A.U_EMP_NO,"
                          " (SELECT E.EMP_NAME FROM ZA010MS E WHERE E.EMP_NO = A.U_EMP_NO) AS U_EMP_NAME,"
                          " A.DAESO_CODE, %8 AS DAESO_NAME, A.TICKET_TYPE"
                          " FROM JB010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
                          " WHERE B.UPJANG_TYPE IN (")
               .arg(codeName("J0001", "MENU_GUBUN_CODE"), codeName("Z0020", "TAX_CALCU_CODE"),
                    typeName("TYPE_CODE_1"), typeName("TYPE_CODE_2"), typeName("TYPE_CODE_3"),
                    codeName("I0006", "DC_CALCU_CODE"), codeName("I0007", "COOK_METHOD"),
                    codeName("J0006", "DAESO_CODE")) +
           generalTypes() +
           QStringLiteral(") AND B.USE_YN = 'Y'"
                          " AND (:MENU_CODE IS NULL OR A.MENU_CODE = :MENU_CODE)"
                          " AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
                          " ORDER BY A.UPJANG_CODE, A.MENU_CODE");
}

// The letter at the front of an item is the code that is saved; the rest is for the reader. The
// order counts too: ClearEntryFields picks index 0, so a cleared panel means taxed, discountable,
// ordinary item, no kitchen print and in use.
const QStringList kTaxItems{QStringLiteral("Y : 과세"), QStringLiteral("N : 면세")};
const QStringList kDcItems{QStringLiteral("Y : 할인가능"), QStringLiteral("N : 할인불가")};
const QStringList kOpenItems{QStringLiteral("N : 일반상품"), QStringLiteral("Y : 오픈상품")};
const QStringList kKitchenItems{QStringLiteral("N : 미출력"), QStringLiteral("Y : 출력")};
const QStringList kUseItems{QStringLiteral("Y : 사용"), QStringLiteral("N : 미사용")};

constexpr int kCaptionWidth = 86;

QLineEdit* fixedEdit(QWidget* parent, const char* name, int bytes, int width, bool digitsOnly = false) {
    QLineEdit* edit = makeEdit(parent, QLatin1String(name), bytes, digitsOnly);
    edit->setFixedWidth(width);
    return edit;
}

QLabel* codeLabel(QWidget* parent, const char* name) {
    QLabel* label = makeNameLabel(parent, QLatin1String(name));
    label->setFixedWidth(50);
    return label;
}

}  // namespace

// The groups are built before connectLookups and RecordKey::inEntry because both are handed the
// control pointers as they stand at that moment. Moving either call up would pass pointers that
// are not yet set.
TfrmJBI010::TfrmJBI010(QWidget* parent) : MenuEntryScreen(parent, QStringLiteral("frmJBI010")) {
    setWindowTitle(QStringLiteral("영업장 메뉴 등록 ㅡ 일반영업장"));

    addSearchLookup(panSearch, QStringLiteral("영업장 코드"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);
    addSearchLookup(panSearch, QStringLiteral("메뉴 코드"), QStringLiteral("edt_search_menu_code"), 10,
                    QStringLiteral("bbt_help_search_menu_code"), QStringLiteral("lbl_search_menu_name"), true)
        .assignTo(edt_search_menu_code, bbt_help_search_menu_code, lbl_search_menu_name);

    auto* entry = new QFrame(panMain);
    entry->setObjectName(QStringLiteral("panEntry"));
    auto* groups = new QHBoxLayout(entry);
    groups->setContentsMargins(4, 4, 4, 4);
    groups->addWidget(buildBasicGroup(), 4);
    groups->addWidget(buildSaleGroup(), 4);
    groups->addWidget(buildOtherGroup(), 3);
    // Index 0 puts the entry panel ahead of whatever panMain already holds. The cast relies on
    // panMain having a box layout.
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, entry);

    buildLists();
    connectLookups();
    setAuditColumns(QStringLiteral("U_DATE"), QStringLiteral("U_EMP_NAME"));
    dbxstdProc.setProcName(QStringLiteral("PR_JBI000_ALL"));
    // The menu code is passed as a function because no single control holds it: menuCodeOfPanel
    // joins the prefix label and the edit whenever the key is asked for.
    RecordKey::inEntry(this, rgrGrid, QStringLiteral("JB010MS"),
                       {{QStringLiteral("UPJANG_CODE"), QStringLiteral("UPJANG_CODE"), edt_upjang_code},
                        {QStringLiteral("MENU_CODE"), QStringLiteral("MENU_CODE"), edt_menu_code, [this] { return menuCodeOfPanel(); }}});
}

QGroupBox* TfrmJBI010::buildBasicGroup() {
    QGroupBox* group = makeGroupBox(this, QStringLiteral("grpBasic"), QStringLiteral(" [ 메뉴 기본정보 ] "));
    FormRows rows(group, kCaptionWidth);
    rows.code(QStringLiteral("* 영업장 코드"), QStringLiteral("edt_upjang_code"), 4, QStringLiteral("bbt_help_upjang_code"),
              QStringLiteral("lbl_upjang_name"), true)
        .assignTo(edt_upjang_code, bbt_help_upjang_code, lbl_upjang_name);

    // The code is split over a label for its two-character prefix and an edit for the rest, so
    // that upjangCodeKeyDown can replace the prefix without touching the remainder.
    lbl_menu_gubun = codeLabel(group, "lbl_menu_gubun");
    lbl_menu_gubun->setFixedWidth(28);
    edt_menu_code = fixedEdit(group, "edt_menu_code", 0, 70);
    // The code cannot be typed or tabbed into; it comes from a row shown by showRow or from the
    // placeholder of PrepareNewEntry.
    edt_menu_code->setReadOnly(true);
    edt_menu_code->setFocusPolicy(Qt::NoFocus);
    edt_menu_name = makeEdit(group, QStringLiteral("edt_menu_name"), 30);
    edt_menu_name->setMinimumWidth(170);
    rows.line(QStringLiteral("* 메 뉴  코 드"), {lbl_menu_gubun, edt_menu_code, edt_menu_name});

    edt_menu_eng_name = rows.edit(QStringLiteral("  메뉴 영문명"), QStringLiteral("edt_menu_eng_name"), 14);
    edt_menu_short_name = rows.edit(QStringLiteral("* 메뉴 단축명"), QStringLiteral("edt_menu_short_name"), 14);
    rows.code(QStringLiteral("* 메 뉴   구분"), QStringLiteral("edt_menu_gubun_code"), 2,
              QStringLiteral("bbt_help_menu_gubun_code"), QStringLiteral("lbl_menu_gubun_name"), true)
        .assignTo(edt_menu_gubun_code, bbt_help_menu_gubun_code, lbl_menu_gubun_name);
    rows.code(QStringLiteral("* 세 금  계 산"), QStringLiteral("edt_tax_calcu_code"), 1,
              QStringLiteral("bbt_help_tax_calcu_code"), QStringLiteral("lbl_tax_calcu_name"), true)
        .assignTo(edt_tax_calcu_code, bbt_help_tax_calcu_code, lbl_tax_calcu_name);
    cmb_tax_yn = makeCombo(group, QStringLiteral("cmb_tax_yn"), kTaxItems);
    cmb_tax_yn->setFixedWidth(110);
    rows.line(QStringLiteral("* 과 세   구분"), {cmb_tax_yn});

    edt_unit_amt = makeAmountEdit(group, "edt_unit_amt");
    rows.line(QStringLiteral("* 판 매  단 가"), {edt_unit_amt, makeCaption(group, QStringLiteral("원"))});
    rows.stretch();
    return group;
}

QGroupBox* TfrmJBI010::buildSaleGroup() {
    QGroupBox* group = makeGroupBox(this, QStringLiteral("grpSale"), QStringLiteral(" [ 유형 / 판매정보 ] "));
    FormRows rows(group, kCaptionWidth);
    // The large and middle types are labels because they are never typed: typeCodeKeyDown fills
    // them together with the small type, which is the one the user enters.
    lbl_type_code_1 = codeLabel(group, "lbl_type_code_1");
    lbl_type_name_1 = makeNameLabel(group, QStringLiteral("lbl_type_name_1"));
    rows.line(QStringLiteral("  유형분류(대)"), {lbl_type_code_1, lbl_type_name_1});
    lbl_type_code_2 = codeLabel(group, "lbl_type_code_2");
    lbl_type_name_2 = makeNameLabel(group, QStringLiteral("lbl_type_name_2"));
    rows.line(QStringLiteral("  유형분류(중)"), {lbl_type_code_2, lbl_type_name_2});
    rows.code(QStringLiteral("  유형분류(소)"), QStringLiteral("edt_type_code_3"), 6, QStringLiteral("bbt_help_type_code_3"),
              QStringLiteral("lbl_type_name_3"))
        .assignTo(edt_type_code_3, bbt_help_type_code_3, lbl_type_name_3);

    edt_disp_time_from = fixedEdit(group, "edt_disp_time_from", 4, 50);
    edt_disp_time_to = fixedEdit(group, "edt_disp_time_to", 4, 50);
    rows.line(QStringLiteral("* 화면표시시간"), {edt_disp_time_from, makeCaption(group, QStringLiteral("ㅡ")), edt_disp_time_to});
    cmb_dc_yn = makeCombo(group, QStringLiteral("cmb_dc_yn"), kDcItems);
    cmb_dc_yn->setFixedWidth(120);
    rows.line(QStringLiteral("* 할인가능여부"), {cmb_dc_yn});
    rows.code(QStringLiteral("* 할인금액처리"), QStringLiteral("edt_dc_calcu_code"), 2,
              QStringLiteral("bbt_help_dc_calcu_code"), QStringLiteral("lbl_dc_calcu_name"), true)
        .assignTo(edt_dc_calcu_code, bbt_help_dc_calcu_code, lbl_dc_calcu_name);
    cmb_open_code_yn = makeCombo(group, QStringLiteral("cmb_open_code_yn"), kOpenItems);
    cmb_open_code_yn->setFixedWidth(120);
    rows.line(QStringLiteral("* 오픈코드여부"), {cmb_open_code_yn});
    cmb_kitchen_prt_yn = makeCombo(group, QStringLiteral("cmb_kitchen_prt_yn"), kKitchenItems);
    cmb_kitchen_prt_yn->setFixedWidth(120);
    rows.line(QStringLiteral("* 주방   프린터"), {cmb_kitchen_prt_yn});
    rows.stretch();
    return group;
}

QGroupBox* TfrmJBI010::buildOtherGroup() {
    QGroupBox* group = makeGroupBox(this, QStringLiteral("grpOther"), QStringLiteral(" [ 기타정보 ] "));
    FormRows rows(group, 70);
    // This combo and the ticket combo start without items; LoadDaesoAndTicketTypeLists fills them
    // once the form is created. Until then their index is -1.
    cmb_daeso_code = makeCombo(group, QStringLiteral("cmb_daeso_code"), {}, ComboStart::NoChoice);
    cmb_daeso_code->setFixedWidth(50);
    lbl_daeso_name = makeNameLabel(group, QStringLiteral("lbl_daeso_name"));
    rows.line(QStringLiteral("대/소 구분"), {cmb_daeso_code, lbl_daeso_name});
    cmb_ticket_type = rows.combo(QStringLiteral("티 켓 양 식"), QStringLiteral("cmb_ticket_type"), {}, ComboStart::NoChoice);
    cmb_use_yn = makeCombo(group, QStringLiteral("cmb_use_yn"), kUseItems);
    cmb_use_yn->setFixedWidth(100);
    rows.line(QStringLiteral("사 용 여 부"), {cmb_use_yn});
    rows.code(QStringLiteral("조리 방법"), QStringLiteral("edt_cook_method_code"), 8,
              QStringLiteral("bbt_help_cook_method_code"), QStringLiteral("lbl_cook_method_name"), true)
        .assignTo(edt_cook_method_code, bbt_help_cook_method_code, lbl_cook_method_name);
    edt_set_menu1 = fixedEdit(group, "edt_set_menu1", 5, 56);
    edt_set_menu2 = fixedEdit(group, "edt_set_menu2", 5, 56);
    edt_set_menu3 = fixedEdit(group, "edt_set_menu3", 5, 56);
    edt_set_menu4 = fixedEdit(group, "edt_set_menu4", 5, 56);
    edt_set_menu5 = fixedEdit(group, "edt_set_menu5", 5, 56);
    rows.line(QStringLiteral("SET 메뉴"), {edt_set_menu1, edt_set_menu2, edt_set_menu3});
    rows.line(QStringLiteral("SET 메뉴"), {edt_set_menu4, edt_set_menu5});
    rows.stretch();

    // Keeps the name beside the combo in step with the code chosen. Qt sends this signal only when
    // the index really changes, which is why showRow and ClearEntryFields also call showDaesoName
    // themselves.
    connect(cmb_daeso_code, &QComboBox::currentIndexChanged, this, [this] { showDaesoName(); });
    return group;
}

// Columns given without a caption carry values the user does not read in the list but the panel
// needs, such as TAX_YN or DISP_TIME_FROM, which showRow takes back by name. Dropping one because
// it has no caption would leave its control without a value. The names must equal the result names
// of listSql.
void TfrmJBI010::buildLists() {
    addListColumn("UPJANG_CODE", "영업장코드", 70, ColumnKind::Centred);
    addListColumn("UPJANG_NAME", "영업장명", 120);
    addListColumn("MENU_CODE", "메뉴코드", 80, ColumnKind::Centred);
    addListColumn("MENU_NAME", "메뉴명", 150);
    addListColumn("MENU_ENG_NAME");
    addListColumn("MENU_SHORT_NAME", "메뉴단축명", 100);
    addListColumn("MENU_GUBUN_CODE");
    addListColumn("MENU_GUBUN_NAME", "메뉴구분", 80);
    addListColumn("TAX_YN");
    addListColumn("UNIT_AMT", "판매단가", 80, ColumnKind::Amount);
    addListColumn("TAX_CALCU_CODE");
    addListColumn("TAX_CALCU_NAME");
    addListColumn("TYPE_CODE_1");
    addListColumn("TYPE_NAME_1", "대분류", 80);
    addListColumn("TYPE_CODE_2");
    addListColumn("TYPE_NAME_2", "중분류", 80);
    addListColumn("TYPE_CODE_3");
    addListColumn("TYPE_NAME_3", "소분류", 80);
    addListColumn("DISP_TIME_FROM");
    addListColumn("DISP_TIME_TO");
    addListColumn("DC_YN");
    addListColumn("DC_CALCU_CODE");
    addListColumn("DC_CALCU_NAME");
    addListColumn("OPEN_CODE_YN");
    addListColumn("KITCHEN_PRT_YN");
    addListColumn("COOK_METHOD");
    addListColumn("COOK_METHOD_NAME");
    for (const char* set : {"SET_MENU1", "SET_MENU2", "SET_MENU3", "SET_MENU4", "SET_MENU5"}) addListColumn(set);
    addListColumn("USE_YN", "사용", 40, ColumnKind::Centred);
    addListColumn("U_DATE", "최종 수정일", 130);
    addListColumn("U_EMP_NO");
    addListColumn("U_EMP_NAME", "최종 수정자", 80);
    addListColumn("DAESO_CODE");
    addListColumn("DAESO_NAME");
    addListColumn("TICKET_TYPE");
}

// Each handler runs its look-up first and then moves the focus on if something was found, so the
// order of these targets is the path a user follows with the keyboard. The handlers run later, on
// a key or click, and read the controls through this at that time.
void TfrmJBI010::connectLookups() {
    addLookupField(edt_search_upjang_code, bbt_help_search_upjang_code, [this](int& key) { searchUpjangCodeKeyDown(key); });
    addLookupField(edt_search_menu_code, bbt_help_search_menu_code, [this](int& key) { searchMenuCodeKeyDown(key); });
    addLookupField(edt_upjang_code, bbt_help_upjang_code, [this](int& key) { upjangCodeKeyDown(key); });
    addLookupField(edt_menu_gubun_code, bbt_help_menu_gubun_code, [this](int& key) {
        helpItemColumn = QStringLiteral("ITEM7");  // the classes of general menus
        codeLookUp(edt_menu_gubun_code, lbl_menu_gubun_name, QStringLiteral("3"), QStringLiteral("J0001"), key);
        FocusEditIfFound(edt_tax_calcu_code);
    });
    addLookupField(edt_tax_calcu_code, bbt_help_tax_calcu_code, [this](int& key) {
        codeLookUp(edt_tax_calcu_code, lbl_tax_calcu_name, QStringLiteral("4"), QStringLiteral("Z0020"), key);
        FocusComboIfFound(cmb_tax_yn);
    });
    addLookupField(edt_type_code_3, bbt_help_type_code_3, [this](int& key) { typeCodeKeyDown(key); });
    // The help button (and F1) shows the methods with what the price comes to after each.
    addLookupField(edt_dc_calcu_code, nullptr, [this](int& key) { dcCalcuCodeKeyDown(key); });
    // The price is read when the button is pressed, not when it is wired, so the amounts shown
    // follow a price that has just been typed.
    onClick(bbt_help_dc_calcu_code, [this] { pickDiscountMethod(edt_dc_calcu_code, lbl_dc_calcu_name, edt_unit_amt->value()); });
    addLookupField(edt_cook_method_code, bbt_help_cook_method_code, [this](int& key) {
        codeLookUp(edt_cook_method_code, lbl_cook_method_name, QStringLiteral("11"), QStringLiteral("I0007"), key);
        FocusEditIfFound(edt_set_menu1);
    });
}

// ------------------------------------------------------------------ creation

void TfrmJBI010::FormCreate() {
    // The base prepares the form first. A user without general outlets leaves here early, so the
    // two database-fed combos stay empty; ClearEntryFields and bbtAddClick allow for that by
    // choosing -1 when a combo has no items.
    MenuEntryScreen::FormCreate();
    if (!hasGeneralOutletTypes()) {
        bbtSearch->setEnabled(false);  // the user may see no general outlet: nothing to search
        return;
    }
    LoadDaesoAndTicketTypeLists();
}

// Asks only whether any permitted type has an outlet at all; the grouping cuts the answer to one
// row per type. The result is taken before close, and qryQuery is closed because
// LoadDaesoAndTicketTypeLists uses the same object next. EMP_NO belongs to the SQL that
// generalTypes puts in.
bool TfrmJBI010::hasGeneralOutletTypes() {
    qryQuery.setSql(QStringLiteral("SELECT UPJANG_TYPE FROM JA010MS WHERE UPJANG_TYPE IN (") + generalTypes() +
                    QStringLiteral(") GROUP BY UPJANG_TYPE"));
    qryQuery.setParam(QStringLiteral("EMP_NO"), userId);
    qryQuery.open();
    const bool any = !qryQuery.isEmpty();
    qryQuery.close();
    return any;
}

// The adult/child combo holds the codes; their names come along for the label beside it.
void TfrmJBI010::LoadDaesoAndTicketTypeLists() {
    // One query serves both combos: HEAD tells which one a row belongs to, and sorting by DETAIL
    // within it gives the order of the items. Rows with a blank DETAIL are left out, as they would
    // add an item without a code.
    qryQuery.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME, HEAD FROM ZX010MS WHERE HEAD IN ('J0006', 'I0004') "
                                   "AND DETAIL <> ' ' ORDER BY HEAD, DETAIL"));
    qryQuery.open();
    cmb_daeso_code->clear();
    cmb_ticket_type->clear();
    for (qryQuery.first(); !qryQuery.eof(); qryQuery.next()) {
        const QString detail = qryQuery.field(0).asString();
        const QString name = qryQuery.field(1).asString();
        // J0006 rows keep the bare code as the text and the name as item data, where showDaesoName
        // finds it. The else can stand for I0004 only because the query asks for no other HEAD; a
        // third one would land in the ticket combo. A ticket item reads code, dash, name, and its
        // first two characters are later taken as the code.
        if (qryQuery.field(2).asString() == u"J0006")
            cmb_daeso_code->addItem(detail, name);
        else
            cmb_ticket_type->addItem(detail + QStringLiteral(" - ") + name);
    }
    qryQuery.close();
    cmb_daeso_code->setCurrentIndex(0);
    cmb_ticket_type->setCurrentIndex(0);
}

// ------------------------------------------------------------------ search and query mode

void TfrmJBI010::bbtSearchClick(QObject* sender) {
    ShowMessageText({});
    requireUsable(bbtSearch);
    // At least one condition is needed. listSql treats an empty condition as matching all, so with
    // both empty the search would fetch every menu of the permitted outlets. Blanks count as
    // empty, as SetSearchParams trims them too.
    if (edt_search_upjang_code->text().trimmed().isEmpty() && edt_search_menu_code->text().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("검색 조건을 입력하십시오."));
        return;
    }
    MenuEntryScreen::bbtSearchClick(sender);
}

void TfrmJBI010::SetSearchParams() {
    // The SQL is set before its parameters. EMP_NO is not visible in listSql itself but comes in
    // with the permitted outlet types, so it has to be bound here as well.
    qryGrid.setSql(listSql());
    qryGrid.setParam(QStringLiteral("EMP_NO"), userId);
    qryGrid.setParam(QStringLiteral("MENU_CODE"), edt_search_menu_code->text().trimmed());
    qryGrid.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
}

// rgrGrid holds the stored menus and rgr_Grid the new rows. The names differ by one underscore,
// and showRow reads the two differently, so passing the wrong one misreads the combos.
void TfrmJBI010::ShowRecordInEntry(int row) { showRow(rgrGrid, row); }

// The panel's texts and the columns of the lists they stand in; the menu code, the price and the
// combos are handled apart.
QList<MenuEntryScreen::PanelText> TfrmJBI010::panelTexts() const {
    // This table works in both directions: showRow fills the controls from it and panelRow reads
    // them back through it. A text field added here is therefore shown, and also put into new
    // rows, without further code; to be saved it still needs a line in entryOf.
    return {{"UPJANG_CODE", edt_upjang_code},         {"UPJANG_NAME", lbl_upjang_name},
            {"MENU_NAME", edt_menu_name},             {"MENU_ENG_NAME", edt_menu_eng_name},
            {"MENU_SHORT_NAME", edt_menu_short_name}, {"MENU_GUBUN_CODE", edt_menu_gubun_code},
            {"MENU_GUBUN_NAME", lbl_menu_gubun_name}, {"TAX_CALCU_CODE", edt_tax_calcu_code},
            {"TAX_CALCU_NAME", lbl_tax_calcu_name},   {"TYPE_CODE_1", lbl_type_code_1},
            {"TYPE_NAME_1", lbl_type_name_1},         {"TYPE_CODE_2", lbl_type_code_2},
            {"TYPE_NAME_2", lbl_type_name_2},         {"TYPE_CODE_3", edt_type_code_3},
            {"TYPE_NAME_3", lbl_type_name_3},         {"DISP_TIME_FROM", edt_disp_time_from},
            {"DISP_TIME_TO", edt_disp_time_to},       {"DC_CALCU_CODE", edt_dc_calcu_code},
            {"DC_CALCU_NAME", lbl_dc_calcu_name},     {"COOK_METHOD", edt_cook_method_code},
            {"COOK_METHOD_NAME", lbl_cook_method_name}, {"SET_MENU1", edt_set_menu1},
            {"SET_MENU2", edt_set_menu2},             {"SET_MENU3", edt_set_menu3},
            {"SET_MENU4", edt_set_menu4},             {"SET_MENU5", edt_set_menu5}};
}

// A row of the list (stored codes) or of the new rows (the combos' texts as chosen) into the panel.
void TfrmJBI010::showRow(const DataGrid* grid, int row) {
    auto value = [&](const char* field) { return grid->cellText(row, QLatin1String(field)); };
    // The grid itself tells which form the values have. Stored rows hold plain codes, while new
    // rows hold what panelRow put there, which for some columns is more of the combo text than the
    // code.
    const bool stored = grid == rgrGrid;
    showTexts(grid, row, panelTexts());
    // A new row entered without a prefix shows "자동생성" (eight bytes) whole in the edit.
    const QString code = value("MENU_CODE");
    // Split like other codes, the bare placeholder would come apart into 자동 in the label and 생성 in
    // the edit. With a prefix it has ten bytes and goes the normal way: AB자동생성 gives AB and 자동생성.
    // Stored codes are excluded, so a stored code of eight bytes is still split.
    if (!stored && Cp949::byteLength(code) == 8) {
        lbl_menu_gubun->clear();
        edt_menu_code->setText(code);
    } else {
        showMenuCode(code);
    }
    edt_unit_amt->setValue(grid->cellValue(row, QStringLiteral("UNIT_AMT")).toDouble());
    // In a new row these columns differ in length: TAX_YN holds the whole item, such as Y : 과세,
    // USE_YN its first two characters, and the others the result of comboCode. Taking the first
    // character brings them all to Y or N before the item is searched.
    const struct {
        QComboBox* combo;
        const char* field;
    } yesNo[] = {{cmb_tax_yn, "TAX_YN"},
                 {cmb_dc_yn, "DC_YN"},
                 {cmb_open_code_yn, "OPEN_CODE_YN"},
                 {cmb_kitchen_prt_yn, "KITCHEN_PRT_YN"},
                 {cmb_use_yn, "USE_YN"}};
    for (const auto& yn : yesNo) {
        if (stored)
            SelectYesNo(yn.combo, value(yn.field));
        else
            selectStartingWith(yn.combo, value(yn.field).left(1));
    }
    // A stored code is looked up as it is. For a new row the code is first cut to its length, one
    // character for DAESO_CODE and two for TICKET_TYPE, and the ticket item is found by how its
    // text begins.
    if (stored) {
        cmb_daeso_code->setCurrentIndex(ComboIndexOf(value("DAESO_CODE"), cmb_daeso_code));
        cmb_ticket_type->setCurrentIndex(ComboIndexOfCode2(value("TICKET_TYPE"), cmb_ticket_type));
    } else {
        cmb_daeso_code->setCurrentIndex(ComboIndexOf(value("DAESO_CODE").left(1), cmb_daeso_code));
        selectStartingWith(cmb_ticket_type, value("TICKET_TYPE").left(2));
    }
    // Needed even though the combo has a signal for this: when the new row has the same index as
    // the one before, no signal comes, and a label cleared in between would stay empty.
    showDaesoName();
}

// A stored code shows its prefix in the label and the rest in the edit.
void TfrmJBI010::showMenuCode(const QString& code) {
    // AB00000012 becomes AB in the label and 00000012 in the edit, and menuCodeOfPanel joins them
    // to the same code again. Ten characters are the most that survive this round trip, since mid
    // takes no more than eight after the prefix.
    lbl_menu_gubun->setText(code.left(2));
    edt_menu_code->setText(code.mid(2, 8));
}

// The parts are joined as they stand, without trimming or padding. With an empty prefix label the
// result is just the edit's text, a shorter code that the checks can recognise.
QString TfrmJBI010::menuCodeOfPanel() const { return lbl_menu_gubun->text() + edt_menu_code->text(); }


// Checks the panel before a stored menu is updated. The outlet comes first and the code second,
// because a wrong key matters more than a missing text; the remaining fields follow roughly in
// panel order. English name, types, cook method and set menus may stay empty.
void TfrmJBI010::CheckEntry() {
    requireEntry(edt_upjang_code->text(), QStringLiteral("[영업장코드] 는 "), edt_upjang_code);
    // The menu shown is saved under its own code: a code that lost its prefix (an outlet typed
    // without its look-up) would make a malformed menu of its own.
    const int shown = rgrGrid->currentRow();
    // If AB00000012 is shown and its outlet is then edited without a look-up, upjangCodeKeyDown
    // empties the prefix and the panel yields 00000012, which differs from the row and is stopped
    // here. With no current row the index is negative and there is nothing to compare with.
    if (shown >= 0 && menuCodeOfPanel() != rgrGrid->cellText(shown, QStringLiteral("MENU_CODE"))) {
        ShowInfo(QStringLiteral("[메뉴코드] 가 조회한 메뉴와 다릅니다. 다시 조회하십시오."));
        silentAbort();
    }
    requireEntry(edt_menu_name->text(), QStringLiteral("[메뉴 명] 은 "), edt_menu_name);
    requireEntry(edt_menu_short_name->text(), QStringLiteral("[메뉴단축명] 은 "), edt_menu_short_name);
    requireEntry(edt_menu_gubun_code->text(), QStringLiteral("[메뉴구분] 은 "), edt_menu_gubun_code);
    requireEntry(edt_tax_calcu_code->text(), QStringLiteral("[세금계산] 은"), edt_tax_calcu_code);
    requireEntry(edt_disp_time_from->text(), QStringLiteral("[화면표시시간(시작)] 은"), edt_disp_time_from);
    requireEntry(edt_disp_time_to->text(), QStringLiteral("[화면표시시간(종료)] 은"), edt_disp_time_to);
    requireEntry(edt_dc_calcu_code->text(), QStringLiteral("[할인금액처리] 는"), edt_dc_calcu_code);
}

// The panel as a new row holds it.
QHash<QString, QVariant> TfrmJBI010::panelRow() const {
    // Collects the panel under the column names of the list, so PutEntryIntoGridRow can write it
    // to a row and entryOfPanel can turn it into a MenuEntry. The prefix and the edit become one
    // MENU_CODE here.
    QHash<QString, QVariant> values;
    for (const PanelText& text : panelTexts()) values.insert(QLatin1String(text.field), controlText(text.control));
    values.insert(QStringLiteral("MENU_CODE"), menuCodeOfPanel());
    // The whole item is kept for tax, and two characters for USE_YN further down, so these cells
    // are not plain codes. Whoever reads them must reduce them first, as showRow does with left(1)
    // and entryOf with comboCode.
    values.insert(QStringLiteral("TAX_YN"), cmb_tax_yn->currentText());
    values.insert(QStringLiteral("UNIT_AMT"), edt_unit_amt->wholeValue());
    values.insert(QStringLiteral("DC_YN"), comboCode(cmb_dc_yn->currentText()));
    values.insert(QStringLiteral("OPEN_CODE_YN"), comboCode(cmb_open_code_yn->currentText()));
    values.insert(QStringLiteral("KITCHEN_PRT_YN"), comboCode(cmb_kitchen_prt_yn->currentText()));
    values.insert(QStringLiteral("USE_YN"), cmb_use_yn->currentText().left(2));
    values.insert(QStringLiteral("DAESO_CODE"), cmb_daeso_code->currentText());
    values.insert(QStringLiteral("DAESO_NAME"), lbl_daeso_name->text());
    values.insert(QStringLiteral("TICKET_TYPE"), comboCode(cmb_ticket_type->currentText(), 2));
    return values;
}

// Goes through panelRow and entryOf, the same conversion a new row gets, so an updated menu and a
// new one cannot differ in how a control is turned into a value. The price is passed apart as a
// whole number and so is not taken back from text.
MenuEntry TfrmJBI010::entryOfPanel() const {
    const QHash<QString, QVariant> values = panelRow();
    return entryOf([&](const char* field) { return values.value(QLatin1String(field)).toString(); },
                   edt_unit_amt->wholeValue());
}

// The row shown is updated with what the panel shows; the parts of the price (not split here),
// the ticket kind and the material code stay as stored.
NamedValues TfrmJBI010::EntryValues() const {
    // Built once, on the first call, and shared after that, so it must not depend on the panel.
    // The excluded columns matter: entryOf sets the ticket kind to 00 for every entry, and without
    // the exclusion an update would replace the stored kind with that value.
    static const MenuUpdate update{
        MenuColumns::allBut(MenuColumns::validity() + MenuColumns::taxParts() +
                            QStringList{QStringLiteral("TICKET_KIND"), QStringLiteral("JAJAE_CODE")}),
        {{QStringLiteral("MENU_ENG_NAME"), 14}},
        {},
        {QStringLiteral("UNIT_AMT")}};
    return UpdateCallValues(entryOfPanel(), update);
}

// Only outlet and menu code are filled in; the rest of the entry keeps its initial values. The
// outlet is trimmed just as entryOf does it, so key and values name the same record.
NamedValues TfrmJBI010::EntryKeyValues() const {
    MenuEntry e(MenuKind::General);
    e.key.outletCode = edt_upjang_code->text().trimmed();
    e.key.menuCode = menuCodeOfPanel();
    return e.callValues();
}

QString TfrmJBI010::entrySavedMessage() const { return QStringLiteral("자료를 정상적으로 수정하였습니다."); }

// ------------------------------------------------------------------ new mode

void TfrmJBI010::bbtAddClick(QObject* sender) {
    // The ticket combo is set after the base has run, so it ends on the first layout whatever was
    // chosen before, even the -1 of PrepareNewEntry. Setting it ahead of the base call could be
    // undone there.
    MenuEntryScreen::bbtAddClick(sender);
    cmb_ticket_type->setCurrentIndex(cmb_ticket_type->count() > 0 ? 0 : -1);
}

// Combos go back to their first item, or to -1 when they have none, so the order of the item lists
// decides the defaults of a cleared panel.
void TfrmJBI010::ClearEntryFields() {
    for (QComboBox* combo : {cmb_tax_yn, cmb_dc_yn, cmb_open_code_yn, cmb_kitchen_prt_yn, cmb_use_yn, cmb_daeso_code,
                             cmb_ticket_type})
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    for (QLineEdit* edit : {edt_upjang_code, edt_menu_code, edt_menu_name, edt_menu_eng_name, edt_menu_short_name,
                            edt_menu_gubun_code, edt_tax_calcu_code, edt_type_code_3, edt_disp_time_from,
                            edt_disp_time_to, edt_dc_calcu_code, edt_cook_method_code, edt_set_menu1, edt_set_menu2,
                            edt_set_menu3, edt_set_menu4, edt_set_menu5})
        edit->clear();
    edt_unit_amt->setValue(0);
    for (QLabel* label : {lbl_upjang_name, lbl_menu_gubun, lbl_menu_gubun_name, lbl_tax_calcu_name, lbl_type_code_1,
                          lbl_type_name_1, lbl_type_code_2, lbl_type_name_2, lbl_type_name_3, lbl_dc_calcu_name,
                          lbl_daeso_name, lbl_cook_method_name})
        label->clear();
    // Choosing the first code above may already have set this name through the signal, but the
    // label loop has just cleared it again. It is therefore restored last, to match the code still
    // selected.
    showDaesoName();
}

// A fresh entry: its code is given at the save; the menu is shown all day; adult/child and the
// ticket layout are chosen anew.
void TfrmJBI010::PrepareNewEntry() {
    // Only the eight-byte placeholder goes in here, without a prefix. The prefix follows when the
    // outlet look-up finds something, and the two together make the ten bytes CheckGridRow asks
    // for.
    edt_menu_code->setText(kAutoCode);
    edt_disp_time_from->setText(QStringLiteral("0000"));
    edt_disp_time_to->setText(QStringLiteral("2400"));
    // No choice is preset, and EntryKeyDown does not let Enter pass this combo while the index is
    // -1, so the user has to pick a code on the way through.
    cmb_daeso_code->setCurrentIndex(-1);
    lbl_daeso_name->clear();
    cmb_ticket_type->setCurrentIndex(-1);
}

// Cells are written by column name, so the unordered hash does no harm. Columns that panelRow does
// not supply are left as they are in the row.
void TfrmJBI010::PutEntryIntoGridRow(int row) {
    const QHash<QString, QVariant> values = panelRow();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) rgr_Grid->setCell(row, it.key(), it.value());
}

// Brings a waiting row back into the panel for correction. The shortened combo texts written by
// PutEntryIntoGridRow are matched to their items again in showRow.
void TfrmJBI010::GridRowIntoEntry(int row) { showRow(rgr_Grid, row); }

// A new row waits for its code: the prefix the outlet's look-up gave, then "자동생성" (ten bytes).
void TfrmJBI010::CheckGridRow(int row) {
    auto value = [&](const char* field) { return rgr_Grid->cellText(row, QLatin1String(field)); };
    requireRowEntry(row, value("UPJANG_CODE"), QStringLiteral("[영업장코드] 는 "));
    const QString code = value("MENU_CODE");
    // Ten bytes less the eight of the placeholder leave exactly two for the prefix. Outlet AB12
    // gives AB자동생성, which passes on length; without a look-up the row holds just 자동생성, eight
    // bytes, and is refused. The ending is tested too, since any other ten-byte text would pass on
    // length alone, and formatOfRequest has the last word on the prefix.
    if (Cp949::byteLength(code) != 10 || !code.endsWith(kAutoCode) || !MenuCode::formatOfRequest(code)) {
        ShowInfo(QString::number(row + 1) + QStringLiteral(" 번째 라인의 [메뉴코드] 가 잘못 생성되었습니다.") +
                 QStringLiteral("\r") +
                 QStringLiteral("수정(F7) 버튼을 누르시고 입력시 영업장 선택하는 곳에서 Enter값을 주십시오."));
        // The row is made current and the list gets the focus before the abort, so the user is
        // already on the line the message names. That message counts from 1, the grid from 0.
        rgr_Grid->setCurrentRow(row);
        rgr_Grid->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
    requireRowEntry(row, value("MENU_NAME"), QStringLiteral("[메뉴  명] 은 "));
    requireRowEntry(row, value("MENU_SHORT_NAME"), QStringLiteral("[메뉴단축명] 은 "));
    requireRowEntry(row, value("MENU_GUBUN_CODE"), QStringLiteral("[메뉴구분] 은 "));
    requireRowEntry(row, value("TAX_CALCU_CODE"), QStringLiteral("[세금계산] 은 "));
    requireRowEntry(row, value("DISP_TIME_FROM"), QStringLiteral("[화면표시시간(F)] 은 "));
    requireRowEntry(row, value("DISP_TIME_TO"), QStringLiteral("[화면표시시간(T)] 은 "));
    requireRowEntry(row, value("DC_CALCU_CODE"), QStringLiteral("[할인금액처리] 는 "));
}

// The price is read as a number from the cell's value and not from its text. panelRow stored it
// through wholeValue, so toLongLong has no fraction to cut off.
MenuEntry TfrmJBI010::entryOfRow(int row) const {
    return entryOf([&](const char* field) { return rgr_Grid->cellText(row, QLatin1String(field)); },
                   rgr_Grid->cellValue(row, QStringLiteral("UNIT_AMT")).toLongLong());
}

// A price row from the values of a new row (or of the panel as a new row would hold them).
MenuEntry TfrmJBI010::entryOf(const std::function<QString(const char*)>& value, qint64 unitAmt) {
    // The single place where screen values become a MenuEntry, for both updates and new rows. The
    // value function is used only during this call, so callers may pass a lambda that refers to
    // their local variables. A column it does not know should give an empty text, as the hash in
    // entryOfPanel does.
    MenuEntry e(MenuKind::General);
    e.key.outletCode = value("UPJANG_CODE").trimmed();
    e.key.menuCode = value("MENU_CODE");
    e.name = value("MENU_NAME");
    e.shortName = value("MENU_SHORT_NAME");
    e.engName = value("MENU_ENG_NAME");
    e.gubunCode = value("MENU_GUBUN_CODE");
    // The Y/N columns go through comboCode whether or not they were reduced before, because a row
    // may hold Y : 과세 as well as a plain Y, and either has to end as the code.
    e.taxYn = comboCode(value("TAX_YN"));
    e.taxCalcuCode = value("TAX_CALCU_CODE");
    e.unitAmt = unitAmt;
    e.typeCode1 = value("TYPE_CODE_1");
    e.typeCode2 = value("TYPE_CODE_2");
    e.typeCode3 = value("TYPE_CODE_3");
    // A fixed value, as the panel has no control for it. It takes effect for new rows only, since
    // EntryValues leaves TICKET_KIND out of an update.
    e.ticketKind = QStringLiteral("00");
    e.daesoCode = value("DAESO_CODE");
    e.dispTimeFrom = value("DISP_TIME_FROM");
    e.dispTimeTo = value("DISP_TIME_TO");
    e.dcYn = comboCode(value("DC_YN"));
    e.dcCalcuCode = value("DC_CALCU_CODE");
    e.openCodeYn = comboCode(value("OPEN_CODE_YN"));
    e.kitchenPrtYn = comboCode(value("KITCHEN_PRT_YN"));
    // Taken without comboCode because panelRow has already cut it to the two-character code; the
    // combo's full text would bring the layout's name along.
    e.ticketType = value("TICKET_TYPE");
    e.cookMethod = value("COOK_METHOD");
    e.setMenu1 = value("SET_MENU1");
    e.setMenu2 = value("SET_MENU2");
    e.setMenu3 = value("SET_MENU3");
    e.setMenu4 = value("SET_MENU4");
    e.setMenu5 = value("SET_MENU5");
    e.useYn = comboCode(value("USE_YN"));
    return e;
}

// A new row passes the full set of values, unlike EntryValues, which holds back columns so that
// stored data is kept. A new menu has nothing stored to keep.
NamedValues TfrmJBI010::GridRowValues(int row) const { return entryOfRow(row).callValues(); }

// Every new row is a menu of its own: the procedure gives it the next free code of its prefix
// ("I"), checked under a lock, so that menus saved at the same time on two workstations never
// take the same code.
QString TfrmJBI010::NewRowGubun() const { return QStringLiteral("I"); }

// ------------------------------------------------------------------ keys and look-ups

void TfrmJBI010::EntryKeyDown(QWidget* field, int& key) {
    // Only Enter is dealt with, and other keys do not reach the base method from here. A field
    // that sets its own next target must zero the key and return, or the base would handle the
    // same Enter again.
    if (!isEnter(key)) return;
    if (field == edt_menu_name || field == edt_menu_short_name || field == edt_disp_time_from ||
        field == edt_disp_time_to)
        refuseEmpty(static_cast<QLineEdit*>(field));
    // From the price the focus jumps to the small type, past the large and middle types, which are
    // labels filled by the look-up.
    if (field == edt_unit_amt) {
        key = 0;
        edt_type_code_3->setFocus(Qt::TabFocusReason);
        return;
    }
    if (field == cmb_daeso_code && cmb_daeso_code->currentIndex() < 0) {
        ShowInfo(QStringLiteral("필수 입력 항목입니다."));
        silentAbort();
    }
    // The last stop for a menu without set items. Yes leads on to the cook method and from there
    // to the set menu fields, while No ends the entry at once. The key is zeroed before the
    // question so that this Enter is used up either way.
    if (field == cmb_use_yn) {
        key = 0;
        if (AskYesNo(QStringLiteral("셋트 메뉴가 있습니까?")))
            edt_cook_method_code->setFocus(Qt::TabFocusReason);
        else
            EntryCompleted();
        return;
    }
    MenuEntryScreen::EntryKeyDown(field, key);
}

// A found outlet gives the code prefix; an outlet typed without its look-up gives none, so that
// no menu is coded under another outlet's prefix.
void TfrmJBI010::upjangCodeKeyDown(int& key) {
    outletLookUp(edt_upjang_code, lbl_upjang_name, QStringLiteral("11"), key);
    // helpFound is shared by the look-ups, so it must be read right after outletLookUp and before
    // another one can change it. For outlet AB12 the prefix becomes AB. An outlet edited by hand
    // empties the label, and the checks before a save then catch the shortened code.
    lbl_menu_gubun->setText(helpFound ? edt_upjang_code->text().trimmed().left(2) : QString());
    FocusEditIfFound(edt_menu_name);
}

// The search outlet uses the same look-up as the panel's but leaves the menu code prefix alone,
// because searching must not alter the entry being edited.
void TfrmJBI010::searchUpjangCodeKeyDown(int& key) {
    outletLookUp(edt_search_upjang_code, lbl_search_upjang_name, QStringLiteral("11"), key);
    FocusEditIfFound(edt_search_menu_code);
}

void TfrmJBI010::searchMenuCodeKeyDown(int& key) {
    const QString outlet = edt_search_upjang_code->text().trimmed();
    QString trigger;
    // HelpTrigger tells a key that asks for the look-up from ordinary typing, for which the
    // trigger stays empty. Only a request is answered with the message about the missing outlet;
    // showing it for each typed character would make the field unusable.
    HelpTrigger(key, trigger);
    if (outlet.isEmpty()) {
        lbl_search_menu_name->clear();
        if (trigger.isEmpty()) return;  // typing: the name goes
        ShowInfo(QStringLiteral("영업장 정보가 있어야 조회가 가능합니다."));
        silentAbort();
    }
    // The outlet is handed to the help through a member, not an argument, so it has to be set
    // before OpenCodeHelp is called. Otherwise the help would work with the outlet of an earlier
    // call.
    helpOutletCode = outlet;
    QString result;
    OpenCodeHelp(key, QStringLiteral("8"), QStringLiteral("99"), result, edt_search_menu_code->text(),
                 edt_search_menu_code->text(), QStringLiteral("JB010MS"), QStringLiteral("MENU_NAME"),
                 lbl_search_menu_name->text());
    // The result is put into the label first because ApplyHelpResult receives only the two
    // controls and not the text. Calling it before this line would make it work on the old name.
    lbl_search_menu_name->setText(result);
    ApplyHelpResult(edt_search_menu_code, lbl_search_menu_name);
    FocusEditIfFound(bbtSearch);
}

void TfrmJBI010::typeCodeKeyDown(int& key) {
    QString result;
    // Types belong to an outlet, so the panel's outlet goes along with the request. The codes and
    // names shown now are passed as well, and result brings the answer back as one text.
    OpenMenuTypeHelp(key, lbl_type_code_1->text(), lbl_type_code_2->text(), result, edt_upjang_code->text().trimmed(),
                     QStringLiteral("JB020MS"), QStringLiteral("TYPE_NAME"), QStringLiteral("TYPE_CODE"),
                     lbl_type_name_3->text(), lbl_type_name_2->text(), lbl_type_name_1->text(), edt_type_code_3->text());
    // All three levels are set from the same result, so the large and middle labels always come
    // from the look-up that gave the small type and are not changed one by one.
    ApplyHelpResultParts(result, lbl_type_code_1, lbl_type_code_2, edt_type_code_3, lbl_type_name_1, lbl_type_name_2,
                         lbl_type_name_3);
    FocusEditIfFound(edt_disp_time_from);
}

void TfrmJBI010::dcCalcuCodeKeyDown(int& key) {
    // F1 can arrive under either of two key values, and both open the same list as the button,
    // with the current price. The return keeps the ordinary code look-up from running on the same
    // key.
    if (key == Qt::Key_F1 || key == kHelpKeyF1) {
        pickDiscountMethod(edt_dc_calcu_code, lbl_dc_calcu_name, edt_unit_amt->value());
        return;
    }
    codeLookUp(edt_dc_calcu_code, lbl_dc_calcu_name, QStringLiteral("5"), QStringLiteral("I0006"), key);
    // Moves on from the discount method only when the code was found; otherwise the focus stays
    // for a correction.
    FocusComboIfFound(cmb_open_code_yn);
}

// The name was stored as item data when the combo was filled. With no item chosen currentData is
// an invalid QVariant, whose text is empty, so the label is cleared without a separate test.
void TfrmJBI010::showDaesoName() { lbl_daeso_name->setText(cmb_daeso_code->currentData().toString()); }
