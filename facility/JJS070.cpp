/*
 * Shows settled postpaid locker sales as two linked grids: one row per settlement day on the left,
 * the lines of the selected day on the right. A search fills the day grid through the base,
 * selects the first day and loads its lines; after that each row change reloads them. The day
 * travels as the text of the grid's first column, both to the detail query and to the single-day
 * report, so that column must stay first. The period report takes the dates from the editors
 * instead.
 */
#include "facility/JJS070.h"
#include "facility/SpaReportWindows.h"
#include "facility/SpaSales.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QPushButton>

TfrmJJS070* frmJJS070 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJJS070, frmJJS070)

using namespace SpaSales;

namespace {

// The paid part of a line is its amount times the share paid that way.
const char* const kDaySql =
    "SELECT JS_SALE_DATE, SUM(SALE_AMT) AS SALE_AMT, SUM(SALE_AMT * CASH_AMT) AS CASH_AMT, SUM(SALE_AMT * CARD_AMT) AS CARD_AMT "
    "FROM IC010HF WHERE JS_SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO GROUP BY JS_SALE_DATE ORDER BY JS_SALE_DATE";

// A line of quantity 0 has no unit price.
const char* const kDetailSql =
    "SELECT H.JS_SALE_DATE, H.JS_BILL_NO, H.LOCKER_NO, H.SEQ_NO, H.MENU_CODE, "
    "(SELECT MAX(MENU_NAME) FROM JB010MS WHERE UPJANG_CODE = H.UPJANG_CODE AND MENU_CODE = H.MENU_CODE) AS MENU_NAME, "
    "CASE WHEN H.SALE_QTY = 0 THEN NULL ELSE CAST(H.SALE_AMT AS DOUBLE PRECISION) / H.SALE_QTY END AS UNIT_AMT, "
    "H.SALE_QTY, H.SALE_AMT, H.SALE_AMT * H.CASH_AMT AS CASH_AMT, H.SALE_AMT * H.CARD_AMT AS CARD_AMT "
    "FROM IC010HF H WHERE H.JS_SALE_DATE = :JS_SALE_DATE ORDER BY H.JS_BILL_NO, H.SEQ_NO";

// The fields are looked up by name in the grid, so their columns must be added before this is
// called.
void addSumFooters(DataGrid* grid, const QStringList& fields) {
    for (const QString& field : fields) grid->setFooter(0, grid->columnIndex(field), FooterKind::Sum, QStringLiteral("#,##0"));
}

}  // namespace

