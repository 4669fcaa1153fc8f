/*
 * Shows the use of RF tickets per location for one day, either from the rows registered for it or,
 * when there are none, counted from the day's ticket sales. REG_YN tells the two apart: "O" is
 * registered, "X" is counted and not yet saved. The base save registers the counted rows, and only
 * then can returned or misprinted tickets be entered through the panel, one procedure call per
 * entry. A double click on the grid offers to delete the day so that it can be registered anew.
 */
#include "discounts/JFI060.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "discounts/LiftTickets.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

TfrmJFI060* frmJFI060 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJFI060, frmJFI060)

namespace {

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;
const QString kSaved = u"자료를 저장했습니다."_s;

// The registered use rows of the day, per location.
const QString kStoredSql =
    u"SELECT 'O' AS REG_YN, A.M_DATE, A.STORE_LOT, MAX(C.DETAIL_NAME) AS STORE_NAME, SUM(A.SALE_LIFT) AS SALE_LIFT,"
    " SUM(A.SALE_ONELIFT) AS SALE_ONELIFT, SUM(A.VOID_QTY) AS VOID_QTY, SUM(A.PRE_LIFT) AS PRE_LIFT,"
    " SUM(A.PRE_LIFTVOID) AS PRE_LIFTVOID, SUM(A.ISSUE_QTY) AS ISSUE_QTY, SUM(A.POOR_QTY) AS POOR_QTY,"
    " SUM(A.TURN_QTY) AS TURN_QTY, MAX(A.REMARKS) AS REMARKS"
    " FROM JR020MS A LEFT JOIN ZX010MS C ON C.HEAD = 'JM001' AND C.DETAIL = A.STORE_LOT"
    " WHERE A.M_GUBUN = 'U' AND A.M_DATE = :M_DATE GROUP BY A.M_DATE, A.STORE_LOT ORDER BY A.STORE_LOT"_s;

// The location the counted figures leave out.
const QString kLeftOutLocation = u"8"_s;

// One grid column: "number" gives right alignment, a whole-number type and a 16-byte limit instead
// of 100, and a column without "editable" is locked.
struct Col {
    const char* field;
    const char* title;
    int width;
    bool number;
    bool editable;
};

}  // namespace

TfrmJFI060::TfrmJFI060(QWidget* parent) : TfrmZZI080(parent, u"frmJFI060"_s) {
    setWindowTitle(u"RF티켓 위치별 사용 관리"_s);
    bbtAdd->hide();
    bbtDelete->hide();
    med_m_date = new MaskEdit(u"yyyy-mm-dd"_s, panSearch);
    med_m_date->setObjectName(u"med_m_date"_s);
    med_m_date->setFixedWidth(90);
    addSearchControls(panSearch, {makeCaption(panSearch, u"RF티켓 관리일자"_s), med_m_date});
    bbtTurnPoor = makeButton(u"bbtTurnPoor"_s, u"반납/불량 수량 등록"_s, panButtons);
    bbtTurnPoor->setFixedWidth(140);
    addBarButton(bbtTurnPoor);

    panTurn = new QFrame(panMaster);
    panTurn->setObjectName(u"panTurn"_s);
    panTurn->setFrameShape(QFrame::StyledPanel);
    panTurn->setFixedWidth(360);
    FormRows rows(panTurn, 70);
    rbt_Turn = new QRadioButton(u"  반 납"_s, panTurn);
    rbt_Turn->setObjectName(u"rbt_Turn"_s);
    rbt_Turn->setChecked(true);
    rbt_Poor = new QRadioButton(u"  불 량"_s, panTurn);
    rbt_Poor->setObjectName(u"rbt_Poor"_s);
    rows.line({rbt_Turn, rbt_Poor});
    const LookupField store = rows.code(u"위      치"_s, u"edt_store_lot"_s, 5, u"bbt_store_lot"_s, u"lbl_store_name"_s);
    store.assignTo(edt_store_lot, bbt_store_lot, lbl_store_name);
    edt_qty = new NumberEdit(panTurn);
    edt_qty->setObjectName(u"edt_qty"_s);
    edt_qty->setDisplayFormat(u"#,##0"_s);
    edt_qty->setAlignment(Qt::AlignRight);
    edt_qty->setFixedWidth(90);
    rows.line(u"수      량"_s, {edt_qty});
    edt_remarks = rows.edit(u"비      고"_s, u"edt_remarks"_s, 100);
    bbtTurnSave = makeActionButton(panTurn, u"bbtTurnSave"_s, u"    저    장"_s, 100);
    bbtTurnCancel = makeActionButton(panTurn, u"bbtTurnCancel"_s, u"    취    소"_s, 100);
    rows.line({bbtTurnSave, bbtTurnCancel});
    // Comes after edt_qty is created because its pointer is handed over here.
    m_codes.addCode(store, u"69"_s, u"JM001"_s, edt_qty);
    auto* masterRow = new QHBoxLayout(panMaster);
    masterRow->setContentsMargins(0, 0, 0, 0);
    masterRow->addWidget(panTurn);
    masterRow->addStretch();

    // The order of the columns is also the order of the values in addCountedRows, so a column
    // added or moved here must be changed there too. Only POOR_QTY and REMARKS can be edited in
    // the grid.
    static const Col columns[] = {
        {"REG_YN", "등록여부", 55, false, false},    {"M_DATE", "관리일자", 75, false, false},
        {"STORE_LOT", "위치코드", 55, false, false}, {"STORE_NAME", "위치명", 120, false, false},
        {"SALE_LIFT", "리프트", 60, true, false},    {"SALE_ONELIFT", "일회권", 60, true, false},
        {"VOID_QTY", "RF VOID", 60, true, false},    {"PRE_LIFT", "예매", 60, true, false},
        {"PRE_LIFTVOID", "예매VOID", 65, true, false}, {"ISSUE_QTY", "발권수량", 65, true, false},
        {"POOR_QTY", "불량", 55, true, true},        {"TURN_QTY", "반납", 55, true, false},
        {"REMARKS", "비 고", 200, false, true},
    };
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        if (!c.editable) column.lock();
        if (c.number) column.align(Qt::AlignRight).type(GridDataType::Long).format(u"#,##0"_s).number();
        column.bytes(c.number ? 16 : 100);
        rgrGrid->addColumn(column);
    }
    qryQuery.setSql(kStoredSql);
    prcProc.setProcName(u"PR_JFI060_01"_s);
    // The same procedure as prcProc, but a separate object: callSingle clears its values before
    // each call, and the parameters bound for the grid save must not be lost by that.
    prcTurn.setProcName(u"PR_JFI060_01"_s);
    RecordKey::inGrid(this, rgrGrid, u"JR020MS"_s, {{u"M_DATE"_s, u"M_DATE"_s}, {u"STORE_LOT"_s, u"STORE_LOT"_s}});

    onClick(bbtTurnPoor, [this] { bbtTurnPoorClick(); });
    onClick(bbtTurnSave, [this] { bbtTurnSaveClick(); });
    // Only hides the panel. Nothing has been written by then, and bbtTurnPoorClick empties the
    // location and the quantity when it opens the panel again.
    onClick(bbtTurnCancel, [this] { panMaster->hide(); });
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrGridDblClick(); }); });
}

