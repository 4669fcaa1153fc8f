/*
 * Screens that leave the work to a report server: they collect a period, a code or a choice and
 * show the matching .mrd report in an embedded viewer. A search takes the same path on each of
 * them: the base class search, the fields turned into text, then openReport with the report's
 * address and a "/rp" parameter string. PeriodClassLauncher and CouponMasterLauncher hold what
 * similar screens share, and TfrmJFI130 also opens reports as the grid row changes. The two
 * windows at the end have a fixed report and no search fields.
 */
#include "discounts/ReportLaunchers.h"
#include "analysis/ReportLauncher.h"
#include "discounts/JIH071.h"
#include "framework/EditWidth.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/Lookup.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <memory>

using namespace Qt::StringLiterals;

TfrmJFS041* frmJFS041 = nullptr;
TfrmJFS070* frmJFS070 = nullptr;
TfrmJFI130* frmJFI130 = nullptr;
TfrmJGS060* frmJGS060 = nullptr;
TfrmJIS021* frmJIS021 = nullptr;
TfrmJIS022* frmJIS022 = nullptr;
TfrmJIS023* frmJIS023 = nullptr;
TfrmJIS073* frmJIS073 = nullptr;
TfrmJIS074* frmJIS074 = nullptr;
TfrmJIS120* frmJIS120 = nullptr;
// A QPointer, unlike the plain pointers above, goes back to null by itself when the window is
// destroyed.
QPointer<TfrmJFR120> frmJFR120;

KAVO_REGISTER_SCREEN(TfrmJES070)
KAVO_REGISTER_SCREEN(TfrmJES080)
KAVO_REGISTER_SCREEN(TfrmJFS090)
KAVO_REGISTER_SCREEN(TfrmJGR091)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJFS041, frmJFS041)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJFS070, frmJFS070)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJFI130, frmJFI130)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJGS060, frmJGS060)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIS021, frmJIS021)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIS022, frmJIS022)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIS023, frmJIS023)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIS073, frmJIS073)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIS074, frmJIS074)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIS120, frmJIS120)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJFR120, frmJFR120)

namespace {

// Default dates are taken from the program's Clock, so the periods on these screens all follow the
// same source.
QDate today() { return Clock::now().date(); }

// Without a date the field stays blank, because a default QDate is invalid. TfrmJFS041 and
// TfrmJGS060 use this and fill their fields in showEvent.
MaskEdit* dateField(QWidget* parent, const QString& name, const QDate& date = {}) {
    auto* field = new MaskEdit(u"yyyy-mm-dd"_s, parent);
    field->setObjectName(name);
    field->setFixedWidth(90);
    if (date.isValid()) field->setText(date.toString(u"yyyy-MM-dd"_s));
    return field;
}

void setDate(MaskEdit* field, const QDate& date) { field->setText(date.toString(u"yyyy-MM-dd"_s)); }

// The field's date as "yyyymmdd", as the report reads it.
QString ymd(const MaskEdit* field) { return UnmaskDate(field->maskedText()); }

// Radio buttons with the same parent exclude one another, so a screen needs just one button
// created as checked.
QRadioButton* radio(QWidget* parent, const QString& name, const QString& caption, bool checked = false) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setChecked(checked);
    return button;
}

// The viewer filling a panel that has no layout yet.
ReportViewer* fillWithViewer(QWidget* panel) {
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* viewer = new ReportViewer(panel);
    viewer->setObjectName(u"Rdviewer401"_s);
    layout->addWidget(viewer);
    return viewer;
}

// The values checked, then the report opened with the viewer's settings as they stand.
void openReport(ReportViewer* viewer, const QString& reportUrl, const QString& params, const QStringList& values) {
    // Square brackets delimit the report's parameters, so a bracket typed into a value would shift
    // where the parameters begin and end. The check therefore comes before the viewer gets the
    // string, and `values` has to hold each text the user can type; words fixed in the code need
    // not be listed.
    RequireBracketFree(values);
    viewer->OpenReport(reportUrl, params);
}

bool isKey(const QKeyEvent* event, int key) { return event->key() == key; }

}  // namespace

// ================================================================== JES070

