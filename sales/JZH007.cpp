/*
 * Shows the records behind one figure of a report: payment lines, card approvals or a cashier's
 * POS closes. The request arrives in the shared paymentDetailArgs, which the caller must fill
 * before the window is shown. Showing it picks the kind, and a table row or the separate closes
 * branch decides columns, SQL and notice. Each build sets up the columns, runs the query, turns
 * the amounts into text and only then fills the grid. Cancelling a close reads the same arguments
 * again at the click, so they must still name the same shift.
 */
#include "sales/JZH007.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/data/DbError.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "sales/LineListing.h"
#include "sales/SalesDetailArgs.h"
#include "sales/SalesReport.h"
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

// A null field means that there is no such column, which is what the empty braces in the table
// below give.
struct ExtraColumn {
    const char* field;
    const char* title;
    int width;
};

}  // namespace

// A kind that lists payment lines: those the receipts report summed into the column clicked.
struct TfrmJZH007::ListKind {
    PaymentDetailKind kind;
    const char* title;
    const char* payCode;  // as the report maps it: a card payment with an abnormal approval is 125
    bool card;            // with the card number, approval number and card company
    ExtraColumn extra;    // a further column of the payment line, or none
    // Null when the kind has no notice; the label in the button bar is then hidden.
    const char* notice;
};

