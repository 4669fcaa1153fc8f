/*
 * Lists the bookings of a period and exports the list to Excel. A search turns the edits and the
 * checkbox into query parameters, and the base class runs the query and fills the grid. The
 * optional filters are part of the fixed SQL text and are switched off through their parameter
 * values, so the statement is never rebuilt. The export works from the grid, not from a new query,
 * so edits changed since the last search do not affect it.
 */
#include "facility/JMS020.h"
#include "framework/GridWorksheet.h"
#include "framework/HelpTypes.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/LineListing.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

TfrmJMS020* frmJMS020 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJMS020, frmJMS020)

namespace {

// A NULL name or phone parameter switches that filter off. COALESCE keeps bookings without a
// status in the list when cancelled ones are left out, since NULL <> 'C' would not be true and
// would drop them. Any place code other than 'O' is labelled 실내.
const char* const kBookingsSql =
    "SELECT RSV_NO, (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'C0001' AND DETAIL = A.STATUS_CODE) AS STATUS_NAME, USE_DATE, "
    "CASE WHEN PLACE_GUBUN = 'O' THEN '실외' ELSE '실내' END AS PLACE_NAME, USE_TIME, GUEST_NAME, GUEST_TEL, SALE_QTY, REMARKS "
    "FROM JM020MS A WHERE USE_DATE BETWEEN :DATE_FROM AND :DATE_TO "
    "AND (:GUEST_NAME IS NULL OR GUEST_NAME LIKE :GUEST_NAME ESCAPE '\\') "
    "AND (:GUEST_TEL IS NULL OR GUEST_TEL LIKE :GUEST_TEL ESCAPE '\\') "
    "AND (:WITH_CANCELLED = 'Y' OR COALESCE(STATUS_CODE, ' ') <> 'C') ORDER BY USE_DATE, PLACE_GUBUN, USE_TIME, RSV_NO";

// A filter counts from two characters on, as a part of the field; what is typed is matched as it
// stands ("_" and "%" are no wildcards).
QString containing(const QLineEdit* field) {
    // Spaces at the ends are cut before counting, so " a " has length 1 and gives the null string
    // that stands for no filter, while "ab" becomes a pattern.
    const QString text = field->text().trimmed();
    return text.size() < 2 ? QString() : containsPattern(text);
}

}  // namespace

TfrmJMS020::TfrmJMS020(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJMS020")) {
    setWindowTitle(QStringLiteral("BBQ예약현황조회"));
    bbtSave->hide();
    bbtAdd->hide();
    bbtDelete->hide();
    addDateRange(panSearch, QStringLiteral("예약일자"), QStringLiteral("med_sale_date"), QStringLiteral("med_sale_date_to"))
        .assignTo(med_sale_date, med_sale_date_to);
    edt_guest_name = makeEdit(panSearch, QStringLiteral("edt_guest_name"), 50);
    edt_guest_name->setFixedWidth(90);
    edt_guest_tel = makeEdit(panSearch, QStringLiteral("edt_guest_tel"), 30);
    edt_guest_tel->setFixedWidth(110);
    edt_guest_tel->setPlaceholderText(QStringLiteral("(숫자만입력하세요)"));
    chkCancel = new QCheckBox(QStringLiteral("취소포함"), panSearch);
    chkCancel->setObjectName(QStringLiteral("chkCancel"));
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("구매자")), edt_guest_name,
                                  makeCaption(panSearch, QStringLiteral("핸드폰")), edt_guest_tel, chkCancel});
    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);

    const struct {
        const char* field;
        const char* title;
        int width;
    } columns[] = {{"RSV_NO", "예약번호", 80},   {"STATUS_NAME", "예약상태", 65}, {"USE_DATE", "예약일자", 75},
                   {"PLACE_NAME", "장소", 45},   {"USE_TIME", "이용시간", 60},    {"GUEST_NAME", "구매자명", 90},
                   {"GUEST_TEL", "연락처", 110}, {"SALE_QTY", "수량", 45},        {"REMARKS", "비고", 200}};
    for (const auto& c : columns) rgrGrid->addColumn(GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), c.width).bytes(0));
    // Replaces the plain text column with a right-aligned number column. The 7 is the zero-based
    // position of SALE_QTY in the table above and must follow when columns are added or moved
    // before it.
    rgrGrid->setColumn(7, GridColumn(QStringLiteral("SALE_QTY"), QStringLiteral("수량"), 45).type(GridDataType::Long).align(Qt::AlignRight));
    rgrGrid->setReadOnly(true);
    qryQuery.setSql(QString::fromUtf8(kBookingsSql));
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
}

void TfrmJMS020::FormCreate() {
    TfrmZZI080::FormCreate();
    // Both ends are set to today, so an unchanged search lists the bookings of the current day
    // only.
    setToday({med_sale_date, med_sale_date_to});
}

void TfrmJMS020::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(QStringLiteral("DATE_FROM"), dateParam(med_sale_date));
    qryQuery.setParam(QStringLiteral("DATE_TO"), dateParam(med_sale_date_to));
    qryQuery.setParam(QStringLiteral("GUEST_NAME"), containing(edt_guest_name));
    qryQuery.setParam(QStringLiteral("GUEST_TEL"), containing(edt_guest_tel));
    qryQuery.setParam(QStringLiteral("WITH_CANCELLED"), chkCancel->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
    TfrmZZI080::bbtSearchClick(sender);
}

void TfrmJMS020::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    const QString result = ExportGridToExcel(GridWorksheetSource(*rgrGrid), windowTitle(), true, programId());
    // The export returns one string for both outcomes: a leading '^' marks an error, and the text
    // after it is the message. Anything else is treated as the saved file and passed to open(), so
    // the marker has to be tested first.
    if (result.startsWith(u'^')) {
        ShowError(result.mid(1));
        return;
    }
    if (AskYesNoQuestion(QStringLiteral("저장한 Excel 파일을 불러올까요?"))) WorkbookExport::open(result);
}
