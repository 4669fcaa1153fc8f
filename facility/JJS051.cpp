/*
 * Totals one outlet's sales lines by hour of the day in a read-only grid. The SQL text is built
 * once in the constructor, and the alias of each conditional sum must equal the field name of the
 * grid column that shows it. A search only refills the parameters from the editors and leaves
 * running the query to the base. The outlet code goes through a lookup, started by a key or by the
 * help button, and both report buttons hand the same three editor values to a report window.
 */
#include "facility/JJS051.h"
#include "framework/session/Session.h"
#include "facility/SpaReportWindows.h"
#include "facility/SpaSales.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmJJS051* frmJJS051 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJJS051, frmJJS051)

using namespace SpaSales;

namespace {

// The hour of the time the line was written: characters 12-13 of "yyyy-mm-dd hh:mi:ss".
const QString kHour = QStringLiteral("SUBSTR(CAST(A.U_DATE AS VARCHAR(30)), 12, 2)");

// Per member class the adult and child quantities and amounts, then the lines of adult or child
// menus, then those of the menus that are neither ("Z"). A line whose menu has no row counts in
// none of these.
QString hourlySql() {
    QStringList sums;
    const QString cls = memberClass();
    // Three classes with four sums each give twelve columns. For code G and prefix GROUP, the
    // first one sums SALE_QTY over lines of class G with DAESO_CODE '1' under the alias
    // GROUP_L_QTY.
    for (const auto& [code, prefix] : {std::pair{"M", "MEMBER"}, std::pair{"G", "GROUP"}, std::pair{"N", "NORMAL"}}) {
        const QString inClass = cls + QStringLiteral(" = '%1'").arg(QLatin1String(code));
        const QString p = QLatin1String(prefix);
        sums << sumWhen(inClass + QStringLiteral(" AND M.DAESO_CODE = '1'"), QStringLiteral("SALE_QTY"), p + QStringLiteral("_L_QTY"))
             << sumWhen(inClass + QStringLiteral(" AND M.DAESO_CODE = '1'"), QStringLiteral("SALE_AMT"), p + QStringLiteral("_L_AMT"))
             << sumWhen(inClass + QStringLiteral(" AND M.DAESO_CODE = '2'"), QStringLiteral("SALE_QTY"), p + QStringLiteral("_S_QTY"))
             << sumWhen(inClass + QStringLiteral(" AND M.DAESO_CODE = '2'"), QStringLiteral("SALE_AMT"), p + QStringLiteral("_S_AMT"));
    }
    // These four sums test the menu's code alone, not the member class. A line whose class is none
    // of M, G and N still counts here, though in no class column, so the total can exceed the sum
    // of the three classes.
    sums << sumWhen(QStringLiteral("M.DAESO_CODE <> 'Z'"), QStringLiteral("SALE_QTY"), QStringLiteral("TOTAL_QTY"))
         << sumWhen(QStringLiteral("M.DAESO_CODE <> 'Z'"), QStringLiteral("SALE_AMT"), QStringLiteral("TOTAL_AMT"))
         << sumWhen(QStringLiteral("M.DAESO_CODE = 'Z'"), QStringLiteral("SALE_QTY"), QStringLiteral("ETC_QTY"))
         << sumWhen(QStringLiteral("M.DAESO_CODE = 'Z'"), QStringLiteral("SALE_AMT"), QStringLiteral("ETC_AMT"));
    // The hour is two characters of text, so ordering by column 1 puts 09 before 10. An hour
    // without lines yields no row. Both end dates are included, and the inner join drops lines
    // whose outlet has no row in JA010MS.
    return QStringLiteral("SELECT ") + kHour + QStringLiteral(" AS SALE_HOUR, ") + sums.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM ") + lineSource() + QStringLiteral(" JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE") +
           QStringLiteral(" WHERE A.SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO AND A.UPJANG_CODE = :UPJANG_CODE AND ") +
           visibleOutletTypes(QStringLiteral("B.UPJANG_TYPE")) + QStringLiteral(" GROUP BY ") + kHour + QStringLiteral(" ORDER BY 1");
}

}  // namespace