TfrmJES070::TfrmJES070(QWidget* parent) : TfrmZZS020(parent, u"frmJES070"_s) {
    setWindowTitle(u"일일스키 우대할인 매출조회"_s);
    // The casts give the braced list a single element type, which cannot be deduced from a mix of
    // button and grid pointers.
    for (QWidget* hidden : {static_cast<QWidget*>(bbtPrint), static_cast<QWidget*>(bbtPreview),
                            static_cast<QWidget*>(bbtExcel), static_cast<QWidget*>(rgrGrid)})
        hidden->hide();
    from_sale_date = dateField(panSearch, u"from_sale_date"_s, today());
    to_sale_date = dateField(panSearch, u"to_sale_date"_s, today());
    addSearchControls(panSearch, {makeCaption(panSearch, u"판매일자"_s), from_sale_date, makeCaption(panSearch, u"~"_s),
                                  to_sale_date});
    Rdviewer401 = new ReportViewer(splSplitter);
    Rdviewer401->setObjectName(u"Rdviewer401"_s);
    // Position 0 makes the viewer the first pane of the splitter, ahead of what the base class put
    // there.
    splSplitter->insertWidget(0, Rdviewer401);
}

void TfrmJES070::bbtSearchClick(QObject* sender) {
    TfrmZZS020::bbtSearchClick(sender);
    const QString from = ymd(from_sale_date);
    const QString to = ymd(to_sale_date);
    // A period of January 2024 is sent as "/rp  [20240101] [20240131]".
    openReport(Rdviewer401, ReportServerUrl() + u"일일스키할인.mrd"_s, u"/rp  ["_s + from + u"] ["_s + to + u"]"_s,
               {from, to});
    // The focus returns to the start date, ready for the next period to be typed.
    from_sale_date->setFocus(Qt::OtherFocusReason);
}

// ================================================================== JES080, JFS090

PeriodClassLauncher::PeriodClassLauncher(QWidget* parent, const QString& formName, const QString& helpType,
                                         int startDaysBack, const QString& reportUrl)
    : TfrmZZS010(parent, formName), m_helpType(helpType), m_reportUrl(reportUrl) {
    bbtPrint->hide();
    bbtPreview->hide();
    // With startDaysBack 0 the period is today alone; with 120 it begins 120 days before today.
    med_BEGIN = dateField(panSearch, u"med_BEGIN"_s, today().addDays(-startDaysBack));
    med_END = dateField(panSearch, u"med_END"_s, today());
    addSearchControls(panSearch, {makeCaption(panSearch, u"조회기간 :"_s), med_BEGIN, makeCaption(panSearch, u"~"_s), med_END});
    const LookupField guest = addSearchLookup(panSearch, u"우대구분"_s, u"edt_guest_type"_s, 10, u"sbt_guest_type"_s,
                                              u"lbl_guest_type"_s);
    // Stores the new controls in the members; this has to precede the click handler below, which
    // is attached through sbt_guest_type.
    guest.assignTo(edt_guest_type, sbt_guest_type, lbl_guest_type);
    Rdviewer401 = fillWithViewer(panMain);
    onClick(sbt_guest_type, [this] {
        // The button acts as if F1 had been pressed in the field. The key needs a variable of its
        // own because the handler takes it by reference.
        int key = kHelpKeyF1;
        edt_guest_typeKeyDown(key);
    });
}

void PeriodClassLauncher::showEvent(QShowEvent* event) {
    TfrmZZS010::showEvent(event);
    // Set after the base class has handled the show event, so this choice of focus comes last.
    med_BEGIN->setFocus(Qt::OtherFocusReason);
}

void PeriodClassLauncher::edt_guest_typeKeyDown(int& key) {
    QString result;
    OpenCodeHelp(key, m_helpType, u"99"_s, result, edt_guest_type->text(), u"Z0006"_s, u"BB010MS"_s, u"MEMBER_NAME"_s,
                 lbl_guest_type->text());
    // The result goes into the label first, because ApplyHelpResult is given only the field and
    // the label, not the result text.
    lbl_guest_type->setText(result);
    ApplyHelpResult(edt_guest_type, lbl_guest_type);
}

bool PeriodClassLauncher::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // A help key runs the look-up first. F1, Return and Enter are then used up, while other help
    // keys go on to the base class. The test reads the event's key, since the handler receives a
    // copy that it may change.
    if (field == edt_guest_type && isHelpKeyPress(event)) {
        int key = event->key();
        edt_guest_typeKeyDown(key);
        if (isKey(event, Qt::Key_F1) || isKey(event, Qt::Key_Return) || isKey(event, Qt::Key_Enter)) return true;
    }
    return TfrmZZS010::editFieldKeyPress(field, event);
}

