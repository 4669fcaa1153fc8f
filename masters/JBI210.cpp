/*
 * Lets the user search, change and add the priced menus of rooms outlets. The constructor builds
 * the panel and wires its lookups; a search binds listSql, and showRow carries a chosen row into
 * the panel. A stored row goes back through entryOfPanel and EntryValues, while new rows are
 * collected in rgr_Grid, checked by CheckGridRow and turned into procedure calls by
 * AddNewRowCalls. Column names link the panel, both grids and the query, so a renamed column must
 * change in all of them. The entry mode decides whether a code may be proposed or the stored key
 * has to stand.
 */
#include "masters/JBI210.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JBI211.h"
#include "masters/JZH013.h"
#include "masters/MenuEntry.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

KAVO_REGISTER_SCREEN(TfrmJBI210)

namespace {

// These are menu types (TYPE_CODE_1), not prefixes of menu codes, although kPrefixes has the same
// spellings. The two are independent: ApplyRoomMenuClass gives a telephone charge the type D2 but
// the code D1002.
const QString kRoomCharge = QStringLiteral("D1");
const QString kTelephoneCharge = QStringLiteral("D2");
const QString kOtherCharges = QStringLiteral("D3");

QString codeName(const char* group, const char* column) { return MenuEntryScreen::codeNameSql(group, column); }

// The menus of the rooms outlets in use that the user may see; an empty condition matches all.
QString listSql() {
    // The names of types, codes and employees come from subqueries, so a menu whose type or last
    // editor is unknown still appears, with an empty name; a join would drop the row. The code
    // groups passed to arg() are the ones connectLookups uses for the same fields, and both places
    // must change together. The multi-argument arg() fills %1 to %6 in one pass, so text already
    // inserted is not searched for markers again.
    return QStringLiteral("SELECT A.UPJANG_CODE, B.UPJANG_NAME, A.MENU_CODE, A.MENU_NAME, A.MENU_ENG_NAME,"
                          " A.MENU_SHORT_NAME, A.UNIT_AMT, A.TAX_CALCU_CODE, %1 AS TAX_CALCU_NAME, A.TYPE_CODE_1,"
                          " (SELECT T.TYPE_NAME FROM JB020MS T WHERE T.UPJANG_CODE = A.UPJANG_CODE"
                          " AND T.TYPE_CODE = A.TYPE_CODE_1) AS TYPE_NAME_1,"
                          " A.TAX_YN, A.MENU_ITEM1, %2 AS MENU_ITEM1_NAME, A.MENU_ITEM2, %3 AS MENU_ITEM2_NAME,"
                          " A.MENU_ITEM3, %4 AS MENU_ITEM3_NAME, A.DC_CALCU_CODE, %5 AS DC_CALCU_NAME,"
                          " A.NET_AMT, A.VAT_AMT, A.TIP_AMT, A.ETC1_AMT, A.ETC2_AMT, A.USE_YN, A.U_DATE, A.U_EMP_NO,"
                          " (SELECT E.EMP_NAME FROM ZA010MS E WHERE E.EMP_NO = A.U_EMP_NO) AS U_EMP_NAME,"
                          " A.MENU_ITEM4, %6 AS MENU_ITEM4_NAME"
                          " FROM JB010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
                          " WHERE B.UPJANG_TYPE IN (")
               .arg(codeName("Z0020", "TAX_CALCU_CODE"), codeName("C0012", "MENU_ITEM1"),
                    codeName("Z0006", "MENU_ITEM2"), codeName("DA009", "MENU_ITEM3"), codeName("I0006", "DC_CALCU_CODE"),
                    codeName("C0019", "MENU_ITEM4")) +
           // the outlet types of the rooms menu screen that the user may see
           MenuEntryScreen::permittedOutletTypesSql("3") +
           QStringLiteral(") AND B.USE_YN = 'Y'"
                          " AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
                          " AND (:MENU_ITEM1 IS NULL OR A.MENU_ITEM1 = :MENU_ITEM1)"
                          " AND (:MENU_ITEM2 IS NULL OR A.MENU_ITEM2 = :MENU_ITEM2)"
                          " AND (:MENU_ITEM3 IS NULL OR A.MENU_ITEM3 = :MENU_ITEM3)"
                          " ORDER BY A.UPJANG_CODE, A.MENU_CODE, A.MENU_ITEM1, A.MENU_ITEM2, A.MENU_ITEM3, A.MENU_ITEM4");
}

// The highest serial below 099 of a prefix among the hotel outlets' codes of prefix and three
// digits; codes of another form are left out.
const QString kHighestSerialSql = QStringLiteral(
    "SELECT MAX(CASE WHEN LENGTH(A.MENU_CODE) = 5 THEN"
    " CASE WHEN LTRIM(SUBSTR(A.MENU_CODE, 3, 3), '0123456789') = '' THEN"
    " CASE WHEN CAST(SUBSTR(A.MENU_CODE, 3, 3) AS INTEGER) < 99 THEN CAST(SUBSTR(A.MENU_CODE, 3, 3) AS INTEGER) END"
    " END END) AS SERIAL"
    " FROM JB010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
    " WHERE B.UPJANG_TYPE = '10' AND SUBSTR(A.MENU_CODE, 1, 2) = :MENU_GUBUN");

// The order matters: ApplyRoomMenuClass selects index 0 and relies on it being D1.
const QStringList kPrefixes{QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D3")};
// The first character of each item is the stored flag, and showRow finds the item of a new row by
// that character. Index 0, the Y item, is what ClearEntryFields returns to, so the order is also
// the default.
const QStringList kTaxItems{QStringLiteral("Y : 과세"), QStringLiteral("N : 면세")};
const QStringList kUseItems{QStringLiteral("Y : 사용"), QStringLiteral("N : 사용안함")};

constexpr int kCaptionWidth = 86;

qint64 amountOf(const DataGrid* grid, int row, const char* field) {
    return grid->cellValue(row, QLatin1String(field)).toLongLong();
}

// What a rooms menu does not use: no ticket, no adult/child class, no display time, no discount
// flag, no open item, no kitchen print.
void setFixedValues(MenuEntry& e) {
    // entryOfPanel and entryOfRow both call this, so a changed row and a new one are built with
    // the same constants. None of these columns is listed in rowUpdate, which is how a stored row
    // keeps its own values for them.
    e.ticketKind = QStringLiteral("00");
    e.daesoCode = QStringLiteral("Z");
    e.dispTimeFrom = QStringLiteral("0000");
    e.dispTimeTo = QStringLiteral("0000");
    e.dcYn = QStringLiteral("N");
    e.openCodeYn = QStringLiteral("N");
    e.kitchenPrtYn = QStringLiteral("N");
}

}  // namespace

TfrmJBI210::TfrmJBI210(QWidget* parent) : MenuEntryScreen(parent, QStringLiteral("frmJBI210")) {
    setWindowTitle(QStringLiteral("영업장 메뉴 등록 - 객실 영업장"));

    // Shortens the four calls below; each returned LookupField hands its edit, button and label to
    // the members through assignTo. Until that has run the member pointers are not usable.
    auto search = [this](const QString& caption, const char* edit, int bytes, const char* help, const char* label,
                         bool digits) {
        return addSearchLookup(panSearch, caption, QLatin1String(edit), bytes, QLatin1String(help), QLatin1String(label), digits);
    };
    search(QStringLiteral("영업장"), "edt_search_upjang_code", 4, "bbt_help_search_upjang_code", "lbl_search_upjang_name",
           true)
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);
    search(QStringLiteral("시즌"), "edt_search_menu_item1_code", 5, "bbt_help_search_menu_item1_code",
           "lbl_search_menu_item1_name", true)
        .assignTo(edt_search_menu_item1_code, bbt_help_search_menu_item1_code, lbl_search_menu_item1_name);
    search(QStringLiteral("고객유형"), "edt_search_menu_item2_code", 5, "bbt_help_search_menu_item2_code",
           "lbl_search_menu_item2_name", true)
        .assignTo(edt_search_menu_item2_code, bbt_help_search_menu_item2_code, lbl_search_menu_item2_name);
    // Room type is the one condition not limited to digits, in line with its field in the entry
    // panel.
    search(QStringLiteral("객실유형"), "edt_search_menu_item3_code", 5, "bbt_help_search_menu_item3_code",
           "lbl_search_menu_item3_name", false)
        .assignTo(edt_search_menu_item3_code, bbt_help_search_menu_item3_code, lbl_search_menu_item3_name);
    // Names differ in length; a fixed width keeps the fields behind a label from moving when a
    // name appears or is cleared.
    for (QLabel* name : {lbl_search_upjang_name, lbl_search_menu_item1_name, lbl_search_menu_item2_name,
                         lbl_search_menu_item3_name})
        name->setFixedWidth(100);

