/*
 * Shows forecast slots next to the bookings of the selected slot and saves one booking row at a
 * time. Selecting a slot reloads the bookings, and selecting a booking remembers its table count
 * in m_previousTables, which the save needs to judge a change. A search must therefore come first:
 * it supplies the free tables and the slot values a new booking is filled with. Saving checks the
 * count, picks an operation code, calls the procedure and reloads the bookings. An empty booking
 * number marks a row as not yet stored, and both the check and the operation code rest on that.
 */
#include "facility/JMI030.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "facility/Bbq.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QPushButton>

KAVO_REGISTER_SCREEN(TfrmJMI030)

namespace {

// The default period runs a full year ahead, so bookings far in the future can be reached without
// changing the dates.
constexpr int kDaysAhead = 365;
const QString kNoTables = QStringLiteral("잔여 테이블수를 확인하세요.");

// The three conditions are exactly the key of a slot, so the result never mixes two slots. The
// status name comes from a subselect and is NULL for a code without an entry, while the booking
// itself still appears. Any place code other than 'I' is labelled 실외.
const char* const kBookingSql =
    "SELECT RSV_NO, (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'C0001' AND DETAIL = A.STATUS_CODE) AS STATUS_NAME, "
    "STATUS_CODE, USE_DATE, CASE WHEN PLACE_GUBUN = 'I' THEN '실내' ELSE '실외' END AS PLACE_NAME, PLACE_GUBUN, USE_TIME, "
    "GUEST_ID, GUEST_NAME, GUEST_TEL, SALE_QTY, REMARKS FROM JM020MS A "
    "WHERE USE_DATE = :USE_DATE AND USE_TIME = :USE_TIME AND PLACE_GUBUN = :PLACE_GUBUN ORDER BY PLACE_GUBUN, USE_TIME, RSV_NO";

// Returns an empty name when the number is unknown, so a new booking can still be started and the
// name typed in.
QString employeeName(const QString& empNo) {
    SqlQuery query;
    query.setSql(QStringLiteral("SELECT EMP_NAME FROM ZA010MS WHERE EMP_NO = :EMP_NO"));
    query.setParam(QStringLiteral("EMP_NO"), empNo);
    query.open();
    return query.isEmpty() ? QString() : query.cellText(0, 0);
}

// Callers continue without an else branch, so this must not return: the abort after the message is
// what keeps a refused booking from reaching the procedure.
[[noreturn]] void refuse(const QString& text) {
    ShowInfo(text);
    silentAbort();
}

}  // namespace

