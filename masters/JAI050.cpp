/*
 * Keeps the menu buttons of an outlet's POS screen, table JB030DT, each known by outlet, group and
 * button number. The entry is filled in that order, because each step proposes the next: a group
 * found gives a free button number, and a menu found copies that number to the display order. The
 * look-ups work through shared state: helpOutletCode is set before the call and helpFound is read
 * right after it. The help buttons run the same handlers as the keys, with F1 as the key.
 */
#include "masters/JAI050.h"
#include "framework/session/Session.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Numbering.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

KAVO_REGISTER_SCREEN(TfrmJAI050)

namespace {

// The buttons of the outlets the user may see, but hotel and golf outlets, whose menu is in use.
// A menu has a row per price; the button is listed once with the menu's name.
QString listSql() {
    // One fragment serves both the name subquery and the EXISTS test, so the row that lets a
    // button into the list is also one that can name it. Change the condition here and both
    // follow.
    const QString menuInUse = QStringLiteral(
        "FROM JB010MS D WHERE D.UPJANG_CODE = A.UPJANG_CODE AND D.MENU_CODE = A.MENU_CODE AND D.USE_YN = 'Y'");
    // MAX reduces the price rows of a menu to one value; a menu with two prices would otherwise
    // make the subquery return two rows, which is an error in a SELECT list. Team codes 10 and 20
    // are left out even if the user has them. Within a group the rows follow the menu code and
    // then the button number, not the display order.
    return QStringLiteral(
               "SELECT A.UPJANG_CODE, C.UPJANG_NAME, %1 AS MENU_GROUP_NO, B.MENU_GROUP_NAME, %2 AS MENU_NO, A.MENU_CODE,"
               " (SELECT MAX(D.MENU_NAME) %4) AS MENU_NAME, %3 AS DISPLAY_SEQ, A.U_DATE, A.U_EMP_NO,"
               " (SELECT E.EMP_NAME FROM ZA010MS E WHERE E.EMP_NO = A.U_EMP_NO) AS U_EMP_NAME"
               " FROM JB030DT A JOIN JB030MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.MENU_GROUP_NO = A.MENU_GROUP_NO"
               " JOIN JA010MS C ON C.UPJANG_CODE = A.UPJANG_CODE"
               " WHERE C.UPJANG_TYPE IN (SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J'"
               " AND TEAM_CODE <> '10' AND TEAM_CODE <> '20')"
               " AND EXISTS (SELECT 1 %4)"
               " AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
               " AND (:MENU_GROUP_NO IS NULL OR A.MENU_GROUP_NO = :MENU_GROUP_NO)"
               " ORDER BY A.UPJANG_CODE, C.UPJANG_NAME, A.MENU_GROUP_NO, A.MENU_CODE, A.MENU_NO")
        .arg(zeroFilledSql(QStringLiteral("A.MENU_GROUP_NO"), 3), zeroFilledSql(QStringLiteral("A.MENU_NO"), 3),
             zeroFilledSql(QStringLiteral("A.DISPLAY_SEQ"), 3), menuInUse);
}

constexpr int kNumberWidth = 60;

}  // namespace

