/*
 * Plans reservation capacity in two stages: day settings in the left grid, and the time slots made
 * from them in the right one. A search binds the panel's range and defaults into the day query,
 * then reads the slots of the current day; moving to another row reads them again. Day settings
 * are saved through the base class and prcProc, while the two forecast buttons call their own
 * procedures through runForecast with nothing but the range, the user and the IP. Settings must
 * therefore be saved before a forecast run can take them into account.
 */
#include "facility/JXI210.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/GateRules.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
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
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QShowEvent>
#include <utility>

TfrmJXI210* frmJXI210 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJXI210, frmJXI210)

namespace {

// The weekend and holiday days of the range, each with its stored setting or else the panel's.
QString daysSql() {
    // A missing JK030MS row, not a null column, selects the panel's values. With 30 and 500 in the
    // panel, a day without a row shows 30 and 500, but a stored day with 20 and a null count shows
    // 20 and null. TIME_NAME repeats the CASE because a select list cannot refer to its own alias.
    // Both ends of the range are included.
    return QStringLiteral("SELECT C.CALN_DATE, ") + GateRules::dayNameOf(QStringLiteral("C.YOIL_CODE")) +
           QStringLiteral(" AS YOIL, C.HOLIDAY_NAME, CASE WHEN M.SALE_DATE IS NULL THEN :TIME_CODE ELSE M.TIME_CODE END "
                          "AS TIME_CODE, (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'JK001' AND Z.DETAIL = "
                          "CASE WHEN M.SALE_DATE IS NULL THEN :TIME_CODE ELSE M.TIME_CODE END) AS TIME_NAME, "
                          "CASE WHEN M.SALE_DATE IS NULL THEN :TIME_TERM ELSE M.TIME_TERM END AS TIME_TERM, "
                          "CASE WHEN M.SALE_DATE IS NULL THEN :TERM_INWON ELSE M.TERM_INWON END AS TERM_INWON, "
                          "CASE WHEN C.SKI_MENU_ITEM2 = '1' THEN '주중' ELSE '주말' END AS DAY_GUBUN, "
                          "CAST(NULL AS VARCHAR(100)) AS REMARKS "
                          "FROM ZX020MS C LEFT JOIN JK030MS M ON M.SALE_DATE = C.CALN_DATE "
                          "WHERE C.CALN_DATE BETWEEN :FROM_DATE AND :TO_DATE AND C.SKI_MENU_ITEM2 = '2' ORDER BY C.CALN_DATE");
}

// Null counts are taken as zero in REMAIN, so 500 set and nothing reserved leaves 500. Nothing
// stops it at zero: 520 reserved out of 500 gives -20.
const QString kSlotsSql = QStringLiteral(
    "SELECT SALE_DATE, FROM_TIME, TO_TIME, RSV_SETINWON, RSV_INWON, "
    "COALESCE(RSV_SETINWON, 0) - COALESCE(RSV_INWON, 0) AS REMAIN, USE_YN FROM JK030DT WHERE SALE_DATE = :SALE_DATE "
    "ORDER BY FROM_TIME");

// A count of the search panel as the query binds it: a number, or a null number when empty.
QVariant countParam(const QLineEdit* edit) {
    // toInt returns 0 for text it cannot read, so only ok tells an entered 0 from an empty field.
    // The null keeps the int type for the binding.
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? QVariant(value) : QVariant(QMetaType::fromType<int>());
}

}  // namespace

TfrmJXI210::TfrmJXI210(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJXI210")) {
    setWindowTitle(QStringLiteral("곤도라 예약 포케스팅 등록"));
    // The rows are the calendar's days, so there is nothing to add or delete by hand.
    bbtAdd->hide();
    bbtDelete->hide();
    // This has to come before the connections below: it creates the check box and the three
    // buttons, whose pointers hold nothing usable until then.
    buildLayout();
    qryQuery.setSql(daysSql());
    qryFocast.setSql(kSlotsSql);
    ownQuery(&qryFocast);
    prcProc.setProcName(QStringLiteral("PR_JXI210_01"));
    // The stored key SALE_DATE is matched to the grid's CALN_DATE, since the day query returns the
    // date under the calendar's column name.
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("JK030MS"), {{QStringLiteral("SALE_DATE"), QStringLiteral("CALN_DATE")}});

    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    onClick(ckbAllYn, [this] { ckbAllYnClick(ckbAllYn); });
    onClick(bbtTimeSave, [this] { bbtTimeSaveClick(bbtTimeSave); });
    onClick(bbtFocastSave, [this] { bbtFocastSaveClick(bbtFocastSave); });
    onClick(bbtFocastApply, [this] { bbtFocastApplyClick(bbtFocastApply); });
}

