/*
 * Assigns cards that the gates rejected as unknown to the sale lines that still lack an RF number.
 * A search fills the left grid with such lines of a day and outlet, and LoadUnregisteredPasses
 * fills the right grid with the day's rejections. The user makes a sale line current and
 * double-clicks a rejection; rgrGridGateDblClick then passes the serial and the line's key to
 * PR_JXI140_01. Both lists are searched again afterwards through searchAgain, which carries the
 * status message across.
 */
#include "facility/JXI140.h"
#include "framework/session/Session.h"
#include "framework/GateRules.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/StatusPanels.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <utility>

TfrmJXI140* frmJXI140 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJXI140, frmJXI140)

namespace {

// A line sold this long ago (0.005 of a day) may still be waiting for its RF number.
constexpr int kSettleSeconds = 432;

// The bill lines of the day and outlet without any RF number and not fully returned, sold long
// enough ago; the POS terminals 65 - 69 are left out.
QString linesSql() {
    // Rows are summed per bill line, so a return counts against its sale: quantities 2 and -2 give
    // 0 and the line is dropped, 2 and -1 give 1 and it stays. One row with an RF number is enough
    // to exclude the whole line, which is why RF_NUMBER can be selected as a plain null. The menu
    // names are first reduced to one row per outlet and menu code; joined directly, repeated names
    // would multiply the rows and inflate the quantity and amount.
    return QStringLiteral(
               "SELECT CAST(NULL AS VARCHAR(10)) AS RF_NUMBER, A.SALE_DATE, A.UPJANG_CODE, MAX(O.UPJANG_NAME) AS UPJANG_NAME, "
               "A.POS_NO, A.BILL_NO, A.BILL_SEQ, SUM(A.SALE_QTY) AS SALE_QTY, MAX(N.MENU_NAME) AS MENU_NAME, "
               "SUM(A.SALE_AMT) AS SALE_AMT, MAX(A.U_DATE) AS U_DATE, MAX(A.REMARKS) AS REMARKS "
               "FROM IA010MS A LEFT JOIN JA010MS O ON O.UPJANG_CODE = A.UPJANG_CODE "
               "LEFT JOIN (SELECT UPJANG_CODE, MENU_CODE, MAX(MENU_NAME) AS MENU_NAME FROM JB010MS "
               "GROUP BY UPJANG_CODE, MENU_CODE) N ON N.UPJANG_CODE = A.UPJANG_CODE AND N.MENU_CODE = A.MENU_CODE "
               "WHERE A.SALE_DATE = :SALE_DATE AND A.UPJANG_CODE = :UPJANG_CODE") +
           QStringLiteral(" AND A.POS_NO NOT IN ('65', '66', '67', '68', '69') AND A.U_DATE < :SOLD_BEFORE "
                          "GROUP BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ "
                          "HAVING SUM(CASE WHEN COALESCE(TRIM(A.RF_NUMBER), '') <> '' THEN 1 ELSE 0 END) = 0 "
                          "AND SUM(A.SALE_QTY) > 0 ORDER BY A.POS_NO, A.BILL_NO, A.BILL_SEQ");
}

// The day's rejections of cards the gate system does not know (not at the "p" gates), whose
// serial is no RF number of a sale line of the day and outlet yet.
const QString kRejectionsSql = QStringLiteral(
    "SELECT L.\"idx\" AS IDX, L.\"SerialNo\" AS SERIALNO, L.\"CardType\" AS CARDTYPE, L.\"Gubun\" AS GUBUN, "
    "L.\"GateID\" AS GATEID, L.\"PassTime\" AS PASSTIME, L.\"Reason\" AS REASON FROM MSSQLKAVO.gatelog L "
    "WHERE L.\"PassTime\" >= :DAY_START AND L.\"PassTime\" < :NEXT_DAY AND L.\"PassTime\" <= :NOW "
    "AND L.\"Reason\" = '미등록' AND LENGTH(L.\"SerialNo\") = 10 "
    "AND COALESCE(SUBSTR(L.\"GateID\", 1, 1), '') <> 'p' "
    "AND L.\"SerialNo\" NOT IN (SELECT S.RF_NUMBER FROM IA010MS S WHERE S.SALE_DATE = :SALE_DATE "
    "AND S.UPJANG_CODE = :UPJANG_CODE AND S.RF_NUMBER IS NOT NULL) ORDER BY L.\"SerialNo\" DESC");

}  // namespace

TfrmJXI140::TfrmJXI140(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJXI140")) {
    setWindowTitle(QStringLiteral("미등록 RF카드 판매 등록"));
    bbtSave->hide();
    bbtAdd->hide();
    bbtDelete->hide();
    buildLayout();
    // Both statements are fixed for the life of the window; a search changes nothing but their
    // parameters.
    qryQuery.setSql(linesSql());
    qryGate.setSql(kRejectionsSql);
    ownQuery(&qryGate);
    prcRegister.setProcName(QStringLiteral("PR_JXI140_01"));
    // The rejections do not depend on the sale line, but reloading them on a row change brings in
    // those logged since the last load.
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { LoadUnregisteredPasses(); }); });
    // Double-clicking a rejection, not a sale line, starts the registration; the sale line has to
    // be made current beforehand.
    connect(rgrGridGate, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrGridGateDblClick(); }); });
}