TfrmJJS051::TfrmJJS051(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJJS051")) {
    setWindowTitle(QStringLiteral("업장별 시간대별 매출"));
    bbtSave->hide();
    bbtAdd->hide();
    bbtDelete->hide();

    addDateRange(panSearch, QStringLiteral("매출일자"), QStringLiteral("med_sale_date"), QStringLiteral("med_sale_date_to"))
        .assignTo(med_sale_date, med_sale_date_to);
    addSearchLookup(panSearch, QStringLiteral("영업장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);
    // Code and name are preset together, so the screen opens with an outlet chosen and no lookup
    // needed; change both, or the label names another outlet than the one searched.
    edt_search_upjang_code->setText(QStringLiteral("5073"));
    lbl_search_upjang_name->setText(QStringLiteral("루안체"));

    bbtPreview = makeButton(QStringLiteral("bbtPreview"), QStringLiteral("미리보기"), panButtons);
    bbtDetailPrint = makeButton(QStringLiteral("bbtDetailPrint"), QStringLiteral("세부출력"), panButtons);
    addBarButton(bbtPreview);
    addBarButton(bbtDetailPrint);

    rgrGrid->addColumn(GridColumn(QStringLiteral("SALE_HOUR"), QStringLiteral("시간"), 45).align(Qt::AlignHCenter).bytes(2));
    const struct {
        const char* title;
        const char* prefix;
    } classes[] = {{"회원", "MEMBER"}, {"단체", "GROUP"}, {"일반", "NORMAL"}};
    for (const auto& c : classes) {
        const int group = rgrGrid->addColumnGroup(QString::fromUtf8(c.title));
        // The prefix and suffix must spell the same aliases as hourlySql, for example MEMBER +
        // _S_AMT; a name changed on one side alone leaves its column without a matching field.
        const QString p = QLatin1String(c.prefix);
        addQuantityColumn(rgrGrid, p + QStringLiteral("_L_QTY"), QStringLiteral("Qty(L)"), group);
        addAmountColumn(rgrGrid, p + QStringLiteral("_L_AMT"), QStringLiteral("대인매출"), group);
        addQuantityColumn(rgrGrid, p + QStringLiteral("_S_QTY"), QStringLiteral("Qty(S)"), group);
        addAmountColumn(rgrGrid, p + QStringLiteral("_S_AMT"), QStringLiteral("소인매출"), group);
    }
    for (const auto& [title, prefix] : {std::pair{"합계", "TOTAL"}, std::pair{"기타", "ETC"}}) {
        const int group = rgrGrid->addColumnGroup(QString::fromUtf8(title));
        addQuantityColumn(rgrGrid, QLatin1String(prefix) + QStringLiteral("_QTY"), QStringLiteral("Qty"), group);
        addAmountColumn(rgrGrid, QLatin1String(prefix) + QStringLiteral("_AMT"), QStringLiteral("매출"), group);
    }
    rgrGrid->setReadOnly(true);
    qryQuery.setSql(hourlySql());

    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    onClick(bbtPreview, [this] { bbtPreviewClick(bbtPreview); });
    onClick(bbtDetailPrint, [this] { bbtDetailPrintClick(bbtDetailPrint); });
}

void TfrmJJS051::FormCreate() {
    TfrmZZI090::FormCreate();
    setToday({med_sale_date, med_sale_date_to});
}

// The parameters must be in place before the base step runs the query. EMP_NO has no placeholder
// in the text spelled out in hourlySql, so check the SpaSales fragments spliced into it before
// removing this one.
void TfrmJJS051::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(QStringLiteral("DATE_FROM"), dateParam(med_sale_date));
    qryQuery.setParam(QStringLiteral("DATE_TO"), dateParam(med_sale_date_to));
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text().trimmed());
    qryQuery.setParam(QStringLiteral("EMP_NO"), userId);
    TfrmZZI090::bbtSearchClick(sender);
}

void TfrmJJS051::edtKeyDown(QWidget* sender, int& key, Qt::KeyboardModifiers shift) {
    // Tab and Backtab are kept from the lookup so that leaving the field does not start one. The
    // key is passed by reference, so the base then sees whatever value the lookup left in it.
    if (sender == edt_search_upjang_code && key != Qt::Key_Tab && key != Qt::Key_Backtab) edt_search_upjang_codeKeyDown(key);
    TfrmZZI090::edtKeyDown(sender, key, shift);
}

void TfrmJJS051::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("9"), edt_search_upjang_code, lbl_search_upjang_name);
}

void TfrmJJS051::bbt_help_search_upjang_codeClick(QObject*) {
    // The button imitates F1 in the code field. The key is set again on each click because the
    // lookup receives it by reference and may change it.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
    // Focus moves on to the search button only after a hit; otherwise it is left where the lookup
    // put it.
    if (helpFound) bbtSearch->setFocus(Qt::OtherFocusReason);
}

// The order is from date, to date, outlet, and both report windows receive it as it stands. The
// values come from the editors at the moment of the click, so they can differ from the period the
// grid shows.
QStringList TfrmJJS051::reportValues() const {
    return {dateParam(med_sale_date), dateParam(med_sale_date_to), edt_search_upjang_code->text().trimmed()};
}

void TfrmJJS051::bbtPreviewClick(QObject*) {
    ShowMessageText({});
    // The check comes before the window is created, so if it throws, no report window exists yet.
    requireUsable(bbtPreview);
    showReport(new TfrmJJR051, reportValues());
}

void TfrmJJS051::bbtDetailPrintClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtDetailPrint);
    showReport(new TfrmJJR051_2, reportValues());
}
