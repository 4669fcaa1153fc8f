/*
 * Keeps a list of preferential tickets and an entry panel that mirrors the current row. A search
 * loads the tickets into cdsGrid and shows them in rgrGrid; each row change then copies the record
 * with the same index from cdsGrid into the panel, so the two must keep the same order. Save and
 * delete read the panel, not the grid, and send it to one stored procedure with the action "U" or
 * "D". Whether a save means a new ticket is decided by comparing the panel's number with that of
 * the current row.
 */
#include "discounts/JFI010.h"
#include "framework/RecordKey.h"
#include "discounts/JFI020.h"
#include "discounts/ListColumns.h"
#include "discounts/ListRecords.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJFI010)

namespace {

// Every ticket with the names its codes stand for.
const QString kTicketsSql =
    u"SELECT A.DCCOUPON_NO, A.MEMBER_NO, A.GUEST_NAME, A.GUEST_TYPE, G.DETAIL_NAME AS GUEST_TYPE_NAME,"
    " A.DATE_FROM, A.DATE_TO, A.DC_RATE_1, A.DC_RATE_2, A.DC_RATE_3, A.ISSUE_REASON_CODE,"
    " R.DETAIL_NAME AS ISSUE_REASON_NAME, A.REMARKS, A.U_DATE, A.U_EMP_NO, A.REQ_EMP_NO, A.REQ_EMP_NAME,"
    " A.ISSUE_EMP_NO, E.EMP_NAME AS ISSUE_EMP_NAME, A.USE_QTY"
    " FROM JD010MS A"
    " LEFT JOIN ZX010MS G ON G.HEAD = 'Z0006' AND G.DETAIL = A.GUEST_TYPE"
    " LEFT JOIN ZX010MS R ON R.HEAD = 'J1001' AND R.DETAIL = A.ISSUE_REASON_CODE"
    " LEFT JOIN ZA010MS E ON E.EMP_NO = A.ISSUE_EMP_NO"
    " WHERE (:DCCOUPON_NO IS NULL OR A.DCCOUPON_NO = :DCCOUPON_NO)"
    " ORDER BY A.DCCOUPON_NO"_s;

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both count here.
bool isEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// The digits argument limits the length of the input: three for a percentage leaves room for 100,
// six is used for the number of persons.
NumberEdit* numberEdit(QWidget* parent, const QString& name, int digits) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(digits);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(70);
    return edit;
}

// The label's present name is handed in and then replaced by whatever the lookup leaves in result,
// so an empty result empties the label. The key is passed by reference, which lets the caller see
// a change made to it by the lookup.
void lookUpMainMember(int& key, QLineEdit* edit, QLabel* name) {
    QString result;
    OpenCodeHelp(key, u"28"_s, u"99"_s, result, edit->text(), QString(), u"BB010MS"_s, u"MEMBER_NAME"_s, name->text());
    name->setText(result);
}

// Serves both the requester and the issuer; they differ only in the edit and label passed in.
void lookUpEmployee(int& key, QLineEdit* edit, QLabel* name) {
    QString result;
    OpenCodeHelp(key, u"30"_s, u"99"_s, result, edit->text(), QString(), u"ZA010MS"_s, u"EMP_NAME"_s, name->text());
    name->setText(result);
}

}  // namespace