void TfrmJXI210::buildLayout() {
    addDateRange(panSearch, QStringLiteral("영 업 일 자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    // The list stays empty here; FormShow fills it when the screen is first shown.
    wcbTimeCode = makeCombo(panSearch, QStringLiteral("wcbTimeCode"), {});
    wcbTimeCode->setMinimumWidth(140);
    edt_TimeTerm = makeEdit(panSearch, QStringLiteral("edt_TimeTerm"), 2, true);
    edt_TimeTerm->setFixedWidth(36);
    // This value and the 500 below are what a search puts on days without a stored setting.
    // Changing either field affects the list only after the next search.
    edt_TimeTerm->setText(QStringLiteral("30"));
    edt_TermInwon = makeEdit(panSearch, QStringLiteral("edt_TermInwon"), 3, true);
    edt_TermInwon->setFixedWidth(44);
    edt_TermInwon->setText(QStringLiteral("500"));
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("기준 시간코드")), wcbTimeCode,
                                  makeCaption(panSearch, QStringLiteral("기준 시간간격")), edt_TimeTerm,
                                  makeCaption(panSearch, QStringLiteral("예약인원수")), edt_TermInwon});

    bbtTimeSave = makeButton(QStringLiteral("bbtTimeSave"), QStringLiteral("기초코드등록"), panButtons);
    bbtFocastSave = makeButton(QStringLiteral("bbtFocastSave"), QStringLiteral("포케스팅 생성"), panButtons);
    bbtFocastApply = makeButton(QStringLiteral("bbtFocastApply"), QStringLiteral("포케스팅 적용"), panButtons);
    ckbAllYn = new QCheckBox(QStringLiteral("All Check"), panButtons);
    ckbAllYn->setObjectName(QStringLiteral("ckbAllYn"));
    // The casts give the braced list one element type; a button pointer and a check box pointer
    // would not deduce to a common one.
    for (QWidget* w : {static_cast<QWidget*>(bbtTimeSave), static_cast<QWidget*>(bbtFocastSave),
                       static_cast<QWidget*>(bbtFocastApply), static_cast<QWidget*>(ckbAllYn)})
        addBarButtonLeft(w);

    rgrGrid->addColumn(GridColumn(QStringLiteral("CALN_DATE"), QStringLiteral("영업일자"), 80).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("YOIL"), QStringLiteral("요일"), 40).align(Qt::AlignHCenter).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("HOLIDAY_NAME"), QStringLiteral("휴일명"), 100).bytes(40).lock());
    // Only this column and CHK can be edited; the others are locked. Its name in TIME_NAME is
    // refreshed by rgrGridValueChanged.
    rgrGrid->addColumn(GridColumn(QStringLiteral("TIME_CODE"), QStringLiteral("시간코드"), 60).bytes(5));
    rgrGrid->addColumn(GridColumn(QStringLiteral("TIME_NAME"), QStringLiteral("이용시간"), 110).bytes(60).lock());
    rgrGrid->addColumn(thousandsColumn("TIME_TERM", "시간간격", 60).hide().lock());
    rgrGrid->addColumn(thousandsColumn("TERM_INWON", "인원수", 60).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("DAY_GUBUN"), QStringLiteral("주말구분"), 50).hide().lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("REMARKS"), QStringLiteral("비고"), 100).bytes(100).hide().lock());
    // The day query returns no CHK field, so ticks come from the user or from ckbAllYnClick.
    rgrGrid->addColumn(GridColumn(QStringLiteral("CHK"), QStringLiteral("체크"), 45).checkBox(QStringLiteral("Y"), QStringLiteral("N")));

    auto* body = new QFrame(panMain);
    body->setObjectName(QStringLiteral("panBody"));
    QHBoxLayout* bodyRow = putGridPanelInRow(body, 1);
    rgrFocast = makeListGrid(body, QStringLiteral("rgrFocast"));
    rgrFocast->addColumn(GridColumn(QStringLiteral("SALE_DATE"), QStringLiteral("영업일자"), 80));
    rgrFocast->addColumn(GridColumn(QStringLiteral("FROM_TIME"), QStringLiteral("From 시간"), 65).align(Qt::AlignHCenter));
    rgrFocast->addColumn(GridColumn(QStringLiteral("TO_TIME"), QStringLiteral("To 시간"), 65).align(Qt::AlignHCenter));
    rgrFocast->addColumn(thousandsColumn("RSV_SETINWON", "가능", 60));
    rgrFocast->addColumn(thousandsColumn("RSV_INWON", "예약", 60));
    rgrFocast->addColumn(thousandsColumn("REMAIN", "잔여", 60));
    rgrFocast->addColumn(GridColumn(QStringLiteral("USE_YN"), QStringLiteral("사용유무"), 60).align(Qt::AlignHCenter));
    bodyRow->addWidget(rgrFocast, 1);
}

