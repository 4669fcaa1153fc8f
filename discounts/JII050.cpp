/*
 * Keeps free coupon masters and the coupon numbers under them, both stored as rows of BA040MS: a
 * master has a MEMBER_NO starting with 70, and a number names its master in MAIN_MEMBER_NO. A
 * search fills the master grid, the current master row fills the edit fields, and the member
 * number in those fields is then the key for loading the number grid and for deciding which fields
 * are locked. Writing goes through two stored procedures, after which the grids are read again.
 * The small lookups share qryTemp, so each one closes it before another can run. While fields are
 * filled or cleared by code, m_filling keeps the change handlers from writing back into the master
 * grid.
 */
#include "discounts/JII050.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "discounts/GridExport.h"
#include "discounts/ListColumns.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/HelpTypes.h"
#include "framework/InputSave.h"
#include "framework/JIH092.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "discounts/EntryFields.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

TfrmJII050* frmJII050 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJII050, frmJII050)

namespace {

// A condition whose parameter is NULL drops out, so one statement serves both the free search and
// the reload of a single master. The MEMBER_NO condition looks at the members filed under a master
// and takes their MAIN_MEMBER_NO; it does not compare the master's own MEMORIAL_DAY. The
// descending order puts the highest master number in row 0, the row shown after a search.
const QString kMastersSql =
    u"SELECT MEMBER_NO, MEMBER_NAME, MEMORIAL_DAY, GUEST_TYPE, USE_DATE_FROM, USE_DATE_TO, BIRTH_DAY,"
    " MEMORIAL_DAY_CODE, MEMBER_REMARK FROM BA040MS"
    " WHERE MEMBER_NO LIKE '70%'"
    " AND (:MEMBER_NO IS NULL OR MEMBER_NO IN"
    " (SELECT MAIN_MEMBER_NO FROM BA040MS WHERE MEMBER_NO LIKE :MEMBER_NO ESCAPE '\\' GROUP BY MAIN_MEMBER_NO))"
    " AND (:GUEST_TYPE IS NULL OR GUEST_TYPE = :GUEST_TYPE)"
    " AND (:NAME IS NULL OR MEMBER_NAME LIKE :NAME ESCAPE '\\')"
    " AND (:MASTER IS NULL OR MEMBER_NO = :MASTER)"
    " ORDER BY MEMBER_NO DESC"_s;

// The numbers of a master; serials are digits, so by length and then as text is by number.
const QString kNumbersSql =
    u"SELECT A.MEMBER_NO, A.MEMBER_NAME, A.MEMORIAL_DAY, A.PASSWORD_NO, A.USE_DATE_FROM, A.USE_DATE_TO, A.GUEST_TYPE,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE) AS TYPE_NAME,"
    " A.MEMBER_REMARK FROM BA040MS A"
    " WHERE A.MAIN_MEMBER_NO = :MASTER AND A.MEMBER_NO NOT LIKE '70%'"
    " ORDER BY LENGTH(A.PASSWORD_NO), A.PASSWORD_NO, A.MEMBER_NO"_s;

// Days added to today for the proposed end date. Counting both ends the period covers 366 days:
// 2025-01-01 gives 2026-01-01.
constexpr int kValidDays = 365;
// Heading for a failed save; the error text handed over by runSave is appended directly, so the
// string ends with a line break.
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// One mask and width for the date fields of the master, the bulk panel and the single panel, so
// that dateOf can read them all the same way.
MaskEdit* dateEdit(QWidget* parent, const QString& name) {
    auto* edit = new MaskEdit(u"!9999/99/99;1; "_s, parent);
    edit->setObjectName(name);
    edit->setFixedWidth(90);
    return edit;
}

// Turns the field's masked text into the form passed to the procedures. DashDate does the reverse
// when a grid row is shown, so a date has to pass through one of the two on each way.
QString dateOf(const MaskEdit* edit) { return UndashDate(edit->maskedText()); }

// Both dates derive from a single reading of the clock, so they cannot fall on different sides of
// midnight.
QPair<QString, QString> defaultValidity() {
    const QDate today = Clock::now().date();
    return {today.toString(u"yyyy-MM-dd"_s), today.addDays(kValidDays).toString(u"yyyy-MM-dd"_s)};
}

}  // namespace