TfrmJFI010::TfrmJFI010(QWidget* parent) : TfrmZZI020(parent, u"frmJFI010"_s) {
    setWindowTitle(u"우대권 등록 및 발급"_s);
    auto* panel = new QFrame(panMain);
    panel->setObjectName(u"panEntry"_s);
    FormRows rows(panel, 90);
    edt_dccoupon_no = makeEdit(panel, u"edt_dccoupon_no"_s, 10);
    // The number is not typed: it arrives with a row of the list, and clearEntry empties it for a
    // new ticket.
    edt_dccoupon_no->setReadOnly(true);
    edt_dccoupon_no->setFixedWidth(100);
    rows.line(u"* 우대권 번호"_s, {edt_dccoupon_no});
    // rows.code builds the edit, its help button and its name label as one line; assignTo then
    // stores the three in the public members the rest of the class uses.
    const LookupField member = rows.code(u"  회 원  구 분"_s, u"edt_member_no"_s, 10, u"bbt_help_member_no"_s,
                                         u"lbl_guest_name"_s, true, kNameLabelWidth);
    member.assignTo(edt_member_no, bbt_help_member_no, lbl_guest_name);
    const LookupField guest = rows.code(u"  우 대  구 분"_s, u"edt_guest_type"_s, 3, u"bbt_help_guest_type"_s,
                                        u"lbl_guest_type_name"_s, true, kNameLabelWidth);
    guest.assignTo(edt_guest_type, bbt_help_guest_type, lbl_guest_type_name);
    med_date_from = new MaskEdit(u"yyyy-mm-dd"_s, panel);
    med_date_from->setObjectName(u"med_date_from"_s);
    med_date_to = new MaskEdit(u"yyyy-mm-dd"_s, panel);
    med_date_to->setObjectName(u"med_date_to"_s);
    for (MaskEdit* date : {med_date_from, med_date_to}) date->setFixedWidth(90);
    rows.line(u"  유 효  기 간"_s, {med_date_from, makeCaption(panel, u"~"_s), med_date_to});
    const LookupField requester = rows.code(u"신   청    자"_s, u"edt_req_emp_no"_s, 8, u"bbt_help_req_emp_no"_s,
                                            u"lbl_req_emp_name"_s, true, kNameLabelWidth);
    requester.assignTo(edt_req_emp_no, bbt_help_req_emp_no, lbl_req_emp_name);
    const LookupField issuer = rows.code(u"발   행    자"_s, u"edt_issue_emp_no"_s, 8, u"bbt_help_issue_emp_no"_s,
                                         u"lbl_issue_emp_name"_s, true, kNameLabelWidth);
    issuer.assignTo(edt_issue_emp_no, bbt_help_issue_emp_no, lbl_issue_emp_name);
    edt_use_qty = numberEdit(panel, u"edt_use_qty"_s, 6);
    rows.line(u"사 용  인 원"_s, {edt_use_qty, makeCaption(panel, u"명"_s)});
    edt_dc_rate_1 = numberEdit(panel, u"edt_dc_rate_1"_s, 3);
    edt_dc_rate_2 = numberEdit(panel, u"edt_dc_rate_2"_s, 3);
    edt_dc_rate_3 = numberEdit(panel, u"edt_dc_rate_3"_s, 3);
    rows.line(u"F / B  업 장"_s, {edt_dc_rate_1, makeCaption(panel, u"%"_s)});
    rows.line(u"부 대  업 장"_s, {edt_dc_rate_2, makeCaption(panel, u"%"_s)});
    rows.line(u"스포츠 업장"_s, {edt_dc_rate_3, makeCaption(panel, u"%"_s)});
    const LookupField reason = rows.code(u"발 행  사 유"_s, u"edt_issue_reason_code"_s, 2,
                                         u"bbt_help_issue_reason_code"_s, u"lbl_issue_reason_name"_s, true,
                                         kNameLabelWidth);
    reason.assignTo(edt_issue_reason_code, bbt_help_issue_reason_code, lbl_issue_reason_name);
    edt_remarks = rows.edit(u"비          고"_s, u"edt_remarks"_s, 50);
    // Index 0 puts the entry panel ahead of what the base already placed in panMain. The cast is
    // unchecked, so the base must give panMain a box layout.
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, panel);

    // The last argument of each call is the entry field that follows on the panel, for example
    // edt_use_qty after the issuer. A field inserted after one of these codes needs the matching
    // call changed too.
    m_codes.add(member, lookUpMainMember, edt_guest_type);
    m_codes.addCode(guest, u"21"_s, u"Z0006"_s, med_date_from);
    m_codes.add(requester, lookUpEmployee, edt_issue_emp_no);
    m_codes.add(issuer, lookUpEmployee, edt_use_qty);
    m_codes.addCode(reason, u"31"_s, u"J1001"_s, edt_remarks);

    // The ticket number must stay in column 0, where FormCreate puts the footer count. The panel
    // is filled from cdsGrid by field name, so the order of the other columns does not matter to
    // it.
    addListColumns(rgrGrid,
                   {{"DCCOUPON_NO", "우대권", 85},         {"MEMBER_NO", "회원구분코드", 85},
                    {"GUEST_NAME", "회원구분 명", 110},    {"GUEST_TYPE", "우대구분코드", 0},
                    {"GUEST_TYPE_NAME", "우대구분", 90},   {"DATE_FROM", "유효기간(F)", 80},
                    {"DATE_TO", "유효기간(T)", 80},        {"DC_RATE_1", "F/B", 40},
                    {"DC_RATE_2", "부대", 40},             {"DC_RATE_3", "스포츠", 45},
                    {"ISSUE_REASON_CODE", "발행사유코드", 0}, {"ISSUE_REASON_NAME", "발행사유", 90},
                    {"REMARKS", "비     고", 200},         {"U_DATE", "최종 수정일", 130},
                    {"U_EMP_NO", "최종 수정자", 80},       {"REQ_EMP_NO", "신청자", 0},
                    {"REQ_EMP_NAME", "신청자명", 0},       {"ISSUE_EMP_NO", "발행자", 0},
                    {"ISSUE_EMP_NAME", "발행자명", 0},     {"USE_QTY", "사용인원", 0}}, false);

    bbtDcRate = makeButton(u"bbtDcRate"_s, u"할인율 등록(F7)"_s, panButtons);
    bbtDcRate->setFixedWidth(110);
    addBarButton(bbtDcRate);
    // The returned action is also put into the grid's popup menu, so button, F7 and menu all end
    // in bbtDcRateClick.
    QAction* dcRate = onClickOrHotkey(bbtDcRate, popHotkey, u"popHotkeyDcRate"_s, u"할인율등록"_s, Qt::Key_F7,
                                      [this](QObject* sender) { bbtDcRateClick(sender); });
    popGrid = new QMenu(this);
    popGrid->setObjectName(u"popGrid"_s);
    popGrid->addAction(dcRate);
    rgrGrid->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as a table view, Qt gives this position relative to the viewport, so
    // the viewport must map it to the screen; mapping from the view itself would shift the menu by
    // the headers.
    connect(rgrGrid->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popGrid->popup(rgrGrid->view()->viewport()->mapToGlobal(pos)); });

    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { guard([&] { rgrGridRowChange(row); }); });
    dbxstdProc.setProcName(u"PR_JFI010_01"_s);
    RecordKey::inEntry(this, rgrGrid, u"JD010MS"_s, {{u"DCCOUPON_NO"_s, u"DCCOUPON_NO"_s, edt_dccoupon_no}});
    qryGrid.setSql(kTicketsSql);
}

