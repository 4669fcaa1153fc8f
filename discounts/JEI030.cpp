/*
 * Maintains the alert rows of JC030MS, each identified by a member number and a sequence number. A
 * search loads the rows into cdsGrid, and the current row is copied to the entry panel with its
 * key fields locked. New unlocks the keys and empties the panel for another alert. Save and Delete
 * read their values from the panel, not from the grid, and hand them to PR_JEI030_01 through
 * InputSave. The panel must therefore hold the intended row before either of them runs.
 */
#include "discounts/JEI030.h"
#include "discounts/ListRecords.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/Messages.h"
#include "framework/RecordKey.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJEI030)

namespace {

// The alert rows of JC030MS: those with a sequence number (the free-use limits in the same table
// name an outlet instead).
const QString kListSql =
    u"SELECT A.MEMBER_NO, (SELECT B.MEMBER_NAME FROM BB010MS B WHERE B.MEMBER_NO = A.MEMBER_NO) AS MEMBER_NAME,"
    " A.SEQ, A.DATE_FROM, A.DATE_TO, A.SALE_YN, A.REMARKS, A.U_DATE, A.U_EMP_NO"
    " FROM JC030MS A WHERE A.SEQ IS NOT NULL AND A.UPJANG_CODE IS NULL"
    " AND (:MEMBER_NO IS NULL OR A.MEMBER_NO = :MEMBER_NO)"
    " ORDER BY A.MEMBER_NO, A.SEQ"_s;

// Qt reports the main Return key and the keypad Enter key under different codes, so both are
// tested.
bool isEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// Returns the text that the help call leaves in result, and the callers put it in the name label.
// result starts empty, so a call that writes nothing to it also empties the label.
QString openMainMember(int& key, QLineEdit* edit, QLabel* name) {
    QString result;
    OpenCodeHelp(key, u"28"_s, u"99"_s, result, edit->text(), QString(), u"BB010MS"_s, u"MEMBER_NAME"_s, name->text());
    return result;
}

}  // namespace

TfrmJEI030::TfrmJEI030(QWidget* parent) : TfrmZZI020(parent, u"frmJEI030"_s) {
    setWindowTitle(u"회원 알림(Black List) 등록"_s);
    const LookupField search = addSearchLookup(panSearch, u"   회         원"_s, u"edt_search_member_no"_s, 8,
                                               u"bbt_help_search_member_no"_s, u"lbl_search_member_name"_s, true);
    search.assignTo(edt_search_member_no, bbt_help_search_member_no, lbl_search_member_name);

    auto* panel = new QFrame(panMain);
    panel->setObjectName(u"panEntry"_s);
    FormRows rows(panel, 90);
    const LookupField member = rows.code(u"* 회 원 번 호"_s, u"edt_member_no"_s, 8, u"bbt_help_member_no"_s,
                                         u"lbl_member_name"_s, true, kNameLabelWidth);
    member.assignTo(edt_member_no, bbt_help_member_no, lbl_member_name);
    edt_seq = makeEdit(panel, u"edt_seq"_s, 3, true);
    edt_seq->setFixedWidth(40);
    rows.line(u"* 순         번"_s, {edt_seq});
    med_date_from = new MaskEdit(u"yyyy-mm-dd"_s, panel);
    med_date_from->setObjectName(u"med_date_from"_s);
    med_date_to = new MaskEdit(u"yyyy-mm-dd"_s, panel);
    med_date_to->setObjectName(u"med_date_to"_s);
    for (MaskEdit* date : {med_date_from, med_date_to}) date->setFixedWidth(90);
    rows.line(u"  관 리 기 간"_s, {med_date_from, makeCaption(panel, u"∼"_s), med_date_to});
    // The combo starts without a choice, so its index can be -1. That is the state
    // editFieldKeyPress stops on.
    cmb_sale_yn = makeCombo(panel, u"cmb_sale_yn"_s, {u"Y : 판매가능"_s, u"N : 판매불가"_s}, ComboStart::NoChoice);
    cmb_sale_yn->setFixedWidth(120);
    QLabel* note = makeCaption(panel, u" [ Black List 알림 내용이 있어도 판매 가능 여부 결정 ] "_s);
    note->setStyleSheet(u"color: blue;"_s);
    rows.line(u"  발 권 판 매"_s, {cmb_sale_yn, note});
    edt_remarks = makeEdit(panel, u"edt_remarks"_s, 100);
    rows.line(u"  알 림 내 용"_s, {edt_remarks});
    // Index 0 puts the entry panel above whatever panMain already holds. The cast is unchecked and
    // relies on the layout of panMain being a QBoxLayout.
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, panel);

    m_codes.add(search, [](int& key, QLineEdit* e, QLabel* n) { n->setText(openMainMember(key, e, n)); }, bbtSearch);
    // The last argument is passed as a plain pointer, so edt_seq has to be created before this
    // call.
    m_codes.add(member, [](int& key, QLineEdit* e, QLabel* n) { n->setText(openMainMember(key, e, n)); }, edt_seq);

    struct Col {
        const char* field;
        const char* title;
        int width;
    };
    // The field names must match the column aliases of kListSql. The titles hold Korean text and
    // are read as UTF-8, while the field names are plain ASCII.
    static const Col columns[] = {
        {"MEMBER_NO", "회원번호", 80},     {"MEMBER_NAME", "회원   명", 110}, {"SEQ", "순 번", 45},
        {"DATE_FROM", "관리기간(F)", 85},  {"DATE_TO", "관리기간(T)", 85},   {"SALE_YN", "발권판매", 60},
        {"REMARKS", "알림내용", 300},      {"U_DATE", "최종 수정일", 130},   {"U_EMP_NO", "최종 수정자", 80},
    };
    for (const Col& c : columns)
        rgrGrid->addColumn(GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), c.width));
    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { guard([&] { rgrGridRowChange(row); }); });
    dbxstdProc.setProcName(u"PR_JEI030_01"_s);
    RecordKey::inEntry(this, rgrGrid, u"JC030MS"_s,
                       {{u"MEMBER_NO"_s, u"MEMBER_NO"_s, edt_member_no}, {u"SEQ"_s, u"SEQ"_s, edt_seq}});
}