// Builds the widgets first and connects them afterwards, because the handlers and the connect
// calls use the member pointers that the build methods set.
TfrmJII050::TfrmJII050(QWidget* parent) : TfrmZZI090(parent, u"frmJII050"_s) {
    setWindowTitle(u"무료쿠폰 마스터 등록"_s);
    // The base class's save, add and delete buttons have no part here: masters are saved with
    // bbtCouponSave, and numbers are changed from the bulk and single panels.
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    buildSearch();

    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(buildMasterArea(body), 2);
    bbtCouponInfo = makeActionButton(body, u"bbtCouponInfo"_s, u"쿠폰정보수정"_s, 90);
    columns->addWidget(bbtCouponInfo, 0, Qt::AlignVCenter);
    columns->addWidget(buildNumberArea(body), 3);

    bbtExcel = makeButton(u"bbtExcel"_s, u"Excel"_s, panButtons);
    addBarButton(bbtExcel);

    // qryMaster feeds the master grid, while the inherited qryQuery feeds the number grid.
    // qryQuery needs its MASTER parameter set before it is opened, which LoadCouponNumbers and
    // bbtSearchClick do.
    qryMaster.setSql(kMastersSql);
    ownQuery(&qryMaster);
    qryQuery.setSql(kNumbersSql);
    prcMaster.setProcName(u"PR_JII050_01"_s);
    prcNumbers.setProcName(u"PR_JII050_02"_s);
    RecordKey::inEntry(this, rgrGrid, u"BA040MS"_s, {{u"MEMBER_NO"_s, u"MEMBER_NO"_s, edt_member_no}});

    onClick(bbt_HeadNumGubun, [this] { openCode(edt_HeadNumGubun, lbl_HeadNumGubun, u"62"_s, u"A0001"_s, nullptr); });
    onClick(bbt_Head_guest_type,
            [this] { openCode(edt_Head_guest_type, lbl_Head_guest_type_name, u"64"_s, u"Z0006"_s, nullptr); });
    onClick(bbt_NumGubun, [this] { openCode(edt_NumGubun, lbl_NumGubun, u"62"_s, u"A0001"_s, nullptr); });
    onClick(bbt_guest_type, [this] { openCode(edt_guest_type, lbl_guest_type_name, u"64"_s, u"Z0006"_s, nullptr); });
    // The only code help that names a next field: after a ticket kind is picked the focus moves on
    // to the remark.
    onClick(bbt_ticket_kind,
            [this] { openCode(edt_ticket_kind, lbl_ticket_kind_name, u"63"_s, u"I0005"_s, edt_member_remark); });
    onClick(bbt_CouponGuubn, [this] { bbt_CouponGuubnClick(bbt_CouponGuubn); });
    onClick(bbtCouponNew, [this] { bbtCouponNewClick(bbtCouponNew); });
    onClick(bbtCouponSave, [this] { bbtCouponSaveClick(bbtCouponSave); });
    onClick(bbtCouponInfo, [this] { bbtCouponInfoClick(bbtCouponInfo); });
    onClick(bbtBulkUpdate, [this] { bbtBulkUpdateClick(bbtBulkUpdate); });
    onClick(bbtBulkCancel, [this] { pnlBulk->hide(); });
    onClick(bbtSingleUpdate, [this] { bbtSingleUpdateClick(bbtSingleUpdate); });
    onClick(bbtSingleCancel, [this] { pnlSingle->hide(); });
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    connect(rgrCoupon, &DataGrid::rowChanged, this, [this] { guard([this] { rgrCouponRowChange(); }); });
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrGridDblClick(); }); });

    // Names follow the codes as they are typed; the master's codes also go into its grid row.
    const auto follow = [this](QLineEdit* edit, const std::function<void()>& change) {
        // textChanged also fires on setText, so the code names appear when a row is shown or a
        // help result is entered, not just on typing. It stays silent when the new text equals the
        // old one.
        connect(edit, &QLineEdit::textChanged, this, [change] { guard(change); });
    };
    follow(edt_HeadNumGubun, [this] { lbl_HeadNumGubun->setText(codeName(u"A0001"_s, textOf(edt_HeadNumGubun))); });
    follow(edt_Head_guest_type,
           [this] { lbl_Head_guest_type_name->setText(codeName(u"Z0006"_s, textOf(edt_Head_guest_type))); });
    follow(edt_guest_type, [this] {
        lbl_guest_type_name->setText(codeName(u"Z0006"_s, textOf(edt_guest_type)));
        putIntoMasterRow(u"GUEST_TYPE"_s, textOf(edt_guest_type));
    });
    // The kind needs more than its name looked up: it also decides whether a coupon kind may be
    // entered.
    follow(edt_NumGubun, [this] { numberKindChanged(); });
    follow(edt_ticket_kind, [this] {
        lbl_ticket_kind_name->setText(codeName(u"I0005"_s, textOf(edt_ticket_kind)));
        putIntoMasterRow(u"MEMORIAL_DAY_CODE"_s, textOf(edt_ticket_kind));
    });
    follow(edt_member_remark, [this] { putIntoMasterRow(u"MEMBER_REMARK"_s, edt_member_remark->text()); });
    // textEdited fires for typing only. Filling the field from the picker, or clearing it in code,
    // therefore does not bring up the message about a kind already in use.
    connect(edt_CoponGubun, &QLineEdit::textEdited, this, [this] { guard([this] { edt_CoponGubunChange(); }); });
}

// ------------------------------------------------------------------ layout

QWidget* TfrmJII050::buildSearch() {
    const LookupField kind = addSearchLookup(panSearch, u"구 분  번 호"_s, u"edt_HeadNumGubun"_s, 4,
                                             u"bbt_HeadNumGubun"_s, u"lbl_HeadNumGubun"_s, true);
    const LookupField guest = addSearchLookup(panSearch, u"우 대  구 분"_s, u"edt_Head_guest_type"_s, 3,
                                              u"bbt_Head_guest_type"_s, u"lbl_Head_guest_type_name"_s, true);
    kind.assignTo(edt_HeadNumGubun, bbt_HeadNumGubun, lbl_HeadNumGubun);
    guest.assignTo(edt_Head_guest_type, bbt_Head_guest_type, lbl_Head_guest_type_name);
    edt_SCouponName = makeEdit(panSearch, u"edt_SCouponName"_s, 30);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(makeCaption(panSearch, u"쿠 폰 명"_s));
    line->addWidget(edt_SCouponName);
    addSearchCondition(panSearch, line);
    return panSearch;
}