void TfrmJXI140::buildLayout() {
    med_sale_date = new MaskEdit(QStringLiteral("!9999/99/99;1; "), panSearch);
    med_sale_date->setObjectName(QStringLiteral("med_sale_date"));
    med_sale_date->setFixedWidth(84);
    edt_search_upjang_code = makeEdit(panSearch, QStringLiteral("edt_search_upjang_code"), 4, true);
    edt_search_upjang_code->setFixedWidth(44);
    lbl_search_upjang_name = makeNameLabel(panSearch, QStringLiteral("lbl_search_upjang_name"));
    lbl_search_upjang_name->setFixedWidth(kNameLabelWidth);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("판매일자")), med_sale_date,
                                  makeCaption(panSearch, QStringLiteral("영 업 장")), edt_search_upjang_code,
                                  lbl_search_upjang_name});

    // The sale lines on the left, the rejections on the right.
    auto* body = new QFrame(panMain);
    body->setObjectName(QStringLiteral("panBody"));
    QHBoxLayout* bodyRow = putGridPanelInRow(body, 3);

    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
    // Empty after a search, because the statement lists lines without an RF number and selects a
    // null here.
    rgrGrid->addColumn(GridColumn(QStringLiteral("RF_NUMBER"), QStringLiteral("RF NUMBER"), 90).bytes(20));
    rgrGrid->addColumn(GridColumn(QStringLiteral("SALE_DATE"), QStringLiteral("판매일자"), 75));
    // Hidden, yet it must stay in the grid: the registration reads it as part of the sale line's
    // key.
    rgrGrid->addColumn(GridColumn(QStringLiteral("UPJANG_CODE"), QStringLiteral("업장코드"), 60).hide());
    rgrGrid->addColumn(GridColumn(QStringLiteral("UPJANG_NAME"), QStringLiteral("업장명"), 100).bytes(50));
    rgrGrid->addColumn(GridColumn(QStringLiteral("POS_NO"), QStringLiteral("POS"), 40).align(Qt::AlignHCenter));
    rgrGrid->addColumn(GridColumn(QStringLiteral("BILL_NO"), QStringLiteral("BILL"), 50).align(Qt::AlignHCenter));
    rgrGrid->addColumn(GridColumn(QStringLiteral("BILL_SEQ"), QStringLiteral("SEQ"), 40).align(Qt::AlignHCenter));
    rgrGrid->addColumn(GridColumn(QStringLiteral("SALE_QTY"), QStringLiteral("Qty"), 40).align(Qt::AlignRight));
    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), 140).bytes(60));
    rgrGrid->addColumn(GridColumn(QStringLiteral("SALE_AMT"), QStringLiteral("판매금액"), 80)
                           .align(Qt::AlignRight)
                           .type(GridDataType::Long)
                           .format(QStringLiteral("#,##0")));
    rgrGrid->addColumn(GridColumn(QStringLiteral("U_DATE"), QStringLiteral("판매시간"), 130).bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("REMARKS"), QStringLiteral("Remarks"), 100).bytes(0).hide());

    rgrGridGate = makeListGrid(body, QStringLiteral("rgrGridGate"));
    rgrGridGate->addColumn(GridColumn(QStringLiteral("IDX"), QStringLiteral("IDX"), 55).align(Qt::AlignRight));
    rgrGridGate->addColumn(GridColumn(QStringLiteral("SERIALNO"), QStringLiteral("RF NUMBER"), 90).bytes(20));
    rgrGridGate->addColumn(GridColumn(QStringLiteral("CARDTYPE"), QStringLiteral("카드구분"), 60).hide());
    rgrGridGate->addColumn(GridColumn(QStringLiteral("GUBUN"), QStringLiteral("권종"), 70).bytes(20));
    rgrGridGate->addColumn(GridColumn(QStringLiteral("GATEID"), QStringLiteral("GATE ID"), 60).bytes(20));
    rgrGridGate->addColumn(GridColumn(QStringLiteral("PASSTIME"), QStringLiteral("통과시간"), 130).bytes(0));
    rgrGridGate->addColumn(GridColumn(QStringLiteral("REASON"), QStringLiteral("ERROR 사유"), 80).bytes(50));
    bodyRow->addWidget(rgrGridGate, 2);
}

void TfrmJXI140::showEvent(QShowEvent* event) {
    TfrmZZI090::showEvent(event);
    // Restoring the window from outside raises a spontaneous event, which is ignored. The exchange
    // lets the first real show through and holds back later ones, so that the day and outlet the
    // user has entered are not reset.
    if (event->spontaneous() || std::exchange(m_shown, true)) return;
    guard([this] { FormShow(); });
}

