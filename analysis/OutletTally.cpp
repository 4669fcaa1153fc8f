/*
 * Provides the frame of read-only tallies for one outlet: the outlet field with its look-up, the
 * refusal of an incomplete code and the export of the grid. The constructor builds the controls,
 * and a deriving screen adds its columns and calls requireOutlet before it searches. Key presses
 * and the help button meet in the virtual edt_search_upjang_codeKeyDown, while showEvent passes
 * control to FormShow.
 */
#include "analysis/OutletTally.h"
#include "framework/GridWorksheet.h"
#include "framework/Guard.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/workbook/WorkbookExport.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QPushButton>

namespace {

// The report's columns, without the row counter the grid keeps for its change log.
class ReportColumns final : public GridWorksheetSource {
public:
    explicit ReportColumns(const DataGrid& grid) : GridWorksheetSource(grid), m_grid(grid) {}
    // Only the last column is examined: nine columns ending in RowID give eight, and a RowID
    // elsewhere would be exported. The test for n > 0 keeps an empty grid from being asked for
    // column -1.
    int columnCount() const override {
        const int n = m_grid.columnCount();
        return n > 0 && m_grid.column(n - 1).fieldName == QLatin1String("RowID") ? n - 1 : n;
    }

private:
    const DataGrid& m_grid;
};

}  // namespace

OutletTally::OutletTally(QWidget* parent, const QString& formName, const QString& caption)
    : TfrmZZI090(parent, formName) {
    setWindowTitle(caption);
    bbtSearch->setText(QStringLiteral("조회(F3)"));
    for (QWidget* hidden : {static_cast<QWidget*>(bbtSave), static_cast<QWidget*>(bbtAdd), static_cast<QWidget*>(bbtDelete)}) {
        hidden->hide();
        // A hidden button still reports itself as enabled, so both states are set.
        hidden->setEnabled(false);
    }
    // Added in this constructor so that the outlet comes before the fields a deriving constructor
    // adds.
    addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_search_upjang_code, lbl_search_upjang_name);

    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);

    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(bbt_search_upjang_code, [this] { bbt_search_upjang_codeClick(bbt_search_upjang_code); });
}

void OutletTally::addNumberColumn(const QString& field, const QString& title, int width) {
    rgrGrid->addColumn(GridColumn(field, title, width)
                           .align(Qt::AlignRight)
                           .type(GridDataType::Long)
                           .format(QStringLiteral("#,##0"))
                           .lock());
}

void OutletTally::requireOutlet() {
    // Only the length counts, and blanks are not trimmed: "500" is refused, "5002" passes, and
    // whether the outlet exists is not checked.
    if (edt_search_upjang_code->text().size() == 4) return;
    ShowError(QStringLiteral("영업장이 선택되지 않았습니다. 확인하시기 바랍니다."));
    silentAbort();
}

// The grid into a worksheet file under a name the user chooses; then, on request, the file in
// the spreadsheet program.
void OutletTally::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    bbtExcel->setFocus();
    QString result;
    {
        // The inner block ends the wait cursor before an error or the question appears.
        WaitCursor hourglass;
        result = ExportGridToExcel(ReportColumns(*rgrGrid), windowTitle(), true, programId());
    }
    // A leading '^' marks a failure and the rest is the message: "^text" is shown as "text". Any
    // other result is taken as the file to open.
    if (result.startsWith(u'^')) {
        ShowError(result.mid(1));
        return;
    }
    if (AskYesNo(QStringLiteral("저장한 Excel 파일을 불러올까요?"))) WorkbookExport::open(result);
}

void OutletTally::showEvent(QShowEvent* event) {
    TfrmZZI090::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored; they must not reset the conditions.
    if (!event->spontaneous()) guard([this] { FormShow(); });
}

bool OutletTally::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if (field != edt_search_upjang_code) return TfrmZZI090::editFieldKeyPress(field, event);
    if (!isHelpKeyPress(event)) return false;
    // The look-up may change this copy, so Enter is determined beforehand and F1 is read from the
    // event afterwards.
    int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    edt_search_upjang_codeKeyDown(key);
    if (enter) focusNextChild();  // Enter moves on in every field of these screens
    return enter || event->key() == Qt::Key_F1;
}

void OutletTally::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("0"), edt_search_upjang_code, lbl_search_upjang_name);
}

void OutletTally::bbt_search_upjang_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}