QWidget* TfrmJII050::buildMasterArea(QWidget* parent) {
    QGroupBox* area = makeGroupBox(parent, u"grpMaster"_s, u"쿠폰 마스타 등록"_s);
    auto* column = new QVBoxLayout(area);
    auto* fields = new QFrame(area);
    FormRows rows(fields, 80);
    // The member number is the key for loading, locking and saving, so it cannot be typed or
    // focused; it changes by choosing a row, by asking for a new master or by clearing.
    edt_member_no = makeEdit(fields, u"edt_member_no"_s, 10);
    edt_member_no->setReadOnly(true);
    edt_member_no->setFocusPolicy(Qt::NoFocus);
    edt_member_no->setFixedWidth(100);
    rows.line(u"쿠폰 마스타"_s, {edt_member_no});
    edt_member_name = rows.edit(u"무료쿠폰 명"_s, u"edt_member_name"_s, 30);
    const LookupField kind = rows.code(u"구 분  번 호"_s, u"edt_NumGubun"_s, 4, u"bbt_NumGubun"_s, u"lbl_NumGubun"_s, true);
    edt_CoponGubun = makeEdit(fields, u"edt_CoponGubun"_s, 2, true);
    edt_CoponGubun->setFixedWidth(40);
    bbt_CouponGuubn = makeHelpButton(fields, u"bbt_CouponGuubn"_s);
    rows.line(u"쿠 폰  구 분"_s, {edt_CoponGubun, bbt_CouponGuubn});
    const LookupField guest = rows.code(u"우 대  구 분"_s, u"edt_guest_type"_s, 3, u"bbt_guest_type"_s,
                                        u"lbl_guest_type_name"_s, true);
    med_use_date_from = dateEdit(fields, u"med_use_date_from"_s);
    med_use_date_to = dateEdit(fields, u"med_use_date_to"_s);
    rows.line(u"유 효  기 간"_s, {med_use_date_from, makeCaption(fields, u"∼"_s), med_use_date_to});
    edt_birth_day = makeEdit(fields, u"edt_birth_day"_s, 5, true);
    edt_birth_day->setFixedWidth(60);
    rows.line(u"쿠 폰  수 량"_s, {edt_birth_day});
    const LookupField ticket = rows.code(u"권종"_s, u"edt_ticket_kind"_s, 4, u"bbt_ticket_kind"_s,
                                         u"lbl_ticket_kind_name"_s, true);
    edt_member_remark = rows.edit(u"비          고"_s, u"edt_member_remark"_s, 50);
    bbtCouponNew = makeActionButton(fields, u"bbtCouponNew"_s, u"쿠폰 신규"_s, 90);
    bbtCouponSave = makeActionButton(fields, u"bbtCouponSave"_s, u"쿠폰 저장"_s, 90);
    rows.line({bbtCouponNew, bbtCouponSave});
    column->addWidget(fields);

    kind.assignTo(edt_NumGubun, bbt_NumGubun, lbl_NumGubun);
    guest.assignTo(edt_guest_type, bbt_guest_type, lbl_guest_type_name);
    ticket.assignTo(edt_ticket_kind, bbt_ticket_kind, lbl_ticket_kind_name);

    rgrCoupon = makeListGrid(area, u"rgrCoupon"_s);
    // Columns of width 0 are there for their values: showMasterRow reads the kind, guest type,
    // dates and ticket kind from them. Removing one would leave its edit field without a source.
    addListColumns(rgrCoupon,
                   {{"MEMBER_NO", "쿠폰번호", 90},       {"MEMBER_NAME", "쿠폰명", 150},  {"MEMORIAL_DAY", "구분번호", 0},
                    {"GUEST_TYPE", "우대구분", 0},       {"USE_DATE_FROM", "시작일자", 0}, {"USE_DATE_TO", "종료일자", 0},
                    {"BIRTH_DAY", "쿠폰수량", 60},       {"MEMORIAL_DAY_CODE", "권종코드", 0}, {"MEMBER_REMARK", "비고", 150}}, false);
    column->addWidget(rgrCoupon, 1);
    return area;
}

// Stacks the two edit panels above the number grid. Both panels start hidden, so the grid has the
// whole height until one is opened.
QWidget* TfrmJII050::buildNumberArea(QWidget* parent) {
    QGroupBox* area = makeGroupBox(parent, u"grpNumbers"_s, u"쿠폰 번호 등록"_s);
    auto* column = new QVBoxLayout(area);
    column->addWidget(buildBulkPanel(area));
    column->addWidget(buildSinglePanel(area));
    // The base class's Panel1 moves into this group; with stretch 1 it takes the height the edit
    // panels leave over.
    Panel1->setParent(area);
    column->addWidget(Panel1, 1);

    addListColumns(rgrGrid,
                   {{"MEMBER_NO", "쿠폰번호", 90},    {"MEMBER_NAME", "쿠폰명", 150},     {"MEMORIAL_DAY", "구분번호", 0},
                    {"PASSWORD_NO", "일련번호", 60},  {"USE_DATE_FROM", "시작일자", 80},  {"USE_DATE_TO", "종료일자", 80},
                    {"GUEST_TYPE", "우대구분", 0},    {"TYPE_NAME", "우대구분 명", 100}, {"MEMBER_REMARK", "비 고", 150}});
    // Numbers are not edited in the grid. Changes go through the panels and updateNumbers, which
    // sends them to the procedure and reloads the rows.
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
    return area;
}

