/*
 * Supplies a boarding-call screen with statements that work by time slot instead of by block. The
 * slot list and the ticket totals each exist in a full form and in one that leaves out slots
 * called earlier. GondolaWaitScreen receives both list forms in the constructor; the two detail
 * forms are kept in qryDetailTotal and qryDetailExcept. LoadDetail copies the text of one of them
 * into qryDetail, depending on chk_PassTime, before the base class loads the rows.
 */
#include "facility/JXI220.h"
#include "framework/RecordKey.h"
#include "framework/GateRules.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include <QCheckBox>

TfrmJXI220* frmJXI220 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJXI220, frmJXI220)

namespace {

const QString kWaitNumber = QStringLiteral(
    "COALESCE(CAST(B.FROM_NUMBER AS VARCHAR(10)), '') || ' - ' || COALESCE(CAST(B.TO_NUMBER AS VARCHAR(10)), '')");
const QString kWaiting = QStringLiteral("COALESCE(TRIM(B.IN_TIME), '') = ''");
// MAX compares text, which matches time order as long as the times are four digits: 0930 sorts
// before 1000. Before the first call of a day it is null, no comparison with it holds, and just
// the waiting rows remain.
const QString kLatestCall = QStringLiteral("(SELECT MAX(IN_TIME) FROM JK040TA WHERE SALE_DATE = :SALE_DATE)");

// The slots still waiting and, with them, the one called last.
QString slotsSql(bool waitingOnly) {
    // With calls at 0900 and 0930 and two slots waiting, the short list shows the 0930 slot and
    // the two waiting ones; rows sharing the latest time all show. The parentheses around the OR
    // are needed because AND binds tighter, and without them rows of other days would come in.
    return QStringLiteral("SELECT B.SALE_DATE, B.FROM_TIME, B.TO_TIME, ") + kWaitNumber +
           QStringLiteral(" AS WAIT_NUMBER, CASE WHEN LENGTH(B.IN_TIME) = 4 THEN 'Y' ELSE 'N' END AS TIME_CHK, B.IN_TIME, "
                          "B.FROM_NUMBER FROM JK040TA B WHERE B.SALE_DATE = :SALE_DATE") +
           (waitingOnly ? QStringLiteral(" AND (") + kWaiting + QStringLiteral(" OR B.IN_TIME = ") + kLatestCall +
                              QStringLiteral(")")
                        : QString()) +
           QStringLiteral(" ORDER BY B.FROM_TIME, B.FROM_NUMBER");
}

// The day's gondola tickets per boarding slot, with running totals in the order of the slots,
// beside the rows of each slot. Tickets without a slot belong to none. The running totals
// always run over the whole day; with "지난시간 제외" only the rows from the last call on show.
QString detailSql(bool fromLastCall) {
    using namespace GateRules;
    // The last-call filter stands outside the WITH part, so hidden slots still count: with 60 sold
    // for 0900 and 40 for 0930, the 0930 row shows 100 either way. Slot keys have one length, so
    // text order is enough for the running totals. Several rows of one slot each repeat that
    // slot's figures. The closing ORDER BY uses position 2, WAIT_NUMBER, so a column added before
    // it would change the sort.
    return QStringLiteral("WITH S AS (SELECT SLOT, SUM(SALE_QTY) AS SALE_QTY, SUM(CHECKED) AS IN_CNT FROM (SELECT ") +
           timeSlotKey(QStringLiteral("A.SERIES_TICKET_NAME")) + QStringLiteral(" AS SLOT, A.SALE_QTY, CASE WHEN ") +
           checkedLine(QStringLiteral("A")) +
           QStringLiteral(" THEN 1 ELSE 0 END AS CHECKED FROM IA010MS A WHERE A.SALE_DATE = :SALE_DATE AND ") +
           gondolaLines(QStringLiteral("A")) +
           QStringLiteral(" AND LENGTH(A.SERIES_TICKET_NAME) = 4) L GROUP BY SLOT), "
                          "R AS (SELECT SLOT, SALE_QTY, IN_CNT, SUM(SALE_QTY) OVER (ORDER BY SLOT) AS TOT_SALE_QTY, "
                          "SUM(IN_CNT) OVER (ORDER BY SLOT) AS TOT_IN_CNT FROM S) "
                          "SELECT B.FROM_TIME, ") +
           kWaitNumber +
           QStringLiteral(" AS WAIT_NUMBER, B.IN_TIME, R.SALE_QTY, R.TOT_SALE_QTY, R.IN_CNT, R.TOT_IN_CNT, "
                          "R.TOT_SALE_QTY - R.TOT_IN_CNT AS NO_INCNT "
                          "FROM JK040TA B JOIN R ON R.SLOT = B.FROM_TIME WHERE B.SALE_DATE = :SALE_DATE") +
           (fromLastCall ? QStringLiteral(" AND (") + kWaiting + QStringLiteral(" OR B.IN_TIME >= ") + kLatestCall +
                               QStringLiteral(")")
                         : QString()) +
           QStringLiteral(" ORDER BY B.FROM_TIME, 2");
}

}  // namespace

