/*
 * Shows the online sales of a period, narrowed by the buyer's name and telephone, and exports the
 * grid to an Excel file. The constructor sets up the columns and the query once; each search only
 * binds new parameters and leaves the loading to the base class. The column fields must match the
 * aliases of the query. The export works from the grid, not from a new query, so it follows the
 * last search.
 */
#include "facility/JXS270.h"
#include "framework/GateRules.h"
#include "framework/GridWorksheet.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/LineListing.h"
#include <QLineEdit>
#include <QPushButton>

TfrmJXS270* frmJXS270 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJXS270, frmJXS270)

namespace {

QString shownDate(const QString& column) {
    // A text of exactly 8 characters is cut into 4, 2 and 2 with dashes, as YYYYMMDD becomes
    // YYYY-MM-DD. Any other length passes through as stored, and null stays null. The column name
    // is pasted into the SQL, so pass only fixed names.
    return QStringLiteral("CASE WHEN LENGTH(%1) = 8 THEN SUBSTR(%1, 1, 4) || '-' || SUBSTR(%1, 5, 2) || '-' || SUBSTR(%1, 7, 2) "
                          "ELSE %1 END")
        .arg(column);
}

QString salesSql() {
    // The period test and the sort use S.SALE_DATE as stored, not the dashed alias, so the bounds
    // must come in the stored form. A null name or phone parameter switches its condition off. An
    // ISSUE_YN other than Y, N or C shows empty, because the CASE has no ELSE. The GUEST_TYPE
    // lookup must find at most one ZX010MS row for a code.
    return QStringLiteral("SELECT S.COUPON_NO, ") + shownDate(QStringLiteral("S.SALE_DATE")) +
           QStringLiteral(" AS SALE_DATE, S.TICKET_NAME, S.SALE_AMT, S.SALE_QTY, S.GUEST_NAME, S.GUEST_PHONE, ") +
           shownDate(QStringLiteral("S.USE_DATE")) + QStringLiteral(" AS USE_DATE, S.SALE_COMPANY, ") +
           shownDate(QStringLiteral("S.DATE_FROM")) + QStringLiteral(" AS DATE_FROM, ") + shownDate(QStringLiteral("S.DATE_TO")) +
           QStringLiteral(" AS DATE_TO, (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' AND Z.DETAIL = S.GUEST_TYPE) "
                          "AS GUEST_TYPE, CASE S.ISSUE_YN WHEN 'Y' THEN '발행' WHEN 'N' THEN '취소요청' WHEN 'C' THEN '취소완료' END "
                          "AS ISSUE_YN FROM TIXMAR.ONLINESALE S WHERE S.SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE "
                          "AND (:GUEST_NAME IS NULL OR S.GUEST_NAME LIKE :GUEST_NAME ESCAPE '\\') "
                          "AND (:GUEST_PHONE IS NULL OR S.GUEST_PHONE LIKE :GUEST_PHONE ESCAPE '\\') "
                          "ORDER BY S.SALE_DATE, S.COUPON_NO");
}

}  // namespace

TfrmJXS270::TfrmJXS270(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJXS270")) {
    setWindowTitle(QStringLiteral("곤도라온라인판매조회"));
    bbtAdd->hide();
    bbtDelete->hide();
    addDateRange(panSearch, QStringLiteral("조회일"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    edt_PkgName = makeEdit(panSearch, QStringLiteral("edt_PkgName"), 50);
    edt_PkgName->setFixedWidth(100);
    edt_PHONE = makeEdit(panSearch, QStringLiteral("edt_PHONE"), 30);
    edt_PHONE->setFixedWidth(110);
    edt_PHONE->setToolTip(QStringLiteral("(숫자만입력하세요)"));
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("구매자")), edt_PkgName,
                                  makeCaption(panSearch, QStringLiteral("핸드폰")), edt_PHONE,
                                  makeCaption(panSearch, QStringLiteral("(숫자만입력하세요)"))});
    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);

    rgrGrid->setReadOnly(true);
    const struct {
        const char* field;
        const char* title;
        int width;
    } columns[] = {{"COUPON_NO", "쿠폰번호", 110},       {"SALE_DATE", "판매일자", 80},   {"TICKET_NAME", "상품명", 150},
                   {"SALE_AMT", "판매금액", 80},         {"SALE_QTY", "판매수량", 60},    {"GUEST_NAME", "구매자명", 80},
                   {"GUEST_PHONE", "연락처", 110},       {"USE_DATE", "사용일", 80},      {"SALE_COMPANY", "판매처", 100},
                   {"DATE_FROM", "사용가능시작일", 95},  {"DATE_TO", "사용가능종료일", 95}, {"GUEST_TYPE", "고객유형", 80},
                   {"ISSUE_YN", "사용유무", 70}};
    // The titles are Korean and need fromUtf8, while the field names are plain ASCII. Only the
    // amount and the quantity become right-aligned numbers.
    for (const auto& c : columns) {
        GridColumn column = GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), c.width).bytes(0);
        if (qstrcmp(c.field, "SALE_AMT") == 0)
            column.align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,000"));
        else if (qstrcmp(c.field, "SALE_QTY") == 0)
            column.align(Qt::AlignRight).type(GridDataType::Long);
        rgrGrid->addColumn(column);
    }
    qryQuery.setSql(salesSql());
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
}

void TfrmJXS270::FormCreate() {
    TfrmZZI080::FormCreate();
    // Both ends get today, so a search with the dates left alone covers one day.
    setToday({med_from_sale_date, med_to_sale_date});
}

void TfrmJXS270::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(QStringLiteral("FROM_DATE"), dateParam(med_from_sale_date));
    qryQuery.setParam(QStringLiteral("TO_DATE"), dateParam(med_to_sale_date));
    // Both inputs go through the same buyerFilter, which has to fit the query's LIKE with a
    // backslash as escape character. When both are filled, a sale must match both.
    qryQuery.setParam(QStringLiteral("GUEST_NAME"), GateRules::buyerFilter(edt_PkgName->text()));
    qryQuery.setParam(QStringLiteral("GUEST_PHONE"), GateRules::buyerFilter(edt_PHONE->text()));
    TfrmZZI080::bbtSearchClick(sender);
}

void TfrmJXS270::bbtExcelClick(QObject*) {
    ShowMessageText({});
    QString result;
    {
        // The inner block ends the wait cursor before a message or question appears.
        WaitCursor hourglass;
        result = ExportGridToExcel(GridWorksheetSource(*rgrGrid), windowTitle(), true, programId());
    }
    // A leading '^' marks the result as an error text: "^disk full" is shown as "disk full".
    // Without it the result is taken as the saved file, which is opened if the user agrees.
    if (result.startsWith(u'^')) {
        ShowErrorMessage(result.mid(1));
        return;
    }
    if (AskYesNoQuestion(QStringLiteral("저장한 Excel 파일을 불러올까요?"))) WorkbookExport::open(result);
}
