#include "sales/JZH010.h"
#include "framework/FocusColours.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/SaleTime.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookWriter.h"
#include "sales/LineListing.h"
#include "sales/SalesDetailArgs.h"
#include "sales/SalesReport.h"
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

struct ViewColumn {
    const char* field;
    const char* title;
    Qt::Alignment align;
    int width;
};

// The lines of a group or banquet bill summed per menu, price, status and time of sale. Sold,
// returned and voided lines all show; only lines whose menu has a price row and whose seller
// has an employee row are listed. A menu whose price rows differ only in the fifth dimension
// under one name counts its line once.
QString groupSql(const QString& condition) {
    return QStringLiteral(
               "SELECT COALESCE(M.MENU_NAME, '') || '(' || COALESCE(A.MENU_CODE, '') || ')' AS MENU, A.UNIT_AMT AS UNIT_AMT,"
               " SUM(A.SALE_QTY) AS SALE_QTY, SUM(A.SALE_AMT) AS SALE_AMT, A.SALE_YN AS SALE_YN, A.U_DATE AS SALE_TIME,"
               " E.EMP_NAME AS EMP_NAME FROM IA010MS A") +
           distinctMenuJoin() + QStringLiteral(" JOIN ZA010MS E ON E.EMP_NO = A.U_EMP_NO WHERE ") + condition +
           QStringLiteral(" GROUP BY A.MENU_CODE, M.MENU_NAME, A.UNIT_AMT, A.SALE_YN, A.U_DATE, E.EMP_NAME"
                          " ORDER BY A.U_DATE, A.MENU_CODE, A.SALE_YN");
}

// "01": the bill on the outlets the physical outlet's POS sell for (a plain POS is mapped to its
// own outlet), to the group or event number (an empty number finds nothing).
const QString kGroupOnPos = QStringLiteral(
    "A.SALE_DATE = :SALE_DATE AND A.POS_NO = :POS_NO AND A.BILL_NO = :BILL_NO AND A.ACCEPT_MEMBER_NO = :ACCEPT_MEMBER_NO"
    " AND A.UPJANG_CODE IN (SELECT MULTI_UPJANG_CODE FROM JA020MS WHERE UPJANG_CODE = :UPJANG_CODE)");
// "02": the bill number sold by the seller on the day in any outlet, to the number when given.
const QString kGroupBySeller = QStringLiteral(
    "A.SALE_DATE = :SALE_DATE AND A.BILL_NO = :BILL_NO AND A.U_EMP_NO = :U_EMP_NO"
    " AND (:ACCEPT_MEMBER_NO IS NULL OR A.ACCEPT_MEMBER_NO = :ACCEPT_MEMBER_NO)");

// The member's lines with their card approval: the line's additional number holds the card
// number the approval was made with. The period, outlet and POS are conditions only when given.
QString cardSql(const QString& conditions) {
    return QStringLiteral(
               "SELECT A.SALE_DATE AS SALE_DATE, COALESCE(V.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG,"
               " A.POS_NO AS POS_NO, A.BILL_NO AS BILL_NO, B.CARD_COMPANY_NAME AS CARD_COMPANY_NAME, B.CARD_NO AS CARD_NO,"
               " B.AGREE_NO AS AGREE_NO, A.SALE_QTY AS SALE_QTY, A.SALE_AMT AS SALE_AMT"
               " FROM IA010MS A JOIN IA030MS B ON B.SALE_DATE = A.SALE_DATE AND B.UPJANG_CODE = A.UPJANG_CODE"
               " AND B.POS_NO = A.POS_NO AND B.BILL_NO = A.BILL_NO AND B.CARD_NO = A.MEMBER_ADD_NO"
               " LEFT JOIN JA010MS V ON V.UPJANG_CODE = A.UPJANG_CODE WHERE 1 = 1") +
           conditions +
           QStringLiteral(" AND A.TICKET_KIND = :TICKET_KIND AND A.ACCEPT_MEMBER_NO = :ACCEPT_MEMBER_NO"
                          " ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ, B.PAY_SEQ");
}