    auto* entry = new QFrame(panMain);
    entry->setObjectName(QStringLiteral("panEntry"));
    auto* groups = new QHBoxLayout(entry);
    groups->setContentsMargins(4, 4, 4, 4);
    groups->addWidget(buildMenuGroup(), 4);
    groups->addWidget(buildPriceGroup(), 4);
    groups->addWidget(buildTaxGroup(), 3);
    // Position 0 places the entry panel above what the base class has already put into panMain.
    // The cast requires that layout to be a box layout.
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, entry);

    bbtCopy = makeButton(QStringLiteral("bbtCopy"), QStringLiteral("일괄처리(F5)"), panButtons);
    bbtDetailSearch = makeButton(QStringLiteral("bbtDetailSearch"), QStringLiteral("당일 객실요금 조회"), panButtons);
    bbtDetailSearch->setFixedWidth(130);
    addBarButton(bbtCopy);
    addBarButton(bbtDetailSearch);
    onClickOrHotkey(bbtCopy, popHotkey, QStringLiteral("popHotkeyCopy"), QStringLiteral("일괄처리"), Qt::Key_F5,
                    [this](QObject* sender) { bbtCopyClick(sender); });
    onClick(bbtDetailSearch, [this] { bbtDetailSearchClick(bbtDetailSearch); });

    // The builders above must have run by now, because the lookups, the combo connection and the
    // record key below take the member pointers as they are at this moment.
    buildLists();
    connectLookups();
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. Showing
    // a row or setting up a type therefore does not request a new serial through this connection.
    connect(cmb_menu_gubun, &QComboBox::activated, this, [this] { guard([this] { cmb_menu_gubunChange(); }); });
    setAuditColumns(QStringLiteral("U_DATE"), QStringLiteral("U_EMP_NAME"));
    dbxstdProc.setProcName(QStringLiteral("PR_JBI000_ALL"));
    // The six columns together identify one price row: a menu code alone repeats for each season,
    // guest type, room type and item 4. The menu code is spread over a combo and an edit, so
    // shownCode supplies its joined text instead of the edit alone.
    RecordKey::inEntry(this, rgrGrid, QStringLiteral("JB010MS"),
                       {{QStringLiteral("UPJANG_CODE"), QStringLiteral("UPJANG_CODE"), edt_upjang_code},
                        {QStringLiteral("MENU_CODE"), QStringLiteral("MENU_CODE"), edt_menu_code, [this] { return shownCode(); }},
                        {QStringLiteral("MENU_ITEM1"), QStringLiteral("MENU_ITEM1"), edt_menu_item1_code},
                        {QStringLiteral("MENU_ITEM2"), QStringLiteral("MENU_ITEM2"), edt_menu_item2_code},
                        {QStringLiteral("MENU_ITEM3"), QStringLiteral("MENU_ITEM3"), edt_menu_item3_code},
                        {QStringLiteral("MENU_ITEM4"), QStringLiteral("MENU_ITEM4"), edt_menu_item4_code}});
}

QGroupBox* TfrmJBI210::buildMenuGroup() {
    QGroupBox* group = makeGroupBox(this, QStringLiteral("grpMenu"), QStringLiteral(" [ 메뉴 기본정보 ] "));
    FormRows rows(group, kCaptionWidth);
    rows.code(QStringLiteral("* 영업장 코드"), QStringLiteral("edt_upjang_code"), 4, QStringLiteral("bbt_help_upjang_code"),
              QStringLiteral("lbl_upjang_name"), true)
        .assignTo(edt_upjang_code, bbt_help_upjang_code, lbl_upjang_name);
    rows.code(QStringLiteral("* 메 뉴  구 분"), QStringLiteral("edt_menu_gubun_code"), 2,
              QStringLiteral("bbt_help_menu_gubun_code"), QStringLiteral("lbl_menu_gubun_name"))
        .assignTo(edt_menu_gubun_code, bbt_help_menu_gubun_code, lbl_menu_gubun_name);

    // Starts without a choice, so shownCode has no prefix until a type or a prefix is chosen;
    // EntryKeyDown refuses Enter in that state.
    cmb_menu_gubun = makeCombo(group, QStringLiteral("cmb_menu_gubun"), kPrefixes, ComboStart::NoChoice);
    cmb_menu_gubun->setFixedWidth(56);
    edt_menu_code = makeEdit(group, QStringLiteral("edt_menu_code"), 3);
    edt_menu_code->setFixedWidth(44);
    // The serial is never typed. It comes from ApplyRoomMenuClass, from NextRoomMenuSerial or from
    // a shown row, and the field is also kept out of the focus order.
    edt_menu_code->setReadOnly(true);
    edt_menu_code->setFocusPolicy(Qt::NoFocus);
    edt_menu_name = makeEdit(group, QStringLiteral("edt_menu_name"), 30);
    rows.line(QStringLiteral("* 메 뉴  코 드"), {cmb_menu_gubun, edt_menu_code, edt_menu_name});
    edt_menu_eng_name = rows.edit(QStringLiteral(" 메뉴 영문명"), QStringLiteral("edt_menu_eng_name"), 14);
    edt_menu_short_name = rows.edit(QStringLiteral("* 메뉴 단축명"), QStringLiteral("edt_menu_short_name"), 14);
    rows.stretch();
    return group;
}

