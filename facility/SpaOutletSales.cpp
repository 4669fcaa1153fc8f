/*
 * Shows what each outlet of the complex sold in a period and, beside it, the menus of the outlet
 * the user stands on. A search fills the outlet list and selects its first row; each row change
 * then runs the menu query for that outlet. Both queries and both reports take their dates from
 * the same two fields. Derived classes supply the report windows, and the byDay flag given to the
 * constructor decides whether menus are also split by sale day.
 */
#include "facility/SpaOutletSales.h"
#include "framework/session/Session.h"
#include "facility/SpaReportWindows.h"
#include "facility/SpaSales.h"
#include "framework/Guard.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QPushButton>

using namespace SpaSales;

namespace {

// The complex's outlets the user may see, with their sales of the period.
QString outletSql() {
    // The inner join and the date condition leave out outlets without sales in the period. The
    // name is wrapped in MAX because only the code is grouped.
    return QStringLiteral("SELECT A.UPJANG_CODE, MAX(B.UPJANG_NAME) AS UPJANG_NAME, SUM(A.SALE_AMT) AS SALE_AMT "
                          "FROM IA010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE "
                          "WHERE A.SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO AND ") +
           inComplex() + QStringLiteral(" AND ") + visibleOutletTypes(QStringLiteral("B.UPJANG_TYPE")) +
           QStringLiteral(" GROUP BY A.UPJANG_CODE ORDER BY A.UPJANG_CODE");
}

// One row per menu name and adult/child (and sale day), with quantity and amount per member
// class: members, banquets (41), general, all.
QString menuSql(bool byDay) {
    // Goes into the select list, the grouping and the order alike, so the three stay in step; when
    // empty, the menus are summed over the whole period.
    const QString day = byDay ? QStringLiteral("A.SALE_DATE, ") : QString();
    const QString cls = memberClass();
    // The member class is always one of M, G or N, so the three groups add up to the unconditional
    // totals: quantities of 3, 1 and 2 give 6. A sale line whose menu code is not in the menu
    // table has a null name; the CASE in the order puts such rows last, within each day if split
    // by day.
    return QStringLiteral("SELECT ") + day + QStringLiteral("M.MENU_NAME, ") + adultChildName() + QStringLiteral(" AS DAESO_NAME, ") +
           QStringList{sumWhen(cls + QStringLiteral(" = 'M'"), QStringLiteral("SALE_QTY"), QStringLiteral("MEMBER_QTY")),
                       sumWhen(cls + QStringLiteral(" = 'M'"), QStringLiteral("SALE_AMT"), QStringLiteral("MEMBER_AMT")),
                       sumWhen(cls + QStringLiteral(" = 'G'"), QStringLiteral("SALE_QTY"), QStringLiteral("GROUP_QTY")),
                       sumWhen(cls + QStringLiteral(" = 'G'"), QStringLiteral("SALE_AMT"), QStringLiteral("GROUP_AMT")),
                       sumWhen(cls + QStringLiteral(" = 'N'"), QStringLiteral("SALE_QTY"), QStringLiteral("NORMAL_QTY")),
                       sumWhen(cls + QStringLiteral(" = 'N'"), QStringLiteral("SALE_AMT"), QStringLiteral("NORMAL_AMT")),
                       QStringLiteral("SUM(A.SALE_QTY) AS TOTAL_QTY"), QStringLiteral("SUM(A.SALE_AMT) AS TOTAL_AMT")}
               .join(QStringLiteral(", ")) +
           QStringLiteral(" FROM ") + lineSource() +
           QStringLiteral(" WHERE A.SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO AND A.UPJANG_CODE = :UPJANG_CODE GROUP BY ") + day +
           QStringLiteral("M.MENU_NAME, M.DAESO_CODE ORDER BY ") + day +
           QStringLiteral("CASE WHEN M.MENU_NAME IS NULL THEN 1 ELSE 0 END, M.MENU_NAME, M.DAESO_CODE");
}

}  // namespace