// The class is sent as typed.
void PeriodClassLauncher::bbtSearchClick(QObject* sender) {
    TfrmZZS010::bbtSearchClick(sender);
    const QString begin = ymd(med_BEGIN);
    const QString end = ymd(med_END);
    const QString guestType = edt_guest_type->text();
    // The third pair of brackets is sent even when no class was typed, as "[]", so the number of
    // parameters stays the same.
    openReport(Rdviewer401, m_reportUrl, u"/rp  ["_s + begin + u"] ["_s + end + u"] ["_s + guestType + u"]"_s,
               {begin, end, guestType});
}

// The full report address is put together once, at construction, and kept by the base class;
// CouponMasterLauncher instead asks for the server address at each search.
TfrmJES080::TfrmJES080(QWidget* parent)
    : PeriodClassLauncher(parent, u"frmJES080"_s, u"48"_s, 0, ReportServerUrl() + u"우대할인별매출.mrd"_s) {
    setWindowTitle(u"우대할인별 매출 조회"_s);
}

// Differs from TfrmJES080 in its help type, in a period that starts 120 days back and in reading
// from the second report server.
TfrmJFS090::TfrmJFS090(QWidget* parent)
    : PeriodClassLauncher(parent, u"frmJFS090"_s, u"49"_s, 120, SecondReportServerUrl() + u"쿠폰번호판매조회.mrd"_s) {
    setWindowTitle(u"쿠폰번호 판매조회"_s);
}

// ================================================================== JFS041

TfrmJFS041::TfrmJFS041(QWidget* parent) : TfrmZZS040(parent, u"frmJFS041"_s) {
    setWindowTitle(u"시즌권 카드 재고 현황"_s);
    // Both dates are left blank here and filled in showEvent.
    med_from_sale_date = dateField(panSearch, u"med_from_sale_date"_s);
    med_to_sale_date = dateField(panSearch, u"med_to_sale_date"_s);
    rbt_SI = radio(panSearch, u"rbt_SI"_s, u"시즌권"_s);
    rbt_ST = radio(panSearch, u"rbt_ST"_s, u"사원증"_s);
    rbt_All = radio(panSearch, u"rbt_All"_s, u"전체"_s, true);
    addSearchControls(panSearch, {makeCaption(panSearch, u"판 매 일 자"_s), med_from_sale_date, makeCaption(panSearch, u"~"_s),
                                  med_to_sale_date, rbt_SI, rbt_ST, rbt_All});
}

void TfrmJFS041::showEvent(QShowEvent* event) {
    TfrmZZS040::showEvent(event);
    // Runs at each show event, so a period typed earlier gives way to the last 1000 days when the
    // screen is shown again.
    setDate(med_from_sale_date, today().addDays(-1000));
    setDate(med_to_sale_date, today());
}

// The report of every card reads no dates.
void TfrmJFS041::bbtSearchClick(QObject* sender) {
    TfrmZZS040::bbtSearchClick(sender);
    if (rbt_All->isChecked()) {
        // The parameter string is fixed text, so there are no values to check.
        openReport(Rdviewer401, ReportServerUrl() + u"시즌권카드재고현황(전체).mrd"_s, u"/rp []"_s, {});
        return;
    }
    const QString from = ymd(med_from_sale_date);
    const QString to = ymd(med_to_sale_date);
    // The "전체" choice has already returned above, so a button other than rbt_SI can only mean "ST"
    // here.
    const QString kind = rbt_SI->isChecked() ? u"SI"_s : u"ST"_s;
    // The kind is left out of the checked values because it is one of two words set by the code.
    openReport(Rdviewer401, ReportServerUrl() + u"시즌권카드재고현황.mrd"_s,
               u"/rp ["_s + from + u"]["_s + to + u"]["_s + kind + u"]"_s, {from, to});
}

// ================================================================== JFS070