TfrmJAI050::TfrmJAI050(QWidget* parent) : PosRecordScreen(parent, QStringLiteral("frmJAI050")) {
    setWindowTitle(QStringLiteral("POS 메뉴 등록"));
    setOutletVariant(QStringLiteral("2"));

    // assignTo stores the new widgets in the members. It has to come before setSearchOutletNext,
    // addLookupField and onClick, which use these pointers; the header gives them no initial
    // value.
    addSearchLookup(panSearch, QStringLiteral("메뉴분류번호"), QStringLiteral("edt_search_menu_group_no"), 3,
                    QStringLiteral("bbt_help_search_menu_group_no"), QStringLiteral("lbl_search_menu_group_name"), true)
        .assignTo(edt_search_menu_group_no, bbt_help_search_menu_group_no, lbl_search_menu_group_name);
    setSearchOutletNext(edt_search_menu_group_no);

    FormRows& rows = entryRows();
    rows.code(QStringLiteral("* 메뉴분류번호"), QStringLiteral("edt_menu_group_no"), 3, QStringLiteral("BitBtn1"),
              QStringLiteral("lbl_menu_group_name"), true, kNameLabelWidth)
        .assignTo(edt_menu_group_no, BitBtn1, lbl_menu_group_name);
    edt_menu_no = makeEdit(panViewInfo, QStringLiteral("edt_menu_no"), 3, true);
    edt_menu_no->setFixedWidth(kNumberWidth);
    rows.line(QStringLiteral("* 메뉴번호"), {edt_menu_no});
    rows.code(QStringLiteral("* 메뉴코드"), QStringLiteral("edt_menu_code"), 13, QStringLiteral("bbt_help_menu_code"),
              QStringLiteral("lbl_menu_name"), true, kNameLabelWidth)
        .assignTo(edt_menu_code, bbt_help_menu_code, lbl_menu_name);
    edt_display_seq = makeEdit(panViewInfo, QStringLiteral("edt_display_seq"), 3, true);
    edt_display_seq->setFixedWidth(kNumberWidth);
    rows.line(QStringLiteral("* 표시순서"), {edt_display_seq});

    // The names must match the column names of listSql, and ShowRecordInEntry reads the cells by
    // the same names.
    addListColumn("UPJANG_CODE", "영업장코드", 75, Qt::AlignHCenter);
    addListColumn("UPJANG_NAME", "영업장명", 140);
    addListColumn("MENU_GROUP_NO", "메뉴분류번호", 85, Qt::AlignHCenter);
    addListColumn("MENU_GROUP_NAME", "메뉴분류명", 130);
    addListColumn("MENU_NO", "메뉴번호", 65, Qt::AlignHCenter);
    addListColumn("MENU_CODE", "메뉴코드", 90, Qt::AlignHCenter);
    addListColumn("MENU_NAME", "메뉴명", 170);
    addListColumn("DISPLAY_SEQ", "표시순서", 65, Qt::AlignHCenter);
    addListColumn("U_DATE", "최종 수정일", 140);
    addListColumn("U_EMP_NO", nullptr, 0);
    addListColumn("U_EMP_NAME", "최종 수정자", 90);

    // The lambdas call virtual methods, so an override in a derived screen takes effect without
    // registering again. The key goes by reference, which lets a handler change it for the caller.
    addLookupField(edt_search_menu_group_no, [this](int& key) { edt_search_menu_group_noKeyDown(key); });
    addLookupField(edt_menu_group_no, [this](int& key) { edt_menu_group_noKeyDown(key); });
    addLookupField(edt_menu_code, [this](int& key) { edt_menu_codeKeyDown(key); });
    onClick(bbt_help_search_menu_group_no, [this] { bbt_help_search_menu_group_noClick(bbt_help_search_menu_group_no); });
    onClick(BitBtn1, [this] { BitBtn1Click(BitBtn1); });
    onClick(bbt_help_menu_code, [this] { bbt_help_menu_codeClick(bbt_help_menu_code); });

    dbxstdProc.setProcName(QStringLiteral("PR_JAI050_01"));
}

void TfrmJAI050::SetSearchParams() {
    qryGrid.setSql(listSql());
    qryGrid.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
    const QString group = edt_search_menu_group_no->text().trimmed();
    // An empty field becomes a null of integer type, which makes the IS NULL test true and lists
    // the groups of all numbers; 012 is sent as the number 12.
    qryGrid.setParam(QStringLiteral("MENU_GROUP_NO"),
                     group.isEmpty() ? QVariant(QMetaType::fromType<qint64>()) : QVariant(group.toLongLong()));
    // Binds the user whose team codes limit the outlets in listSql.
    qryGrid.setParam(QStringLiteral("EMP_NO"), userId);
}

// Codes and names both come from the list row, with no look-up run, so the panel shows the record
// as it was when the list was read.
void TfrmJAI050::ShowRecordInEntry(int row) {
    auto value = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    edt_upjang_code->setText(value("UPJANG_CODE"));
    lbl_upjang_name->setText(value("UPJANG_NAME"));
    edt_menu_group_no->setText(value("MENU_GROUP_NO"));
    lbl_menu_group_name->setText(value("MENU_GROUP_NAME"));
    edt_menu_no->setText(value("MENU_NO"));
    edt_menu_code->setText(value("MENU_CODE"));
    lbl_menu_name->setText(value("MENU_NAME"));
    edt_display_seq->setText(value("DISPLAY_SEQ"));
}

void TfrmJAI050::ClearEntryFields() {
    for (QLineEdit* edit : {edt_upjang_code, edt_menu_group_no, edt_menu_no, edt_menu_code, edt_display_seq}) edit->clear();
    for (QLabel* label : {lbl_upjang_name, lbl_menu_group_name, lbl_menu_name}) label->clear();
}

// Only empty fields are checked here. Whether the numbers are whole is left to wholeNumber when
// the parameters are built.
void TfrmJAI050::CheckEntry() {
    requireEntry(edt_upjang_code->text(), fieldLabel(QStringLiteral("영업장 코드")), edt_upjang_code);
    requireEntry(edt_menu_group_no->text(), fieldLabel(QStringLiteral("메뉴 분류 번호")), edt_menu_group_no);
    requireEntry(edt_menu_no->text(), fieldLabel(QStringLiteral("메뉴번호")), edt_menu_no);
    requireEntry(edt_menu_code->text(), fieldLabel(QStringLiteral("메뉴코드")), edt_menu_code);
    requireEntry(edt_display_seq->text(), fieldLabel(QStringLiteral("표시순서")), edt_display_seq);
}

NamedValues TfrmJAI050::EntryValues() const {
    // Starts from the key and puts the real menu code and display order where EntryKeyValues has
    // nulls. Group 003, button 012 and order 005 are sent as the numbers 3, 12 and 5.
    NamedValues values = EntryKeyValues();
    values.insert(QStringLiteral("PMENU_CODE"), edt_menu_code->text().trimmed());
    values.insert(QStringLiteral("PDISPLAY_SEQ"), wholeNumber(edt_display_seq, QStringLiteral("표시순서")));
    return values;
}