QGroupBox* TfrmJII050::buildBulkPanel(QWidget* parent) {
    pnlBulk = new QGroupBox(u"쿠폰정보수정[일괄]"_s, parent);
    pnlBulk->setObjectName(u"pnlBulk"_s);
    FormRows rows(pnlBulk, 70);
    // The serials that bound a bulk change, sent as AFROM_SEQ and ATO_SEQ.
    FromSeq = makeEdit(pnlBulk, u"FromSeq"_s, 5, true);
    ToSeq = makeEdit(pnlBulk, u"ToSeq"_s, 5, true);
    for (QLineEdit* serial : {FromSeq, ToSeq}) serial->setFixedWidth(60);
    rows.line(u"From"_s, {FromSeq, makeCaption(pnlBulk, u"To"_s), ToSeq});
    edt_bulk_name = rows.edit(u"쿠 폰 명"_s, u"edt_bulk_name"_s, 50);
    med_bulk_date_from = dateEdit(pnlBulk, u"med_bulk_date_from"_s);
    med_bulk_date_to = dateEdit(pnlBulk, u"med_bulk_date_to"_s);
    rows.line(u"유효기간"_s, {med_bulk_date_from, makeCaption(pnlBulk, u"∼"_s), med_bulk_date_to});
    edt_bulk_remark = rows.edit(u"비    고"_s, u"edt_bulk_remark"_s, 25);
    bbtBulkUpdate = makeActionButton(pnlBulk, u"bbtBulkUpdate"_s, u"수  정"_s, 70);
    bbtBulkCancel = makeActionButton(pnlBulk, u"bbtBulkCancel"_s, u"취  소"_s, 70);
    rows.line({bbtBulkUpdate, bbtBulkCancel});
    pnlBulk->hide();
    return pnlBulk;
}

QGroupBox* TfrmJII050::buildSinglePanel(QWidget* parent) {
    pnlSingle = new QGroupBox(u"쿠폰정보수정[건별]"_s, parent);
    pnlSingle->setObjectName(u"pnlSingle"_s);
    FormRows rows(pnlSingle, 70);
    edt_single_coupon_no = makeEdit(pnlSingle, u"edt_single_coupon_no"_s, 10);
    edt_single_seq = makeEdit(pnlSingle, u"edt_single_seq"_s, 10);
    // These two identify the number being edited. The coupon number is what updateNumbers sends as
    // ACOUPON_NO, so typing into it would redirect the change to another coupon.
    for (QLineEdit* shown : {edt_single_coupon_no, edt_single_seq}) {
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::NoFocus);
        shown->setFixedWidth(100);
    }
    rows.line(u"쿠폰번호"_s, {edt_single_coupon_no, makeCaption(pnlSingle, u"일련번호"_s), edt_single_seq});
    edt_single_name = rows.edit(u"쿠 폰 명"_s, u"edt_single_name"_s, 50);
    med_single_date_from = dateEdit(pnlSingle, u"med_single_date_from"_s);
    med_single_date_to = dateEdit(pnlSingle, u"med_single_date_to"_s);
    rows.line(u"유효기간"_s, {med_single_date_from, makeCaption(pnlSingle, u"∼"_s), med_single_date_to});
    edt_single_remark = rows.edit(u"비    고"_s, u"edt_single_remark"_s, 25);
    bbtSingleUpdate = makeActionButton(pnlSingle, u"bbtSingleUpdate"_s, u"수  정"_s, 70);
    bbtSingleCancel = makeActionButton(pnlSingle, u"bbtSingleCancel"_s, u"취  소"_s, 70);
    rows.line({bbtSingleUpdate, bbtSingleCancel});
    pnlSingle->hide();
    return pnlSingle;
}

// ------------------------------------------------------------------ codes

void TfrmJII050::openCode(QLineEdit* edit, QLabel* name, const QString& helpType, const QString& group, QWidget* next) {
    // The inherited helpKey is set to the F1 value before it is passed on, so a click on the
    // button opens the help in the same way whatever key was handled before.
    helpKey = kHelpKeyF1;
    QString result;
    OpenCodeHelp(helpKey, helpType, u"99"_s, result, edit->text(), group, u"ZX010MS"_s, u"DETAIL_NAME"_s, name->text());
    // The picked result has to be in the label before ApplyHelpResult runs, since that call
    // receives nothing but the edit and the label.
    name->setText(result);
    ApplyHelpResult(edit, name);
    if (next) FocusEditIfFound(next);
}

// Returns an empty name for an empty code, without a query, and for a code the group does not
// hold. The callers put the result straight into a label, so an unknown code blanks the old name.
QString TfrmJII050::codeName(const QString& group, const QString& code) {
    if (code.isEmpty()) return {};
    qryTemp.setSql(u"SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL = :DETAIL"_s);
    qryTemp.setParam(u"HEAD"_s, group);
    qryTemp.setParam(u"DETAIL"_s, code);
    qryTemp.open();
    const QString name = qryTemp.isEmpty() ? QString() : qryTemp.cellText(0, 0);
    qryTemp.close();
    return name;
}

// True as soon as one row names this master as its MAIN_MEMBER_NO. MAX without GROUP BY yields one
// row even when nothing matches, holding NULL, so a row alone proves nothing and the value is
// compared with the master. An empty master counts as not numbered.
bool TfrmJII050::isNumbered(const QString& master) {
    if (master.isEmpty()) return false;
    qryTemp.setSql(u"SELECT MAX(MAIN_MEMBER_NO) AS MEMBER_NO FROM BA040MS WHERE MAIN_MEMBER_NO = :MASTER"_s);
    qryTemp.setParam(u"MASTER"_s, master);
    qryTemp.open();
    const bool numbered = !qryTemp.isEmpty() && qryTemp.cellText(0, 0) == master;
    qryTemp.close();
    return numbered;
}