void TfrmJFI010::FormCreate() {
    TfrmZZI020::FormCreate();
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooter(0, 0, FooterKind::Count, u"#,##0"_s);
}

// The date fields get their dashes before the grid and the panel read them, and bbtSaveClick takes
// them off again. The last line fills the panel for the starting row directly, without relying on
// a row change signal.
void TfrmJFI010::bbtSearchClick(QObject* sender) {
    TfrmZZI020::bbtSearchClick(sender);
    cdsGrid.close();
    qryGrid.setParam(u"DCCOUPON_NO"_s, QString());  // every ticket
    openListRecords(cdsGrid);
    dashDateFields(cdsGrid, {"DATE_FROM", "DATE_TO"});
    if (showListRecords(rgrGrid, cdsGrid, bbtAdd)) rgrGridRowChange(rgrGrid->currentRow());
}

void TfrmJFI010::rgrGridRowChange(int row) {
    // With five records the valid rows are 0 to 4; for -1 or 5 the panel is left as it stands, not
    // cleared.
    if (row < 0 || row >= cdsGrid.recordCount()) return;
    auto value = [&](const char* field) { return cdsGrid.cellText(row, cdsGrid.fieldIndex(QLatin1String(field))); };
    edt_dccoupon_no->setText(value("DCCOUPON_NO"));
    edt_member_no->setText(value("MEMBER_NO"));
    lbl_guest_name->setText(value("GUEST_NAME"));
    edt_guest_type->setText(value("GUEST_TYPE"));
    lbl_guest_type_name->setText(value("GUEST_TYPE_NAME"));
    med_date_from->setText(value("DATE_FROM"));
    med_date_to->setText(value("DATE_TO"));
    edt_req_emp_no->setText(value("REQ_EMP_NO"));
    lbl_req_emp_name->setText(value("REQ_EMP_NAME"));
    edt_issue_emp_no->setText(value("ISSUE_EMP_NO"));
    lbl_issue_emp_name->setText(value("ISSUE_EMP_NAME"));
    edt_use_qty->setValue(StrToInt64Safe(value("USE_QTY")));
    edt_dc_rate_1->setValue(StrToInt64Safe(value("DC_RATE_1")));
    edt_dc_rate_2->setValue(StrToInt64Safe(value("DC_RATE_2")));
    edt_dc_rate_3->setValue(StrToInt64Safe(value("DC_RATE_3")));
    edt_issue_reason_code->setText(value("ISSUE_REASON_CODE"));
    lbl_issue_reason_name->setText(value("ISSUE_REASON_NAME"));
    edt_remarks->setText(value("REMARKS"));
}