NamedValues TfrmJAI050::EntryKeyValues() const {
    // Names the same five parameters as a save does, so both calls fit one procedure. The unused
    // order is a null of integer type, to match the number sent in a save.
    return {{QStringLiteral("PUPJANG_CODE"), edt_upjang_code->text().trimmed()},
            {QStringLiteral("PMENU_GROUP_NO"), wholeNumber(edt_menu_group_no, QStringLiteral("메뉴 분류 번호"))},
            {QStringLiteral("PMENU_NO"), wholeNumber(edt_menu_no, QStringLiteral("메뉴번호"))},
            {QStringLiteral("PMENU_CODE"), QString()},
            {QStringLiteral("PDISPLAY_SEQ"), QVariant(QMetaType::fromType<qint64>())}};
}

// No number can be proposed yet, as button numbers run within a group; that waits for
// edt_menu_group_noKeyDown.
void TfrmJAI050::OutletFound() { edt_menu_group_no->setFocus(Qt::OtherFocusReason); }

void TfrmJAI050::EntryKeyDown(QWidget* field, int& key) {
    // Handles just the two plain fields. Group and menu code have key handlers of their own,
    // registered in the constructor, and their keys pass through here unchanged.
    if (!isEnter(key)) return;
    if (field == edt_menu_no) {
        refuseEmpty(edt_menu_no, QStringLiteral("필수 입력 항목입니다."));
        key = 0;
        focusNextPrevChild(true);
    } else if (field == edt_display_seq) {
        refuseEmpty(edt_display_seq, QStringLiteral("표시 순번을 입력 하십시오."));
        key = 0;
        bbtSave->setFocus(Qt::OtherFocusReason);
    }
}

// ------------------------------------------------------------------ look-ups

void TfrmJAI050::groupLookUp(QLineEdit* edit, QLabel* label, const QString& outlet, int& key) {
    // Set on every call because the search field and the entry field share this variable and may
    // stand on different outlets.
    helpOutletCode = outlet;
    LookUpCode(key, QStringLiteral("7"), QStringLiteral("MENU_GROUP_NO"), QStringLiteral("JB030MS"), QStringLiteral("MENU_GROUP_NAME"),
               edit, label);
}

void TfrmJAI050::edt_search_menu_group_noKeyDown(int& key) {
    groupLookUp(edt_search_menu_group_no, lbl_search_menu_group_name, edt_search_upjang_code->text().trimmed(), key);
    FocusEditIfFound(bbtSearch);
}

void TfrmJAI050::bbt_help_search_menu_group_noClick(QObject*) {
    // The handler takes the key by reference, so it needs a variable and not the constant. It then
    // runs as if F1 had been pressed in the field.
    helpKey = kHelpKeyF1;
    edt_search_menu_group_noKeyDown(helpKey);
}

// A group found proposes the next button number of the group.
void TfrmJAI050::edt_menu_group_noKeyDown(int& key) {
    groupLookUp(edt_menu_group_no, lbl_menu_group_name, edt_upjang_code->text().trimmed(), key);
    // Without a hit the button number already in the panel stays as it is.
    if (!helpFound) return;
    // The group is read from the field only now, after the look-up, which may have changed it.
    // Outlet and group together define the series of numbers.
    edt_menu_no->setText(NextNumber(QStringLiteral("MENU_NO"), edt_upjang_code->text().trimmed(),
                                    edt_menu_group_no->text().trimmed(), QStringLiteral("6")));
    edt_menu_no->setFocus(Qt::OtherFocusReason);
}

void TfrmJAI050::BitBtn1Click(QObject*) {
    helpKey = kHelpKeyF1;
    edt_menu_group_noKeyDown(helpKey);
}

// The menus of the entry's outlet; a menu found proposes the button number as display order.
void TfrmJAI050::edt_menu_codeKeyDown(int& key) {
    helpOutletCode = edt_upjang_code->text().trimmed();
    QString result;
    OpenCodeHelp(key, QStringLiteral("8"), QStringLiteral("99"), result, edt_menu_code->text(), edt_menu_code->text(),
                 QStringLiteral("JB010MS"), QStringLiteral("MENU_NAME"), lbl_menu_name->text());
    // ApplyHelpResult is given the label and not the result text, so the result must be in the
    // label before the call.
    lbl_menu_name->setText(result);
    ApplyHelpResult(edt_menu_code, lbl_menu_name);
    if (!helpFound) return;
    // Replaces any order already entered: button 012 proposes place 012. If the button number is
    // changed afterwards, the order does not follow until a menu is found again.
    edt_display_seq->setText(edt_menu_no->text());
    edt_display_seq->setFocus(Qt::OtherFocusReason);
}

void TfrmJAI050::bbt_help_menu_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_menu_codeKeyDown(helpKey);
}