TfrmJXI220::TfrmJXI220(QWidget* parent)
    : GondolaWaitScreen(parent, QStringLiteral("frmJXI220"), QStringLiteral("PR_JXI220_01"),
                        {slotsSql(false), slotsSql(true)}) {
    setWindowTitle(QStringLiteral("곤도라 시간대별 대기번호 관리"));
    // Past slots are left out by default, so the first detail load uses qryDetailExcept.
    chk_PassTime->setChecked(true);
    rgrGrid->addColumn(GridColumn(QStringLiteral("SALE_DATE"), QStringLiteral("영업일자"), 80).hide().lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("FROM_TIME"), QStringLiteral("시간(From)"), 70).align(Qt::AlignHCenter).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("TO_TIME"), QStringLiteral("시간(To)"), 70).align(Qt::AlignHCenter).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("WAIT_NUMBER"), QStringLiteral("탑승대기번호"), 110).bytes(30).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("TIME_CHK"), QStringLiteral("체크"), 45).checkBox(QStringLiteral("Y"), QStringLiteral("N")));
    rgrGrid->addColumn(GridColumn(QStringLiteral("IN_TIME"), QStringLiteral("탑승시간"), 70).align(Qt::AlignHCenter).lock());
    // Hidden, but needed in the grid as part of the record key below, which tells apart number
    // ranges within the same slot.
    rgrGrid->addColumn(GridColumn(QStringLiteral("FROM_NUMBER"), QStringLiteral("대기번호From"), 70).hide().lock());
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("JK040TA"),
                      {{QStringLiteral("SALE_DATE"), QStringLiteral("SALE_DATE")}, {QStringLiteral("FROM_TIME"), QStringLiteral("FROM_TIME")}, {QStringLiteral("TO_TIME"), QStringLiteral("TO_TIME")}, {QStringLiteral("FROM_NUMBER"), QStringLiteral("FROM_NUMBER")}});

    rgrDetail->addColumn(GridColumn(QStringLiteral("FROM_TIME"), QStringLiteral("예약시간"), 60).hide());
    rgrDetail->addColumn(GridColumn(QStringLiteral("WAIT_NUMBER"), QStringLiteral("탑승대기번호"), 110).bytes(30));
    rgrDetail->addColumn(GridColumn(QStringLiteral("IN_TIME"), QStringLiteral("탑승시간"), 70).align(Qt::AlignHCenter));
    addRunningCountColumns(rgrDetail);

    qryDetailTotal.setSql(detailSql(false));
    qryDetailExcept.setSql(detailSql(true));
    ownQuery(&qryDetailTotal);
    ownQuery(&qryDetailExcept);
}

void TfrmJXI220::LoadTimeSlotDetail() {
    // The two prepared queries serve here only as holders of their text; qryDetail is the one that
    // gets loaded, so its statement must be replaced before each load.
    qryDetail.setSql((chk_PassTime->isChecked() ? qryDetailExcept : qryDetailTotal).sql());
    loadDetailRows();
}