// Every line of the bill that has its menu's price row (all five dimensions): booked under an
// outlet the given outlet's POS sell for, or under the given outlet itself when a POS sells for it.
const QString kPaySql = QStringLiteral(
    "SELECT A.SALE_DATE AS SALE_DATE, A.UPJANG_CODE || ' - ' || COALESCE(V.UPJANG_NAME, '') AS UPJANG,"
    " A.POS_NO AS POS_NO, A.BILL_NO AS BILL_NO, A.BILL_SEQ AS BILL_SEQ,"
    " COALESCE(A.MENU_CODE, '') || ' - ' || COALESCE(M.MENU_NAME, '') AS MENU, A.SALE_QTY AS SALE_QTY, A.SALE_AMT AS SALE_AMT"
    " FROM IA010MS A JOIN JB010MS M ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE"
    " AND M.MENU_ITEM1 = A.MENU_ITEM1 AND M.MENU_ITEM2 = A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3"
    " AND M.MENU_ITEM4 = A.MENU_ITEM4 AND M.MENU_ITEM5 = A.MENU_ITEM5"
    " LEFT JOIN JA010MS V ON V.UPJANG_CODE = A.UPJANG_CODE"
    " WHERE A.SALE_DATE = :SALE_DATE AND A.POS_NO = :POS_NO AND A.BILL_NO = :BILL_NO"
    " AND A.UPJANG_CODE IN (SELECT MULTI_UPJANG_CODE FROM JA020MS WHERE UPJANG_CODE = :UPJANG_CODE"
    " OR MULTI_UPJANG_CODE = :UPJANG_CODE)"
    " ORDER BY A.BILL_SEQ, A.UPJANG_CODE, A.SALE_YN");

const QString kNoGroupLines = QStringLiteral(
    "단체/연회 매출중 상세 조회 조건에 포함되지 않은 유형입니다.\r"
    "상세 조회는 A-패턴, B-패턴, 프리패턴, 기타패턴의 4가지 유형을 체크합니다.\r"
    "A-패턴   : 영업장 정상 매출,  \r"
    "B-패턴   : 영업장 대체 매출,  \r"
    "프리패턴 : 단체번호가 아닌 회원번호 9나 42로 시작되는 기타 매출,  \r"
    "기타패턴 : 위의 유형을 벗어난 매출  \r"
    "유형을 체크하기 위하여 전산실로 문의하시기 바랍니다!  ");

void bindIfUsed(SqlQuery& query, const QString& name, const QString& value) {
    if (query.paramNames().contains(name)) query.setParam(name, value);
}

}  // namespace

// One view: its title, columns, statement and parameters, and which columns its footers total.
struct TfrmJZH010::View {
    QString title;
    QList<ViewColumn> columns;
    QString sql;
    QList<QPair<QString, QString>> params;
    QString quantityField;
    QString amountField;
    bool groupView = false;  // says so when nothing matches
    bool excel = false;
};

TfrmJZH010::TfrmJZH010(QWidget* parent) : TfrmZZH010(parent, QStringLiteral("frmJZH010")) {
    resize(800, 600);
    for (QPushButton* button : {bbtSearch, bbtOK}) {
        button->hide();
        button->setEnabled(false);
    }
    panSearch->hide();

    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    lblTitle = makeDialogTitle(panMain);
    layout->addWidget(lblTitle);

    rgr_Grid = makeListGrid(panMain, QStringLiteral("rgr_Grid"));
    rgr_Grid->setSelectionColors(QColor(166, 202, 240), Qt::black);
    rgr_Grid->setTitleColor(clInfoBk);
    rgr_Grid->setTitleLineHeight(30);
    rgr_Grid->setRowHeight(18);
    rgr_Grid->setIndicatorWidth(50);
    rgr_Grid->setFooterRowCount(1);
    rgr_Grid->setFooterTitle(0, QStringLiteral("건 수:"));
    rgr_Grid->setFooterColors(clMoneyGreen, Qt::black);
    layout->addWidget(rgr_Grid, 1);

    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    bbtExcel->hide();
    addBarButton(bbtExcel);
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
}

