/*
 * Finds the bills of one sale date whose sales lines and payments differ in total, and lets the
 * user cancel the payments of one of them. The search fills the left grid; its current row
 * supplies the four-part bill key with which loadBill fills the sales, payment and card grids. The
 * card-cancel list depends on the date alone and is loaded separately. A confirmed cancel passes
 * the same key to a stored procedure, then clears the screen and searches again. The statements
 * are set once in the constructor, and later calls change just their parameters.
 */
#include "analysis/JCS400.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/CardNumber.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TfrmJCS400* frmJCS400 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCS400, frmJCS400)

namespace {

// The outlets whose sales are not compared here.
const char* const kExcludedOutlets = "('1001','1002','1003','3001','3002','3003','6001')";

// The bills of the date whose line total has no payment group with the same key and total: the
// line totals per bill minus the payment totals per bill, every row counted whatever its status.
// Bills with payments and no lines are never listed; the amount is the line total.
QString mismatchSql() {
    // Both halves of the statement share this text, so they filter and group alike; a difference
    // between them would list bills that in fact agree. :SALE_DATE thus occurs twice but is set
    // once, by name.
    const QString where = QStringLiteral(" WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE NOT IN ") +
                          QLatin1String(kExcludedOutlets) + QStringLiteral(" GROUP BY SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO");
    // EXCEPT drops a line group when a payment group equals it in all five columns, compared by
    // position, so both column lists must keep the same order. Lines of 10,000 and 5,000 against
    // one payment of 15,000 cancel out; against payments of 12,000 the bill stays, with AMT
    // 15,000. The result takes its column names from the first SELECT. ORDER BY 2, 3, 4 means
    // outlet, POS and bill, the date being the same throughout.
    return QStringLiteral("SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SUM(SALE_AMT) AS AMT FROM IA010MS") + where +
           QStringLiteral(" EXCEPT SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SUM(SALE_AMT) FROM IA020MS") + where +
           QStringLiteral(" ORDER BY 2, 3, 4");
}

const QString kBill = QStringLiteral(
    " WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO");

QString cancelListSql() {
    // The LEFT JOIN keeps a cancel whose outlet code is not in JA010MS; its outlet name is then
    // empty.
    return QStringLiteral("SELECT J.UPJANG_NAME, C.SALE_YN, C.CARD_NO, C.AGREE_NO, C.SALE_AMT FROM IA030CS C"
                          " LEFT JOIN JA010MS J ON J.UPJANG_CODE = C.UPJANG_CODE WHERE C.SALE_DATE = :SALE_DATE"
                          " ORDER BY C.UPJANG_CODE, C.AGREE_NO");
}

GridColumn column(const char* field, const char* title, int width) {
    return GridColumn(QLatin1String(field), QString::fromUtf8(title), width).align(Qt::AlignHCenter).bytes(0).lock();
}

GridColumn amount(const char* field, int width = 80) {
    return GridColumn(QLatin1String(field), QStringLiteral("금액"), width).align(Qt::AlignRight).type(GridDataType::Long).lock();
}

// loadBill and the cancel read these cells of rgrGrid back by field name, so the names must stay
// equal to the key columns of the tables.
void addKeyColumns(DataGrid* grid) {
    grid->addColumn(column("SALE_DATE", "판매일자", 70));
    grid->addColumn(column("UPJANG_CODE", "영업장코드", 70));
    grid->addColumn(column("POS_NO", "POS", 40));
    grid->addColumn(column("BILL_NO", "Bill", 60));
}

// Expects the query's parameters to be set. The rows go before the query opens, so an empty result
// or a failed open leaves an empty grid, not the previous bill's rows.
void fill(DataGrid* grid, SqlQuery& query) {
    grid->clearRows();
    query.open();
    grid->appendRecords(query);
    query.close();
}

}  // namespace

