/*
 * Supplies the SQL fragments and grid columns that the spa sales screens build their queries from.
 * The fragments share fixed aliases, A for the sale line, M for its menu and Z for the calendar
 * day, so those using M or Z work only together with lineSource.
 */
#include "facility/SpaSales.h"
#include "framework/grid/DataGrid.h"

QString SpaSales::lineSource() {
    // Menus are first reduced to one row per outlet and code; otherwise a join could repeat a sale
    // line and inflate the sums. The left joins keep lines without a menu or calendar row.
    return QStringLiteral(
        "IA010MS A LEFT JOIN (SELECT UPJANG_CODE, MENU_CODE, MAX(MENU_NAME) AS MENU_NAME, MAX(DAESO_CODE) AS DAESO_CODE, "
        "MIN(MENU_ENG_NAME) AS MENU_ENG_NAME FROM JB010MS GROUP BY UPJANG_CODE, MENU_CODE) M "
        "ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE "
        "LEFT JOIN ZX020MS Z ON Z.CALN_DATE = A.SALE_DATE");
}

QString SpaSales::memberClass() {
    // The first two characters decide: "0012" gives M, "4100" gives G, and a missing number gives
    // N.
    return QStringLiteral("(CASE SUBSTR(COALESCE(A.ACCEPT_MEMBER_NO, ''), 1, 2) WHEN '00' THEN 'M' WHEN '41' THEN 'G' ELSE 'N' END)");
}

QString SpaSales::inComplex() {
    return QStringLiteral("A.UPJANG_CODE IN (SELECT MULTI_UPJANG_CODE FROM JA020MS WHERE UPJANG_CODE = '5073' AND POS_NO = '11')");
}

QString SpaSales::sumWhen(const QString& condition, const QString& column, const QString& alias) {
    // Without an ELSE, a group with no matching line sums to null, not zero.
    return QStringLiteral("SUM(CASE WHEN %1 THEN A.%2 END) AS %3").arg(condition, column, alias);
}

QString SpaSales::weekdayName() {
    return QStringLiteral("CASE Z.YOIL_CODE WHEN '1' THEN '일' WHEN '2' THEN '월' WHEN '3' THEN '화' WHEN '4' THEN '수' "
                          "WHEN '5' THEN '목' WHEN '6' THEN '금' WHEN '7' THEN '토' END");
}

QString SpaSales::adultChildName() { return QStringLiteral("CASE M.DAESO_CODE WHEN '1' THEN '대인' WHEN '2' THEN '소인' END"); }

void SpaSales::addQuantityColumn(DataGrid* grid, const QString& field, const QString& title, int group, int width) {
    grid->addColumn(GridColumn(field, title, width).align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0")).inGroup(group));
}

void SpaSales::addAmountColumn(DataGrid* grid, const QString& field, const QString& title, int group) {
    grid->addColumn(GridColumn(field, title, 95).align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0")).inGroup(group));
}
