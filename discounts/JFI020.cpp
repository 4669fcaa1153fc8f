/*
 * Sets the lift tickets issued against those sold, by day over a date range and by POS for a
 * single day. A search totals the sale lines into the daily grid, then loadDay reads one day again
 * for the check grid and the per-POS grid; choosing another daily row goes through loadDay too.
 * m_shownDay holds the day in the check grid and stops needless reloads, while m_posDay holds the
 * last day read per POS and survives a cancel. Days are handled as yyyyMMdd text, which sorts and
 * compares in date order, and get dashes only for display.
 */
#include "discounts/JFI020.h"
#include "discounts/GridExport.h"
#include "discounts/LiftTickets.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include <QBoxLayout>
#include <QFrame>
#include <QMap>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>

using namespace Qt::StringLiterals;

TfrmJFI020* frmJFI020 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJFI020, frmJFI020)

namespace {

const QString kPoorSql =
    u"SELECT M_DATE, SUM(POOR_QTY) AS POOR_QTY FROM JR020MS WHERE M_DATE >= :DATE_FROM AND M_DATE <= :DATE_TO"
    " GROUP BY M_DATE"_s;

// A group of -1 leaves the column outside any column group. Titles are Korean and need the UTF-8
// conversion, while the field names are plain ASCII.
void numberColumn(DataGrid* grid, const char* field, const char* title, int group = -1, int width = 55) {
    GridColumn column(QLatin1String(field), QString::fromUtf8(title), width);
    column.lock().align(Qt::AlignRight).type(GridDataType::Long).format(u"#,##0"_s);
    if (group >= 0) column.inGroup(group);
    grid->addColumn(column);
}

void textColumn(DataGrid* grid, const char* field, const char* title, int width) {
    grid->addColumn(GridColumn(QLatin1String(field), QString::fromUtf8(title), width).lock().bytes(0));
}

// The four groups of issue and void columns the daily and per-POS grids share.
void addIssueGroups(DataGrid* grid, bool perPos) {
    // Rows are appended by position, so these columns and issueValues must change together: eight
    // values for the daily grid, nine per POS, where lift and one-time tickets stand apart.
    const int rfDay = grid->addColumnGroup(u"RF발권[당일]"_s);
    if (perPos) {
        numberColumn(grid, "RF_LIFT", "리프트", rfDay);
        numberColumn(grid, "RF_ONELIFT", "일회권", rfDay);
    } else {
        numberColumn(grid, "RF_ISSUE", "발권", rfDay);
    }
    numberColumn(grid, "RF_VOID", "Void", rfDay);
    const int noRfDay = grid->addColumnGroup(u"NO RF발권[당일]"_s);
    numberColumn(grid, "NORF_ISSUE", "발권", noRfDay);
    numberColumn(grid, "NORF_VOID", "Void", noRfDay);
    const int rfAdvance = grid->addColumnGroup(u"RF발권[예매]"_s);
    numberColumn(grid, "RFPRE_ISSUE", "발권", rfAdvance);
    numberColumn(grid, "RFPRE_VOID", "Void", rfAdvance);
    const int noRfAdvance = grid->addColumnGroup(u"NO RF발권[예매]"_s);
    numberColumn(grid, "NORFPRE_ISSUE", "발권", noRfAdvance);
    numberColumn(grid, "NORFPRE_VOID", "Void", noRfAdvance);
}

// The issue and void values of the groups, in the columns' order.
QList<QVariant> issueValues(const LiftFigures& f, bool perPos) {
    QList<QVariant> values;
    if (perPos) values << f.rfLift.net() << f.rfOneLift.net();
    else values << f.rfSameDay().net();
    // The RF groups show a net figure with the void negated beside it, the NO RF groups show
    // issued and voided as counted. A void count of 2 thus reads -2 under RF and 2 under NO RF.
    values << -f.rfSameDay().voided << f.noRf.issued << f.noRf.voided << f.rfAdvance.net() << -f.rfAdvance.voided
           << f.noRfAdvance.issued << f.noRfAdvance.voided;
    return values;
}

QString dashed(const QString& day) { return DashDate(day); }

}  // namespace