TfrmJCS400::TfrmJCS400(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJCS400")) {
    // Must run first: the button connected below and the grid columns named in the record key are
    // created here.
    buildLayout();
    qryQuery.setSql(mismatchSql());
    qryIA010MS.setSql(QStringLiteral("SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, SALE_AMT FROM IA010MS") +
                      kBill + QStringLiteral(" ORDER BY BILL_SEQ, SALE_YN"));
    qryIA020MS.setSql(QStringLiteral("SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_CODE, SALE_YN, PAY_SEQ, SALE_AMT"
                                     " FROM IA020MS") +
                      kBill + QStringLiteral(" ORDER BY PAY_SEQ, SALE_YN, PAY_CODE"));
    qryIA030MS.setSql(QStringLiteral("SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, SALE_AMT, AGREE_NO"
                                     " FROM IA030MS") +
                      kBill + QStringLiteral(" ORDER BY PAY_SEQ, SALE_YN"));
    qryIA030CS.setSql(cancelListSql());
    for (SqlQuery* q : {&qryIA010MS, &qryIA020MS, &qryIA030MS, &qryIA030CS}) ownQuery(q);
    prcProc.setProcName(QStringLiteral("PR_JCS400_01"));
    QList<RecordKey::Part> line;
    for (const char* column : {"SALE_DATE", "UPJANG_CODE", "POS_NO", "BILL_NO"})
        line.append({QLatin1String(column), QLatin1String(column)});
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("IA010MS"), line);

    onClick(bbtCreditCancel, [this] { bbtCreditCancelClick(bbtCreditCancel); });
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
}

void TfrmJCS400::buildLayout() {
    med_sale_date = new MaskEdit(QStringLiteral("yyyy-mm-dd"), panSearch);
    med_sale_date->setObjectName(QStringLiteral("med_sale_date"));
    med_sale_date->setFixedWidth(90);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("판 매 일 자")), med_sale_date});

    bbtCreditCancel = makeButton(QStringLiteral("bbtCreditCancel"), QStringLiteral("신용카드 입금조정 [취소]"), panButtons);
    bbtCreditCancel->setFixedWidth(180);
    addBarButton(bbtCreditCancel);

    auto* body = new QWidget(panMain);
    Panel1->setFixedWidth(330);
    static_cast<QBoxLayout*>(Panel1->layout())->insertWidget(0, makeTitle(Panel1, QStringLiteral("매출 입금 비교")));
    QHBoxLayout* columns = putGridPanelInRow(body);
    addKeyColumns(rgrGrid);
    rgrGrid->addColumn(amount("AMT"));
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);

    auto* right = new QWidget(body);
    auto* rows = new QVBoxLayout(right);
    rows->setContentsMargins(0, 0, 0, 0);
    rgrIA010MS = addTitledListGrid(right, rows, QStringLiteral("판매 Data"), QStringLiteral("rgrIA010MS"));
    addKeyColumns(rgrIA010MS);
    rgrIA010MS->addColumn(column("BILL_SEQ", "Seq", 40));
    rgrIA010MS->addColumn(column("SALE_YN", "판매여부", 55));
    rgrIA010MS->addColumn(amount("SALE_AMT"));

    rgrIA020MS = addTitledListGrid(right, rows, QStringLiteral("입금 Data"), QStringLiteral("rgrIA020MS"));
    addKeyColumns(rgrIA020MS);
    rgrIA020MS->addColumn(column("PAY_CODE", "결제구분", 60));
    rgrIA020MS->addColumn(column("SALE_YN", "판매여부", 55));
    rgrIA020MS->addColumn(column("PAY_SEQ", "Seq", 40));
    rgrIA020MS->addColumn(amount("SALE_AMT"));

    rgrIA030MS = addTitledListGrid(right, rows, QStringLiteral("신용카드 Data"), QStringLiteral("rgrIA030MS"));
    addKeyColumns(rgrIA030MS);
    rgrIA030MS->addColumn(column("SALE_YN", "판매여부", 55));
    rgrIA030MS->addColumn(column("PAY_SEQ", "Seq", 40));
    rgrIA030MS->addColumn(amount("SALE_AMT"));
    rgrIA030MS->addColumn(column("AGREE_NO", "승인번호", 90));

    // This grid has no key columns because it covers the whole day, not the bill under the cursor;
    // the outlet's name stands in their place.
    rgrIA030CS = addTitledListGrid(right, rows, QStringLiteral("신용카드 취소 처리"), QStringLiteral("rgrIA030CS"));
    rgrIA030CS->addColumn(GridColumn(QStringLiteral("UPJANG_NAME"), QStringLiteral("영업장"), 140).bytes(0).lock());
    rgrIA030CS->addColumn(column("SALE_YN", "판매여부", 55));
    rgrIA030CS->addColumn(column("CARD_NO", "카드번호", 150));
    rgrIA030CS->addColumn(column("AGREE_NO", "승인번호", 90));
    rgrIA030CS->addColumn(amount("SALE_AMT"));
    columns->addWidget(right, 1);
}

void TfrmJCS400::showEvent(QShowEvent* event) {
    TfrmZZI090::showEvent(event);
    // Today's date is set on shows made by the application, not on those from the window system,
    // such as restoring a minimised window, which would overwrite the user's date.
    if (!event->spontaneous()) med_sale_date->setText(TodayYmd());
}

