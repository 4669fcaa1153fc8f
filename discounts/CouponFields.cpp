/*
 * Builds and reads the date fields of the coupon screens, looks up an employee's department and
 * runs the grid export. Dates pass between screen and code as eight digits, so makeDate, setDate
 * and dateOf belong together.
 */
#include "discounts/CouponFields.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/GridWorksheet.h"
#include "framework/Helpers.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"

using namespace Qt::StringLiterals;

namespace CouponFields {

MaskEdit* makeDate(QWidget* parent, const QString& name) {
    auto* field = new MaskEdit(u"9999-99-99;0; "_s, parent);
    field->setObjectName(name);
    field->setFixedWidth(90);
    return field;
}

QString dateOf(const MaskEdit* field) { return UnmaskDate(field->maskedText()).trimmed(); }

void setDate(MaskEdit* field, const QString& ymd) { field->setText(ymd); }

// Both pointers are overwritten with new fields owned by the panel. With daysBack 7 on 20240510
// the period runs from 20240503 to 20240510.
void addSearchPeriod(QWidget* searchPanel, const QString& caption, MaskEdit*& from, MaskEdit*& to, int daysBack) {
    from = makeDate(searchPanel, u"med_date_from"_s);
    to = makeDate(searchPanel, u"med_date_to"_s);
    addSearchControls(searchPanel, {makeCaption(searchPanel, caption), from, makeCaption(searchPanel, u"~"_s), to});
    const QDate today = Clock::now().date();
    setDate(from, today.addDays(-daysBack).toString(u"yyyyMMdd"_s));
    setDate(to, today.toString(u"yyyyMMdd"_s));
}

QString departmentOf(const QString& empNo) {
    // A blank number is answered without asking the database.
    if (empNo.trimmed().isEmpty()) return {};
    SqlQuery q;
    q.setSql(u"SELECT D.AFF_DEPT_NAME AS DEPT_NAME FROM QA160MS D WHERE D.AFF_DEPT_CODE = "
             "(SELECT E.EMP_AFF_DEPT_CODE FROM QA010MS E WHERE E.EMP_NO = :EMP_NO)"_s);
    q.setParam(u"EMP_NO"_s, empNo.trimmed());
    q.open();
    return q.isEmpty() ? QString() : q.cellText(0, 0);
}

void exportGrid(const DataGrid& grid, const QString& title, const QString& defaultName) {
    QString result;
    {
        // The inner block ends the wait cursor before a message or question appears.
        WaitCursor hourglass;
        result = ExportGridToExcel(GridWorksheetSource(grid), title, true, defaultName);
    }
    // A leading "^" marks a failure and is cut off before the rest is shown; any other result is
    // what gets opened.
    if (result.startsWith(u'^')) {
        ShowError(result.mid(1));
        return;
    }
    if (AskYesNo(u"저장한 Excel 파일을 불러올까요?"_s)) WorkbookExport::open(result);
}

}  // namespace CouponFields