TfrmJFI020::TfrmJFI020(QWidget* parent) : TfrmZZI080(parent, u"frmJFI020"_s) {
    setWindowTitle(u"RF 리프트권 발권 검증"_s);
    for (QWidget* hidden : {static_cast<QWidget*>(bbtSave), static_cast<QWidget*>(bbtAdd), static_cast<QWidget*>(bbtDelete)})
        hidden->hide();
    med_from_sale_date = new MaskEdit(u"yyyy-mm-dd"_s, panSearch);
    med_from_sale_date->setObjectName(u"med_from_sale_date"_s);
    med_to_sale_date = new MaskEdit(u"yyyy-mm-dd"_s, panSearch);
    med_to_sale_date->setObjectName(u"med_to_sale_date"_s);
    for (MaskEdit* date : {med_from_sale_date, med_to_sale_date}) date->setFixedWidth(90);
    addSearchControls(panSearch, {makeCaption(panSearch, u"판 매 일 자"_s), med_from_sale_date, makeCaption(panSearch, u"~"_s),
                                  med_to_sale_date});
    bbtExcel = makeButton(u"bbtExcel"_s, u"Excel"_s, panButtons);
    bbtExcelDaily = makeButton(u"bbtExcelDaily"_s, u"Excel(일자별)"_s, panButtons);
    addBarButton(bbtExcel);
    addBarButton(bbtExcelDaily);

    // The daily grid above the check grid on the left, the per-POS grid on the right.
    auto* splitter = new QSplitter(Qt::Horizontal, panMain);
    splitter->setObjectName(u"splGrids"_s);
    auto* left = new QFrame(splitter);
    left->setObjectName(u"panDaily"_s);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    rgrLiftRFuse = makeListGrid(left, u"rgrLiftRFuse"_s);
    rgrSaleCheck = makeListGrid(left, u"rgrSaleCheck"_s);
    // A fixed height is enough, as fillCheckGrid puts in a single row.
    rgrSaleCheck->setFixedHeight(90);
    leftColumn->addWidget(rgrLiftRFuse, 1);
    leftColumn->addWidget(rgrSaleCheck);
    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    // Panel1 leaves the main layout before it moves into the splitter. addWidget moves a widget
    // that is already inside to the end, so the order of the two calls puts the daily side left
    // and Panel1 right, matching the stretch indexes 0 and 1.
    mainLayout->removeWidget(Panel1);
    Panel1->setParent(splitter);
    splitter->addWidget(left);
    splitter->addWidget(Panel1);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    mainLayout->addWidget(splitter, 1);

    textColumn(rgrLiftRFuse, "SALE_DATE", "판매일자", 80);
    addIssueGroups(rgrLiftRFuse, false);
    numberColumn(rgrLiftRFuse, "ISSUED", "발급수량", -1, 65);
    numberColumn(rgrLiftRFuse, "SOLD", "판매수량", -1, 65);
    numberColumn(rgrLiftRFuse, "POOR_QTY", "불량티켓", -1, 65);

    textColumn(rgrSaleCheck, "SALE_DATE", "판매일자", 80);
    numberColumn(rgrSaleCheck, "ISSUED", "발권수량", -1, 70);
    numberColumn(rgrSaleCheck, "RF_PRESALE", "RF 예매발권", -1, 80);
    numberColumn(rgrSaleCheck, "PREVIOUS_DAY", "전일판매수량", -1, 85);
    numberColumn(rgrSaleCheck, "RF_VOID", "RF 당일 Void", -1, 85);
    numberColumn(rgrSaleCheck, "NORF_NET", "NO RF발권[당일]", -1, 100);
    numberColumn(rgrSaleCheck, "SOLD", "판매수량", -1, 70);

    textColumn(rgrGrid, "SALE_DATE", "판매일자", 80);
    textColumn(rgrGrid, "AREA_NAME", "위치구분", 100);
    textColumn(rgrGrid, "POS_NO", "POS번호", 55);
    addIssueGroups(rgrGrid, true);
    numberColumn(rgrGrid, "ISSUED", "발권수량", -1, 65);
    numberColumn(rgrGrid, "SOLD", "판매수량", -1, 65);
    rgrGrid->setReadOnly(true);

    connect(rgrLiftRFuse, &DataGrid::rowChanged, this, [this] { guard([this] { rgrLiftRFuseRowChange(); }); });
    // The handler reads the daily grid's row even when the check grid sent the signal. Filling the
    // check grid may therefore call it in the middle of loadDay, where the comparison with
    // m_shownDay ends it.
    connect(rgrSaleCheck, &DataGrid::rowChanged, this, [this] { guard([this] { rgrLiftRFuseRowChange(); }); });
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(bbtExcelDaily, [this] { bbtExcelDailyClick(bbtExcelDaily); });
}

