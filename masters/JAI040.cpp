/*
 * Keeps the menu groups of an outlet, table JB030MS, with a search list and an entry panel on top
 * of PosRecordScreen. The constructor adds the three fields of its own, the list columns and the
 * procedure name; the overrides then carry a record from list row to panel and from panel to
 * procedure parameters. List and panel are tied by the column names of the SELECT, the panel and
 * PR_JAI040_01 by the parameter names.
 */
#include "masters/JAI040.h"
#include "framework/session/Session.h"
#include "framework/InputSave.h"
#include "framework/Numbering.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

KAVO_REGISTER_SCREEN(TfrmJAI040)

namespace {

// The menu groups of the outlets in use, whatever the user's team codes.
QString listSql() {
    // A null UPJANG_CODE switches the outlet filter off. The outlet is an inner join, so a group
    // without its JA010MS row is not listed, while the editor's name is a subquery and just stays
    // null when the employee is not found. Sorting uses the stored number, not the formatted
    // column of the same name.
    return QStringLiteral(
               "SELECT A.UPJANG_CODE, B.UPJANG_NAME, %1 AS MENU_GROUP_NO, A.MENU_GROUP_NAME, %2 AS DISPLAY_SEQ,"
               " A.U_DATE, A.U_EMP_NO, (SELECT E.EMP_NAME FROM ZA010MS E WHERE E.EMP_NO = A.U_EMP_NO) AS U_EMP_NAME"
               " FROM JB030MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
               " WHERE B.USE_YN = 'Y' AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
               " ORDER BY A.UPJANG_CODE, A.MENU_GROUP_NO")
        .arg(zeroFilledSql(QStringLiteral("A.MENU_GROUP_NO"), 3), zeroFilledSql(QStringLiteral("A.DISPLAY_SEQ"), 3));
}

constexpr int kNumberWidth = 60;

}  // namespace

TfrmJAI040::TfrmJAI040(QWidget* parent) : PosRecordScreen(parent, QStringLiteral("frmJAI040")) {
    setWindowTitle(QStringLiteral("POS 메뉴분류 등록"));
    FormRows& rows = entryRows();
    edt_menu_group_no = makeEdit(panViewInfo, QStringLiteral("edt_menu_group_no"), 3);
    edt_menu_group_no->setFixedWidth(kNumberWidth);
    rows.line(QStringLiteral("* 메뉴분류번호"), {edt_menu_group_no});
    edt_menu_group_name = makeEdit(panViewInfo, QStringLiteral("edt_menu_group_name"), 50);
    edt_menu_group_name->setMinimumWidth(240);
    rows.line(QStringLiteral("  메뉴분류명"), {edt_menu_group_name});
    edt_display_seq = makeEdit(panViewInfo, QStringLiteral("edt_display_seq"), 3);
    edt_display_seq->setFixedWidth(kNumberWidth);
    rows.line(QStringLiteral("* 표시순서"), {edt_display_seq});

    addListColumn("UPJANG_CODE", "영업장 코드", 80, Qt::AlignHCenter);
    addListColumn("UPJANG_NAME", "영업장 명", 150);
    addListColumn("MENU_GROUP_NO", "메뉴 분류 번호", 90, Qt::AlignHCenter);
    addListColumn("MENU_GROUP_NAME", "메뉴 분류명", 180);
    addListColumn("DISPLAY_SEQ", "표시순서", 70, Qt::AlignHCenter);
    addListColumn("U_DATE", "최종 수정일", 140);
    // Without caption and with width 0: the employee number travels with the row, the user reads
    // the name in the next column.
    addListColumn("U_EMP_NO", nullptr, 0);
    addListColumn("U_EMP_NAME", "최종 수정자", 90);

    dbxstdProc.setProcName(QStringLiteral("PR_JAI040_01"));
}

void TfrmJAI040::SetSearchParams() {
    // The statement comes first, then its parameter. A placeholder added to listSql needs a
    // setParam here too.
    qryGrid.setSql(listSql());
    qryGrid.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
}