// The kind's name; then the coupon kind: a random number kind, or a master with numbers, takes
// none.
void TfrmJII050::numberKindChanged() {
    const QString kind = textOf(edt_NumGubun);
    qryTemp.setSql(u"SELECT DETAIL_NAME, ITEM5 FROM ZX010MS WHERE HEAD = 'A0001' AND DETAIL = :DETAIL"_s);
    qryTemp.setParam(u"DETAIL"_s, kind);
    qryTemp.open();
    // An empty kind counts as not found whatever the query returns, which blanks the name and
    // leaves the kind non-random.
    const bool found = !kind.isEmpty() && !qryTemp.isEmpty();
    lbl_NumGubun->setText(found ? qryTemp.cellText(0, 0) : QString());
    const bool random = found && qryTemp.cellText(0, 1) == u"Y";
    // Has to be closed here, after the last cell is read, because isNumbered below puts its own
    // statement into the same qryTemp.
    qryTemp.close();
    // Uses the member number currently in the field, so code that shows another master must set
    // edt_member_no before the kind.
    const bool open = !random && !isNumbered(textOf(edt_member_no));
    edt_CoponGubun->setEnabled(open);
    // The picker also needs the number kind to be enabled. LockNumberedMaster switches that field
    // first and then calls this method, so the button follows the lock.
    bbt_CouponGuubn->setEnabled(open && edt_NumGubun->isEnabled());
    QPalette palette = edt_CoponGubun->palette();
    // The background is set by hand to match the state: a lightened window colour while the field
    // can be used, the button colour while it cannot.
    palette.setColor(QPalette::Base, open ? palette.color(QPalette::Active, QPalette::Window).lighter(200)
                                          : palette.color(QPalette::Active, QPalette::Button));
    edt_CoponGubun->setPalette(palette);
    // A coupon kind left over from another master or number kind must not be sent along as
    // ACOUPON_GUBUN once the field is closed.
    if (!open) edt_CoponGubun->clear();
    putIntoMasterRow(u"MEMORIAL_DAY"_s, kind);
}

// Mirrors a typed value into the current master row. This changes the grid only; the database gets
// it with bbtCouponSave. Nothing happens without a current row, as after the grid was emptied for
// a new master, or while m_filling says that code is changing the fields.
void TfrmJII050::putIntoMasterRow(const QString& field, const QString& value) {
    if (m_filling) return;
    const int row = rgrCoupon->currentRow();
    if (row >= 0) rgrCoupon->setCell(row, field, value);
}

// A coupon kind that numbers of the master's kind use already: the numbers will follow on.
void TfrmJII050::edt_CoponGubunChange() {
    // Checks only a complete kind of two characters, so no query runs after the first keystroke.
    const QString couponKind = textOf(edt_CoponGubun);
    if (couponKind.size() != 2) return;
    // The coupon kind sits in the third and fourth characters of a number. With number kind 12 and
    // coupon kind 05, a number such as 1205000017 matches: it starts with 12, and SUBSTR from 3
    // for 2 gives 05.
    qryTemp.setSql(u"SELECT COUNT(*) FROM BA040MS WHERE MEMBER_NO LIKE :NUM_GUBUN ESCAPE '\\' "
                   "AND SUBSTR(MEMBER_NO, 3, 2) = :COUPON_GUBUN"_s);
    qryTemp.setParam(u"NUM_GUBUN"_s, startsWithPattern(textOf(edt_NumGubun)));
    qryTemp.setParam(u"COUPON_GUBUN"_s, couponKind);
    qryTemp.open();
    // COUNT(*) returns a row even when nothing matches, so the cell can be read without testing
    // for an empty result.
    const bool used = qryTemp.cellText(0, 0).toLongLong() > 0;
    qryTemp.close();
    if (!used) return;
    // Informs and does not refuse: the entered kind stays in the field, and the focus returns
    // there so that it can be changed.
    ShowInfo(u"이미 사용된 쿠폰구분 번호입니다.\r연번은 마지막 다음번호부터 등록됩니다. 확인하시고 등록하세요."_s);
    edt_CoponGubun->setFocus(Qt::OtherFocusReason);
}

void TfrmJII050::bbt_CouponGuubnClick(QObject*) {
    requireUsable(bbt_CouponGuubn);
    // The form is created for this one call; the unique_ptr deletes it when the method is left,
    // also by an exception. ResultCode must therefore be read before the end of the method.
    const std::unique_ptr<TfrmJIH092> picker(createForm<TfrmJIH092>());
    picker->Mode = u"8"_s;
    picker->CouponKind = textOf(edt_NumGubun);
    Modal::exec(picker.get());
    // mid counts from 0, so mid(2, 2) takes the same two characters as SUBSTR(MEMBER_NO, 3, 2)
    // above: 1205000017 gives 05. An empty result code clears the field.
    edt_CoponGubun->setText(picker->ResultCode.mid(2, 2));
}

// ------------------------------------------------------------------ masters

void TfrmJII050::setDefaultValidity() {
    const auto [from, to] = defaultValidity();
    med_use_date_from->setText(from);
    med_use_date_to->setText(to);
}

// Copies one master row into the edit fields. The member number goes first, because setting the
// kind can already trigger numberKindChanged, which asks whether that member has numbers.
void TfrmJII050::showMasterRow(int row) {
    auto value = [&](const char* field) { return rgrCoupon->cellText(row, QLatin1String(field)); };
    m_filling = true;
    edt_member_no->setText(value("MEMBER_NO"));
    edt_member_name->setText(value("MEMBER_NAME"));
    edt_NumGubun->setText(value("MEMORIAL_DAY"));
    edt_guest_type->setText(value("GUEST_TYPE"));
    med_use_date_from->setText(DashDate(value("USE_DATE_FROM")));
    med_use_date_to->setText(DashDate(value("USE_DATE_TO")));
    edt_birth_day->setText(value("BIRTH_DAY"));
    edt_ticket_kind->setText(value("MEMORIAL_DAY_CODE"));
    edt_member_remark->setText(value("MEMBER_REMARK"));
    m_filling = false;
    // A row of the grid is a stored master, so the next save is sent as a change and not as a new
    // one.
    m_newMaster = false;
    // Called explicitly because two masters can share a kind: the text then does not change and no
    // signal comes, yet the new master may have numbers where the former had none.
    numberKindChanged();
}