void TfrmJZH010::showEvent(QShowEvent* event) {
    TfrmZZH010::showEvent(event);
    if (!event->spontaneous()) guard([this] { FormActivate(); });
}

void TfrmJZH010::FormActivate() {
    rgr_Grid->clearRows();
    const Qt::Alignment left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;
    View view;
    if (salesDetailMode == QLatin1String("01") || salesDetailMode == QLatin1String("02")) {
        const auto& a = salesDetailGroupArgs;
        view.title = QStringLiteral("영업장별 단체/연회 상세 조회");
        view.columns = {{"MENU", "메    뉴", left, 200},      {"UNIT_AMT", "단  가", right, 80},
                        {"SALE_QTY", "수  량", centre, 40},   {"SALE_AMT", "금  액", right, 90},
                        {"SALE_YN", "판매여부", centre, 30},  {"SALE_TIME", "판매시간", centre, 70},
                        {"EMP_NAME", "판매자", centre, 60}};
        const bool onPos = salesDetailMode == QLatin1String("01");
        view.sql = groupSql(onPos ? kGroupOnPos : kGroupBySeller);
        view.params = {{QStringLiteral("SALE_DATE"), a[0]}, {QStringLiteral("UPJANG_CODE"), a[1]},
                       {QStringLiteral("POS_NO"), a[2]},    {QStringLiteral("BILL_NO"), a[3]},
                       {QStringLiteral("ACCEPT_MEMBER_NO"), a[4]}, {QStringLiteral("U_EMP_NO"), a[6]}};
        view.groupView = true;
    } else if (salesDetailMode == QLatin1String("50")) {
        const auto& a = salesDetailCardArgs;
        view.title = QStringLiteral("회원별 카드사 사용 실적 현황");
        view.columns = {{"SALE_DATE", "판매일자", centre, 70},       {"UPJANG", "영 업 장", left, 100},
                        {"POS_NO", "POS", centre, 30},               {"BILL_NO", "Bill No", centre, 50},
                        {"CARD_COMPANY_NAME", "카 드 사", centre, 100}, {"CARD_NO", "카드번호", centre, 150},
                        {"AGREE_NO", "승인번호", centre, 80},        {"SALE_QTY", "수  량", centre, 40},
                        {"SALE_AMT", "금  액", right, 90}};
        QueryConditions given;
        given.period(QStringLiteral("A.SALE_DATE"), a[0], a[1])
            .given(a[2], QStringLiteral("A.UPJANG_CODE = :UPJANG_CODE"), QStringLiteral("UPJANG_CODE"))
            .given(a[3], QStringLiteral("A.POS_NO = :POS_NO"), QStringLiteral("POS_NO"));
        view.sql = cardSql(given.sql());
        view.params = {{QStringLiteral("SALE_DATE_FROM"), a[0]}, {QStringLiteral("SALE_DATE_TO"), a[1]},
                       {QStringLiteral("UPJANG_CODE"), a[2]},    {QStringLiteral("POS_NO"), a[3]},
                       {QStringLiteral("TICKET_KIND"), a[4]},    {QStringLiteral("ACCEPT_MEMBER_NO"), a[5]}};
        view.excel = true;
    } else if (salesDetailMode == QLatin1String("60")) {
        const auto& a = salesDetailPayArgs;
        view.title = QStringLiteral("입금 수단별 매출 현황");
        view.columns = {{"SALE_DATE", "판매일자", centre, 70}, {"UPJANG", "영 업 장", left, 100},
                        {"POS_NO", "POS", centre, 30},         {"BILL_NO", "Bill No", centre, 50},
                        {"BILL_SEQ", "Bill Seq", centre, 50},  {"MENU", "메   뉴", centre, 150},
                        {"SALE_QTY", "수  량", centre, 40},    {"SALE_AMT", "금  액", right, 90}};
        view.sql = kPaySql;
        view.params = {{QStringLiteral("SALE_DATE"), a[0]}, {QStringLiteral("UPJANG_CODE"), a[1]},
                       {QStringLiteral("POS_NO"), a[2]},    {QStringLiteral("BILL_NO"), a[3]}};
        view.excel = true;
    } else {
        return;  // no view of that mode
    }
    view.quantityField = QStringLiteral("SALE_QTY");
    view.amountField = QStringLiteral("SALE_AMT");
    build(view);
}