void TfrmJXI140::FormShow() {
    med_sale_date->setText(DashDate(TodayYmd()));
    // The name beside the code is a fixed text and not looked up, so this line and the next must
    // be changed together.
    edt_search_upjang_code->setText(GateRules::kLiftOutlet);
    lbl_search_upjang_name->setText(QStringLiteral("리프트"));
}

void TfrmJXI140::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(QStringLiteral("SALE_DATE"), dateParam(med_sale_date));
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
    // The margin is 7 minutes 12 seconds: a search at 10:00:00 takes sales recorded before
    // 09:52:48. It is worked out anew on each search, so a line held back now can appear in a
    // later one.
    qryQuery.setParam(QStringLiteral("SOLD_BEFORE"), Clock::now().addSecs(-kSettleSeconds));
    TfrmZZI090::bbtSearchClick(sender);
    // Called directly because a day without open sale lines may raise no row change, and its
    // rejections are to be listed all the same.
    LoadUnregisteredPasses();
}

void TfrmJXI140::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    // The base class does not know the second grid, so it is emptied here.
    rgrGridGate->clearRows();
}

// The rejections follow the searched day, whichever line is current.
void TfrmJXI140::LoadUnregisteredPasses() {
    // The sale date serves twice: as a span of time for the gate log and as the day whose sale
    // lines are checked for serials already registered.
    const QString day = dateParam(med_sale_date);
    const QDateTime start = GateRules::dayStart(day);
    WaitCursor hourglass;
    qryGate.close();
    qryGate.setParam(QStringLiteral("DAY_START"), start);
    // The day is a half-open span, from its start up to but not including the start of the next,
    // so a pass at midnight belongs to one day only. For the current day the NOW limit ends the
    // span earlier. If the day is not valid, both ends are passed as invalid date-times.
    qryGate.setParam(QStringLiteral("NEXT_DAY"), start.isValid() ? start.addDays(1) : QDateTime());
    qryGate.setParam(QStringLiteral("NOW"), Clock::now());
    qryGate.setParam(QStringLiteral("SALE_DATE"), day);
    qryGate.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
    qryGate.open();
    // Cleared after the query has opened, so that an exception from open leaves the earlier
    // rejections in place; appendRecords adds to whatever the grid holds.
    rgrGridGate->clearRows();
    rgrGridGate->appendRecords(qryGate);
    qryGate.close();
}

// The current rejection's RF number onto the current sale line; both lists are searched again
// afterwards, whatever the answer.
void TfrmJXI140::rgrGridGateDblClick() {
    // Both rows are fixed before the question is asked, and the lists are not searched again until
    // the values have been read from them.
    const int line = rgrGrid->currentRow();
    const int rejection = rgrGridGate->currentRow();
    // Without a sale line there is nothing to give the number to, so this is reported before the
    // rejection is looked at. A missing rejection, by contrast, passes without a message.
    if (rgrGrid->rowCount() == 0 || line < 0) {
        ShowError(QStringLiteral("RF NUMBER를 등록할 BILL이 존재하지 않습니다."));
    } else if (rejection >= 0 && AskYesNo(QStringLiteral("미등록 RF카드를 판매 테이블에 등록하시겠습니까?"))) {
        runSave(true, [&] {
            WaitCursor hourglass;
            prcRegister.setParam(QStringLiteral("ARF_NUMBER"), rgrGridGate->cellText(rejection, QStringLiteral("SERIALNO")));
            // These five columns identify the bill line. The parameter names are the field names
            // with an A in front, so SALE_DATE goes into ASALE_DATE; a field renamed in the grid
            // would also change the parameter name.
            for (const char* field : {"SALE_DATE", "UPJANG_CODE", "POS_NO", "BILL_NO", "BILL_SEQ"})
                prcRegister.setParam(QStringLiteral("A") + QLatin1String(field), rgrGrid->cellText(line, QLatin1String(field)));
            prcRegister.setParam(QStringLiteral("AU_EMP_NO"), userId);
            prcRegister.setParam(QStringLiteral("AU_IP"), localIP);
            prcRegister.execProc();
        }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
        ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    }
    // Reached from each branch, including a refusal or an error message. Once the sale line
    // carries the number, the new search drops the line on the left and the serial on the right.
    searchAgain();
}

// The status line keeps the outcome of the registration.
void TfrmJXI140::searchAgain() {
    // Read before the cancel and the search, since these may write to the same status panel.
    const QString message = stbMessage->text(1);
    // Cancel comes first so that both grids are empty before the search fills them; the handlers
    // are called directly, with their own buttons as senders.
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
    // With no earlier message, whatever the search itself reported is left standing.
    if (!message.isEmpty()) ShowMessageText(message);
}
