/*
 * Lists the gondola reservations of each day of a period against the tickets issued and checked,
 * and shows a server report of the selected day beside the list. A search loads the day rows,
 * works out both rates on them and then opens a report. Row changes open reports too, and both
 * ways meet in openDayReport, where m_reportDay keeps a day that is already open from being loaded
 * again.
 */
#include "facility/JXS240.h"
#include "framework/GateRules.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/NumberFormat.h"
#include "framework/ReportViewer.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <utility>

TfrmJXS240* frmJXS240 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJXS240, frmJXS240)

namespace {

const QString kReportFile = QStringLiteral("곤도라예약발권및탑승현황.mrd");

// The days of the period with reservations (no-shows count as reserved) or with gondola tickets
// for a boarding slot; the rates are worked out on the loaded rows from the hidden capacity.
QString daysSql() {
    using namespace GateRules;
    // UNION drops duplicates, so a day found in both S and R gives one row, while a day with only
    // capacity in C gives none. The left joins leave a quantity null where its side has nothing.
    // YOIL is a scalar subquery and needs at most one JK030MS row per day. The rates come as null
    // text so that the rows have fields for showRates to fill.
    return QStringLiteral(
               "WITH S AS (SELECT SALE_DATE AS DAY, SUM(SALE_QTY) AS SALE_QTY, SUM(CHECKED) AS IN_CNT FROM ("
               "SELECT A.SALE_DATE, A.SALE_QTY, CASE WHEN ") +
           checkedLine(QStringLiteral("A")) +
           QStringLiteral(" THEN 1 ELSE 0 END AS CHECKED FROM IA010MS A WHERE A.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE "
                          "AND ") +
           gondolaLines(QStringLiteral("A")) +
           QStringLiteral(" AND LENGTH(A.SERIES_TICKET_NAME) = 4) L GROUP BY SALE_DATE), "
                          "R AS (SELECT USE_DATE AS DAY, SUM(SALE_QTY) AS RSV_QTY FROM JK010MS WHERE USE_DATE BETWEEN "
                          ":FROM_DATE AND :TO_DATE AND STATUS_CODE IN ('R', 'U', 'N') GROUP BY USE_DATE), "
                          "C AS (SELECT SALE_DATE AS DAY, SUM(RSV_SETINWON) AS SET_QTY FROM JK030DT WHERE SALE_DATE BETWEEN "
                          ":FROM_DATE AND :TO_DATE GROUP BY SALE_DATE), "
                          "D AS (SELECT DAY FROM S UNION SELECT DAY FROM R) "
                          "SELECT D.DAY AS USE_DATE, (SELECT M.YOIL FROM JK030MS M WHERE M.SALE_DATE = D.DAY) AS YOIL, "
                          "R.RSV_QTY, CAST(NULL AS VARCHAR(20)) AS RSV_RATE, S.SALE_QTY, S.IN_CNT, "
                          "CAST(NULL AS VARCHAR(20)) AS IN_RATE, C.SET_QTY FROM D LEFT JOIN S ON S.DAY = D.DAY "
                          "LEFT JOIN R ON R.DAY = D.DAY LEFT JOIN C ON C.DAY = D.DAY ORDER BY D.DAY");
}

qint64 countOf(const DataGrid* grid, int row, const char* field) {
    return StrToInt64Safe(grid->cellText(row, QLatin1String(field)));
}

}  // namespace

QString RateText(qint64 part, qint64 whole) {
    // Tested first, as a zero whole cannot divide. Otherwise 1 of 3 gives 33.33..., shown as "33.3
    // %", and 130 of 120 gives "108.3 %", since nothing caps the rate at 100.
    if (whole == 0) return QStringLiteral(" %");
    return NumberFormat::plain(NumberFormat::roundHalfAway(double(part) * 100.0 / double(whole), 1)) + QStringLiteral(" %");
}

