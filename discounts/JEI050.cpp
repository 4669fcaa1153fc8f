/*
 * Keeps ranges of coupon numbers in BA040MS, listing one line for each representative number. The
 * current line fills the panel, where the first serial, the count and the last serial are kept in
 * step while the user types. Save checks the panel, passes the range to PR_JEI050_01 and, when it
 * is accepted, clears the panel and searches again. The last input time shown on the panel doubles
 * as state: it is empty for a new range, and the save uses it to choose the edit status it sends.
 */
#include "discounts/JEI050.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "discounts/EntryFields.h"
#include "discounts/ListRecords.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJEI050)

namespace {

// One line per range: the "50" numbers grouped by their representative number.
const QString kListSql =
    u"SELECT A.CAP_MEMBER_NO, MAX(SUBSTR(A.MEMBER_NO, 1, 2)) AS MEMBER_NUMBER_CODE, MAX(A.MEMBER_NAME) AS MEMBER_NAME,"
    " MIN(SUBSTR(A.MEMBER_NO, 3, 8)) AS BEGIN_NUMBER, MAX(SUBSTR(A.MEMBER_NO, 3, 8)) AS END_NUMBER, 0 AS CNT,"
    " MAX(A.GUEST_TYPE) AS GUEST_TYPE, MAX(Z.DETAIL_NAME) AS GUEST_TYPE_NAME,"
    " MAX(A.USE_DATE_FROM) AS USE_DATE_FROM, MAX(A.USE_DATE_TO) AS USE_DATE_TO,"
    " MAX(A.U_EMP_NO) AS U_EMP_NO, MAX(A.U_SYS_DATE) AS U_SYS_DATE, MAX(A.U_IP) AS U_IP"
    " FROM BA040MS A JOIN ZX010MS Z ON Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE"
    " WHERE A.MEMBER_NO LIKE '50%'"
    " GROUP BY A.CAP_MEMBER_NO ORDER BY A.CAP_MEMBER_NO"_s;

// digits limits the typing: eight for a serial, which is the length the list statement cuts from a
// member number, and five for the count, which leaves room for kMaxCount.
NumberEdit* numberEdit(QWidget* parent, const QString& name, int digits) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(digits);
    edit->setFixedWidth(90);
    return edit;
}

// A read-only edit can still take the focus in Qt, so the focus policy is switched off as well.
// Enter and Tab then pass over these fields, while the code can still set their text.
QLineEdit* shownOnly(QWidget* parent, const QString& name, int width) {
    QLineEdit* edit = makeEdit(parent, name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setFixedWidth(width);
    return edit;
}

}  // namespace

