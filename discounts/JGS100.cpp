/*
 * Counts the days on which each employee used the employee discount at the ski outlets and lists
 * the sale lines behind a count. Showing the form presets the period and the user's own number. A
 * search fills the summary grid first and then the detail grid, because the detail takes its
 * employee and outlet from the summary's current cell. Changing the row or double-clicking loads
 * the detail again, with the period read anew from the date fields.
 */
#include "discounts/JGS100.h"
#include "framework/session/Session.h"
#include "discounts/EmployeeHolders.h"
#include "discounts/UsageReport.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/HelpTypes.h"
#include "framework/JIH092.h"
#include "framework/Modal.h"
#include "framework/NumberFormat.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <memory>

using namespace Qt::StringLiterals;

TfrmJGS100* frmJGS100 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJGS100, frmJGS100)

namespace {

// The ski outlets, one count column each, in this order.
const char* const kSkiOutlets[][2] = {
    {"5001", "리프트"}, {"5002", "곤도라"}, {"5003", "렌탈"}, {"5073", "St.휴"}, {"5008", "눈썰매"}};

// An employee is his number in the 10-character form: an 8-character MEMBER_ADD_NO gets "00".
const QString kEmployee = u"CASE WHEN LENGTH(A.MEMBER_ADD_NO) = 8 THEN A.MEMBER_ADD_NO || '00' ELSE A.MEMBER_ADD_NO END"_s;

// The inner query makes one row per day, outlet and employee, and the outer one counts those rows.
// Three lines at 5001 on one day therefore count 1, and a further day there makes 2; using 5001
// and 5002 on the same day adds 1 to each column. Quantities of 2 and -2 on a day sum to 0, so
// HAVING drops that day. An employee with lines only at another outlet beginning with 5 still gets
// a row, with zeros, while one without a BA040MS row is left out by the inner join.
QString summarySql() {
    QString counts;
    for (const auto& outlet : kSkiOutlets)
        counts += u", SUM(CASE WHEN D.UPJANG_CODE = '%1' THEN 1 ELSE 0 END) AS C%1"_s.arg(QLatin1String(outlet[0]));
    // Days with a positive sum per day, outlet and employee.
    return u"SELECT D.EMPLOYEE, B.MEMBER_NAME"_s + counts +
           u" FROM (SELECT A.SALE_DATE, A.UPJANG_CODE, "_s + kEmployee +
           u" AS EMPLOYEE FROM IA010MS A"
           " WHERE A.SALE_DATE >= :DATE_FROM AND A.SALE_DATE <= :DATE_TO AND A.UPJANG_CODE LIKE '5%'"
           " AND A.ACCEPT_MEMBER_NO = '"_s +
           QLatin1String(UsageReport::kEmployeeDiscountNo) +
           u"' AND A.MEMBER_ADD_NO LIKE '10%' AND (:EMP_NO IS NULL OR A.MEMBER_ADD_NO = :EMP_NO)"
           " GROUP BY A.SALE_DATE, A.UPJANG_CODE, "_s + kEmployee +
           u" HAVING SUM(A.SALE_QTY) > 0) D"
           " JOIN BA040MS B ON B.MEMBER_NO = D.EMPLOYEE"
           " GROUP BY D.EMPLOYEE, B.MEMBER_NAME ORDER BY B.MEMBER_NAME, D.EMPLOYEE"_s;
}

// The lines of one employee (either stored form of his number) at one ski outlet or at all.
QString detailSql() {
    // EMP_NO is a LIKE pattern here, not an exact number as in the summary, so that it finds both
    // the 8- and the 10-character form. A null UPJANG_CODE widens the list to all outlets
    // beginning with 5.
    return u"SELECT A.SALE_DATE, J.UPJANG_NAME, A.POS_NO, A.BILL_NO, A.BILL_SEQ, A.SALE_YN,"
           " (SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.MENU_CODE = A.MENU_CODE) AS MENU_NAME,"
           " A.SALE_QTY, A.DC_RATE, A.SALE_AMT"
           " FROM IA010MS A LEFT JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE"
           " WHERE A.SALE_DATE >= :DATE_FROM AND A.SALE_DATE <= :DATE_TO AND A.ACCEPT_MEMBER_NO = '"_s +
           QLatin1String(UsageReport::kEmployeeDiscountNo) +
           u"' AND A.MEMBER_ADD_NO LIKE :EMP_NO ESCAPE '\\'"
           " AND (A.UPJANG_CODE = :UPJANG_CODE OR (:UPJANG_CODE IS NULL AND A.UPJANG_CODE LIKE '5%'))"
           " ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ"_s;
}

// Turns a count column's field back into its outlet: C5001 gives 5001. EMPLOYEE and MEMBER_NAME
// match nothing and give a null string.
QString outletOfField(const QString& field) {
    for (const auto& outlet : kSkiOutlets)
        if (field == u"C"_s + QLatin1String(outlet[0])) return QLatin1String(outlet[0]);
    return {};
}

}  // namespace