QGroupBox* TfrmJBI210::buildPriceGroup() {
    QGroupBox* group = makeGroupBox(this, QStringLiteral("grpPrice"), QStringLiteral(" [ 요금 구분 ] "));
    FormRows rows(group, kCaptionWidth);
    // One row of the table of price dimensions. The three Out members point at the screen's own
    // pointer members, so the loop below can create the widgets and store them where the rest of
    // the class expects them.
    struct Item {
        const char* caption;
        const char* edit;
        const char* help;
        const char* label;
        bool digits;
        QLineEdit** editOut;
        QPushButton** helpOut;
        QLabel** labelOut;
    };
    const Item items[] = {
        {"* 시          즌", "edt_menu_item1_code", "bbt_help_menu_item1_code", "lbl_menu_item1_name", true,
         &edt_menu_item1_code, &bbt_help_menu_item1_code, &lbl_menu_item1_name},
        {"* 고 객  유 형", "edt_menu_item2_code", "bbt_help_menu_item2_code", "lbl_menu_item2_name", true,
         &edt_menu_item2_code, &bbt_help_menu_item2_code, &lbl_menu_item2_name},
        // Room types are codes of letters as well.
        {"* 객 실  유 형", "edt_menu_item3_code", "bbt_help_menu_item3_code", "lbl_menu_item3_name", false,
         &edt_menu_item3_code, &bbt_help_menu_item3_code, &lbl_menu_item3_name},
        {"* 본 인  여 부", "edt_menu_item4_code", "bbt_help_menu_item4_code", "lbl_menu_item4_name", true,
         &edt_menu_item4_code, &bbt_help_menu_item4_code, &lbl_menu_item4_name},
    };
    for (const Item& item : items) {
        // The captions contain Hangul and have to be decoded as UTF-8; read as Latin-1, each byte
        // would become a character of its own. The object names are plain ASCII, so QLatin1String
        // is enough for them.
        const LookupField field = rows.code(QString::fromUtf8(item.caption), QLatin1String(item.edit), 5,
                                            QLatin1String(item.help), QLatin1String(item.label), item.digits);
        *item.editOut = field.edit;
        *item.helpOut = field.help;
        *item.labelOut = field.name;
    }
    cmb_tax_yn = makeCombo(group, QStringLiteral("cmb_tax_yn"), kTaxItems);
    cmb_tax_yn->setFixedWidth(110);
    rows.line(QStringLiteral("* 과 세 구 분"), {cmb_tax_yn});
    edt_unit_amt = makeAmountEdit(group, "edt_unit_amt");
    rows.line(QStringLiteral("* 판 매 단 가"), {edt_unit_amt, makeCaption(group, QStringLiteral("원"))});
    rows.code(QStringLiteral("* 세 금 계 산"), QStringLiteral("edt_tax_calcu_code"), 1,
              QStringLiteral("bbt_help_tax_calcu_code"), QStringLiteral("lbl_tax_calcu_name"), true)
        .assignTo(edt_tax_calcu_code, bbt_help_tax_calcu_code, lbl_tax_calcu_name);
    rows.stretch();
    return group;
}

QGroupBox* TfrmJBI210::buildTaxGroup() {
    QGroupBox* group = makeGroupBox(this, QStringLiteral("grpTax"), QStringLiteral(" [ 금액 / 할인 ] "));
    auto* layout = new QVBoxLayout(group);
    // The five parts of the price have a box of their own because disabling it disables them all
    // at once. The discount method and the use flag stand in a separate widget below and stay open
    // for entry.
    grb_tax_gubun = makeGroupBox(group, QStringLiteral("grb_tax_gubun"), QStringLiteral(" 세금구분 "));
    FormRows parts(grb_tax_gubun, 60);
    edt_net_amt = makeAmountEdit(grb_tax_gubun, "edt_net_amt");
    parts.line(QStringLiteral("공 급 가"), {edt_net_amt});
    edt_vat_amt = makeAmountEdit(grb_tax_gubun, "edt_vat_amt");
    parts.line(QStringLiteral("부 가 세"), {edt_vat_amt});
    edt_tip_amt = makeAmountEdit(grb_tax_gubun, "edt_tip_amt");
    parts.line(QStringLiteral("봉 사 료"), {edt_tip_amt});
    edt_etc1_amt = makeAmountEdit(grb_tax_gubun, "edt_etc1_amt");
    parts.line(QStringLiteral("기 타 세"), {edt_etc1_amt});
    edt_etc2_amt = makeAmountEdit(grb_tax_gubun, "edt_etc2_amt");
    parts.line(QStringLiteral("기 타 세"), {edt_etc2_amt});
    layout->addWidget(grb_tax_gubun);

    auto* rest = new QWidget(group);
    FormRows rows(rest, 80);
    rows.code(QStringLiteral("* 할 인 처 리"), QStringLiteral("edt_dc_calcu_code"), 2,
              QStringLiteral("bbt_help_dc_calcu_code"), QStringLiteral("lbl_dc_calcu_name"), true)
        .assignTo(edt_dc_calcu_code, bbt_help_dc_calcu_code, lbl_dc_calcu_name);
    cmb_use_yn = makeCombo(rest, QStringLiteral("cmb_use_yn"), kUseItems);
    cmb_use_yn->setFixedWidth(110);
    rows.line(QStringLiteral("* 사 용 여 부"), {cmb_use_yn});
    layout->addWidget(rest);
    layout->addStretch(1);
    return group;
}

void TfrmJBI210::buildLists() {
    // Columns added by name alone have no caption but are still needed: showRow, panelTexts and
    // the record key read codes such as MENU_ITEM1 or TAX_YN from them. showRow reads both grids
    // by these names. Removing a column that seems unused would empty a panel field.
    addListColumn("UPJANG_CODE", "영업장코드", 70, ColumnKind::Centred);
    addListColumn("UPJANG_NAME", "영업장명", 110);
    addListColumn("MENU_CODE", "메뉴코드", 70, ColumnKind::Centred);
    addListColumn("MENU_NAME", "메뉴명", 130);
    addListColumn("MENU_ENG_NAME");
    addListColumn("MENU_SHORT_NAME", "메뉴단축명", 100);
    addListColumn("UNIT_AMT", "판매단가", 80, ColumnKind::Amount);
    addListColumn("TAX_CALCU_CODE");
    addListColumn("TAX_CALCU_NAME");
    addListColumn("TYPE_CODE_1");
    addListColumn("TYPE_NAME_1", "메뉴구분", 80);
    addListColumn("TAX_YN");
    addListColumn("MENU_ITEM1");
    addListColumn("MENU_ITEM1_NAME", "시즌", 70);
    addListColumn("MENU_ITEM2");
    addListColumn("MENU_ITEM2_NAME", "고객유형", 80);
    addListColumn("MENU_ITEM3");
    addListColumn("MENU_ITEM3_NAME", "객실유형", 80);
    addListColumn("DC_CALCU_CODE");
    addListColumn("DC_CALCU_NAME");
    for (const char* part : {"NET_AMT", "VAT_AMT", "TIP_AMT", "ETC1_AMT", "ETC2_AMT"})
        addListColumn(part, nullptr, 0, ColumnKind::Amount);
    addListColumn("USE_YN", "사용", 40, ColumnKind::Centred);
    addListColumn("U_DATE", "최종 수정일", 130);
    addListColumn("U_EMP_NO");
    addListColumn("U_EMP_NAME", "최종 수정자", 80);
    addListColumn("MENU_ITEM4");
    addListColumn("MENU_ITEM4_NAME");
}