namespace {

using ListKind = TfrmJZH007::ListKind;

// One row for each kind that buildList can show. The closes and the advance transfers have none,
// because FormActivate deals with them before it searches this table.
const ListKind kListKinds[] = {
    {PaymentDetailKind::Cash, "현금매출 입금 현황", "110", false, {}, nullptr},
    {PaymentDetailKind::Card, "카드매출 입금 현황", "120", true, {}, nullptr},
    {PaymentDetailKind::EasyCheck, "이지체크 매출 입금 현황", "125", true, {}, nullptr},
    {PaymentDetailKind::RoomCharge, "객실후불 현황", "130", false, {}, nullptr},
    {PaymentDetailKind::LockerCharge, "락카후불 현황", "140", false, {}, nullptr},
    {PaymentDetailKind::GroupCharge, "단체후불 현황", "150", false, {"MEMBER_NO", "단체번호", 80}, nullptr},
    {PaymentDetailKind::OnAccount, "외상 현황", "170", false, {}, nullptr},
    {PaymentDetailKind::ReservationSale, "예약(판매) 현황", "001", false, {"REMARKS", "예약 판매 내역", 100},
     " * 예약 판매 내역 - 발행된 티켓의 판매일자 및 판매 Bill No.  예) 20040101(판매일자) - 0001(Bill No.)"},
    {PaymentDetailKind::ReservationDeposit, "예약(입금) 현황", "002", false, {"REMARKS", "예약 입금 내역", 100},
     " * 예약 입금 내역 - 발행된 티켓의 입금일자 및 입금 Bill No.  예) 20040101(입금일자) - 0001(Bill No.)"},
    {PaymentDetailKind::GiftCertificate, "상품권 현황", "160", false, {}, nullptr},
};

const char* const kCloseNotice =
    "* 판매자현금 = 입금액-준비금, 과부족(+)는 입금내역을 계산하지 않은 순수한 POS 마감정보이기 때문입니다.";

// The cashier's rows on the POS and day: for the card kinds the card approvals themselves with
// their own amount (NORMAL_AGREE_YN "Y" for the card kind, "N" for 이지체크, whatever the
// payment code), otherwise the payment lines of the kind's payment code. Both SALE_YN values
// count, as in the report.
QString listSql(const ListKind& kind) {
    // The two card kinds read the approvals in IA030MS, and the flag alone separates them. This
    // statement has no :PAY_CODE, so the caller must not bind one for it.
    if (kind.card)
        return QStringLiteral(
                   "SELECT A.SALE_DATE AS SALE_DATE, COALESCE(B.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG,"
                   " A.POS_NO AS POS_NO, A.BILL_NO AS BILL_NO, A.PAY_SEQ AS PAY_SEQ, A.SALE_AMT AS SALE_AMT,"
                   " A.CARD_NO AS CARD_NO, A.AGREE_NO AS AGREE_NO, A.CARD_COMPANY_NAME AS CARD_COMPANY_NAME"
                   " FROM IA030MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
                   " WHERE A.SALE_DATE = :SALE_DATE AND A.UPJANG_CODE = :UPJANG_CODE AND A.POS_NO = :POS_NO"
                   " AND A.U_EMP_NO = :U_EMP_NO AND A.NORMAL_AGREE_YN = '") +
               QLatin1String(kind.kind == PaymentDetailKind::Card ? "Y" : "N") +
               QStringLiteral("' ORDER BY A.BILL_NO, A.PAY_SEQ, A.SALE_YN");
    // The payment lines keep their place even when the outlet has no row, through the LEFT JOIN;
    // the outlet column then shows just the code, such as (0101).
    QString columns = QStringLiteral(
        "SELECT A.SALE_DATE AS SALE_DATE, COALESCE(B.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG,"
        " A.POS_NO AS POS_NO, A.BILL_NO AS BILL_NO");
    columns += QStringLiteral(", A.SALE_AMT AS SALE_AMT");
    // Both %1 marks take the same name, so MEMBER_NO adds ", A.MEMBER_NO AS MEMBER_NO". The name
    // comes from the constant table above.
    if (kind.extra.field) columns += QStringLiteral(", A.%1 AS %1").arg(QLatin1String(kind.extra.field));
    // The group kind needs two further columns but its table row has room for one, so the name is
    // added here. buildList adds the matching grid column under the same test.
    if (kind.kind == PaymentDetailKind::GroupCharge) columns += QStringLiteral(", A.MEMBER_NAME AS MEMBER_NAME");
    return columns + QStringLiteral(
                         " FROM IA020MS A LEFT JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
                         " WHERE A.SALE_DATE = :SALE_DATE AND A.UPJANG_CODE = :UPJANG_CODE AND A.POS_NO = :POS_NO"
                         " AND A.U_EMP_NO = :U_EMP_NO AND A.PAY_CODE = :PAY_CODE"
                         " ORDER BY A.BILL_NO, A.PAY_SEQ, A.SALE_YN");
}

// Every close the cashier made of his own shift on the POS and day, in the order of the closes.
const QString kClosesSql = QStringLiteral(
    "SELECT S.SALE_DATE AS SALE_DATE, COALESCE(B.UPJANG_NAME, '') || '(' || S.UPJANG_CODE || ')' AS UPJANG,"
    " S.POS_NO AS POS_NO, SUBSTR(CAST(S.OPEN_TIME AS VARCHAR(30)), 12, 5) AS OPEN_TIME,"
    " SUBSTR(CAST(S.CLOSE_TIME AS VARCHAR(30)), 12, 5) AS CLOSE_TIME, S.RESERVE_AMT AS RESERVE_AMT,"
    " S.IPGUM_AMT AS IPGUM_AMT, S.CASH_AMT AS CASH_AMT, S.SALE_AMT AS SALE_AMT, S.OVERSHORT_AMT AS OVERSHORT_AMT"
    " FROM IA040MS S LEFT JOIN JA010MS B ON B.UPJANG_CODE = S.UPJANG_CODE"
    " WHERE S.SALE_DATE = :SALE_DATE AND S.UPJANG_CODE = :UPJANG_CODE AND S.POS_NO = :POS_NO"
    " AND S.EMP_NO = :EMP_NO AND S.U_EMP_NO = :EMP_NO"
    " ORDER BY S.CLOSE_SEQ");

// Field names are plain Latin text, while the titles are Korean and have to be read as UTF-8.
GridColumn textColumn(const char* field, const char* title, int width, Qt::Alignment align = Qt::AlignHCenter) {
    return GridColumn(QLatin1String(field), QString::fromUtf8(title), width).align(align).bytes(0);
}

// Amounts use a text column because formatAmounts has already turned them into text by the time
// the grid receives them.
GridColumn amountColumn(const char* field, const char* title) { return textColumn(field, title, 80, Qt::AlignRight); }

// The amounts of the fields as the report writes them: thousands separators, empty for none.
void formatAmounts(RecordSet& records, const QStringList& fields) {
    // Changes the records of the open query themselves, so it must run after open and before
    // appendRecords. Null cells are left untouched.
    for (const QString& name : fields) {
        const int c = records.fieldIndex(name);
        // A field that the query did not select is passed over.
        if (c < 0) continue;
        for (int row = 0; row < records.recordCount(); ++row)
            if (!records.cell(row, c).isNull())
                records.setCell(row, c, SalesReport::amountText(FieldValue(records.cell(row, c)).asInt64()));
    }
}

// Closes the window's query however the build ends.
struct QueryCloser {
    // Only a reference is held, so the query must outlive the closer. The closer has to be a named
    // local: a temporary would close the query at once.
    SqlQuery& query;
    ~QueryCloser() { query.close(); }
};

}  // namespace

