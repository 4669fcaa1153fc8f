/*
 * Builds a month-by-day sales table for one outlet: a row per menu name, 31 day columns and three
 * totals. The search handler checks the outlet and the month, picks the measure from the radio
 * buttons, has the SQL text written for it, binds the month as a range and then hands over to the
 * base class's search. Month arithmetic sits in two static functions that the step buttons and the
 * search share, so typed and stepped months follow the same rules. The field names given to the
 * grid columns must equal the aliases in the SQL.
 */
#include "analysis/JCS610.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QDate>
#include <QPushButton>
#include <QRadioButton>

TfrmJCS610* frmJCS610 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCS610, frmJCS610)

namespace {

// The lines of the outlet in the month, whatever their status, per menu name (the greatest name of
// the outlet's rows of the menu code, empty without one; menus of one name add up): the measure
// per day of the month, on weekdays (day class "1"), on weekends (day class "2") and in all. A
// day without sales of the menu stays empty.
QString monthSql(const QString& measure) {
    // Builds one pivot column per day. The first arg fills both %1 places and the second fills %2,
    // so day 5 with SALE_QTY gives SUM(CASE WHEN SUBSTR(A.SALE_DATE, 7, 2) = '05' THEN A.SALE_QTY
    // END) AS D05. The CASE has no ELSE, so a day without lines sums to null rather than 0.
    QString days;
    for (int day = 1; day <= 31; ++day)
        days += QStringLiteral(" SUM(CASE WHEN SUBSTR(A.SALE_DATE, 7, 2) = '%1' THEN A.%2 END) AS D%1,")
                    .arg(day, 2, 10, QChar(u'0'))
                    .arg(measure);
    // The name subquery yields one row per outlet and menu code, so joining it cannot multiply
    // sales lines. The calendar is left-joined: a date without a calendar row, or with a class
    // other than 1 or 2, still counts in TOTAL_SUM, which can therefore exceed WEEKDAY_SUM plus
    // WEEKEND_SUM.
    return QStringLiteral("SELECT COALESCE(M.MENU_NAME, '') AS MENU_NAME,") + days +
           QStringLiteral(" SUM(CASE WHEN C.SKI_MENU_ITEM2 = '1' THEN A.%1 END) AS WEEKDAY_SUM,"
                          " SUM(CASE WHEN C.SKI_MENU_ITEM2 = '2' THEN A.%1 END) AS WEEKEND_SUM, SUM(A.%1) AS TOTAL_SUM"
                          " FROM IA010MS A LEFT JOIN ZX020MS C ON C.CALN_DATE = A.SALE_DATE"
                          " LEFT JOIN (SELECT UPJANG_CODE, MENU_CODE, MAX(MENU_NAME) AS MENU_NAME FROM JB010MS"
                          " GROUP BY UPJANG_CODE, MENU_CODE) M ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE"
                          " WHERE A.SALE_DATE >= :MONTH_FROM AND A.SALE_DATE < :MONTH_UNTIL AND A.UPJANG_CODE = :UPJANG_CODE")
               .arg(measure) +
           QStringLiteral(" GROUP BY COALESCE(M.MENU_NAME, '') ORDER BY 1");
}

QString maskedMonth(const QString& yyyymm) { return yyyymm.left(4) + u'-' + yyyymm.mid(4, 2); }

}  // namespace

QString TfrmJCS610::MonthOf(const QString& monthText) {
    // Expects exactly six digits with a month from 01 to 12: "2024-05" gives "202405", while
    // "2024-13" and a half-typed "2024-0" give empty text. Callers test for the empty text.
    const QString digits = DigitsOnly(monthText);
    if (digits.size() != 6) return {};
    const int month = digits.mid(4, 2).toInt();
    return month >= 1 && month <= 12 ? digits : QString();
}

QString TfrmJCS610::StepMonth(const QString& monthText, int delta) {
    QString month = MonthOf(monthText);
    if (month.isEmpty()) month = TodayYmd().left(6);
    // Counting from the first of the month keeps addMonths from having to shorten a day, and QDate
    // carries the year: "202412" with +1 gives "202501", and "202401" with -1 gives "202312".
    const QDate first = QDate(month.left(4).toInt(), month.mid(4, 2).toInt(), 1).addMonths(delta);
    return first.toString(QStringLiteral("yyyyMM"));
}

