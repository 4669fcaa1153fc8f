/*
 * Shows one bill, found by date, outlet, POS and bill number, and voids its lines, payments and
 * card approvals through stored procedures. A search binds the same four values into four queries:
 * the totals go through the base class's own search, and the three lists are loaded straight after
 * it. The writes run inside runSave and are followed by a cancel and a new search, so that the
 * grids show the bill as the database now holds it. The payment void and the approval change read
 * the search fields again when they write, so these must still name the bill that was listed.
 */
#include "analysis/JCI030.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmJCI030* frmJCI030 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCI030, frmJCI030)

namespace {

// Ends in a line break because each error handler of this screen appends the failure text directly
// to it.
const QString kSaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");

// The rows of the bill in a table aliased A: under an outlet and POS the multi-outlet map lets
// the entered POS sell for, under the entered POS itself, and the payments of such a sale, which
// stand under the physical outlet with the selling POS number.
QString billRows() {
    // Example: a map row from 5001/01 to MULTI_UPJANG_CODE 5002 and MULTI_POS_NO 11. A search for
    // 5001/01 then finds rows under 5001/01 itself, under 5002/11 by the first map test and under
    // 5001/11 by the second. EXISTS is used rather than a join so that a ledger row matched by
    // several map rows still comes once and is summed once. The text starts with a space because
    // it is appended straight after the table alias.
    return QStringLiteral(
               " WHERE A.SALE_DATE = :SALE_DATE AND A.BILL_NO = :BILL_NO"
               " AND ((A.UPJANG_CODE = :UPJANG_CODE AND A.POS_NO = :POS_NO)"
               " OR EXISTS (SELECT 1 FROM JA020MS M WHERE M.UPJANG_CODE = :UPJANG_CODE AND M.POS_NO = :POS_NO"
               " AND ((M.MULTI_UPJANG_CODE = A.UPJANG_CODE AND M.MULTI_POS_NO = A.POS_NO)"
               " OR (A.UPJANG_CODE = M.UPJANG_CODE AND A.POS_NO = M.MULTI_POS_NO))))");
}

// The lists keep the rows under the entered POS number; the totals take every POS of the map.
QString listedBillRows() { return billRows() + QStringLiteral(" AND A.POS_NO = :POS_NO"); }

// The bill's amounts in the four ledgers, always four rows: the sums over every row of the bill,
// voided rows included.
QString totalsSql() {
    // All four parts use the same parameter names, so bindBill serves this statement as it does
    // the lists. As there is no filter to the entered POS number here, a total can be larger than
    // the sum of the lines listed beside it.
    const QString rows = billRows();
    // A SUM without GROUP BY returns one row even when nothing matches, which is why a ledger
    // without rows for the bill still appears, with a NULL amount. SEQ is there for the final
    // ORDER BY, since UNION ALL promises no order. The fourth part sums AGREE_AMT where the others
    // sum SALE_AMT.
    return QStringLiteral("SELECT GUBUN, AMT FROM (SELECT 1 AS SEQ, '매출' AS GUBUN, SUM(A.SALE_AMT) AS AMT FROM IA010MS A") +
           rows + QStringLiteral(" UNION ALL SELECT 2, '입금', SUM(A.SALE_AMT) FROM IA020MS A") + rows +
           QStringLiteral(" UNION ALL SELECT 3, '카드', SUM(A.SALE_AMT) FROM IA030MS A") + rows +
           QStringLiteral(" UNION ALL SELECT 4, '현금', SUM(A.AGREE_AMT) FROM IA035MS A") + rows +
           QStringLiteral(") T ORDER BY SEQ");
}

// The menu names are grouped to one per outlet and menu code before the join; joined directly, a
// code with two names would show its sales line twice, and the save would send it twice. The LEFT
// JOIN keeps a line whose menu code has no name. CHK_YN is a literal, not a ledger column, so each
// search starts with all lines unticked.
QString saleDataSql() {
    return QStringLiteral("SELECT A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ, A.SALE_YN, N.MENU_NAME,"
                          " A.SALE_QTY, A.SALE_AMT, 'N' AS CHK_YN FROM IA010MS A"
                          " LEFT JOIN (SELECT UPJANG_CODE, MENU_CODE, MAX(MENU_NAME) AS MENU_NAME FROM JB010MS"
                          " GROUP BY UPJANG_CODE, MENU_CODE) N ON N.UPJANG_CODE = A.UPJANG_CODE AND N.MENU_CODE = A.MENU_CODE") +
           listedBillRows() + QStringLiteral(" ORDER BY A.UPJANG_CODE, A.POS_NO, A.BILL_SEQ, A.SALE_YN");
}

// Transfers between the outlets of a multi-outlet POS ("000") are no payment of the guest.
QString ipgumDataSql() {
    // This filter applies to the list only: the payment total in totalsSql still includes the
    // '000' rows, so the two can differ. A NULL PAY_CODE drops out as well, since the comparison
    // does not hold for it.
    return QStringLiteral("SELECT A.PAY_CODE, A.PAY_SEQ, A.SALE_YN, A.SALE_AMT FROM IA020MS A") + listedBillRows() +
           QStringLiteral(" AND A.PAY_CODE <> '000' ORDER BY A.UPJANG_CODE, A.POS_NO, A.PAY_SEQ, A.SALE_YN");
}

// PAY_SEQ has to stay in this list, because the approval change takes it from the grid to name the
// card row it corrects.
QString cardDataSql() {
    return QStringLiteral("SELECT A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.PAY_SEQ, A.SALE_YN, A.AGREE_NO,"
                          " A.SALE_AMT FROM IA030MS A") +
           listedBillRows() + QStringLiteral(" ORDER BY A.UPJANG_CODE, A.POS_NO, A.PAY_SEQ, A.SALE_YN");
}

// Field names are plain ASCII and go through QLatin1String; the titles are Korean literals held in
// a const char*, so they need fromUtf8 to come out readable. The column is locked, which keeps it
// read-only even in a grid that allows editing.
GridColumn textColumn(const char* field, const char* title, int width) {
    return GridColumn(QLatin1String(field), QString::fromUtf8(title), width).align(Qt::AlignHCenter).bytes(0).lock();
}

// A bill number as the ledger writes it: one to three digits get zeros in front up to four.
QString zeroFilledBill(const QString& text) {
    // "7" has size 1 and gets three zeros, giving "0007"; "123" becomes "0123". An empty text
    // stays empty instead of turning into "0000", and four or more characters pass unchanged.
    // Characters are counted, not checked to be digits.
    return text.size() >= 1 && text.size() <= 3 ? QString(4 - text.size(), u'0') + text : text;
}

// The POS number as typed.
QString posParam(const QString& text) { return text.trimmed(); }

}  // namespace