TfrmJEI050::TfrmJEI050(QWidget* parent) : TfrmZZI020(parent, u"frmJEI050"_s) {
    setWindowTitle(u"기간우대할인등록"_s);
    bbtDelete->hide();  // a range is changed, not deleted

    edtKind = shownOnly(panSearch, u"edtKind"_s, 40);
    // This text is for display. The list statement carries its own '50' prefix, and the save sends
    // no parameter for it, so changing it here alone would not change which numbers are handled.
    edtKind->setText(u"50"_s);
    auto* kind = new QHBoxLayout;
    kind->setSpacing(4);
    kind->addWidget(makeCaption(panSearch, u"입력구분"_s));
    kind->addWidget(edtKind);
    kind->addWidget(makeCaption(panSearch, u"교환권"_s));
    addSearchCondition(panSearch, kind);

    auto* panel = new QFrame(panMain);
    panel->setObjectName(u"panEntry"_s);
    FormRows rows(panel, 80);
    edtCouponName = makeEdit(panel, u"edtCouponName"_s, 15);
    edtCouponName->setFixedWidth(160);
    rows.line(u"쿠 폰 명"_s, {edtCouponName});
    wneBeginNumber = numberEdit(panel, u"wneBeginNumber"_s, 8);
    nedCnt = numberEdit(panel, u"nedCnt"_s, 5);
    nedEndNumber = numberEdit(panel, u"nedEndNumber"_s, 8);
    rows.line(u"시작번호"_s, {wneBeginNumber, makeCaption(panel, u"수량"_s), nedCnt, makeCaption(panel, u"끝 번 호"_s),
                             nedEndNumber});
    const LookupField guest = rows.code(u"시설이용"_s, u"edtGuestType"_s, 3, u"bbtGuestType"_s, u"wlbGuestType"_s, false,
                                        kNameLabelWidth);
    guest.assignTo(edtGuestType, bbtGuestType, wlbGuestType);
    medUseDateFrom = new MaskEdit(u"9999-99-99;0; "_s, panel);
    medUseDateFrom->setObjectName(u"medUseDateFrom"_s);
    medUseDateTo = new MaskEdit(u"9999-99-99;0; "_s, panel);
    medUseDateTo->setObjectName(u"medUseDateTo"_s);
    rows.line(u"사용기간"_s, {medUseDateFrom, makeCaption(panel, u"∼"_s), medUseDateTo});
    edtCapMemberNo = shownOnly(panel, u"edtCapMemberNo"_s, 100);
    rows.line(u"대표번호"_s, {edtCapMemberNo});
    edtUEmpNo = shownOnly(panel, u"edtUEmpNo"_s, 80);
    edtUSysDate = shownOnly(panel, u"edtUSysDate"_s, 140);
    edtUIp = shownOnly(panel, u"edtUIp"_s, 110);
    rows.line(u"마지막입력정보"_s, {makeCaption(panel, u"입 력 자"_s), edtUEmpNo, makeCaption(panel, u"일  시"_s),
                                    edtUSysDate, makeCaption(panel, u"I  P"_s), edtUIp});
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, panel);

    struct Col {
        const char* field;
        const char* title;  // nullptr: hidden
        int width;
    };
    static const Col columns[] = {
        {"CAP_MEMBER_NO", "쿠폰대표", 90}, {"MEMBER_NUMBER_CODE", nullptr, 0}, {"MEMBER_NAME", "쿠폰명", 130},
        {"BEGIN_NUMBER", "시작번호", 80},  {"END_NUMBER", "끝번호", 80},       {"CNT", "갯수", 60},
        {"GUEST_TYPE", nullptr, 0},        {"GUEST_TYPE_NAME", "시설이용", 100}, {"USE_DATE_FROM", "사용기간From", 85},
        {"USE_DATE_TO", "사용기간To", 85}, {"U_EMP_NO", "입력자", 70},       {"U_SYS_DATE", "입력일시", 130},
        {"U_IP", "입력IP", 100},
    };
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), c.title ? QString::fromUtf8(c.title) : QString(), c.width);
        if (!c.title) column.hide();
        // qstrcmp compares the characters; comparing the two pointers would only compare
        // addresses. CNT is the one column shown as a number with thousands separators.
        if (qstrcmp(c.field, "CNT") == 0) column.align(Qt::AlignRight).type(GridDataType::Long).format(u"#,##0"_s);
        rgrGrid->addColumn(column);
    }

    // textEdited comes from typing and not from setText, so values that NumberChange or a row
    // change write do not start another round. number is captured by value, because the loop
    // variable is gone when the signal arrives.
    for (NumberEdit* number : {wneBeginNumber, nedCnt, nedEndNumber})
        connect(number, &QLineEdit::textEdited, this, [this, number] { guard([&] { NumberChange(number); }); });
    onClick(bbtGuestType, [this] { bbtGuestTypeClick(bbtGuestType); });
    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { guard([&] { rgrGridRowChange(row); }); });
    prcProc.setProcName(u"PR_JEI050_01"_s);
    RecordKey::inEntry(this, rgrGrid, u"BA040MS"_s, {{u"CAP_MEMBER_NO"_s, u"CAP_MEMBER_NO"_s, edtCapMemberNo}});
}