// A stored alert keeps its member and sequence number, as the status line says: typed over, the
// save would replace another alert of that key. New enables them again (the next search's edit
// mode enables every field, until a stored alert is shown).
void TfrmJEI030::lockKeyFields(bool locked) {
    // The help button is locked together with the edit, because its window could otherwise still
    // bring another member number into the panel. The casts give the braced list the single
    // element type that the loop needs.
    for (QWidget* w : {static_cast<QWidget*>(edt_member_no), static_cast<QWidget*>(bbt_help_member_no),
                       static_cast<QWidget*>(edt_seq)})
        w->setEnabled(!locked);
}

void TfrmJEI030::FormCreate() {
    TfrmZZI020::FormCreate();
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, u"건 수:"_s);
    rgrGrid->setFooter(0, 0, FooterKind::Count, u"#,##0"_s);
}

void TfrmJEI030::bbtSearchClick(QObject* sender) {
    TfrmZZI020::bbtSearchClick(sender);
    cdsGrid.close();
    qryGrid.setSql(kListSql);
    // The statement drops this condition when the parameter is NULL, and then lists the alerts of
    // all members.
    qryGrid.setParam(u"MEMBER_NO"_s, textOf(edt_search_member_no));
    openListRecords(cdsGrid);
    // The dates are rewritten in cdsGrid before it is shown. The grid and the panel both read from
    // there, so they show the same dashed form.
    dashDateFields(cdsGrid, {"DATE_FROM", "DATE_TO"});
    // The panel is filled directly for the current row, without waiting for a row change. A
    // current row of -1 does no harm, since rgrGridRowChange ignores it.
    if (showListRecords(rgrGrid, cdsGrid, bbtAdd)) rgrGridRowChange(rgrGrid->currentRow());
    ShowMessageText(u" [ 조회모드 - 코드 수정은 불가능하며, 일반 항목 수정은 가능합니다. ]"_s);
    // The condition is used once and then emptied, so a further search with nothing typed is not
    // limited to this member.
    edt_search_member_no->clear();
    lbl_search_member_name->clear();
}

// Copies one record of cdsGrid to the panel. Cells are found by field name, so the order of the
// columns in the statement does not matter. A row outside the record set leaves the panel as it
// was.
void TfrmJEI030::rgrGridRowChange(int row) {
    if (row < 0 || row >= cdsGrid.recordCount()) return;
    auto value = [&](const char* field) { return cdsGrid.cellText(row, cdsGrid.fieldIndex(QLatin1String(field))); };
    lockKeyFields(true);
    edt_member_no->setText(value("MEMBER_NO"));
    lbl_member_name->setText(value("MEMBER_NAME"));
    edt_seq->setText(value("SEQ"));
    med_date_from->setText(value("DATE_FROM"));
    med_date_to->setText(value("DATE_TO"));
    selectYesNo(cmb_sale_yn, value("SALE_YN"));
    edt_remarks->setText(value("REMARKS"));
}