// Wires one coded field: the code is looked up within its group, its name goes to the label, and
// the focus then moves on to next. The lambda runs long after this call has returned, so it holds
// its own copies of the strings and pointers; the widgets must live as long as the screen.
void TfrmJBI210::addItemLookup(QLineEdit* edit, QPushButton* help, QLabel* name, const char* helpType,
                               const char* group, QWidget* next) {
    const QString type = QLatin1String(helpType);
    const QString codes = QLatin1String(group);
    addLookupField(edit, help, [edit, name, type, codes, next](int& key) {
        codeLookUp(edit, name, type, codes, key);
        // The target's real type picks the helper: cmb_tax_yn is a combo, whereas the edits and
        // the search button take the other branch.
        if (auto* combo = qobject_cast<QComboBox*>(next))
            FocusComboIfFound(combo);
        else
            FocusEditIfFound(next);
    });
}

void TfrmJBI210::connectLookups() {
    addLookupField(edt_search_upjang_code, bbt_help_search_upjang_code, [this](int& key) {
        outletLookUp(edt_search_upjang_code, lbl_search_upjang_name, QStringLiteral("5"), key);
        FocusEditIfFound(edt_search_menu_item1_code);
    });
    addItemLookup(edt_search_menu_item1_code, bbt_help_search_menu_item1_code, lbl_search_menu_item1_name, "15",
                  "C0012", edt_search_menu_item2_code);
    addItemLookup(edt_search_menu_item2_code, bbt_help_search_menu_item2_code, lbl_search_menu_item2_name, "16",
                  "Z0006", edt_search_menu_item3_code);
    addItemLookup(edt_search_menu_item3_code, bbt_help_search_menu_item3_code, lbl_search_menu_item3_name, "17",
                  "DA009", bbtSearch);

    addLookupField(edt_upjang_code, bbt_help_upjang_code, [this](int& key) {
        outletLookUp(edt_upjang_code, lbl_upjang_name, QStringLiteral("5"), key);
        FocusEditIfFound(edt_menu_gubun_code);
    });
    // Registered without its button, since the two act differently: Enter in the field of a new
    // charge also sets up code and dimensions, which the button does not.
    addLookupField(edt_menu_gubun_code, nullptr, [this](int& key) { menuGubunCodeKeyDown(key); });
    onClick(bbt_help_menu_gubun_code, [this] {  // the button only fills the type
        // A click brings no key, so the help is called as though F1 had been pressed. A type
        // picked this way sets up the code and dimensions only once Enter is pressed in the type
        // field.
        helpKey = kHelpKeyF1;
        QString result;
        OpenCodeHelp(helpKey, QStringLiteral("20"), QStringLiteral("99"), result, edt_menu_gubun_code->text(),
                     edt_upjang_code->text().trimmed(), QStringLiteral("JB020MS"), QStringLiteral("TYPE_NAME"),
                     lbl_menu_gubun_name->text());
        lbl_menu_gubun_name->setText(result);
        ApplyHelpResult(edt_menu_gubun_code, lbl_menu_gubun_name);
    });
    addItemLookup(edt_menu_item1_code, bbt_help_menu_item1_code, lbl_menu_item1_name, "15", "C0012", edt_menu_item2_code);
    addItemLookup(edt_menu_item2_code, bbt_help_menu_item2_code, lbl_menu_item2_name, "16", "Z0006", edt_menu_item3_code);
    addItemLookup(edt_menu_item3_code, bbt_help_menu_item3_code, lbl_menu_item3_name, "17", "DA009", edt_menu_item4_code);
    addItemLookup(edt_menu_item4_code, bbt_help_menu_item4_code, lbl_menu_item4_name, "36", "C0019", cmb_tax_yn);
    // The focus goes straight to the discount method, because the price parts between the two
    // fields are disabled.
    addItemLookup(edt_tax_calcu_code, bbt_help_tax_calcu_code, lbl_tax_calcu_name, "4", "Z0020", edt_dc_calcu_code);
    // Enter checks the code; the help button shows the methods with what the price comes to.
    addLookupField(edt_dc_calcu_code, nullptr, [this](int& key) {
        // F1 does the same as the help button and returns at once, so the code lookup and the
        // focus move below belong to the other keys. The current unit price is read at the moment
        // of the call, not when the field is wired.
        if (key == Qt::Key_F1) {
            pickDiscountMethod(edt_dc_calcu_code, lbl_dc_calcu_name, edt_unit_amt->value());
            return;
        }
        codeLookUp(edt_dc_calcu_code, lbl_dc_calcu_name, QStringLiteral("5"), QStringLiteral("I0006"), key);
        FocusComboIfFound(cmb_use_yn);
    });
    onClick(bbt_help_dc_calcu_code, [this] { pickDiscountMethod(edt_dc_calcu_code, lbl_dc_calcu_name, edt_unit_amt->value()); });
}

// ------------------------------------------------------------------ creation and search

void TfrmJBI210::FormCreate() {
    MenuEntryScreen::FormCreate();
    // The parts of the price are shown but not typed here. Disabling the box does not keep their
    // values out of a save: entryOfPanel still reads all five.
    grb_tax_gubun->setEnabled(false);
    // ITEM1 = '3' is the same screen number listSql passes to permittedOutletTypesSql. If the two
    // differed, the search button could be open for a list that is bound to be empty, or closed
    // although there are menus to show.
    qryQuery.setSql(QStringLiteral("SELECT DETAIL FROM ZX010MS WHERE HEAD = 'J0003' AND ITEM1 = '3' AND DETAIL IN ("
                                   "SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J')"));
    qryQuery.setParam(QStringLiteral("EMP_NO"), userId);
    qryQuery.open();
    const bool any = !qryQuery.isEmpty();
    qryQuery.close();
    if (!any) bbtSearch->setEnabled(false);  // the user may see no rooms outlet: nothing to search
}

void TfrmJBI210::bbtSearchClick(QObject* sender) {
    ShowMessageText({});
    requireUsable(bbtSearch);
    bool any = false;
    // At least one condition is required, because listSql treats an empty one as matching
    // everything and would otherwise return all permitted menus. Blanks count as empty here, just
    // as SetSearchParams trims them before binding.
    for (const QLineEdit* field : {edt_search_upjang_code, edt_search_menu_item1_code, edt_search_menu_item2_code,
                                   edt_search_menu_item3_code})
        any = any || !field->text().trimmed().isEmpty();
    if (!any) {
        ShowInfo(QStringLiteral("검색 조건을 입력하십시오."));
        return;
    }
    MenuEntryScreen::bbtSearchClick(sender);
    // Locks the price parts again after the base search, whatever state that search has left them
    // in.
    grb_tax_gubun->setEnabled(false);
}