// Both build calls must come before the record key and the click handlers are set up, because the
// widget pointers they use have no value until then.
TfrmJCI030::TfrmJCI030(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJCI030")) {
    bbtAdd->hide();
    bbtDelete->hide();
    bbtSave->setText(QStringLiteral("판매 Void"));
    buildLayout();
    buildButtonBar();

    // The totals go into the base's query, which bbtSearchClick binds before it calls the base
    // search. The other three queries are opened by loadBillRows.
    qryQuery.setSql(totalsSql());
    qrySaleData.setSql(saleDataSql());
    qryIpgumData.setSql(ipgumDataSql());
    qryCardData.setSql(cardDataSql());
    for (SqlQuery* q : {&qrySaleData, &qryIpgumData, &qryCardData}) ownQuery(q);
    // On a save the first procedure runs once per listed line and the second once after the last
    // line; the third runs for a single card row.
    prcProc.setProcName(QStringLiteral("PR_JCI030_01"));
    prcIpgumCard.setProcName(QStringLiteral("PR_JCI030_02"));
    prcAgreeNo.setProcName(QStringLiteral("PR_JCI030_03"));
    // SALE_YN belongs to the key, so two rows of the ledger that agree in everything else,
    // BILL_SEQ included, are still told apart.
    QList<RecordKey::Part> line;
    for (const char* column : {"SALE_DATE", "UPJANG_CODE", "POS_NO", "BILL_NO", "BILL_SEQ", "SALE_YN"})
        line.append({QLatin1String(column), QLatin1String(column)});
    RecordKey::inGrid(this, rgrSaleData, QStringLiteral("IA010MS"), line);

    onClick(bbt_search_upjang_code, [this] { bbt_search_upjang_codeClick(bbt_search_upjang_code); });
    onClick(btn_IpgumCardVoid, [this] { btn_IpgumCardVoidClick(btn_IpgumCardVoid); });
    onClick(bbt_YearNumUpdate, [this] { bbt_YearNumUpdateClick(bbt_YearNumUpdate); });
    onClick(bbt_PanEnd, [this] { bbt_PanEndClick(bbt_PanEnd); });
    onClick(ckbAllYn, [this] { ckbAllYnClick(ckbAllYn); });
    // The column is ignored: a double-click on any cell of a card row opens the panel for that
    // row.
    connect(rgrCardData, &DataGrid::cellDoubleClicked, this,
            [this](int row, int) { guard([this, row] { rgrCardDataDblClick(row); }); });
}