TfrmJZH007::TfrmJZH007(QWidget* parent) : TfrmZZH010(parent, QStringLiteral("frmJZH007")) {
    resize(792, 573);
    // The window takes its conditions from paymentDetailArgs and not from search fields, so the
    // search button is disabled as well as hidden.
    bbtSearch->hide();
    bbtSearch->setEnabled(false);
    panSearch->hide();

    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    lblTitle = makeDialogTitle(panMain);
    layout->addWidget(lblTitle);

    rgr_Grid = makeReportGrid(panMain, QStringLiteral("rgr_Grid"));
    rgr_Grid->setIndicatorWidth(40);  // room for the footer's title
    layout->addWidget(rgr_Grid, 1);

    panCloseCancel = new QFrame(panMain);
    panCloseCancel->setObjectName(QStringLiteral("panCloseCancel"));
    auto* cancelRow = new QHBoxLayout(panCloseCancel);
    cancelRow->setContentsMargins(4, 4, 4, 4);
    bbtPosCloseCancel = makeActionButton(panCloseCancel, QStringLiteral("bbtPosCloseCancel"), QStringLiteral("POS마감 해제"), 110);
    cancelRow->addStretch();
    cancelRow->addWidget(bbtPosCloseCancel);
    // Only buildCloses shows this panel, since a POS close is the one thing here that can be
    // cancelled.
    panCloseCancel->hide();
    layout->addWidget(panCloseCancel);

    lbl_11 = new QLabel(panButtons);
    lbl_11->setObjectName(QStringLiteral("lbl_11"));
    lbl_11->hide();
    addBarButtonLeft(lbl_11);

    onClick(bbtPosCloseCancel, [this] { bbtPosCloseCancelClick(bbtPosCloseCancel); });
}

void TfrmJZH007::showEvent(QShowEvent* event) {
    TfrmZZH010::showEvent(event);
    // Qt calls a show spontaneous when it comes from the window system, such as restoring a
    // minimised window. Leaving those out keeps the list from being queried again each time; a
    // show made by the program does build it.
    if (!event->spontaneous()) guard([this] { FormActivate(); });
}

void TfrmJZH007::setTitle(const QString& title) {
    setWindowTitle(title);
    lblTitle->setText(title);
}

// The kind arrives as text: " 3 " is read as 3, while empty or other text leaves the window
// without a list.
void TfrmJZH007::FormActivate() {
    bool ok = false;
    const int kind = paymentDetailArgs.kind.trimmed().toInt(&ok);
    if (!ok) return;
    if (kind == int(PaymentDetailKind::AdvanceTransfer)) {
        ShowPlain(QStringLiteral("준비중입니다."));
        return;
    }
    if (kind == int(PaymentDetailKind::CashierClose)) {
        buildCloses();
        return;
    }
    // The numbers are compared as integers, and a number that has no row in the table builds
    // nothing.
    for (const ListKind& k : kListKinds)
        if (int(k.kind) == kind) buildList(k);
}