void TfrmJBI210::SetSearchParams() {
    // EMP_NO does not occur in listSql's own text; it serves the condition on outlet types that
    // permittedOutletTypesSql contributes. The other four names stand in the text twice each, once
    // for the test on NULL and once for the comparison.
    qryGrid.setSql(listSql());
    qryGrid.setParam(QStringLiteral("EMP_NO"), userId);
    qryGrid.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
    qryGrid.setParam(QStringLiteral("MENU_ITEM1"), edt_search_menu_item1_code->text().trimmed());
    qryGrid.setParam(QStringLiteral("MENU_ITEM2"), edt_search_menu_item2_code->text().trimmed());
    qryGrid.setParam(QStringLiteral("MENU_ITEM3"), edt_search_menu_item3_code->text().trimmed());
}

void TfrmJBI210::ShowRecordInEntry(int row) { showRow(rgrGrid, row); }

// The panel's texts and the columns of the lists they stand in; the menu code, the amounts and
// the combos are handled apart.
QList<MenuEntryScreen::PanelText> TfrmJBI210::panelTexts() const {
    // One list serves both directions: showRow fills the panel from it and PutEntryIntoGridRow
    // writes the panel back with it. A text field added here is therefore shown and collected
    // alike, but it also needs a grid column and a place in entryOfPanel and entryOfRow to be
    // saved.
    return {{"UPJANG_CODE", edt_upjang_code},         {"UPJANG_NAME", lbl_upjang_name},
            {"MENU_NAME", edt_menu_name},             {"MENU_ENG_NAME", edt_menu_eng_name},
            {"MENU_SHORT_NAME", edt_menu_short_name}, {"TYPE_CODE_1", edt_menu_gubun_code},
            {"TYPE_NAME_1", lbl_menu_gubun_name},     {"MENU_ITEM1", edt_menu_item1_code},
            {"MENU_ITEM1_NAME", lbl_menu_item1_name}, {"MENU_ITEM2", edt_menu_item2_code},
            {"MENU_ITEM2_NAME", lbl_menu_item2_name}, {"MENU_ITEM3", edt_menu_item3_code},
            {"MENU_ITEM3_NAME", lbl_menu_item3_name}, {"MENU_ITEM4", edt_menu_item4_code},
            {"MENU_ITEM4_NAME", lbl_menu_item4_name}, {"TAX_CALCU_CODE", edt_tax_calcu_code},
            {"TAX_CALCU_NAME", lbl_tax_calcu_name},   {"DC_CALCU_CODE", edt_dc_calcu_code},
            {"DC_CALCU_NAME", lbl_dc_calcu_name}};
}

QList<TfrmJBI210::PanelAmount> TfrmJBI210::panelAmounts() const {
    // Shared by showRow and PutEntryIntoGridRow in the same way as panelTexts; these fields are
    // kept apart because they go through numeric values, not text.
    return {{"UNIT_AMT", edt_unit_amt}, {"NET_AMT", edt_net_amt},   {"VAT_AMT", edt_vat_amt},
            {"TIP_AMT", edt_tip_amt},   {"ETC1_AMT", edt_etc1_amt}, {"ETC2_AMT", edt_etc2_amt}};
}

// A row of the list (stored codes) or of the new rows (the combos' texts as chosen) into the panel.
void TfrmJBI210::showRow(const DataGrid* grid, int row) {
    auto value = [&](const char* field) { return grid->cellText(row, QLatin1String(field)); };
    showTexts(grid, row, panelTexts());
    const QString code = value("MENU_CODE");
    // The code is cut after its second character: D1003 selects D1 in the combo and puts 003 into
    // the edit. shownCode joins the two again.
    cmb_menu_gubun->setCurrentIndex(ComboIndexOf(code.left(2), cmb_menu_gubun));
    edt_menu_code->setText(code.mid(2, 8));
    for (const PanelAmount& amount : panelAmounts()) amount.edit->setValue(double(amountOf(grid, row, amount.field)));
    // The list holds bare flags from the database. A new row holds the whole combo text for TAX_YN
    // but only the code for USE_YN, so its first character is compared, which fits both forms.
    for (const auto& [combo, field] : {std::pair{cmb_tax_yn, "TAX_YN"}, std::pair{cmb_use_yn, "USE_YN"}}) {
        if (grid == rgrGrid)
            SelectYesNo(combo, value(field));
        else
            selectStartingWith(combo, value(field).left(1));
    }
}

// A stored row is changed under its own key: outlet, code and dimensions stay as read.
QList<QWidget*> TfrmJBI210::keyFields() const {
    // The menu type is absent on purpose: TYPE_CODE_1 is no part of the key and rowUpdate lists it
    // among the changeable columns. The serial edit is absent because it is read-only in every
    // mode.
    return {edt_upjang_code,          bbt_help_upjang_code,     cmb_menu_gubun,           edt_menu_item1_code,
            bbt_help_menu_item1_code, edt_menu_item2_code,      bbt_help_menu_item2_code, edt_menu_item3_code,
            bbt_help_menu_item3_code, edt_menu_item4_code,      bbt_help_menu_item4_code};
}

void TfrmJBI210::CheckEntry() {
    // The checks follow the order of the fields on the panel, so the first one missing is the one
    // reported. Amounts and the Y/N combos are not checked; a price of 0 is accepted.
    requireEntry(edt_upjang_code->text(), QStringLiteral("[영업장코드] 는 "), edt_upjang_code);
    requireEntry(edt_menu_gubun_code->text(), QStringLiteral("[메뉴구분] 은 "), edt_menu_gubun_code);
    requireEntry(edt_menu_name->text(), QStringLiteral("[메뉴 명] 은 "), edt_menu_name);
    requireEntry(edt_menu_short_name->text(), QStringLiteral("[메뉴단축명] 은 "), edt_menu_short_name);
    requireEntry(edt_menu_item1_code->text(), QStringLiteral("[시    즌] 은"), edt_menu_item1_code);
    requireEntry(edt_menu_item2_code->text(), QStringLiteral("[고객유형] 은"), edt_menu_item2_code);
    requireEntry(edt_menu_item3_code->text(), QStringLiteral("[객실유형] 은"), edt_menu_item3_code);
    requireEntry(edt_menu_item4_code->text(), QStringLiteral("[본인여부] 은"), edt_menu_item4_code);
    requireEntry(edt_tax_calcu_code->text(), QStringLiteral("[세금계산] 은"), edt_tax_calcu_code);
    requireEntry(edt_dc_calcu_code->text(), QStringLiteral("[할인금액처리] 는"), edt_dc_calcu_code);
}

// For example D1 in the combo and 003 in the edit give D1003. With no prefix chosen only the
// serial is left, which is not a complete code.
QString TfrmJBI210::shownCode() const { return cmb_menu_gubun->currentText() + edt_menu_code->text(); }

// A stored row is saved and deleted under the code it was read with.
QString TfrmJBI210::storedCode() const {
    // The panel cannot rebuild every code, since its combo offers only D1, D2 and D3. The list row
    // is therefore asked first, and the panel's text counts only when no row is current.
    const int row = rgrGrid->currentRow();
    return row < 0 ? shownCode() : rgrGrid->cellText(row, QStringLiteral("MENU_CODE"));
}