TfrmJMI030::TfrmJMI030(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJMI030")) {
    setWindowTitle(QStringLiteral("BBQ예약입력"));
    bbtDelete->hide();
    addDateRange(panSearch, QStringLiteral("영업일자"), QStringLiteral("med_sale_date"), QStringLiteral("med_sale_date_to"))
        .assignTo(med_sale_date, med_sale_date_to);

    auto* body = new QFrame(panMain);
    Panel1->setFixedWidth(560);
    QHBoxLayout* bodyRow = putGridPanelInRow(body);

    rgrGrid->addColumn(GridColumn(QStringLiteral("SALE_DATE"), QStringLiteral("영업일자"), 70).align(Qt::AlignHCenter).bytes(8));
    rgrGrid->addColumn(GridColumn(QStringLiteral("YOIL"), QStringLiteral("요일"), 30).align(Qt::AlignHCenter).bytes(2));
    rgrGrid->addColumn(GridColumn(QStringLiteral("HOLIDAY_NAME"), QStringLiteral("휴일명"), 70).bytes(40));
    // Hidden, but needed: slotCell reads the code from here for the booking query and for new
    // rows, while the visible column next to it holds only the label.
    rgrGrid->addColumn(GridColumn(QStringLiteral("PLACE_GUBUN"), QString(), 10).hide().bytes(1));
    rgrGrid->addColumn(GridColumn(QStringLiteral("PLACE_NAME"), QStringLiteral("장소구분"), 55).align(Qt::AlignHCenter).bytes(4));
    rgrGrid->addColumn(GridColumn(QStringLiteral("USE_TIME"), QStringLiteral("이용시간"), 55).align(Qt::AlignHCenter).bytes(10));
    rgrGrid->addColumn(GridColumn(QStringLiteral("TOT_TABLE_CNT"), QStringLiteral("전체테이블수"), 75).type(GridDataType::Long).align(Qt::AlignRight));
    rgrGrid->addColumn(GridColumn(QStringLiteral("RE_TABLE_CNT"), QStringLiteral("잔여테이블수"), 75).type(GridDataType::Long).align(Qt::AlignRight));
    rgrGrid->addColumn(GridColumn(QStringLiteral("USE_YN"), QStringLiteral("사용유무"), 55).align(Qt::AlignHCenter).bytes(1));
    rgrGrid->addColumn(GridColumn(QStringLiteral("REMARKS"), QStringLiteral("비고"), 100).bytes(100));
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);

    rgrBooking = new DataGrid(body);
    rgrBooking->setObjectName(QStringLiteral("rgrBooking"));
    // Locked because its content decides how the row is saved: empty means a new booking, anything
    // else a stored one.
    rgrBooking->addColumn(GridColumn(QStringLiteral("RSV_NO"), QStringLiteral("예약번호"), 80).align(Qt::AlignHCenter).bytes(10).lock());
    rgrBooking->addColumn(GridColumn(QStringLiteral("STATUS_NAME"), QStringLiteral("예약코드"), 60).align(Qt::AlignHCenter).bytes(0).lock());
    rgrBooking->addColumn(GridColumn(QStringLiteral("STATUS_CODE"), QStringLiteral("예약상태"), 60).align(Qt::AlignHCenter).bytes(1)
                              .pickList({QStringLiteral("R"), QStringLiteral("U"), QStringLiteral("C")}));
    rgrBooking->addColumn(GridColumn(QStringLiteral("USE_DATE"), QStringLiteral("예약일자"), 70).align(Qt::AlignHCenter).bytes(8).lock());
    rgrBooking->addColumn(GridColumn(QStringLiteral("PLACE_NAME"), QStringLiteral("장소코드"), 55).align(Qt::AlignHCenter).bytes(4).lock());
    rgrBooking->addColumn(GridColumn(QStringLiteral("PLACE_GUBUN"), QStringLiteral("장소구분"), 55).align(Qt::AlignHCenter).bytes(1)
                              .pickList({QStringLiteral("I"), QStringLiteral("O")}));
    rgrBooking->addColumn(GridColumn(QStringLiteral("USE_TIME"), QStringLiteral("사용시간"), 55).align(Qt::AlignHCenter).bytes(10));
    rgrBooking->addColumn(GridColumn(QStringLiteral("GUEST_ID"), QStringLiteral("아이디"), 70).bytes(20));
    rgrBooking->addColumn(GridColumn(QStringLiteral("GUEST_NAME"), QStringLiteral("예약자"), 80).bytes(50));
    rgrBooking->addColumn(GridColumn(QStringLiteral("GUEST_TEL"), QStringLiteral("연락처"), 100).bytes(30));
    rgrBooking->addColumn(GridColumn(QStringLiteral("SALE_QTY"), QStringLiteral("테이블수"), 60).type(GridDataType::Long).align(Qt::AlignRight).number());
    rgrBooking->addColumn(GridColumn(QStringLiteral("REMARKS"), QStringLiteral("비고"), 150).bytes(100));
    // New rows come only from bbtAddClick, which fills in the slot and the guest; a row inserted
    // by the grid itself would lack them. Cancelling is done with status "C", not by deleting the
    // row.
    rgrBooking->setAllowInsert(false);
    rgrBooking->setAllowDelete(false);
    bodyRow->addWidget(rgrBooking, 1);

    qryQuery.setSql(Bbq::forecastSql());
    qryBooking.setSql(QString::fromUtf8(kBookingSql));
    ownQuery(&qryBooking);
    prcProc.setProcName(QStringLiteral("PR_JMI020_01"));
    RecordKey::inGrid(this, rgrBooking, QStringLiteral("JM020MS"), {{QStringLiteral("RSV_NO"), QStringLiteral("RSV_NO")}});

    // These connections keep the right side in step with the left, and m_previousTables in step
    // with the selected booking.
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    connect(rgrBooking, &DataGrid::rowChanged, this, [this] { guard([this] { rgrBookingRowChange(); }); });
}