void TfrmJFI020::showEvent(QShowEvent* event) {
    TfrmZZI080::showEvent(event);
    // A show event comes each time the window is shown again; without this flag the dates the user
    // chose would be reset to today and the shortcut created twice.
    if (m_shown) return;
    m_shown = true;
    // In a tab the main window's F12 closes the screen; opened as a window it closes itself.
    if (!isEmbedded()) {
        auto* closeKey = new QShortcut(QKeySequence(Qt::Key_F12), this);
        connect(closeKey, &QShortcut::activated, this, [this] { guard([this] { bbtCloseClick(bbtClose); }); });
    }
    const QString today = Clock::now().date().toString(u"yyyy-MM-dd"_s);
    med_from_sale_date->setText(today);
    med_to_sale_date->setText(today);
}

// The figures are counted from the sale lines here, so the grid-editing base's load is not used;
// its template (edit mode) is.
void TfrmJFI020::bbtSearchClick(QObject* sender) {
    TfrmZZI010::bbtSearchClick(sender);
    WaitCursor hourglass;
    const QString from = UnmaskDate(med_from_sale_date->maskedText());
    const QString to = UnmaskDate(med_to_sale_date->maskedText());
    const QList<LiftLineGroup> groups = readLiftLines(from, to);

    QMap<QString, LiftFigures> days;
    for (const LiftLineGroup& g : groups) {
        // Back office POS are left out of the daily totals, here and in loadDay, but still get
        // their own rows in the per-POS grid.
        if (isBackOfficePos(g.posNo)) continue;
        // An advance sale is offered to two days, its sale date and the day before: 20240301 goes
        // to 20240301 and 20240229. Other lines yield an empty second day, which is skipped, as is
        // a day outside the range.
        for (const QString& day : {g.saleDate, g.presale ? QDate::fromString(g.saleDate, u"yyyyMMdd"_s)
                                                                .addDays(-1)
                                                                .toString(u"yyyyMMdd"_s)
                                                          : QString()}) {
            if (day.isEmpty() || day < from || day > to) continue;
            // days[day] creates an entry just by being asked. If the line does not count for that
            // day and nothing counted earlier, the entry is removed again, or the grid would show
            // a day without figures.
            if (!days[day].add(g, day) && !days[day].counted) days.remove(day);
        }
    }
    QHash<QString, qint64> poor;
    SqlQuery q;
    q.setSql(kPoorSql);
    q.setParam(u"DATE_FROM"_s, from);
    q.setParam(u"DATE_TO"_s, to);
    q.open();
    for (int r = 0; r < q.recordCount(); ++r) poor.insert(q.cellText(r, 0), q.cell(r, 1).toLongLong());

    rgrLiftRFuse->clearRows();
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        const LiftFigures& f = it.value();
        QList<QVariant> values{dashed(it.key())};
        // A day without a defective-ticket record gets 0, the default that value() returns for a
        // missing key.
        values << issueValues(f, false) << f.issuedTickets() << f.sold << poor.value(it.key());
        rgrLiftRFuse->appendRow(values);
    }
    if (rgrLiftRFuse->isEmpty()) {
        // No day in the range: the check grid stays empty, and the per-POS grid is read for the
        // date an earlier search bound, if any.
        rgrSaleCheck->clearRows();
        rgrGrid->clearRows();
        m_shownDay.clear();
        if (!m_posDay.isEmpty()) loadDay(m_posDay, false);
        if (rgrGrid->isEmpty()) ShowMessageText(u"조회할 내용이 없습니다."_s);
        return;
    }
    rgrLiftRFuse->setCurrentRow(0);
    // Called directly because the row handler skips a day equal to m_shownDay; a repeated search
    // has to read that day afresh. The map is sorted, so its first key is the day in row 0.
    loadDay(days.firstKey());
    rgrLiftRFuse->setFocus(Qt::OtherFocusReason);
}