MenuEntry TfrmJBI210::entryOfPanel() const {
    MenuEntry e(MenuKind::Rooms);
    e.key.outletCode = edt_upjang_code->text().trimmed();
    e.key.menuCode = storedCode();
    e.key.dimensions.item1 = edt_menu_item1_code->text().trimmed();
    e.key.dimensions.item2 = edt_menu_item2_code->text().trimmed();
    e.key.dimensions.item3 = edt_menu_item3_code->text().trimmed();
    e.key.dimensions.item4 = edt_menu_item4_code->text().trimmed();
    e.name = edt_menu_name->text();
    e.shortName = edt_menu_short_name->text();
    e.engName = edt_menu_eng_name->text();
    e.typeCode1 = edt_menu_gubun_code->text().trimmed();
    // The class is derived, not entered: D1 gives 11 and any other type gives 99. entryOfRow
    // repeats this rule, and rowUpdate ties MENU_GUBUN_CODE to TYPE_CODE_1 for the same reason; a
    // change has to reach all three.
    e.gubunCode = e.typeCode1 == kRoomCharge ? QStringLiteral("11") : QStringLiteral("99");
    e.taxYn = comboCode(cmb_tax_yn->currentText());
    e.taxCalcuCode = edt_tax_calcu_code->text();
    e.unitAmt = edt_unit_amt->wholeValue();
    e.tax.net = edt_net_amt->wholeValue();
    e.tax.vat = edt_vat_amt->wholeValue();
    e.tax.tip = edt_tip_amt->wholeValue();
    e.tax.etc1 = edt_etc1_amt->wholeValue();
    e.tax.etc2 = edt_etc2_amt->wholeValue();
    setFixedValues(e);
    e.dcCalcuCode = edt_dc_calcu_code->text();
    e.useYn = comboCode(cmb_use_yn->currentText());
    return e;
}

// What the panel shows of a rooms price row, the class following the menu type; the rest of a
// stored row (what a rooms menu does not use, the levies the screen does not show) stays.
const MenuUpdate& TfrmJBI210::rowUpdate() {
    // Built once, on the first call, and then shared by the changes of stored rows and by the
    // fixed-code rows of AddNewRowCalls. The six amounts appear in the first list and again in the
    // last, so a new amount belongs in both. The 14 for the English name equals the length given
    // to its edit in buildMenuGroup.
    static const MenuUpdate update{
        {QStringLiteral("MENU_NAME"), QStringLiteral("MENU_SHORT_NAME"), QStringLiteral("MENU_ENG_NAME"),
         QStringLiteral("TYPE_CODE_1"), QStringLiteral("TAX_YN"), QStringLiteral("TAX_CALCU_CODE"),
         QStringLiteral("UNIT_AMT"), QStringLiteral("NET_AMT"), QStringLiteral("VAT_AMT"), QStringLiteral("TIP_AMT"),
         QStringLiteral("ETC1_AMT"), QStringLiteral("ETC2_AMT"), QStringLiteral("DC_CALCU_CODE"), QStringLiteral("USE_YN")},
        {{QStringLiteral("MENU_ENG_NAME"), 14}},
        {{QStringLiteral("MENU_GUBUN_CODE"), {QStringLiteral("TYPE_CODE_1")}}},
        {QStringLiteral("UNIT_AMT"), QStringLiteral("NET_AMT"), QStringLiteral("VAT_AMT"), QStringLiteral("TIP_AMT"),
         QStringLiteral("ETC1_AMT"), QStringLiteral("ETC2_AMT")}};
    return update;
}

NamedValues TfrmJBI210::EntryValues() const { return UpdateCallValues(entryOfPanel(), rowUpdate()); }

NamedValues TfrmJBI210::EntryKeyValues() const {
    // Copies only the key into a fresh entry, so that unsaved changes of names or prices on the
    // panel do not travel with a call that is meant to identify the row. The key includes the code
    // as stored, since entryOfPanel takes it from storedCode.
    const MenuEntry shown = entryOfPanel();
    MenuEntry e(MenuKind::Rooms);
    e.key = shown.key;
    return e.callValues();
}

QString TfrmJBI210::entrySavedMessage() const { return QStringLiteral("자료를 정상적으로 수정하였습니다."); }

// ------------------------------------------------------------------ the menu type

void TfrmJBI210::menuGubunCodeKeyDown(int& key) {
    // Read before the help call, which is given key as well, so the decision below does not depend
    // on what that call leaves in it. ApplyRoomMenuClass has to come last because it reads the
    // type from the edit that ApplyHelpResult fills.
    const bool enter = isEnter(key);
    QString result;
    OpenCodeHelp(key, QStringLiteral("20"), QStringLiteral("99"), result, edt_menu_gubun_code->text(),
                 edt_upjang_code->text().trimmed(), QStringLiteral("JB020MS"), QStringLiteral("TYPE_NAME"),
                 lbl_menu_gubun_name->text());
    lbl_menu_gubun_name->setText(result);
    ApplyHelpResult(edt_menu_gubun_code, lbl_menu_gubun_name);
    // The type sets up the code and the dimensions of a new charge; a stored one keeps its key.
    if (enter && entryMode() == EntryMode::New) ApplyRoomMenuClass();
}

// Sets season, guest type and room type together and opens or locks them. Item 4 is left alone, so
// it has to be entered for every type of charge, the telephone charge included.
void TfrmJBI210::setDimensions(const QString& season, const QString& guest, const QString& room, bool enabled) {
    const struct {
        QLineEdit* edit;
        QPushButton* help;
        QLabel* name;
        QString code;
    } dims[] = {{edt_menu_item1_code, bbt_help_menu_item1_code, lbl_menu_item1_name, season},
                {edt_menu_item2_code, bbt_help_menu_item2_code, lbl_menu_item2_name, guest},
                {edt_menu_item3_code, bbt_help_menu_item3_code, lbl_menu_item3_name, room}};
    for (const auto& d : dims) {
        d.edit->setText(d.code);
        d.name->setText(d.code);  // fixed dimensions name themselves; entered ones get their names
        d.edit->setEnabled(enabled);
        d.help->setEnabled(enabled);
    }
}

void TfrmJBI210::ApplyRoomMenuClass() {
    const QString type = edt_menu_gubun_code->text().trimmed();
    // Any other type leaves the code, the name and the dimensions exactly as they are.
    if (type != kRoomCharge && type != kTelephoneCharge && type != kOtherCharges) return;
    // All three types start from the prefix D1, and only an other charge may move to another one.
    // The prefix must be set before NextRoomMenuSerial is asked below, because that call reads it
    // from the combo.
    cmb_menu_gubun->setCurrentIndex(0);
    cmb_menu_gubun->setEnabled(type == kOtherCharges);
    edt_menu_name->setEnabled(type == kOtherCharges);
    if (type == kRoomCharge) {
        // With the prefix D1 this makes the fixed code D1001. Its dimensions are opened and
        // emptied, since a room charge has one price row for each combination of them.
        edt_menu_code->setText(QStringLiteral("001"));
        edt_menu_name->setText(QStringLiteral("객실료"));
        setDimensions({}, {}, {}, true);
        edt_menu_eng_name->setFocus(Qt::OtherFocusReason);
    } else if (type == kTelephoneCharge) {
        // The fixed code D1002. The dimensions are locked at D2, 1 and 1, so within an outlet the
        // telephone rows can differ only in item 4.
        edt_menu_code->setText(QStringLiteral("002"));
        edt_menu_name->setText(QStringLiteral("전화료"));
        setDimensions(kTelephoneCharge, QStringLiteral("1"), QStringLiteral("1"), false);
        edt_menu_eng_name->setFocus(Qt::OtherFocusReason);
    } else {
        // Only a proposal, drawn for D1 at first; choosing another prefix replaces it through
        // cmb_menu_gubunChange. The number finally stored is assigned when the batch is saved.
        edt_menu_code->setText(NextRoomMenuSerial(cmb_menu_gubun->currentText()));
        setDimensions(kOtherCharges, QStringLiteral("1"), QStringLiteral("1"), false);
        cmb_menu_gubun->setFocus(Qt::OtherFocusReason);
    }
}

