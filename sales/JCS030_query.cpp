#include "sales/JCS030_query.h"
#include "sales/LineListing.h"
#include "sales/SalesReport.h"
#include <stdexcept>

namespace {

// clang-format off
const MenuReportVariant kVariants[] = {
    // id    POS    class  ticket member split  0-lines 0-groups
    {"A",   false, false, false, false, false, false, false},
    {"B",   false, true,  false, false, false, false, false},
    {"C",   false, false, true,  false, false, false, true},
    {"D",   false, false, false, true,  false, false, true},
    {"E",   false, true,  true,  false, false, false, true},
    {"F",   false, true,  false, true,  false, false, true},
    {"G",   false, false, true,  true,  false, false, true},
    {"H",   false, true,  true,  true,  false, false, true},
    {"1",   true,  false, false, false, false, false, false},
    {"2",   true,  true,  false, false, false, false, false},
    {"3",   true,  false, true,  false, false, true,  true},   // zero lines (COMP) count here
    {"4",   true,  false, false, true,  false, false, true},
    {"5",   true,  true,  true,  false, false, false, true},
    {"6",   true,  true,  false, true,  false, false, true},
    {"7",   true,  false, true,  true,  false, false, true},
    {"8",   true,  true,  true,  true,  false, false, true},
    {"NP1", false, false, false, false, true,  true,  false},
    {"UP1", true,  false, false, false, true,  true,  false},
};
// clang-format on

const QString kOutletInfo = QStringLiteral("COALESCE(V.UPJANG_NAME, '') || '(' || L.UPJANG_CODE || ')' AS UPJANG_INFO");
const QString kMenuInfo = QStringLiteral("COALESCE(M.MENU_NAME, '') || '(' || L.MENU_CODE || ')' AS MENU_INFO");
const QString kMenuItems = QStringLiteral("MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4");

// The line columns a group of bill lines is keyed by.
QString lineKeys(const MenuReportVariant& v) {
    QString keys = QStringLiteral("UPJANG_CODE");
    if (v.byPos || v.memberSplit) keys += QStringLiteral(", POS_NO");
    keys += QStringLiteral(", MENU_CODE, ") + kMenuItems;
    if (v.byTicket) keys += QStringLiteral(", TICKET_KIND");
    if (v.byMember) keys += QStringLiteral(", MEMBER_GROUP_CODE");
    return keys;
}

// The condition of an optional code, a parameter of the column's name: an empty code applies no
// filter, but a line whose column is empty still does not match it. Written as an optional
// condition, the database is sent the plain comparison when a code is given.
QString codeCondition(const char* column) {
    return QStringLiteral(" AND %1 IS NOT NULL AND (:%1 IS NULL OR %1 = :%1)").arg(QLatin1String(column));
}

// The bill lines of the period and outlet summed per group. Voided lines count like the others
// and returns with their negative quantities and amounts. guests: "" all, "M" members, "G"
// general.
QString lineSums(const MenuReportVariant& v, const char* guests = "") {
    QString sql = QStringLiteral("SELECT ") + lineKeys(v) +
                  QStringLiteral(", SUM(SALE_QTY) AS SALE_QTY, SUM(SALE_AMT) AS SALE_AMT, ") + SalesReport::partSums({}) +
                  QStringLiteral(" FROM IA010MS"
                                 " WHERE SALE_DATE BETWEEN :SALE_DATE_FROM AND :SALE_DATE_TO AND UPJANG_CODE = :UPJANG_CODE") +
                  codeCondition("MENU_CODE");
    if (v.byPos) sql += codeCondition("POS_NO");
    if (v.byTicket) sql += codeCondition("TICKET_KIND");
    if (v.byMember) sql += codeCondition("MEMBER_GROUP_CODE");
    if (!v.keepZeroLines) sql += QStringLiteral(" AND SALE_AMT <> 0");
    if (qstrcmp(guests, "M") == 0) sql += QStringLiteral(" AND SUBSTR(ACCEPT_MEMBER_NO, 1, 2) = '00'");
    if (qstrcmp(guests, "G") == 0)
        sql += QStringLiteral(" AND (ACCEPT_MEMBER_NO IS NULL OR SUBSTR(ACCEPT_MEMBER_NO, 1, 2) <> '00')");
    sql += QStringLiteral(" GROUP BY ") + lineKeys(v);
    if (v.dropZeroGroups) sql += QStringLiteral(" HAVING SUM(SALE_AMT) <> 0");
    return sql;
}

// One master row per menu entry (outlet, code, items 1 to 4) under its greatest name, so that a
// group of lines meets at most one: entries that differ only in item 5 would otherwise count
// the group once for each of them. Class forms take only the entries of the chosen class.
QString menuMaster(const MenuReportVariant& v) {
    QString sql = QStringLiteral("SELECT UPJANG_CODE, MENU_CODE, ") + kMenuItems + QStringLiteral(", MAX(MENU_NAME) AS MENU_NAME");
    if (v.byClass) sql += QStringLiteral(", MAX(DAESO_CODE) AS DAESO_CODE");
    sql += QStringLiteral(" FROM JB010MS WHERE UPJANG_CODE = :UPJANG_CODE");
    if (v.byClass) sql += codeCondition("DAESO_CODE");
    return sql + QStringLiteral(" GROUP BY UPJANG_CODE, MENU_CODE, ") + kMenuItems;
}

// The line groups with their menu entry (when there is one), limited to the outlets the user may
// see, and with the names of the codes the form shows: a group without a master row of the
// class, or without its ticket-kind or member-class code, drops out of those forms.
QString joins(const MenuReportVariant& v, const char* guests = "") {
    QString sql = QStringLiteral(" FROM (") + lineSums(v, guests) + QStringLiteral(") L LEFT JOIN (") + menuMaster(v) +
                  QStringLiteral(") M ON M.UPJANG_CODE = L.UPJANG_CODE AND M.MENU_CODE = L.MENU_CODE"
                                 " AND M.MENU_ITEM1 = L.MENU_ITEM1 AND M.MENU_ITEM2 = L.MENU_ITEM2"
                                 " AND M.MENU_ITEM3 = L.MENU_ITEM3 AND M.MENU_ITEM4 = L.MENU_ITEM4"
                                 " JOIN JA010MS V ON V.UPJANG_CODE = L.UPJANG_CODE AND ") +
                  visibleOutletTypes(QStringLiteral("V.UPJANG_TYPE"));
    if (v.byClass) sql += QStringLiteral(" JOIN ZX010MS CD ON CD.HEAD = 'J0006' AND CD.DETAIL = M.DAESO_CODE");
    if (v.byTicket) sql += QStringLiteral(" JOIN ZX010MS CT ON CT.HEAD = 'I0005' AND CT.DETAIL = L.TICKET_KIND");
    if (v.byMember) sql += QStringLiteral(" JOIN ZX010MS CM ON CM.HEAD = 'B0001' AND CM.DETAIL = L.MEMBER_GROUP_CODE");
    return sql;
}

QString amountSums() {
    return QStringLiteral("SUM(L.SALE_QTY) AS SALE_QTY, SUM(L.SALE_AMT) AS SALE_AMT, ") + SalesReport::partSums(QStringLiteral("L"));
}

// The code names the form shows, in the order of its row.
QStringList codeNames(const MenuReportVariant& v) {
    QStringList names;
    if (v.byClass) names.append(QStringLiteral("CD.DETAIL_NAME"));
    if (v.byTicket) names.append(QStringLiteral("CT.DETAIL_NAME"));
    if (v.byMember) names.append(QStringLiteral("CM.DETAIL_NAME"));
    return names;
}

// No classification: the groups merged per menu code (and POS), under the greatest names.
QString perMenuCodeSql(const MenuReportVariant& v) {
    const QString pos = v.byPos ? QStringLiteral("L.POS_NO, ") : QString();
    return QStringLiteral("SELECT COALESCE(MAX(V.UPJANG_NAME), '') || '(' || MAX(L.UPJANG_CODE) || ')' AS UPJANG_INFO, ") + pos +
           QStringLiteral("COALESCE(MAX(M.MENU_NAME), '') || '(' || L.MENU_CODE || ')' AS MENU_INFO, ") + amountSums() +
           joins(v) + QStringLiteral(" GROUP BY ") + pos + QStringLiteral("L.MENU_CODE ORDER BY ") + pos +
           QStringLiteral("L.MENU_CODE");
}

QString classifiedSql(const MenuReportVariant& v) {
    const QString pos = v.byPos ? QStringLiteral("L.POS_NO, ") : QString();
    const QStringList names = codeNames(v);
    const QStringList aliases = v.leadingFields().mid(v.byPos ? 3 : 2);
    QString select = QStringLiteral("SELECT ") + kOutletInfo + QStringLiteral(", ") + pos + kMenuInfo;
    for (int i = 0; i < names.size(); ++i) select += QStringLiteral(", ") + names[i] + QStringLiteral(" AS ") + aliases[i];
    const QString namesList = names.isEmpty() ? QString() : QStringLiteral(", ") + names.join(QStringLiteral(", "));
    return select + QStringLiteral(", ") + amountSums() + joins(v) +
           QStringLiteral(" GROUP BY L.UPJANG_CODE, V.UPJANG_NAME, ") + pos + QStringLiteral("L.MENU_CODE, M.MENU_NAME") +
           namesList + QStringLiteral(" ORDER BY L.UPJANG_CODE, ") + pos +
           QStringLiteral("COALESCE(M.MENU_NAME, ''), L.MENU_CODE") + namesList;
}

// Members first, then general guests; each line group is a row of its own.
QString memberSplitSql(const MenuReportVariant& v) {
    auto guestSet = [&](int order, const char* guests, const QString& caption) {
        QString sql = QStringLiteral("SELECT %1 AS SET_ORDER, L.UPJANG_CODE AS UPJANG_CODE, L.POS_NO AS POS_NO, ").arg(order) +
                      kOutletInfo + QStringLiteral(", ") + kMenuInfo + QStringLiteral(", '") + caption +
                      QStringLiteral("' AS MEMBER_GUBUN, L.SALE_QTY AS SALE_QTY, L.SALE_AMT AS SALE_AMT");
        for (const QString& part : SalesReport::taxParts()) sql += QStringLiteral(", L.%1 AS %1").arg(part);
        return sql + joins(v, guests);
    };
    QStringList columns;
    for (const QString& field : v.fields()) columns.append(QStringLiteral("X.") + field);
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") +
           guestSet(1, "M", QStringLiteral("회원")) + QStringLiteral(" UNION ALL ") + guestSet(2, "G", QStringLiteral("일반")) +
           QStringLiteral(") X ORDER BY X.SET_ORDER, X.UPJANG_CODE, X.POS_NO, X.MENU_INFO");
}

}  // namespace