TfrmJFS070::TfrmJFS070(QWidget* parent) : TfrmZZS040(parent, u"frmJFS070"_s) {
    setWindowTitle(u"RF카드 재고 현황"_s);
    rbt_Location = radio(panSearch, u"rbt_Location"_s, u"위치별 재고"_s, true);
    rbt_Store = radio(panSearch, u"rbt_Store"_s, u"창고 재고"_s);
    rbt_Total = radio(panSearch, u"rbt_Total"_s, u"총괄 재고"_s);

    // Caption, code, help button and name share one frame, so rbtClick can show or hide them with
    // a single call. The frame starts visible, which agrees with rbt_Location being the checked
    // default.
    panStoreCode = new QFrame(panSearch);
    panStoreCode->setObjectName(u"panStoreCode"_s);
    auto* line = new QHBoxLayout(panStoreCode);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(2);
    edt_StoreCode = makeEdit(panStoreCode, u"edt_StoreCode"_s, 5);
    edt_StoreCode->setFixedWidth(48);
    bbt_StoreCode = makeHelpButton(panStoreCode, u"bbt_StoreCode"_s);
    wlb_StoreCode = makeNameLabel(panStoreCode, u"wlb_StoreCode"_s);
    wlb_StoreCode->setFixedWidth(kNameLabelWidth);
    line->addWidget(makeCaption(panStoreCode, u"위 치"_s));
    line->addWidget(edt_StoreCode);
    line->addWidget(bbt_StoreCode);
    line->addWidget(wlb_StoreCode);
    addSearchControls(panSearch, {rbt_Location, rbt_Store, rbt_Total, panStoreCode});

    // The choice is captured by value, since the loop variable is gone by the time a button is
    // clicked.
    for (QRadioButton* choice : {rbt_Location, rbt_Store, rbt_Total})
        onClick(choice, [this, choice] { rbtClick(choice); });
    onClick(bbt_StoreCode, [this] {
        int key = kHelpKeyF1;
        edt_StoreCodeKeyDown(key);
    });
}

void TfrmJFS070::rbtClick(QObject*) {
    // The code is emptied on a change of report, so a location entered earlier does not come back
    // unnoticed when the field is shown again.
    edt_StoreCode->clear();
    wlb_StoreCode->clear();
    panStoreCode->setVisible(rbt_Location->isChecked());
}

void TfrmJFS070::edt_StoreCodeKeyDown(int& key) {
    QString result;
    // The location codes come from group JM001 of the general code table, with DETAIL_NAME as the
    // name.
    OpenCodeHelp(key, u"69"_s, u"99"_s, result, edt_StoreCode->text(), u"JM001"_s, u"ZX010MS"_s, u"DETAIL_NAME"_s,
                 wlb_StoreCode->text());
    wlb_StoreCode->setText(result);
    ApplyHelpResult(edt_StoreCode, wlb_StoreCode);
}

bool TfrmJFS070::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // Same rule as in PeriodClassLauncher: the look-up runs for a help key, and only F1, Return
    // and Enter stop here.
    if (field == edt_StoreCode && isHelpKeyPress(event)) {
        int key = event->key();
        edt_StoreCodeKeyDown(key);
        if (isKey(event, Qt::Key_F1) || isKey(event, Qt::Key_Return) || isKey(event, Qt::Key_Enter)) return true;
    }
    return TfrmZZS040::editFieldKeyPress(field, event);
}

void TfrmJFS070::bbtSearchClick(QObject* sender) {
    TfrmZZS040::bbtSearchClick(sender);
    if (rbt_Store->isChecked()) {
        // The stock reports for the store and for the total take no parameters, so "/rp " is sent
        // without brackets.
        openReport(Rdviewer401, ReportServerUrl() + u"RF카드재고현황_창고.mrd"_s, u"/rp "_s, {});
    } else if (rbt_Total->isChecked()) {
        openReport(Rdviewer401, ReportServerUrl() + u"RF카드재고현황_총괄.mrd"_s, u"/rp "_s, {});
    } else {
        // Only the report by location reads the code field. Left empty, it is sent as "[]".
        const QString store = edt_StoreCode->text();
        openReport(Rdviewer401, ReportServerUrl() + u"RF카드재고현황_개별.mrd"_s, u"/rp ["_s + store + u"] "_s, {store});
    }
}

// ================================================================== JFI130