void TfrmJMI030::FormCreate() {
    TfrmZZI080::FormCreate();
    const QDate today = Clock::now().date();
    med_sale_date->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    med_sale_date_to->setText(today.addDays(kDaysAhead).toString(QStringLiteral("yyyy-MM-dd")));
}

// Without a selected slot this gives an empty string, so callers need no row check of their own.
QString TfrmJMI030::slotCell(const QString& field) const {
    const int row = rgrGrid->currentRow();
    return row < 0 ? QString() : rgrGrid->cellText(row, field);
}

void TfrmJMI030::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(QStringLiteral("DATE_FROM"), dateParam(med_sale_date));
    qryQuery.setParam(QStringLiteral("DATE_TO"), dateParam(med_sale_date_to));
    TfrmZZI080::bbtSearchClick(sender);
    // Selects the first slot so that a search shows bookings at once. The call below also runs for
    // an empty forecast, where it clears the bookings of the previous search.
    if (!rgrGrid->isEmpty()) rgrGrid->setCurrentRow(0);
    LoadReservations();
}

void TfrmJMI030::ReloadForecast() {
    // The key of the selected slot is copied before the reload replaces the rows. A row number
    // would not do, since slots may have been added or removed; if the slot is gone, no row
    // matches and the selection stays where the reload left it.
    const QString day = slotCell(QStringLiteral("SALE_DATE"));
    const QString place = slotCell(QStringLiteral("PLACE_GUBUN"));
    const QString time = slotCell(QStringLiteral("USE_TIME"));
    reloadGrid();
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (rgrGrid->cellText(r, QStringLiteral("SALE_DATE")) == day && rgrGrid->cellText(r, QStringLiteral("PLACE_GUBUN")) == place &&
            rgrGrid->cellText(r, QStringLiteral("USE_TIME")) == time)
            rgrGrid->setCurrentRow(r);
    LoadReservations();
}

void TfrmJMI030::LoadReservations() {
    // Rows and the remembered count are cleared before the check for a slot, so that without a
    // selection nothing of the former slot remains.
    rgrBooking->clearRows();
    m_previousTables = 0;
    if (rgrGrid->currentRow() < 0) return;
    WaitCursor hourglass;
    qryBooking.close();
    qryBooking.setParam(QStringLiteral("USE_DATE"), slotCell(QStringLiteral("SALE_DATE")));
    qryBooking.setParam(QStringLiteral("USE_TIME"), slotCell(QStringLiteral("USE_TIME")));
    qryBooking.setParam(QStringLiteral("PLACE_GUBUN"), slotCell(QStringLiteral("PLACE_GUBUN")));
    qryBooking.open();
    rgrBooking->appendRecords(qryBooking);
    qryBooking.close();
}

void TfrmJMI030::rgrGridRowChange() { LoadReservations(); }

// Taken when the row is selected, before the user edits the cell; by the time of saving the grid
// holds only the new number. No selected row counts as 0.
void TfrmJMI030::rgrBookingRowChange() {
    const int row = rgrBooking->currentRow();
    m_previousTables = row < 0 ? 0 : rgrBooking->cellValue(row, QStringLiteral("SALE_QTY")).toLongLong();
}

// A new booking of the selected slot, made out to the user (a day without a slot gives an empty
// place and time part, which the save refuses).
void TfrmJMI030::bbtAddClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtAdd);
    // The values follow the column order of rgrBooking, from RSV_NO to GUEST_NAME, so inserting or
    // moving a column there shifts them. Phone, table count and remarks are not supplied and are
    // left to the user.
    const int row = rgrBooking->appendRow({QString(), QStringLiteral("예약"), QStringLiteral("R"), slotCell(QStringLiteral("SALE_DATE")),
                                           slotCell(QStringLiteral("PLACE_NAME")), slotCell(QStringLiteral("PLACE_GUBUN")),
                                           slotCell(QStringLiteral("USE_TIME")), userId, employeeName(userId)});
    rgrBooking->setCurrentCell(row, rgrBooking->columnIndex(QStringLiteral("GUEST_NAME")));
    rgrBooking->setFocus(Qt::OtherFocusReason);
    m_previousTables = 0;
}