void TfrmJZH007::buildList(const ListKind& kind) {
    setTitle(QString::fromUtf8(kind.title));
    // The columns depend on the kind, so they are built from nothing each time. Their field names
    // must match those listSql selects for the same kind.
    rgr_Grid->removeColumns();
    rgr_Grid->addColumn(textColumn("SALE_DATE", "판매일자", 80));
    rgr_Grid->addColumn(textColumn("UPJANG", "영  업  장", 100, Qt::AlignLeft));
    rgr_Grid->addColumn(textColumn("POS_NO", "POS", 30));
    rgr_Grid->addColumn(textColumn("BILL_NO", "Bill No.", 50));
    if (kind.card) rgr_Grid->addColumn(textColumn("PAY_SEQ", "Pay Seq", 50));
    // The index is kept because it varies: the amount is column 4, or column 5 for the card kinds,
    // where Pay Seq stands before it. The footer and the sum below both use it.
    const int amount = rgr_Grid->addColumn(amountColumn("SALE_AMT", "판매금액"));
    if (kind.card) {
        rgr_Grid->addColumn(textColumn("CARD_NO", "카드번호", 120));
        rgr_Grid->addColumn(textColumn("AGREE_NO", "카드승인번호", 80));
        rgr_Grid->addColumn(textColumn("CARD_COMPANY_NAME", "카드사", 100));
    }
    if (kind.extra.field) rgr_Grid->addColumn(textColumn(kind.extra.field, kind.extra.title, kind.extra.width));
    if (kind.kind == PaymentDetailKind::GroupCharge) rgr_Grid->addColumn(textColumn("MEMBER_NAME", "단 체 명", 100));
    rgr_Grid->setFooterTitle(0, QStringLiteral("합 계:"));
    // The zeros stand until the rows are counted, so they are also what remains if the query
    // fails.
    rgr_Grid->setFooterText(0, 0, QStringLiteral("0"));
    rgr_Grid->setFooterText(0, amount, QStringLiteral("0"));
    lbl_11->setText(kind.notice ? QString::fromUtf8(kind.notice) : QString());
    lbl_11->setVisible(kind.notice != nullptr);

    rgr_Grid->clearRows();
    // Declared before the query is opened, so that an exception on the way to the end of the
    // method still closes it.
    const QueryCloser closer{qryQuery};
    qryQuery.close();
    qryQuery.setSql(listSql(kind));
    qryQuery.setParam(QStringLiteral("SALE_DATE"), paymentDetailArgs.saleDate);
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), paymentDetailArgs.outletCode);
    qryQuery.setParam(QStringLiteral("POS_NO"), paymentDetailArgs.posNo);
    qryQuery.setParam(QStringLiteral("U_EMP_NO"), paymentDetailArgs.cashier);
    // Only the statement for payment lines has this parameter; for the card kinds the code in the
    // table is not sent.
    if (!kind.card) qryQuery.setParam(QStringLiteral("PAY_CODE"), QLatin1String(kind.payCode));
    qryQuery.open();
    formatAmounts(qryQuery, {QStringLiteral("SALE_AMT")});
    rgr_Grid->appendRecords(qryQuery, true);

    qint64 total = 0;
    // The amounts in the grid are text by now, so each is turned back into a number before adding:
    // "12,000" and "-2,000" make 10000.
    for (int row = 0; row < rgr_Grid->rowCount(); ++row) total += SalesReport::amountValue(rgr_Grid->cellText(row, amount));
    rgr_Grid->setFooterText(0, 0, QString::number(rgr_Grid->rowCount()));
    rgr_Grid->setFooterText(0, amount, SalesReport::totalText(total));
}

// Works in the same order as buildList but with fixed columns and its own statement, and it offers
// the cancel button. The closes are not added up, so no footer totals are written.
void TfrmJZH007::buildCloses() {
    setTitle(QStringLiteral("판매자 POS 마감 현황"));
    panCloseCancel->show();
    rgr_Grid->removeColumns();
    rgr_Grid->addColumn(textColumn("SALE_DATE", "판매일자", 80));
    rgr_Grid->addColumn(textColumn("UPJANG", "영  업  장", 100, Qt::AlignLeft));
    rgr_Grid->addColumn(textColumn("POS_NO", "POS", 30));
    // The statement cuts five characters from the twelfth on out of the time stamp: 2004-01-01
    // 09:30:00 becomes 09:30.
    rgr_Grid->addColumn(textColumn("OPEN_TIME", "개시시간", 50));
    rgr_Grid->addColumn(textColumn("CLOSE_TIME", "마감시간", 50));
    rgr_Grid->addColumn(amountColumn("RESERVE_AMT", "준 비 금"));
    rgr_Grid->addColumn(amountColumn("IPGUM_AMT", "입 금 액"));
    rgr_Grid->addColumn(amountColumn("CASH_AMT", "현    금"));
    rgr_Grid->addColumn(amountColumn("SALE_AMT", "판매금액"));
    rgr_Grid->addColumn(amountColumn("OVERSHORT_AMT", "과 부 족"));
    // Removes the title for sums, as this list has none.
    rgr_Grid->setFooterTitle(0, QString());
    lbl_11->setText(QString::fromUtf8(kCloseNotice));
    lbl_11->show();

    rgr_Grid->clearRows();
    const QueryCloser closer{qryQuery};
    qryQuery.close();
    qryQuery.setSql(kClosesSql);
    qryQuery.setParam(QStringLiteral("SALE_DATE"), paymentDetailArgs.saleDate);
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), paymentDetailArgs.outletCode);
    qryQuery.setParam(QStringLiteral("POS_NO"), paymentDetailArgs.posNo);
    // The statement uses :EMP_NO twice, for the employee of the shift and for the user recorded on
    // the close, so a close recorded by someone else is not listed.
    qryQuery.setParam(QStringLiteral("EMP_NO"), paymentDetailArgs.cashier);
    qryQuery.open();
    // Every amount column above must be named here, or its numbers appear without thousands
    // separators.
    formatAmounts(qryQuery, {QStringLiteral("RESERVE_AMT"), QStringLiteral("IPGUM_AMT"), QStringLiteral("CASH_AMT"),
                             QStringLiteral("SALE_AMT"), QStringLiteral("OVERSHORT_AMT")});
    rgr_Grid->appendRecords(qryQuery, true);
}