// ============================================================== layout

void TfrmJCI030::buildLayout() {
    med_from_sale_date = new MaskEdit(QStringLiteral("yyyy-mm-dd"), panSearch);
    med_from_sale_date->setObjectName(QStringLiteral("med_from_sale_date"));
    med_from_sale_date->setFixedWidth(90);
    med_from_sale_date->setReadOnly(true);  // only today's bills are voided here
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("판 매 일 자")), med_from_sale_date});
    addSearchLookup(panSearch, QStringLiteral("영업장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_search_upjang_code, lbl_search_upjang_name);
    edt_search_pos_no = makeEdit(panSearch, QStringLiteral("edt_search_pos_no"), 2, true);
    edt_search_pos_no->setFixedWidth(30);
    edt_search_bill_no = makeEdit(panSearch, QStringLiteral("edt_search_bill_no"), 10, true);
    edt_search_bill_no->setFixedWidth(70);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("POS")), edt_search_pos_no,
                                  makeCaption(panSearch, QStringLiteral("호")),
                                  makeCaption(panSearch, QStringLiteral("Bill No.")), edt_search_bill_no});

    // The totals on the left; the bill's lines, payments and card approvals on the right.
    auto* body = new QWidget(panMain);
    // The totals reuse the base's rgrGrid, kept at a fixed width, while the widget with the three
    // lists is added at stretch 1 and takes the remaining width.
    Panel1->setFixedWidth(200);
    QHBoxLayout* columns = putGridPanelInRow(body);
    rgrGrid->addColumn(textColumn("GUBUN", "구분", 70));
    rgrGrid->addColumn(thousandsColumn("AMT", "금액", 100).lock());
    rgrGrid->setReadOnly(true);

    auto* right = new QWidget(body);
    auto* rows = new QVBoxLayout(right);
    rows->setContentsMargins(0, 0, 0, 0);
    // bbtSaveClick reads UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN and CHK_YN from this grid
    // by field name, so renaming or removing one of these columns would break the line void, not
    // just the display.
    rgrSaleData = addTitledListGrid(right, rows, QStringLiteral("매출 자료"), QStringLiteral("rgrSaleData"));
    rgrSaleData->addColumn(textColumn("SALE_DATE", "판매일자", 70));
    rgrSaleData->addColumn(textColumn("UPJANG_CODE", "업장코드", 60));
    rgrSaleData->addColumn(textColumn("POS_NO", "POS번호", 55));
    rgrSaleData->addColumn(textColumn("BILL_NO", "BILL번호", 65));
    rgrSaleData->addColumn(textColumn("BILL_SEQ", "순번", 40));
    rgrSaleData->addColumn(textColumn("SALE_YN", "판매여부", 55));
    rgrSaleData->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), 180).bytes(0).lock());
    rgrSaleData->addColumn(thousandsColumn("SALE_QTY", "수량", 45).lock());
    rgrSaleData->addColumn(thousandsColumn("SALE_AMT", "금액", 80).lock());
    // Y and N are also the values ckbAllYnClick writes and the ones the line void receives in
    // ACHK_YN; the three places must agree.
    rgrSaleData->addColumn(GridColumn(QStringLiteral("CHK_YN"), QStringLiteral("Chk"), 40)
                               .align(Qt::AlignHCenter)
                               .checkBox(QStringLiteral("Y"), QStringLiteral("N")));
    rgrSaleData->setReadOnly(false);  // the tick column only; the others are locked
    // The save sends every grid row to the procedure, so a row must stand for a line of the
    // ledger. An inserted row would send a key that no line has, and a deleted one would keep its
    // line from being sent.
    rgrSaleData->setAllowInsert(false);
    rgrSaleData->setAllowDelete(false);

    auto* lower = new QHBoxLayout;
    rows->addLayout(lower, 1);
    rgrIpgumData = addTitledListGrid(right, lower, QStringLiteral("입금 자료"), QStringLiteral("rgrIpgumData"));
    rgrIpgumData->addColumn(textColumn("PAY_CODE", "결제구분", 60));
    rgrIpgumData->addColumn(textColumn("PAY_SEQ", "순번", 40));
    rgrIpgumData->addColumn(textColumn("SALE_YN", "결제여부", 55));
    rgrIpgumData->addColumn(thousandsColumn("SALE_AMT", "결제금액", 90).lock());

    auto* cards = new QWidget(right);
    auto* cardColumn = new QVBoxLayout(cards);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    rgrCardData = addTitledListGrid(cards, cardColumn, QStringLiteral("카드 자료"), QStringLiteral("rgrCardData"));
    rgrCardData->addColumn(textColumn("SALE_DATE", "판매일자", 70));
    rgrCardData->addColumn(textColumn("UPJANG_CODE", "업장코드", 60));
    rgrCardData->addColumn(textColumn("POS_NO", "POS번호", 55));
    rgrCardData->addColumn(textColumn("BILL_NO", "BILL번호", 65));
    rgrCardData->addColumn(textColumn("PAY_SEQ", "순번", 40));
    rgrCardData->addColumn(textColumn("SALE_YN", "판매여부", 55));
    rgrCardData->addColumn(textColumn("AGREE_NO", "승인번호", 90));
    rgrCardData->addColumn(thousandsColumn("SALE_AMT", "금액", 80).lock());
    cardColumn->addWidget(buildApprovalPanel(cards));
    lower->addWidget(cards, 2);
    columns->addWidget(right, 1);
}