// Reads the number from the loaded record rather than from the panel, which gives bbtSaveClick an
// independent value to compare with. Empty when there is no current row or it has no loaded
// record.
QString TfrmJFI010::currentRowNumber() const {
    const int row = rgrGrid->currentRow();
    if (row < 0 || row >= cdsGrid.recordCount()) return {};
    return cdsGrid.cellText(row, cdsGrid.fieldIndex(u"DCCOUPON_NO"_s));
}

void TfrmJFI010::clearEntry() {
    for (QLineEdit* edit : {edt_dccoupon_no, edt_member_no, edt_guest_type, edt_req_emp_no, edt_issue_emp_no,
                            edt_issue_reason_code, edt_remarks})
        edit->clear();
    // The labels are data as well: bbtSaveClick sends the member's and the requester's name from
    // them, so a name left behind would be saved with the next ticket.
    for (QLabel* label : {lbl_guest_name, lbl_guest_type_name, lbl_req_emp_name, lbl_issue_emp_name, lbl_issue_reason_name})
        label->clear();
    med_date_from->clear();
    med_date_to->clear();
    for (NumberEdit* number : {edt_use_qty, edt_dc_rate_1, edt_dc_rate_2, edt_dc_rate_3}) number->setValue(0);
}

void TfrmJFI010::bbtAddClick(QObject* sender) {
    TfrmZZI020::bbtAddClick(sender);
    // Clearing the number is what makes the following save create a ticket instead of changing the
    // one shown before.
    clearEntry();
    // Moving to another row would load that row's ticket over the entry being typed, so the
    // navigation buttons are switched off, and the F7 button with them. The casts give the braced
    // list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(sbtFirst), static_cast<QWidget*>(sbtPrior), static_cast<QWidget*>(sbtNext),
                       static_cast<QWidget*>(sbtLast), static_cast<QWidget*>(bbtDcRate)})
        w->setEnabled(false);
    edt_member_no->setFocus(Qt::OtherFocusReason);
}

void TfrmJFI010::bbtCancelClick(QObject* sender) {
    TfrmZZI020::bbtCancelClick(sender);
    // Done after the base's cancel, so the panel ends empty whatever row changes that cancel sets
    // off.
    clearEntry();
}