// A show event comes each time the window appears, but the date is set only the first time, so a
// date the user chose survives hiding and showing. It starts at yesterday: opened on 1 May, the
// screen proposes 30 April.
void TfrmJFI060::showEvent(QShowEvent* event) {
    TfrmZZI080::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    med_m_date->setText(Clock::now().date().addDays(-1).toString(u"yyyy-MM-dd"_s));
}

QString TfrmJFI060::useDate() const { return UnmaskDate(med_m_date->maskedText()); }

bool TfrmJFI060::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    return m_codes.keyPress(field, event) || TfrmZZI080::editFieldKeyPress(field, event);
}

// Sales are counted only when the day has no registered row at all. A single stored row is enough
// to show the stored rows alone, even if other locations had sales.
void TfrmJFI060::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(u"M_DATE"_s, useDate());
    TfrmZZI080::bbtSearchClick(sender);
    if (rgrGrid->isEmpty()) addCountedRows();
}

// The use counted from the day's lift-ticket sales, one row per location. Each row is marked as
// changed by a single blank in its remark and logged, so that F2 registers them all. Lines of a
// POS without a location cannot be kept per location and are not counted here.
void TfrmJFI060::addCountedRows() {
    const QString day = useDate();
    // Sorted by location code as text, so "10" comes before "2".
    QMap<QString, LiftFigures> byLocation;
    QHash<QString, QString> names;
    for (const LiftLineGroup& g : readLiftLines(day, day)) {
        // Skips lines without a location and those of the left-out location before the map is
        // touched, so neither can create an entry.
        if (g.area.isEmpty() || g.area == kLeftOutLocation) continue;
        // The [] creates an empty entry for a new location even when add then refuses the group.
        // The else branch removes such an entry unless "counted" is set: a location whose only
        // group is refused gets no row of zeros, while one with an earlier counted group keeps its
        // figures.
        if (byLocation[g.area].add(g, day)) names.insert(g.area, g.areaName);
        else if (!byLocation[g.area].counted) byLocation.remove(g.area);
    }
    for (auto it = byLocation.cbegin(); it != byLocation.cend(); ++it) {
        const LiftFigures& f = it.value();
        // The values follow the column order set in the constructor. Voids are negated: 3 voided
        // same-day tickets give -3 under VOID_QTY. Misprints and returns start at 0, as the sales
        // lines do not supply them.
        const int row = rgrGrid->appendRow({u"X"_s, day, it.key(), names.value(it.key()), f.rfLift.net(),
                                            f.rfOneLift.net(), -f.rfSameDay().voided, f.rfAdvance.net(),
                                            -f.rfAdvance.voided, f.issuedTickets(), 0, 0, u" "_s});
        rgrGrid->setRowState(row, RowState::Inserted);
        GridAfterPost(rgrGrid, row);
    }
    // A day without countable sales leaves the screen unmodified, so there is nothing to save.
    if (!byLocation.isEmpty()) {
        setModified(true);
        ShowMessageText({});
    }
}