void TfrmJEI050::FormCreate() {
    TfrmZZI020::FormCreate();
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, u"건 수:"_s);
    rgrGrid->setFooter(0, 0, FooterKind::Count, u"#,##0"_s);
    // The panel starts in the same state as after New, with today in both dates and zero in the
    // numbers.
    clearPanel();
}

// ------------------------------------------------------------------ list

void TfrmJEI050::bbtSearchClick(QObject* sender) {
    TfrmZZI020::bbtSearchClick(sender);
    cdsGrid.close();
    qryGrid.setSql(kListSql);
    openListRecords(cdsGrid);
    const int begin = cdsGrid.fieldIndex(u"BEGIN_NUMBER"_s), end = cdsGrid.fieldIndex(u"END_NUMBER"_s);
    const int count = cdsGrid.fieldIndex(u"CNT"_s);
    for (int r = 0; r < cdsGrid.recordCount(); ++r) {
        // The statement delivers CNT as 0 and the real value is worked out here from the two
        // serials. For example, 00000101 to 00000150 gives 150 - 101 + 1 = 50. It is the span
        // between the lowest and highest serial, not a count of stored rows.
        cdsGrid.setCell(r, count, cdsGrid.cellText(r, end).toLongLong() - cdsGrid.cellText(r, begin).toLongLong() + 1);
        for (const char* field : {"USE_DATE_FROM", "USE_DATE_TO"}) {
            const int column = cdsGrid.fieldIndex(QLatin1String(field));
            cdsGrid.setCell(r, column, DashDate(cdsGrid.cellText(r, column)));
        }
    }
    // The grid is reloaded only after the loop, so that it picks up the counts and the dashed
    // dates written to cdsGrid above.
    rgrGrid->reloadRecordSet();
    // With nothing to show, the screen goes straight to New, which also clears any range left on
    // the panel.
    if (cdsGrid.isEmpty()) {
        bbtAddClick(bbtAdd);
        return;
    }
    rgrGridRowChange(rgrGrid->currentRow());
}

void TfrmJEI050::rgrGridRowChange(int row) {
    if (row < 0 || row >= cdsGrid.recordCount()) return;
    auto value = [&](const char* field) { return cdsGrid.cellText(row, cdsGrid.fieldIndex(QLatin1String(field))); };
    edtCouponName->setText(value("MEMBER_NAME"));
    medUseDateFrom->setText(value("USE_DATE_FROM"));
    medUseDateTo->setText(value("USE_DATE_TO"));
    // The serial loses its leading zeros here: "00000101" becomes 101. Eight digits fit exactly in
    // a double.
    wneBeginNumber->setValue(value("BEGIN_NUMBER").toDouble());
    nedCnt->setValue(value("CNT").toDouble());
    nedEndNumber->setValue(value("END_NUMBER").toDouble());
    edtGuestType->setText(value("GUEST_TYPE"));
    wlbGuestType->setText(value("GUEST_TYPE_NAME"));
    edtCapMemberNo->setText(value("CAP_MEMBER_NO"));
    edtUEmpNo->setText(value("U_EMP_NO"));
    // Filling this field marks the panel as a stored range, because bbtSaveClick tests it to
    // choose the edit status.
    edtUSysDate->setText(value("U_SYS_DATE"));
    edtUIp->setText(value("U_IP"));
}

// ------------------------------------------------------------------ panel

void TfrmJEI050::clearPanel() {
    // Emptying the representative number and the last input time is what turns the panel into a
    // new range for the next save.
    for (QLineEdit* edit : {edtCouponName, edtGuestType, edtCapMemberNo, edtUEmpNo, edtUSysDate, edtUIp}) edit->clear();
    wlbGuestType->clear();
    const QString today = DashDate(TodayYmd());
    medUseDateFrom->setText(today);
    medUseDateTo->setText(today);
    // Zero is below what the save accepts, so a number that was never entered is refused instead
    // of being stored.
    for (NumberEdit* number : {wneBeginNumber, nedCnt, nedEndNumber}) number->setValue(0);
}

