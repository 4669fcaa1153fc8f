/*
 * Lists the payments of a period, summed per bill and payment code, and leads from a row to the
 * sales lines of its bill. FormCreate() sets the dates to today and loads the payment codes. A
 * search turns the filled-in fields into conditions, runs one statement and copies the result into
 * the grid, which then feeds both the Excel export and the double-click. The detail window gets
 * its bill through shared variables, so these must be filled before it opens.
 */
#include "analysis/JCS150.h"
#include "framework/data/QueryConditions.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/JZH010.h"
#include "sales/LineListing.h"
#include "sales/SalesDetailArgs.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

KAVO_REGISTER_SCREEN(TfrmJCS150)

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Sale and cancelled payment lines alike, per bill and payment code; a payment code without its
// name in the code table, or an outlet missing from the outlet table, is not listed. The outlet,
// POS and bill compare as typed. A condition is part of the statement only when its value is
// given (an empty field means all), so the period and the outlet choose the lines to read. The
// names depend on the codes alone, so the groups are kept in the order they are listed: one sort
// serves both.
QString salesSql(const QString& conditions) {
    // WHERE 1 = 1 lets the conditions follow as plain AND parts, even when there are none. The
    // payment code is grouped though not selected, so two codes with the same name stay two rows.
    // The column aliases are the field names of the grid.
    return QStringLiteral(
               "SELECT A.SALE_DATE AS SALE_DATE, A.UPJANG_CODE || ' - ' || COALESCE(B.UPJANG_NAME, '') AS UPJANG_INFO,"
               " A.POS_NO AS POS_NO, A.BILL_NO AS BILL_NO, Z.DETAIL_NAME AS PAY_NAME, SUM(A.SALE_AMT) AS SALE_AMT"
               " FROM IA020MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
               " JOIN ZX010MS Z ON Z.HEAD = 'Z0016' AND Z.DETAIL = A.PAY_CODE WHERE 1 = 1") +
           conditions +
           QStringLiteral(" GROUP BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.PAY_CODE, B.UPJANG_NAME, Z.DETAIL_NAME"
                          " ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.PAY_CODE, B.UPJANG_NAME, Z.DETAIL_NAME");
}
}  // namespace

TfrmJCS150::TfrmJCS150(QWidget* parent) : TfrmZZS010(parent, QStringLiteral("frmJCS150")) {
    setWindowTitle(QStringLiteral("입금 수단별 매출 현황 조회"));
    datesAsTyped = true;  // the dates go to the query as typed

    addDateRange(panSearch, QStringLiteral("판 매 일 자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"))
        .assignTo(edt_search_upjang_code, bbt_search_upjang_code, lbl_search_upjang_name);
    lbl_search_upjang_name->setFixedWidth(120);

    edt_search_pos_no = makeEdit(panSearch, QStringLiteral("edt_search_pos_no"), 2);
    edt_search_pos_no->setFixedWidth(30);
    edt_search_bill_no = makeEdit(panSearch, QStringLiteral("edt_search_bill_no"), 4);
    edt_search_bill_no->setFixedWidth(50);
    cmb_paygubun = makeCombo(panSearch, QStringLiteral("cmb_paygubun"), {});
    cmb_paygubun->setFixedWidth(140);
    QHBoxLayout* line = posConditionLine(panSearch, edt_search_pos_no);
    line->addSpacing(8);
    line->addWidget(makeCaption(panSearch, QStringLiteral("Bill No.")));
    line->addWidget(edt_search_bill_no);
    line->addSpacing(8);
    line->addWidget(makeCaption(panSearch, QStringLiteral("결제구분")));
    line->addWidget(cmb_paygubun);
    line->addSpacing(8);
    addSearchCondition(panSearch, line);

    auto* body = new QVBoxLayout(panMain);
    body->setContentsMargins(0, 0, 0, 0);
    rgr_Grid = makeReportGrid(panMain, QStringLiteral("rgr_Grid"));
    // Adds a text column. The field names must equal the aliases of salesSql(), and
    // rgr_GridDblClick() reads four of them back by name.
    const auto text = [this](const char* field, const char* title, int width, Qt::Alignment align) {
        rgr_Grid->addColumn(GridColumn(QLatin1String(field), QString::fromUtf8(title), width).align(align).bytes(0));
    };
    text("SALE_DATE", "판매일자", 80, Qt::AlignHCenter);
    text("UPJANG_INFO", "영 업 장", 180, Qt::AlignLeft);
    text("POS_NO", "POS", 40, Qt::AlignHCenter);
    text("BILL_NO", "BILL", 60, Qt::AlignHCenter);
    text("PAY_NAME", "결제구분", 100, Qt::AlignHCenter);
    const int amount = rgr_Grid->addColumn(GridColumn(QStringLiteral("SALE_AMT"), QStringLiteral("판매금액"), 110)
                                               .align(Qt::AlignRight)
                                               .type(GridDataType::Long)
                                               .format(QStringLiteral("#,##0")));
    rgr_Grid->setFooter(0, 0, FooterKind::Count, QStringLiteral("#,##0"));
    rgr_Grid->setFooter(0, amount, FooterKind::Sum, QStringLiteral("#,##0"));
    body->addWidget(rgr_Grid);

    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);
    for (QPushButton* hidden : {bbtPrint, bbtPreview}) {
        hidden->hide();
        hidden->setEnabled(false);
    }

    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(bbt_search_upjang_code, [this] { bbt_search_upjang_codeClick(bbt_search_upjang_code); });
    // The column of the double-click is ignored, since the whole row stands for one bill and
    // payment code.
    connect(rgr_Grid, &DataGrid::cellDoubleClicked, this, [this](int row, int) { guard([this, row] { rgr_GridDblClick(row); }); });
    // Enter in the payment list is caught in eventFilter(), which sees nothing of the list without
    // this.
    cmb_paygubun->installEventFilter(this);
}