void TfrmJFI020::rgrLiftRFuseRowChange() {
    const int row = rgrLiftRFuse->currentRow();
    // Clearing the daily grid can also change the row; with no row left there is no day to load.
    if (rgrLiftRFuse->isEmpty() || row < 0) return;
    const QString day = UndashDate(rgrLiftRFuse->cellText(row, 0));
    if (day == m_shownDay) return;
    WaitCursor hourglass;
    loadDay(day);
}

// The check grid (unless not wanted) and the per-POS grid of one date, read afresh; the date stays
// bound for the per-POS grid.
void TfrmJFI020::loadDay(const QString& day, bool withCheckGrid) {
    // Both dates are set before any grid is touched, so a row change caused by the filling finds
    // its day already current. Without the check grid m_shownDay is left alone.
    if (withCheckGrid) m_shownDay = day;
    m_posDay = day;
    struct PosKey {
        QString area;
        QString posNo;
    };
    LiftFigures daily;
    QMap<QString, LiftFigures> byPos;  // key: area name, area, POS number
    QHash<QString, PosKey> keys;
    for (const LiftLineGroup& g : readLiftLines(day, day)) {
        // The separator keeps the parts apart, so "A1" with "2" differs from "A" with "12". Rows
        // come out by area name, then area, then POS number compared as text, where "10" precedes
        // "9".
        const QString key = g.areaName + u'\x1f' + g.area + u'\x1f' + g.posNo;
        // The display names are stored only once a line has counted; a key whose lines all fail to
        // count is dropped, as in the search.
        if (byPos[key].add(g, day)) keys.insert(key, {g.areaName, g.posNo});
        else if (!byPos[key].counted) byPos.remove(key);
        if (!isBackOfficePos(g.posNo)) daily.add(g, day);
    }
    if (withCheckGrid) fillCheckGrid(day, daily);
    rgrGrid->clearRows();
    for (auto it = byPos.cbegin(); it != byPos.cend(); ++it) {
        const LiftFigures& f = it.value();
        QList<QVariant> values{dashed(day), keys.value(it.key()).area, keys.value(it.key()).posNo};
        values << issueValues(f, true) << f.issuedTickets() << f.sold;
        rgrGrid->appendRow(values);
    }
}

void TfrmJFI020::fillCheckGrid(const QString& day, const LiftFigures& f) {
    rgrSaleCheck->clearRows();
    // The advance issue enters with its sign turned: 10 issued and 3 voided give -7. The values
    // follow the order in which the constructor added the columns.
    rgrSaleCheck->appendRow({dashed(day), f.issuedTickets(), -f.rfAdvance.issued + f.rfAdvance.voided,
                             f.previousDay.net(), f.rfSameDay().voided, f.noRf.net(), f.sold});
}

void TfrmJFI020::bbtCancelClick(QObject* sender) {
    rgrLiftRFuse->clearRows();
    TfrmZZI080::bbtCancelClick(sender);
    rgrSaleCheck->clearRows();
    // Forgetting the day lets the same date load again after the next search. m_posDay is kept on
    // purpose of that search, which reads it when the range has no days.
    m_shownDay.clear();
}

void TfrmJFI020::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    exportGridWithOffer(this, *rgrGrid);
}

void TfrmJFI020::bbtExcelDailyClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcelDaily);
    // Exports the daily grid, where bbtExcelClick takes the per-POS grid; the check grid is part
    // of neither.
    exportGridWithOffer(this, *rgrLiftRFuse);
}