// A ticket not yet saved (its number empty, or not the number of the current row) is new: the
// procedure gives it its number.
void TfrmJFI010::bbtSaveClick(QObject* sender) {
    TfrmZZI020::bbtSaveClick(sender);
    // The guest type is the one field demanded here before the call is put together.
    requireEntry(edt_guest_type->text(), fieldLabel(u"우대구분"_s), edt_guest_type);
    const QString shown = textOf(edt_dccoupon_no);
    // If the panel shows 5100000012 and the current row holds the same number, that number is sent
    // and the ticket is changed. After bbtAddClick the panel is empty, so an empty number goes
    // out.
    const QString number = !shown.isEmpty() && shown == currentRowNumber() ? shown : QString();
    InputSave save(dbxstdProc, InputSave::Save, this);
    // Dates go out without their dashes, 2024-03-05 as 20240305, and trimmed so that a blank mask
    // becomes empty text. The member's and requester's names are stored with the ticket and
    // therefore sent; the issuer's name is not, since the list query joins it from the employee
    // table by number.
    save.addCall(u"U"_s, {{u"PDCCOUPON_NO"_s, number},
                          {u"PMEMBER_NO"_s, textOf(edt_member_no)},
                          {u"PGUEST_NAME"_s, lbl_guest_name->text()},
                          {u"PGUEST_TYPE"_s, textOf(edt_guest_type)},
                          {u"PDATE_FROM"_s, UnmaskDate(med_date_from->maskedText()).trimmed()},
                          {u"PDATE_TO"_s, UnmaskDate(med_date_to->maskedText()).trimmed()},
                          {u"PREQ_EMP_NO"_s, textOf(edt_req_emp_no)},
                          {u"PREQ_EMP_NAME"_s, lbl_req_emp_name->text()},
                          {u"PISSUE_EMP_NO"_s, textOf(edt_issue_emp_no)},
                          {u"PISSUE_REASON_CODE"_s, textOf(edt_issue_reason_code)},
                          {u"PUSE_QTY"_s, double(edt_use_qty->wholeValue())},
                          {u"PREMARKS"_s, edt_remarks->text()},
                          {u"PDC_RATE_1"_s, double(edt_dc_rate_1->wholeValue())},
                          {u"PDC_RATE_2"_s, double(edt_dc_rate_2->wholeValue())},
                          {u"PDC_RATE_3"_s, double(edt_dc_rate_3->wholeValue())}});
    save.run();
}

void TfrmJFI010::bbtDeleteClick(QObject* sender) {
    TfrmZZI020::bbtDeleteClick(sender);
    InputSave remove(dbxstdProc, InputSave::Delete, this);
    // The ticket is named by the number in the panel alone; no other field takes part.
    remove.addCall(u"D"_s, {{u"PDCCOUPON_NO"_s, textOf(edt_dccoupon_no)}});
    remove.run();
}

// The verification window knows nothing of the ticket shown.
void TfrmJFI010::bbtDcRateClick(QObject*) {
    // Disabling the button does not by itself disable the action behind F7 and the popup menu, so
    // the button's state is tested here as well.
    requireUsable(bbtDcRate);
    Modal::execAndFree(createForm<TfrmJFI020>());
}

// Returning true means the key is used up. The code fields get the key first, keys other than
// Enter go on to the base, and what remains is Enter moving through the panel.
bool TfrmJFI010::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if (m_codes.keyPress(field, event)) return true;
    if (!isEnter(event)) return TfrmZZI020::editFieldKeyPress(field, event);
    if (field == edt_dccoupon_no && textOf(edt_dccoupon_no).isEmpty()) {
        ShowInfo(u"필수 입력 항목입니다."_s);
        return true;
    }
    // A date that is filled in but not valid swallows Enter, so the focus stays on it; a blank
    // date may be passed over.
    if (auto* date = qobject_cast<MaskEdit*>(field); date && !date->isBlank() && !IsDateText(date->maskedText()))
        return true;
    // Remarks is the last entry field, so Enter there leads to the save button instead of the next
    // widget.
    if (field == edt_remarks) bbtSave->setFocus(Qt::OtherFocusReason);
    else focusNextPrevChild(true);
    return true;
}