void TfrmJCS150::FormCreate() {
    TfrmZZS010::FormCreate();
    // Today is the default for both ends, so a first search covers one day unless the user widens
    // it.
    setToday({med_from_sale_date, med_to_sale_date});
    loadPayCodes();
    bbtExcel->setEnabled(false);
}

// "[전체]", then the payment codes offered here as "code - name".
void TfrmJCS150::loadPayCodes() {
    // Index 0 is "[전체]", so LoadPayMethodSales() takes an index above 0 as a chosen code. The list
    // holds just the codes marked with ITEM8 = 'Y', while salesSql() has no such condition: a
    // search over "[전체]" can also show payment kinds that can't be picked here.
    fillChoiceWithAll(cmb_paygubun,
                      QStringLiteral("SELECT DETAIL || ' - ' || COALESCE(DETAIL_NAME, '') AS ITEM FROM ZX010MS"
                                     " WHERE HEAD = 'Z0016' AND ITEM8 = 'Y' AND DETAIL <> ' ' ORDER BY DETAIL"));
}

void TfrmJCS150::bbtSearchClick(QObject* sender) {
    TfrmZZS010::bbtSearchClick(sender);
    LoadPayMethodSales();
}

void TfrmJCS150::LoadPayMethodSales() {
    // Rows and export are reset before the query runs, so a search that fails or finds nothing
    // leaves no earlier result to export.
    rgr_Grid->clearRows();
    bbtExcel->setEnabled(false);
    qryQuery.close();
    // Collects the conditions together with their values. The statement text and the binding below
    // come from this same object, so the statement has no parameter without a value. The payment
    // code is the first three characters of the "code - name" item, and "[전체]" passes an empty
    // string, which adds no condition.
    QueryConditions conditions;
    conditions.given(dateParam(med_from_sale_date), QStringLiteral("A.SALE_DATE >= :SALE_DATE_FROM"), QStringLiteral("SALE_DATE_FROM"))
        .given(dateParam(med_to_sale_date), QStringLiteral("A.SALE_DATE <= :SALE_DATE_TO"), QStringLiteral("SALE_DATE_TO"))
        .given(edt_search_upjang_code->text(), QStringLiteral("A.UPJANG_CODE = :UPJANG_CODE"), QStringLiteral("UPJANG_CODE"))
        .given(edt_search_pos_no->text(), QStringLiteral("A.POS_NO = :POS_NO"), QStringLiteral("POS_NO"))
        .given(edt_search_bill_no->text(), QStringLiteral("A.BILL_NO = :BILL_NO"), QStringLiteral("BILL_NO"))
        .given(cmb_paygubun->currentIndex() > 0 ? cmb_paygubun->currentText().left(3) : QString(),
               QStringLiteral("A.PAY_CODE = :PAY_CODE"), QStringLiteral("PAY_CODE"));
    qryQuery.setSql(salesSql(conditions.sql()));
    conditions.bindTo(qryQuery);
    {
        // The rows are copied into the grid before the query is closed, and the block ends the
        // wait cursor before the message box can appear.
        WaitCursor hourglass;
        qryQuery.open();
        rgr_Grid->appendRecords(qryQuery);
        qryQuery.close();
    }
    if (rgr_Grid->isEmpty()) {
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        return;
    }
    bbtExcel->setEnabled(true);
}

