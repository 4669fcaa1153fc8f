/*
 * Builds the statements behind a boarding-call screen: one lists the number blocks of a day, the
 * other sums sales and gate checks per block. The constructor hands the list to GondolaWaitScreen
 * in two forms, full first and waiting-only second, and puts the detail statement into qryDetail.
 * That statement never changes afterwards, so LoadDetail only has to have the base class load its
 * rows.
 */
#include "facility/JXI200.h"
#include "framework/RecordKey.h"
#include "framework/GateRules.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include <QCheckBox>

KAVO_REGISTER_SCREEN(TfrmJXI200)

namespace {

// Each bound falls back to empty text on its own, because in standard SQL one null would make the
// whole text null: 51 and null give "51 - ". The columns have no table prefix, so a query using
// this must not join another source with a FROM_NUMBER or TO_NUMBER.
const QString kWaitNumber =
    QStringLiteral("COALESCE(CAST(FROM_NUMBER AS VARCHAR(10)), '') || ' - ' || COALESCE(CAST(TO_NUMBER AS VARCHAR(10)), '')");

QString blocksSql(bool waitingOnly) {
    // TIME_CHK is derived from IN_TIME: four characters such as 0930 give Y, while a null length
    // fails the test and gives N.
    return QStringLiteral("SELECT SALE_DATE, SEQ_NO, ") + kWaitNumber +
           QStringLiteral(" AS WAIT_NUMBER, CASE WHEN LENGTH(IN_TIME) = 4 THEN 'Y' ELSE 'N' END AS TIME_CHK, IN_TIME "
                          "FROM JK040MS WHERE SALE_DATE = :SALE_DATE") +
           (waitingOnly ? QStringLiteral(" AND COALESCE(TRIM(IN_TIME), '') = ''") : QString()) +
           QStringLiteral(" ORDER BY SEQ_NO");
}

// The day's gondola tickets per block of their wait number, with running totals in the order of
// the blocks (by number), over every block that sold, and the blocks of the day beside them.
QString detailSql() {
    using namespace GateRules;
    // Sorting by length before text puts block 9 ahead of 10, which plain text order would
    // reverse. With 40 and 50 sold and 30 and 20 lines checked, block 10 shows totals 90 and 50
    // and NO_INCNT 40. The totals are formed before the join, so a block without a JK040MS row is
    // not shown but still counts in the later ones.
    return QStringLiteral("WITH S AS (SELECT BLOCK_KEY, SUM(SALE_QTY) AS SALE_QTY, SUM(CHECKED) AS IN_CNT FROM ("
                          "SELECT ") +
           waitBlockKey(QStringLiteral("A.COOK_METHOD")) + QStringLiteral(" AS BLOCK_KEY, A.SALE_QTY, CASE WHEN ") +
           checkedLine(QStringLiteral("A")) +
           QStringLiteral(" THEN 1 ELSE 0 END AS CHECKED FROM IA010MS A WHERE A.SALE_DATE = :SALE_DATE AND ") +
           gondolaLines(QStringLiteral("A")) +
           QStringLiteral(") L GROUP BY BLOCK_KEY), "
                          "R AS (SELECT BLOCK_KEY, SALE_QTY, IN_CNT, "
                          "SUM(SALE_QTY) OVER (ORDER BY LENGTH(BLOCK_KEY), BLOCK_KEY) AS TOT_SALE_QTY, "
                          "SUM(IN_CNT) OVER (ORDER BY LENGTH(BLOCK_KEY), BLOCK_KEY) AS TOT_IN_CNT FROM S) "
                          "SELECT B.SEQ_NO, ") +
           kWaitNumber +
           QStringLiteral(" AS WAIT_NUMBER, B.IN_TIME, R.SALE_QTY, R.TOT_SALE_QTY, R.IN_CNT, R.TOT_IN_CNT, "
                          "R.TOT_SALE_QTY - R.TOT_IN_CNT AS NO_INCNT "
                          "FROM JK040MS B JOIN R ON R.BLOCK_KEY = B.CHK_DIGIT WHERE B.SALE_DATE = :SALE_DATE "
                          "ORDER BY LENGTH(B.CHK_DIGIT), B.CHK_DIGIT, B.SEQ_NO");
}

}  // namespace

TfrmJXI200::TfrmJXI200(QWidget* parent)
    : GondolaWaitScreen(parent, QStringLiteral("frmJXI200"), QStringLiteral("PR_JXI200_01"),
                        {blocksSql(false), blocksSql(true)}) {
    setWindowTitle(QStringLiteral("곤도라 탑승대기번호 관리"));
    rgrGrid->addColumn(GridColumn(QStringLiteral("SALE_DATE"), QStringLiteral("영업일자"), 80).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("SEQ_NO"), QStringLiteral("순번"), 45).align(Qt::AlignRight).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("WAIT_NUMBER"), QStringLiteral("탑승대기번호"), 120).bytes(30).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("TIME_CHK"), QStringLiteral("체크"), 45).checkBox(QStringLiteral("Y"), QStringLiteral("N")));
    rgrGrid->addColumn(GridColumn(QStringLiteral("IN_TIME"), QStringLiteral("탑승시간"), 70).align(Qt::AlignHCenter).lock());
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("JK040MS"), {{QStringLiteral("SALE_DATE"), QStringLiteral("SALE_DATE")}, {QStringLiteral("SEQ_NO"), QStringLiteral("SEQ_NO")}});

    rgrDetail->addColumn(GridColumn(QStringLiteral("SEQ_NO"), QStringLiteral("순번"), 45).hide());
    rgrDetail->addColumn(GridColumn(QStringLiteral("WAIT_NUMBER"), QStringLiteral("탑승대기번호"), 120).bytes(30));
    rgrDetail->addColumn(GridColumn(QStringLiteral("IN_TIME"), QStringLiteral("탑승시간"), 70).align(Qt::AlignHCenter));
    addRunningCountColumns(rgrDetail);
    qryDetail.setSql(detailSql());
}

void TfrmJXI200::LoadWaitNumberDetail() { loadDetailRows(); }
