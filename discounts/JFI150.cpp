#include "discounts/JFI150.h"
#include "framework/RecordKey.h"
#include "framework/HelpTypes.h"
#include "discounts/GridExport.h"
#include "framework/Clock.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmJFI150* frmJFI150 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJFI150, frmJFI150)

namespace {

// Every calendar day of the year up to today with its stored figures; today's row shows only its
// stored defective count, and its printed and voided counts come from the day's sales of outlet
// "5002" (printed: the quantities other than -1, voided: the -1 lines). The stock of a day is the
// running sum of the stored days up to it.
const QString kStockSql =
    u"SELECT :JAEGO_YEAR AS JAEGO_YEAR, C.CALN_DATE AS SALE_DATE,"
    " CASE WHEN C.CALN_DATE < :TODAY THEN J.IWOL_QTY END AS IWOL_QTY,"
    " CASE WHEN C.CALN_DATE < :TODAY THEN J.IPGO_QTY END AS IPGO_QTY,"
    " CASE WHEN C.CALN_DATE < :TODAY THEN J.CHULGO_QTY END AS CHULGO_QTY,"
    " CASE WHEN C.CALN_DATE = :TODAY THEN T.PRINTED ELSE J.PRINT_QTY END AS PRINT_QTY,"
    " CASE WHEN C.CALN_DATE = :TODAY THEN T.VOIDED ELSE J.VOID_QTY END AS VOID_QTY,"
    " J.POOR_QTY, CASE WHEN C.CALN_DATE < :TODAY THEN J.REMARKS END AS REMARKS,"
    " SUM(COALESCE(J.IWOL_QTY, 0) + COALESCE(J.IPGO_QTY, 0) - COALESCE(J.PRINT_QTY, 0) - COALESCE(J.POOR_QTY, 0))"
    " OVER (ORDER BY C.CALN_DATE ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS JAEGO_QTY"
    " FROM ZX020MS C"
    " LEFT JOIN JR050MS J ON J.SALE_DATE = C.CALN_DATE"
    " LEFT JOIN (SELECT SUM(CASE WHEN SALE_QTY <> -1 THEN SALE_QTY ELSE 0 END) AS PRINTED,"
    " SUM(CASE WHEN SALE_QTY = -1 THEN SALE_QTY ELSE 0 END) AS VOIDED"
    " FROM IA010MS WHERE UPJANG_CODE = '5002' AND SALE_DATE = :TODAY) T ON C.CALN_DATE = :TODAY"
    " WHERE C.CALN_DATE LIKE :YEAR_PATTERN ESCAPE '\\' AND C.CALN_DATE <= :TODAY"
    " ORDER BY C.CALN_DATE DESC"_s;

QString thisYear() { return QString::number(Clock::now().date().year()); }

}  // namespace

TfrmJFI150::TfrmJFI150(QWidget* parent) : TfrmZZI080(parent, u"frmJFI150"_s) {
    setWindowTitle(u"연간 티켓 재고 관리"_s);
    bbtAdd->hide();
    bbtDelete->hide();
    edt_jaego_year = makeEdit(panSearch, u"edt_jaego_year"_s, 4, true);
    edt_jaego_year->setFixedWidth(50);
    edt_jaego_year->setText(thisYear());
    bbtYearDown = makeActionButton(panSearch, u"bbtYearDown"_s, u"-"_s, 24);
    bbtYearUp = makeActionButton(panSearch, u"bbtYearUp"_s, u"+"_s, 24);
    addSearchControls(panSearch, {makeCaption(panSearch, u"재고 관리 년도"_s), edt_jaego_year, bbtYearDown, bbtYearUp});
    bbtBulkUpdate = makeButton(u"bbtBulkUpdate"_s, u"재고관리 일괄 업데이트"_s, panButtons);
    bbtBulkUpdate->setFixedWidth(160);
    bbtExcel = makeButton(u"bbtExcel"_s, u"Excel"_s, panButtons);
    addBarButton(bbtBulkUpdate);
    addBarButton(bbtExcel);

    struct Col {
        const char* field;
        const char* title;
        int width;
        bool editable;
    };
    static const Col columns[] = {
        {"JAEGO_YEAR", "재고관리년도", 80, false}, {"SALE_DATE", "판매관리일자", 90, false},
        {"IWOL_QTY", "이월수량", 70, true},        {"IPGO_QTY", "입고수량", 70, true},
        {"CHULGO_QTY", "출고수량", 70, true},      {"PRINT_QTY", "출력수량", 70, false},
        {"VOID_QTY", "VOID수량", 70, false},       {"POOR_QTY", "불량수량", 70, true},
        {"REMARKS", "비고", 200, true},            {"JAEGO_QTY", "재고수량", 80, false},
    };
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        if (!c.editable) column.lock();
        const bool text = qstrcmp(c.field, "REMARKS") == 0 || qstrcmp(c.field, "SALE_DATE") == 0 ||
                          qstrcmp(c.field, "JAEGO_YEAR") == 0;
        if (text) column.bytes(100);
        else column.align(Qt::AlignRight).type(GridDataType::Long).format(u"#,##0"_s).number();
        rgrGrid->addColumn(column);
    }
    qryQuery.setSql(kStockSql);
    prcProc.setProcName(u"PR_JFI150_01"_s);
    RecordKey::inGrid(this, rgrGrid, u"JR050MS"_s, {{u"SALE_DATE"_s, u"SALE_DATE"_s}});
    onClick(bbtYearDown, [this] { bbtYearClick(-1); });
    onClick(bbtYearUp, [this] { bbtYearClick(1); });
    onClick(bbtBulkUpdate, [this] { bbtBulkUpdateClick(bbtBulkUpdate); });
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
}