// The masters the search conditions select, or only the one given.
void TfrmJII050::LoadCouponMasters(const QString& master) {
    // A given master switches the other conditions off, so a master just saved is found even if it
    // does not fit the search fields. In a free search a kind counts only with exactly two
    // characters and a name only from two characters on; anything shorter is ignored instead of
    // finding nothing.
    const QString kind = textOf(edt_HeadNumGubun);
    const QString name = textOf(edt_SCouponName);
    qryMaster.close();
    qryMaster.setParam(u"MEMBER_NO"_s, master.isEmpty() && kind.size() == 2 ? startsWithPattern(kind) : QString());
    qryMaster.setParam(u"GUEST_TYPE"_s, master.isEmpty() ? textOf(edt_Head_guest_type) : QString());
    qryMaster.setParam(u"NAME"_s, master.isEmpty() && name.size() >= 2 ? containsPattern(name) : QString());
    qryMaster.setParam(u"MASTER"_s, master);
    qryMaster.open();
    rgrCoupon->clearRows();
    rgrCoupon->appendRecords(qryMaster);
    qryMaster.close();
    if (!rgrCoupon->isEmpty()) {
        // Moving to row 0 may run rgrCouponRowChange, but that returns early when the member
        // number is already in the field. The direct showMasterRow call makes sure the fields take
        // the freshly read values in that case too.
        rgrCoupon->setCurrentRow(0);
        showMasterRow(0);
    }
}

// Takes the master from edt_member_no and not from the grid, so the master has to be shown in the
// fields before this is called.
void TfrmJII050::LoadCouponNumbers() {
    qryQuery.close();
    qryQuery.setParam(u"MASTER"_s, textOf(edt_member_no));
    qryQuery.open();
    rgrGrid->clearRows();
    rgrGrid->appendRecords(qryQuery);
    qryQuery.close();
}

// Once a master has numbers, the fields listed here are closed, as the numbers were made with
// those values. Name and remark are not in the list and can still be typed, though
// bbtCouponSaveClick refuses to save such a master.
void TfrmJII050::LockNumberedMaster() {
    const bool open = !isNumbered(textOf(edt_member_no));
    for (QWidget* w : {static_cast<QWidget*>(edt_NumGubun), static_cast<QWidget*>(bbt_NumGubun),
                       static_cast<QWidget*>(edt_guest_type), static_cast<QWidget*>(bbt_guest_type),
                       static_cast<QWidget*>(med_use_date_from), static_cast<QWidget*>(med_use_date_to),
                       static_cast<QWidget*>(edt_birth_day), static_cast<QWidget*>(edt_ticket_kind),
                       static_cast<QWidget*>(bbt_ticket_kind), static_cast<QWidget*>(bbt_CouponGuubn)})
        w->setEnabled(open);
    // Must follow the loop: it reads whether edt_NumGubun is enabled and settles the final state
    // of bbt_CouponGuubn, which the loop has just set by the lock alone.
    numberKindChanged();  // the coupon kind follows the kind and the numbers
}

// The order matters: loading the masters puts the first one's number into the field, that number
// becomes the parameter of the inherited search over qryQuery, and the lock is then worked out for
// the master shown.
void TfrmJII050::bbtSearchClick(QObject* sender) {
    LoadCouponMasters();
    qryQuery.setParam(u"MASTER"_s, textOf(edt_member_no));
    TfrmZZI090::bbtSearchClick(sender);
    LockNumberedMaster();
}

void TfrmJII050::rgrCouponRowChange() {
    const int row = rgrCoupon->currentRow();
    // Skips a row whose master is already shown. This saves a reload and keeps the fields as they
    // are when the signal comes without a real change of master.
    if (row < 0 || rgrCoupon->cellText(row, u"MEMBER_NO"_s) == textOf(edt_member_no)) return;
    showMasterRow(row);
    LoadCouponNumbers();
    LockNumberedMaster();
}

void TfrmJII050::clearMasterFields() {
    // bbtCancelClick calls this while the master grid still has its rows; without the flag,
    // clearing the codes would blank them in the current row as well.
    m_filling = true;
    for (QLineEdit* edit : {edt_member_no, edt_member_name, edt_NumGubun, edt_guest_type, edt_birth_day,
                            edt_ticket_kind, edt_member_remark, edt_CoponGubun})
        edit->clear();
    // Cleared directly, because an edit that was already empty sends no textChanged to blank its
    // label.
    for (QLabel* name : {lbl_NumGubun, lbl_guest_type_name, lbl_ticket_kind_name}) name->clear();
    setDefaultValidity();
    m_filling = false;
}