// ------------------------------------------------------------------ POS-close cancel

void TfrmJZH007::LoadCloseInfoNames() {
    SqlQuery names;
    names.setSql(QStringLiteral("SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = :UPJANG_CODE"));
    names.setParam(QStringLiteral("UPJANG_CODE"), paymentDetailArgs.outletCode);
    names.open();
    m_outletName = names.isEmpty() ? QString() : names.field(QStringLiteral("UPJANG_NAME")).asString();
    names.setSql(QStringLiteral("SELECT EMP_NAME FROM ZA010MS WHERE EMP_NO = :EMP_NO"));
    names.setParam(QStringLiteral("EMP_NO"), paymentDetailArgs.cashier);
    names.open();
    m_cashierName = names.isEmpty() ? QString() : names.field(QStringLiteral("EMP_NAME")).asString();
}

// Cancels the close that the report named (the cashier's highest close count among the shifts
// it matched), so the cashier can close again. The list is not built again.
void TfrmJZH007::bbtPosCloseCancelClick(QObject*) {
    requireUsable(bbtPosCloseCancel);
    const PaymentDetailArgs& args = paymentDetailArgs;
    bool posOk = false, countOk = false;
    const int pos = args.posNo.trimmed().toInt(&posOk);
    const int closeCount = args.closeCount.trimmed().toInt(&countOk);
    // Both texts must be whole numbers before anything is asked, because the procedure receives
    // them as integers: "01" is sent as 1, and an empty text ends here with the message.
    if (!posOk || !countOk) {
        ShowError(QStringLiteral("POS 번호 [") + args.posNo + QStringLiteral("] 또는 마감횟수 [") + args.closeCount +
                  QStringLiteral("] 가 올바르지 않아 POS마감 정보를 삭제할 수 없습니다."));
        return;
    }
    LoadCloseInfoNames();
    // The question shows the POS number and the close count as the texts that came in, not as the
    // converted numbers. The cashier appears by name alone.
    const QString question = QStringLiteral("판매일자 : ") + args.saleDate + u'\r' + QStringLiteral("영 업 장  : ") +
                             args.outletCode + u'/' + m_outletName + u'\r' + QStringLiteral("POS       : ") + args.posNo +
                             u'\r' + QStringLiteral("판 매 자  : ") + m_cashierName + u'\r' + QStringLiteral("마감횟수 : ") +
                             args.closeCount + QStringLiteral("회") + u'\r' +
                             QStringLiteral("의 POS마감 정보를 삭제하시겠습니까?");
    // Nothing has been changed up to this point, so answering no leaves the close as it is.
    if (!AskYesNo(question)) return;

    StoredProc proc;
    proc.setProcName(QStringLiteral("PR_JCS060_01"));
    proc.setParam(QStringLiteral("PSALE_DATE"), args.saleDate);
    proc.setParam(QStringLiteral("PUPJANG_CODE"), args.outletCode);
    proc.setParam(QStringLiteral("PPOS_NO"), pos);
    proc.setParam(QStringLiteral("PCLOSE_QTY"), closeCount);
    proc.setParam(QStringLiteral("PU_EMP_NO"), args.cashier);  // names the shift, not who cancels it
    proc.setParam(QStringLiteral("PGUBUN"), QStringLiteral("D"));
    try {
        proc.execProc();
    } catch (const DbError& e) {
        ShowError(QStringLiteral("자료를 정상적으로 삭제하지 못했습니다.") + e.message());
        // Thrown on after the message, so that the success message below is not reached and the
        // caller still learns of the failure.
        throw;
    }
    ShowInfo(QStringLiteral("POS마감 정보를 정상적으로 삭제하였습니다."));
}
