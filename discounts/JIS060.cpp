/*
 * Looks up how the coupon numbers under one free coupon master were used. The operator picks the
 * master in a modal window whose result fills the number field and the name label. The search
 * checks the length of that number, binds it as MASTER and hands over to the base search. Excel
 * works on the grid as it stands and does not query again.
 */
#include "discounts/JIS060.h"
#include "discounts/JIH094.h"
#include "framework/EditWidth.h"
#include "framework/GridWorksheet.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/workbook/WorkbookExport.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

TfrmJIS060* frmJIS060 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIS060, frmJIS060)

namespace {

// Serves both the lookup field and the length check in the search, so the two cannot drift apart.
constexpr int kMasterLength = 10;

// The use of each number: the sale lines that accepted it within its own validity.
const QString kUseSql =
    u"SELECT U.MEMBER_NO, U.MEMBER_NAME, U.SALE_DATE, U.UPJANG_CODE, B.UPJANG_NAME, U.POS_NO, U.BILL_NO, U.SALE_QTY"
    " FROM (SELECT A.MEMBER_NO, MAX(A.MEMBER_NAME) AS MEMBER_NAME, MAX(S.SALE_DATE) AS SALE_DATE,"
    " MAX(S.UPJANG_CODE) AS UPJANG_CODE, MAX(S.POS_NO) AS POS_NO, MAX(S.BILL_NO) AS BILL_NO,"
    " SUM(S.SALE_QTY) AS SALE_QTY"
    " FROM BA040MS A LEFT JOIN IA010MS S ON S.ACCEPT_MEMBER_NO = A.MEMBER_NO"
    " AND S.SALE_DATE >= A.USE_DATE_FROM AND S.SALE_DATE <= A.USE_DATE_TO"
    " WHERE A.MAIN_MEMBER_NO = :MASTER GROUP BY A.MEMBER_NO) U"
    " LEFT JOIN JA010MS B ON B.UPJANG_CODE = U.UPJANG_CODE"
    " ORDER BY U.MEMBER_NO"_s;

}  // namespace

TfrmJIS060::TfrmJIS060(QWidget* parent) : TfrmZZI090(parent, u"frmJIS060"_s) {
    setWindowTitle(u"무료쿠폰 이용실적 조회"_s);
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    const LookupField master = addSearchLookup(panSearch, u"무료쿠폰 관리번호"_s, u"edt_master_no"_s, kMasterLength,
                                               u"bbt_master_no"_s, u"lbl_master_name"_s, true);
    master.assignTo(edt_master_no, bbt_master_no, lbl_master_name);
    setTypingLimit(edt_master_no, 4);  // the master comes from the button beside it
    bbtExcel = makeButton(u"bbtExcel"_s, u"Excel"_s, panButtons);
    addBarButton(bbtExcel);

    struct Col {
        const char* field;
        const char* title;
        int width;
    };
    static const Col columns[] = {
        {"MEMBER_NO", "쿠폰번호", 90}, {"MEMBER_NAME", "쿠폰명", 160}, {"SALE_DATE", "판매일자", 80},
        {"UPJANG_CODE", "업장코드", 60}, {"UPJANG_NAME", "영업장명", 120}, {"POS_NO", "POS_NO", 50},
        {"BILL_NO", "BILL_NO", 60},     {"SALE_QTY", "판매수량", 60},
    };
    // The field names repeat the aliases selected by the query, so a renamed alias has to be
    // changed here too.
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.lock().bytes(0);
        if (qstrcmp(c.field, "SALE_QTY") == 0) column.align(Qt::AlignRight).type(GridDataType::Long);
        rgrGrid->addColumn(column);
    }
    rgrGrid->setReadOnly(true);
    // Both joins are left joins, so a coupon number without a sale in its validity still gets a
    // row, with its sale columns and quantity null.
    qryQuery.setSql(kUseSql);
    onClick(bbt_master_no, [this] { bbt_master_noClick(bbt_master_no); });
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
}

void TfrmJIS060::FormCreate() {
    TfrmZZI090::FormCreate();
    edt_master_no->setFocus(Qt::OtherFocusReason);
}

// A number of nine characters, or an empty field, ends here with the error and the focus back on
// the field; MASTER then keeps its former value and the base search does not run.
void TfrmJIS060::bbtSearchClick(QObject* sender) {
    const QString master = edt_master_no->text().trimmed();
    if (master.size() < kMasterLength) {
        ShowError(u"무료쿠폰 마스터번호가 선택되지 않았습니다."_s);
        edt_master_no->setFocus(Qt::OtherFocusReason);
        return;
    }
    qryQuery.setParam(u"MASTER"_s, master);
    TfrmZZI090::bbtSearchClick(sender);
}

void TfrmJIS060::bbt_master_noClick(QObject*) {
    // The window is owned here, so its result can still be read after the modal loop has ended; it
    // is destroyed when the handler returns.
    const std::unique_ptr<TfrmJIH094> window(createForm<TfrmJIH094>());
    Modal::exec(window.get());
    // Closed without a choice, the window hands back an empty number and name.
    edt_master_no->setText(window->ResultCode);
    lbl_master_name->setText(window->ResultName);
}

void TfrmJIS060::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    QString result;
    {
        // The inner block ends the hourglass before an error or a question is shown.
        WaitCursor hourglass;
        result = ExportGridToExcel(GridWorksheetSource(*rgrGrid), windowTitle(), true, programId());
    }
    // The export reports failure through its return value: a leading caret marks an error text, so
    // "^disk full" is shown as "disk full". Without the caret the string is what gets opened
    // below.
    if (result.startsWith(u'^')) {
        ShowError(result.mid(1));
        return;
    }
    if (AskYesNo(u"저장한 Excel 파일을 불러올까요?"_s)) WorkbookExport::open(result);
}