// A proposal of the next master number: the procedure draws the number itself when it saves.
void TfrmJII050::bbtCouponNewClick(QObject*) {
    requireUsable(bbtCouponNew);
    // With no master row left, what is typed for the new master cannot be written over the codes
    // of an existing one.
    rgrCoupon->clearRows();
    rgrGrid->clearRows();
    clearMasterFields();
    qryTemp.setSql(u"SELECT MAX(MEMBER_NO) FROM BA040MS WHERE MEMBER_NO LIKE '70%' AND LENGTH(MEMBER_NO) = 10 "
                   "AND LTRIM(MEMBER_NO, '0123456789') = ''"_s);
    qryTemp.open();
    // Needs 64 bits: 7000000001 is beyond the range of a 32-bit int. The query admits only numbers
    // of length 10, and at equal length the highest digits as text are also the highest number.
    const qint64 highest = qryTemp.isEmpty() ? 0 : qryTemp.cellText(0, 0).toLongLong();
    qryTemp.close();
    // A highest number of 7000000041 proposes 7000000042. With no master stored the text converts
    // to 0 and the first number, 7000000001, is proposed.
    edt_member_no->setText(highest > 0 ? QString::number(highest + 1) : u"7000000001"_s);
    // Makes the save send status 2 and skip the test for existing numbers, since the number in the
    // field is only a proposal.
    m_newMaster = true;
    // Opens the fields again if the master shown before was locked.
    LockNumberedMaster();
    numberKindChanged();
    edt_NumGubun->setFocus(Qt::OtherFocusReason);
}

// Shows the message, puts the cursor into the field to be filled and ends the action through
// silentAbort. The callers have no return after it and rely on control not coming back.
void TfrmJII050::refuse(const QString& message, QWidget* field) {
    ShowInfo(message);
    field->setFocus(Qt::OtherFocusReason);
    silentAbort();
}

