/*
 * Builds SQL conditions and expressions as text for other queries to embed, prepares values to
 * bind to them, and looks up one card's RF number itself. Aliases, column names and parameter
 * names go into the text unquoted, so they must be valid SQL names.
 */
#include "framework/GateRules.h"
#include "framework/Cp949.h"
#include "framework/HelpTypes.h"
#include "framework/data/SqlQuery.h"

namespace GateRules {

QString gondolaLines(const QString& alias) {
    return QStringLiteral("%1.UPJANG_CODE = '%2' AND %1.POS_NO NOT IN ('06', '07', '08')").arg(alias, kGondolaOutlet);
}

QString checkedLine(const QString& alias) {
    return QStringLiteral("EXISTS (SELECT 1 FROM RFGATE.GATELOG G WHERE G.SERIALNO = %1.RF_NUMBER AND G.UPDOWN = '1' "
                          "AND COALESCE(TRIM(G.REASON), '') = '')")
        .arg(alias);
}

// The text '123' gives '1', '1234' gives '12' and '12345' gives '123'. A NULL length equals no
// WHEN value and so falls to '0'.
QString waitBlockKey(const QString& column) {
    return QStringLiteral("CASE LENGTH(%1) WHEN 3 THEN SUBSTR(%1, 1, 1) WHEN 4 THEN SUBSTR(%1, 1, 2) "
                          "WHEN 5 THEN SUBSTR(%1, 1, 3) ELSE '0' END")
        .arg(column);
}

QString timeSlotKey(const QString& column) {
    return QStringLiteral("CASE WHEN LENGTH(%1) = 4 THEN %1 END").arg(column);
}

QString dayNameOf(const QString& yoilCodeColumn) {
    return QStringLiteral("CASE %1 WHEN '1' THEN '일' WHEN '2' THEN '월' WHEN '3' THEN '화' WHEN '4' THEN '수' "
                          "WHEN '5' THEN '목' WHEN '6' THEN '금' WHEN '7' THEN '토' END")
        .arg(yoilCodeColumn);
}

// Both databases write a timestamp as text "yyyy-mm-dd hh:mm:ss".
QString dayOfTime(const QString& column) {
    return QStringLiteral("REPLACE(SUBSTR(CAST(%1 AS VARCHAR(30)), 1, 10), '-', '')").arg(column);
}

QString hhmmOfTime(const QString& column) {
    // From '2024-03-05 14:07:00', characters 12-13 and 15-16 give '1407'.
    return QStringLiteral("(SUBSTR(CAST(%1 AS VARCHAR(30)), 12, 2) || SUBSTR(CAST(%1 AS VARCHAR(30)), 15, 2))").arg(column);
}

// A longer parameter than the value leaves a shorter piece of it, which never equals it.
QString endsWith(const QString& column, const QString& param) {
    // For the value 'AB1234' and the parameter '1234' the piece starts at 6 - 4 + 1 = 3, which is
    // '1234'.
    return QStringLiteral("(:%2 IS NULL OR SUBSTR(%1, LENGTH(%1) - LENGTH(:%2) + 1) = :%2)").arg(column, param);
}

QString buyerFilter(const QString& text) {
    const QString trimmed = text.trimmed();
    // The limit counts bytes: in CP949 one Hangul syllable takes two, so it is enough by itself,
    // while a single Latin letter is not.
    return Cp949::byteLength(trimmed) >= 2 ? containsPattern(trimmed) : QString();
}

QDateTime dayStart(const QString& ymd) {
    const QDate day = QDate::fromString(ymd, QStringLiteral("yyyyMMdd"));
    return day.isValid() ? day.startOfDay() : QDateTime();
}

QString visitorCardRfNumber(const QString& cardNo, bool usableOnly) {
    SqlQuery query;
    query.setSql(QStringLiteral("SELECT MAX(RF_NUMBER) FROM BB020MS WHERE SUBSTR(MEMBER_NO, 1, 2) = '13' "
                                "AND SUBSTR(MEMBER_NO, 5, 4) = :CARD_NO") +
                 (usableOnly ? QStringLiteral(" AND USE_YN = 'Y'") : QString()));
    query.setParam(QStringLiteral("CARD_NO"), cardNo);
    query.open();
    // MAX without GROUP BY gives one row even when no card matches, so a miss comes back as a NULL
    // cell, not as an empty result.
    return query.isEmpty() ? QString() : query.cellText(0, 0).trimmed();
}

}  // namespace GateRules