TfrmJGS100::TfrmJGS100(QWidget* parent) : TfrmZZI090(parent, u"frmJGS100"_s) {
    setWindowTitle(u"스키장 직원할인 이용일수 조회"_s);
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    buildLayout();
    qryQuery.setSql(summarySql());
    qryDetail.setSql(detailSql());
    ownQuery(&qryDetail);

    onClick(bbt_help_search_emp_no, [this] { bbt_help_search_emp_noClick(bbt_help_search_emp_no); });
    connect(edt_search_emp_no, &QLineEdit::textChanged, this, [this] { guard([this] { edt_search_emp_noChange(); }); });
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrGridDblClick(); }); });
    connect(rgrGridDetail, &DataGrid::footersCalculated, this, [this] { rgrGridDetailAfterCalcFooters(); });
}

void TfrmJGS100::buildLayout() {
    const DateRange period = addDateRange(panSearch, u"이용일자"_s, u"med_from_sale_date"_s, u"med_to_sale_date"_s);
    med_from_sale_date = period.from;
    med_to_sale_date = period.to;
    const LookupField number = addSearchLookup(panSearch, u"사원번호"_s, u"edt_search_emp_no"_s, 10,
                                               u"bbt_help_search_emp_no"_s, u"lbl_search_emp_name"_s);
    number.assignTo(edt_search_emp_no, bbt_help_search_emp_no, lbl_search_emp_name);

    rgrGrid->setReadOnly(true);
    rgrGrid->addColumn(GridColumn(u"EMPLOYEE"_s, u"사번"_s, 85).lock());
    rgrGrid->addColumn(GridColumn(u"MEMBER_NAME"_s, u"성명"_s, 80).lock().bytes(0));
    // Field names here must stay the same as the aliases in summarySql; both are built as C plus
    // the outlet code from the one table, so a new outlet is added there alone.
    for (const auto& outlet : kSkiOutlets)
        rgrGrid->addColumn(GridColumn(u"C"_s + QLatin1String(outlet[0]), QString::fromUtf8(outlet[1]), 60)
                               .lock()
                               .align(Qt::AlignRight)
                               .type(GridDataType::Long));
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, u"합 계:"_s);
    rgrGrid->setIndicatorWidth(50);
    // Columns 0 and 1 hold the number and name, so the sums start at 2; with five outlets they run
    // to column 6.
    for (int c = 2; c < 2 + int(std::size(kSkiOutlets)); ++c) rgrGrid->setFooter(0, c, FooterKind::Sum);

    rgrGridDetail = makeListGrid(panMain, u"rgrGridDetail"_s);
    static const char* const detailColumns[][3] = {
        {"SALE_DATE", "판매일자", "70"}, {"UPJANG_NAME", "영업장명", "110"}, {"POS_NO", "POS", "35"},
        {"BILL_NO", "BILL", "45"},       {"BILL_SEQ", "SEQ", "35"},          {"SALE_YN", "Y/N", "30"},
        {"MENU_NAME", "메뉴명", "150"},  {"SALE_QTY", "판매수량", "60"},     {"DC_RATE", "DC율", "45"},
        {"SALE_AMT", "판매금액", "80"}};
    for (const auto& c : detailColumns) {
        GridColumn column(QLatin1String(c[0]), QString::fromUtf8(c[1]), QByteArray(c[2]).toInt());
        column.bytes(0);
        // Wrapping the name in a QByteArray makes == compare the text; comparing the bare char
        // pointers would compare addresses.
        const QByteArray field(c[0]);
        if (field == "SALE_QTY" || field == "DC_RATE" || field == "SALE_AMT")
            column.align(Qt::AlignRight).type(GridDataType::Long).format(u"#,##0"_s);
        rgrGridDetail->addColumn(column);
    }
    rgrGridDetail->setFooterRowCount(1);
    rgrGridDetail->setFooterTitle(0, u"합 계:"_s);
    rgrGridDetail->setIndicatorWidth(50);
    rgrGridDetail->setFooter(0, 0, FooterKind::Count);
    // Footers go by position: 7 is SALE_QTY and 9 is SALE_AMT. Moving a column in the list above
    // means changing these too. DC_RATE, at 8, gets no sum, since adding up rates says nothing.
    rgrGridDetail->setFooter(0, 7, FooterKind::Sum);
    rgrGridDetail->setFooter(0, 9, FooterKind::Sum);

    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    Panel1->setParent(body);
    // The stretch factors share the width 4 to 6 between the summary and the detail.
    columns->addWidget(Panel1, 4);
    rgrGridDetail->setParent(body);
    columns->addWidget(rgrGridDetail, 6);
}

