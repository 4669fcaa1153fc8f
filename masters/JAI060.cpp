/*
 * Keeps the payment methods an outlet offers on its POS and their order, table JA030MS. A record
 * is known by outlet and payment code, both chosen and not numbered, which is why saving works
 * differently from the other POS menu screens. The outlet leads to the payment code, a code found
 * proposes the display order, and Enter there leads to the save button.
 */
#include "masters/JAI060.h"
#include "framework/session/Session.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Numbering.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

KAVO_REGISTER_SCREEN(TfrmJAI060)

namespace {

// The payment methods of the outlets in use the user may see, but hotel and golf outlets.
QString listSql() {
    // Payment names come from the code table under head Z0016, the same head the look-up uses, so
    // list and entry show the same name for a code. An unknown code still lists, with a null name.
    // Both the user's team codes and USE_YN limit the outlets. The sort takes the stored order
    // first and the payment code where two methods share a place.
    return QStringLiteral(
               "SELECT A.UPJANG_CODE, B.UPJANG_NAME, A.PAY_CODE,"
               " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0016' AND Z.DETAIL = A.PAY_CODE) AS PAY_NAME,"
               " %1 AS DISPLAY_SEQ, A.U_DATE, A.U_EMP_NO,"
               " (SELECT E.EMP_NAME FROM ZA010MS E WHERE E.EMP_NO = A.U_EMP_NO) AS U_EMP_NAME"
               " FROM JA030MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
               " WHERE B.UPJANG_TYPE IN (SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J'"
               " AND TEAM_CODE <> '10' AND TEAM_CODE <> '20')"
               " AND B.USE_YN = 'Y' AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
               " ORDER BY A.UPJANG_CODE, A.DISPLAY_SEQ, A.PAY_CODE")
        .arg(zeroFilledSql(QStringLiteral("A.DISPLAY_SEQ"), 2));
}

}  // namespace

TfrmJAI060::TfrmJAI060(QWidget* parent) : PosRecordScreen(parent, QStringLiteral("frmJAI060")) {
    setWindowTitle(QStringLiteral("POS별 결재수단 등록"));
    FormRows& rows = entryRows();
    rows.code(QStringLiteral("* 결제구분"), QStringLiteral("edt_pay_code"), 3, QStringLiteral("bbt_help_pay_code"),
              QStringLiteral("lbl_pay_name"), true, kNameLabelWidth)
        .assignTo(edt_pay_code, bbt_help_pay_code, lbl_pay_name);
    edt_display_seq = makeEdit(panViewInfo, QStringLiteral("edt_display_seq"), 2, true);
    edt_display_seq->setFixedWidth(60);
    rows.line(QStringLiteral("* 표시순서"), {edt_display_seq});

    addListColumn("UPJANG_CODE", "영업장코드", 80, Qt::AlignHCenter);
    addListColumn("UPJANG_NAME", "영업장명", 150);
    // Hidden by width 0 but needed: ShowRecordInEntry takes the code from this cell, as the
    // visible column holds just the name.
    addListColumn("PAY_CODE", nullptr, 0);
    addListColumn("PAY_NAME", "결제구분", 130);
    addListColumn("DISPLAY_SEQ", "표시순서", 70, Qt::AlignHCenter);
    addListColumn("U_DATE", "최종 수정일", 140);
    addListColumn("U_EMP_NO", nullptr, 0);
    addListColumn("U_EMP_NAME", "최종 수정자", 90);

    addLookupField(edt_pay_code, [this](int& key) { edt_pay_codeKeyDown(key); });
    onClick(bbt_help_pay_code, [this] { bbt_help_pay_codeClick(bbt_help_pay_code); });
    dbxstdProc.setProcName(QStringLiteral("PR_JAI060_01"));
    // The key is the outlet and the method chosen, no proposed number: a new record is stored
    // over the outlet's record of that method.
    setNewRecordsInsertOnly(false);
}