void TfrmJFI150::bbtYearClick(int step) {
    const QString typed = edt_jaego_year->text().trimmed();
    const int year = (typed.isEmpty() ? thisYear() : typed).toInt() + step;
    edt_jaego_year->setText(u"%1"_s.arg(year, 4, 10, QLatin1Char('0')));
}

void TfrmJFI150::bbtSearchClick(QObject* sender) {
    const QString year = edt_jaego_year->text().trimmed();
    qryQuery.setParam(u"JAEGO_YEAR"_s, year);
    qryQuery.setParam(u"YEAR_PATTERN"_s, startsWithPattern(year));
    m_today = Clock::now().date().toString(u"yyyyMMdd"_s);
    qryQuery.setParam(u"TODAY"_s, m_today);
    TfrmZZI080::bbtSearchClick(sender);
}

// Today's row shows none of the day's stored carried-over, received and released counts and
// remark: a save of that row keeps each of them the user left empty as it is stored, instead of
// emptying it.
void TfrmJFI150::ExecSaveProc(StoredProc& proc) {
    if (!m_today.isEmpty() && proc.param(u"ASALE_DATE"_s).toString().trimmed() == m_today) {
        qryTemp.close();
        qryTemp.setSql(u"SELECT IWOL_QTY, IPGO_QTY, CHULGO_QTY, REMARKS FROM JR050MS WHERE SALE_DATE = :SALE_DATE"_s);
        qryTemp.setParam(u"SALE_DATE"_s, m_today);
        qryTemp.open();
        if (!qryTemp.isEmpty()) {
            for (const QString field : {u"IWOL_QTY"_s, u"IPGO_QTY"_s, u"CHULGO_QTY"_s, u"REMARKS"_s}) {
                const QString param = u"A"_s + field;
                if (proc.param(param).toString().trimmed().isEmpty()) proc.setParam(param, qryTemp.cell(0, qryTemp.fieldIndex(field)));
            }
        }
        qryTemp.close();
    }
    TfrmZZI080::ExecSaveProc(proc);
}

void TfrmJFI150::bbtSaveClick(QObject* sender) {
    prcProc.setParam(u"AM_GUBUN"_s, QString());
    TfrmZZI080::bbtSaveClick(sender);
}

// The days saved take their printed and voided counts from the sales, which the grid does not
// show for the days before today: the grid is read again after the save, so that a later save of
// such a day sends the counts stored and not those shown before.
void TfrmJFI150::bbtBulkUpdateClick(QObject*) {
    requireUsable(bbtBulkUpdate);
    prcProc.setParam(u"AM_GUBUN"_s, u"T"_s);
    TfrmZZI080::bbtSaveClick(bbtSave);
    if (isModified()) return;
    const int row = rgrGrid->currentRow();
    reloadGrid();
    if (row >= 0 && row < rgrGrid->rowCount()) rgrGrid->setCurrentRow(row);
}

void TfrmJFI150::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    exportGridWithOffer(this, *rgrGrid);
}