// Every sales line of the bill of the row; a double-click beside the rows does nothing.
void TfrmJCS150::rgr_GridDblClick(int row) {
    // The row comes from the signal and may lie outside the data, so it is checked before a cell
    // is read.
    if (row < 0 || row >= rgr_Grid->rowCount()) return;
    salesDetailMode = QStringLiteral("60");
    // Empties all slots first, so no value of an earlier call stays behind in those not set below.
    salesDetailPayArgs.fill(QString());
    salesDetailPayArgs[0] = rgr_Grid->cellText(row, QStringLiteral("SALE_DATE"));
    // The cell reads "code - name"; the first four characters are the outlet code. Together with
    // date, POS and bill number it identifies the bill.
    salesDetailPayArgs[1] = rgr_Grid->cellText(row, QStringLiteral("UPJANG_INFO")).left(4);
    salesDetailPayArgs[2] = rgr_Grid->cellText(row, QStringLiteral("POS_NO"));
    salesDetailPayArgs[3] = rgr_Grid->cellText(row, QStringLiteral("BILL_NO"));
    Modal::execAndFree(new TfrmJZH010);
}

void TfrmJCS150::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    WaitCursor hourglass;
    // Exports what the grid holds, not a new query, so conditions changed after the search have no
    // effect on the workbook.
    WorkbookExport::exportTitledRows(programId(), gridTitles(*rgr_Grid), gridRows(*rgr_Grid));
}

// ------------------------------------------------------------------ keys and look-ups

bool TfrmJCS150::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // A copy, because the look-up takes the key by reference and may change it. The outlet field
    // is handled apart from the others, as its help keys start a look-up.
    int key = event->key();
    if (field == edt_search_upjang_code) {
        if (!isHelpKeyPress(event)) return false;
        edt_search_upjang_codeKeyDown(key);
        // Tests the copy for F1 after the look-up, but Enter against the event itself, so Enter
        // counts as handled whatever the look-up did to the copy.
        return key == Qt::Key_F1 || isEnter(event->key());
    }
    if (!isEnter(key)) return false;
    if (field == med_from_sale_date || field == med_to_sale_date) {
        // A date that is not accepted keeps the focus in its field, and the key still counts as
        // handled.
        if (acceptDateField(static_cast<MaskEdit*>(field))) focusNextChild();
        return true;
    }
    if (field == edt_search_pos_no || field == edt_search_bill_no) {
        focusNextChild();
        return true;
    }
    return false;
}

bool TfrmJCS150::eventFilter(QObject* watched, QEvent* event) {
    // Gives the payment list the same Enter behaviour as the edit fields. Other events must go on
    // to the base class, which may be watching widgets of its own.
    if (watched == cmb_paygubun && event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event)->key())) {
        focusNextChild();
        return true;
    }
    return TfrmZZS010::eventFilter(watched, event);
}

void TfrmJCS150::edt_search_upjang_codeKeyDown(int& key) {
    // The look-up comes first because the focus step depends on its result: the cursor moves on to
    // the POS field when an outlet was found.
    LookUpOutlet(key, QStringLiteral("0"), edt_search_upjang_code, lbl_search_upjang_name);
    FocusEditIfFound(edt_search_pos_no);
}

void TfrmJCS150::bbt_search_upjang_codeClick(QObject*) {
    // The button acts as a press of F1 in the outlet field. The key handler takes a reference, so
    // the key goes through the variable helpKey and not as a constant.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}