// The panel starts hidden and opens through a double-click on a card row; applying the change or
// pressing the close button hides it again.
QWidget* TfrmJCI030::buildApprovalPanel(QWidget* parent) {
    panTotUpdate = new QFrame(parent);
    panTotUpdate->setObjectName(QStringLiteral("panTotUpdate"));
    panTotUpdate->setFrameShape(QFrame::StyledPanel);
    FormRows rows(panTotUpdate, 80);
    lbl_BillSeq = makeNameLabel(panTotUpdate, QStringLiteral("lbl_BillSeq"));
    rows.line(QStringLiteral("BILL 순번 :"), {lbl_BillSeq});
    edt_AgreeNo = makeEdit(panTotUpdate, QStringLiteral("edt_AgreeNo"), 20);
    rows.line(QStringLiteral("승인번호 변경"), {edt_AgreeNo});
    bbt_YearNumUpdate = makeActionButton(panTotUpdate, QStringLiteral("bbt_YearNumUpdate"), QStringLiteral("적     용"), 85);
    bbt_PanEnd = makeActionButton(panTotUpdate, QStringLiteral("bbt_PanEnd"), QStringLiteral("종      료"), 85);
    rows.line({bbt_YearNumUpdate, bbt_PanEnd});
    panTotUpdate->hide();
    return panTotUpdate;
}

// The void reason and the tick-all box sit on the bar itself, so that they are usable in edit
// mode only, as the bar's buttons are.
void TfrmJCI030::buildButtonBar() {
    edt_Remarks = new QLineEdit(panButtons);
    edt_Remarks->setObjectName(QStringLiteral("edt_Remarks"));
    // The limit counts characters, not bytes. The reason goes as AREMARKS to all three procedures,
    // the approval change included, and an empty one is passed on as it is.
    edt_Remarks->setMaxLength(30);
    edt_Remarks->setFixedWidth(200);
    auto* caption = new QLabel(QStringLiteral("VOID 사유"), panButtons);
    ckbAllYn = new QCheckBox(QStringLiteral("Y/N Void All Check"), panButtons);
    ckbAllYn->setObjectName(QStringLiteral("ckbAllYn"));
    // The casts are needed because the three pointers have different types, and a braced list in a
    // range loop must have a single one.
    for (QWidget* w : {static_cast<QWidget*>(caption), static_cast<QWidget*>(edt_Remarks), static_cast<QWidget*>(ckbAllYn)})
        addBarButtonLeft(w);
    btn_IpgumCardVoid = makeButton(QStringLiteral("btn_IpgumCardVoid"), QStringLiteral("입금/카드 Void"), panButtons);
    btn_IpgumCardVoid->hide();
}