// Every edit, the search field included, and the names; the sale choice back to "Y".
void TfrmJEI030::clearEditPanel() {
    for (QLineEdit* edit : {edt_search_member_no, edt_member_no, edt_seq, edt_remarks}) edit->clear();
    for (QLabel* label : {lbl_search_member_name, lbl_member_name}) label->clear();
    med_date_from->clear();
    med_date_to->clear();
}

void TfrmJEI030::bbtAddClick(QObject* sender) {
    TfrmZZI020::bbtAddClick(sender);
    ShowMessageText(u"[ 신규모드 - 입력/수정/삭제가 가능하며, 멀티 입력 작업을 지원하지 않습니다. ]"_s);
    // A row shown earlier may have left the key fields disabled. They must be enabled before the
    // setFocus below, because Qt gives no focus to a disabled widget.
    lockKeyFields(false);
    clearEditPanel();
    // clearEditPanel does not touch the combo, so a new alert gets its starting choice here.
    selectYesNo(cmb_sale_yn, u"Y"_s);
    // Moving through the list would run rgrGridRowChange, which overwrites what was typed and
    // locks the key fields again.
    for (QWidget* w : {static_cast<QWidget*>(sbtFirst), static_cast<QWidget*>(sbtPrior),
                       static_cast<QWidget*>(sbtNext), static_cast<QWidget*>(sbtLast)})
        w->setEnabled(false);
    edt_member_no->setFocus(Qt::OtherFocusReason);
}

void TfrmJEI030::bbtCancelClick(QObject* sender) {
    TfrmZZI020::bbtCancelClick(sender);
    clearEditPanel();
}

void TfrmJEI030::bbtSaveClick(QObject* sender) {
    TfrmZZI020::bbtSaveClick(sender);
    requireEntry(edt_member_no->text(), fieldLabel(u"회원번호"_s), edt_member_no);
    requireEntry(edt_seq->text(), u"[순    번] 은 "_s, edt_seq);
    InputSave save(dbxstdProc, InputSave::Save, this);
    // New and changed alerts go out through the same "U" call, and no parameter tells the two
    // apart. The key pair alone decides which alert is meant. The remarks are sent exactly as
    // typed, the dates without their mask.
    save.addCall(u"U"_s, {{u"PMEMBER_NO"_s, textOf(edt_member_no)},
                          {u"PSEQ"_s, textOf(edt_seq)},
                          {u"PREMARKS"_s, edt_remarks->text()},
                          {u"PDATE_FROM"_s, UnmaskDate(med_date_from->maskedText())},
                          {u"PDATE_TO"_s, UnmaskDate(med_date_to->maskedText())},
                          {u"PSALE_YN"_s, chosenFlag(cmb_sale_yn)}});
    save.run();
}

void TfrmJEI030::bbtDeleteClick(QObject* sender) {
    TfrmZZI020::bbtDeleteClick(sender);
    InputSave remove(dbxstdProc, InputSave::Delete, this);
    // The key pair is enough to name the row. While a stored alert is shown these fields are
    // locked, so they still hold the pair that was loaded.
    remove.addCall(u"D"_s, {{u"PMEMBER_NO"_s, textOf(edt_member_no)}, {u"PSEQ"_s, textOf(edt_seq)}});
    remove.run();
}

// Returning true means the key is used up. The code fields get the key first. Enter in the search
// field, and keys other than Enter, go on to the base class. Enter elsewhere moves on only when
// the current field passes its check.
bool TfrmJEI030::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if (m_codes.keyPress(field, event)) return true;
    if (!isEnter(event) || field == edt_search_member_no) return TfrmZZI020::editFieldKeyPress(field, event);
    if (field == edt_seq && textOf(edt_seq).isEmpty()) {
        ShowInfo(u"필수 입력 항목입니다."_s);
        return true;
    }
    // A blank date passes, as the save does not require either end of the period. A filled date
    // that IsDateText rejects keeps the focus where it is.
    if (auto* date = qobject_cast<MaskEdit*>(field); date && !date->isBlank() && !IsDateText(date->maskedText()))
        return true;
    if (field == cmb_sale_yn && cmb_sale_yn->currentIndex() < 0) {
        ShowInfo(u"필수 선택 항목입니다."_s);
        return true;
    }
    // The remarks are the last field of the panel, so Enter leads to the save button instead of
    // the next widget in tab order.
    if (field == edt_remarks)
        bbtSave->setFocus(Qt::OtherFocusReason);
    else
        focusNextPrevChild(true);
    return true;
}