void TfrmJGS100::showEvent(QShowEvent* event) {
    TfrmZZI090::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Skipping them keeps the period and number the user has entered.
    if (!event->spontaneous()) guard([this] { FormShow(); });
}

void TfrmJGS100::FormShow() {
    const QDate today = Clock::now().date();
    // The period runs from the first of the current month to today: opened on the 17th, it covers
    // the 1st to the 17th.
    med_from_sale_date->setText(QDate(today.year(), today.month(), 1).toString(u"yyyy-MM-dd"_s));
    med_to_sale_date->setText(today.toString(u"yyyy-MM-dd"_s));
    // The "00" brings the user's number into the longer stored form. Setting the text also fires
    // textChanged, which looks up the name.
    edt_search_emp_no->setText(userId + u"00"_s);
}

// ------------------------------------------------------------------ search

void TfrmJGS100::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(u"DATE_FROM"_s, UnmaskDate(med_from_sale_date->text()));
    qryQuery.setParam(u"DATE_TO"_s, UnmaskDate(med_to_sale_date->text()));
    // One employee's lines are those stored with his number as typed.
    qryQuery.setParam(u"EMP_NO"_s, edt_search_emp_no->text().trimmed());
    // The parameters are set before the base search, and the detail is loaded after it, once the
    // summary rows it reads are there.
    TfrmZZI090::bbtSearchClick(sender);
    LoadEmployeeUsageDetail();
}

void TfrmJGS100::LoadEmployeeUsageDetail() {
    if (rgrGrid->isEmpty()) return;
    rgrGridDetail->clearRows();
    // With no current row the index would be negative, so the first row is used; the check above
    // guarantees that one exists.
    const int row = qMax(0, rgrGrid->currentRow());
    const int column = rgrGrid->currentColumn();
    // The outlet follows the column the cursor is in. On the number or name column, or with no
    // current column, it stays null.
    const QString outlet = column >= 0 ? outletOfField(rgrGrid->column(column).fieldName) : QString();
    qryDetail.close();
    qryDetail.setParam(u"DATE_FROM"_s, UnmaskDate(med_from_sale_date->text()));
    qryDetail.setParam(u"DATE_TO"_s, UnmaskDate(med_to_sale_date->text()));
    // Cutting to 8 characters undoes the padding of the summary: 1001234500 becomes the prefix
    // 10012345, which matches lines stored either way.
    qryDetail.setParam(u"EMP_NO"_s, startsWithPattern(rgrGrid->cellText(row, 0).left(8)));
    qryDetail.setParam(u"UPJANG_CODE"_s, outlet);
    qryDetail.open();
    rgrGridDetail->appendRecords(qryDetail);
    qryDetail.close();
}

void TfrmJGS100::rgrGridRowChange() { LoadEmployeeUsageDetail(); }
// Lets the user pick another outlet's count in the same row, where no row change would reload the
// detail.
void TfrmJGS100::rgrGridDblClick() { LoadEmployeeUsageDetail(); }

// Every footer holding a value as "#,##0" of its whole number.
void TfrmJGS100::rgrGridDetailAfterCalcFooters() {
    for (int c = 0; c < rgrGridDetail->columnCount(); ++c) {
        const QVariant value = rgrGridDetail->footerValue(0, c);
        // Columns without a footer value are passed over and keep their text. A sum of 1234567 is
        // shown as 1,234,567.
        if (value.isNull()) continue;
        rgrGridDetail->setFooterText(0, c, NumberFormat::format(double(StrToInt64Safe(value.toString())), u"#,##0"_s));
    }
}

void TfrmJGS100::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    // The detail grid is declared in this class, so the base cancel cannot know of it and it is
    // cleared here.
    rgrGridDetail->clearRows();
}

// ------------------------------------------------------------------ the employee

void TfrmJGS100::bbt_help_search_emp_noClick(QObject*) {
    const std::unique_ptr<TfrmJIH092> picker(createForm<TfrmJIH092>());
    picker->Mode = u"10"_s;
    picker->MemberName = containsPattern(edt_search_emp_no->text().trimmed());
    Modal::exec(picker.get());
    // A changed number fires the name lookup at once, so the picker's own name is set afterwards
    // and is the one that remains.
    edt_search_emp_no->setText(picker->ResultCode);
    lbl_search_emp_name->setText(picker->ResultName);
}

void TfrmJGS100::edt_search_emp_noChange() {
    // Runs on each change of the text, whether typed or set by code, so the label follows the
    // number even while it is incomplete.
    lbl_search_emp_name->setText(EmployeeHolders::validName(qryTemp, edt_search_emp_no->text().trimmed()));
}