void TfrmJCI030::FormCreate() {
    TfrmZZI080::FormCreate();
    med_from_sale_date->setText(TodayYmd());
    // Setting the text by code runs no look-up, so the outlet's name has to be written along with
    // its code. Whoever changes one of the two lines must change the other.
    edt_search_upjang_code->setText(QStringLiteral("5001"));
    lbl_search_upjang_name->setText(QStringLiteral("리프트"));
}

// ============================================================== search

void TfrmJCI030::bindBill(SqlQuery& query) const {
    // The mask is taken off the date and the other fields are trimmed, in the same way as in
    // voidPayments and the approval change, so that a write addresses the same bill that the
    // search found.
    query.setParam(QStringLiteral("SALE_DATE"), UnmaskDate(med_from_sale_date->maskedText()));
    query.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
    query.setParam(QStringLiteral("POS_NO"), posParam(edt_search_pos_no->text()));
    query.setParam(QStringLiteral("BILL_NO"), edt_search_bill_no->text().trimmed());
}

void TfrmJCI030::bbtSearchClick(QObject* sender) {
    // The filled number is written back to the field and not merely bound, because the payment
    // void and the approval change read the field later. After typing 7, they too send 0007.
    edt_search_bill_no->setText(zeroFilledBill(edt_search_bill_no->text().trimmed()));
    // The totals query must have its values before the base search runs it; the lists bind their
    // own in loadBillRows.
    bindBill(qryQuery);
    TfrmZZI080::bbtSearchClick(sender);
    loadBillRows();
}

void TfrmJCI030::loadBillRows() {
    WaitCursor hourglass;
    const std::pair<SqlQuery*, DataGrid*> lists[] = {
        {&qrySaleData, rgrSaleData}, {&qryIpgumData, rgrIpgumData}, {&qryCardData, rgrCardData}};
    for (const auto& [query, grid] : lists) {
        // appendRecords adds to what is there, so the old rows must go first. Doing it before the
        // query opens also means that a failing query leaves no lines of the previous bill in its
        // grid.
        grid->clearRows();
        // Closes a result that an earlier, failed load may have left open, before new values are
        // bound.
        query->close();
        bindBill(*query);
        query->open();
        grid->appendRecords(*query);
        // The rows are in the grid by now, so the result need not stay open.
        query->close();
    }
}

// The three lists belong to this screen and not to the base, so they are emptied here. Without
// this, the lines of a cancelled bill would stay on view.
void TfrmJCI030::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    for (DataGrid* grid : {rgrSaleData, rgrIpgumData, rgrCardData}) grid->clearRows();
}

// After a write: the bill as it now stands. The search clears the status line.
void TfrmJCI030::refresh() {
    // Both calls go to this class's own handlers, so the three lists are emptied and filled again
    // together with the totals. The bill is found again through the search fields, which are not
    // changed here.
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
}

// ============================================================== void