void TfrmJEI050::bbtAddClick(QObject* sender) {
    TfrmZZI020::bbtAddClick(sender);
    clearPanel();
    edtCouponName->setFocus(Qt::OtherFocusReason);
}

void TfrmJEI050::bbtCancelClick(QObject* sender) {
    TfrmZZI020::bbtCancelClick(sender);
    clearPanel();
}

// The first serial is never rewritten here. Typing it or the count moves the last serial, while
// typing the last serial changes the count. With first serial 101 and count 50 the last serial
// becomes 150; typing 120 as the last serial then makes the count 20; changing the first serial to
// 201 keeps 20 and gives 220.
void TfrmJEI050::NumberChange(QWidget* changed) {
    const qint64 begin = wneBeginNumber->wholeValue();
    const qint64 count = nedCnt->wholeValue();
    const qint64 end = nedEndNumber->wholeValue();
    // Nothing can be worked out until there is a first serial and at least one of the other two.
    if (begin <= 0 || (count <= 0 && end <= 0)) return;
    qint64 n = changed == nedEndNumber ? end - begin + 1 : count;
    // A range over the limit is cut, not refused. First serial 101 with last serial 20100 would be
    // 20000 numbers, so the count becomes 10000 and the last serial 10100. That is why both fields
    // are written below, including the one being typed in.
    if (n > kMaxCount) {
        ShowInfo(u"한번에 최대입력 수량은 "_s + QLocale(QLocale::English).toString(kMaxCount) + u"건입니다."_s);
        n = kMaxCount;
    }
    nedCnt->setValue(double(n));
    nedEndNumber->setValue(double(begin + n - 1));
}

void TfrmJEI050::bbtGuestTypeClick(QObject*) {
    int key = kHelpKeyF1;
    QString result;
    OpenCodeHelp(key, u"25"_s, u"99"_s, result, edtGuestType->text(), u"Z0006"_s, u"ZX010MS"_s, u"DETAIL_NAME"_s,
                 wlbGuestType->text());
    // The name goes into the label first, because ApplyHelpResult is then given both the edit and
    // the label.
    wlbGuestType->setText(result);
    ApplyHelpResult(edtGuestType, wlbGuestType);
}

// Only a class that discounts apply to (ITEM2 'Y') has a name here.
void TfrmJEI050::showGuestTypeName() {
    // The cleaned code is written back to the field, so the save sends the same text that was
    // looked up.
    edtGuestType->setText(edtGuestType->text().trimmed().toUpper());
    qryQuery.setSql(u"SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0006' AND DETAIL = :DETAIL AND ITEM2 = 'Y'"_s);
    qryQuery.setParam(u"DETAIL"_s, edtGuestType->text());
    qryQuery.open();
    // An unknown code leaves the name empty. The save relies on this and refuses a code that has
    // no name beside it.
    wlbGuestType->setText(qryQuery.isEmpty() ? QString() : qryQuery.cellText(0, 0));
    qryQuery.close();
}

void TfrmJEI050::edtExit(QWidget* sender) {
    TfrmZZI020::edtExit(sender);
    // The name is looked up when the field is left, not at each key, so a half-typed code does not
    // run the query.
    if (sender == edtGuestType && edtGuestType->isEnabled()) showGuestTypeName();
}

bool TfrmJEI050::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if (field == edtGuestType && event->key() == Qt::Key_F1) {
        bbtGuestTypeClick(bbtGuestType);
        return true;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return TfrmZZI020::editFieldKeyPress(field, event);
    focusNextPrevChild(true);
    return true;
}

// ------------------------------------------------------------------ save

