/*
 * Builds the shared frame of the usage lists: a sale-date period, a column table turned into grid
 * columns, and one search routine. A derived list calls addPeriod and addColumns while it is set
 * up, FormCreate then fills both dates, and openResult binds them each time the list is searched.
 * The two date fields are the state these steps share.
 */
#include "discounts/GroupUsageReport.h"
#include "discounts/ListRecords.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

UsageReportScreen::UsageReportScreen(QWidget* parent, const QString& formName, const QString& caption)
    : TfrmZZS020(parent, formName) {
    setWindowTitle(caption);
    datesAsTyped = true;  // the period bounds a text comparison of the usage dates
    bbtPrint->hide();
    bbtPreview->hide();
}

// FormCreate and openResult use both pointers, so a list that does not call this has to set the
// two fields itself before either runs.
void UsageReportScreen::addPeriod(const QString& caption) {
    const DateRange period = addDateRange(panSearch, caption, u"med_from_sale_date"_s, u"med_to_sale_date"_s);
    med_from_sale_date = period.from;
    med_to_sale_date = period.to;
}

void UsageReportScreen::addColumns(std::initializer_list<Column> columns) {
    for (const Column& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.bytes(0);
        // Number and Amount are both right-aligned whole numbers; only Amount gets separators, so
        // 1234567 reads 1,234,567 as an Amount and 1234567 as a Number.
        if (c.shown != Shown::Text) column.align(Qt::AlignRight).type(GridDataType::Long);
        if (c.shown == Shown::Amount) column.format(u"#,##0"_s);
        rgrGrid->addColumn(column);
    }
}

void UsageReportScreen::FormCreate() {
    TfrmZZS020::FormCreate();
    setToday({med_from_sale_date, med_to_sale_date});
}

void UsageReportScreen::med_from_sale_dateKeyDown(int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    med_to_sale_date->setFocus(Qt::TabFocusReason);
    // Zero marks the key as used up; editFieldKeyPress turns it into true, and other keys come
    // back unchanged and give false.
    key = 0;
}

bool UsageReportScreen::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if (field == med_from_sale_date) {
        int key = event->key();
        med_from_sale_dateKeyDown(key);
        return key == 0;
    }
    return TfrmZZS020::editFieldKeyPress(field, event);
}

bool UsageReportScreen::openResult() {
    cdsQuery.close();
    qryQuery.setParam(u"SALE_DATE_FROM"_s, dateParam(med_from_sale_date));
    qryQuery.setParam(u"SALE_DATE_TO"_s, dateParam(med_to_sale_date));
    openListRecords(cdsQuery);
    if (!cdsQuery.isEmpty()) return true;
    // An empty result is closed again before the message, so the query stays open only when there
    // are rows to show.
    cdsQuery.close();
    ShowInfo(u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
    return false;
}