// Every line of the bill goes to the line void with its tick; then the bill's payments and card
// approvals are voided. No question is asked. Both steps run in one transaction, so a failing
// payment void leaves the lines as they were.
void TfrmJCI030::bbtSaveClick(QObject* sender) {
    // The call names TfrmZZI010 and not the direct base TfrmZZI080, so a save defined in
    // TfrmZZI080 is passed over; the writing is done by the procedures below.
    TfrmZZI010::bbtSaveClick(sender);
    // Puts a tick that is still being edited into its row, so that the loop reads it. This has to
    // happen before the first cellText.
    rgrSaleData->post();
    // The message and the reload below test no result, so they rely on a failure leaving this
    // method as an exception.
    runSave(true, [&] {
        WaitCursor hourglass;
        const QString saleDate = UnmaskDate(med_from_sale_date->maskedText());
        for (int r = 0; r < rgrSaleData->rowCount(); ++r) {
            prcProc.setParam(QStringLiteral("ASALE_DATE"), saleDate);
            // Outlet and POS come from the line, not from the search fields, because a listed line
            // can stand under another outlet of the map. If 5001/01 maps to 5002/01, a search for
            // 5001/01 also lists lines of 5002, and those must be voided under 5002.
            prcProc.setParam(QStringLiteral("AUPJANG_CODE"), rgrSaleData->cellText(r, QStringLiteral("UPJANG_CODE")));
            prcProc.setParam(QStringLiteral("APOS_NO"), rgrSaleData->cellText(r, QStringLiteral("POS_NO")));
            prcProc.setParam(QStringLiteral("ABILL_NO"), rgrSaleData->cellText(r, QStringLiteral("BILL_NO")));
            prcProc.setParam(QStringLiteral("ABILL_SEQ"), rgrSaleData->cellText(r, QStringLiteral("BILL_SEQ")));
            prcProc.setParam(QStringLiteral("ASALE_YN"), rgrSaleData->cellText(r, QStringLiteral("SALE_YN")));
            // Unticked lines are sent too. Three lines ticked Y, N, Y make three calls with
            // ACHK_YN Y, N and Y, and what N means is left to the procedure.
            prcProc.setParam(QStringLiteral("ACHK_YN"), rgrSaleData->cellText(r, QStringLiteral("CHK_YN")));
            prcProc.setParam(QStringLiteral("AREMARKS"), edt_Remarks->text());
            prcProc.setParam(QStringLiteral("AU_EMP_NO"), userId);
            prcProc.setParam(QStringLiteral("AU_IP"), localIP);
            try {
                prcProc.execProc();
            } catch (...) {
                // Marks the line that failed, so that the user sees which one the error box is
                // about. The exception must go on, since runSave would otherwise take the save as
                // successful.
                rgrSaleData->setCurrentRow(r);
                throw;
            }
        }
        // Stands inside the same runSave as the lines, and is reached only when every line call
        // has succeeded. It runs whatever the ticks were: whether a line is left standing is not
        // tested here.
        voidPayments();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    refresh();
}

// The bill's payments and card approvals, under the POS of the search fields.
void TfrmJCI030::voidPayments() {
    // Starts no transaction of its own, so it has to be called from within runSave, as both of its
    // callers do.
    prcIpgumCard.setParam(QStringLiteral("ASALE_DATE"), UnmaskDate(med_from_sale_date->maskedText()));
    prcIpgumCard.setParam(QStringLiteral("AUPJANG_CODE"), edt_search_upjang_code->text().trimmed());
    prcIpgumCard.setParam(QStringLiteral("APOS_NO"), posParam(edt_search_pos_no->text()));
    prcIpgumCard.setParam(QStringLiteral("ABILL_NO"), edt_search_bill_no->text().trimmed());
    // This call is for the bill as a whole and no grid row is behind it, so the sequence, the sale
    // flag and the tick are fixed values.
    prcIpgumCard.setParam(QStringLiteral("ABILL_SEQ"), QStringLiteral("1"));
    prcIpgumCard.setParam(QStringLiteral("ASALE_YN"), QStringLiteral("Y"));
    prcIpgumCard.setParam(QStringLiteral("ACHK_YN"), QStringLiteral("Y"));
    prcIpgumCard.setParam(QStringLiteral("AREMARKS"), edt_Remarks->text());
    prcIpgumCard.setParam(QStringLiteral("AU_EMP_NO"), userId);
    prcIpgumCard.setParam(QStringLiteral("AU_IP"), localIP);
    prcIpgumCard.execProc();
}

// The payment void on its own; its button stays hidden, the void runs it with the lines.
void TfrmJCI030::btn_IpgumCardVoidClick(QObject*) {
    ShowMessageText({});
    requireUsable(btn_IpgumCardVoid);
    runSave(true, [this] { voidPayments(); }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    refresh();
}

void TfrmJCI030::ckbAllYnClick(QObject*) {
    requireUsable(ckbAllYn);
    // Ends an open cell edit first, so that it cannot be written over the new value of its row
    // afterwards.
    rgrSaleData->post();
    // Clearing the box sets every line to N, including those ticked one by one. Only the grid
    // changes here; the ledger is touched when the save runs.
    const QString value = ckbAllYn->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    for (int r = 0; r < rgrSaleData->rowCount(); ++r) rgrSaleData->setCell(r, QStringLiteral("CHK_YN"), value);
}

// ============================================================== approval number

// The panel shows the sequence of the card row double-clicked; the change takes the row that is
// current when it is applied.
void TfrmJCI030::rgrCardDataDblClick(int row) {
    // The row can be out of range when the double-click hits no record, and a disabled grid must
    // not open the panel.
    if (row < 0 || row >= rgrCardData->rowCount() || !rgrCardData->isEnabled()) return;
    // Only the sequence is carried into the panel; the new approval number is for the user to
    // type.
    lbl_BillSeq->setText(rgrCardData->cellText(row, QStringLiteral("PAY_SEQ")));
    panTotUpdate->show();
    edt_AgreeNo->setFocus(Qt::OtherFocusReason);
}

void TfrmJCI030::bbt_YearNumUpdateClick(QObject*) {
    ShowMessageText({});
    // The handler is public and can be called without a click, so the button's state is checked
    // here as well.
    requireUsable(bbt_YearNumUpdate);
    const int row = rgrCardData->currentRow();
    // Without a current card row there is no PAY_SEQ to send. Leaving here, ahead of runSave,
    // means that nothing has been started that would need undoing.
    if (row < 0 || row >= rgrCardData->rowCount()) silentAbort();
    runSave(true, [this, row] {
        WaitCursor hourglass;
        prcAgreeNo.setParam(QStringLiteral("ASALE_DATE"), UnmaskDate(med_from_sale_date->maskedText()));
        prcAgreeNo.setParam(QStringLiteral("AUPJANG_CODE"), edt_search_upjang_code->text().trimmed());
        prcAgreeNo.setParam(QStringLiteral("APOS_NO"), posParam(edt_search_pos_no->text()));
        prcAgreeNo.setParam(QStringLiteral("ABILL_NO"), edt_search_bill_no->text().trimmed());
        // The sequence alone is taken from the card row; date, outlet, POS and bill number come
        // from the search fields.
        prcAgreeNo.setParam(QStringLiteral("APAY_SEQ"), rgrCardData->cellText(row, QStringLiteral("PAY_SEQ")));
        prcAgreeNo.setParam(QStringLiteral("ASALE_YN"), QStringLiteral("Y"));
        prcAgreeNo.setParam(QStringLiteral("AAGREE_NO"), edt_AgreeNo->text());
        prcAgreeNo.setParam(QStringLiteral("AREMARKS"), edt_Remarks->text());
        prcAgreeNo.setParam(QStringLiteral("AU_EMP_NO"), userId);
        prcAgreeNo.setParam(QStringLiteral("AU_IP"), localIP);
        prcAgreeNo.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    // Closed before the reload, because the sequence it shows belongs to a card row that refresh
    // is about to replace.
    closeApprovalPanel();
    refresh();
}

void TfrmJCI030::bbt_PanEndClick(QObject*) { closeApprovalPanel(); }

void TfrmJCI030::closeApprovalPanel() {
    panTotUpdate->hide();
    lbl_BillSeq->clear();
}

// ============================================================== look-up

// F1 reaches the look-up through the help button beside the field (the base's rule); Enter
// checks the typed code and any other key clears the name.
void TfrmJCI030::edtKeyDown(QWidget* sender, int& key, Qt::KeyboardModifiers shift) {
    // F1 is left to the base, since handling it here too would run the look-up twice. Tab and
    // Backtab only leave the field and must not clear the outlet's name.
    if (sender == edt_search_upjang_code && key != Qt::Key_F1 && key != Qt::Key_Tab && key != Qt::Key_Backtab)
        edt_search_upjang_codeKeyDown(key);
    TfrmZZI080::edtKeyDown(sender, key, shift);
}

void TfrmJCI030::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("0"), edt_search_upjang_code, lbl_search_upjang_name);
    // No result is handed over from the look-up, so this call has to follow it directly.
    FocusEditIfFound(edt_search_pos_no);
}

void TfrmJCI030::bbt_search_upjang_codeClick(QObject*) {
    // The handler takes the key by reference and so needs a variable; helpKey supplies it. The
    // button thereby runs the same look-up code as the keyboard.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}