// A new booking is checked against the slot's free tables as searched, a booking in status "U"
// with the tables it held before; the procedure checks every booking again against the stored
// count, and refuses a call without a day, place and time part (no booking row selected).
// Afterwards the slot's bookings are loaded again; the forecast stays as searched.
void TfrmJMI030::bbtSaveClick(QObject* sender) {
    // Calls the ZZI010 version by name and so passes over the save of the direct base class,
    // because this screen saves only the selected booking row.
    TfrmZZI010::bbtSaveClick(sender);
    // Posts the pending edit before the cells are read, so that the checks and the procedure work
    // with what was typed last.
    rgrBooking->post();
    const int row = rgrBooking->currentRow();
    const QString number = rgrBooking->cellText(row, QStringLiteral("RSV_NO"));
    const QString status = rgrBooking->cellText(row, QStringLiteral("STATUS_CODE"));
    const qint64 tables = rgrBooking->cellValue(row, QStringLiteral("SALE_QTY")).toLongLong();
    const int slotRow = rgrGrid->currentRow();
    // No selected slot counts as no free tables, so a new booking for one or more tables is then
    // refused.
    const qint64 free = slotRow < 0 ? 0 : rgrGrid->cellValue(slotRow, QStringLiteral("RE_TABLE_CNT")).toLongLong();
    // With 4 free tables a new booking for 4 passes and one for 5 is refused.
    if (number.isEmpty() && free < tables) refuse(kNoTables);
    if (!number.isEmpty() && status == u"U") {
        ShowInfo(slotRow < 0 ? QString() : rgrGrid->cellText(slotRow, QStringLiteral("RE_TABLE_CNT")));
        ShowInfo(rgrBooking->cellText(row, QStringLiteral("SALE_QTY")));
        // The free count already excludes the tables this booking holds, so they are added back
        // first. With 2 free and 3 held before, a change to 5 leaves 0 and passes; a change to 6
        // gives -1 and is refused.
        if (free + m_previousTables - tables < 0) refuse(kNoTables);
    }
    // The operation comes from the number first and the status second: a row without a number is
    // sent as "R" whatever its status cell says, and a stored booking that still shows "R" is sent
    // as "U".
    const QString mode = number.isEmpty() ? QStringLiteral("R") : status == u"C" ? QStringLiteral("C") : QStringLiteral("U");

    runSave(true, [&] {
        WaitCursor hourglass;
        // The procedure object is reused for every save, so values of the previous booking are
        // cleared first.
        prcProc.clearValues();
        prcProc.setParam(QStringLiteral("ARSV_NO"), number);
        prcProc.setParam(QStringLiteral("ASTATUS_CODE"), mode);
        // Each parameter is the column name with "A" in front, so USE_DATE fills AUSE_DATE;
        // renaming a grid column breaks this link.
        for (const char* field : {"USE_DATE", "PLACE_GUBUN", "USE_TIME", "GUEST_ID", "GUEST_TEL", "GUEST_NAME", "SALE_QTY", "REMARKS"})
            prcProc.setParam(QStringLiteral("A") + QLatin1String(field), rgrBooking->cellText(row, QLatin1String(field)));
        prcProc.setParam(QStringLiteral("AUPJANG_CODE"), QLatin1String(Bbq::kOutlet));
        prcProc.setParam(QStringLiteral("AMENU_CODE"), QLatin1String(Bbq::kMenu));
        prcProc.setParam(QStringLiteral("ASALE_AMT"), QStringLiteral("0"));
        prcProc.setParam(QStringLiteral("AU_EMP_NO"), userId);
        prcProc.setParam(QStringLiteral("AU_IP"), localIP);
        prcProc.execProc();
    }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    // Reading the bookings back shows the stored state, including the number of a new booking, so
    // that a second save of it counts as a change.
    LoadReservations();
    m_previousTables = 0;
}

// The forecast grid is emptied; the booking grid keeps what it showed until the next search.
void TfrmJMI030::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    m_previousTables = 0;
}