void TfrmJAI040::ShowRecordInEntry(int row) {
    auto value = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    edt_upjang_code->setText(value("UPJANG_CODE"));
    lbl_upjang_name->setText(value("UPJANG_NAME"));
    edt_menu_group_no->setText(value("MENU_GROUP_NO"));
    edt_menu_group_name->setText(value("MENU_GROUP_NAME"));
    edt_display_seq->setText(value("DISPLAY_SEQ"));
}

void TfrmJAI040::ClearEntryFields() {
    for (QLineEdit* edit : {edt_upjang_code, edt_menu_group_no, edt_menu_group_name, edt_display_seq}) edit->clear();
    lbl_upjang_name->clear();
}

// Empty fields are reported before badly formed numbers. The results of wholeNumber are dropped,
// the calls are made for the check alone. The group name may stay empty.
void TfrmJAI040::CheckEntry() {
    requireEntry(edt_upjang_code->text(), fieldLabel(QStringLiteral("영업장 코드")), edt_upjang_code);
    requireEntry(edt_menu_group_no->text(), fieldLabel(QStringLiteral("메뉴 분류 번호")), edt_menu_group_no);
    requireEntry(edt_display_seq->text(), fieldLabel(QStringLiteral("표시순서")), edt_display_seq);
    wholeNumber(edt_menu_group_no, QStringLiteral("메뉴 분류 번호"));
    wholeNumber(edt_display_seq, QStringLiteral("표시순서"));
}

NamedValues TfrmJAI040::EntryValues() const {
    // The group number is sent as typed, without outer blanks, but the display order passes
    // through a number: 007 in both fields gives "007" for the group and "7" for the order.
    return {{QStringLiteral("PUPJANG_CODE"), edt_upjang_code->text().trimmed()},
            {QStringLiteral("PMENU_GROUP_NO"), edt_menu_group_no->text().trimmed()},
            {QStringLiteral("PMENU_GROUP_NAME"), edt_menu_group_name->text()},
            {QStringLiteral("PDISPLAY_SEQ"), QString::number(wholeNumber(edt_display_seq, QStringLiteral("표시순서")))}};
}

NamedValues TfrmJAI040::EntryKeyValues() const {
    // The key is sent as text, so the number check has to be made separately here. Name and order
    // keep their places in the parameter list as null strings.
    wholeNumber(edt_menu_group_no, QStringLiteral("메뉴 분류 번호"));
    return {{QStringLiteral("PUPJANG_CODE"), edt_upjang_code->text().trimmed()},
            {QStringLiteral("PMENU_GROUP_NO"), edt_menu_group_no->text().trimmed()},
            {QStringLiteral("PMENU_GROUP_NAME"), QString()},
            {QStringLiteral("PDISPLAY_SEQ"), QString()}};
}

// The next group number of the outlet is proposed.
void TfrmJAI040::OutletFound() {
    // Group numbers run per outlet, so the third argument, where TfrmJAI050 passes a group, stays
    // empty. The focus then rests on the proposal, which can be overtyped.
    edt_menu_group_no->setText(NextNumber(QStringLiteral("MENU_GROUP_NO"), edt_upjang_code->text().trimmed(), {}, QStringLiteral("5")));
    edt_menu_group_no->setFocus(Qt::OtherFocusReason);
}

void TfrmJAI040::EntryKeyDown(QWidget* field, int& key) {
    if (!isEnter(key)) return;
    if (field == edt_menu_group_no) {
        refuseEmpty(edt_menu_group_no, QStringLiteral("필수 입력 항목입니다."));
    } else if (field == edt_menu_group_name) {
        // Enter in the name field copies the group number to the display order, replacing what
        // stood there: group 005 proposes place 005.
        edt_display_seq->setText(edt_menu_group_no->text());
    } else if (field == edt_display_seq) {
        refuseEmpty(edt_display_seq, QStringLiteral("표시 순번을 입력 하십시오."));
        key = 0;
        bbtSave->setFocus(Qt::OtherFocusReason);
        // Returns before the shared step below, which would move the focus on from the save
        // button.
        return;
    } else {
        return;
    }
    key = 0;
    focusNextPrevChild(true);
}
