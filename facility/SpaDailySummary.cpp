/*
 * Turns a list of column descriptions into both the grid's columns and the SQL statement that
 * fills them, so the two always have the same fields. The constructor does this once; after that,
 * a search only binds the two dates and reopens the data set.
 */
#include "facility/SpaDailySummary.h"
#include "facility/SpaSales.h"
#include "framework/Helpers.h"
#include "framework/Messages.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QPushButton>

using namespace SpaSales;

SpaDailySummary::SpaDailySummary(QWidget* parent, const QString& formName, const QString& caption,
                                 const QString& outletCondition, const QList<DailySumColumn>& columns)
    : TfrmZZS020(parent, formName) {
    setWindowTitle(caption);
    bbtPrint->hide();
    bbtPreview->hide();
    addDateRange(panSearch, QStringLiteral("판매일자"), QStringLiteral("med_sale_date"), QStringLiteral("med_sale_date_to"))
        .assignTo(med_sale_date, med_sale_date_to);

    rgrGrid->addColumn(GridColumn(QStringLiteral("SALE_DATE"), QStringLiteral("판매일자"), 75).align(Qt::AlignHCenter).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("YOIL"), QStringLiteral("요일"), 35).align(Qt::AlignHCenter).bytes(0));
    QStringList sums;
    for (const DailySumColumn& c : columns) {
        if (c.amount)
            addAmountColumn(rgrGrid, c.field, c.title);
        else
            addQuantityColumn(rgrGrid, c.field, c.title, -1, 95);
        // The condition goes into the statement as SQL text, and the field name serves as both the
        // alias and the grid field, which is how the result finds its column.
        sums.append(sumWhen(c.condition, c.amount ? QStringLiteral("SALE_AMT") : QStringLiteral("SALE_QTY"), c.field));
    }
    // Rows are grouped by day alone, so the weekday needs an aggregate; MAX simply picks the value
    // the day's lines share. A day without matching lines gets no row.
    qryQuery.setSql(QStringLiteral("SELECT A.SALE_DATE, MAX(") + weekdayName() + QStringLiteral(") AS YOIL, ") +
                    sums.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + lineSource() +
                    QStringLiteral(" WHERE A.SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO AND ") + outletCondition +
                    QStringLiteral(" GROUP BY A.SALE_DATE ORDER BY A.SALE_DATE"));
}

void SpaDailySummary::FormCreate() {
    TfrmZZS020::FormCreate();
    setToday({med_sale_date, med_sale_date_to});
}

void SpaDailySummary::bbtSearchClick(QObject* sender) {
    TfrmZZS020::bbtSearchClick(sender);
    cdsQuery.close();
    try {
        // Lives inside the try block, so it is gone before the catch block shows its message.
        WaitCursor hourglass;
        qryQuery.setParam(QStringLiteral("DATE_FROM"), UnmaskDate(med_sale_date->text()));
        qryQuery.setParam(QStringLiteral("DATE_TO"), UnmaskDate(med_sale_date_to->text()));
        cdsQuery.open();
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        // Passed on after the message, so that callers also learn of the failure and the code
        // below is skipped.
        throw;
    }
    if (cdsQuery.isEmpty()) {
        cdsQuery.close();
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        return;
    }
    rgrGrid->reloadRecordSet();
}