TfrmJCS610::TfrmJCS610(QWidget* parent)
    : OutletTally(parent, QStringLiteral("frmJCS610"), QStringLiteral("영업장  월-일자별 메뉴별 집계")) {
    medMonth = new MaskEdit(QStringLiteral("yyyy-mm"), panSearch);
    medMonth->setObjectName(QStringLiteral("medMonth"));
    medMonth->setFixedWidth(64);
    btnMinus = makeActionButton(panSearch, QStringLiteral("btnMinus"), QStringLiteral("◀"), 28);
    btnPlus = makeActionButton(panSearch, QStringLiteral("btnPlus"), QStringLiteral("▶"), 28);
    RadioButton1 = new QRadioButton(QStringLiteral("수량"), panSearch);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("매출"), panSearch);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(QStringLiteral("매출(세금제외)"), panSearch);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("조회 년월")), btnMinus, medMonth, btnPlus});
    addSearchControls(panSearch, {RadioButton1, RadioButton2, RadioButton3});

    rgrGrid->addColumn(GridColumn(QStringLiteral("MENU_NAME"), QStringLiteral("메뉴명"), 150).bytes(0).lock());
    // The zero-padded names D01 to D31 match the aliases made in monthSql, while the titles go
    // unpadded. The columns are fixed, so D31 simply stays empty in a shorter month.
    for (int day = 1; day <= 31; ++day)
        addNumberColumn(QStringLiteral("D%1").arg(day, 2, 10, QChar(u'0')), QStringLiteral("%1일").arg(day), 60);
    addNumberColumn(QStringLiteral("WEEKDAY_SUM"), QStringLiteral("주중합계"), 80);
    addNumberColumn(QStringLiteral("WEEKEND_SUM"), QStringLiteral("주말합계"), 80);
    addNumberColumn(QStringLiteral("TOTAL_SUM"), QStringLiteral("전체합계"), 90);

    onClick(btnMinus, [this] { btnMinusClick(btnMinus); });
    onClick(btnPlus, [this] { btnPlusClick(btnPlus); });
}

void TfrmJCS610::FormCreate() {
    OutletTally::FormCreate();
    RadioButton1->setChecked(true);
}

// Overwrites whatever month was left in the field on each showing. The chosen measure is not
// touched here, since its default is set once in FormCreate.
void TfrmJCS610::FormShow() { medMonth->setText(maskedMonth(TodayYmd().left(6))); }

void TfrmJCS610::btnMinusClick(QObject*) { medMonth->setText(maskedMonth(StepMonth(medMonth->text(), -1))); }

void TfrmJCS610::btnPlusClick(QObject*) { medMonth->setText(maskedMonth(StepMonth(medMonth->text(), +1))); }

// The measure is chosen anew on every search.
void TfrmJCS610::bbtSearchClick(QObject* sender) {
    requireUsable(bbtSearch);
    requireOutlet();
    const QString month = MonthOf(medMonth->text());
    if (month.isEmpty()) {
        // An incomplete month would take the days of every month together.
        ShowError(QStringLiteral("조회 년월을 확인하십시오."));
        medMonth->setFocus();
        silentAbort();
    }
    // A column name cannot be bound as a parameter, so the measure goes into the SQL text itself;
    // it must stay one of these fixed literals. Quantity is the fallback when neither amount
    // button is checked.
    const QString measure = RadioButton2->isChecked()   ? QStringLiteral("SALE_AMT")
                            : RadioButton3->isChecked() ? QStringLiteral("NET_AMT")
                                                        : QStringLiteral("SALE_QTY");
    qryQuery.close();
    qryQuery.setSql(monthSql(measure));
    // The sale dates that begin with the month, read as the range from it to the next month.
    qryQuery.setParam(QStringLiteral("MONTH_FROM"), month);
    // The upper bound is exclusive, and the bounds are compared as text with eight-digit dates:
    // for "202405" the range runs up to "202406", so "20240501" and "20240531" fall inside and
    // "20240601" does not. December works the same way, with the next year's "01" as its bound.
    qryQuery.setParam(QStringLiteral("MONTH_UNTIL"), StepMonth(month, +1));
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text());
    // Comes last because the SQL text and its three parameters have to be in place before the base
    // class's search goes on.
    OutletTally::bbtSearchClick(sender);
}