void TfrmJBI210::cmb_menu_gubunChange() {
    // A stored row keeps its code, so a serial is proposed only while new rows are entered, and
    // only once a prefix is chosen.
    if (entryMode() != EntryMode::New || cmb_menu_gubun->currentIndex() < 0) return;
    edt_menu_code->setText(NextRoomMenuSerial(cmb_menu_gubun->currentText()));
}

// Proposes the next serial as three digits. With D1001, D1002 and D1150 stored, the query passes
// over 150 and returns 2, so the answer is 003; with nothing stored the start is 001. Only saved
// codes are counted: two new menus entered one after the other get the same proposal, and
// newMenuOfRow tells them apart by name.
QString TfrmJBI210::NextRoomMenuSerial(const QString& prefix) {
    SqlQuery query;
    query.setSql(kHighestSerialSql);
    query.setParam(QStringLiteral("MENU_GUBUN"), prefix);
    query.open();
    const qint64 highest = query.isEmpty() ? 0 : query.field(0).asString().toLongLong();
    query.close();
    return QString::number(highest + 1).rightJustified(3, QLatin1Char('0'));
}

// ------------------------------------------------------------------ new mode

void TfrmJBI210::ClearEntryFields() {
    for (QComboBox* combo : {cmb_tax_yn, cmb_use_yn}) combo->setCurrentIndex(0);
    for (QLineEdit* edit : {edt_upjang_code, edt_menu_gubun_code, edt_menu_code, edt_menu_name, edt_menu_eng_name,
                            edt_menu_short_name, edt_menu_item1_code, edt_menu_item2_code, edt_menu_item3_code,
                            edt_menu_item4_code, edt_tax_calcu_code, edt_dc_calcu_code})
        edit->clear();
    for (NumberEdit* amount : {edt_unit_amt, edt_net_amt, edt_vat_amt, edt_tip_amt, edt_etc1_amt, edt_etc2_amt})
        amount->setValue(0);
    for (QLabel* label : {lbl_upjang_name, lbl_menu_gubun_name, lbl_menu_item1_name, lbl_menu_item2_name,
                          lbl_menu_item3_name, lbl_menu_item4_name, lbl_tax_calcu_name, lbl_dc_calcu_name})
        label->clear();
    // Back to no choice, not to D1, so that the prefix of the previous row is not carried into the
    // next one unnoticed.
    cmb_menu_gubun->setCurrentIndex(-1);
}

QWidget* TfrmJBI210::lastEntryField() const { return cmb_use_yn; }

void TfrmJBI210::PutEntryIntoGridRow(int row) {
    putTexts(rgr_Grid, row, panelTexts());
    rgr_Grid->setCell(row, QStringLiteral("MENU_CODE"), shownCode());
    for (const PanelAmount& amount : panelAmounts())
        rgr_Grid->setCell(row, QLatin1String(amount.field), amount.edit->wholeValue());
    // The tax flag goes in as the whole text that was chosen, the use flag as its code alone.
    // showRow and entryOfRow cope with both forms; other code reading these cells must do so too.
    rgr_Grid->setCell(row, QStringLiteral("TAX_YN"), cmb_tax_yn->currentText());
    rgr_Grid->setCell(row, QStringLiteral("USE_YN"), comboCode(cmb_use_yn->currentText()));
}

void TfrmJBI210::GridRowIntoEntry(int row) { showRow(rgr_Grid, row); }

// A new other charge (D3) is a menu of its own unless an earlier row of the batch shows the same
// proposed code and name: those rows are the prices of one new menu. Empty for the room and
// telephone charges, whose codes are fixed.
QString TfrmJBI210::newMenuOfRow(int row) const {
    if (rgr_Grid->cellText(row, QStringLiteral("TYPE_CODE_1")).trimmed() != kOtherCharges) return {};
    // The name is needed because unsaved menus share a proposal: two charges both proposed as
    // D1003 but named differently are two menus. The line break separates the parts so that code
    // and name cannot run together. The outlet is left out, so rows of different outlets with the
    // same code and name count as one new menu and receive one code.
    return rgr_Grid->cellText(row, QStringLiteral("MENU_CODE")) + u'\n' + rgr_Grid->cellText(row, QStringLiteral("MENU_NAME"));
}