SpaOutletSales::SpaOutletSales(QWidget* parent, const QString& formName, bool byDay) : TfrmZZI090(parent, formName) {
    // The base is meant for editing; without these three buttons, the screen only lists.
    bbtSave->hide();
    bbtAdd->hide();
    bbtDelete->hide();
    addDateRange(panSearch, QStringLiteral("매출일자"), QStringLiteral("med_sale_date"), QStringLiteral("med_sale_date_to"))
        .assignTo(med_sale_date, med_sale_date_to);

    bbtPreview = makeButton(QStringLiteral("bbtPreview"), QStringLiteral("미리보기"), panButtons);
    bbtCustomerReport = makeButton(QStringLiteral("bbtCustomerReport"), QStringLiteral("루안체고객할인별집계"), panButtons);
    bbtCustomerReport->setFixedWidth(150);
    addBarButton(bbtPreview);
    addBarButton(bbtCustomerReport);

    // The outlets on the left, the menus of the selected one on the right.
    auto* body = new QFrame(panMain);
    Panel1->setFixedWidth(300);
    // Index 0 puts the title above what the base already placed in the panel. The cast relies on
    // that panel having a box layout.
    static_cast<QBoxLayout*>(Panel1->layout())->insertWidget(0, makeTitle(Panel1, QStringLiteral("루안체 업장별 매출")));
    QHBoxLayout* bodyRow = putGridPanelInRow(body);

    // The order of these columns matters: selectedOutlet reads the code from column 0, and the
    // footer adds up column 2.
    rgrGrid->addColumn(GridColumn(QStringLiteral("UPJANG_CODE"), QStringLiteral("영업장코드"), 70).bytes(4));
    rgrGrid->addColumn(GridColumn(QStringLiteral("UPJANG_NAME"), QStringLiteral("영업장명"), 110).bytes(0));
    addAmountColumn(rgrGrid, QStringLiteral("SALE_AMT"), QStringLiteral("매출금액"));
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooter(0, 2, FooterKind::Sum, QStringLiteral("###,###,###"));
    keepFooterFormat(2);

    auto* menuPanel = new QFrame(body);
    auto* menuColumn = new QVBoxLayout(menuPanel);
    menuColumn->setContentsMargins(0, 0, 0, 0);
    menuColumn->addWidget(makeTitle(menuPanel, byDay ? QStringLiteral("루안체 일자별 매출") : QStringLiteral("루안체 메뉴별 매출")));
    rgrMenu = makeListGrid(menuPanel, QStringLiteral("rgrMenu"));
    // Present only when the menu query selects the sale day too; both depend on the same flag.
    if (byDay)
        rgrMenu->addColumn(GridColumn(QStringLiteral("SALE_DATE"), QStringLiteral("매출일자"), 75).align(Qt::AlignHCenter).bytes(8));
    rgrMenu->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), 140).bytes(0));
    rgrMenu->addColumn(GridColumn(QStringLiteral("DAESO_NAME"), QStringLiteral("대소구분"), 60).align(Qt::AlignHCenter).bytes(0));
    // The prefix plus _QTY or _AMT must give an alias of menuSql: "MEMBER" becomes MEMBER_QTY and
    // MEMBER_AMT. A new member class therefore needs an entry here and two sums there.
    const struct {
        const char* title;
        const char* prefix;
    } groups[] = {{"회원", "MEMBER"}, {"연회", "GROUP"}, {"일반", "NORMAL"}, {"합계", "TOTAL"}};
    for (const auto& g : groups) {
        const int group = rgrMenu->addColumnGroup(QString::fromUtf8(g.title));
        addQuantityColumn(rgrMenu, QLatin1String(g.prefix) + QStringLiteral("_QTY"), QStringLiteral("수량"), group);
        addAmountColumn(rgrMenu, QLatin1String(g.prefix) + QStringLiteral("_AMT"), QStringLiteral("매출"), group);
    }
    menuColumn->addWidget(rgrMenu, 1);
    bodyRow->addWidget(menuPanel, 1);

    qryQuery.setSql(outletSql());
    qryMenu.setSql(menuSql(byDay));
    ownQuery(&qryMenu);

    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    onClick(bbtPreview, [this] { bbtPreviewClick(bbtPreview); });
    onClick(bbtCustomerReport, [this] { bbtCustomerReportClick(bbtCustomerReport); });
}

void SpaOutletSales::FormCreate() {
    TfrmZZI090::FormCreate();
    setToday({med_sale_date, med_sale_date_to});
}

QString SpaOutletSales::dateFrom() const { return dateParam(med_sale_date); }
QString SpaOutletSales::dateTo() const { return dateParam(med_sale_date_to); }

// Gives an empty text when no row is current. The row change handler takes that as a reason to
// stop, while the preview passes it on as its third value.
QString SpaOutletSales::selectedOutlet() const {
    const int row = rgrGrid->currentRow();
    return row < 0 ? QString() : rgrGrid->cellText(row, 0);
}

void SpaOutletSales::bbtSearchClick(QObject* sender) {
    // The parameters have to be in place before the base's search runs the outlet query.
    qryQuery.setParam(QStringLiteral("DATE_FROM"), dateFrom());
    qryQuery.setParam(QStringLiteral("DATE_TO"), dateTo());
    // Belongs to the condition on visible outlet types, which narrows the list to what this user
    // may see.
    qryQuery.setParam(QStringLiteral("EMP_NO"), userId);
    TfrmZZI090::bbtSearchClick(sender);
    if (rgrGrid->isEmpty()) return;
    rgrGrid->setCurrentRow(0);
    // Called directly so that the first outlet's menus load even if setting the current row
    // reports no change.
    rgrGridRowChange();
}

void SpaOutletSales::rgrGridRowChange() {
    const QString outlet = selectedOutlet();
    if (outlet.isEmpty()) return;
    WaitCursor hourglass;
    // Closed first, so that the new parameters apply to a fresh run and not to an open result.
    qryMenu.close();
    qryMenu.setParam(QStringLiteral("DATE_FROM"), dateFrom());
    qryMenu.setParam(QStringLiteral("DATE_TO"), dateTo());
    qryMenu.setParam(QStringLiteral("UPJANG_CODE"), outlet);
    qryMenu.open();
    // The old menus are removed only after the query has opened, so an error there leaves the grid
    // as it was.
    rgrMenu->clearRows();
    rgrMenu->appendRecords(qryMenu);
    qryMenu.close();
}

void SpaOutletSales::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    // The base knows nothing of the second grid, so it is emptied here.
    rgrMenu->clearRows();
}

void SpaOutletSales::bbtPreviewClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtPreview);
    // The report reads its values by position, so from, to and outlet must keep this order.
    showReport(previewWindow(), {dateFrom(), dateTo(), selectedOutlet()});
}

void SpaOutletSales::bbtCustomerReportClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtCustomerReport);
    // Takes no outlet: this report depends on the period alone, whichever row is selected.
    showReport(customerWindow(), {dateFrom(), dateTo()});
}
