/*
 * Compares, for each event, what was contracted with what was carried out, as a pair of columns
 * per facility. One facility table drives both the SQL sums and the grid columns, which are
 * matched by name, and its order also decides the shading of the column pairs. The base class
 * creates the screen and runs the search; this code supplies the query, the default period, the
 * cell colours and the Excel export, which leaves out the grid's internal columns.
 */
#include "analysis/JDS050.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/FocusColours.h"
#include "framework/GridWorksheet.h"
#include "framework/Messages.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/LineListing.h"
#include <QPushButton>
#include <cstring>

TfrmJDS050* frmJDS050 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJDS050, frmJDS050)

namespace {

// The facilities compared, each with a contracted and an executed column, and which source rows
// count for it (S.UPJANG_CODE is the outlet or hotel, S.TICKET_KIND the menu's ticket kind).
struct Facility {
    // Prefix of two result columns: ROOM becomes ROOM_C for contracted and ROOM_E for executed.
    const char* field;
    const char* title;
    // Pasted unchanged into the CASE of the sum, so it must be valid SQL over the alias S.
    const char* condition;
};

// The facilities overlap on purpose: a row of outlet 5001 with ticket kind 12 counts under MORNING
// and again under LIFT, so the pairs must not be added up across a row. Kinds outside the four
// bands appear in LIFT alone. The order matters too, since GridDrawCell picks colours by position;
// a new entry shifts the pairs after it.
const Facility kFacilities[] = {
    {"ROOM", "객실", "SUBSTR(S.UPJANG_CODE, 1, 2) = '10'"},
    {"FNB", "식음", "SUBSTR(S.UPJANG_CODE, 1, 2) = '30'"},
    {"RENTAL", "렌탈", "S.UPJANG_CODE = '5003'"},
    {"SCHOOL", "스키학교", "S.UPJANG_CODE = '5004'"},
    {"MORNING", "오전", "S.UPJANG_CODE = '5001' AND S.TICKET_KIND = '12'"},
    {"AFTERNOON", "오후", "S.UPJANG_CODE = '5001' AND S.TICKET_KIND = '13'"},
    {"NIGHT", "야간", "S.UPJANG_CODE = '5001' AND S.TICKET_KIND = '14'"},
    {"DAYTIME", "주간", "S.UPJANG_CODE = '5001' AND S.TICKET_KIND = '22'"},
    {"LIFT", "리프트합계", "S.UPJANG_CODE = '5001'"},
};

// The events of the banquet module that this comparison covers.
const char* const kEvents = "EVENT_NO IN (SELECT EVENT_NO FROM FA010MS WHERE DATE_FROM >= '20181220' AND MARKET_CODE = '024')";

// The alias is C or X, the source table of the branch. MAX gives a single value even when a menu
// is stored more than once, and NULL when it is missing, so such a row matches no time band.
QString ticketKind(const char* alias) {
    return QStringLiteral("(SELECT MAX(M.TICKET_KIND) FROM JB010MS M WHERE M.UPJANG_CODE = %1.UPJANG_CODE"
                          " AND M.MENU_CODE = %1.MENU_CODE)")
        .arg(QLatin1String(alias));
}

// One row per event. Every contract, room block and execution counts (UNION ALL: two equal
// contract lines are two contracts); a facility without a matching row stays empty.
QString comparisonSql() {
    QString sums;
    // Builds two sums for each facility. ROOM with CONT gives SUM(CASE WHEN S.KIND = 'CONT' AND
    // ... THEN S.QTY END) AS ROOM_C; the suffix is the first letter of the kind and must agree
    // with the marks C and E used for the grid columns.
    for (const Facility& f : kFacilities)
        for (const char* kind : {"CONT", "EXEC"})
            sums += QStringLiteral(", SUM(CASE WHEN S.KIND = '%1' AND %2 THEN S.QTY END) AS %3_%4")
                        .arg(QLatin1String(kind), QLatin1String(f.condition), QLatin1String(f.field), QString(QLatin1Char(kind[0])));
    // Starts with the bare column name, so each branch below ends in its own alias and a dot
    // before adding it.
    const QString events = QLatin1String(kEvents);
    // Three sources are stacked: contracts, executions and room blocks. A room block counts room
    // nights, so 10 rooms for 2 nights add 20, and it belongs to the period by its check-in date
    // even if later nights fall outside. Its fixed kind '00' matches none of the time bands.
    // Contracts and room blocks need status 'Y'; executions have no such condition.
    return QStringLiteral("SELECT S.EVENT_NO AS EVENT_NO, MAX(F.EVENT_NAME) AS EVENT_NAME, MAX(G.MEMBER_NAME) AS GROUP_NAME") +
           sums +
           QStringLiteral(" FROM (SELECT 'CONT' AS KIND, C.EVENT_NO AS EVENT_NO, C.UPJANG_CODE AS UPJANG_CODE,"
                          " C.PERSON_CNT AS QTY, ") +
           ticketKind("C") +
           QStringLiteral(" AS TICKET_KIND FROM FA013MS C WHERE C.START_DATE BETWEEN :FROM_DATE AND :TO_DATE"
                          " AND C.STATUS_CODE = 'Y' AND C.") +
           events + QStringLiteral(" UNION ALL SELECT 'EXEC', X.EVENT_NO, X.UPJANG_CODE, X.SALE_QTY, ") + ticketKind("X") +
           QStringLiteral(" FROM FA040MS X WHERE X.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND X.") + events +
           QStringLiteral(" UNION ALL SELECT 'CONT', R.EVENT_NO, R.HOTEL_CODE, R.ROOM_CNT * R.NIGHTS, '00' FROM FA011MS R"
                          " WHERE R.CHECKIN_DATE BETWEEN :FROM_DATE AND :TO_DATE AND R.STATUS_CODE = 'Y' AND R.") +
           events +
           QStringLiteral(") S LEFT JOIN FA010MS F ON F.EVENT_NO = S.EVENT_NO LEFT JOIN BA040MS G ON G.MEMBER_NO = F.MEMBER_NO"
                          " GROUP BY S.EVENT_NO ORDER BY S.EVENT_NO");
}

// The event number, event name and group name come before the facility pairs; adding a text column
// means raising this value.
constexpr int kFirstFacilityColumn = 3;
// Windows' colour of inactive caption gradients (system colour 28) on its standard scheme.
const QColor clGradientInactiveCaption{215, 228, 242};

// The list as the worksheet gets it: the columns of the result, without the row numbers the
// grid-editing base keeps for itself.
class ResultSheet : public GridWorksheetSource {
public:
    // Counts the columns in front of RowID, so that column and whatever follows it stay out of the
    // worksheet. A grid without RowID is written in full.
    explicit ResultSheet(const DataGrid& grid)
        : GridWorksheetSource(grid),
          m_columns(grid.columnIndex(QStringLiteral("RowID")) >= 0 ? grid.columnIndex(QStringLiteral("RowID")) : grid.columnCount()) {}
    int columnCount() const override { return m_columns; }

private:
    int m_columns;
};

}  // namespace