void TfrmJAI060::SetSearchParams() {
    qryGrid.setSql(listSql());
    qryGrid.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
    // The user's number selects the team codes, and through them the outlets listed.
    qryGrid.setParam(QStringLiteral("EMP_NO"), userId);
}

void TfrmJAI060::ShowRecordInEntry(int row) {
    auto value = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    edt_upjang_code->setText(value("UPJANG_CODE"));
    lbl_upjang_name->setText(value("UPJANG_NAME"));
    edt_pay_code->setText(value("PAY_CODE"));
    lbl_pay_name->setText(value("PAY_NAME"));
    edt_display_seq->setText(value("DISPLAY_SEQ"));
}

void TfrmJAI060::ClearEntryFields() {
    for (QLineEdit* edit : {edt_upjang_code, edt_pay_code, edt_display_seq}) edit->clear();
    for (QLabel* label : {lbl_upjang_name, lbl_pay_name}) label->clear();
}

// The code must be filled, but it is not compared with the code table here. The order is tested as
// a number later, in EntryValues.
void TfrmJAI060::CheckEntry() {
    requireEntry(edt_upjang_code->text(), fieldLabel(QStringLiteral("영업장 코드")), edt_upjang_code);
    requireEntry(edt_pay_code->text(), fieldLabel(QStringLiteral("결제구분")), edt_pay_code);
    requireEntry(edt_display_seq->text(), fieldLabel(QStringLiteral("표시순서")), edt_display_seq);
}

NamedValues TfrmJAI060::EntryValues() const {
    // The key values come first, then the order replaces the null held under its name; 05 is sent
    // as the number 5.
    NamedValues values = EntryKeyValues();
    values.insert(QStringLiteral("PDISPLAY_SEQ"), wholeNumber(edt_display_seq, QStringLiteral("표시순서")));
    return values;
}

NamedValues TfrmJAI060::EntryKeyValues() const {
    // Outlet and payment code identify the record. The order is present as an integer null, so the
    // procedure gets the same parameter names as in a save.
    return {{QStringLiteral("PUPJANG_CODE"), edt_upjang_code->text().trimmed()},
            {QStringLiteral("PPAY_CODE"), edt_pay_code->text().trimmed()},
            {QStringLiteral("PDISPLAY_SEQ"), QVariant(QMetaType::fromType<qint64>())}};
}

void TfrmJAI060::OutletFound() { edt_pay_code->setFocus(Qt::OtherFocusReason); }

void TfrmJAI060::EntryKeyDown(QWidget* field, int& key) {
    // The payment code is left to its look-up handler, so the display order is the one field
    // treated here.
    if (!isEnter(key) || field != edt_display_seq) return;
    refuseEmpty(edt_display_seq, QStringLiteral("표시 순번을 입력 하십시오."));
    key = 0;
    bbtSave->setFocus(Qt::OtherFocusReason);
}

// The payment codes the POS may offer; one found proposes the next display order of the outlet.
void TfrmJAI060::edt_pay_codeKeyDown(int& key) {
    // Reads the code and writes the name through the two widgets passed; helpFound tells the
    // outcome and is valid for this call only until the next look-up.
    LookUpCode(key, QStringLiteral("6"), QStringLiteral("Z0016"), QStringLiteral("ZX010MS"), QStringLiteral("DETAIL_NAME"),
               edt_pay_code, lbl_pay_name);
    if (!helpFound) return;
    // The series runs per outlet, so no group is passed. The proposal replaces an order already
    // shown, also when the code of a listed record is looked up again.
    edt_display_seq->setText(NextNumber(QStringLiteral("DISPLAY_SEQ"), edt_upjang_code->text().trimmed(), {}, QStringLiteral("7")));
    edt_display_seq->setFocus(Qt::OtherFocusReason);
}

void TfrmJAI060::bbt_help_pay_codeClick(QObject*) {
    // Goes through the shared variable since the handler wants a reference, and opens the same
    // path as F1 in the field, including the proposed order.
    helpKey = kHelpKeyF1;
    edt_pay_codeKeyDown(helpKey);
}
