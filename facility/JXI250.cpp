/*
 * Maintains the reservation slots of one day, setting the capacity of each beside the persons
 * reserved and the tickets issued for it. The first show puts today's date into the search field
 * without searching. A search binds the date and the use flag to the slot query and leaves the
 * rest to the base class, which is given PR_JXI250_01 as its procedure. Capacity, remarks and the
 * use flag can be edited; the times and both counts are locked.
 */
#include "facility/JXI250.h"
#include "framework/RecordKey.h"
#include "framework/GateRules.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QComboBox>
#include <QShowEvent>
#include <utility>

TfrmJXI250* frmJXI250 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJXI250, frmJXI250)

namespace {

QString shownTime(const QString& column) {
    // Turns a stored 0930 into 09:30. One arg call fills both %1 places, and the name goes into
    // the SQL as plain text, so pass column names only.
    return QStringLiteral("SUBSTR(%1, 1, 2) || ':' || SUBSTR(%1, 3, 2)").arg(column);
}

// Reserved persons count the reservations in status R and U; issued tickets the gondola's lines
// of the slot.
QString slotsSql() {
    // The two sums are separate subqueries because joining both tables would multiply their rows:
    // two reservations and three ticket lines would make six. A slot without matches shows null,
    // not 0. The subqueries and the sort use D.FROM_TIME, the stored form without a colon, not the
    // displayed alias. A null USE_YN switches that filter off.
    return QStringLiteral("SELECT D.SALE_DATE, ") + shownTime(QStringLiteral("D.FROM_TIME")) + QStringLiteral(" AS FROM_TIME, ") +
           shownTime(QStringLiteral("D.TO_TIME")) +
           QStringLiteral(" AS TO_TIME, D.RSV_SETINWON, (SELECT SUM(R.SALE_QTY) FROM JK010MS R WHERE R.USE_DATE = D.SALE_DATE "
                          "AND R.FROM_TIME = D.FROM_TIME AND R.STATUS_CODE IN ('R', 'U')) AS RSV_INWON, "
                          "(SELECT SUM(A.SALE_QTY) FROM IA010MS A WHERE A.SALE_DATE = D.SALE_DATE AND ") +
           GateRules::gondolaLines(QStringLiteral("A")) +
           QStringLiteral(" AND A.SERIES_TICKET_NAME = D.FROM_TIME) AS SALE_QTY, D.REMARKS, D.USE_YN FROM JK030DT D "
                          "WHERE D.SALE_DATE = :SALE_DATE AND (:USE_YN IS NULL OR D.USE_YN = :USE_YN) ORDER BY D.FROM_TIME");
}

}  // namespace

TfrmJXI250::TfrmJXI250(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJXI250")) {
    setWindowTitle(QStringLiteral("곤도라 예약 시간대 관리"));
    // Slots are not added or deleted here; the screen only changes existing ones.
    bbtAdd->hide();
    bbtDelete->hide();

    med_sale_date = new MaskEdit(QStringLiteral("!9999/99/99;1; "), panSearch);
    med_sale_date->setObjectName(QStringLiteral("med_sale_date"));
    med_sale_date->setFixedWidth(84);
    chk_UseYN = makeCombo(panSearch, QStringLiteral("chk_UseYN"), {QString(), QStringLiteral("Y"), QStringLiteral("N")});
    chk_UseYN->setFixedWidth(50);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("영 업 일 자")), med_sale_date,
                                  makeCaption(panSearch, QStringLiteral("사 용 유 무")), chk_UseYN});

    rgrGrid->addColumn(GridColumn(QStringLiteral("SALE_DATE"), QStringLiteral("영업일자"), 80).hide().lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("FROM_TIME"), QStringLiteral("시간(From)"), 70).align(Qt::AlignHCenter).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("TO_TIME"), QStringLiteral("시간(To)"), 70).align(Qt::AlignHCenter).lock());
    // This is the planned capacity and can be edited, while the two counts after it are computed
    // by the query and stay locked.
    rgrGrid->addColumn(thousandsColumn("RSV_SETINWON", "셋팅인원", 70).number());
    rgrGrid->addColumn(thousandsColumn("RSV_INWON", "예약인원", 70).lock());
    rgrGrid->addColumn(thousandsColumn("SALE_QTY", "발권수량", 70).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("REMARKS"), QStringLiteral("Remarks"), 200).bytes(100));
    rgrGrid->addColumn(GridColumn(QStringLiteral("USE_YN"), QStringLiteral("사용유무"), 60).align(Qt::AlignHCenter).bytes(1));

    qryQuery.setSql(slotsSql());
    prcProc.setProcName(QStringLiteral("PR_JXI250_01"));
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("JK030DT"), {{QStringLiteral("SALE_DATE"), QStringLiteral("SALE_DATE")}, {QStringLiteral("FROM_TIME"), QStringLiteral("FROM_TIME")}});
}

void TfrmJXI250::showEvent(QShowEvent* event) {
    TfrmZZI080::showEvent(event);
    // The flag is set by the first show that does not come from the window system, so showing the
    // screen again later keeps the date the user entered.
    if (event->spontaneous() || std::exchange(m_shown, true)) return;
    guard([this] { FormShow(); });
}

void TfrmJXI250::FormShow() { med_sale_date->setText(DashDate(TodayYmd())); }

void TfrmJXI250::bbtSearchClick(QObject* sender) {
    // Both values are bound before the base search, so that it works with the fields as they stand
    // now.
    qryQuery.setParam(QStringLiteral("SALE_DATE"), dateParam(med_sale_date));
    qryQuery.setParam(QStringLiteral("USE_YN"), chk_UseYN->currentText());
    TfrmZZI080::bbtSearchClick(sender);
}
