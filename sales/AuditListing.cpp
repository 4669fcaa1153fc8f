/*
 * Builds the search conditions shared by the audit listings, turns them into bound query
 * parameters and sends the rows to the grid, a workbook or a print layout. A derived listing hands
 * openListing or runLayout a function that works the condition text into its full statement. A
 * search fills cdsQuery and, once it has rows, switches on the buttons for stepping, export and
 * printing. Export takes the grid as it stands, while printing reads the date and outlet fields
 * again and runs a query of its own.
 */
#include "sales/AuditListing.h"
#include "sales/LineListing.h"
#include "framework/session/Session.h"
#include "framework/FocusColours.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/SearchResult.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/print/ZZP010.h"
#include "framework/workbook/WorkbookExport.h"
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Qt gives the main Return key and the keypad's Enter separate codes, so both are tested.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

AuditListing::AuditListing(QWidget* parent, const QString& formName, const QString& outletCaption)
    : TfrmZZS020(parent, formName) {
    addDateRange(panSearch, QStringLiteral("판 매 일 자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);

    addSearchLookup(panSearch, outletCaption, QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_search_upjang_code, lbl_search_upjang_name);

    edt_search_pos_no = makeEdit(panSearch, QStringLiteral("edt_search_pos_no"), 2, true);
    edt_search_pos_no->setFixedWidth(30);
    edt_search_bill_no = makeEdit(panSearch, QStringLiteral("edt_search_bill_no"), 10);
    edt_search_bill_no->setFixedWidth(80);
    QHBoxLayout* line = posConditionLine(panSearch, edt_search_pos_no);
    line->addSpacing(8);
    line->addWidget(makeCaption(panSearch, QStringLiteral("Bill No.")));
    line->addWidget(edt_search_bill_no);
    addSearchCondition(panSearch, line);

    rgrGrid->setTitleColor(clInfoBk);
    rgrGrid->setRecordLines(2);
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, QStringLiteral("건 수:"));

    setOutputsEnabled(false);
    onClick(bbt_search_upjang_code, [this] { bbt_search_upjang_codeClick(bbt_search_upjang_code); });
    SearchResult::shownBy(this, {}, {}, [this] { setOutputsEnabled(false); });
}

DateRange AuditListing::saleDates() const { return {med_from_sale_date, med_to_sale_date}; }

void AuditListing::FormCreate() {
    TfrmZZS020::FormCreate();
    setToday(saleDates());
}

void AuditListing::setOutputsEnabled(bool on) {
    // Naming the element type QWidget* lets tool buttons and push buttons share one list; a plain
    // braced list needs a single deduced type.
    for (QWidget* control : std::initializer_list<QWidget*>{sbtFirst, sbtPrior, sbtNext, sbtLast, bbtExcel, bbtPrint,
                                                             bbtPreview})
        control->setEnabled(on);
}

void AuditListing::openListing(const std::function<QString(const QString&)>& sqlWith, QueryConditions conditions) {
    cdsQuery.close();
    // The period goes in as two values without condition text, so the statement from sqlWith must
    // itself use :SALE_DATE_FROM and :SALE_DATE_TO. The other fields bring their condition along
    // with the value and rely on the alias A.
    conditions.bind(QStringLiteral("SALE_DATE_FROM"), dateParam(med_from_sale_date))
        .bind(QStringLiteral("SALE_DATE_TO"), dateParam(med_to_sale_date))
        .given(edt_search_upjang_code->text().trimmed(), QStringLiteral("A.UPJANG_CODE = :UPJANG_CODE"),
               QStringLiteral("UPJANG_CODE"))
        .given(edt_search_pos_no->text().trimmed(), QStringLiteral("A.POS_NO = :POS_NO"), QStringLiteral("POS_NO"))
        .given(edt_search_bill_no->text().trimmed(), QStringLiteral("A.BILL_NO = :BILL_NO"), QStringLiteral("BILL_NO"));
    qryQuery.setSql(sqlWith(conditions.sql()));
    // The listings run in the order of the sale date, so a long period may be read in parts.
    qryQuery.setReadInParts(QStringLiteral("SALE_DATE"), QStringLiteral("SALE_DATE_FROM"), QStringLiteral("SALE_DATE_TO"));
    conditions.bindTo(qryQuery);
    try {
        // Declared inside the try block, so it is destroyed before the handler below shows its
        // message.
        WaitCursor hourglass;
        cdsQuery.open();
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        throw;
    }
    if (cdsQuery.isEmpty()) {
        cdsQuery.close();
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        return;
    }
    // Reached only with at least one row: a failed open has thrown and an empty result has
    // returned.
    setOutputsEnabled(true);
    rgrGrid->setFocus(Qt::OtherFocusReason);
}

void AuditListing::exportToWorkbook() {
    WaitCursor hourglass;
    WorkbookExport::exportTitledRows(programId(), gridTitles(*rgrGrid), gridRows(*rgrGrid));
}

// The print button prints; the F11 key (its hot-key item) and the preview button show the preview.
void AuditListing::bbtPrintClick(QObject* sender) {
    TfrmZZS020::bbtPrintClick(sender);
    printListing(sender == bbtPrint);
}

void AuditListing::bbtPreviewClick(QObject* sender) {
    TfrmZZS020::bbtPreviewClick(sender);
    printListing(false);
}

void AuditListing::runLayout(TfrmZZP010& layout, const QString& title,
                             const std::function<QString(const QString&)>& sqlWith, bool toPrinter) {
    layout.qrlTitle->setCaption(title);
    addPeriodLabel(&layout)->setCaption(periodCaption(saleDates()));
    layout.qrlCondition->setCaption(QString());
    QueryConditions conditions;
    // Here period takes the column and adds its own condition, unlike the bare values in
    // openListing. EMP_NO is bound without a condition, so the print statement has to name :EMP_NO
    // itself.
    conditions.period(QStringLiteral("A.SALE_DATE"), dateParam(med_from_sale_date), dateParam(med_to_sale_date))
        .given(edt_search_upjang_code->text().trimmed(), QStringLiteral("A.UPJANG_CODE = :UPJANG_CODE"),
               QStringLiteral("UPJANG_CODE"))
        .bind(QStringLiteral("EMP_NO"), userId);
    layout.qryQuery.setSql(sqlWith(conditions.sql()));
    conditions.bindTo(layout.qryQuery);
    {
        // The block ends the wait cursor before the print or preview starts. A database error is
        // not caught here and goes on to the caller.
        WaitCursor hourglass;
        layout.qryQuery.open();
    }
    layout.printOrPreview(toPrinter, this);
}

// ------------------------------------------------------------------ keys and look-ups

bool AuditListing::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if (conditionKeyPress(field, event)) return true;
    if (searchFieldKeyPress(field, event, {med_from_sale_date, med_to_sale_date},
                            {{edt_search_upjang_code, [this](int& key) { edt_search_upjang_codeKeyDown(key); }}},
                            [this] { focusNextChild(); }))
        return true;
    if (!isEnter(event->key())) return false;
    // Enter leads from the POS number to the next field and from the bill number, the last
    // condition, to the search button. Other fields return false and leave the key unhandled.
    if (field == edt_search_pos_no) {
        focusNextChild();
        return true;
    }
    if (field == edt_search_bill_no) {
        bbtSearch->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

bool AuditListing::conditionKeyPress(QWidget*, QKeyEvent*) { return false; }

void AuditListing::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("0"), edt_search_upjang_code, lbl_search_upjang_name);
    // Gets no result passed in, so it must follow the lookup, whose outcome decides whether the
    // focus moves.
    FocusEditIfFound(edt_search_pos_no);
}

void AuditListing::bbt_search_upjang_codeClick(QObject*) {
    // The button acts as F1 in the code field. The key is set anew on each click because the
    // handler takes it by reference and may change it.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}