void TfrmJXI210::showEvent(QShowEvent* event) {
    TfrmZZI080::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. They are tested first so that they do not use up the flag; exchange then sets it
    // and returns the old value, so FormShow runs on the first real show only.
    if (event->spontaneous() || std::exchange(m_shown, true)) return;
    guard([this] { FormShow(); });
}

// The default time codes; a failure leaves the list as far as it was filled.
void TfrmJXI210::FormShow() {
    med_from_sale_date->setText(DashDate(TodayYmd()));
    // Both ends count, so the default range covers 366 days.
    med_to_sale_date->setText(DashDate(Clock::now().date().addDays(365).toString(QStringLiteral("yyyyMMdd"))));
    wcbTimeCode->clear();
    try {
        // qryTemp is shared with rgrGridValueChanged, so each user closes it before setting its
        // own statement and again when done.
        qryTemp.close();
        qryTemp.setSql(QStringLiteral("select detail, detail_name from zx010ms where head = :head and item4 = 'Y' "));
        qryTemp.setParam(QStringLiteral("head"), QStringLiteral("JK001"));
        qryTemp.open();
        // The name becomes the item's text and the code its data, which the search reads back
        // through currentData.
        for (int r = 0; r < qryTemp.recordCount(); ++r) wcbTimeCode->addItem(qryTemp.cellText(r, 1), qryTemp.cellText(r, 0));
        qryTemp.close();
    } catch (const DbError& e) {
        ShowError(QStringLiteral("\r\r에러내용:\r") + e.message());
    }
    if (wcbTimeCode->count() > 0) wcbTimeCode->setCurrentIndex(0);
}

void TfrmJXI210::bbtSearchClick(QObject* sender) {
    // The parameters go in before the base search, which works on qryQuery. With an empty code
    // list, currentData is invalid and TIME_CODE is bound as empty text.
    qryQuery.setParam(QStringLiteral("FROM_DATE"), dateParam(med_from_sale_date));
    qryQuery.setParam(QStringLiteral("TO_DATE"), dateParam(med_to_sale_date));
    qryQuery.setParam(QStringLiteral("TIME_CODE"), wcbTimeCode->currentData().toString());
    qryQuery.setParam(QStringLiteral("TIME_TERM"), countParam(edt_TimeTerm));
    qryQuery.setParam(QStringLiteral("TERM_INWON"), countParam(edt_TermInwon));
    TfrmZZI080::bbtSearchClick(sender);
    // Called directly because rgrGridRowChange does nothing for an empty grid. A search without
    // hits would otherwise leave the previous day's slots on show.
    LoadSlots();
}

void TfrmJXI210::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    rgrFocast->clearRows();
}

void TfrmJXI210::rgrGridRowChange() {
    if (rgrGrid->rowCount() > 0) LoadSlots();
}