TfrmJDS050::TfrmJDS050(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJDS050")) {
    setWindowTitle(QStringLiteral("frmJDS050"));
    for (QWidget* hidden : {static_cast<QWidget*>(bbtSave), static_cast<QWidget*>(bbtAdd), static_cast<QWidget*>(bbtDelete)})
        hidden->hide();
    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);

    addDateRange(panSearch, QStringLiteral("조회기간"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);

    rgrGrid->addColumn(GridColumn(QStringLiteral("EVENT_NO"), QStringLiteral("연회번호"), 85).align(Qt::AlignHCenter).bytes(0).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("EVENT_NAME"), QStringLiteral("연회명"), 170).bytes(0).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("GROUP_NAME"), QStringLiteral("단체명"), 130).bytes(0).lock());
    // Runs through the facilities and marks as comparisonSql does, so each field name finds its
    // result column. The width depends on the length of the title in UTF-8 bytes, where a Korean
    // syllable takes three: 객실 has 6 bytes and gets 72, 스키학교 has 12 and gets 92.
    for (const Facility& f : kFacilities)
        for (const char* mark : {"C", "E"})
            rgrGrid->addColumn(GridColumn(QLatin1String(f.field) + u'_' + QLatin1String(mark),
                                          QString::fromUtf8(f.title) + QStringLiteral("(%1)").arg(QLatin1String(mark)),
                                          std::strlen(f.title) > 9 ? 92 : 72)
                                   .align(Qt::AlignRight)
                                   .type(GridDataType::Long)
                                   .format(QStringLiteral("#,##0"))
                                   .lock());
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
    qryQuery.setSql(comparisonSql());

    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
}

void TfrmJDS050::FormCreate() {
    TfrmZZI080::FormCreate();
    const QDate today = Clock::now().date();
    // The period offered at the start runs from 100 days ago to today. It is set when the form is
    // created, so showing the screen again does not reset it here.
    med_from_sale_date->setText(today.addDays(-100).toString(QStringLiteral("yyyy-MM-dd")));
    med_to_sale_date->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
}

void TfrmJDS050::bbtSearchClick(QObject* sender) {
    // Each date is bound once by name, although the query uses it in all three of its branches.
    qryQuery.setParam(QStringLiteral("FROM_DATE"), dateParam(med_from_sale_date));
    qryQuery.setParam(QStringLiteral("TO_DATE"), dateParam(med_to_sale_date));
    TfrmZZI080::bbtSearchClick(sender);
}

// Columns of a facility pair: rooms, rental and the four time bands in the window colour; food
// and beverage, ski school and the lift total in the gradient colour.
void TfrmJDS050::GridDrawCell(DataGrid* grid, int row, int column, GridCellStyle& style) {
    TfrmZZI080::GridDrawCell(grid, row, column, style);
    // The base style stays for selected cells, so that the selection remains visible, and for the
    // text columns at the front.
    if (grid != rgrGrid || style.selected || column < kFirstFacilityColumn) return;
    // Integer division gives both columns of a facility the same number: columns 3 and 4 are pair
    // 0, column 5 is pair 1, and column 20, the last one, is pair 8.
    const int pair = (column - kFirstFacilityColumn) / 2;  // 0 rooms .. 8 lift total
    // Columns behind the lift total, such as the base class's RowID, keep their own style: column
    // 21 would be pair 9.
    if (pair > 8) return;
    const bool shaded = pair == 1 || pair == 3 || pair == 8;
    style.background = shaded ? clGradientInactiveCaption : clWindow;
}

void TfrmJDS050::bbtExcelClick(QObject*) {
    requireUsable(bbtExcel);
    bbtExcel->setFocus(Qt::OtherFocusReason);
    // Declared outside the block so that the wait cursor is gone before the error message or the
    // question appears.
    QString result;
    {
        WaitCursor hourglass;
        result = ExportGridToExcel(ResultSheet(*rgrGrid), windowTitle(), true, programId());
    }
    // A leading ^ marks an error text, which is shown without that character; anything else is the
    // path of the file written.
    if (result.startsWith(u'^')) {
        ShowError(result.mid(1));
        return;
    }
    if (AskYesNo(QStringLiteral("저장한 Excel 파일을 불러올까요?"))) WorkbookExport::open(result);
}