TfrmJFI130::TfrmJFI130(QWidget* parent) : TfrmZZI090(parent, u"frmJFI130"_s) {
    setWindowTitle(u"RF 보증금 환급/카드 폐기 현황"_s);
    for (QWidget* hidden : {static_cast<QWidget*>(bbtSave), static_cast<QWidget*>(bbtAdd), static_cast<QWidget*>(bbtDelete)})
        hidden->hide();
    FromDate = dateField(panSearch, u"FromDate"_s, today());
    ToDate = dateField(panSearch, u"ToDate"_s, today());
    addSearchControls(panSearch, {makeCaption(panSearch, u"영업일자"_s), FromDate, makeCaption(panSearch, u"~"_s), ToDate});

    // The choices on the left, the report beside them.
    auto* body = new QFrame(panMain);
    body->setObjectName(u"panBody"_s);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    // The cast is unchecked: the base class must have given panMain a box layout.
    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    // Panel1 leaves the old layout before it moves into the new row, so that it is managed by one
    // layout only.
    mainLayout->removeWidget(Panel1);
    mainLayout->addWidget(body, 1);
    Panel1->setParent(body);
    Panel1->setFixedWidth(220);
    row->addWidget(Panel1);
    Rdviewer401 = new ReportViewer(body);
    Rdviewer401->setObjectName(u"Rdviewer401"_s);
    row->addWidget(Rdviewer401, 1);

    // The code has to stay the first column, because openChosenReport reads it from column 0.
    rgrGrid->addColumn(GridColumn(u"DETAIL"_s, u"코드"_s, 40).lock());
    rgrGrid->addColumn(GridColumn(u"DETAIL_NAME"_s, u"코드 명"_s, 150).lock().bytes(0));
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
    // The report choices: every row of JM002 as the database reads them, the group's head row
    // included (a row without a report of its own opens none).
    qryQuery.setSql(u"SELECT DETAIL,DETAIL_NAME FROM ZX010MS WHERE HEAD = 'JM002'"_s);
    // The signal delivers the new row, so the handler need not ask the grid which row is current.
    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { guard([&] { rgrGridRowChange(row); }); });
}

void TfrmJFI130::bbtSearchClick(QObject* sender) {
    TfrmZZI090::bbtSearchClick(sender);
    if (rgrGrid->isEmpty()) {
        // With no choices to show, the viewer is emptied as well, so no earlier report stays on
        // display.
        Rdviewer401->Clear();
        return;
    }
    // A report needs a chosen row; after a search that left none selected, the first one is taken.
    if (rgrGrid->currentRow() < 0) rgrGrid->setCurrentRow(0);
    // Forgetting the last report lets a search load it again even when code and period are
    // unchanged; otherwise the comparison in openChosenReport would skip it.
    m_opened.clear();
    openChosenReport(rgrGrid->currentRow());
}

void TfrmJFI130::rgrGridRowChange(int row) {
    if (!rgrGrid->isEmpty()) openChosenReport(row);
}

// Code "1" the deposit refunds by day, "2" the disposed RFID cards by day; other codes have no
// report.
void TfrmJFI130::openChosenReport(int row) {
    // Covers a grid without a current row (-1) as well as a row number past the end.
    if (row < 0 || row >= rgrGrid->rowCount()) return;
    const QString code = rgrGrid->cellText(row, 0).trimmed();
    // A code without a report returns before m_opened is touched. Moving from "1" to such a row
    // and back therefore leaves the report as it is, without loading it again.
    QString report;
    if (code == u"1") report = u"RF보증금일자별환급현황.mrd"_s;
    else if (code == u"2") report = u"일자별폐기(RFID Card)현황.mrd"_s;
    else return;
    // The dates are read at this moment, so a period edited after the search already applies when
    // the next row is chosen.
    const QString from = ymd(FromDate);
    const QString to = ymd(ToDate);
    const QString params = u"/rp ["_s + from + u"] ["_s + to + u"]"_s;
    // Report and parameters are compared together, so a change of either the row's report or the
    // period opens it anew.
    if (m_opened == report + params) return;  // shown already (the search opened it)
    m_opened = report + params;
    // Set before the report is opened, because openReport works with the viewer's settings as it
    // finds them.
    Rdviewer401->setAutoAdjust(2);
    openReport(Rdviewer401, ReportServerUrl() + report, params, {from, to});
}

// ================================================================== JGS060

TfrmJGS060::TfrmJGS060(QWidget* parent) : TfrmZZS040(parent, u"frmJGS060"_s) {
    setWindowTitle(u"국립공원 Account 실적 조회"_s);
    // Created blank; showEvent sets both dates to today.
    s_Date = dateField(panSearch, u"s_Date"_s);
    e_Date = dateField(panSearch, u"e_Date"_s);
    addSearchControls(panSearch, {makeCaption(panSearch, u"조회일자 : "_s), s_Date, makeCaption(panSearch, u"~"_s), e_Date});
    const LookupField outlet = addSearchLookup(panSearch, u"영  업  장"_s, u"edt_search_upjang_code"_s, 4,
                                               u"bbt_help_search_upjang_code"_s, u"lbl_search_upjang_name"_s);
    // The members have to be filled before the click handler below is attached to the help button.
    outlet.assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);
    onClick(bbt_help_search_upjang_code, [this] {
        int key = kHelpKeyF1;
        edt_search_upjang_codeKeyDown(key);
    });
}