void TfrmJFI060::bbtSaveClick(QObject* sender) {
    prcProc.setParam(u"AGUBUN"_s, u"1"_s);
    TfrmZZI080::bbtSaveClick(sender);
    if (isModified()) return;  // declined
    const int column = rgrGrid->columnIndex(u"REG_YN"_s);
    // Marks the rows as registered without reading them again. Until this is done bbtTurnPoorClick
    // refuses a current row that still says "X".
    for (int r = 0; r < rgrGrid->rowCount(); ++r) rgrGrid->setCell(r, column, u"O"_s);
}

void TfrmJFI060::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    panMaster->hide();
}

// Checking the current row is enough, because a search fills the grid either with stored rows or
// with counted ones, never both. An empty grid or one without a current row is let through.
void TfrmJFI060::bbtTurnPoorClick() {
    requireUsable(bbtTurnPoor);
    const int row = rgrGrid->currentRow();
    if (!rgrGrid->isEmpty() && row >= 0 && rgrGrid->cellText(row, u"REG_YN"_s) == u"X") {
        ShowError(u"창고별 RF카드 사용집계자료가 등록이 되어있지 않습니다.\r먼저 창고별 RF카드 사용수량을 등록해주세요."_s);
        return;
    }
    // The location and the quantity start blank for each entry. The remark and the choice between
    // return and misprint stay as they were last left.
    edt_store_lot->clear();
    lbl_store_name->clear();
    edt_qty->setValue(0);
    panMaster->show();
    edt_store_lot->setFocus(Qt::OtherFocusReason);
}

// One call of the procedure in a transaction of its own; only the values of its kind are sent.
void TfrmJFI060::callSingle(const QString& gubun, const NamedValues& values) {
    runSave(true, [&] {
        prcTurn.clearValues();
        prcTurn.setParam(u"AGUBUN"_s, gubun);
        // The date is read from the search field at the time of the call, not from a grid row.
        prcTurn.setParam(u"AM_DATE"_s, useDate());
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) prcTurn.setParam(it.key(), it.value());
        prcTurn.setParam(u"AU_EMP_NO"_s, userId);
        prcTurn.setParam(u"AU_IP"_s, localIP);
        prcTurn.execProc();
    }, [](const QString& text) { ShowError(kSaveFailed + text); });
    ShowMessageText(kSaved);
}

// The day's stored rows are read again to show the new count, unless the grid holds changes
// not yet saved.
void TfrmJFI060::bbtTurnSaveClick() {
    if (edt_store_lot->text().trimmed().isEmpty()) {
        ShowError(u"위치가 선택되지 않았습니다."_s);
        edt_store_lot->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (edt_qty->wholeValue() == 0) {
        ShowError(u"수량이 입력되지 않았습니다."_s);
        edt_qty->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The choice sets both the kind and the parameter that carries the quantity: 5 returned
    // tickets go out as kind "2" with ATURN_QTY 5, 5 misprints as kind "3" with APOOR_QTY 5.
    const bool turn = rbt_Turn->isChecked();
    callSingle(turn ? u"2"_s : u"3"_s, {{u"ASTORE_LOT"_s, edt_store_lot->text().trimmed()},
                                        {turn ? u"ATURN_QTY"_s : u"APOOR_QTY"_s, edt_qty->wholeValue()},
                                        {u"AREMARKS"_s, edt_remarks->text()}});
    panMaster->hide();
    // A counted or edited grid not yet saved is left as it is, since reading it again would drop
    // those rows.
    if (!isModified()) reloadGrid();
}

// Kind "4" sends no location, so it concerns the whole day and not the row clicked. The cancel
// follows either answer. Once the day has no stored rows, the next search counts it afresh from
// the sales.
void TfrmJFI060::rgrGridDblClick() {
    if (AskYesNo(u"날짜에 저장된 모든 내용을 삭제하고 새로 등록해야합니다. 실행 하시겠습니까?"_s)) callSingle(u"4"_s, {});
    bbtCancelClick(bbtCancel);
}
