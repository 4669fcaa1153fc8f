/*
 * Helper steps for list screens: open the records, reformat their date fields, show them in the
 * grid. The dates are rewritten in the records themselves, so that step belongs before the grid is
 * loaded.
 */
#include "discounts/ListRecords.h"
#include "framework/ClientDataSet.h"
#include "framework/DateText.h"
#include "framework/Messages.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include <QWidget>

using namespace Qt::StringLiterals;

void openListRecords(ClientDataSet& records) {
    try {
        // Scoped to the try block, so the hourglass object is gone before the error message
        // appears.
        WaitCursor hourglass;
        records.open();
    } catch (const DbError& e) {
        ShowError(u"조회하지 못했습니다."_s + e.message());
        throw;
    }
}

void dashDateFields(ClientDataSet& records, std::initializer_list<const char*> fields) {
    for (int r = 0; r < records.recordCount(); ++r)
        for (const char* field : fields) {
            const int column = records.fieldIndex(QLatin1String(field));
            records.setCell(r, column, DashDate(records.cellText(r, column)));
        }
}

bool showListRecords(DataGrid* grid, const ClientDataSet& records, QWidget* whenEmpty) {
    // Reloaded even when there are no records, before the message about the empty result.
    grid->reloadRecordSet();
    if (records.isEmpty()) {
        ShowInfo(u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
        whenEmpty->setFocus(Qt::OtherFocusReason);
        return false;
    }
    grid->setFocus(Qt::OtherFocusReason);
    return true;
}