void TfrmJGS060::showEvent(QShowEvent* event) {
    TfrmZZS040::showEvent(event);
    // Both ends return to today at each show event, replacing a period typed before.
    setDate(s_Date, today());
    setDate(e_Date, today());
}

void TfrmJGS060::edt_search_upjang_codeKeyDown(int& key) {
    QString result;
    OpenOutletHelp(key, u"99"_s, u"9"_s, result, edt_search_upjang_code->text(), u"UPJANG_CODE"_s, u"JA010MS"_s,
                   u"UPJANG_NAME"_s, lbl_search_upjang_name->text());
    // As with the other look-ups, the label must hold the result before ApplyHelpResult is called
    // with the two controls.
    lbl_search_upjang_name->setText(result);
    ApplyHelpResult(edt_search_upjang_code, lbl_search_upjang_name);
}

bool TfrmJGS060::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if (field == edt_search_upjang_code && isHelpKeyPress(event)) {
        int key = event->key();
        edt_search_upjang_codeKeyDown(key);
        // Reads the event's own key rather than the copy handed to the look-up, which may have
        // been altered.
        if (isKey(event, Qt::Key_F1) || isKey(event, Qt::Key_Return) || isKey(event, Qt::Key_Enter)) return true;
    }
    return TfrmZZS040::editFieldKeyPress(field, event);
}

void TfrmJGS060::bbtSearchClick(QObject* sender) {
    TfrmZZS040::bbtSearchClick(sender);
    // The zoom is set first, so it is in place when the report opens.
    Rdviewer401->setZoomRatio(150);
    const QString start = ymd(s_Date);
    const QString end = ymd(e_Date);
    // The outlet is sent as it stands in the field, without a look-up at this point, and is
    // therefore among the checked values below. An empty field goes out as "[]".
    const QString outlet = edt_search_upjang_code->text();
    openReport(Rdviewer401, ReportServerUrl() + u"국립공원Account실적조회.mrd"_s,
               u"/rp ["_s + start + u"] ["_s + end + u"] ["_s + outlet + u"]"_s, {start, end, outlet});
}

// ================================================================== JIS021

TfrmJIS021::TfrmJIS021(QWidget* parent) : TfrmZZS040(parent, u"frmJIS021"_s) {
    setWindowTitle(u"모바일쿠폰 집계"_s);
    // The start is a fixed date, not one relative to today, so the default period grows longer
    // with each day.
    edt_FromDate = dateField(panSearch, u"edt_FromDate"_s, QDate(2017, 12, 1));
    edt_ToDate = dateField(panSearch, u"edt_ToDate"_s, today());
    rbt_Mobile = radio(panSearch, u"rbt_Mobile"_s, u"모바일구분"_s, true);
    rbt_GuestType = radio(panSearch, u"rbt_GuestType"_s, u"우대구분"_s);
    addSearchControls(panSearch, {makeCaption(panSearch, u"쿠폰이용일자"_s), edt_FromDate, makeCaption(panSearch, u"~"_s),
                                  edt_ToDate, rbt_Mobile, rbt_GuestType});
}

void TfrmJIS021::bbtSearchClick(QObject* sender) {
    TfrmZZS040::bbtSearchClick(sender);
    const QString from = ymd(edt_FromDate);
    const QString to = ymd(edt_ToDate);
    // Both reports take the same two dates, so the choice only changes the file name.
    const QString report = rbt_Mobile->isChecked() ? u"모바일쿠폰집계_모바일구분.mrd"_s : u"모바일쿠폰집계_우대구분.mrd"_s;
    openReport(Rdviewer401, ReportServerUrl() + report, u"/rp ["_s + from + u"] ["_s + to + u"] "_s, {from, to});
}

// ================================================================== JIS022, JIS073, JIS074