void TfrmJBI210::CheckGridRow(int row) {
    auto value = [&](const char* field) { return rgr_Grid->cellText(row, QLatin1String(field)); };
    requireRowEntry(row, value("UPJANG_CODE"), QStringLiteral("[영업장코드] 는 "));
    requireRowEntry(row, value("MENU_NAME"), QStringLiteral("[메뉴  명] 은 "));
    requireRowEntry(row, value("MENU_SHORT_NAME"), QStringLiteral("[메뉴단축명] 은 "));
    requireRowEntry(row, value("TYPE_CODE_1"), QStringLiteral("[메뉴구분] 은 "));
    requireRowEntry(row, value("MENU_ITEM1"), QStringLiteral("[시    즌] 은 "));
    requireRowEntry(row, value("MENU_ITEM2"), QStringLiteral("[고객유형] 은 "));
    requireRowEntry(row, value("MENU_ITEM3"), QStringLiteral("[객실유형] 은 "));
    requireRowEntry(row, value("MENU_ITEM4"), QStringLiteral("[본인여부] 은 "));
    requireRowEntry(row, value("DC_CALCU_CODE"), QStringLiteral("[할인금액처리] 는 "));

    // Two rows of one menu with the same dimensions would be one price row: the later would
    // silently replace the earlier.
    auto keyOf = [this](int r) {
        // The key is the outlet, the menu and the four dimensions. For a new other charge the menu
        // is its proposed code with its name, otherwise the code alone, so two new menus that
        // share the proposal D1003 are not reported as duplicates.
        QStringList key{rgr_Grid->cellText(r, QStringLiteral("UPJANG_CODE")).trimmed(), newMenuOfRow(r)};
        if (key.last().isEmpty()) key.last() = rgr_Grid->cellText(r, QStringLiteral("MENU_CODE"));
        for (const char* item : {"MENU_ITEM1", "MENU_ITEM2", "MENU_ITEM3", "MENU_ITEM4"})
            key.append(rgr_Grid->cellText(r, QLatin1String(item)).trimmed());
        return key;
    };
    const QStringList key = keyOf(row);
    for (int earlier = 0; earlier < row; ++earlier) {
        if (keyOf(earlier) != key) continue;
        ShowInfo(QStringLiteral("%1 번째 라인은 %2 번째 라인과 영업장, 메뉴, 시즌, 고객유형, 객실유형, 본인여부가 같습니다.")
                     .arg(row + 1)
                     .arg(earlier + 1));
        rgr_Grid->setCurrentRow(row);
        rgr_Grid->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
}

MenuEntry TfrmJBI210::entryOfRow(int row) const {
    auto value = [&](const char* field) { return rgr_Grid->cellText(row, QLatin1String(field)).trimmed(); };
    MenuEntry e(MenuKind::Rooms);
    e.key.outletCode = value("UPJANG_CODE");
    // For a new other charge this is still the proposed code. AddNewRowCalls replaces it with a
    // request or has the call hook overwrite it, so it must not be taken as the final key.
    e.key.menuCode = value("MENU_CODE");
    e.key.dimensions.item1 = value("MENU_ITEM1");
    e.key.dimensions.item2 = value("MENU_ITEM2");
    e.key.dimensions.item3 = value("MENU_ITEM3");
    e.key.dimensions.item4 = value("MENU_ITEM4");
    e.name = value("MENU_NAME");
    e.shortName = value("MENU_SHORT_NAME");
    e.engName = value("MENU_ENG_NAME");
    e.typeCode1 = value("TYPE_CODE_1");
    e.gubunCode = e.typeCode1 == kRoomCharge ? QStringLiteral("11") : QStringLiteral("99");
    e.taxYn = comboCode(value("TAX_YN"));
    e.taxCalcuCode = value("TAX_CALCU_CODE");
    e.unitAmt = amountOf(rgr_Grid, row, "UNIT_AMT");
    e.tax.net = amountOf(rgr_Grid, row, "NET_AMT");
    e.tax.vat = amountOf(rgr_Grid, row, "VAT_AMT");
    e.tax.tip = amountOf(rgr_Grid, row, "TIP_AMT");
    e.tax.etc1 = amountOf(rgr_Grid, row, "ETC1_AMT");
    e.tax.etc2 = amountOf(rgr_Grid, row, "ETC2_AMT");
    setFixedValues(e);
    // The discount method entered for the row (it is required) is what the row keeps.
    e.dcCalcuCode = value("DC_CALCU_CODE");
    e.useYn = comboCode(value("USE_YN"));
    return e;
}

NamedValues TfrmJBI210::GridRowValues(int row) const { return entryOfRow(row).callValues(); }

// The room and telephone charges are rows of their fixed codes ("U"). A new other charge gets its
// code from the procedure ("I": the next free serial of its prefix among the hotel outlets,
// under a lock); further rows of the same new menu take that code ("U").
void TfrmJBI210::AddNewRowCalls(InputSave& save) {
    // Holds row numbers, used as call numbers. That works only because each pass of the loop adds
    // exactly one call, in row order; a row that added none or two would shift the numbers the
    // hooks compare.
    QHash<QString, int> firstCallOfMenu;  // new menu -> the call that asks for its code
    // Both hooks need these maps when the calls are made, after this method has returned. Shared
    // pointers keep them alive and let the second hook write codes that the first one reads.
    auto followerOf = std::make_shared<QHash<int, int>>();  // call -> the call whose code it takes
    auto codes = std::make_shared<QHash<int, QString>>();    // call -> the code it was given
    for (int row = 0; row < rgr_Grid->rowCount(); ++row) {
        MenuEntry entry = entryOfRow(row);
        const QString menu = newMenuOfRow(row);
        if (menu.isEmpty()) {  // a charge of a fixed code, stored already or not
            save.addCall(QStringLiteral("U"), UpdateCallValues(entry, rowUpdate()));
            continue;
        }
        const auto first = firstCallOfMenu.constFind(menu);
        if (first == firstCallOfMenu.constEnd()) {
            firstCallOfMenu.insert(menu, row);
            // Only the prefix of the proposal is passed on, so the serial shown on the panel may
            // differ from the one stored, for instance when someone else has saved a menu in the
            // meantime.
            entry.key.menuCode = MenuCode::request(MenuCode::rooms(entry.key.menuCode.left(2)));
            save.addCall(QStringLiteral("I"), entry.callValues());
        } else {
            // Example: row 0 is a room charge, rows 1 and 2 are two prices of one new menu. Row 0
            // becomes U, row 1 becomes I, and row 2 becomes U with the note that call 2 follows
            // call 1.
            followerOf->insert(row, first.value());
            save.addCall(QStringLiteral("U"), entry.callValues());
        }
    }
    // The first hook changes a call's parameters, the second reads the code back from one. In the
    // example above, the code returned by call 1 is recorded under 1 and then put into PMENU_CODE
    // of call 2. This depends on the calls being made in the order they were added, which holds
    // here because a follower always stands after its first row.
    save.setCallHooks(
        [followerOf, codes](int index, StoredProc& proc) {
            if (followerOf->contains(index)) proc.setParam(QStringLiteral("PMENU_CODE"), codes->value(followerOf->value(index)));
        },
        [codes](int index, StoredProc& proc) { codes->insert(index, proc.param(QStringLiteral("PMENU_CODE")).toString()); });
}

// ------------------------------------------------------------------ keys

void TfrmJBI210::EntryKeyDown(QWidget* field, int& key) {
    // The refusals apply to Enter alone and come before the base handler, so that it does not act
    // on the key while the field is still incomplete. The cast is valid because both fields named
    // in the condition are line edits.
    if (!isEnter(key)) return;
    if (field == cmb_menu_gubun) refuseNoChoice(cmb_menu_gubun);
    if (field == edt_menu_name || field == edt_menu_short_name) refuseEmpty(static_cast<QLineEdit*>(field));
    MenuEntryScreen::EntryKeyDown(field, key);
}

// ------------------------------------------------------------------ the dialogs

// The batch prices rows the list may show: after it has saved, the list is searched again, as
// after a save of the screen's own, so that a row picked next shows and saves what is stored.
void TfrmJBI210::bbtCopyClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtCopy);
    // The dialog has this screen as its Qt parent and is also owned by the pointer. Being
    // destroyed here takes it out of the parent's children, so it is deleted once, also when an
    // exception leaves the method, and does not pile up with repeated use.
    const std::unique_ptr<TfrmJBI211> dialog(new TfrmJBI211(this));
    dialog->ensureCreated();
    Modal::exec(dialog.get());
    // hasSaved is asked after the dialog has closed but while the object still exists. During the
    // entry of new rows the list is not searched again, so the batch being typed is left as it is.
    if (dialog->hasSaved() && entryMode() == EntryMode::Query) SearchAgain(this);
}

void TfrmJBI210::bbtDetailSearchClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtDetailSearch);
    // Owned in the same way as the batch dialog. No new search follows, as nothing is read back
    // from this dialog after it closes.
    const std::unique_ptr<TfrmJZH013> dialog(new TfrmJZH013(this));
    dialog->ensureCreated();
    Modal::exec(dialog.get());
}