// ============================================================== search

void TfrmJCS400::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(QStringLiteral("SALE_DATE"), UnmaskDate(med_sale_date->maskedText()));
    TfrmZZI090::bbtSearchClick(sender);
    if (rgrGrid->rowCount() > 0) {
        // The first bill becomes current when the search left none. loadBill is called directly as
        // well, so the details appear even if the current row did not change and no signal came; a
        // second load just reads the same bill again.
        if (rgrGrid->currentRow() < 0) rgrGrid->setCurrentRow(0);
        loadBill(rgrGrid->currentRow());
    }
    // Outside the test above, since a day without mismatched bills can still have card cancels.
    loadCancelList();
}

void TfrmJCS400::rgrGridRowChange() {
    const int row = rgrGrid->currentRow();
    if (row >= 0) loadBill(row);
}

// The row must exist in rgrGrid; both callers check this first. The three queries take the same
// four parameter names, so one loop serves them all.
void TfrmJCS400::loadBill(int row) {
    WaitCursor hourglass;
    const std::pair<SqlQuery*, DataGrid*> lists[] = {
        {&qryIA010MS, rgrIA010MS}, {&qryIA020MS, rgrIA020MS}, {&qryIA030MS, rgrIA030MS}};
    for (const auto& [query, grid] : lists) {
        query->close();
        for (const char* key : {"SALE_DATE", "UPJANG_CODE", "POS_NO", "BILL_NO"})
            query->setParam(QLatin1String(key), rgrGrid->cellText(row, QLatin1String(key)));
        fill(grid, *query);
    }
}

// The card cancels of the date in the field, card numbers masked.
void TfrmJCS400::loadCancelList() {
    WaitCursor hourglass;
    qryIA030CS.close();
    qryIA030CS.setParam(QStringLiteral("SALE_DATE"), UnmaskDate(med_sale_date->maskedText()));
    fill(rgrIA030CS, qryIA030CS);
    const int card = rgrIA030CS->columnIndex(QStringLiteral("CARD_NO"));
    // The mask overwrites the cell itself, so later reads of this column give the masked number,
    // not the one in the table.
    for (int r = 0; r < rgrIA030CS->rowCount(); ++r)
        rgrIA030CS->setCell(r, card, MaskCardNumber(rgrIA030CS->cellText(r, card)));
}

void TfrmJCS400::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    // These four grids belong to this class and are unknown to the base class, so they have to be
    // emptied here.
    for (DataGrid* grid : {rgrIA010MS, rgrIA020MS, rgrIA030MS, rgrIA030CS}) grid->clearRows();
}

// ============================================================== cancel of a bill's payments

void TfrmJCS400::bbtCreditCancelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtCreditCancel);
    const int row = rgrGrid->currentRow();
    const auto report = [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); };
    // Without a current bill there is no key to read: the cancel fails like any other and
    // writes nothing.
    if (row < 0) {
        const QString reason = QStringLiteral("매출 입금 비교에 현재 BILL 이 없습니다.");
        report(reason);
        // The throw ends the handler after the message, so neither the question nor the refresh
        // follows.
        throw DbError(reason);
    }
    const bool yes =
        AskYesNo(QStringLiteral("카드 및 입금 취소처리로 변경하시겠습니까?\r추후 VAN사 신용카드 취소가 필요합니다. 꼭 확인하세요."));
    // On No nothing is written, and the screen is refreshed all the same; the refresh's search
    // clears the status line (or says that nothing is listed).
    if (yes) {
        runSave(true, [&] {
            WaitCursor hourglass;
            // The procedure's parameters are the key columns with an A in front: SALE_DATE becomes
            // ASALE_DATE and BILL_NO becomes ABILL_NO. The row was taken before the question and
            // must still be the same bill here, so the grid may not be reloaded in between.
            for (const char* key : {"SALE_DATE", "UPJANG_CODE", "POS_NO", "BILL_NO"})
                prcProc.setParam(QStringLiteral("A") + QLatin1String(key), rgrGrid->cellText(row, QLatin1String(key)));
            prcProc.setParam(QStringLiteral("AU_EMP_NO"), userId);
            prcProc.setParam(QStringLiteral("AU_IP"), localIP);
            prcProc.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("1"));
            prcProc.execProc();
        }, report);
        ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    }
    // Clearing comes before the search because bbtSearchClick loads details just when it lists a
    // bill. If the cancelled bill was the last one listed, its old lines and payments would
    // otherwise stay on screen.
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
}
