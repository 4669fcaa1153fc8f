/*
 * Builds the SQL text of the BBQ forecast; running it and binding the period are left to the
 * caller.
 */
#include "facility/Bbq.h"
#include "facility/SpaSales.h"

// Filters on F belong in the ON clause: in WHERE, a plain comparison would drop slotless days,
// whose F columns are null.
QString Bbq::forecastSql() {
    return QStringLiteral("SELECT Z.CALN_DATE AS SALE_DATE, ") + SpaSales::weekdayName() +
           QStringLiteral(" AS YOIL, Z.HOLIDAY_NAME, F.PLACE_GUBUN, CASE WHEN F.PLACE_GUBUN = 'I' THEN '실내' ELSE '실외' END "
                          "AS PLACE_NAME, F.USE_TIME, F.TOT_TABLE_CNT, F.RE_TABLE_CNT, F.USE_YN, F.REMARKS "
                          "FROM ZX020MS Z LEFT JOIN JM010MS F ON F.SALE_DATE = Z.CALN_DATE "
                          "WHERE Z.CALN_DATE BETWEEN :DATE_FROM AND :DATE_TO ORDER BY Z.CALN_DATE, F.PLACE_GUBUN, F.USE_TIME");
}