void TfrmJXI210::LoadSlots() {
    // Clearing comes first, so having no current row, or a query that fails, leaves an empty list
    // instead of another day's slots.
    rgrFocast->clearRows();
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    WaitCursor hourglass;
    qryFocast.close();
    qryFocast.setParam(QStringLiteral("SALE_DATE"), rgrGrid->cellText(row, QStringLiteral("CALN_DATE")));
    qryFocast.open();
    rgrFocast->appendRecords(qryFocast);
    qryFocast.close();
}

// A time code typed into a day shows its use time, or nothing for a code that does not exist.
void TfrmJXI210::rgrGridValueChanged(int row, int column) {
    TfrmZZI080::rgrGridValueChanged(row, column);
    const int current = rgrGrid->currentRow();
    if (current < 0) return;
    qryTemp.close();
    // Unlike the list in FormShow, this lookup does not ask for item4 = 'Y', so a code missing
    // from the combo still gets its name. It runs after a change in any column, not just
    // TIME_CODE.
    qryTemp.setSql(QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'JK001' AND DETAIL = :TIME_CODE"));
    qryTemp.setParam(QStringLiteral("TIME_CODE"), rgrGrid->cellText(current, QStringLiteral("TIME_CODE")).trimmed());
    qryTemp.open();
    rgrGrid->setCell(current, QStringLiteral("TIME_NAME"), qryTemp.isEmpty() ? QString() : qryTemp.cellText(0, 0));
    qryTemp.close();
}

// Every day is ticked or unticked, and each counts as changed.
void TfrmJXI210::ckbAllYnClick(QObject*) {
    // Ends an edit in progress before the row states are rewritten below.
    rgrGrid->post();
    const QString value = ckbAllYn->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    for (int row = 0; row < rgrGrid->rowCount(); ++row) {
        rgrGrid->setCell(row, QStringLiteral("CHK"), value);
        // An inserted row keeps its state, since marking it Updated would lose the fact that it is
        // new.
        if (rgrGrid->rowState(row) != RowState::Inserted) rgrGrid->setRowState(row, RowState::Updated);
        GridAfterPost(rgrGrid, row);
    }
    if (rgrGrid->rowCount() > 0) setModified(true);
}

void TfrmJXI210::bbtTimeSaveClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtTimeSave);
    // Called for its side effect: every listed day is marked as changed, so days still showing the
    // panel's defaults are saved too. It also sets each CHK to the check box's present state,
    // replacing ticks made one by one.
    ckbAllYnClick(ckbAllYn);
    bbtSaveClick(bbtSave);
}

void TfrmJXI210::bbtFocastSaveClick(QObject*) { runForecast(bbtFocastSave, QStringLiteral("PR_JXI210_02")); }

void TfrmJXI210::bbtFocastApplyClick(QObject*) { runForecast(bbtFocastApply, QStringLiteral("PR_JXI210_03")); }

// One call for the range of the search fields, without a question; the slots of the current
// day show what it made.
void TfrmJXI210::runForecast(QPushButton* button, const QString& procName) {
    ShowMessageText({});
    requireUsable(button);
    runSave(true, [&] {
        WaitCursor hourglass;
        // Both forecast buttons share prcFocast, so the name is set on every call. The procedure
        // gets the whole range from the search fields, whatever day is current or ticked.
        prcFocast.setProcName(procName);
        prcFocast.setParam(QStringLiteral("AFROM_DATE"), dateParam(med_from_sale_date));
        prcFocast.setParam(QStringLiteral("ATO_DATE"), dateParam(med_to_sale_date));
        prcFocast.setParam(QStringLiteral("AU_EMP_NO"), userId);
        prcFocast.setParam(QStringLiteral("AU_IP"), localIP);
        prcFocast.execProc();
    }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    // The forecast is saved; days changed in the list are not, and stay to be saved with F2.
    rgrGrid->post();
    // The post above brings an edit still in progress into the list first, so that changeLog can
    // decide whether anything remains unsaved.
    setModified(!changeLog.isEmpty());
    LoadSlots();
}