CouponMasterLauncher::CouponMasterLauncher(QWidget* parent, const QString& formName, bool withManageNum,
                                           const QString& reportFile)
    : TfrmZZS040(parent, formName), m_reportFile(reportFile) {
    // The field is created only for screens that use it. bbtSearchClick tells the two kinds apart
    // by whether edt_ManageNum exists, which relies on the member being null otherwise.
    if (withManageNum) {
        edt_ManageNum = makeEdit(panSearch, u"edt_ManageNum"_s, 4);
        edt_ManageNum->setFixedWidth(48);
        addSearchControls(panSearch, {makeCaption(panSearch, u"관리번호"_s), edt_ManageNum});
    }
    // Four characters can be typed; the look-up hands back the master's whole register number.
    const LookupField master =
        addSearchLookup(panSearch, withManageNum ? u"패키지마스타번호"_s : u"쿠폰마스타번호"_s, u"edt_pkg_master_no"_s, 10,
                        u"bbt_pkg_master_no"_s, u"lbl_pkg_master_no"_s);
    // Must come before the typing limit and the click handler, which both use the members set
    // here.
    master.assignTo(edt_pkg_master_no, bbt_pkg_master_no, lbl_pkg_master_no);
    setTypingLimit(edt_pkg_master_no, 4);
    onClick(bbt_pkg_master_no, [this] { bbt_pkg_master_noClick(bbt_pkg_master_no); });
}

void CouponMasterLauncher::bbt_pkg_master_noClick(QObject*) {
    // The window is owned by this method and lives until its end, so ResultCode and ResultName can
    // still be read after the modal call returns.
    const std::unique_ptr<TfrmJIH071> window(createForm<TfrmJIH071>());
    Modal::exec(window.get());
    // Closed without a choice, the window hands back an empty number and name.
    edt_pkg_master_no->setText(window->ResultCode);
    lbl_pkg_master_no->setText(window->ResultName);
}

bool CouponMasterLauncher::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // Only F1 opens the look-up here; Enter goes on to the base class, unlike in the guest-class
    // field. Going through the button keeps one path for key and mouse, and the key counts as
    // handled even if the button is disabled.
    if (field == edt_pkg_master_no && isKey(event, Qt::Key_F1)) {
        bbt_pkg_master_no->click();
        return true;
    }
    return TfrmZZS040::editFieldKeyPress(field, event);
}

void CouponMasterLauncher::bbtSearchClick(QObject* sender) {
    TfrmZZS040::bbtSearchClick(sender);
    // The number in the field is what counts, whether typed or looked up; the name in the label is
    // not sent.
    const QString master = edt_pkg_master_no->text();
    if (!edt_ManageNum) {
        // Without a management number the master number is the only parameter, and an empty field
        // is sent as "[]".
        openReport(Rdviewer401, ReportServerUrl() + m_reportFile, u"/rp ["_s + master + u"] "_s, {master});
        return;
    }
    const QString manageNum = edt_ManageNum->text();
    // The parameters are told apart by position alone: the management number comes first, the
    // master number second.
    openReport(Rdviewer401, ReportServerUrl() + m_reportFile, u"/rp ["_s + manageNum + u"] ["_s + master + u"]"_s,
               {manageNum, master});
}

// The one coupon-master screen here without a management number, so its report gets a single
// parameter and the look-up is captioned "쿠폰마스타번호".
TfrmJIS022::TfrmJIS022(QWidget* parent)
    : CouponMasterLauncher(parent, u"frmJIS022"_s, false, u"쿠폰관리이용집계.mrd"_s) {
    setWindowTitle(u"쿠폰관리 이용집계"_s);
}

// Shares its fields and its two-parameter string with TfrmJIS074; form name, report file and title
// make the difference.
TfrmJIS073::TfrmJIS073(QWidget* parent) : CouponMasterLauncher(parent, u"frmJIS073"_s, true, u"쿠폰관리조회.mrd"_s) {
    setWindowTitle(u"쿠폰관리 조회"_s);
}

TfrmJIS074::TfrmJIS074(QWidget* parent) : CouponMasterLauncher(parent, u"frmJIS074"_s, true, u"무료쿠폰이용집계.mrd"_s) {
    setWindowTitle(u"무료쿠폰 이용집계"_s);
}

// ================================================================== JIS023

TfrmJIS023::TfrmJIS023(QWidget* parent) : TfrmZZS040(parent, u"frmJIS023"_s) {
    setWindowTitle(u"쿠폰 제작 및 사용현황"_s);
    rbt_Exchange = radio(panSearch, u"rbt_Exchange"_s, u"교환권"_s, true);
    rbt_RoomPkg = radio(panSearch, u"rbt_RoomPkg"_s, u"객실PKG"_s);
    rbt_OtherPkg = radio(panSearch, u"rbt_OtherPkg"_s, u"객실PKG 외"_s);
    addSearchControls(panSearch, {rbt_Exchange, rbt_RoomPkg, rbt_OtherPkg});
}