void TfrmJEI050::refuse(const QString& what, QWidget* field) {
    // silentAbort does not return, so the message and the focus have to come before it. For the
    // same reason the checks in bbtSaveClick need no return after a refusal.
    ShowError(what);
    field->setFocus(Qt::OtherFocusReason);
    silentAbort();
}

void TfrmJEI050::bbtSaveClick(QObject* sender) {
    // The checks run from here in a fixed order and stop at the first failure. They stand before
    // the base class call, so a refused entry never reaches it.
    if (textOf(edtCouponName).isEmpty()) refuse(u"쿠폰명을(를) 정확히 입력하십시오."_s, edtCouponName);
    if (nedCnt->wholeValue() <= 0) refuse(u"입력수량을(를) 정확히 입력하십시오."_s, nedCnt);
    if (wneBeginNumber->wholeValue() <= 0)
        refuse(u"시작번호을(를) 정확히 입력하십시오.\r1부터 입력하십시오."_s, wneBeginNumber);
    if (wneBeginNumber->wholeValue() > nedEndNumber->wholeValue())
        refuse(u"끝번호을(를) 정확히 입력하십시오.\r끝번호는 시작번호보다 크거나 같아야합니다."_s, nedEndNumber);
    if (textOf(edtGuestType).isEmpty() || wlbGuestType->text().isEmpty())
        refuse(u"시설이용을(를) 정확히 입력하십시오."_s, edtGuestType);
    if (medUseDateFrom->isBlank() || medUseDateTo->isBlank())
        refuse(u"사용기간을(를) 정확히 입력하십시오."_s, medUseDateFrom->isBlank() ? medUseDateFrom : medUseDateTo);
    TfrmZZI020::bbtSaveClick(sender);

    // The same procedure object serves each save, so the values of the previous call are dropped
    // before new ones are set.
    prcProc.clearValues();
    prcProc.setParam(u"PBEGINNUMBER"_s, wneBeginNumber->wholeValue());
    prcProc.setParam(u"PENDNUMBER"_s, nedEndNumber->wholeValue());
    prcProc.setParam(u"PCAPMEMBERNO"_s, textOf(edtCapMemberNo));
    prcProc.setParam(u"PMEMBERNAME"_s, textOf(edtCouponName));
    prcProc.setParam(u"PDATEFROM"_s, UnmaskDate(medUseDateFrom->maskedText()));
    prcProc.setParam(u"PDATETO"_s, UnmaskDate(medUseDateTo->maskedText()));
    prcProc.setParam(u"PGUESTTYPE"_s, textOf(edtGuestType));
    prcProc.setParam(u"PUEMPNO"_s, userId);
    prcProc.setParam(u"PUIP"_s, localIP);
    // "1" goes with a range that was loaded with an input time, "2" with a panel emptied by New or
    // Cancel.
    prcProc.setParam(u"PEDITSTATUS"_s, textOf(edtUSysDate).isEmpty() ? u"2"_s : u"1"_s);
    try {
        // The wait cursor lives only inside the try block. If the call throws, it is destroyed
        // before the handler shows its message.
        WaitCursor hourglass;
        prcProc.execProc();
    } catch (const DbError&) {
        ShowError(u"자료를 저장하지 못했습니다.\r\r에러내용:\r프로시져가 실행되지않습니다."_s);
        return;
    }
    // The procedure can also refuse without raising a database error, by returning a text here; an
    // empty text means the range was stored. In both failures the method returns early and leaves
    // the entry on the panel, so it can be corrected and saved again.
    const QString refusal = prcProc.param(u"POUTPUTVALUE"_s).toString();
    if (!refusal.isEmpty()) {
        ShowError(u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + refusal);
        return;
    }
    ShowInfo(u"자료를 정상적으로 저장했습니다."_s);
    // Cancel comes first because it clears the panel. The other way round it would wipe the row
    // that the search has just shown.
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
}