TfrmJXS240::TfrmJXS240(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJXS240")) {
    setWindowTitle(QStringLiteral("곤도라 일자별 예약 대비 검표 현황"));
    bbtAdd->hide();
    bbtDelete->hide();

    const DateRange period =
        addDateRange(panSearch, QStringLiteral("예약일자"), QStringLiteral("med_From_Date"), QStringLiteral("med_To_Date"));
    med_From_Date = period.from;
    med_To_Date = period.to;
    wlb_From_Date = makeNameLabel(panSearch, QStringLiteral("wlb_From_Date"));
    wlb_To_Date = makeNameLabel(panSearch, QStringLiteral("wlb_To_Date"));
    wlb_From_Date->setFixedWidth(60);
    wlb_To_Date->setFixedWidth(60);
    addSearchControls(panSearch, {wlb_From_Date, makeCaption(panSearch, QStringLiteral("~")), wlb_To_Date});

    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
    rgrGrid->addColumn(GridColumn(QStringLiteral("USE_DATE"), QStringLiteral("예약일자"), 75));
    rgrGrid->addColumn(GridColumn(QStringLiteral("YOIL"), QStringLiteral("요일"), 35).align(Qt::AlignHCenter));
    rgrGrid->addColumn(thousandsColumn("RSV_QTY", "예약인원", 70));
    rgrGrid->addColumn(GridColumn(QStringLiteral("RSV_RATE"), QStringLiteral("예약율"), 60).align(Qt::AlignRight));
    rgrGrid->addColumn(thousandsColumn("SALE_QTY", "판매수량", 70));
    rgrGrid->addColumn(thousandsColumn("IN_CNT", "검표수량", 70));
    rgrGrid->addColumn(GridColumn(QStringLiteral("IN_RATE"), QStringLiteral("검표율"), 60).align(Qt::AlignRight));
    // Hidden but needed: showRates reads the day's capacity from this field as the divisor of
    // RSV_RATE.
    rgrGrid->addColumn(thousandsColumn("SET_QTY", "가능인원", 70).hide());

    // The list on the left, the report of the selected day on the right.
    auto* body = new QFrame(panMain);
    body->setObjectName(QStringLiteral("panBody"));
    // The visible columns add up to 440 (75 + 35 + 70 + 60 + 70 + 70 + 60) and so fit into 500;
    // redo the sum when a column is added or widened.
    Panel1->setFixedWidth(500);
    QHBoxLayout* bodyRow = putGridPanelInRow(body);
    Rdviewer401 = new ReportViewer(body);
    Rdviewer401->setObjectName(QStringLiteral("Rdviewer401"));
    bodyRow->addWidget(Rdviewer401, 1);

    qryQuery.setSql(daysSql());
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
}

void TfrmJXS240::showEvent(QShowEvent* event) {
    TfrmZZI080::showEvent(event);
    // A spontaneous show, such as a restore from minimised, returns before m_shown is touched.
    // std::exchange then reads the old flag and sets it in one step, so FormShow runs once and
    // later shows keep the dates the user entered.
    if (event->spontaneous() || std::exchange(m_shown, true)) return;
    guard([this] { FormShow(); });
}

void TfrmJXS240::FormShow() { setToday({med_From_Date, med_To_Date}); }

void TfrmJXS240::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(QStringLiteral("FROM_DATE"), dateParam(med_From_Date));
    qryQuery.setParam(QStringLiteral("TO_DATE"), dateParam(med_To_Date));
    // Without this, a new search that lands on the same day would return early in openDayReport
    // and keep the report from before the search.
    m_reportDay.clear();
    TfrmZZI080::bbtSearchClick(sender);
    showRates();
    // With no current row, qMax turns the negative index into row 0. If a row change has already
    // opened this day, the call does nothing.
    if (rgrGrid->rowCount() > 0) openDayReport(qMax(rgrGrid->currentRow(), 0));
}

void TfrmJXS240::showRates() {
    for (int row = 0; row < rgrGrid->rowCount(); ++row) {
        rgrGrid->setCell(row, QStringLiteral("RSV_RATE"),
                         RateText(countOf(rgrGrid, row, "RSV_QTY"), countOf(rgrGrid, row, "SET_QTY")));
        rgrGrid->setCell(row, QStringLiteral("IN_RATE"),
                         RateText(countOf(rgrGrid, row, "IN_CNT"), countOf(rgrGrid, row, "SALE_QTY")));
    }
}

void TfrmJXS240::rgrGridRowChange() {
    const int row = rgrGrid->currentRow();
    if (row >= 0) openDayReport(row);
}

void TfrmJXS240::openDayReport(int row) {
    const QString day = rgrGrid->cellText(row, QStringLiteral("USE_DATE"));
    if (day == m_reportDay) return;
    m_reportDay = day;
    // The text of USE_DATE goes between the brackets unchanged, so a different date form in the
    // query would also change the report's parameter.
    Rdviewer401->OpenReport(ReportServerUrl() + kReportFile, QStringLiteral("/rp [") + day + QStringLiteral("]"));
}
