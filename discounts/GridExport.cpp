/*
 * Runs one of two Excel exports on a grid and then offers to open the file. Each export returns a
 * single string, either the file to open or an error text marked by a leading caret, and that
 * first character decides which way the function goes.
 */
#include "discounts/GridExport.h"
#include "framework/GridWorksheet.h"
#include "framework/Messages.h"
#include "framework/WaitCursor.h"
#include "framework/Worksheet.h"
#include "framework/ZZI000.h"
#include "framework/workbook/WorkbookExport.h"

void exportGridWithOffer(TfrmZZI000* screen, const DataGrid& grid) {
    QString result;
    {
        // The inner block ends the hourglass before any message or question appears.
        WaitCursor hourglass;
        result = ExportGridToExcel(GridWorksheetSource(grid), screen->windowTitle(), true, screen->programId());
    }
    // The caret is only a marker: "^Disk full" is shown as "Disk full".
    if (result.startsWith(QLatin1Char('^'))) {
        ShowError(result.mid(1));
        return;
    }
    if (AskYesNoQuestion(QStringLiteral("저장한 Excel 파일을 불러올까요?"))) WorkbookExport::open(result);
}

void exportRealGridWithOffer(TfrmZZI000* screen, const DataGrid& grid) {
    QString result;
    {
        WaitCursor hourglass;
        result = ExportRealGridToExcel(GridWorksheetSource(grid), screen->windowTitle(), true, screen->programId());
    }
    if (result.startsWith(QLatin1Char('^'))) {
        ShowError(result.mid(1));
        return;
    }
    if (AskYesNo(QStringLiteral("저장한 Excel 파일을 불러올까요?"))) WorkbookExport::open(result);
}