void TfrmJII050::bbtCouponSaveClick(QObject*) {
    requireUsable(bbtCouponSave);
    // A stored master with numbers is refused before the required fields are looked at. For a new
    // master the test is left out.
    if (!m_newMaster && isNumbered(textOf(edt_member_no)))
        refuse(u"이미 등록된 쿠폰으로 수정할수 없습니다.\r수정하시려면 쿠폰삭제를 하신후 수정하세요."_s, edt_member_name);
    if (textOf(edt_member_name).isEmpty()) refuse(u"쿠폰명이 입력되지 않았습니다."_s, edt_member_name);
    if (textOf(edt_guest_type).isEmpty()) refuse(u"우대구분코드가 입력되지 않았습니다."_s, edt_guest_type);
    if (textOf(edt_NumGubun).isEmpty()) refuse(u"구분번호가 입력되지 않았습니다."_s, edt_NumGubun);
    if (med_use_date_from->isBlank() || med_use_date_to->isBlank())
        refuse(u"유효기간이 입력되지 않았습니다."_s, med_use_date_from);
    if (textOf(edt_birth_day).isEmpty()) refuse(u"쿠폰수량이 입력되지 않았습니다."_s, edt_birth_day);
    if (textOf(edt_ticket_kind).isEmpty()) refuse(u"권종코드가 입력되지 않았습니다."_s, edt_ticket_kind);

    // Declared outside the lambda because the number handed back by the procedure is needed for
    // the reload after the save.
    QString saved;
    runSave(true, [&] {
        WaitCursor hourglass;
        // The procedure object is kept between saves, so values of the previous call are dropped
        // before the new ones are set.
        prcMaster.clearValues();
        prcMaster.setParam(u"AMEMBER_NO"_s, textOf(edt_member_no));
        prcMaster.setParam(u"AMEMBER_NAME"_s, textOf(edt_member_name));
        prcMaster.setParam(u"AMEMORIAL_DAY"_s, textOf(edt_NumGubun));
        prcMaster.setParam(u"AGUEST_TYPE"_s, textOf(edt_guest_type));
        prcMaster.setParam(u"AUSE_DATE_FROM"_s, dateOf(med_use_date_from));
        prcMaster.setParam(u"AUSE_DATE_TO"_s, dateOf(med_use_date_to));
        prcMaster.setParam(u"ABIRTH_DAY"_s, textOf(edt_birth_day));
        prcMaster.setParam(u"AMEMBER_REMARK"_s, edt_member_remark->text());
        prcMaster.setParam(u"AMEMORIAL_DAY_CODE"_s, textOf(edt_ticket_kind));
        // A new master gets its number from the procedure, which hands it back.
        prcMaster.setParam(u"AEDITSTATUS"_s, m_newMaster ? u"2"_s : QString());
        prcMaster.setParam(u"AU_EMP_NO"_s, userId);
        prcMaster.setParam(u"AU_IP"_s, localIP);
        prcMaster.execProc();
        // May differ from the number proposed on the screen, so the reload goes by this value and
        // not by the field.
        saved = prcMaster.param(u"AMEMBER_NO"_s).toString();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(u"자료를 저장했습니다."_s);
    setModified(false);
    // Leaves just the saved master in the grid; showing its row also resets m_newMaster, so a
    // second save changes this master instead of adding another.
    LoadCouponMasters(saved);
    // Needed even though a row change loads the numbers too: if the saved number equals the one in
    // the field, rgrCouponRowChange returns before loading.
    LoadCouponNumbers();
    LockNumberedMaster();
}

// ------------------------------------------------------------------ numbers

void TfrmJII050::bbtCouponInfoClick(QObject*) {
    // Opens the bulk panel with the master's current name, dates and remark as a starting point.
    // The serial range is not touched, so it still holds what was last entered.
    requireUsable(bbtCouponInfo);
    edt_bulk_name->setText(edt_member_name->text());
    med_bulk_date_from->setText(med_use_date_from->text());
    med_bulk_date_to->setText(med_use_date_to->text());
    edt_bulk_remark->setText(edt_member_remark->text());
    pnlBulk->show();
    FromSeq->setFocus(Qt::OtherFocusReason);
}

// Shared by both panels: mode 3 changes a range of serials, mode 4 one coupon. The kind, guest
// type, quantity and ticket kind come from the master fields in both modes, while name, dates and
// remark come from the panel that was used.
void TfrmJII050::updateNumbers(const QString& mode) {
    const bool bulk = mode == u"3";
    runSave(true, [&] {
        WaitCursor hourglass;
        prcNumbers.clearValues();
        prcNumbers.setParam(u"AMEMBER_NO"_s, textOf(edt_member_no));
        prcNumbers.setParam(u"AMEMORIAL_DAY"_s, textOf(edt_NumGubun));
        prcNumbers.setParam(u"AGUEST_TYPE"_s, textOf(edt_guest_type));
        prcNumbers.setParam(u"ABIRTH_DAY"_s, textOf(edt_birth_day));
        prcNumbers.setParam(u"AMEMORIAL_DAY_CODE"_s, textOf(edt_ticket_kind));
        prcNumbers.setParam(u"ACOUPON_GUBUN"_s, textOf(edt_CoponGubun));
        prcNumbers.setParam(u"AMEMBER_NAME"_s, textOf(bulk ? edt_bulk_name : edt_single_name));
        prcNumbers.setParam(u"AUSE_DATE_FROM"_s, dateOf(bulk ? med_bulk_date_from : med_single_date_from));
        prcNumbers.setParam(u"AUSE_DATE_TO"_s, dateOf(bulk ? med_bulk_date_to : med_single_date_to));
        prcNumbers.setParam(u"AMEMBER_REMARK"_s, (bulk ? edt_bulk_remark : edt_single_remark)->text());
        // The two modes select their rows by different parameters. Those of the other mode have no
        // value, because clearValues ran first.
        if (bulk) {
            prcNumbers.setParam(u"AFROM_SEQ"_s, textOf(FromSeq));
            prcNumbers.setParam(u"ATO_SEQ"_s, textOf(ToSeq));
        } else {
            prcNumbers.setParam(u"ACOUPON_NO"_s, textOf(edt_single_coupon_no));
        }
        prcNumbers.setParam(u"AEDITSTATUS"_s, mode);
        prcNumbers.setParam(u"AU_EMP_NO"_s, userId);
        prcNumbers.setParam(u"AU_IP"_s, localIP);
        prcNumbers.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(u"자료를 저장했습니다."_s);
    // The single panel stays open after its update, so the same coupon can be corrected further.
    if (bulk) pnlBulk->hide();
    LoadCouponNumbers();
}

void TfrmJII050::bbtBulkUpdateClick(QObject*) {
    // Both ends are required; refuse leaves the method, so updateNumbers runs only with both
    // filled in.
    if (textOf(FromSeq).isEmpty()) refuse(u"From Number가 등록되지 않았습니다."_s, FromSeq);
    if (textOf(ToSeq).isEmpty()) refuse(u"To Number가 등록되지 않았습니다."_s, ToSeq);
    updateNumbers(u"3"_s);
}

void TfrmJII050::bbtSingleUpdateClick(QObject*) {
    if (textOf(edt_single_coupon_no).isEmpty()) silentAbort();
    // Kept in a local because the reload inside updateNumbers rebuilds the grid, and the coupon
    // has to be found again afterwards.
    const QString coupon = textOf(edt_single_coupon_no);
    updateNumbers(u"4"_s);
    // Goes back to the changed coupon by its number, since its row index may differ after the
    // reload. If the row changes, rgrGridRowChange also brings the panel's remark back to this
    // coupon.
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (rgrGrid->cellText(r, u"MEMBER_NO"_s) == coupon) rgrGrid->setCurrentRow(r);
}

// Fills the single panel from a number row; the stored dates get their dashes back for the date
// fields.
void TfrmJII050::showSingleRow(int row) {
    auto value = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    edt_single_coupon_no->setText(value("MEMBER_NO"));
    edt_single_seq->setText(value("PASSWORD_NO"));
    edt_single_name->setText(value("MEMBER_NAME"));
    med_single_date_from->setText(DashDate(value("USE_DATE_FROM")));
    med_single_date_to->setText(DashDate(value("USE_DATE_TO")));
    edt_single_remark->setText(value("MEMBER_REMARK"));
}

// Opens the single panel for the double-clicked number with the cursor on the end date. The panel
// is filled before it is shown; without a current row nothing opens.
void TfrmJII050::rgrGridDblClick() {
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    showSingleRow(row);
    pnlSingle->show();
    med_single_date_to->setFocus(Qt::OtherFocusReason);
}

// The open single panel takes the remarks of the number moved to; the rest of the panel stays
// with the number it was opened for.
void TfrmJII050::rgrGridRowChange() {
    const int row = rgrGrid->currentRow();
    // isHidden reports whether the panel itself was hidden, whatever the state of its parents, so
    // the test holds even while the whole screen is not visible.
    if (row >= 0 && !pnlSingle->isHidden()) edt_single_remark->setText(rgrGrid->cellText(row, u"MEMBER_REMARK"_s));
}

// ------------------------------------------------------------------ cancel and Excel

void TfrmJII050::bbtCancelClick(QObject* sender) {
    // The base class cancels first, and only then are the master's fields, its grid and the bulk
    // panel reset. clearMasterFields also puts the default validity back, so the dates do not end
    // up blank.
    TfrmZZI090::bbtCancelClick(sender);
    clearMasterFields();
    rgrCoupon->clearRows();
    pnlBulk->hide();
    // Drops a proposed new master, so that a later save is not sent with the status for a new one.
    m_newMaster = false;
}

void TfrmJII050::bbtExcelClick(QObject*) {
    // Clears the message left by an earlier action before the export starts.
    ShowMessageText({});
    requireUsable(bbtExcel);
    // Exports the number grid of the master shown; the list of masters is not part of it.
    exportRealGridWithOffer(this, *rgrGrid);
}