QStringList MenuReportVariant::leadingFields() const {
    QStringList fields{QStringLiteral("UPJANG_INFO")};
    if (byPos) fields.append(QStringLiteral("POS_NO"));
    fields.append(QStringLiteral("MENU_INFO"));
    if (byClass) fields.append(QStringLiteral("DAESO_NAME"));
    if (byTicket) fields.append(QStringLiteral("TICKET_NAME"));
    if (byMember) fields.append(QStringLiteral("MEMBER_GROUP_NAME"));
    if (memberSplit) fields.append(QStringLiteral("MEMBER_GUBUN"));
    return fields;
}

QStringList MenuReportVariant::fields() const {
    return leadingFields() + QStringList{QStringLiteral("SALE_QTY"), QStringLiteral("SALE_AMT")} + SalesReport::taxParts();
}

QString MenuReportVariant::sql(bool everyOutlet) const {
    QString sql = memberSplit ? memberSplitSql(*this) : perMenuCode() ? perMenuCodeSql(*this) : classifiedSql(*this);
    if (everyOutlet)
        sql.replace(QStringLiteral(" AND UPJANG_CODE = :UPJANG_CODE"), QString())
            .replace(QStringLiteral(" WHERE UPJANG_CODE = :UPJANG_CODE"), QStringLiteral(" WHERE 1 = 1"));
    return sql;
}

const MenuReportVariant& menuReportVariant(bool pos, bool daeso, bool ticket, bool member, bool split) {
    split = split && !daeso && !ticket && !member;
    for (const MenuReportVariant& v : kVariants)
        if (v.byPos == pos && v.byClass == daeso && v.byTicket == ticket && v.byMember == member && v.memberSplit == split)
            return v;
    throw std::logic_error("no menu report form for these conditions");
}

const MenuReportVariant& menuReportVariant(const QString& id) {
    for (const MenuReportVariant& v : kVariants)
        if (id == QLatin1String(v.id)) return v;
    throw std::invalid_argument(QStringLiteral("메뉴별 매출 조회 구분이 없습니다: %1").arg(id).toStdString());
}