void TfrmJIS023::bbtSearchClick(QObject* sender) {
    TfrmZZS040::bbtSearchClick(sender);
    // The last report is the fallback when neither of the first two buttons is checked, so
    // rbt_OtherPkg is not tested itself.
    const QString report = rbt_Exchange->isChecked() ? u"쿠폰교환권제작및사용현황.mrd"_s
                           : rbt_RoomPkg->isChecked() ? u"쿠폰객실PKG제작및사용현황.mrd"_s
                                                      : u"쿠폰일반제작및사용현황.mrd"_s;
    // The choice is expressed by the file name alone, so there are no parameters and nothing to
    // check.
    openReport(Rdviewer401, ReportServerUrl() + report, u"/rp "_s, {});
}

// ================================================================== JIS120

TfrmJIS120::TfrmJIS120(QWidget* parent) : TfrmZZS040(parent, u"frmJIS120"_s) {
    setWindowTitle(u"골프패키지 식음쿠폰 이용현황"_s);
    edt_FromDate = dateField(panSearch, u"edt_FromDate"_s, today());
    edt_ToDate = dateField(panSearch, u"edt_ToDate"_s, today());
    rbt_Norben = radio(panSearch, u"rbt_Norben"_s, u"노르벤레스토랑"_s, true);
    rbt_GolfLounge = radio(panSearch, u"rbt_GolfLounge"_s, u"골프라운지"_s);
    rbt_All = radio(panSearch, u"rbt_All"_s, u"전체"_s);
    chk_PkgSearch = new QCheckBox(u"골프패키지 기간별 예약현황"_s, panSearch);
    chk_PkgSearch->setObjectName(u"chk_PkgSearch"_s);
    addSearchControls(panSearch, {makeCaption(panSearch, u"이용일자"_s), edt_FromDate, makeCaption(panSearch, u"~"_s),
                                  edt_ToDate, rbt_Norben, rbt_GolfLounge, rbt_All, chk_PkgSearch});
}

// The bookings report reads no outlet; the coupon report one outlet, or every one when empty.
void TfrmJIS120::bbtSearchClick(QObject* sender) {
    TfrmZZS040::bbtSearchClick(sender);
    const QString from = ymd(edt_FromDate);
    const QString to = ymd(edt_ToDate);
    const bool bookings = chk_PkgSearch->isChecked();
    // Stays empty for "전체" and also whenever the bookings report is ticked, whatever outlet button
    // is checked.
    QString outlet;
    // The outlet is passed by its name, not by a code as in TfrmJGS060, so this text is part of
    // what the report receives.
    if (!bookings && rbt_Norben->isChecked()) outlet = u"노르벤레스토랑"_s;
    else if (!bookings && rbt_GolfLounge->isChecked()) outlet = u"골프라운지"_s;
    const QString report = bookings ? u"골프패키지기간별예약현황집계.mrd"_s : u"골프패키지식음쿠폰이용현황.mrd"_s;
    // Both reports get three brackets: without an outlet, January 2024 is sent as "/rp [20240101]
    // [20240131] [] ". Only the dates are checked, since the outlet is a word set above.
    openReport(Rdviewer401, ReportServerUrl() + report, u"/rp ["_s + from + u"] ["_s + to + u"] ["_s + outlet + u"] "_s,
               {from, to});
    Rdviewer401->setAutoAdjust(0);
    Rdviewer401->setZoomRatio(120);
}

// ================================================================== report windows

TfrmJFR120::TfrmJFR120(QWidget* parent)
    : ReportViewerWindow(u"frmJFR120"_s, ReportServerUrl() + u"환급기일일마감.mrd"_s, parent) {
    // The report's address was already given to the base class, so only the window size and the
    // viewer settings remain to be set here.
    resize(696, 480);
    setViewerSettings(0, 90);
}

// Built like TfrmJFR120 for another report; besides the names, only the second viewer setting
// differs, 120 instead of 90.
TfrmJGR091::TfrmJGR091(QWidget* parent)
    : ReportViewerWindow(u"frmJGR091"_s, ReportServerUrl() + u"다휘입주민할인.mrd"_s, parent) {
    resize(696, 480);
    setViewerSettings(0, 120);
}