void TfrmJZH010::build(const View& view) {
    bbtExcel->setVisible(view.excel);
    setWindowTitle(view.title);
    lblTitle->setText(view.title);
    rgr_Grid->removeColumns();
    for (const ViewColumn& c : view.columns)
        rgr_Grid->addColumn(GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), c.width)
                                .align(c.align)
                                .bytes(0)
                                .titled(clInfoBk));
    const int quantity = rgr_Grid->columnIndex(view.quantityField);
    const int amount = rgr_Grid->columnIndex(view.amountField);
    for (int c : {0, quantity, amount}) rgr_Grid->setFooterText(0, c, QStringLiteral("0"));

    qryQuery.close();
    qryQuery.setSql(view.sql);
    for (const auto& [name, value] : view.params) bindIfUsed(qryQuery, name, value);
    try {
        WaitCursor hourglass;
        qryQuery.open();
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        throw;
    }
    if (qryQuery.isEmpty()) {
        if (view.groupView) ShowInfo(kNoGroupLines);
        qryQuery.close();
        return;
    }

    // Amounts with thousands separators, quantities as whole numbers, times of sale as labels.
    const int unit = qryQuery.fieldIndex(QStringLiteral("UNIT_AMT"));
    const int saleAmount = qryQuery.fieldIndex(view.amountField);
    const int saleQuantity = qryQuery.fieldIndex(view.quantityField);
    const int time = qryQuery.fieldIndex(QStringLiteral("SALE_TIME"));
    for (int row = 0; row < qryQuery.recordCount(); ++row) {
        for (int c : {unit, saleAmount})
            if (c >= 0 && !qryQuery.cell(row, c).isNull())
                qryQuery.setCell(row, c, SalesReport::amountText(FieldValue(qryQuery.cell(row, c)).asInt64()));
        if (!qryQuery.cell(row, saleQuantity).isNull())
            qryQuery.setCell(row, saleQuantity, QString::number(FieldValue(qryQuery.cell(row, saleQuantity)).asInt64()));
        if (time >= 0) qryQuery.setCell(row, time, SaleTimeText(qryQuery.cellText(row, time)));
    }
    rgr_Grid->appendRecords(qryQuery, true);
    qryQuery.close();

    const LineTotals totals = sumLines(*rgr_Grid, view.quantityField, view.amountField);
    rgr_Grid->setFooterText(0, 0, QString::number(totals.count));
    rgr_Grid->setFooterText(0, quantity, QString::number(totals.quantity));
    rgr_Grid->setFooterText(0, amount, SalesReport::totalText(totals.amount));
}

// The grid as shown: titles in row 1 on yellow, the rows from row 2. The sixth column (card
// number, menu) is written as text enclosed in double quotes, so a long card number keeps every
// digit.
void TfrmJZH010::bbtExcelClick(QObject*) {
    requireUsable(bbtExcel);
    WaitCursor hourglass;
    WorkbookWriter book(WorkbookExport::temporaryPath(QStringLiteral("JZH010")));
    SheetWriter& sheet = book.sheet(1);
    sheet.setTitleRow(1, gridTitles(*rgr_Grid));
    const QList<QStringList> rows = gridRows(*rgr_Grid);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            if (c == 5)
                sheet.setText(r + 2, c + 1, u'"' + rows[r][c] + u'"');
            else
                sheet.setShownText(r + 2, c + 1, rows[r][c]);
        }
    book.save();
    WorkbookExport::open(book.path());
}
