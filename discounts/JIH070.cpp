/*
 * Shows a package master's coupon numbers as a matrix, with one row per serial and one column per
 * outlet row. The caller sets the master's number and name before showing the window, since
 * loading happens in the show event. Loading reads the outlet titles first and then the numbers;
 * both rely on an outlet row's sequence number being its grid column.
 */
#include "discounts/JIH070.h"
#include "discounts/CouponFields.h"
#include "framework/Guard.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;

TfrmJIH070* frmJIH070 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIH070, frmJIH070)

namespace {

// The outlet rows of the master that have coupon numbers.
const QString kTitlesSql =
    u"SELECT R.SEQ_NO, (SELECT J.UPJANG_NAME FROM JA010MS J WHERE J.UPJANG_CODE = R.UPJANG_CODE) AS UPJANG_NAME, "
    "R.GUEST_TYPE FROM JI030MS R WHERE R.PKG_MASTER_NO = :MASTER AND R.SEQ_NO BETWEEN 1 AND 15 AND EXISTS "
    "(SELECT 1 FROM BA040MS B WHERE B.MAIN_MEMBER_NO = R.PKG_MASTER_NO AND B.COMPANY_NAME = R.UPJANG_CODE "
    "AND B.JOB_CODE = CAST(R.SEQ_NO AS VARCHAR(10)))"_s;

// One row per serial; the number of the outlet row with sequence n in column n.
QString matrixSql() {
    // Turns rows into columns: each CASE lets through only the numbers of its own sequence, and
    // MAX picks one per serial. If serial 7 has numbers under sequences 1 and 3, SEQ1 and SEQ3 are
    // filled and SEQ2 is null.
    QString columns;
    for (int seq = 1; seq <= TfrmJIH070::kOutletColumns; ++seq)
        columns += u", MAX(CASE WHEN R.SEQ_NO = %1 THEN B.MEMBER_NO END) AS SEQ%1"_s.arg(seq);
    // Casting the serial to a number groups 0010 with 10 and sorts 2 before 10, which text would
    // not do.
    return u"SELECT CAST(B.PASSWORD_NO AS INTEGER) AS SERIAL"_s + columns +
           u" FROM BA040MS B JOIN JI030MS R ON R.PKG_MASTER_NO = B.MAIN_MEMBER_NO AND R.UPJANG_CODE = B.COMPANY_NAME "
           "AND CAST(R.SEQ_NO AS VARCHAR(10)) = B.JOB_CODE WHERE B.MAIN_MEMBER_NO = :MASTER "
           "AND B.MEMBER_NO NOT LIKE '70%' GROUP BY CAST(B.PASSWORD_NO AS INTEGER) ORDER BY 1"_s;
}

}  // namespace

TfrmJIH070::TfrmJIH070(QWidget* parent) : Form(parent, u"frmJIH070"_s, Qt::Window) {
    resize(900, 520);
    auto* column = new QVBoxLayout(this);
    rgrGrid = makeListGrid(this, u"rgrGrid"_s);
    rgrGrid->addColumn(GridColumn(u"SERIAL"_s, u"순번"_s, 45).align(Qt::AlignRight).bytes(0));
    for (int seq = 1; seq <= kOutletColumns; ++seq)
        rgrGrid->addColumn(GridColumn(u"SEQ%1"_s.arg(seq), QString(), 85).bytes(0));
    column->addWidget(rgrGrid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    bbtExcel = makeActionButton(this, u"bbtExcel"_s, u"Excel"_s, 85);
    bbtClose = makeActionButton(this, u"bbtClose"_s, u"Close"_s, 85);
    buttons->addWidget(bbtExcel);
    buttons->addWidget(bbtClose);
    column->addLayout(buttons);
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(bbtClose, [this] { close(); });
}

void TfrmJIH070::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Loads on a show made by the program, not when the window system restores the window.
    if (!event->spontaneous()) guard([this] { LoadCouponMatrix(); });
}

void TfrmJIH070::LoadCouponMatrix() {
    setWindowTitle(MasterName);
    SqlQuery titles;
    titles.setSql(kTitlesSql);
    titles.setParam(u"MASTER"_s, MasterNo);
    titles.open();
    // Titles are blanked first, so columns without an outlet in this master do not keep a title
    // from an earlier showing.
    for (int seq = 1; seq <= kOutletColumns; ++seq) rgrGrid->setColumnTitle(seq, {});
    for (int r = 0; r < titles.recordCount(); ++r) {
        const int seq = titles.cellText(r, 0).toInt();
        const QString name = titles.cellText(r, 1);
        // Column 0 is the serial, so sequence 3 lands on column 3 without an offset. Guest type
        // 518 shows the plain outlet name; other types get the suffix.
        rgrGrid->setColumnTitle(seq, titles.cellText(r, 2) == u"518" ? name : name + u"[할인권]"_s);
    }
    SqlQuery rows;
    rows.setSql(matrixSql());
    rows.setParam(u"MASTER"_s, MasterNo);
    rows.open();
    // Appending adds to the rows already there, so a second showing would double the matrix
    // without this.
    rgrGrid->clearRows();
    rgrGrid->appendRecords(rows);
}

void TfrmJIH070::bbtExcelClick(QObject*) { CouponFields::exportGrid(*rgrGrid, windowTitle(), u"JIH070"_s); }