TfrmJJS070::TfrmJJS070(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJJS070")) {
    setWindowTitle(QStringLiteral("락카 후불매출 정산 현황"));
    bbtSave->hide();
    bbtAdd->hide();
    bbtDelete->hide();
    addDateRange(panSearch, QStringLiteral("정산일자"), QStringLiteral("med_sale_date"), QStringLiteral("med_sale_date_to"))
        .assignTo(med_sale_date, med_sale_date_to);
    bbtDailyReport = makeButton(QStringLiteral("bbtDailyReport"), QStringLiteral("일별매출집계"), panButtons);
    bbtDayReport = makeButton(QStringLiteral("bbtDayReport"), QStringLiteral("일 매출 현황"), panButtons);
    addBarButton(bbtDailyReport);
    addBarButton(bbtDayReport);

    auto* body = new QFrame(panMain);
    // The day list keeps a fixed 360 pixels; the detail grid is added to the same row with stretch
    // 1 and takes up the width that is left.
    Panel1->setFixedWidth(360);
    QHBoxLayout* bodyRow = putGridPanelInRow(body);
    rgrGrid->addColumn(GridColumn(QStringLiteral("JS_SALE_DATE"), QStringLiteral("판매일자"), 75).align(Qt::AlignHCenter).bytes(8));
    addAmountColumn(rgrGrid, QStringLiteral("SALE_AMT"), QStringLiteral("매출금액"));
    addAmountColumn(rgrGrid, QStringLiteral("CASH_AMT"), QStringLiteral("현금"));
    addAmountColumn(rgrGrid, QStringLiteral("CARD_AMT"), QStringLiteral("카드"));
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
    rgrGrid->setFooterRowCount(1);
    addSumFooters(rgrGrid, {QStringLiteral("SALE_AMT"), QStringLiteral("CASH_AMT"), QStringLiteral("CARD_AMT")});

    rgrDetail = makeReportGrid(body, QStringLiteral("rgrDetail"));
    rgrDetail->addColumn(GridColumn(QStringLiteral("JS_SALE_DATE"), QStringLiteral("정산일자"), 75).align(Qt::AlignHCenter).bytes(0));
    rgrDetail->addColumn(GridColumn(QStringLiteral("JS_BILL_NO"), QStringLiteral("Bill"), 60).align(Qt::AlignHCenter).bytes(0));
    rgrDetail->addColumn(GridColumn(QStringLiteral("LOCKER_NO"), QStringLiteral("락카번호"), 60).align(Qt::AlignRight).bytes(0));
    rgrDetail->addColumn(GridColumn(QStringLiteral("SEQ_NO"), QStringLiteral("Seq"), 40).align(Qt::AlignRight).bytes(0));
    // Hidden, but still fetched with each line; the visible column beside it shows the menu's
    // name.
    rgrDetail->addColumn(GridColumn(QStringLiteral("MENU_CODE"), QStringLiteral("메뉴코드"), 10).hide().bytes(0));
    rgrDetail->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), 140).bytes(0));
    addAmountColumn(rgrDetail, QStringLiteral("UNIT_AMT"), QStringLiteral("단가"));
    addQuantityColumn(rgrDetail, QStringLiteral("SALE_QTY"), QStringLiteral("판매수량"));
    addAmountColumn(rgrDetail, QStringLiteral("SALE_AMT"), QStringLiteral("판매금액"));
    addAmountColumn(rgrDetail, QStringLiteral("CASH_AMT"), QStringLiteral("현금"));
    addAmountColumn(rgrDetail, QStringLiteral("CARD_AMT"), QStringLiteral("카드"));
    addSumFooters(rgrDetail, {QStringLiteral("UNIT_AMT"), QStringLiteral("SALE_QTY"), QStringLiteral("SALE_AMT"),
                              QStringLiteral("CASH_AMT"), QStringLiteral("CARD_AMT")});
    bodyRow->addWidget(rgrDetail, 1);

    // CASH_AMT and CARD_AMT in the table are shares, not money: a line of 20000 with shares 0.25
    // and 0.75 adds 5000 to cash and 15000 to card.
    qryQuery.setSql(QLatin1String(kDaySql));
    // The cast avoids integer division: 10000 for 3 pieces gives 3333.33, not 3333. MAX in the
    // menu subquery guarantees a single value, and a line whose menu is missing stays in the list
    // with a null name.
    qryDetail.setSql(QLatin1String(kDetailSql));
    ownQuery(&qryDetail);
    // The load runs inside guard because an exception from the query must not pass through Qt's
    // signal delivery.
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { LoadSettlementDetail(); }); });
    onClick(bbtDailyReport, [this] { bbtDailyReportClick(bbtDailyReport); });
    onClick(bbtDayReport, [this] { bbtDayReportClick(bbtDayReport); });
}

void TfrmJJS070::FormCreate() {
    TfrmZZI090::FormCreate();
    setToday({med_sale_date, med_sale_date_to});
}

void TfrmJJS070::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(QStringLiteral("DATE_FROM"), UnmaskDate(med_sale_date->text()));
    qryQuery.setParam(QStringLiteral("DATE_TO"), UnmaskDate(med_sale_date_to->text()));
    TfrmZZI090::bbtSearchClick(sender);
    // Selecting row 0 may emit no row change if it is already current, so the lines are also
    // loaded by a direct call below.
    if (!rgrGrid->isEmpty()) rgrGrid->setCurrentRow(0);
    LoadSettlementDetail();
}

void TfrmJJS070::LoadSettlementDetail() {
    const int row = rgrGrid->currentRow();
    // Without a current row there is no day to ask for.
    if (row < 0) return;
    WaitCursor hourglass;
    // Normally closed already by the last line of this method; this covers an earlier load that
    // threw after opening the query.
    qryDetail.close();
    qryDetail.setParam(QStringLiteral("JS_SALE_DATE"), rgrGrid->cellText(row, 0));
    qryDetail.open();
    // Cleared only after the query has opened, so if opening throws, the previous lines remain on
    // display.
    rgrDetail->clearRows();
    rgrDetail->appendRecords(qryDetail);
    qryDetail.close();
}

// The detail grid belongs to this class, not to the base, so it has to be emptied here in
// addition.
void TfrmJJS070::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    rgrDetail->clearRows();
}

void TfrmJJS070::bbtDailyReportClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtDailyReport);
    // Uses the period in the editors, whether or not it has been searched.
    showReport(new TfrmJJR071, {UnmaskDate(med_sale_date->text()), UnmaskDate(med_sale_date_to->text())});
}

void TfrmJJS070::bbtDayReportClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtDayReport);
    const int row = rgrGrid->currentRow();
    // Reports the day selected in the grid, not the edited period; with no row selected, the
    // window still opens and gets a null day.
    showReport(new TfrmJJR072, {row < 0 ? QString() : rgrGrid->cellText(row, 0)});
}
