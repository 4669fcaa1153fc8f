/*
 * Gives screens that correct member fields of sales lines their search fields, grid columns and
 * listing text. The constructor makes the period and outlet fields and registers the save
 * procedure and the record key; FormCreate then fills the starting conditions. addLineColumns,
 * linesSql and bindConditions are the pieces a deriving screen puts together into its listing. A
 * key typed in the outlet field and a click on its help button both end in
 * edt_search_upjang_codeKeyDown.
 */
#include "analysis/MemberNoScreen.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/ScreenKit.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

MemberNoScreen::MemberNoScreen(QWidget* parent, const QString& formName) : TfrmZZI080(parent, formName) {
    bbtAdd->hide();
    bbtDelete->hide();
    addDateRange(panSearch, QStringLiteral("판 매 일 자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_search_upjang_code, lbl_search_upjang_name);
    prcProc.setProcName(QStringLiteral("PR_JCS071_01"));
    QList<RecordKey::Part> line;
    // The six columns together identify a sales line, so two lines that differ only in SALE_YN are
    // separate records. Each has to stay in linesSql and in addLineColumns under the same name.
    for (const char* column : {"SALE_DATE", "UPJANG_CODE", "POS_NO", "BILL_NO", "BILL_SEQ", "SALE_YN"})
        line.append({QLatin1String(column), QLatin1String(column)});
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("IA010MS"), line);
    onClick(bbt_search_upjang_code, [this] { bbt_search_upjang_codeClick(bbt_search_upjang_code); });
}

void MemberNoScreen::FormCreate() {
    TfrmZZI080::FormCreate();
    setToday({med_from_sale_date, med_to_sale_date});
    // Code and name are set side by side without a look-up, so another starting outlet means
    // changing both.
    edt_search_upjang_code->setText(QStringLiteral("5002"));
    lbl_search_upjang_name->setText(QStringLiteral("관광곤도라"));
}

// The text ends inside the WHERE clause, so a caller can append conditions that begin with AND and
// use the alias A. BETWEEN includes both ends: from the 1st to the 3rd covers three days.
QString MemberNoScreen::linesSql() {
    return QStringLiteral("SELECT A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ, A.SALE_YN, A.MENU_CODE,"
                          " A.SALE_QTY, A.DC_RATE, A.SALE_AMT, A.NET_AMT, A.VAT_AMT, A.ACCEPT_MEMBER_NO, A.MEMBER_ADD_NO,"
                          " A.MEMBER_NO, A.GUEST_TYPE, A.REMARKS FROM IA010MS A"
                          " WHERE A.SALE_DATE BETWEEN :SALE_DATE_FROM AND :SALE_DATE_TO");
}

void MemberNoScreen::addLineColumns(const QString& acceptMemberTitle, bool showMemberColumns) {
    struct Column {
        const char* field;
        const char* title;
        int width;
        bool amount;
    };
    static const Column fixed[] = {
        {"SALE_DATE", "판매일자", 70, false}, {"UPJANG_CODE", "업장코드", 55, false}, {"POS_NO", "POS", 35, false},
        {"BILL_NO", "BILL", 45, false},       {"BILL_SEQ", "SEQ", 35, false},         {"SALE_YN", "판매YN", 45, false},
        {"MENU_CODE", "메뉴코드", 90, false}, {"SALE_QTY", "수량", 40, true},         {"DC_RATE", "DC율", 40, true},
        {"SALE_AMT", "판매금액", 75, true},   {"NET_AMT", "NET금액", 75, true},       {"VAT_AMT", "VAT금액", 65, true},
    };
    for (const Column& c : fixed) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.bytes(0).lock();
        if (c.amount) column.align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0"));
        else column.align(Qt::AlignHCenter);
        rgrGrid->addColumn(column);
    }
    // Only the additional number is saved, so it alone takes typing; the other member fields are
    // shown as stored (by bill) or hidden (the audit shows the member number alone).
    rgrGrid->addColumn(GridColumn(QStringLiteral("ACCEPT_MEMBER_NO"), acceptMemberTitle, 110).bytes(0).lock());
    rgrGrid->addColumn(GridColumn(QStringLiteral("MEMBER_ADD_NO"), QStringLiteral("회원부가번호"), 110).bytes(18));
    GridColumn memberNo(QStringLiteral("MEMBER_NO"), QStringLiteral("회원번호"), 90);
    GridColumn guestType(QStringLiteral("GUEST_TYPE"), QStringLiteral("고객구분코드"), 80);
    GridColumn remarks(QStringLiteral("REMARKS"), QStringLiteral("비고"), 160);
    // The list holds pointers because a braced list of the columns themselves would hold const
    // copies, which could not be altered here. Hidden columns are still added, so their values
    // stay available in the grid.
    for (GridColumn* c : {&memberNo, &guestType, &remarks}) {
        c->bytes(0).lock();
        if (!showMemberColumns) c->hide();
        rgrGrid->addColumn(*c);
    }
}

void MemberNoScreen::bindConditions() {
    qryQuery.setParam(QStringLiteral("SALE_DATE_FROM"), dateParam(med_from_sale_date));
    qryQuery.setParam(QStringLiteral("SALE_DATE_TO"), dateParam(med_to_sale_date));
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
}

// F1 reaches the look-up through the help button beside the field; Enter checks the typed code
// and any other key clears the name.
void MemberNoScreen::edtKeyDown(QWidget* sender, int& key, Qt::KeyboardModifiers shift) {
    // Tab and Backtab are left out because they only leave the field; treated as any other key
    // they would clear the outlet name.
    if (sender == edt_search_upjang_code && key != Qt::Key_F1 && key != Qt::Key_Tab && key != Qt::Key_Backtab)
        edt_search_upjang_codeKeyDown(key);
    TfrmZZI080::edtKeyDown(sender, key, shift);
}

void MemberNoScreen::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("0"), edt_search_upjang_code, lbl_search_upjang_name);
}

void MemberNoScreen::bbt_search_upjang_codeClick(QObject*) {
    // Set anew on each click, because the look-up takes the key by reference and may leave another
    // value in it.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}
